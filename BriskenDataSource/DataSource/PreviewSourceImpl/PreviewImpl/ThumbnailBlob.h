#pragma once

#include "Trivane/IDataVideo.h"

#include <vector>

namespace Kelvor::Brisken {

// The stored byte form of a thumbnail frame: pixel-format code, width and height (4 bytes each,
// little-endian), then the bytes of every plane in plane order, rows without padding.

// The blob of a frame (not null).
std::vector<unsigned char> IDataVideoToUint8(SP<Proc::IDataVideo> const& frame);

// A new frame with the blob's pixels; null for an empty blob. A blob whose header names no known
// pixel format, a size beyond any frame, or more bytes than the blob holds is refused with
// Core::CoreException; nothing past the blob's end is ever read.
SP<Proc::IDataVideo> Uint8ToIDataVideo(std::vector<unsigned char> const& blob);

} // namespace Kelvor::Brisken
