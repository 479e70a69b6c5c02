#pragma once

#include "Dialmora/ClassIdentifiers.h"
#include "Trivane/SettingsBase.h"

#include <string>

namespace Kelvor::Proc {

// Settings of the effect "EFFECT_DREAMSCOPE".
class SettingsEffectDreamscope : public SettingsBase<SettingsEffectDreamscope> {
public:
    static const std::string CLASS_ID;

    SettingsEffectDreamscope();

    bool operator==(SettingsEffectDreamscope const& other) const;
    // folder + "/" + name + suffix
    std::string GetFullPath() const;

    std::string folder{};
    std::string name{};
    std::string suffix{};
    int value1 = 0;
    int value2 = 0;
};

} // namespace Kelvor::Proc
