#pragma once

#include "Trivane/Settings.h"

#include <string>

namespace Kelvor::Proc {

// Settings of the transpose: a turn by quarter turns, clockwise, in degrees 0, 90, 180 or 270.
class SettingsEffectTranspose : public Settings {
public:
    static const std::string CLASS_ID;

    SettingsEffectTranspose();
    explicit SettingsEffectTranspose(int angle_);

    std::string const& GetClassId() const override { return CLASS_ID; }
    ~SettingsEffectTranspose() override = default;
    Settings* Clone() const override { return new SettingsEffectTranspose(*this); }
    bool IsEqualTo(Settings const& other) const override { return *this == dynamic_cast<SettingsEffectTranspose const&>(other); }
    bool operator==(SettingsEffectTranspose const& other) const;
    bool operator!=(SettingsEffectTranspose const& other) const { return !(*this == other); }
    void AddAngle90() { angle = (angle + 90) % 360; }
    void SubAngle90() { angle = (angle + 270) % 360; }
    int GetAngle() const { return angle; }

    int angle = 0;
};

} // namespace Kelvor::Proc
