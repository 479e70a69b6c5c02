#pragma once

#include "Trivane/Settings.h"

#include <string>

namespace Kelvor::Proc {

// Settings of the noise generator.
class SettingsEffectNoiseVideo : public Settings {
public:
    static const std::string CLASS_ID;
    enum Method : int { Uniform = 0, Gaussian = 1 };

    SettingsEffectNoiseVideo();
    SettingsEffectNoiseVideo(int amount_, Method method_);

    std::string const& GetClassId() const override { return CLASS_ID; }
    ~SettingsEffectNoiseVideo() override = default;
    Settings* Clone() const override { return new SettingsEffectNoiseVideo(*this); }
    bool IsEqualTo(Settings const& other) const override { return *this == dynamic_cast<SettingsEffectNoiseVideo const&>(other); }
    bool operator==(SettingsEffectNoiseVideo const& other) const;
    bool operator!=(SettingsEffectNoiseVideo const& other) const { return !(*this == other); }

    int amount = 0;
    Method method = Uniform;
};

} // namespace Kelvor::Proc
