#pragma once

#include "Dialmora/ClassIdentifiers.h"
#include "Dialmora/SettingsEffectShapeMask.h"
#include "Trivane/SettingsBase.h"

#include <string>

namespace Kelvor::Proc {

// Settings of the tilt-shift blur: the mask of the sharp area and the two blur amounts.
class SettingsEffectTiltShift : public SettingsBase<SettingsEffectTiltShift> {
public:
    static const std::string CLASS_ID;

    SettingsEffectTiltShift();

    bool operator==(SettingsEffectTiltShift const& other) const;
    bool IsAlphaEqual(SettingsEffectTiltShift const& other) const { return mask == other.mask; }
    bool IsBlurEqual(SettingsEffectTiltShift const& other) const
    {
        return blurA == other.blurA && blurB == other.blurB;
    }
    bool IsEmpty() const { return (blurA == 0 && blurB == 0) || mask.IsForegroundOnly(); }

    SettingsEffectShapeMask mask;
    int blurA = 100;
    int blurB = 0;
};

} // namespace Kelvor::Proc
