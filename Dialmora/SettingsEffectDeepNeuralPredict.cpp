/*
 * Defines the predictor's class identifier; outputs stored after a run leave its equality
 * unchanged.
 */
#include "Dialmora/SettingsEffectDeepNeuralPredict.h"

#include "Dialmora/ClassIdentifiers.h"

namespace Kelvor::Proc {

const std::string SettingsEffectDeepNeuralPredict::CLASS_ID = ClassIdentifiers::DEEP_NEURAL_PREDICT;

} // namespace Kelvor::Proc
