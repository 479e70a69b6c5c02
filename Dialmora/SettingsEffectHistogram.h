#pragma once

#include "Dialmora/ClassIdentifiers.h"
#include "Trivane/SettingsBase.h"

#include <cstdint>
#include <string>

namespace Kelvor::Proc {

// Settings of the effect "EFFECT_HISTOGRAM": the size of the drawn histogram, its smoothing and its channels.
class SettingsEffectHistogram : public SettingsBase<SettingsEffectHistogram> {
public:
    static const std::string CLASS_ID;

    SettingsEffectHistogram();
    ~SettingsEffectHistogram() override;
    SettingsEffectHistogram(SettingsEffectHistogram const&) = default;
    SettingsEffectHistogram& operator=(SettingsEffectHistogram const&) = default;

    bool operator==(SettingsEffectHistogram const& other) const;

    int width = 256;
    int graphHeight = 50;
    int rampHeight = 12;
    int splineSegments = -1;
    int spare = 2;
    std::int64_t channelMask = -1;
};

} // namespace Kelvor::Proc
