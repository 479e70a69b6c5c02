/*
 * Holds the radius, threshold and quality of an edge-keeping blur, all zero until set, together
 * with their class id and equality test.
 */
#pragma once

#include "Trivane/SettingsBase.h"

#include <string>

namespace Kelvor::Proc {

// Settings of the edge-keeping blur.
class SettingsEffectSmartBlur : public SettingsBase<SettingsEffectSmartBlur> {
public:
    static const std::string CLASS_ID;

    SettingsEffectSmartBlur();

    bool operator==(SettingsEffectSmartBlur const& other) const;

    double radius = 0;
    double threshold = 0;
    int quality = 0;
};

} // namespace Kelvor::Proc
