/*
 * Declares settings that carry no parameters of their own and serve to identify the colorizer
 * effect through CLASS_ID.
 */
#pragma once

#include "Dialmora/ClassIdentifiers.h"
#include "Trivane/SettingsBase.h"

#include <string>

namespace Kelvor::Proc {

// Settings of the effect "EFFECT_DEEP_COLORIZER".
class SettingsEffectDeepColorizer : public SettingsBase<SettingsEffectDeepColorizer> {
public:
    static const std::string CLASS_ID;

    SettingsEffectDeepColorizer();

    bool operator==(SettingsEffectDeepColorizer const& other) const;
};

} // namespace Kelvor::Proc
