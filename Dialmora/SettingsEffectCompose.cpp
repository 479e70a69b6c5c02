/*
 * Builds compose settings, either with the default operator Over or with a given one, and compares
 * them by that operator alone.
 */
#include "Dialmora/SettingsEffectCompose.h"

namespace Kelvor::Proc {

const std::string SettingsEffectCompose::CLASS_ID = ClassIdentifiers::COMPOSE;

SettingsEffectCompose::SettingsEffectCompose()
{}

SettingsEffectCompose::SettingsEffectCompose(Operator composeOperator_) : composeOperator(composeOperator_)
{}

bool SettingsEffectCompose::operator==(SettingsEffectCompose const& other) const
{
    auto const& a = *this;
    auto const& b = other;
    return a.composeOperator == b.composeOperator;
}

} // namespace Kelvor::Proc
