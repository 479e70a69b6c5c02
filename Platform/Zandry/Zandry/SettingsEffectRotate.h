#pragma once

#include "Trivane/Color.h"
#include "Trivane/Settings.h"

#include <string>

namespace Kelvor::Proc {

// Settings of the rotation by any angle (degrees), with the colour of the uncovered corners.
class SettingsEffectRotate : public Settings {
public:
    static const std::string CLASS_ID;

    SettingsEffectRotate();

    std::string const& GetClassId() const override { return CLASS_ID; }
    ~SettingsEffectRotate() override = default;
    Settings* Clone() const override { return new SettingsEffectRotate(*this); }
    bool IsEqualTo(Settings const& other) const override { return *this == dynamic_cast<SettingsEffectRotate const&>(other); }
    bool operator==(SettingsEffectRotate const& other) const;
    bool operator!=(SettingsEffectRotate const& other) const { return !(*this == other); }

    double angle = 0;
    int interpolation = 0;
    int sizeMode = 0;
    Color fillColor = Color::Black();
};

} // namespace Kelvor::Proc
