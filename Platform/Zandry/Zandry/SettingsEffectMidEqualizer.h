#pragma once

#include "Trivane/Settings.h"

#include <string>

namespace Kelvor::Proc {

// Settings of the midtone equaliser.
class SettingsEffectMidEqualizer : public Settings {
public:
    static const std::string CLASS_ID;

    SettingsEffectMidEqualizer();
    explicit SettingsEffectMidEqualizer(int value_);

    std::string const& GetClassId() const override { return CLASS_ID; }
    ~SettingsEffectMidEqualizer() override = default;
    Settings* Clone() const override { return new SettingsEffectMidEqualizer(*this); }
    bool IsEqualTo(Settings const& other) const override { return *this == dynamic_cast<SettingsEffectMidEqualizer const&>(other); }
    bool operator==(SettingsEffectMidEqualizer const& other) const;
    bool operator!=(SettingsEffectMidEqualizer const& other) const { return !(*this == other); }

    int value = 0;
};

} // namespace Kelvor::Proc
