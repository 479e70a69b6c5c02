/*
 * Defines the details effect's class identifier; construction and comparison are inline in the
 * class.
 */
#include "Dialmora/SettingsEffectDetailsEnhance.h"

namespace Kelvor::Proc {

const std::string SettingsEffectDetailsEnhance::CLASS_ID = ClassIdentifiers::DETAILS;

} // namespace Kelvor::Proc
