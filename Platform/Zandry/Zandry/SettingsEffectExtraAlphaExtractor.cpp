/*
 * Defines the identifier, constructors and equality of the extra-alpha extractor's settings; a
 * default-constructed object keeps the format given in the header, and equality rests on that
 * format alone.
 */
#include "Zandry/SettingsEffectExtraAlphaExtractor.h"

namespace Kelvor::Proc {

const std::string SettingsEffectExtraAlphaExtractor::CLASS_ID = "EFFECT_EXTRA_ALPHA_EXTRACTOR";

SettingsEffectExtraAlphaExtractor::SettingsEffectExtraAlphaExtractor()
{}

SettingsEffectExtraAlphaExtractor::SettingsEffectExtraAlphaExtractor(int pixelFormat_) : pixelFormat(pixelFormat_)
{}

bool SettingsEffectExtraAlphaExtractor::operator==(SettingsEffectExtraAlphaExtractor const& other) const
{
    auto const& a = *this;
    auto const& b = other;
    return a.pixelFormat == b.pixelFormat;
}

} // namespace Kelvor::Proc
