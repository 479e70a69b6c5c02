/*
 * Paints the broken-file mark, shrunk if need be, onto a tile-coloured pixmap.
 */
#include "BriskenUI/Model/BrokenFileMark.h"

#include "Quolm/ThemePalette.h"

#include <QPainter>

#include <algorithm>

namespace Kelvor::Brisken {

QPixmap BrokenFileMark(QSize const& size, qreal devicePixelRatio)
{
    // Allocated in device pixels but painted in logical ones: 100x80 at a ratio of 2 gives
    // 200x160.
    QPixmap picture(size * devicePixelRatio);
    picture.setDevicePixelRatio(devicePixelRatio);
    picture.fill(App::ThemeColor(App::ThemeRole::TileBackground));
    QPixmap const mark(QStringLiteral(":/BriskenUI/Tiles/brokenFile/normal.png"));
    if (mark.isNull() || size.isEmpty())
        return picture;
    // A 64x64 mark on 200x100 gets room for 64x50 and is drawn 50x50, keeping its shape.
    QSize const room(std::min(mark.width(), size.width() / 2), std::min(mark.height(), size.height() / 2));
    QRect area(QPoint(), mark.size().scaled(room, Qt::KeepAspectRatio));
    area.moveCenter(QRect(QPoint(), size).center());
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawPixmap(area, mark);
    return picture;
}

} // namespace Kelvor::Brisken
