#pragma once

#include "Dialmora/ClassIdentifiers.h"
#include "Trivane/Color.h"

#include "Trivane/SettingsBase.h"
#include <cstdint>

#include <string>

namespace Kelvor::Proc {

// Settings of the chroma replacement: the new colour, the key colour it replaces (or the whole frame),
// the mask levels and distances of the keying, and the luma and brightness it keeps.
class SettingsEffectReplaceChroma : public SettingsBase<SettingsEffectReplaceChroma> {
public:
    static const std::string CLASS_ID;

    explicit SettingsEffectReplaceChroma(Color const& replacementColor_ = Color::White(Color::Transparent),
                                         Color const& keyColor_ = Color::Black(Color::Transparent));

    bool operator==(SettingsEffectReplaceChroma const& other) const;
    bool IsEmpty() const { return blendOpacity == 0; }

    Color replacementColor;
    Color keyColor;
    std::uint8_t blendOpacity = 255;
    std::uint8_t nearLevel = 255;
    std::uint8_t farLevel = 0;
    double innerThreshold = 0.0;
    double outerThreshold = 1.0;
    bool useKeyColor = true;
    bool restoreLuma = true;
    bool matchBrightness = false;
    int referenceX = 0;
    int referenceY = 0;
};

} // namespace Kelvor::Proc
