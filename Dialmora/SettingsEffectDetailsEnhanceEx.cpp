/*
 * Implements the extended details settings, which hold no fields of their own.
 */
#include "Dialmora/SettingsEffectDetailsEnhanceEx.h"

namespace Kelvor::Proc {

const std::string SettingsEffectDetailsEnhanceEx::CLASS_ID = ClassIdentifiers::DETAILS_EX;

SettingsEffectDetailsEnhanceEx::SettingsEffectDetailsEnhanceEx()
{}

bool SettingsEffectDetailsEnhanceEx::operator==(SettingsEffectDetailsEnhanceEx const& other) const
{
    auto const& a = *this;
    auto const& b = other;
    (void)a;
    (void)b;
    // Nothing distinguishes two instances, so they are equal; a field added to the class must be
    // compared here.
    return true;
}

} // namespace Kelvor::Proc
