#include "Dialmora/SettingsEffectFaceDetection.h"

namespace Kelvor::Proc {
namespace {

[[maybe_unused]] bool Near(double a, double b) { return a - 1e-5 <= b && b <= a + 1e-5; }
[[maybe_unused]] bool StrictNear(double a, double b) { return (a > b ? a - b : b - a) < 1e-5; }
[[maybe_unused]] bool NearF(float a, float b) { return a - 1e-5f <= b && b <= a + 1e-5f; }

} // namespace

const std::string SettingsEffectFaceDetection::CLASS_ID = ClassIdentifiers::FACE_DETECTION;

SettingsEffectFaceDetection::SettingsEffectFaceDetection()
{}

SettingsEffectFaceDetection::SettingsEffectFaceDetection(std::string const& source_) : source(source_)
{}

bool SettingsEffectFaceDetection::operator==(SettingsEffectFaceDetection const& other) const
{
    auto const& a = *this;
    auto const& b = other;
    return a.source == b.source;
}

} // namespace Kelvor::Proc
