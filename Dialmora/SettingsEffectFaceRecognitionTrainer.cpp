#include "Dialmora/SettingsEffectFaceRecognitionTrainer.h"

namespace Kelvor::Proc {

const std::string SettingsEffectFaceRecognitionTrainer::CLASS_ID = ClassIdentifiers::FACE_RECOGNITION_TRAINER;

SettingsEffectFaceRecognitionTrainer::SettingsEffectFaceRecognitionTrainer()
{}

SettingsEffectFaceRecognitionTrainer::SettingsEffectFaceRecognitionTrainer(Face const& face_, std::string const& text_)
    : text(text_), face(face_)
{}

bool SettingsEffectFaceRecognitionTrainer::operator==(SettingsEffectFaceRecognitionTrainer const& other) const
{
    auto const& a = *this;
    auto const& b = other;
    return a.text == b.text && a.face == b.face;
}

} // namespace Kelvor::Proc
