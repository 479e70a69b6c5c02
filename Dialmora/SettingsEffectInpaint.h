#pragma once

#include "Dialmora/ClassIdentifiers.h"
#include "Trivane/Settings.h"

#include <string>

namespace Kelvor::Proc {

// Settings of the effect "EFFECT_INPAINT".
class SettingsEffectInpaint : public Settings {
public:
    static const std::string CLASS_ID;

    SettingsEffectInpaint();

    std::string const& GetClassId() const override { return CLASS_ID; }
    ~SettingsEffectInpaint() override = default;
    Settings* Clone() const override { return new SettingsEffectInpaint(*this); }
    bool IsEqualTo(Settings const& other) const override { return *this == dynamic_cast<SettingsEffectInpaint const&>(other); }
    bool operator==(SettingsEffectInpaint const& other) const;
    bool operator!=(SettingsEffectInpaint const& other) const { return !(*this == other); }

    double value1 = 0;
    int value2 = 11;
};

} // namespace Kelvor::Proc
