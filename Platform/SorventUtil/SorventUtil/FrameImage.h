#pragma once

#include "Trivane/IDataVideo.h"

#include <QImage>

namespace Kelvor::Sorvent {

// A copy of the frame as an image; a null image for a pixel format the view cannot show.
QImage FrameToImage(Proc::IDataVideo const& frame);
// The frame as an image no larger than `bound` (its aspect kept), averaged down from the frame in place
// when the frame is larger, so that a large photo is shown without a full-size copy.
QImage FrameToImage(Proc::IDataVideo const& frame, QSize const& bound);

} // namespace Kelvor::Sorvent
