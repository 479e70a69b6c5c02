#pragma once

#include "Trivane/IDataVideo.h"

#include <QImage>

namespace Kelvor::Sorvent {

// A copy of the frame as an image; a null image for a pixel format the view cannot show.
QImage FrameToImage(Proc::IDataVideo const& frame);

} // namespace Kelvor::Sorvent
