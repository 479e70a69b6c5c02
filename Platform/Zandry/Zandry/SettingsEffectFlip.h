#pragma once

#include "Trivane/SettingsBase.h"

#include <string>

namespace Kelvor::Proc {

// Settings of the flip: mirror left-right and/or top-bottom. The integer form takes bit 1 for left-right and bit 2 for top-bottom.
class SettingsEffectFlip : public SettingsBase<SettingsEffectFlip> {
public:
    static const std::string CLASS_ID;

    SettingsEffectFlip();
    explicit SettingsEffectFlip(int flags);
    SettingsEffectFlip(bool horizontal_, bool vertical_);

    bool operator==(SettingsEffectFlip const& other) const;

    bool horizontal = false;
    bool vertical = false;
};

} // namespace Kelvor::Proc
