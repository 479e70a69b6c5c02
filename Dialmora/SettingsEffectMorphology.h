#pragma once

#include "Dialmora/ClassIdentifiers.h"
#include "Trivane/SettingsBase.h"

#include <string>

namespace Kelvor::Proc {

// Settings of the effect "EFFECT_MORPHOLOGY".
class SettingsEffectMorphology : public SettingsBase<SettingsEffectMorphology> {
public:
    static const std::string CLASS_ID;
    // The numbers the effects give: 1 shrinks what is bright, 2 grows it, 3 keeps its edges, 4 removes small
    // bright specks, 5 closes small dark gaps.
    enum Operation : int { Erode = 1, Dilate = 2, Gradient = 3, Open = 4, Close = 5 };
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
