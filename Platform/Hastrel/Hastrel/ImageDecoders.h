#pragma once

#include "Trivane/IFactoryDataVideo.h"

#include <cstdint>
#include <string>
#include <vector>

namespace Kelvor::Media {

// The smallest size a caller needs; zero means the full image.
struct WantedSize {
    std::uint32_t width = 0;
    std::uint32_t height = 0;
    bool Any() const { return width > 0 && height > 0; }
};

struct ImageSize {
    std::uint32_t width = 0;
    std::uint32_t height = 0;
};

// Decoders over the image libraries. Each checks the bytes its pixels will take against the decode
// budget, from the header, before it allocates them, and throws Core::CoreException with the
// library's reason for a corrupt image. `what` names the image in messages.
ImageSize JpegHeaderSize(std::vector<std::uint8_t> const& bytes, std::string const& what);
ImageSize JpegScaledSize(ImageSize full, WantedSize wanted);
SP<Proc::IDataVideo> DecodeJpeg(std::vector<std::uint8_t> const& bytes, WantedSize wanted, std::string const& what,
                                Proc::IFactoryDataVideo const& frames);
SP<Proc::IDataVideo> DecodeWithQt(std::vector<std::uint8_t> const& bytes, WantedSize wanted, std::string const& what,
                                  Proc::IFactoryDataVideo const& frames);
SP<Proc::IDataVideo> DecodeHeif(std::vector<std::uint8_t> const& bytes, std::string const& what,
                                Proc::IFactoryDataVideo const& frames);
SP<Proc::IDataVideo> DecodeRaw(std::vector<std::uint8_t> const& bytes, WantedSize wanted, std::string const& what,
                               Proc::IFactoryDataVideo const& frames);

} // namespace Kelvor::Media
