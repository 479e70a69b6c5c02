/*
 * Holds the single definition of the white balance class identifier.
 */
#include "Dialmora/SettingsEffectWhiteBalance.h"

namespace Kelvor::Proc {

const std::string SettingsEffectWhiteBalance::CLASS_ID = ClassIdentifiers::WHITE_BALANCE_PHOTO;

} // namespace Kelvor::Proc
