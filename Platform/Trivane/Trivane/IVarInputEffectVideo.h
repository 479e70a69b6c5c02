#pragma once

#include "Trivane/IDataVideo.h"
#include "Trivane/IEffect.h"

namespace Kelvor::Proc {

// An effect that makes one frame from one frame or more.
class IVarInputEffectVideo : public virtual IEffect {
public:
    virtual SP<IDataVideo> Process(std::vector<SP<IDataVideo>> const& frames) = 0;
    // Needs one element or more; std::logic_error "invalid data count" otherwise. Entries that are no frame
    // reach Process as null entries. A list the effect rewrote replaces the caller's; a frame it returns
    // takes the first entry.
    void ProcessData(std::vector<SP<IData>> const& data) override;
};

} // namespace Kelvor::Proc
