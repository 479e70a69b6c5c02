#pragma once

#include "Fenwarp/PixFmt.h"
#include "Trivane/IFactoryDataVideo.h"

#include <cstdint>
#include <string>
#include <vector>

namespace Kelvor::Media {

// The smallest size a caller needs; zero means the full image. `format` is the pixel format the
// caller converts the frame into, when it knows it: a colour JPEG is then decoded straight into one
// of the four-byte RGB orders (opaque), which saves the caller's conversion pass.
struct WantedSize {
    std::uint32_t width = 0;
    std::uint32_t height = 0;
    PixFmt format = PIX_FMT_NONE;
    bool Any() const { return width > 0 && height > 0; }
};

struct ImageSize {
    std::uint32_t width = 0;
    std::uint32_t height = 0;
};

// Decoders over the image libraries. Each reckons, from the header, the bytes its pixels and their
// copies will take; what would pass the process-wide decode budget is decoded reduced (by 2, 4 or 8,
// as far as the library can) and told with NoteReducedDecode, or refused before anything is
// allocated. The decode holds its share of the budget while it runs. Throws Core::CoreException,
// with the library's reason for a corrupt image. `what` names the image in messages.
ImageSize JpegHeaderSize(std::vector<std::uint8_t> const& bytes, std::string const& what);
ImageSize JpegScaledSize(ImageSize full, WantedSize wanted);
SP<Proc::IDataVideo> DecodeJpeg(std::vector<std::uint8_t> const& bytes, WantedSize wanted, std::string const& what,
                                Proc::IFactoryDataVideo const& frames);
SP<Proc::IDataVideo> DecodeWithQt(std::vector<std::uint8_t> const& bytes, WantedSize wanted, std::string const& what,
                                  Proc::IFactoryDataVideo const& frames);
SP<Proc::IDataVideo> DecodeHeif(std::vector<std::uint8_t> const& bytes, WantedSize wanted, std::string const& what,
                                Proc::IFactoryDataVideo const& frames);
SP<Proc::IDataVideo> DecodeRaw(std::vector<std::uint8_t> const& bytes, WantedSize wanted, std::string const& what,
                               Proc::IFactoryDataVideo const& frames);
// The RAW photo of a file, which LibRaw reads as it needs: the file's bytes are never held whole.
SP<Proc::IDataVideo> DecodeRawFile(std::string const& path, WantedSize wanted, std::string const& what,
                                   Proc::IFactoryDataVideo const& frames);

} // namespace Kelvor::Media
