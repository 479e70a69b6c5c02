#include "Wendrik/DecodeLimits.h"

#include "Velmora/Exception.h"

#include <atomic>

namespace Kelvor::Media {
namespace {

std::atomic<std::uint64_t> g_maxPixels{250ull * 1000 * 1000};

} // namespace

std::uint64_t GetMaxDecodePixels()
{
    return g_maxPixels.load();
}

void SetMaxDecodePixels(std::uint64_t pixels)
{
    g_maxPixels.store(pixels);
}

void CheckDecodeSize(std::uint64_t width, std::uint64_t height, std::string const& what)
{
    if (width == 0 || height == 0)
        VELMORA_THROW(Core::CoreException, what + ": the image has no pixels");
    if (width * height > GetMaxDecodePixels())
        VELMORA_THROW(Core::CoreException, what + ": the image claims " + std::to_string(width) + " x " +
                                               std::to_string(height) + " pixels, more than the limit of " +
                                               std::to_string(GetMaxDecodePixels()));
}

} // namespace Kelvor::Media
