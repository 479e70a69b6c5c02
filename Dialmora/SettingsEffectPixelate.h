#pragma once

#include "Dialmora/ClassIdentifiers.h"
#include "Trivane/SettingsBase.h"

#include <string>

namespace Kelvor::Proc {

// Settings of the pixelate effect: the scale and the modes of the two resizes. Its scale compares strictly.
class SettingsEffectPixelate : public SettingsBase<SettingsEffectPixelate> {
public:
    static const std::string CLASS_ID;

    SettingsEffectPixelate();

    bool operator==(SettingsEffectPixelate const& other) const;
    bool IsEmpty() const { return scale < 1e-5; }

    double scale = 0.0;
    int downscaleMode = 1;
    int upscaleMode = 4;
};

} // namespace Kelvor::Proc
