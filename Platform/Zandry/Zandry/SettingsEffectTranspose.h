#pragma once

#include "Trivane/SettingsBase.h"

#include <string>

namespace Kelvor::Proc {

// Settings of the transpose: a turn by quarter turns, clockwise, in degrees 0, 90, 180 or 270.
class SettingsEffectTranspose : public SettingsBase<SettingsEffectTranspose> {
public:
    static const std::string CLASS_ID;

    SettingsEffectTranspose();
    explicit SettingsEffectTranspose(int angle_);

    bool operator==(SettingsEffectTranspose const& other) const;
    void AddAngle90() { angle = (angle + 90) % 360; }
    void SubAngle90() { angle = (angle + 270) % 360; }
    int GetAngle() const { return angle; }

    int angle = 0;
};

} // namespace Kelvor::Proc
