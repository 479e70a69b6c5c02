#pragma once

#include "Trivane/Color.h"
#include "Trivane/SettingsBase.h"

#include <string>

namespace Kelvor::Proc {

// Settings of the rotation by any angle (degrees), with the colour of the uncovered corners.
class SettingsEffectRotate : public SettingsBase<SettingsEffectRotate> {
public:
    static const std::string CLASS_ID;

    SettingsEffectRotate();

    bool operator==(SettingsEffectRotate const& other) const;

    double angle = 0;
    int interpolation = 0;
    int sizeMode = 0;
    Color fillColor = Color::Black();
};

} // namespace Kelvor::Proc
