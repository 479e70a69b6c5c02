#pragma once

#include "Trivane/IDataVideo.h"

namespace Kelvor::Proc {

// Copies as many rows and bytes as both planes hold.
void CopyPlane(PlaneConst const& source, Plane const& target);
// Copies the whole source frame into the target at (x, y); both frames in one pixel format.
void CopyDataVideo(SP<IDataVideo const> const& source, SP<IDataVideo> const& target, int x, int y);
std::size_t GetPlanesCount(SP<IDataVideo const> const& frame);

} // namespace Kelvor::Proc
