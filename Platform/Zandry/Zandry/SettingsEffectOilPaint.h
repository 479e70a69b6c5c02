/*
 * Declares the radius and level count of the oil-paint effect, which start at 3 and 20 and are set
 * directly.
 */
#pragma once

#include "Trivane/SettingsBase.h"

#include <string>

namespace Kelvor::Proc {

// Settings of the oil-paint effect.
class SettingsEffectOilPaint : public SettingsBase<SettingsEffectOilPaint> {
public:
    static const std::string CLASS_ID;

    SettingsEffectOilPaint();

    bool operator==(SettingsEffectOilPaint const& other) const;

    int radius = 3;
    int levels = 20;
};

} // namespace Kelvor::Proc
