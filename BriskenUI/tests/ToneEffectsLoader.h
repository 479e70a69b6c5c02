#pragma once

#include "Fetchwell/ToneLayerEffects.h"
#include "Hastrel/CoreManager.h"

namespace Kelvor::Brisken::Test {

// The tone effect plug-in and the layer effects it builds on, loaded once as the program loads them.
inline void LoadToneEffects()
{
    static bool const loaded = [] {
        auto& core = Core::CoreManager::Instance();
        Proc::RegisterToneLayerEffects(core.GetEffectRegistrar());
        core.LoadPlugin(BRISKENUI_TINTARA_PLUGIN);
        return true;
    }();
    static_cast<void>(loaded);
}

// The neural predictor plug-in as well, for the effects that run models.
inline void LoadNeuralEffects()
{
    LoadToneEffects();
    static bool const loaded = [] {
        Core::CoreManager::Instance().LoadPlugin(BRISKENUI_CORTIVA_PLUGIN);
        return true;
    }();
    static_cast<void>(loaded);
}

} // namespace Kelvor::Brisken::Test
