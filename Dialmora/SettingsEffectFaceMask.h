#pragma once

#include "Dialmora/ClassIdentifiers.h"
#include "Dialmora/Face.h"
#include "Trivane/SettingsBase.h"

#include <string>

namespace Kelvor::Proc {

// Settings of the face mask: the face (detected and stored here when a landmark group is missing), the
// parts shown (bits: 1 eyes, 2 lips, 4 inside of the mouth, 8 face area), whether the mask is blurred, and the detection source.
class SettingsEffectFaceMask : public SettingsBase<SettingsEffectFaceMask> {
public:
    static const std::string CLASS_ID;

    SettingsEffectFaceMask() { face.eyes.first.center = face.eyes.second.center = Geometry::Point<int>(-1, -1); }

    bool operator==(SettingsEffectFaceMask const& other) const
    {
        return face == other.face && parts == other.parts && blur == other.blur;
    }

    Face face;
    int parts = 0;
    bool blur = false;
    std::string source;
};

} // namespace Kelvor::Proc
