#include "Dialmora/SettingsEffectFindContours.h"

namespace Kelvor::Proc {

const std::string SettingsEffectFindContours::CLASS_ID = ClassIdentifiers::FIND_CONTOURS;

SettingsEffectFindContours::SettingsEffectFindContours()
{}

SettingsEffectFindContours::SettingsEffectFindContours(std::vector<std::uint8_t> const& mask_, Approx approx_)
    : mask(mask_), approx(approx_)
{}

bool SettingsEffectFindContours::operator==(SettingsEffectFindContours const& other) const
{
    auto const& a = *this;
    auto const& b = other;
    return a.mask == b.mask && a.approx == b.approx && a.flag == b.flag;
}

} // namespace Kelvor::Proc
