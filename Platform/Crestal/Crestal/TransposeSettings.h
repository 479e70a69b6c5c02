#pragma once

#include "Crestal/EffectSettingsImpl.h"

#include "Zandry/SettingsEffectTranspose.h"

namespace Kelvor::Crestal {

// A quarter-turn rotation in a package of the photo core.
class TransposeSettings : public EffectSettingsImpl<Proc::SettingsEffectTranspose, TransposeSettings> {
public:
    using EffectSettingsImpl::EffectSettingsImpl;

    // Mode 1 turns a quarter clockwise, 2 a half, 3 three quarters (a quarter counterclockwise).
    static Proc::SettingsEffectTranspose FromMode(int mode) { return Proc::SettingsEffectTranspose(90 * mode); }
};

} // namespace Kelvor::Crestal
