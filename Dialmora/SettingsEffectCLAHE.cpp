/*
 * Compares CLAHE settings by their single value, within the tolerance of Near rather than bit for
 * bit.
 */
#include "Dialmora/SettingsEffectCLAHE.h"

namespace Kelvor::Proc {

const std::string SettingsEffectCLAHE::CLASS_ID = ClassIdentifiers::CLAHE;

SettingsEffectCLAHE::SettingsEffectCLAHE()
{}

bool SettingsEffectCLAHE::operator==(SettingsEffectCLAHE const& other) const
{
    auto const& a = *this;
    auto const& b = other;
    return Near(a.value, b.value);
}

} // namespace Kelvor::Proc
