#include "SorventUtil/ThumbnailDecoder.h"

#include "AmbrelInt/IFrameLoader.h"
#include "Crestal/MetadataSettings.h"
#include "Fenwarp/PixFmt.h"
#include "Hastrel/CoreManager.h"
#include "Wendrik/FailedDecodes.h"
#include "Wendrik/OpenStream.h"
#include "Zandry/SettingsColorspaceConverter.h"

#include <glog/logging.h>

#include <algorithm>

namespace Kelvor::Sorvent {
namespace {

// The orientation lives in the metadata; a file without readable metadata is decoded as stored.
SP<Proc::IImageMetadata> ReadMetadata(ioPath const& path)
{
    try {
        Crestal::MetadataSettings settings;
        settings.CreateMetadata(path, SP<Conf::IFormatCodecVideo const>());
        return settings.GetMetadata();
    } catch (std::exception const& e) {
        VLOG(1) << path.utf8string() << ": no metadata: " << e.what();
    }
    return {};
}

// The frames are kept in the byte order of Qt's 32-bit formats (blue, green, red, alpha in memory),
// which its smooth scaling works in: an RGBA frame would be converted once more before scaling.
constexpr PixFmt FRAME_FORMAT = PIX_FMT_BGRA;

// The decoder reads the image at a reduced size no smaller than a square of `side` (a JPEG's DCT
// scaling skips most of the work), straight in the frame format where it can; a null frame when it
// cannot.
SP<Proc::IDataVideo> DecodeReduced(ioPath const& path, int side)
{
    // A file whose reduced decode failed is not decoded so again until it changes.
    auto const use = "reduced to " + std::to_string(side);
    if (Media::FailedDecodes::Recall(path, use))
        return {};
    try {
        auto stream = Media::OpenStreamRaw(path, Media::MediaTypeVideo);
        auto decoder = Core::CoreManager::Instance().GetCodecFactory()->CreateDecoder(stream);
        auto wanted = Conf::IFormatCodecVideo::Create();
        wanted->InitByPixelAspect(static_cast<std::uint32_t>(side), static_cast<std::uint32_t>(side), 1, 1);
        wanted->SetPixelFormat(FRAME_FORMAT);
        decoder->Prepare(0, wanted);
        decoder->Prepare();
        return decoder->ReadFrame();
    } catch (std::exception const& e) {
        VLOG(1) << path.utf8string() << ": no reduced decode: " << e.what();
        Media::FailedDecodes::Remember(path, use, boost::current_exception());
    }
    return {};
}

// The frame loader turns the frame upright; given no frame it decodes the file fully with every decoder it has.
SP<Proc::IDataVideo> LoadFrame(ioPath const& path, int side)
{
    Proc::SettingsColorspaceConverter const conversion({FRAME_FORMAT}, true);
    return Ambrel::GetFrameLoader()->LoadFrame(DecodeReduced(path, side), path, conversion, ReadMetadata(path));
}

// Every alpha byte 0xFF: the alphas of a row are and-ed together without a branch per pixel.
template <class Plane>
bool Opaque(Plane const& plane, std::uint32_t width)
{
    for (int y = 0; y < plane.rows; ++y) {
        auto const* row = plane.data + y * plane.stride;
        std::uint8_t alpha = 0xFF;
        for (std::uint32_t x = 0; x < width; ++x)
            alpha &= row[x * 4 + 3];
        if (alpha != 0xFF)
            return false;
    }
    return true;
}

// The frame's pixels in place: valid as long as the frame lives. An opaque frame is its own
// premultiplied form, which Qt scales without converting it first.
QImage ImageView(Proc::IDataVideo const& frame, ioPath const& path)
{
    auto const info = frame.GetFrameInfo();
    if (frame.GetPixelFormat() != FRAME_FORMAT || info.width == 0 || info.height == 0)
        BOOST_THROW_EXCEPTION(AddStack(Ambrel::FrameLoadException()
                                       << TagDescription("Cannot load frame from \"" + path.utf8string() + "\"")));
    auto const plane = frame.GetPlane(0);
    auto const format = Opaque(plane, info.width) ? QImage::Format_ARGB32_Premultiplied : QImage::Format_ARGB32;
    return QImage(plane.data, static_cast<int>(info.width), static_cast<int>(info.height),
                  static_cast<int>(plane.stride), format);
}

} // namespace

QImage DecodeThumbnail(ioPath const& path, QSize const& size)
{
    auto const frame = LoadFrame(path, std::max(size.width(), size.height()));
    QImage const view = ImageView(*frame, path);
    // Scaling makes an image of its own from the frame's pixels (premultiplied, as Qt scales); a frame
    // already at the size is given as RGBA.
    if (view.size().scaled(size, Qt::KeepAspectRatio) == view.size())
        return view.convertToFormat(QImage::Format_RGBA8888);
    return view.scaled(size, Qt::KeepAspectRatio, Qt::SmoothTransformation);
}

} // namespace Kelvor::Sorvent
