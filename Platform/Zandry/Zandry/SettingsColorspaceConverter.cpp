/*
 * Defines the identifier, constructors and equality of the colour-space converter's settings; the
 * pad colour stays black until SetPadColor is called.
 */
#include "Zandry/SettingsColorspaceConverter.h"

namespace Kelvor::Proc {

const std::string SettingsColorspaceConverter::CLASS_ID = "EFFECT_COLORSPACE_CONVERTER";

SettingsColorspaceConverter::SettingsColorspaceConverter()
{}

SettingsColorspaceConverter::SettingsColorspaceConverter(std::vector<std::int32_t> const& formats_, bool keepAlpha_)
    : formats(formats_), keepAlpha(keepAlpha_)
{}

bool SettingsColorspaceConverter::operator==(SettingsColorspaceConverter const& other) const
{
    auto const& a = *this;
    auto const& b = other;
    // The order of the formats counts too: the same formats listed in another order compare
    // unequal.
    return a.formats == b.formats && a.keepAlpha == b.keepAlpha && a.padRed == b.padRed && a.padGreen == b.padGreen &&
           a.padBlue == b.padBlue;
}

} // namespace Kelvor::Proc
