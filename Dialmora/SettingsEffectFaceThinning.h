#pragma once

#include "Dialmora/ClassIdentifiers.h"
#include "Dialmora/Face.h"

#include "Trivane/SettingsBase.h"
#include <vector>

#include <string>

namespace Kelvor::Proc {

// Settings of the face thinning: the face outline and how strongly it is pulled in (negative widens).
class SettingsEffectFaceThinning : public SettingsBase<SettingsEffectFaceThinning> {
public:
    static const std::string CLASS_ID;

    explicit SettingsEffectFaceThinning(Face::Outline const& outline_ = Face::Outline());

    bool operator==(SettingsEffectFaceThinning const& other) const;
    bool IsEmpty() const { return Near(0, strength); }

    std::vector<Geometry::Point<int>> outline;
    double strength = 0;
};

} // namespace Kelvor::Proc
