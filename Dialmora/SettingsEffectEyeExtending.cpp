#include "Dialmora/SettingsEffectEyeExtending.h"

namespace Kelvor::Proc {

const std::string SettingsEffectEyeExtending::CLASS_ID = ClassIdentifiers::EYE_EXTENDING;

SettingsEffectEyeExtending::SettingsEffectEyeExtending(Face::Eyes const& eyes_) : eyes(eyes_)
{}

Face::Eyes SettingsEffectEyeExtending::DefaultEyes()
{
    Face::Eyes eyes;
    eyes.first.center = eyes.second.center = Geometry::Point<int>(-1, -1);
    return eyes;
}

bool SettingsEffectEyeExtending::operator==(SettingsEffectEyeExtending const& other) const
{
    auto const& a = eyes;
    auto const& b = other.eyes;
    auto const sameContour = [](Face::Eye const& x, Face::Eye const& y) {
        return static_cast<Face::FaceItemBase const&>(x) == static_cast<Face::FaceItemBase const&>(y);
    };
    return sameContour(a.first, b.first) && a.first.center == b.first.center && sameContour(a.second, b.second) &&
           a.second.center == b.second.center && Near(strength, other.strength);
}

} // namespace Kelvor::Proc
