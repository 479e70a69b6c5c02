#pragma once

#include "Trivane/SettingsBase.h"

#include <string>

namespace Kelvor::Proc {

// Settings of the posterize: the number of levels per channel.
class SettingsEffectPosterize : public SettingsBase<SettingsEffectPosterize> {
public:
    static const std::string CLASS_ID;

    SettingsEffectPosterize();

    bool operator==(SettingsEffectPosterize const& other) const;
    void SetColorsNumber(int count) { colorsNumber = count; }

    int colorsNumber = 2;
};

} // namespace Kelvor::Proc
