#pragma once

#include "Dialmora/ClassIdentifiers.h"
#include "Trivane/Color.h"
#include "Trivane/Settings.h"

#include <string>

namespace Kelvor::Proc {

// Settings of the effect "EFFECT_SPLIT_TONING".
class SettingsEffectSplitToning : public Settings {
public:
    static const std::string CLASS_ID;

    SettingsEffectSplitToning();

    std::string const& GetClassId() const override { return CLASS_ID; }
    ~SettingsEffectSplitToning() override = default;
    Settings* Clone() const override { return new SettingsEffectSplitToning(*this); }
    bool operator==(SettingsEffectSplitToning const& other) const;
    bool operator!=(SettingsEffectSplitToning const& other) const { return !(*this == other); }

    Color color1 = Color::Black();
    Color color2 = Color::White();
};

} // namespace Kelvor::Proc
