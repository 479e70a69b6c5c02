#include "Wendrik/DecodeLimits.h"

#include "Velmora/Exception.h"

#include <atomic>

namespace Kelvor::Media {
namespace {

std::atomic<std::uint64_t> g_maxBytes{1ull << 30};

// Exact even for forged sizes near 2^32 x 2^32, which overflow 64 bits.
unsigned __int128 BytesOf(DecodeSize const& size)
{
    return static_cast<unsigned __int128>(size.width) * size.height * size.channels * size.bytesPerSample;
}

std::string Describe(DecodeSize const& size)
{
    return std::to_string(size.width) + " x " + std::to_string(size.height) + " pixels of " +
           std::to_string(size.channels) + " x " + std::to_string(size.bytesPerSample) + " bytes";
}

} // namespace

std::uint64_t GetMaxDecodeBytes()
{
    return g_maxBytes.load();
}

void SetMaxDecodeBytes(std::uint64_t bytes)
{
    g_maxBytes.store(bytes);
}

void CheckDecodeSize(DecodeSize const& size, std::string const& what)
{
    if (size.width == 0 || size.height == 0)
        VELMORA_THROW(Core::CoreException, what + ": the image has no pixels");
    auto const budget = GetMaxDecodeBytes();
    if (BytesOf(size) > budget)
        VELMORA_THROW(Core::CoreException, what + ": the image claims " + Describe(size) +
                                               ", more than the decode budget of " + std::to_string(budget) + " bytes");
}

} // namespace Kelvor::Media
