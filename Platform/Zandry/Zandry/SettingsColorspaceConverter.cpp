#include "Zandry/SettingsColorspaceConverter.h"

namespace Kelvor::Proc {
namespace {

[[maybe_unused]] bool Near(double a, double b) { return a - 1e-5 <= b && b <= a + 1e-5; }
[[maybe_unused]] bool StrictNear(double a, double b) { return (a > b ? a - b : b - a) < 1e-5; }
[[maybe_unused]] bool NearF(float a, float b) { return a - 1e-5f <= b && b <= a + 1e-5f; }

} // namespace

const std::string SettingsColorspaceConverter::CLASS_ID = "EFFECT_COLORSPACE_CONVERTER";

SettingsColorspaceConverter::SettingsColorspaceConverter()
{}

SettingsColorspaceConverter::SettingsColorspaceConverter(std::vector<std::int32_t> const& formats_, bool keepAlpha_) : formats(formats_), keepAlpha(keepAlpha_)
{}

bool SettingsColorspaceConverter::operator==(SettingsColorspaceConverter const& other) const
{
    auto const& a = *this;
    auto const& b = other;
    return a.formats == b.formats
        && a.keepAlpha == b.keepAlpha
        && a.padRed == b.padRed
        && a.padGreen == b.padGreen
        && a.padBlue == b.padBlue;
}

} // namespace Kelvor::Proc
