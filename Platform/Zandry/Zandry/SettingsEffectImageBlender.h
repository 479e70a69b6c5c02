#pragma once

#include "Trivane/SettingsBase.h"

#include <string>

namespace Kelvor::Proc {

// Settings of the image blender: where the second frame goes, its opacity (0 to 255) and how alpha is blended.
class SettingsEffectImageBlender : public SettingsBase<SettingsEffectImageBlender> {
public:
    static const std::string CLASS_ID;
    enum BlendAlphaMode : int { Normal = 0, Multiply = 1, KeepDestination = 2 };

    SettingsEffectImageBlender();
    SettingsEffectImageBlender(int x_, int y_, int opacity_, BlendAlphaMode mode_);

    bool operator==(SettingsEffectImageBlender const& other) const;

    int x = 0;
    int y = 0;
    int opacity = 255;
    BlendAlphaMode mode = Normal;
};

} // namespace Kelvor::Proc
