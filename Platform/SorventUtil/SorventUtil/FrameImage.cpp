/*
 * Turns a video frame into a QImage, at full size or shrunk to fit a bound. RGB24, RGBA and GRAY8
 * map straight onto QImage formats, so pixel bytes are taken from plane 0 without colour
 * conversion; other formats give a null image. The bounded overload falls back to the plain copy
 * when nothing needs shrinking. Otherwise it averages whole blocks of pixels and leaves the
 * remaining fraction to a smooth scale.
 */
#include "SorventUtil/FrameImage.h"

#include "Fenwarp/PixFmt.h"

#include <algorithm>
#include <cstdint>
#include <vector>

namespace Kelvor::Sorvent {

namespace {

QImage::Format ImageFormat(PixFmt format)
{
    switch (format) {
    case PIX_FMT_RGB24:
        return QImage::Format_RGB888;
    case PIX_FMT_RGBA:
        return QImage::Format_RGBA8888;
    case PIX_FMT_GRAY8:
        return QImage::Format_Grayscale8;
    default:
        return QImage::Format_Invalid;
    }
}

int BytesPerPixel(PixFmt format)
{
    // Right only for the formats ImageFormat accepts, so the caller rules out the others first.
    return format == PIX_FMT_GRAY8 ? 1 : format == PIX_FMT_RGBA ? 4 : 3;
}

// Averages each `factor` x `factor` block of the plane into one pixel of a new image, reading the
// frame in place: no full-size copy is made.
QImage AverageDown(Proc::PlaneConst const& plane, QSize size, QImage::Format format, int channels, int factor)
{
    // Rounded up so that a partial block at the edge still gets a pixel: width 10 with factor 4
    // gives 3, the last averaging 2 columns. Each count is thus at least 1 when it divides.
    QImage reduced((size.width() + factor - 1) / factor, (size.height() + factor - 1) / factor, format);
    std::vector<std::uint32_t> sums(static_cast<std::size_t>(reduced.width()) * channels);
    std::vector<std::uint32_t> counts(static_cast<std::size_t>(reduced.width()));
    for (int ty = 0; ty < reduced.height(); ++ty) {
        std::fill(sums.begin(), sums.end(), 0u);
        std::fill(counts.begin(), counts.end(), 0u);
        for (int y = ty * factor; y < std::min(size.height(), (ty + 1) * factor); ++y) {
            auto const* row = plane.data + static_cast<std::size_t>(y) * plane.stride;
            for (int x = 0; x < size.width(); ++x) {
                auto const tx = static_cast<std::size_t>(x / factor);
                for (int c = 0; c < channels; ++c)
                    sums[tx * channels + c] += row[static_cast<std::size_t>(x) * channels + c];
                ++counts[tx];
            }
        }
        auto* out = reduced.scanLine(ty);
        for (std::size_t i = 0; i < sums.size(); ++i) {
            auto const count = counts[i / static_cast<std::size_t>(channels)];
            out[i] = static_cast<std::uint8_t>((sums[i] + count / 2) / count);
        }
    }
    return reduced;
}

} // namespace

QImage FrameToImage(Proc::IDataVideo const& frame, QSize const& bound)
{
    auto const info = frame.GetFrameInfo();
    auto const format = ImageFormat(frame.GetPixelFormat());
    QSize const size(static_cast<int>(info.width), static_cast<int>(info.height));
    if (bound.isEmpty() || format == QImage::Format_Invalid || frame.GetPlaneCount() == 0 || size.isEmpty() ||
        (size.width() <= bound.width() && size.height() <= bound.height()))
        return FrameToImage(frame);
    // 2500x1000 in 1000x1000 gives factor 2 and 1250x500, which the smooth scale brings to
    // 1000x400; 4000x3000 gives factor 4 and 1000x750, returned as it is.
    int const factor = std::max(1, std::max(size.width() / bound.width(), size.height() / bound.height()));
    auto const reduced =
        factor > 1 ? AverageDown(frame.GetPlane(0), size, format, BytesPerPixel(frame.GetPixelFormat()), factor)
                   : FrameToImage(frame);
    if (reduced.width() <= bound.width() && reduced.height() <= bound.height())
        return reduced;
    return reduced.scaled(bound, Qt::KeepAspectRatio, Qt::SmoothTransformation);
}

QImage FrameToImage(Proc::IDataVideo const& frame)
{
    auto const info = frame.GetFrameInfo();
    auto const format = ImageFormat(frame.GetPixelFormat());
    if (format == QImage::Format_Invalid || info.width == 0 || info.height == 0 || frame.GetPlaneCount() == 0)
        return {};
    auto const plane = frame.GetPlane(0);
    QImage const view(plane.data, static_cast<int>(info.width), static_cast<int>(info.height),
                      static_cast<int>(plane.stride), format);
    // The view only borrows the plane's memory; the deep copy lets the image outlive the frame.
    return view.copy();
}

} // namespace Kelvor::Sorvent
