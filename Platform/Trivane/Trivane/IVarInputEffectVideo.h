#pragma once

#include "Trivane/IDataVideo.h"
#include "Trivane/IEffect.h"

namespace Kelvor::Proc {

// An effect that makes one frame from one frame or more.
class IVarInputEffectVideo : public virtual IEffect {
public:
    virtual SP<IDataVideo> Process(std::vector<SP<IDataVideo>> const& frames) = 0;
    // Needs one element or more; std::logic_error "invalid data count" otherwise.
    void ProcessData(std::vector<SP<IData>> const& data) override;
};

} // namespace Kelvor::Proc
