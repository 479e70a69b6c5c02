/*
 * Defines the identifier that the restorer's GetClassId returns in place of the predictor's.
 */
#include "Dialmora/SettingsEffectDeepRestorer.h"

#include "Dialmora/ClassIdentifiers.h"

namespace Kelvor::Proc {

const std::string SettingsEffectDeepRestorer::CLASS_ID = ClassIdentifiers::DEEP_RESTORER;

} // namespace Kelvor::Proc
