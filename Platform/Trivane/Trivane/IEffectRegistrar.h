#pragma once

#include "Trivane/IEffectFactory.h"

#include <functional>
#include <string>

namespace Kelvor::Proc {

using CreateOneInputFunction = std::function<SP<IOneInputEffectVideo>(SP<IEffectFactory const> const& factory,
                                                                      SP<IFactoryDataVideo const> const& frames)>;
using CreateTwoInputFunction = std::function<SP<ITwoInputEffectVideo>(SP<IEffectFactory const> const& factory,
                                                                      SP<IFactoryDataVideo const> const& frames)>;
using CreateVarInputFunction = std::function<SP<IVarInputEffectVideo>(SP<IEffectFactory const> const& factory,
                                                                      SP<IFactoryDataVideo const> const& frames)>;

// Takes the creation functions of effects. A later registration of the same class identifier and
// implementation name replaces the earlier one and keeps its place in the order.
class IEffectRegistrar {
public:
    virtual ~IEffectRegistrar() = default;
    virtual void RegisterOneInput(std::string const* classId, std::string const& implementation,
                                  CreateOneInputFunction create, void* reserved) = 0;
    virtual void RegisterTwoInput(std::string const* classId, std::string const& implementation,
                                  CreateTwoInputFunction create, void* reserved) = 0;
    virtual void RegisterVarInput(std::string const* classId, std::string const& implementation,
                                  CreateVarInputFunction create, void* reserved) = 0;
};

// The entry point an effect plug-in exports with C linkage under the name "Registrator".
using RegistratorFunction = void (*)(IEffectRegistrar* registrar);

} // namespace Kelvor::Proc
