#pragma once

#include "Trivane/SettingsBase.h"

#include <string>

namespace Kelvor::Proc {

// Settings of the matting effect, which has no parameters: any two are equal.
class SettingsEffectMatting : public SettingsBase<SettingsEffectMatting> {
public:
    static const std::string CLASS_ID;

    bool operator==(SettingsEffectMatting const&) const { return true; }
};

} // namespace Kelvor::Proc
