#include "Dialmora/SettingsEffectHistogram.h"

namespace Kelvor::Proc {

const std::string SettingsEffectHistogram::CLASS_ID = ClassIdentifiers::HISTOGRAM;

SettingsEffectHistogram::SettingsEffectHistogram() = default;

SettingsEffectHistogram::~SettingsEffectHistogram() = default;

bool SettingsEffectHistogram::operator==(SettingsEffectHistogram const& other) const
{
    return width == other.width && graphHeight == other.graphHeight && rampHeight == other.rampHeight &&
           splineSegments == other.splineSegments && spare == other.spare && channelMask == other.channelMask;
}

} // namespace Kelvor::Proc
