#pragma once

#include "Trivane/Settings.h"

#include <string>

namespace Kelvor::Proc {

// Settings of the image blender: where the second frame goes, its opacity (0 to 255) and how alpha is blended.
class SettingsEffectImageBlender : public Settings {
public:
    static const std::string CLASS_ID;
    enum BlendAlphaMode : int { Normal = 0, Multiply = 1, KeepDestination = 2 };

    SettingsEffectImageBlender();
    SettingsEffectImageBlender(int x_, int y_, int opacity_, BlendAlphaMode mode_);

    std::string const& GetClassId() const override { return CLASS_ID; }
    ~SettingsEffectImageBlender() override = default;
    Settings* Clone() const override { return new SettingsEffectImageBlender(*this); }
    bool IsEqualTo(Settings const& other) const override { return *this == dynamic_cast<SettingsEffectImageBlender const&>(other); }
    bool operator==(SettingsEffectImageBlender const& other) const;
    bool operator!=(SettingsEffectImageBlender const& other) const { return !(*this == other); }

    int x = 0;
    int y = 0;
    int opacity = 255;
    BlendAlphaMode mode = Normal;
};

} // namespace Kelvor::Proc
