#pragma once

#include "Trivane/IBlob.h"
#include "Trivane/IImageMetadata.h"
#include "Trivane/IOneInputEffectVideo.h"

namespace Kelvor::Proc {

// The image read/write effect: Process fills an empty frame pointer with the decoded image of the
// settings' path, or of the blob when one was given. UpdateFormatCodec describes the frame it made.
class IEffectVideoIO : public virtual IOneInputEffectVideo {
public:
    virtual void SetMetadata(SP<IImageMetadata> const& metadata) = 0;
    virtual void SetBlob(SP<IBlob const> const& blob) = 0;
};

} // namespace Kelvor::Proc
