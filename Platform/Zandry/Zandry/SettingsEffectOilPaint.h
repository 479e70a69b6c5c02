#pragma once

#include "Trivane/Settings.h"

#include <string>

namespace Kelvor::Proc {

// Settings of the oil-paint effect.
class SettingsEffectOilPaint : public Settings {
public:
    static const std::string CLASS_ID;

    SettingsEffectOilPaint();

    std::string const& GetClassId() const override { return CLASS_ID; }
    ~SettingsEffectOilPaint() override = default;
    Settings* Clone() const override { return new SettingsEffectOilPaint(*this); }
    bool IsEqualTo(Settings const& other) const override { return *this == dynamic_cast<SettingsEffectOilPaint const&>(other); }
    bool operator==(SettingsEffectOilPaint const& other) const;
    bool operator!=(SettingsEffectOilPaint const& other) const { return !(*this == other); }

    int radius = 3;
    int levels = 20;
};

} // namespace Kelvor::Proc
