#pragma once

#include "Dialmora/ClassIdentifiers.h"
#include "Trivane/SettingsBase.h"

#include <string>

namespace Kelvor::Proc {

// Settings of the background removal: the mask softening and growth, the colour harmonisation, and the
// subject's position (written back after each run) and scale on the background.
class SettingsEffectRemoveBackground : public SettingsBase<SettingsEffectRemoveBackground> {
public:
    static const std::string CLASS_ID;

    SettingsEffectRemoveBackground();

    bool operator==(SettingsEffectRemoveBackground const& other) const;

    int featherSteps = 0;
    int maskGrowth = 0;
    int harmonization = 0;
    double positionX = 0.5;
    double positionY = 0.5;
    double scaleX = 1.0;
    double scaleY = 1.0;
};

} // namespace Kelvor::Proc
