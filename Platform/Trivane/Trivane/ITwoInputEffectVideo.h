#pragma once

#include "Trivane/IDataVideo.h"
#include "Trivane/IEffect.h"

namespace Kelvor::Proc {

// An effect that changes its first frame using a second one.
class ITwoInputEffectVideo : public virtual IEffect {
public:
    virtual void Process(SP<IDataVideo>& frame, SP<IDataVideo const> const& second) = 0;
    // Needs two frames; std::logic_error "invalid data count" otherwise. The result replaces the first.
    void ProcessData(std::vector<SP<IData>> const& data) override;
};

} // namespace Kelvor::Proc
