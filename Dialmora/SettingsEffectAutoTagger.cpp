/*
 * Gives the tagger an identifier separate from its base class's.
 */
#include "Dialmora/SettingsEffectAutoTagger.h"

#include "Dialmora/ClassIdentifiers.h"

namespace Kelvor::Proc {

const std::string SettingsEffectAutoTagger::CLASS_ID = ClassIdentifiers::AUTOTAGGER;

} // namespace Kelvor::Proc
