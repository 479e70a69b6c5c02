/*
 * Compares the automatic colour settings exactly, since they consist of two flags and an integer;
 * the defaults, both flags off and brightness 0, count as empty.
 */
#include "Dialmora/SettingsEffectColorBalanceAuto.h"

namespace Kelvor::Proc {

const std::string SettingsEffectColorBalanceAuto::CLASS_ID = ClassIdentifiers::COLOR_BALANCE_AUTO;

SettingsEffectColorBalanceAuto::SettingsEffectColorBalanceAuto() = default;

bool SettingsEffectColorBalanceAuto::operator==(SettingsEffectColorBalanceAuto const& other) const
{
    return autoColor == other.autoColor && autoTone == other.autoTone && brightness == other.brightness;
}

} // namespace Kelvor::Proc
