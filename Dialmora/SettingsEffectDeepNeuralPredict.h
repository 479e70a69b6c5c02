#pragma once

#include "Dialmora/SettingsEffectDeepNeuralBase.h"

#include <cstddef>
#include <string>
#include <typeinfo>
#include <vector>

namespace Kelvor::Proc {

// The neural predictor's settings: the model, the input shape handed to the runner and, after a run,
// the model's outputs, one vector per output in the runner's order.
class SettingsEffectDeepNeuralPredict : public SettingsEffectDeepNeuralBase {
public:
    static const std::string CLASS_ID;

    using SettingsEffectDeepNeuralBase::SettingsEffectDeepNeuralBase;

    std::string const& GetClassId() const override { return CLASS_ID; }
    Settings* Clone() const override { return new SettingsEffectDeepNeuralPredict(*this); }
    bool IsEqualTo(Settings const& other) const override
    {
        return SettingsEffectDeepNeuralBase::operator==(dynamic_cast<SettingsEffectDeepNeuralPredict const&>(other));
    }

    std::vector<std::vector<float>> outputs;
    std::vector<std::size_t> inputShape;
};

} // namespace Kelvor::Proc
