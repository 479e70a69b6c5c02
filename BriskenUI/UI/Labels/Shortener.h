#pragma once

#include "BriskenUI/UI/Labels/IShortener.h"

#include <QPointer>
#include <QWidget>

namespace Kelvor::Brisken {

// Gives a text two thirds of the tracked widget's width, measured in the showing widget's font; once the
// tracked widget has gone, the whole text.
class Shortener : public IShortener {
public:
    explicit Shortener(QWidget* trackedWidget);
    QWidget* GetTrackedWidget() const override;
    std::pair<QString, QString> GetElideStr(QString const& text, QWidget* widget,
                                            Qt::TextElideMode mode) const override;

private:
    QPointer<QWidget> m_trackedWidget;
};

} // namespace Kelvor::Brisken
