#include "Dialmora/SettingsEffectDrawContours.h"

namespace Kelvor::Proc {
namespace {

[[maybe_unused]] bool Near(double a, double b) { return a - 1e-5 <= b && b <= a + 1e-5; }
[[maybe_unused]] bool StrictNear(double a, double b) { return (a > b ? a - b : b - a) < 1e-5; }
[[maybe_unused]] bool NearF(float a, float b) { return a - 1e-5f <= b && b <= a + 1e-5f; }

} // namespace

const std::string SettingsEffectDrawContours::CLASS_ID = ClassIdentifiers::DRAW_CONTOURS;

SettingsEffectDrawContours::SettingsEffectDrawContours()
{}

SettingsEffectDrawContours::SettingsEffectDrawContours(std::vector<Geometry::Point<int>> const& contour, Color const& color_) : color(color_)
{
    contours.push_back(contour);
}

SettingsEffectDrawContours::SettingsEffectDrawContours(std::vector<std::vector<Geometry::Point<int>>> const& contours_, Color const& color_) : contours(contours_), color(color_)
{}

bool SettingsEffectDrawContours::operator==(SettingsEffectDrawContours const& other) const
{
    auto const& a = *this;
    auto const& b = other;
    return a.contours == b.contours
        && a.color == b.color
        && a.value1 == b.value1
        && a.value2 == b.value2
        && a.value3 == b.value3
        && a.value4 == b.value4
        && a.value5 == b.value5;
}

} // namespace Kelvor::Proc
