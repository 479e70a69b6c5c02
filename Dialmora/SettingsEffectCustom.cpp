/*
 * Defines the custom effect's class identifier; the behaviour is inline in the class.
 */
#include "Dialmora/SettingsEffectCustom.h"

namespace Kelvor::Proc {

const std::string SettingsEffectCustom::CLASS_ID = ClassIdentifiers::CUSTOM;

} // namespace Kelvor::Proc
