#pragma once

#include "Hastrel/IDecoderVideo.h"
#include "Wendrik/IStreamRaw.h"

namespace Kelvor::Media {

// Chooses the decoder for a stream by its container.
class ICodecFactory : public virtual IRefCountable {
public:
    virtual SP<IDecoderVideo> CreateDecoder(SP<IStreamRaw> const& stream) const = 0;
};

} // namespace Kelvor::Media
