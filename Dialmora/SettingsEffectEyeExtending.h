#pragma once

#include "Dialmora/ClassIdentifiers.h"
#include "Dialmora/Face.h"
#include "Trivane/SettingsBase.h"

#include <string>

namespace Kelvor::Proc {

// Settings of the eye enlarging: the two eyes and the strength (1 is the full enlargement).
class SettingsEffectEyeExtending : public SettingsBase<SettingsEffectEyeExtending> {
public:
    static const std::string CLASS_ID;

    explicit SettingsEffectEyeExtending(Face::Eyes const& eyes_ = DefaultEyes());

    bool operator==(SettingsEffectEyeExtending const& other) const;
    bool IsEmpty() const { return eyes.first.empty() || eyes.second.empty(); }

    // No contours, centres at (-1, -1).
    static Face::Eyes DefaultEyes();

    Face::Eyes eyes;
    double strength = 0;
};

} // namespace Kelvor::Proc
