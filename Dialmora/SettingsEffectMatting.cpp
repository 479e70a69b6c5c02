#include "Dialmora/SettingsEffectMatting.h"

#include "Dialmora/ClassIdentifiers.h"

namespace Kelvor::Proc {

const std::string SettingsEffectMatting::CLASS_ID = ClassIdentifiers::MATTING;

} // namespace Kelvor::Proc
