#include "Dialmora/SettingsEffectFaceMask.h"

namespace Kelvor::Proc {

const std::string SettingsEffectFaceMask::CLASS_ID = ClassIdentifiers::FACE_MASK;

} // namespace Kelvor::Proc
