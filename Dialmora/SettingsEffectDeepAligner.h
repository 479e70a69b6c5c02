#pragma once

#include "Dialmora/SettingsEffectDeepNeuralPredict.h"

#include <string>

namespace Kelvor::Proc {

// The horizon alignment: the tilt model of the predictor fields and an optional second model, run with
// the same size and channels, that decides whether the photo needs straightening at all.
class SettingsEffectDeepAligner : public SettingsEffectDeepNeuralPredict {
public:
    static const std::string CLASS_ID;

    SettingsEffectDeepAligner() = default;

    std::string const& GetClassId() const override { return CLASS_ID; }
    Settings* Clone() const override { return new SettingsEffectDeepAligner(*this); }
    bool IsEqualTo(Settings const& other) const override
    {
        return SettingsEffectDeepNeuralBase::operator==(dynamic_cast<SettingsEffectDeepAligner const&>(other));
    }

    std::string horizonModelPath;
};

} // namespace Kelvor::Proc
