/*
 * Levels a photo in up to three steps: an optional horizon model may end the work early, the tilt
 * model estimates an angle, and a rotate effect turns the frame. SetSettings has to run first,
 * since it configures the predictors that processing uses. The settings object also carries
 * results, because the tilt model's raw outputs are stored in it.
 */
#include "Tintara/CreateFunctions.h"
#include "Tintara/EffectBase.h"
#include "Tintara/NeuralWrapper.h"

#include "Dialmora/SettingsEffectDeepAligner.h"
#include "Zandry/SettingsEffectRotate.h"

#include <cmath>
#include <cstdint>

namespace Kelvor::Proc {
namespace {

constexpr double PI = 3.141592653589793;

// Straightens a tilted photo: the tilt model's estimate, taken back from the model's stretched input to
// the photo's proportions, is turned the other way. An optional horizon model first decides whether the
// photo needs it at all.
class DeepAligner : public EffectBaseOneInput<IOneInputEffectVideo, SettingsEffectDeepAligner> {
public:
    DeepAligner(SP<IEffectFactory const> factory_, SP<IFactoryDataVideo const> const& frameFactory_)
        : EffectBaseOneInput(std::move(factory_), frameFactory_),
          tiltPredictor(NeuralWrapper::CreatePredictor(*this->factory)),
          horizonPredictor(NeuralWrapper::CreatePredictor(*this->factory)),
          rotate(this->factory->CreateOneInput(SettingsEffectRotate::CLASS_ID, ImplNames::DEFAULT,
                                               SP<IFactoryDataVideo const>()))
    {}

    using EffectBaseOneInput::SetSettings;
    void SetSettings(SettingsEffectDeepAligner const& s) override
    {
        // Only a change of model resets the effect and takes over all settings. With the same
        // model just the horizon path is taken, so the stored outputs survive. Both branches set
        // that path before it is tested below.
        if (!NeuralWrapper::SameModel(settings, s)) {
            Reset();
            settings = s;
        } else {
            settings.horizonModelPath = s.horizonModelPath;
        }
        NeuralWrapper::Configure(*tiltPredictor, s, s.modelPath);
        // An empty path leaves the horizon predictor unconfigured, and processing then skips it.
        if (!settings.horizonModelPath.empty())
            NeuralWrapper::Configure(*horizonPredictor, s, settings.horizonModelPath);
    }

protected:
    void ProcessInternalImpl(SP<IDataVideo>& frame) override
    {
        if (!settings.horizonModelPath.empty()) {
            auto const& o =
                NeuralWrapper::FirstOutput(NeuralWrapper::Run(*horizonPredictor, frame), 1, "The horizon model");
            // The frame is left as it is only when the first value is strictly greater than the
            // last. A tie, or an output of a single value, goes on to the tilt model.
            if (o.front() > o.back())
                return;
        }
        settings.outputs = NeuralWrapper::Run(*tiltPredictor, frame);
        // Maps the model's 0..1 linearly to degrees: 0 gives -13.2463, 0.5 gives 0 and 1 gives
        // 13.2463.
        double const a = NeuralWrapper::FirstOutput(settings.outputs, 1, "The tilt model")[0] * 26.4926 - 13.2463;
        auto const info = frame->GetFrameInfo();
        auto const p = static_cast<double>(static_cast<std::uint32_t>(info.height * std::uint32_t(settings.width)));
        auto const q = static_cast<double>(static_cast<std::uint32_t>(info.width * std::uint32_t(settings.height)));
        // q is the divisor below, and it is 0 for a frame of zero width.
        if (q == 0)
            VELMORA_THROW(FilterException, "The aligner cannot straighten a frame of no pixels");
        SettingsEffectRotate turn;
        // Stretching changes slopes, not angles in proportion, so the correction is made on the
        // tangent. For a 448 x 224 frame and a square model input, p / q is 0.5: an estimate of 10
        // degrees has a tangent of 0.176, halved to 0.088, which is about 5.04 degrees, and the
        // frame is turned by -5.04.
        turn.angle = -std::atan(std::tan(a * PI / 180) * p / q) * 180 / PI;
        turn.interpolation = 2;
        turn.sizeMode = 0;
        turn.fillColor = Color(0, 0, 0, 255);
        rotate->SetSettings(static_cast<Settings const&>(turn));
        rotate->Process(frame);
    }

private:
    SP<IOneInputEffectVideo> tiltPredictor;
    SP<IOneInputEffectVideo> horizonPredictor;
    SP<IOneInputEffectVideo> rotate;
};

} // namespace

SP<IOneInputEffectVideo> CreateDeepAligner(SP<IEffectFactory const> const& factory,
                                           SP<IFactoryDataVideo const> const& frameFactory)
{
    return MakeEffect<IOneInputEffectVideo, DeepAligner>(factory, frameFactory);
}

} // namespace Kelvor::Proc
