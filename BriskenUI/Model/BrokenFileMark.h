#pragma once

#include <QPixmap>
#include <QSize>

namespace Kelvor::Brisken {

// The picture of a photo whose file gives none: the theme's broken-file mark in the middle of the
// tiles' ground, at most half the size on each side.
QPixmap BrokenFileMark(QSize const& size, qreal devicePixelRatio = 1.0);

} // namespace Kelvor::Brisken
