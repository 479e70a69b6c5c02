#pragma once

#include "Trivane/Settings.h"

#include <string>

namespace Kelvor::Proc {

// Settings of the posterize: the number of levels per channel.
class SettingsEffectPosterize : public Settings {
public:
    static const std::string CLASS_ID;

    SettingsEffectPosterize();

    std::string const& GetClassId() const override { return CLASS_ID; }
    ~SettingsEffectPosterize() override = default;
    Settings* Clone() const override { return new SettingsEffectPosterize(*this); }
    bool IsEqualTo(Settings const& other) const override { return *this == dynamic_cast<SettingsEffectPosterize const&>(other); }
    bool operator==(SettingsEffectPosterize const& other) const;
    bool operator!=(SettingsEffectPosterize const& other) const { return !(*this == other); }
    void SetColorsNumber(int count) { colorsNumber = count; }

    int colorsNumber = 2;
};

} // namespace Kelvor::Proc
