#include "Dialmora/SettingsEffectGradientPosterize.h"

namespace Kelvor::Proc {

const std::string SettingsEffectGradientPosterize::CLASS_ID = ClassIdentifiers::GRADIENT_POSTERIZE;

} // namespace Kelvor::Proc
