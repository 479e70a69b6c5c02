#pragma once

#include "Tintara/EffectBase.h"

#include "Dialmora/SettingsEffectDeepNeuralPredict.h"
#include "Trivane/FilterException.h"

#include <cstddef>
#include <string>
#include <vector>

namespace Kelvor::Proc::NeuralWrapper {

// The neural predictor that a wrapper runs its model through.
inline SP<IOneInputEffectVideo> CreatePredictor(IEffectFactory const& factory)
{
    return factory.CreateOneInput(SettingsEffectDeepNeuralPredict::CLASS_ID, ImplNames::DEFAULT,
                                  SP<IFactoryDataVideo const>());
}

// Whether two wrapper settings name the same model run: size, channels, model file and flag.
inline bool SameModel(SettingsEffectDeepNeuralBase const& a, SettingsEffectDeepNeuralBase const& b)
{
    return a == b;
}

// Gives the predictor the wrapper's model size and channels with that model file; the runner always
// scales the frame's values to 0..1.
inline void Configure(IOneInputEffectVideo& predictor, SettingsEffectDeepNeuralBase const& s,
                      std::string const& modelPath, std::vector<std::size_t> const& inputShape = {})
{
    SettingsEffectDeepNeuralPredict settings(s.width, s.height, s.channels, modelPath, true);
    settings.inputShape = inputShape;
    predictor.SetSettings(static_cast<Settings const&>(settings));
}

// Runs the predictor on a reference of its own, so the caller's frame stays, and returns its outputs.
inline std::vector<std::vector<float>> const& Run(IOneInputEffectVideo& predictor, SP<IDataVideo> const& frame)
{
    SP<IDataVideo> own = frame;
    predictor.Process(own);
    return dynamic_cast<SettingsEffectDeepNeuralPredict const&>(predictor.GetSettingsBase()).outputs;
}

// The model's first output, which must hold at least `count` values (and one at least).
inline std::vector<float> const& FirstOutput(std::vector<std::vector<float>> const& outputs, std::size_t count,
                                             std::string const& effect)
{
    std::size_t const needed = count == 0 ? 1 : count;
    std::size_t const given = outputs.empty() ? 0 : outputs.front().size();
    if (given < needed)
        VELMORA_THROW(FilterException, effect + ": the model gave " + std::to_string(given) + " values where " +
                                           std::to_string(needed) + " are needed");
    return outputs.front();
}

} // namespace Kelvor::Proc::NeuralWrapper
