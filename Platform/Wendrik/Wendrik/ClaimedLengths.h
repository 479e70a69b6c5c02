#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace Kelvor::Media {

// The most bytes that the text chunks and the colour profile of one PNG may take once inflated.
// libpng keeps every text chunk, and Qt copies each into the image's text, whatever the size of
// the picture, so the decode budget never sees them.
constexpr std::uint64_t MAX_PNG_ANCILLARY_BYTES = 16ull << 20;

// Checks what an image file claims of its own lengths before any of Qt's readers allocates for it,
// and returns Qt's name for its format ("png", "gif", "bmp", "webp", "tiff": the formats the loader
// lets Qt read; left to guess, Qt would also read icons and other containers that carry a PNG of their
// own, past these checks). Throws Core::CoreException naming `what` for any other format, and for
// lengths that would make a reader allocate more than the file and the decode budget account for: a
// PNG chunk longer than the bytes left after it (image data, which is read as a stream, may be cut
// short), PNG text and colour profile inflating past MAX_PNG_ANCILLARY_BYTES, a TIFF strip or tile
// decoding to more than 16 bytes a pixel of its image (and 16 MiB). The other formats' readers
// allocate from the image's size, which the decode budget judges.
char const* CheckClaimedLengths(std::vector<std::uint8_t> const& bytes, std::string const& what);

} // namespace Kelvor::Media
