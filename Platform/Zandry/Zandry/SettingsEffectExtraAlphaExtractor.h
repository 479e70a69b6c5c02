#pragma once

#include "Trivane/Settings.h"

#include <string>

namespace Kelvor::Proc {

// Settings of the extra-alpha extractor: the pixel format of the frame it makes of the alpha plane.
class SettingsEffectExtraAlphaExtractor : public Settings {
public:
    static const std::string CLASS_ID;

    SettingsEffectExtraAlphaExtractor();
    explicit SettingsEffectExtraAlphaExtractor(int pixelFormat_);

    std::string const& GetClassId() const override { return CLASS_ID; }
    ~SettingsEffectExtraAlphaExtractor() override = default;
    Settings* Clone() const override { return new SettingsEffectExtraAlphaExtractor(*this); }
    bool operator==(SettingsEffectExtraAlphaExtractor const& other) const;
    bool operator!=(SettingsEffectExtraAlphaExtractor const& other) const { return !(*this == other); }

    int pixelFormat = 8;
};

} // namespace Kelvor::Proc
