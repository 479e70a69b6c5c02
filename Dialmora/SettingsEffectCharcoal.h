/*
 * Defines the charcoal settings directly on Settings, so the class identifier, cloning and
 * polymorphic comparison are written out here.
 */
#pragma once

#include "Dialmora/ClassIdentifiers.h"
#include "Trivane/Settings.h"

#include <string>

namespace Kelvor::Proc {

// Settings of the effect "EFFECT_CHARCOAL".
class SettingsEffectCharcoal : public Settings {
public:
    static const std::string CLASS_ID;

    SettingsEffectCharcoal();

    std::string const& GetClassId() const override { return CLASS_ID; }
    ~SettingsEffectCharcoal() override = default;
    // Returns a new heap object through a raw pointer, so the caller has to take ownership of it.
    Settings* Clone() const override { return new SettingsEffectCharcoal(*this); }
    // The reference cast throws std::bad_cast for another settings type, so callers should match
    // class identifiers first.
    bool IsEqualTo(Settings const& other) const override { return *this == dynamic_cast<SettingsEffectCharcoal const&>(other); }
    bool operator==(SettingsEffectCharcoal const& other) const;
    bool operator!=(SettingsEffectCharcoal const& other) const { return !(*this == other); }

    int value1 = 0;
    double value2 = 0.5;
};

} // namespace Kelvor::Proc
