#pragma once

#include "Dialmora/SettingsEffectDeepNeuralPredict.h"

namespace Kelvor::Proc {

// The image-quality model to run and, after a run, the score it gave the frame.
class SettingsEffectImageQualityAssessment : public SettingsEffectDeepNeuralPredict {
public:
    static const std::string CLASS_ID;

    SettingsEffectImageQualityAssessment() = default;

    std::string const& GetClassId() const override { return CLASS_ID; }
    Settings* Clone() const override { return new SettingsEffectImageQualityAssessment(*this); }
    bool IsEqualTo(Settings const& other) const override
    {
        return SettingsEffectDeepNeuralBase::operator==(
            dynamic_cast<SettingsEffectImageQualityAssessment const&>(other));
    }

    double score = 0;
};

} // namespace Kelvor::Proc
