#pragma once

#include "Trivane/Settings.h"

#include <string>

namespace Kelvor::Proc {

// Settings of the alpha inserter.
class SettingsEffectAlphaInserter : public Settings {
public:
    static const std::string CLASS_ID;

    SettingsEffectAlphaInserter();

    std::string const& GetClassId() const override { return CLASS_ID; }
    ~SettingsEffectAlphaInserter() override = default;
    Settings* Clone() const override { return new SettingsEffectAlphaInserter(*this); }
    bool IsEqualTo(Settings const& other) const override { return *this == dynamic_cast<SettingsEffectAlphaInserter const&>(other); }
    bool operator==(SettingsEffectAlphaInserter const& other) const;
    bool operator!=(SettingsEffectAlphaInserter const& other) const { return !(*this == other); }

};

} // namespace Kelvor::Proc
