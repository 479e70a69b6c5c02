#pragma once

#include <cstdint>
#include <string>

namespace Kelvor::Media {

// The most bytes the pixels of one decoded image may take: width x height x channels x bytes per
// sample as the header claims them. 1 GiB unless set.
std::uint64_t GetMaxDecodeBytes();
void SetMaxDecodeBytes(std::uint64_t bytes);

// What a decoder is about to hold for an image, read from its header.
struct DecodeSize {
    std::uint64_t width = 0;
    std::uint64_t height = 0;
    std::uint32_t channels = 0;
    std::uint32_t bytesPerSample = 1;
};

// Throws Core::CoreException naming `what` when the image has no pixels or needs more than the
// budget. Decoders call it before they allocate anything that grows with the image.
void CheckDecodeSize(DecodeSize const& size, std::string const& what);

} // namespace Kelvor::Media
