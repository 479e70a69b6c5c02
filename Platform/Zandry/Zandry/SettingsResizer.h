#pragma once

#include "Trivane/Settings.h"

#include <string>

namespace Kelvor::Proc {

// Settings of the resizer: target size, pixel aspect and mode.
class SettingsResizer : public Settings {
public:
    static const std::string CLASS_ID;

    SettingsResizer();

    std::string const& GetClassId() const override { return CLASS_ID; }
    ~SettingsResizer() override = default;
    Settings* Clone() const override { return new SettingsResizer(*this); }
    bool IsEqualTo(Settings const& other) const override { return *this == dynamic_cast<SettingsResizer const&>(other); }
    bool operator==(SettingsResizer const& other) const;
    bool operator!=(SettingsResizer const& other) const { return !(*this == other); }

    int width = 0;
    int height = 0;
    int aspectNumerator = 1;
    int aspectDenominator = 1;
    int mode = 0;
};

} // namespace Kelvor::Proc
