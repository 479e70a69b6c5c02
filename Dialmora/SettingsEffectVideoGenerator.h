/*
 * Declares the video generator settings, a shape number and two strings. Other settings, such as
 * those of the texture, embed them and set their own shape.
 */
#pragma once

#include "Dialmora/ClassIdentifiers.h"
#include "Trivane/SettingsBase.h"

#include <string>

namespace Kelvor::Proc {

// Settings of the effect "EFFECT_VIDEO_GENERATOR".
class SettingsEffectVideoGenerator : public SettingsBase<SettingsEffectVideoGenerator> {
public:
    static const std::string CLASS_ID;

    SettingsEffectVideoGenerator();

    bool operator==(SettingsEffectVideoGenerator const& other) const;

    int shape = 0;
    std::string string1{};
    std::string string2{};
};

} // namespace Kelvor::Proc
