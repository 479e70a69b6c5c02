/*
 * Turns mouse presses and releases into a click signal by keeping the press state between the two
 * handlers.
 */
#include "SorventUtil/ClickableLabel.h"

#include <QMouseEvent>

namespace Kelvor::Sorvent {

ClickableLabel::ClickableLabel(QWidget* parent) : QLabel(parent)
{}

void ClickableLabel::SetTransparentForMouseEvents(bool transparent)
{
    setAttribute(Qt::WA_TransparentForMouseEvents, transparent);
}

void ClickableLabel::mousePressEvent(QMouseEvent* event)
{
    m_pressed = event->button() == Qt::LeftButton;
    QLabel::mousePressEvent(event);
}

void ClickableLabel::mouseReleaseEvent(QMouseEvent* event)
{
    bool const click = m_pressed && event->button() == Qt::LeftButton && rect().contains(event->pos());
    // Cleared on each release, so that a release without a fresh left press reports no click.
    m_pressed = false;
    QLabel::mouseReleaseEvent(event);
    if (click)
        emit clicked();
}

} // namespace Kelvor::Sorvent
