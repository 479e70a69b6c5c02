#include "Dialmora/SettingsEffectFindContours.h"

namespace Kelvor::Proc {
namespace {

[[maybe_unused]] bool Near(double a, double b) { return a - 1e-5 <= b && b <= a + 1e-5; }
[[maybe_unused]] bool StrictNear(double a, double b) { return (a > b ? a - b : b - a) < 1e-5; }
[[maybe_unused]] bool NearF(float a, float b) { return a - 1e-5f <= b && b <= a + 1e-5f; }

} // namespace

const std::string SettingsEffectFindContours::CLASS_ID = ClassIdentifiers::FIND_CONTOURS;

SettingsEffectFindContours::SettingsEffectFindContours()
{}

SettingsEffectFindContours::SettingsEffectFindContours(std::vector<std::uint8_t> const& mask_, Approx approx_) : mask(mask_), approx(approx_)
{}

bool SettingsEffectFindContours::operator==(SettingsEffectFindContours const& other) const
{
    auto const& a = *this;
    auto const& b = other;
    return a.mask == b.mask
        && a.approx == b.approx
        && a.flag == b.flag;
}

} // namespace Kelvor::Proc
