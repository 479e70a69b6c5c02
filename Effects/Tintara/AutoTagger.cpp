#include "Tintara/CreateFunctions.h"
#include "Tintara/EffectBase.h"
#include "Tintara/NeuralWrapper.h"

#include "Dialmora/SettingsEffectAutoTagger.h"

namespace Kelvor::Proc {
namespace {

// Runs a classification model on a frame and keeps the names of the classes whose score passes the
// threshold, in class order; the frame is unchanged.
class AutoTagger : public EffectBaseOneInput<IOneInputEffectVideo, SettingsEffectAutoTagger> {
public:
    AutoTagger(SP<IEffectFactory const> factory_, SP<IFactoryDataVideo const> const& frameFactory_)
        : EffectBaseOneInput(std::move(factory_), frameFactory_),
          predictor(NeuralWrapper::CreatePredictor(*this->factory))
    {}

    using EffectBaseOneInput::SetSettings;
    void SetSettings(SettingsEffectAutoTagger const& s) override
    {
        if (!NeuralWrapper::SameModel(settings, s)) {
            Reset();
            settings = s;
        } else {
            // The same model with other names or another threshold: the next run uses them.
            settings.classNames = s.classNames;
            settings.threshold = s.threshold;
        }
        NeuralWrapper::Configure(*predictor, s, s.modelPath, s.inputShape);
    }

protected:
    void ProcessInternalImpl(SP<IDataVideo>& frame) override
    {
        settings.outputs = NeuralWrapper::Run(*predictor, frame);
        auto const& scores = NeuralWrapper::FirstOutput(settings.outputs, 1, "The tagger");
        if (settings.classNames.size() < scores.size())
            VELMORA_THROW(FilterException, "The tagger has " + std::to_string(settings.classNames.size()) +
                                               " class names for " + std::to_string(scores.size()) + " scores");
        std::vector<std::string> tags;
        for (std::size_t i = 0; i < scores.size(); ++i)
            if (scores[i] > settings.threshold)
                tags.push_back(settings.classNames[i]);
        settings.tags = std::move(tags);
    }

private:
    SP<IOneInputEffectVideo> predictor;
};

} // namespace

SP<IOneInputEffectVideo> CreateAutoTagger(SP<IEffectFactory const> const& factory,
                                          SP<IFactoryDataVideo const> const& frameFactory)
{
    return MakeEffect<IOneInputEffectVideo, AutoTagger>(factory, frameFactory);
}

} // namespace Kelvor::Proc
