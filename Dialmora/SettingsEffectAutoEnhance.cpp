/*
 * Defines the class identifier from the shared list of constants.
 */
#include "Dialmora/SettingsEffectAutoEnhance.h"

namespace Kelvor::Proc {

const std::string SettingsEffectAutoEnhance::CLASS_ID = ClassIdentifiers::AUTO_ENHANCE;

} // namespace Kelvor::Proc
