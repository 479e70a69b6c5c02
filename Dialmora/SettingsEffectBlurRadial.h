#pragma once

#include "Dialmora/ClassIdentifiers.h"
#include "Dialmora/Geometry.h"

#include "Trivane/SettingsBase.h"
#include <vector>

#include <string>

namespace Kelvor::Proc {

// Settings of the radial blur. Mode 0 blurs around a centre, mode 1 along an angle, mode 2 along a traced path.
class SettingsEffectBlurRadial : public SettingsBase<SettingsEffectBlurRadial> {
public:
    static const std::string CLASS_ID;

    using TraceItem = Geometry::Point<int>;

    SettingsEffectBlurRadial();

    // Compares the fields of the mode: throws std::logic_error "Unknown mode" for a mode other than 0, 1 or 2.
    bool operator==(SettingsEffectBlurRadial const& other) const;
    bool IsEmpty() const { return mode == 2 ? trace.empty() : Near(strength, 0); }

    int mode = 0;
    double centerX = 0.5;
    double centerY = 0.5;
    double strength = 0.0;
    double angle = 0.0;
    std::vector<TraceItem> trace;
};

} // namespace Kelvor::Proc
