#pragma once

#include "Trivane/Settings.h"

#include <string>

namespace Kelvor::Proc {

// Settings of the flip: mirror left-right and/or top-bottom. The integer form takes bit 1 for left-right and bit 2 for top-bottom.
class SettingsEffectFlip : public Settings {
public:
    static const std::string CLASS_ID;

    SettingsEffectFlip();
    explicit SettingsEffectFlip(int flags);
    SettingsEffectFlip(bool horizontal_, bool vertical_);

    std::string const& GetClassId() const override { return CLASS_ID; }
    ~SettingsEffectFlip() override = default;
    Settings* Clone() const override { return new SettingsEffectFlip(*this); }
    bool IsEqualTo(Settings const& other) const override { return *this == dynamic_cast<SettingsEffectFlip const&>(other); }
    bool operator==(SettingsEffectFlip const& other) const;
    bool operator!=(SettingsEffectFlip const& other) const { return !(*this == other); }

    bool horizontal = false;
    bool vertical = false;
};

} // namespace Kelvor::Proc
