#pragma once

#include <QCursor>
#include <QGuiApplication>

namespace Kelvor::Sorvent {

// Shows a cursor over the whole application for its own lifetime.
class CusrsorGuardBlank {
public:
    explicit CusrsorGuardBlank(Qt::CursorShape shape) { QGuiApplication::setOverrideCursor(QCursor(shape)); }
    ~CusrsorGuardBlank() { QGuiApplication::restoreOverrideCursor(); }
    CusrsorGuardBlank(CusrsorGuardBlank const&) = delete;
    CusrsorGuardBlank& operator=(CusrsorGuardBlank const&) = delete;
};

} // namespace Kelvor::Sorvent
