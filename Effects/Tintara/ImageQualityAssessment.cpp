/*
 * Feeds a frame to a predictor set up from the settings and stores the raw outputs and the score
 * in the effect's own settings, where the next frame overwrites them.
 */
#include "Tintara/CreateFunctions.h"
#include "Tintara/EffectBase.h"
#include "Tintara/NeuralWrapper.h"

#include "Dialmora/SettingsEffectImageQualityAssessment.h"

namespace Kelvor::Proc {
namespace {

// Runs a quality model on a frame and keeps its first value as the frame's score; the frame is unchanged.
class ImageQualityAssessment : public EffectBaseOneInput<IOneInputEffectVideo, SettingsEffectImageQualityAssessment> {
public:
    ImageQualityAssessment(SP<IEffectFactory const> factory_, SP<IFactoryDataVideo const> const& frameFactory_)
        : EffectBaseOneInput(std::move(factory_), frameFactory_),
          predictor(NeuralWrapper::CreatePredictor(*this->factory))
    {}

    using EffectBaseOneInput::SetSettings;
    void SetSettings(SettingsEffectImageQualityAssessment const& s) override
    {
        // While SameModel holds, the stored settings stay as they are, so the last outputs and
        // score survive the call.
        if (!NeuralWrapper::SameModel(settings, s)) {
            Reset();
            settings = s;
        }
        // The predictor is configured from the new settings on each call, even when the stored
        // ones were kept.
        NeuralWrapper::Configure(*predictor, s, s.modelPath);
    }

protected:
    void ProcessInternalImpl(SP<IDataVideo>& frame) override
    {
        settings.outputs = NeuralWrapper::Run(*predictor, frame);
        // The score is taken from the outputs just stored, so this has to follow the run.
        settings.score = NeuralWrapper::FirstOutput(settings.outputs, 1, "The quality assessment")[0];
    }

private:
    SP<IOneInputEffectVideo> predictor;
};

} // namespace

SP<IOneInputEffectVideo> CreateImageQualityAssessment(SP<IEffectFactory const> const& factory,
                                                      SP<IFactoryDataVideo const> const& frameFactory)
{
    return MakeEffect<IOneInputEffectVideo, ImageQualityAssessment>(factory, frameFactory);
}

} // namespace Kelvor::Proc
