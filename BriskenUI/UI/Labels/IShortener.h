#pragma once

#include <QString>

#include <Qt>

#include <utility>

class QWidget;

namespace Kelvor::Brisken {

// Cuts a text to the room a tracked widget leaves; says when the full text is needed as tool tip.
class IShortener {
public:
    virtual ~IShortener() = default;
    virtual QWidget* GetTrackedWidget() const = 0;
    // Returns (text to show, tool tip); the tool tip is empty when nothing was cut.
    virtual std::pair<QString, QString> GetElideStr(QString const& text, QWidget* widget,
                                                    Qt::TextElideMode mode) const = 0;
};

} // namespace Kelvor::Brisken
