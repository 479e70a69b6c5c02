#include "BriskenUI/UI/Tiles/UnshownPhotoText.h"

#include "Fetchwell/Fetchwell.h"
#include "Wendrik/DecodeLimits.h"

#include <QCoreApplication>

#include <cstdint>
#include <exception>

namespace Kelvor::Brisken {
namespace {

QString Tr(char const* text)
{
    return QCoreApplication::translate("Kelvor::Brisken::UnshownPhotoText", text);
}

// The fewest bytes any decoder here holds for the picture: one byte a pixel of its own and the
// converter's copy. A photo past the budget by this count was refused for its size alone.
bool PastTheBudget(std::uint64_t width, std::uint64_t height)
{
    auto const least = static_cast<unsigned __int128>(width) * height * (Media::CONVERTER_BYTES_PER_PIXEL + 1);
    return !Media::FitsInOneFrame(width, height) || least > Media::GetMaxDecodeBytes();
}

} // namespace

QString UnshownPhotoText(QString const& name, ioPath const& path)
{
    Conf::FrameInfo frame;
    try {
        frame = Ambrel::Fetchwell::GetFrameInfo(path, {});
    } catch (std::exception const&) {
        frame = {};
    }
    if (frame.width > 0 && frame.height > 0 && PastTheBudget(frame.width, frame.height))
        return Tr("%1 cannot be shown: it is too large (%2 × %3 pixels; Brisken decodes at most %4 MiB at once).")
            .arg(name)
            .arg(frame.width)
            .arg(frame.height)
            .arg(Media::GetMaxDecodeBytes() >> 20);
    return Tr("%1 cannot be shown: the file is damaged or not a photo Brisken can read.").arg(name);
}

} // namespace Kelvor::Brisken
