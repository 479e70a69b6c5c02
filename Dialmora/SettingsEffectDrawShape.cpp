#include "Dialmora/SettingsEffectDrawShape.h"

namespace Kelvor::Proc {
namespace {

[[maybe_unused]] bool Near(double a, double b) { return a - 1e-5 <= b && b <= a + 1e-5; }
[[maybe_unused]] bool StrictNear(double a, double b) { return (a > b ? a - b : b - a) < 1e-5; }
[[maybe_unused]] bool NearF(float a, float b) { return a - 1e-5f <= b && b <= a + 1e-5f; }

} // namespace

const std::string SettingsEffectDrawShape::CLASS_ID = ClassIdentifiers::DRAW_SHAPE;

SettingsEffectDrawShape::SettingsEffectDrawShape()
{}

bool SettingsEffectDrawShape::operator==(SettingsEffectDrawShape const& other) const
{
    auto const& a = *this;
    auto const& b = other;
    return a.shape == b.shape
        && a.color == b.color
        && a.center.x == b.center.x
        && a.center.y == b.center.y
        && a.value == b.value
        && Near(a.angle, b.angle)
        && Near(a.startAngle, b.startAngle)
        && Near(a.endAngle, b.endAngle)
        && a.axes.first == b.axes.first
        && a.axes.second == b.axes.second;
}

} // namespace Kelvor::Proc
