#pragma once

#include <cstddef>
#include <cstdint>
#include <type_traits>

namespace Kelvor::Proc {
namespace Details {

// A view of one plane of pixels; ReadOnly views give const bytes. The frame owns the memory.
template <bool ReadOnly>
struct PlaneTemplate {
    using Byte = std::conditional_t<ReadOnly, std::uint8_t const, std::uint8_t>;

    Byte* data = nullptr;
    std::ptrdiff_t stride = 0; // bytes from one row to the next
    int rowBytes = 0; // bytes of pixels in a row
    int rows = 0;
    int bytesPerPixel = 1;

    Byte* GetOffsetPtr(int x, int y) const { return data + y * stride + x * bytesPerPixel; }

    PlaneTemplate MakeSubplane(int x, int y, int width, int height) const
    {
        PlaneTemplate sub = *this;
        sub.data = GetOffsetPtr(x, y);
        sub.rowBytes = width * bytesPerPixel;
        sub.rows = height;
        return sub;
    }

    int Width() const { return bytesPerPixel ? rowBytes / bytesPerPixel : 0; }

    operator PlaneTemplate<true>() const { return PlaneTemplate<true>{data, stride, rowBytes, rows, bytesPerPixel}; }
};

} // namespace Details

using Plane = Details::PlaneTemplate<false>;
using PlaneConst = Details::PlaneTemplate<true>;

} // namespace Kelvor::Proc
