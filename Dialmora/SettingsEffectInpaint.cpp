#include "Dialmora/SettingsEffectInpaint.h"

namespace Kelvor::Proc {
namespace {

[[maybe_unused]] bool Near(double a, double b) { return a - 1e-5 <= b && b <= a + 1e-5; }
[[maybe_unused]] bool StrictNear(double a, double b) { return (a > b ? a - b : b - a) < 1e-5; }
[[maybe_unused]] bool NearF(float a, float b) { return a - 1e-5f <= b && b <= a + 1e-5f; }

} // namespace

const std::string SettingsEffectInpaint::CLASS_ID = ClassIdentifiers::INPAINT;

SettingsEffectInpaint::SettingsEffectInpaint()
{}

bool SettingsEffectInpaint::operator==(SettingsEffectInpaint const& other) const
{
    auto const& a = *this;
    auto const& b = other;
    return StrictNear(a.value1, b.value1)
        && a.value2 == b.value2;
}

} // namespace Kelvor::Proc
