/*
 * Declares which blur to apply and its parameters: a separate radius for each axis and two
 * integers, all zero by default, with Gaussian as the default algorithm.
 */
#pragma once

#include "Trivane/SettingsBase.h"

#include <string>

namespace Kelvor::Proc {

// Settings of the blur.
class SettingsEffectBlur : public SettingsBase<SettingsEffectBlur> {
public:
    static const std::string CLASS_ID;
    enum Algorithm : int { Gaussian = 0, Box = 1, Median = 2, Bilateral = 3 };

    SettingsEffectBlur();
    explicit SettingsEffectBlur(Algorithm algorithm_);

    bool operator==(SettingsEffectBlur const& other) const;

    Algorithm algorithm = Gaussian;
    double radiusX = 0;
    double radiusY = 0;
    int value1 = 0;
    int value2 = 0;
};

} // namespace Kelvor::Proc
