/*
 * Declares a settings type without fields of its own: it tells which effect is wanted through
 * CLASS_ID and has nothing to adjust.
 */
#pragma once

#include "Trivane/SettingsBase.h"

#include <string>

namespace Kelvor::Proc {

// Settings of the alpha extractor.
class SettingsEffectAlphaExtractor : public SettingsBase<SettingsEffectAlphaExtractor, false> {
public:
    static const std::string CLASS_ID;

    SettingsEffectAlphaExtractor();

    bool operator==(SettingsEffectAlphaExtractor const& other) const;
};

} // namespace Kelvor::Proc
