// The photo loader over untrusted files: each input is written under the name a user's file of those
// bytes would have and loaded as the program loads a photo (every decoder in turn, through the decode
// budget), sized, and loaded once more from memory. A loaded frame is read whole, so that a frame
// claiming more pixels than it holds is found here and not in a later effect.

#include "FuzzSupport.h"

#include "Fetchwell/Fetchwell.h"
#include "Trivane/IBlob.h"
#include "Velmora/Exception.h"
#include "Wendrik/DecodeLimits.h"

#include <cstdint>
#include <vector>

using namespace Kelvor;

namespace {

// Small enough that a forged header is reduced or refused long before the process runs out of memory.
constexpr std::uint64_t DECODE_BUDGET = 64ull << 20;

void ReadWhole(SP<Proc::IDataVideo> const& frame)
{
    if (!frame)
        return;
    SP<Proc::IDataVideo const> const view = frame;
    std::uint8_t sum = 0;
    for (std::size_t index = 0; index < view->GetPlaneCount(); ++index) {
        Proc::PlaneConst const plane = view->GetPlane(index);
        for (int y = 0; y < plane.rows; ++y)
            for (int x = 0; x < plane.rowBytes; ++x)
                sum ^= plane.data[y * plane.stride + x];
    }
    volatile std::uint8_t keep = sum;
    (void)keep;
}

template <class F>
void Quietly(F&& load)
{
    try {
        load();
    } catch (Exception const&) {
        // A file the loader refuses, with the system's own failure, is an answer; any other exception
        // escapes as a fault.
    }
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    Fuzz::Initialise(argc, argv);
    Media::SetMaxDecodeBytes(DECODE_BUDGET);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(std::uint8_t const* data, std::size_t size)
{
    QString const name = QStringLiteral("photo.") + Fuzz::ExtensionOf(data, size);
    ioPath const path(Fuzz::WriteInput(data, size, name).toStdString());
    Core::PerformanceTimer timer;
    Ambrel::Fetchwell const loader(timer, Proc::SettingsColorspaceConverter());
    Quietly([&] {
        SP<Conf::IFormatCodecVideo const> format;
        ReadWhole(loader.LoadFrame(SP<Proc::IDataVideo>(), path, format, SP<Proc::IImageMetadata>()));
    });
    Quietly([&] { Ambrel::Fetchwell::GetFrameInfo(path, SP<Proc::IImageMetadata>()); });
    Quietly([&] {
        SP<Conf::IFormatCodecVideo const> format;
        auto const blob = IBlob::Create(std::vector<std::uint8_t>(data, data + size));
        ReadWhole(loader.LoadFrame(blob, format, SP<Proc::IImageMetadata>()));
    });
    Media::TakeReducedDecode();
    return 0;
}
