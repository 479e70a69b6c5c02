#pragma once

#include "Trivane/SettingsBase.h"

#include <string>

namespace Kelvor::Proc {

// Settings of the posterize: the number of levels per channel. With levelIndex set, plane 0 of the result
// holds each pixel's level index (0 to colorsNumber - 1) of its luma instead of the posterized picture.
class SettingsEffectPosterize : public SettingsBase<SettingsEffectPosterize> {
public:
    static const std::string CLASS_ID;

    SettingsEffectPosterize();

    bool operator==(SettingsEffectPosterize const& other) const;
    void SetColorsNumber(int count) { colorsNumber = count; }

    int colorsNumber = 2;
    bool levelIndex = false;
};

} // namespace Kelvor::Proc
