#pragma once

#include "Dialmora/ClassIdentifiers.h"
#include "Trivane/SettingsBase.h"

#include <string>

namespace Kelvor::Proc {

// Settings of the pass-through effect "EFFECT_EMPTY": always empty, always equal.
class SettingsEffectEmpty : public SettingsBase<SettingsEffectEmpty> {
public:
    static const std::string CLASS_ID;

    SettingsEffectEmpty();
    ~SettingsEffectEmpty() override;

    bool operator==(SettingsEffectEmpty const& other) const;
    bool operator!=(SettingsEffectEmpty const& other) const;
    bool IsEmpty() const;
};

} // namespace Kelvor::Proc
