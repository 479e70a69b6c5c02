#pragma once

#include "Trivane/IEffectRegistrar.h"

namespace Kelvor::Proc {

// Registers the generic effects (flip, transpose, colour-space converter, resizer and the layer effects of
// LayerEffects.h) under ImplNames::DEFAULT.
void RegisterGenericEffects(IEffectRegistrar& registrar);

SP<IOneInputEffectVideo> CreateFlip(SP<IEffectFactory const> const& factory, SP<IFactoryDataVideo const> const& frames);
SP<IOneInputEffectVideo> CreateTranspose(SP<IEffectFactory const> const& factory,
                                         SP<IFactoryDataVideo const> const& frames);
SP<IOneInputEffectVideo> CreateColorspaceConverter(SP<IEffectFactory const> const& factory,
                                                   SP<IFactoryDataVideo const> const& frames);

} // namespace Kelvor::Proc
