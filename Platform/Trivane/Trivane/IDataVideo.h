#pragma once

#include "Fenwarp/FrameInfo.h"
#include "Fenwarp/PixFmt.h"
#include "Trivane/Color.h"
#include "Trivane/IData.h"
#include "Trivane/Plane.h"

#include <cstdint>

namespace Kelvor::Proc {

// A reference-counted frame of planes in one pixel format.
class IDataVideo : public IData {
public:
    enum CloneMode : int {
        CloneContent = 0, // a new object with the same content
        CloneShared = 1, // a new object over the same pixels: writes reach the source
        CloneDeep = 2, // an independent copy
    };

    // Two 64-bit values that travel with the frame (index 0 or 1).
    virtual std::int64_t GetAttribute(int index) const = 0;
    virtual void SetAttribute(int index, std::int64_t value) = 0;

    virtual Conf::FrameInfo GetFrameInfo() const = 0;
    virtual PixFmt GetPixelFormat() const = 0;
    // Planes of the format, then extra planes. Throws ProcException for a missing plane.
    virtual Plane GetPlane(std::size_t index) = 0;
    virtual PlaneConst GetPlane(std::size_t index) const = 0;
    virtual std::size_t GetPlaneCount() const = 0;
    // Attaches a copy of `plane` (one byte a pixel, frame size) as plane `index`, such as an alpha plane.
    virtual void SetExtraPlane(std::size_t index, PlaneConst const& plane) = 0;
    virtual SP<IDataVideo> Clone(int mode) const = 0;
    // Restricts the frame to a rectangle of its current pixels.
    virtual void SetRegion(int x, int y, int width, int height) = 0;
    virtual void Fill(Color const& color) = 0;
};

} // namespace Kelvor::Proc
