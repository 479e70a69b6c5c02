#include "Dialmora/SettingsEffectVideoIO.h"

namespace Kelvor::Proc {
namespace {

[[maybe_unused]] bool Near(double a, double b) { return a - 1e-5 <= b && b <= a + 1e-5; }
[[maybe_unused]] bool StrictNear(double a, double b) { return (a > b ? a - b : b - a) < 1e-5; }
[[maybe_unused]] bool NearF(float a, float b) { return a - 1e-5f <= b && b <= a + 1e-5f; }

} // namespace

const std::string SettingsEffectVideoIO::CLASS_ID = ClassIdentifiers::VIDEO_IO;

SettingsEffectVideoIO::SettingsEffectVideoIO()
{}

SettingsEffectVideoIO::SettingsEffectVideoIO(Operation operation_, std::string const& string1_) : operation(operation_), string1(string1_)
{}

bool SettingsEffectVideoIO::operator==(SettingsEffectVideoIO const& other) const
{
    auto const& a = *this;
    auto const& b = other;
    return a.operation == b.operation
        && a.string1 == b.string1
        && a.string2 == b.string2;
}

} // namespace Kelvor::Proc
