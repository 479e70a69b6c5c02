#pragma once

#include "Fenwarp/IFormatCodecVideo.h"
#include "Trivane/IDataVideo.h"
#include "Trivane/IEffect.h"

namespace Kelvor::Proc {

// An effect that turns one frame into one frame, in place of the pointer it is given.
class IOneInputEffectVideo : public virtual IEffect {
public:
    virtual void Process(SP<IDataVideo>& frame) = 0;
    // Describes the frame the effect produces into `format`.
    virtual void UpdateFormatCodec(SP<Conf::IFormatCodecVideo>& format) = 0;

    // Casts to a frame (std::bad_cast otherwise), processes it and stores the result back.
    void ProcessData(SP<IData>& data);
    // Needs exactly one element; std::logic_error "incorrect data count" otherwise.
    void ProcessData(std::vector<SP<IData>> const& data) override;
};

} // namespace Kelvor::Proc
