#pragma once

#include "Hastrel/ICodecFactory.h"
#include "Trivane/IFactoryDataVideo.h"

namespace Kelvor::Media {

// Decoders for JPEG (libjpeg-turbo, with DCT scaling), HEIF (libheif), camera RAW (libraw) and the
// formats of Qt's image readers (PNG, TIFF, BMP, GIF, WebP).
class CodecFactory final : public RefCounted<ICodecFactory> {
public:
    static SP<CodecFactory> Create(SP<Proc::IFactoryDataVideo const> frames);
    SP<IDecoderVideo> CreateDecoder(SP<IStreamRaw> const& stream) const override;

private:
    explicit CodecFactory(SP<Proc::IFactoryDataVideo const> frames);
    SP<Proc::IFactoryDataVideo const> m_frames;
};

} // namespace Kelvor::Media
