#pragma once

#include "Trivane/Settings.h"

#include <string>

namespace Kelvor::Proc {

// Settings of the alpha extractor.
class SettingsEffectAlphaExtractor : public Settings {
public:
    static const std::string CLASS_ID;

    SettingsEffectAlphaExtractor();

    std::string const& GetClassId() const override { return CLASS_ID; }
    ~SettingsEffectAlphaExtractor() override = default;
    Settings* Clone() const override { return new SettingsEffectAlphaExtractor(*this); }
    bool operator==(SettingsEffectAlphaExtractor const& other) const;
    bool operator!=(SettingsEffectAlphaExtractor const& other) const { return !(*this == other); }

};

} // namespace Kelvor::Proc
