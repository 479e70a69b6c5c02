#pragma once

#include "Dialmora/ClassIdentifiers.h"
#include "Trivane/SettingsBase.h"

#include <string>

namespace Kelvor::Proc {

// Settings of the effect "EFFECT_MORPHOLOGY".
class SettingsEffectMorphology : public SettingsBase<SettingsEffectMorphology> {
public:
    static const std::string CLASS_ID;
    enum Operation : int { Erode = 0, Dilate = 1, Open = 2, Close = 3, Gradient = 4, TopHat = 5, BlackHat = 6 };
    enum Kernel : int { Rect = 0, Cross = 1, Ellipse = 2 };

    SettingsEffectMorphology();
    SettingsEffectMorphology(Operation operation_, int size_, Kernel kernel_, int value_);

    bool operator==(SettingsEffectMorphology const& other) const;

    Operation operation = Erode;
    int size = 3;
    Kernel kernel = Rect;
    int value = 1;
};

} // namespace Kelvor::Proc
