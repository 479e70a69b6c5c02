#pragma once

#include "Trivane/Settings.h"

#include <string>

namespace Kelvor::Proc {

// Settings of the blur.
class SettingsEffectBlur : public Settings {
public:
    static const std::string CLASS_ID;
    enum Algorithm : int { Gaussian = 0, Box = 1, Median = 2, Bilateral = 3 };

    SettingsEffectBlur();
    explicit SettingsEffectBlur(Algorithm algorithm_);

    std::string const& GetClassId() const override { return CLASS_ID; }
    ~SettingsEffectBlur() override = default;
    Settings* Clone() const override { return new SettingsEffectBlur(*this); }
    bool IsEqualTo(Settings const& other) const override { return *this == dynamic_cast<SettingsEffectBlur const&>(other); }
    bool operator==(SettingsEffectBlur const& other) const;
    bool operator!=(SettingsEffectBlur const& other) const { return !(*this == other); }

    Algorithm algorithm = Gaussian;
    double radiusX = 0;
    double radiusY = 0;
    int value1 = 0;
    int value2 = 0;
};

} // namespace Kelvor::Proc
