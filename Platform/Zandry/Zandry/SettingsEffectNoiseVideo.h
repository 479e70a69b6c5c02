/*
 * Declares how much noise to make and by which method, uniform or Gaussian; a default-constructed
 * object has an amount of zero and the uniform method.
 */
#pragma once

#include "Trivane/SettingsBase.h"

#include <string>

namespace Kelvor::Proc {

// Settings of the noise generator.
class SettingsEffectNoiseVideo : public SettingsBase<SettingsEffectNoiseVideo> {
public:
    static const std::string CLASS_ID;
    enum Method : int { Uniform = 0, Gaussian = 1 };

    SettingsEffectNoiseVideo();
    SettingsEffectNoiseVideo(int amount_, Method method_);

    bool operator==(SettingsEffectNoiseVideo const& other) const;

    int amount = 0;
    Method method = Uniform;
};

} // namespace Kelvor::Proc
