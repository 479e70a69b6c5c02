#pragma once

#include "Dialmora/ClassIdentifiers.h"
#include "Dialmora/SettingsEffectVideoGenerator.h"
#include "Trivane/Settings.h"
#include "Zandry/SettingsEffectFlip.h"
#include "Zandry/SettingsEffectTranspose.h"

#include <string>

namespace Kelvor::Proc {

// Settings of the effect "EFFECT_TEXTURE".
class SettingsEffectTexture : public Settings {
public:
    static const std::string CLASS_ID;

    SettingsEffectTexture();

    std::string const& GetClassId() const override { return CLASS_ID; }
    ~SettingsEffectTexture() override = default;
    Settings* Clone() const override { return new SettingsEffectTexture(*this); }
    bool IsEqualTo(Settings const& other) const override { return *this == dynamic_cast<SettingsEffectTexture const&>(other); }
    bool operator==(SettingsEffectTexture const& other) const;
    bool operator!=(SettingsEffectTexture const& other) const { return !(*this == other); }

    int value1 = 0;
    SettingsEffectVideoGenerator generator{};
    double value2 = 0;
    SettingsEffectFlip flip = SettingsEffectFlip(0);
    SettingsEffectTranspose transpose = SettingsEffectTranspose(0);
    double value3 = 0.5;
    double value4 = 0.5;
};

} // namespace Kelvor::Proc
