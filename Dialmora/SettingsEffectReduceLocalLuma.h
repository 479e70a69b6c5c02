#pragma once

#include "Dialmora/ClassIdentifiers.h"
#include "Trivane/SettingsBase.h"

#include <string>

namespace Kelvor::Proc {

// Settings of the effect "EFFECT_REDUCE_LOCAL_LUMA": the treated rectangle and a strength that only switches the
// effect on.
class SettingsEffectReduceLocalLuma : public SettingsBase<SettingsEffectReduceLocalLuma> {
public:
    static const std::string CLASS_ID;

    SettingsEffectReduceLocalLuma(int x_, int y_, int width_, int height_, double strength_);
    ~SettingsEffectReduceLocalLuma() override;
    SettingsEffectReduceLocalLuma(SettingsEffectReduceLocalLuma const&) = default;
    SettingsEffectReduceLocalLuma& operator=(SettingsEffectReduceLocalLuma const&) = default;

    bool operator==(SettingsEffectReduceLocalLuma const& other) const;
    bool IsEmpty() const { return -1e-5 <= strength && strength <= 1e-5; }

    int x;
    int y;
    int width;
    int height;
    double strength;
};

} // namespace Kelvor::Proc
