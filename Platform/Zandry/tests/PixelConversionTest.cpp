#include "Zandry/PixelConversion.h"

#include "Fenwarp/PixFmtDescription.h"
#include "Trivane/IFactoryDataVideo.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <string>
#include <vector>

using namespace Kelvor;

namespace {

Conf::FrameInfo Size(int width, int height)
{
    Conf::FrameInfo info;
    info.width = static_cast<std::uint32_t>(width);
    info.height = static_cast<std::uint32_t>(height);
    return info;
}

// A frame whose odd rows are random bytes and whose even rows sweep the bytes in steps, so that sums lying
// exactly halfway between two bytes (decided by the double formulas) turn up.
SP<Proc::IDataVideo> RandomFrame(PixFmt format, int width, int height, unsigned seed)
{
    auto frame = Proc::IFactoryDataVideo::Default()->CreateFrameUnfilled(format, Size(width, height));
    std::mt19937 random(seed);
    for (std::size_t i = 0; i < frame->GetPlaneCount(); ++i) {
        auto plane = frame->GetPlane(i);
        for (int y = 0; y < plane.rows; ++y)
            for (int x = 0; x < plane.rowBytes; ++x)
                plane.data[y * plane.stride + x] =
                    static_cast<std::uint8_t>(y % 2 ? random() : (x * 7 + y * 3 + static_cast<int>(i) * 11));
    }
    return frame;
}

// Columns [left, left + width) of a frame whose chroma blocks are no wider than two, left even.
SP<Proc::IDataVideo> Columns(SP<Proc::IDataVideo const> const& frame, int left, int width)
{
    auto const& d = *PixFmtDescription::Find(frame->GetPixelFormat());
    auto const info = frame->GetFrameInfo();
    auto part = Proc::IFactoryDataVideo::Default()->CreateFrameUnfilled(frame->GetPixelFormat(),
                                                                        Size(width, static_cast<int>(info.height)));
    for (std::size_t i = 0; i < frame->GetPlaneCount(); ++i) {
        auto const from = frame->GetPlane(i);
        auto to = part->GetPlane(i);
        int const shift = d.isPlanarYuv && (i == 1 || i == 2) ? d.log2ChromaW : 0;
        int const bytes = from.bytesPerPixel;
        for (int y = 0; y < to.rows; ++y)
            std::copy(from.data + y * from.stride + (left >> shift) * bytes,
                      from.data + y * from.stride + (left >> shift) * bytes + to.rowBytes, to.data + y * to.stride);
    }
    return part;
}

std::vector<std::uint8_t> Bytes(SP<Proc::IDataVideo const> const& frame)
{
    std::vector<std::uint8_t> bytes;
    for (std::size_t i = 0; i < frame->GetPlaneCount(); ++i) {
        auto const plane = frame->GetPlane(i);
        for (int y = 0; y < plane.rows; ++y)
            bytes.insert(bytes.end(), plane.data + y * plane.stride, plane.data + y * plane.stride + plane.rowBytes);
    }
    return bytes;
}

} // namespace

// Rows of 32 bytes or more take the widest vector kernels, rows of 16 to 31 the narrower ones and shorter rows
// the scalar code, which decides each halfway sum by the double formula: a frame converted whole must equal
// the same frame converted two columns at a time, for every pair of formats the effects convert between.
TEST(PixelConversion, WideRowsConvertAsTheirColumnsConvertedOnTheirOwn)
{
    std::vector<int> const packed{2, 3, 26, 28, 121, 123};
    std::vector<int> const luma{5, 0, 81, 8};
    std::vector<std::pair<int, int>> pairs;
    for (int p : packed)
        for (int l : luma) {
            pairs.emplace_back(p, l);
            pairs.emplace_back(l, p);
        }
    pairs.emplace_back(5, 0);
    pairs.emplace_back(0, 5);
    for (int width : {20, 77}) {
        for (auto const& [from, to] : pairs) {
            auto const source = RandomFrame(static_cast<PixFmt>(from), width, 6, static_cast<unsigned>(width + from));
            auto const whole = Proc::ConvertPixelFormat(SP<Proc::IDataVideo const>(source), static_cast<PixFmt>(to),
                                                        Proc::Color::Black(), *Proc::IFactoryDataVideo::Default());
            for (int left = 0; left < width; left += 2) {
                int const w = std::min(2, width - left);
                auto const part = Proc::ConvertPixelFormat(Columns(source, left, w), static_cast<PixFmt>(to),
                                                           Proc::Color::Black(), *Proc::IFactoryDataVideo::Default());
                ASSERT_EQ(Bytes(part), Bytes(Columns(whole, left, w)))
                    << from << " to " << to << ", width " << width << ", columns from " << left;
            }
        }
    }
}
