#include "SorventUtil/FrameImage.h"

#include "Fenwarp/PixFmt.h"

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

} // namespace

QImage FrameToImage(Proc::IDataVideo const& frame)
{
    auto const info = frame.GetFrameInfo();
    auto const format = ImageFormat(frame.GetPixelFormat());
    if (format == QImage::Format_Invalid || info.width == 0 || info.height == 0 || frame.GetPlaneCount() == 0)
        return {};
    auto const plane = frame.GetPlane(0);
    QImage const view(plane.data, static_cast<int>(info.width), static_cast<int>(info.height),
                      static_cast<int>(plane.stride), format);
    return view.copy();
}

} // namespace Kelvor::Sorvent
