#pragma once

#include "DeepNeuralBase.h"

#include "Dialmora/SettingsEffectDeepNeuralPredict.h"
#include "Ombral/DeepNeuralModel.h"
#include "Trivane/IEffectFactory.h"

#include <memory>
#include <string>

namespace Kelvor::Proc::NN {

// The neural predictor: stretches each frame to the model's input size, converts it to blue, green, red
// (three-channel models) or grey (all others), runs the model and leaves its outputs in the settings.
// A runner that takes frames at their own aspect (not a network, say BRISQUE, which a stretched small
// copy leaves blind to blur and noise) gets the frame scaled, proportions kept, to its longer side at
// most the runner's FrameSide, and never enlarged. The frame passes through unchanged.
class DeepNeuralPredictor final
    : public RefCounted<DeepNeuralBase<IOneInputEffectVideo, SettingsEffectDeepNeuralPredict>> {
public:
    static SP<IOneInputEffectVideo> Create(SP<IEffectFactory const> const& factory,
                                           SP<IFactoryDataVideo const> const& frameFactory);

    // Loads the model of new settings. When the file is not found or does not load, the previous model
    // goes too and default settings are held, so that runs fail until settings that load are given.
    void SetSettings(SettingsEffectDeepNeuralPredict const& settings) override;
    using DeepNeuralBase::SetSettings;

private:
    DeepNeuralPredictor(SP<IEffectFactory const> const& factory, SP<IFactoryDataVideo const> const& frameFactory);
    void ProcessImpl(SP<IDataVideo>& frame) override;
    void FitWithin(SP<IDataVideo>& frame, int side);

    std::unique_ptr<Neural::DeepNeuralModel> m_model;
    SP<IOneInputEffectVideo> m_resizer;
    SP<IOneInputEffectVideo> m_converter;
};

// The model file to load: a file of that name in the program's folder wins over the path itself. The
// file picked must be listed in the model manifest with its size; throws TintaraException "Cannot find
// neuromodel file" (code 2, file name attached) when neither exists.
std::string GetModelPath(std::string const& name);

} // namespace Kelvor::Proc::NN
