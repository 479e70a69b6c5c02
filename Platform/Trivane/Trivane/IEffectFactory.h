#pragma once

#include "Trivane/IFactoryDataVideo.h"
#include "Trivane/IOneInputEffectVideo.h"
#include "Trivane/ITwoInputEffectVideo.h"
#include "Trivane/IVarInputEffectVideo.h"

#include <string>
#include <vector>

namespace Kelvor::Proc {

// Creates effects by class identifier and implementation name.
class IEffectFactory : public virtual IRefCountable {
public:
    // A new effect with default settings; throws ProcException when none is registered under the pair.
    // The effect gets a usable frame factory also when `frames` is empty.
    virtual SP<IOneInputEffectVideo> CreateOneInput(std::string const& classId, std::string const& implementation,
                                                    SP<IFactoryDataVideo const> const& frames) const = 0;
    virtual SP<ITwoInputEffectVideo> CreateTwoInput(std::string const& classId, std::string const& implementation,
                                                    SP<IFactoryDataVideo const> const& frames) const = 0;
    virtual SP<IVarInputEffectVideo> CreateVarInput(std::string const& classId, std::string const& implementation,
                                                    SP<IFactoryDataVideo const> const& frames) const = 0;
    // The implementation names registered for the class identifier, in the order of registration.
    virtual std::vector<std::string> GetImplementations(std::string const& classId) const = 0;
};

} // namespace Kelvor::Proc
