#pragma once

#include "Velmora/ioPath.h"

#include <QImage>
#include <QSize>

namespace Kelvor::Sorvent {

// Decodes a photo upright and scales it to fit the size asked, keeping its proportions.
// Safe on any thread. Throws Ambrel::FrameLoadException or another exception of the core runtime on failure.
QImage DecodeThumbnail(ioPath const& path, QSize const& size);

} // namespace Kelvor::Sorvent
