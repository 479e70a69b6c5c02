#include "Dialmora/SettingsEffectFaceDetection.h"

namespace Kelvor::Proc {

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
