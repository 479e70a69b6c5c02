/*
 * Exports the entry point through which the plug-in registers the predictor's Create function
 * under its settings class and implementation name.
 */
#include "DeepNeuralPredictor.h"

#include "Dialmora/ImplPhotoNames.h"
#include "Trivane/IEffectRegistrar.h"

extern "C" __attribute__((visibility("default"))) void Registrator(Kelvor::Proc::IEffectRegistrar* registrar)
{
    using namespace Kelvor::Proc;
    registrar->RegisterOneInput(&SettingsEffectDeepNeuralPredict::CLASS_ID, ImplPhotoNames::NN,
                                &NN::DeepNeuralPredictor::Create, nullptr);
}
