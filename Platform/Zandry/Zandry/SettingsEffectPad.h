#pragma once

#include "Trivane/Color.h"
#include "Trivane/SettingsBase.h"
#include "Zandry/CropInfo.h"

#include <string>

namespace Kelvor::Proc {

// Settings of the pad: borders added around a frame and how they are filled.
class SettingsEffectPad : public SettingsBase<SettingsEffectPad> {
public:
    static const std::string CLASS_ID;
    enum Mode : int { Constant = 0, Replicate = 1, Reflect = 2 };

    SettingsEffectPad();
    explicit SettingsEffectPad(Mode mode_);
    SettingsEffectPad(CropInfo const& borders_, Mode mode_);

    bool operator==(SettingsEffectPad const& other) const;

    CropInfo borders{};
    Mode mode = Constant;
    Color color = Color::Black();
};

} // namespace Kelvor::Proc
