#include "Dialmora/SettingsEffectFaceRecognitionTrainer.h"

namespace Kelvor::Proc {
namespace {

[[maybe_unused]] bool Near(double a, double b) { return a - 1e-5 <= b && b <= a + 1e-5; }
[[maybe_unused]] bool StrictNear(double a, double b) { return (a > b ? a - b : b - a) < 1e-5; }
[[maybe_unused]] bool NearF(float a, float b) { return a - 1e-5f <= b && b <= a + 1e-5f; }

} // namespace

const std::string SettingsEffectFaceRecognitionTrainer::CLASS_ID = ClassIdentifiers::FACE_RECOGNITION_TRAINER;

SettingsEffectFaceRecognitionTrainer::SettingsEffectFaceRecognitionTrainer()
{}

SettingsEffectFaceRecognitionTrainer::SettingsEffectFaceRecognitionTrainer(Face const& face_, std::string const& text_) : text(text_), face(face_)
{}

bool SettingsEffectFaceRecognitionTrainer::operator==(SettingsEffectFaceRecognitionTrainer const& other) const
{
    auto const& a = *this;
    auto const& b = other;
    return a.text == b.text
        && a.face == b.face;
}

} // namespace Kelvor::Proc
