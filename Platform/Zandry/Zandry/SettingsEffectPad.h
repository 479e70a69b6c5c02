#pragma once

#include "Trivane/Color.h"
#include "Trivane/Settings.h"
#include "Zandry/CropInfo.h"

#include <string>

namespace Kelvor::Proc {

// Settings of the pad: borders added around a frame and how they are filled.
class SettingsEffectPad : public Settings {
public:
    static const std::string CLASS_ID;
    enum Mode : int { Constant = 0, Replicate = 1, Reflect = 2 };

    SettingsEffectPad();
    explicit SettingsEffectPad(Mode mode_);
    SettingsEffectPad(CropInfo const& borders_, Mode mode_);

    std::string const& GetClassId() const override { return CLASS_ID; }
    ~SettingsEffectPad() override = default;
    Settings* Clone() const override { return new SettingsEffectPad(*this); }
    bool IsEqualTo(Settings const& other) const override { return *this == dynamic_cast<SettingsEffectPad const&>(other); }
    bool operator==(SettingsEffectPad const& other) const;
    bool operator!=(SettingsEffectPad const& other) const { return !(*this == other); }

    CropInfo borders{};
    Mode mode = Constant;
    Color color = Color::Black();
};

} // namespace Kelvor::Proc
