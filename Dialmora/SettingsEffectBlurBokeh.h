#pragma once

#include "Dialmora/ClassIdentifiers.h"
#include "Dialmora/SettingsEffectVideoGenerator.h"
#include "Trivane/SettingsBase.h"

#include <string>

namespace Kelvor::Proc {

// Settings of the bokeh blur: the shape generator, the shape size, gains, thresholds and the blend.
class SettingsEffectBlurBokeh : public SettingsBase<SettingsEffectBlurBokeh> {
public:
    static const std::string CLASS_ID;

    SettingsEffectBlurBokeh();

    bool operator==(SettingsEffectBlurBokeh const& other) const;
    // Nothing to do without a shape, a shape size or a blend.
    bool IsEmpty() const { return generator.string1.empty() || Near(shapeSize, 0) || Near(blend, 0); }

    SettingsEffectVideoGenerator generator;
    double shapeSize = 0.05;
    double shapeGain = 5.0;
    double imageGain = 5.0;
    double blend = 0.0;
    double maskLevel = 0.5;
    double shapeThreshold = 0.75;
    double imageThreshold = 0.75;
};

} // namespace Kelvor::Proc
