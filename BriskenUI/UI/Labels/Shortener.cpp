#include "BriskenUI/UI/Labels/Shortener.h"

#include <QFontMetrics>
#include <QWidget>

namespace Kelvor::Brisken {

Shortener::Shortener(QWidget* trackedWidget) : m_trackedWidget(trackedWidget)
{}

QWidget* Shortener::GetTrackedWidget() const
{
    return m_trackedWidget;
}

std::pair<QString, QString> Shortener::GetElideStr(QString const& text, QWidget* widget, Qt::TextElideMode mode) const
{
    if (!m_trackedWidget)
        return {text, QString()};
    int const room = 2 * m_trackedWidget->width() / 3;
    QString const shortened = QFontMetrics(widget->font()).elidedText(text, mode, room, 0);
    return {shortened, shortened == text ? QString() : text};
}

} // namespace Kelvor::Brisken
