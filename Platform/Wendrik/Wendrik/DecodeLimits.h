#pragma once

#include <cstdint>
#include <string>

namespace Kelvor::Media {

// The most pixels an image may claim before any decoder refuses it; 250 megapixels unless set.
std::uint64_t GetMaxDecodePixels();
void SetMaxDecodePixels(std::uint64_t pixels);
// Throws Core::CoreException naming `what` when width x height is above the limit or zero.
void CheckDecodeSize(std::uint64_t width, std::uint64_t height, std::string const& what);

} // namespace Kelvor::Media
