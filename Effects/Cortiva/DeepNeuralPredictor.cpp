/*
 * Loads the model that the settings name, runs it on frames and keeps its outputs in m_settings.
 * SetSettings finds the file through GetModelPath, builds the model and sets up the resizer and
 * the converter. ProcessImpl then takes each frame through the resizing its model needs, the
 * conversion and the prediction, so settings have to be given before a run.
 */
#include "DeepNeuralPredictor.h"

#include "TintaraException.h"

#include "Fenwarp/ImplNames.h"
#include "Fenwarp/PixFmt.h"
#include "Trivane/FilterException.h"
#include "Velmora/ApplicationDir.h"
#include "Velmora/ModelManifest.h"
#include "Zandry/SettingsColorspaceConverter.h"
#include "Zandry/SettingsResizer.h"

#include <glog/logging.h>

#include <algorithm>
#include <cmath>
#include <utility>

namespace Kelvor::Proc::NN {
namespace {

SettingsColorspaceConverter ConverterTo(std::int32_t format)
{
    SettingsColorspaceConverter settings({format}, true);
    settings.SetPadColor(0, 0, 0);
    return settings;
}

// The size within `side` that keeps the frame's proportions; the frame's own when it fits.
std::pair<int, int> FittedSize(Conf::FrameInfo const& info, int side)
{
    int const width = static_cast<int>(info.width);
    int const height = static_cast<int>(info.height);
    int const longer = std::max(width, height);
    // A frame without pixels returns here too, which keeps a zero divisor out of the scale below.
    if (longer <= side || longer <= 0)
        return {width, height};
    // With side 512, a frame of 4000 x 3000 gets the scale 0.128 and becomes 512 x 384. One of
    // 5000 x 2 would round to a height of 0, which the clamp lifts to 1.
    double const scale = static_cast<double>(side) / longer;
    return {std::clamp(static_cast<int>(std::lround(width * scale)), 1, side),
            std::clamp(static_cast<int>(std::lround(height * scale)), 1, side)};
}

} // namespace

std::string GetModelPath(std::string const& name)
{
    // Directories are ruled out because an empty name makes the candidate the program folder
    // itself, which exists.
    auto const isFile = [](ioPath const& path) { return path.exists() && !path.is_directory(); };
    ioPath const candidate = Core::GetApplicationDir() / ioPath(name).filename();
    std::string const chosen = isFile(candidate) ? candidate.utf8string() : name;
    if (!isFile(ioPath(chosen)))
        BOOST_THROW_EXCEPTION(AddStack(TintaraException()
                                       << TagTintaraErrorCode(TintaraError::ModelFileMissing)
                                       << TagDescription("Cannot find neuromodel file") << TagFilename(chosen)));
    // Listed with this size; the model runner checks the SHA-256 of the very bytes it reads.
    auto const entry = Core::ModelManifest::Find(ioPath(chosen));
    if (ioPath(chosen).file_size() != entry.size)
        VELMORA_THROW(Core::CoreException, "Model file differs in size from the one listed: " + chosen, chosen);
    LOG(INFO) << "Neural model file: " << chosen;
    return chosen;
}

DeepNeuralPredictor::DeepNeuralPredictor(SP<IEffectFactory const> const& factory,
                                         SP<IFactoryDataVideo const> const& frameFactory)
    : RefCounted(frameFactory)
{
    m_resizer = factory->CreateOneInput(SettingsResizer::CLASS_ID, ImplNames::DEFAULT, {});
    m_converter = factory->CreateOneInput(SettingsColorspaceConverter::CLASS_ID, ImplNames::DEFAULT, {});
    m_converter->SetSettings(ConverterTo(PIX_FMT_GRAY8));
}

SP<IOneInputEffectVideo> DeepNeuralPredictor::Create(SP<IEffectFactory const> const& factory,
                                                     SP<IFactoryDataVideo const> const& frameFactory)
{
    // The constructor is private, so the effect is created here and handed to the SP that owns it.
    auto* effect = new DeepNeuralPredictor(factory, frameFactory);
    effect->SetProgress(TimeToProgress{0, 1000000, &TimeToProgress::Linear});
    return SP<IOneInputEffectVideo>(effect);
}

void DeepNeuralPredictor::SetSettings(SettingsEffectDeepNeuralPredict const& settings)
{
    if (m_settings == settings)
        return;
    m_settings = settings;
    try {
        // Built in a local first: the previous model is replaced only once the new one has been
        // constructed.
        auto model = std::make_unique<Neural::DeepNeuralModel>(GetModelPath(settings.modelPath), settings.channels,
                                                               settings.width, settings.height, settings.modelFlag);
        m_model = std::move(model);
    } catch (...) {
        // Another model's outputs must never pass for this one's.
        m_model.reset();
        // The defaults differ from the settings that failed, so giving those again passes the
        // equality test above and retries the load.
        m_settings = SettingsEffectDeepNeuralPredict();
        throw;
    }
    SettingsResizer resizer;
    resizer.width = settings.width;
    resizer.height = settings.height;
    resizer.aspectNumerator = 1;
    resizer.aspectDenominator = 1;
    // ProcessImpl uses this size when the model's FrameSide is zero or less; FitWithin sets its
    // own for each frame it scales.
    m_resizer->SetSettings(resizer);
    if (m_model->FrameChannels() == 3)
        m_converter->SetSettings(ConverterTo(PIX_FMT_BGR24));
    else
        m_converter->SetSettings(ConverterTo(PIX_FMT_GRAY8));
}

void DeepNeuralPredictor::ProcessImpl(SP<IDataVideo>& frame)
{
    if (!m_model)
        VELMORA_THROW(FilterException, "Deep Neural Predictor Effect is not initialized!");
    // The steps below work on this second handle, so `frame` goes on pointing at the caller's
    // frame.
    SP<IDataVideo> prepared = frame;
    // A runner that takes whole frames looks at its own part of them; the frame's size is part of its result.
    if (int const side = m_model->FrameSide(); side <= 0)
        m_resizer->Process(prepared);
    else if (!m_model->TakesWholeFrames())
        FitWithin(prepared, side);
    m_converter->Process(prepared);
    SP<IDataVideo const> const readOnly = prepared;
    auto const plane = readOnly->GetPlane(0);
    // The width in pixels: 672 row bytes at 3 bytes a pixel give 224. A pixel size of zero gives 0
    // instead of a division by zero.
    int const width = plane.bytesPerPixel > 0 ? plane.rowBytes / plane.bytesPerPixel : 0;
    // Each run replaces the outputs of the last one; callers read them through GetSettingsBase.
    m_settings.outputs =
        m_model->Predict(plane.data, static_cast<unsigned long>(plane.stride), width, plane.rows,
                         std::vector<unsigned long>(m_settings.inputShape.begin(), m_settings.inputShape.end()));
}

void DeepNeuralPredictor::FitWithin(SP<IDataVideo>& frame, int side)
{
    Conf::FrameInfo const info = frame->GetFrameInfo();
    auto const [width, height] = FittedSize(info, side);
    if (width == static_cast<int>(info.width) && height == static_cast<int>(info.height))
        return;
    SettingsResizer resizer;
    resizer.width = width;
    resizer.height = height;
    m_resizer->SetSettings(resizer);
    m_resizer->Process(frame);
}

} // namespace Kelvor::Proc::NN
