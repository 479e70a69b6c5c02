#include "Dialmora/SettingsEffectRemapping.h"

namespace Kelvor::Proc {

const std::string SettingsEffectRemapping::CLASS_ID = ClassIdentifiers::REMAPPING;

SettingsEffectRemapping::SettingsEffectRemapping()
{}

SettingsEffectRemapping::SettingsEffectRemapping(std::function<std::pair<float, float>(int, int)> mapping_)
    : mapping(mapping_)
{}

bool SettingsEffectRemapping::operator==(SettingsEffectRemapping const& other) const
{
    auto const& a = *this;
    auto const& b = other;
    (void)a;
    (void)b;
    return false;
}

} // namespace Kelvor::Proc
