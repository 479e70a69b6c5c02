/*
 * Runs the face-recognition effect on one frame and reads the descriptor back from the effect's
 * settings.
 */
#include "BriskenUI/Engine/AsyncRequestManager/FaceDescriptorEffect.h"

#include "Dialmora/SettingsEffectFaceRecognitionTrainer.h"
#include "Fenwarp/ImplNames.h"
#include "Hastrel/CoreManager.h"

namespace Kelvor::Brisken {

FaceDescriptorEffect::FaceDescriptorEffect()
    : m_effect(Core::CoreManager::Instance().GetEffectFactory()->CreateOneInput(
          Proc::SettingsEffectFaceRecognitionTrainer::CLASS_ID, Proc::ImplNames::DEFAULT, {}))
{}

std::vector<float> FaceDescriptorEffect::Describe(SP<Proc::IDataVideo>& frame, Proc::Face const& face,
                                                  std::string const& modelPath) const
{
    // The effect is reused and its settings carry both input and output, so these steps must keep
    // their order and calls on one object must not overlap.
    m_effect->SetSettings(Proc::SettingsEffectFaceRecognitionTrainer(face, modelPath));
    m_effect->Process(frame);
    return dynamic_cast<Proc::SettingsEffectFaceRecognitionTrainer const&>(m_effect->GetSettingsBase()).descriptor;
}

} // namespace Kelvor::Brisken
