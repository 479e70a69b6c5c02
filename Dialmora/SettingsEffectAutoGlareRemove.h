#pragma once

#include "Dialmora/ClassIdentifiers.h"
#include "Dialmora/Face.h"
#include "Trivane/SettingsBase.h"

#include <string>

namespace Kelvor::Proc {

// Settings of the automatic glare removal: the face whose mask bounds the search. Without every landmark group there is nothing to do.
class SettingsEffectAutoGlareRemove : public SettingsBase<SettingsEffectAutoGlareRemove> {
public:
    static const std::string CLASS_ID;

    SettingsEffectAutoGlareRemove() { face.eyes.first.center = face.eyes.second.center = Geometry::Point<int>(-1, -1); }

    bool operator==(SettingsEffectAutoGlareRemove const& other) const { return face == other.face; }
    bool IsEmpty() const
    {
        return face.outline.empty() || face.eyebrows.first.empty() || face.eyebrows.second.empty() ||
               face.nose.first.empty() || face.nose.second.empty() || face.eyes.first.empty() ||
               face.eyes.second.empty() || face.mouth.first.empty() || face.mouth.second.empty();
    }

    Face face;
};

} // namespace Kelvor::Proc
