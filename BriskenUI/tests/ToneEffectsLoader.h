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

} // namespace Kelvor::Brisken::Test
