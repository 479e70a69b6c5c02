/*
 * Paints two images in the halves of a widget and swallows mouse presses and wheel turns.
 * SetPictures stores the images and schedules a repaint; paintEvent scales them anew each time, so
 * a resize needs no extra work.
 */
#include "SorventUtil/SideBySidePane.h"

#include <QMouseEvent>
#include <QPainter>
#include <QWheelEvent>

namespace Kelvor::Sorvent {

namespace {

// Applied on every side of each half, so the two picture areas lie 12 pixels apart.
int const HALF_MARGIN = 6;

void DrawFitted(QPainter& painter, QImage const& picture, QRect const& area)
{
    if (picture.isNull() || area.isEmpty())
        return;
    // A 400x300 picture in a 100x100 area becomes 100x75; smaller pictures are enlarged.
    QSize const size = picture.size().scaled(area.size(), Qt::KeepAspectRatio);
    QRect target(QPoint(0, 0), size);
    target.moveCenter(area.center());
    painter.drawImage(target, picture);
}

} // namespace

SideBySidePane::SideBySidePane(QColor background, QWidget* parent) : QWidget(parent), m_background(background)
{
    setObjectName("sideBySidePane");
}

void SideBySidePane::SetPictures(QImage const& before, QImage const& after)
{
    m_before = before;
    m_after = after;
    update();
}

void SideBySidePane::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.fillRect(rect(), m_background);
    int const half = width() / 2;
    QRect const left(0, 0, half, height());
    // The right half takes the odd pixel: a width of 101 splits into 50 and 51.
    QRect const right(half, 0, width() - half, height());
    QMargins const margins(HALF_MARGIN, HALF_MARGIN, HALF_MARGIN, HALF_MARGIN);
    DrawFitted(painter, m_before, left.marginsRemoved(margins));
    DrawFitted(painter, m_after, right.marginsRemoved(margins));
}

// The zoom and scroll of the view underneath stay as they were while the pane shows.
void SideBySidePane::mousePressEvent(QMouseEvent* event)
{
    // An ignored event would go on to the parent widget.
    event->accept();
}

void SideBySidePane::wheelEvent(QWheelEvent* event)
{
    event->accept();
}

} // namespace Kelvor::Sorvent
