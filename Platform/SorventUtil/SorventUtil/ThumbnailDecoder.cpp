#include "SorventUtil/ThumbnailDecoder.h"

#include "AmbrelInt/IFrameLoader.h"
#include "Crestal/MetadataSettings.h"
#include "Fenwarp/PixFmt.h"
#include "Hastrel/CoreManager.h"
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

// The decoder reads the image at a reduced size no smaller than a square of `side` (a JPEG's DCT
// scaling skips most of the work); a null frame when it cannot.
SP<Proc::IDataVideo> DecodeReduced(ioPath const& path, int side)
{
    try {
        auto stream = Media::OpenStreamRaw(path, Media::MediaTypeVideo);
        auto decoder = Core::CoreManager::Instance().GetCodecFactory()->CreateDecoder(stream);
        auto wanted = Conf::IFormatCodecVideo::Create();
        wanted->InitByPixelAspect(static_cast<std::uint32_t>(side), static_cast<std::uint32_t>(side), 1, 1);
        decoder->Prepare(0, wanted);
        decoder->Prepare();
        return decoder->ReadFrame();
    } catch (std::exception const& e) {
        VLOG(1) << path.utf8string() << ": no reduced decode: " << e.what();
    }
    return {};
}

// The frame loader turns the frame upright; given no frame it decodes the file fully with every decoder it has.
SP<Proc::IDataVideo> LoadRgba(ioPath const& path, int side)
{
    Proc::SettingsColorspaceConverter const rgba({PIX_FMT_RGBA}, true);
    return Ambrel::GetFrameLoader()->LoadFrame(DecodeReduced(path, side), path, rgba, ReadMetadata(path));
}

// The frame's pixels in place: valid as long as the frame lives.
QImage ImageView(Proc::IDataVideo const& frame, ioPath const& path)
{
    auto const info = frame.GetFrameInfo();
    if (frame.GetPixelFormat() != PIX_FMT_RGBA || info.width == 0 || info.height == 0)
        BOOST_THROW_EXCEPTION(AddStack(Ambrel::FrameLoadException()
                                       << TagDescription("Cannot load frame from \"" + path.utf8string() + "\"")));
    auto const plane = frame.GetPlane(0);
    return QImage(plane.data, static_cast<int>(info.width), static_cast<int>(info.height),
                  static_cast<int>(plane.stride), QImage::Format_RGBA8888);
}

} // namespace

QImage DecodeThumbnail(ioPath const& path, QSize const& size)
{
    auto const frame = LoadRgba(path, std::max(size.width(), size.height()));
    QImage const view = ImageView(*frame, path);
    // Scaling makes an image of its own from the frame's pixels; a frame already at the size is copied.
    if (view.size().scaled(size, Qt::KeepAspectRatio) == view.size())
        return view.copy();
    return view.scaled(size, Qt::KeepAspectRatio, Qt::SmoothTransformation);
}

} // namespace Kelvor::Sorvent
