/*
 * Declares the texture settings, which combine four plain values with the complete settings of a
 * generator, a flip and a transpose. The nested objects are held by value, so copying a texture
 * copies them too, and equality descends into each of them.
 */
#pragma once

#include "Dialmora/ClassIdentifiers.h"
#include "Dialmora/SettingsEffectVideoGenerator.h"
#include "Trivane/SettingsBase.h"
#include "Zandry/SettingsEffectFlip.h"
#include "Zandry/SettingsEffectTranspose.h"

#include <string>

namespace Kelvor::Proc {

// Settings of the effect "EFFECT_TEXTURE".
class SettingsEffectTexture : public SettingsBase<SettingsEffectTexture> {
public:
    static const std::string CLASS_ID;

    SettingsEffectTexture();

    bool operator==(SettingsEffectTexture const& other) const;

    int value1 = 0;
    SettingsEffectVideoGenerator generator{};
    double value2 = 0;
    SettingsEffectFlip flip = SettingsEffectFlip(0);
    SettingsEffectTranspose transpose = SettingsEffectTranspose(0);
    double value3 = 0.5;
    double value4 = 0.5;
};

} // namespace Kelvor::Proc
