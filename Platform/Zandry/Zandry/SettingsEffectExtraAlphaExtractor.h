#pragma once

#include "Trivane/SettingsBase.h"

#include <string>

namespace Kelvor::Proc {

// Settings of the extra-alpha extractor: the pixel format of the frame it makes of the alpha plane.
class SettingsEffectExtraAlphaExtractor : public SettingsBase<SettingsEffectExtraAlphaExtractor, false> {
public:
    static const std::string CLASS_ID;

    SettingsEffectExtraAlphaExtractor();
    explicit SettingsEffectExtraAlphaExtractor(int pixelFormat_);

    bool operator==(SettingsEffectExtraAlphaExtractor const& other) const;

    int pixelFormat = 8;
};

} // namespace Kelvor::Proc
