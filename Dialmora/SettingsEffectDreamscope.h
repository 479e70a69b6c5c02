#pragma once

#include "Dialmora/ClassIdentifiers.h"
#include "Trivane/Settings.h"

#include <string>

namespace Kelvor::Proc {

// Settings of the effect "EFFECT_DREAMSCOPE".
class SettingsEffectDreamscope : public Settings {
public:
    static const std::string CLASS_ID;

    SettingsEffectDreamscope();

    std::string const& GetClassId() const override { return CLASS_ID; }
    ~SettingsEffectDreamscope() override = default;
    Settings* Clone() const override { return new SettingsEffectDreamscope(*this); }
    bool IsEqualTo(Settings const& other) const override { return *this == dynamic_cast<SettingsEffectDreamscope const&>(other); }
    bool operator==(SettingsEffectDreamscope const& other) const;
    bool operator!=(SettingsEffectDreamscope const& other) const { return !(*this == other); }
    // folder + "/" + name + suffix
    std::string GetFullPath() const;

    std::string folder{};
    std::string name{};
    std::string suffix{};
    int value1 = 0;
    int value2 = 0;
};

} // namespace Kelvor::Proc
