#pragma once

#include "Dialmora/ClassIdentifiers.h"
#include "Trivane/Settings.h"

#include <string>

namespace Kelvor::Proc {

// Settings of the effect "EFFECT_SEPIA".
class SettingsEffectSepia : public Settings {
public:
    static const std::string CLASS_ID;

    SettingsEffectSepia();

    std::string const& GetClassId() const override { return CLASS_ID; }
    ~SettingsEffectSepia() override = default;
    Settings* Clone() const override { return new SettingsEffectSepia(*this); }
    bool IsEqualTo(Settings const& other) const override { return *this == dynamic_cast<SettingsEffectSepia const&>(other); }
    bool operator==(SettingsEffectSepia const& other) const;
    bool operator!=(SettingsEffectSepia const& other) const { return !(*this == other); }

    double value = 0;
};

} // namespace Kelvor::Proc
