/*
 * Compares colour reduction settings, with the channel as an exact selector and the threshold
 * within the tolerance of Near.
 */
#include "Dialmora/SettingsEffectColorReduce.h"

namespace Kelvor::Proc {

const std::string SettingsEffectColorReduce::CLASS_ID = ClassIdentifiers::COLOR_REDUCE;

SettingsEffectColorReduce::SettingsEffectColorReduce() = default;

bool SettingsEffectColorReduce::operator==(SettingsEffectColorReduce const& other) const
{
    return channel == other.channel && Near(threshold, other.threshold);
}

} // namespace Kelvor::Proc
