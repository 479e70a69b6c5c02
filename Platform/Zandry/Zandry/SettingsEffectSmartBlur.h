#pragma once

#include "Trivane/Settings.h"

#include <string>

namespace Kelvor::Proc {

// Settings of the edge-keeping blur.
class SettingsEffectSmartBlur : public Settings {
public:
    static const std::string CLASS_ID;

    SettingsEffectSmartBlur();

    std::string const& GetClassId() const override { return CLASS_ID; }
    ~SettingsEffectSmartBlur() override = default;
    Settings* Clone() const override { return new SettingsEffectSmartBlur(*this); }
    bool IsEqualTo(Settings const& other) const override { return *this == dynamic_cast<SettingsEffectSmartBlur const&>(other); }
    bool operator==(SettingsEffectSmartBlur const& other) const;
    bool operator!=(SettingsEffectSmartBlur const& other) const { return !(*this == other); }

    double radius = 0;
    double threshold = 0;
    int quality = 0;
};

} // namespace Kelvor::Proc
