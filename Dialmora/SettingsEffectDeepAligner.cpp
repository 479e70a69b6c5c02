/*
 * Defines the identifier that the aligner's GetClassId returns in place of the predictor's.
 */
#include "Dialmora/SettingsEffectDeepAligner.h"

#include "Dialmora/ClassIdentifiers.h"

namespace Kelvor::Proc {

const std::string SettingsEffectDeepAligner::CLASS_ID = ClassIdentifiers::DEEP_ALIGNER;

} // namespace Kelvor::Proc
