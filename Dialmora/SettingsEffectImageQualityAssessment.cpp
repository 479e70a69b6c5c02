#include "Dialmora/SettingsEffectImageQualityAssessment.h"

#include "Dialmora/ClassIdentifiers.h"

namespace Kelvor::Proc {

const std::string SettingsEffectImageQualityAssessment::CLASS_ID = ClassIdentifiers::IQA;

} // namespace Kelvor::Proc
