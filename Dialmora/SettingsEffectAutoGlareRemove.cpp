/*
 * Defines the identifier; the rest is inline in the header.
 */
#include "Dialmora/SettingsEffectAutoGlareRemove.h"

namespace Kelvor::Proc {

const std::string SettingsEffectAutoGlareRemove::CLASS_ID = ClassIdentifiers::AUTO_GLARE_REMOVE;

} // namespace Kelvor::Proc
