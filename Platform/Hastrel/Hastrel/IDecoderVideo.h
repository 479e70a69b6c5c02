#pragma once

#include "Fenwarp/IFormatCodecVideo.h"
#include "Trivane/IDataVideo.h"

namespace Kelvor::Media {

// Decodes the image of one stream.
class IDecoderVideo : public virtual IRefCountable {
public:
    // `flags` 0 asks for the whole image. `wanted`, when given, holds the smallest frame size the caller
    // needs: a JPEG is then decoded at the smallest DCT scale that still covers it, without decoding
    // the full image first.
    virtual void Prepare(int flags, SP<Conf::IFormatCodecVideo const> const& wanted) = 0;
    // Reads the header.
    virtual void Prepare() = 0;
    // Decodes; throws Core::CoreException with the decoder's reason for a corrupt or truncated image.
    // An image whose pixels would pass the decode budget is decoded reduced where the decoder can, and
    // otherwise refused before anything is allocated.
    virtual SP<Proc::IDataVideo> ReadFrame() = 0;
    // The description of the decoded frame (of the image before ReadFrame).
    virtual SP<Conf::IFormatCodecVideo const> GetFormat() const = 0;
};

} // namespace Kelvor::Media
