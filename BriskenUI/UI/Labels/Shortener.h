#pragma once

#include "BriskenUI/UI/Labels/IShortener.h"

namespace Kelvor::Brisken {

// Gives a text two thirds of the tracked widget's width, measured in the showing widget's font.
class Shortener : public IShortener {
public:
    explicit Shortener(QWidget* trackedWidget);
    QWidget* GetTrackedWidget() const override;
    std::pair<QString, QString> GetElideStr(QString const& text, QWidget* widget,
                                            Qt::TextElideMode mode) const override;

private:
    QWidget* m_trackedWidget;
};

} // namespace Kelvor::Brisken
