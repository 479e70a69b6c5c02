/*
 * Separates a photo's foreground from its background and returns a byte mask or, on request, the
 * photo with the foreground tinted. The labelling is delegated to an implementation chosen by the
 * method setting; one of them, built on a neural model, is defined here. SetSettings creates that
 * implementation and hands it the progress controller, so it must come before processing. The
 * label map then passes through alpha gating, optional morphology, optional stroke copying and an
 * optional overlay, in that order.
 */
#include "Tintara/CreateFunctions.h"
#include "Tintara/EffectBase.h"
#include "Tintara/EffectTools.h"
#include "Tintara/GridGraph.h"

#include "Dialmora/ImplPhotoNames.h"
#include "Dialmora/SettingsEffectDeepNeuralPredict.h"
#include "Dialmora/SettingsEffectMorphology.h"
#include "Dialmora/SettingsEffectSegmentation.h"
#include "Trivane/DataVideoTools.h"
#include "Trivane/FilterException.h"
#include "Trivane/ProgressControllerStub.h"
#include "Zandry/SettingsEffectAlphaExtractor.h"
#include "Zandry/SettingsEffectExtraAlphaExtractor.h"
#include "Zandry/SettingsEffectImageBlender.h"
#include "Zandry/SettingsResizer.h"

#include <cstdint>
#include <string>

namespace Kelvor::Proc {
namespace {

using Base = EffectBaseTwoInput<ITwoInputEffectVideo, SettingsEffectSegmentation>;

// Labels are held as wider integers but compared with plane bytes, so they are cut to the low
// eight bits first: 255 stays 255 and 256 becomes 0.
std::uint8_t LowByte(int value)
{
    return static_cast<std::uint8_t>(value);
}

namespace Auto {

// The name starts with the separator because it is appended directly to modelFolder.
std::string const MODEL_NAME = "/DeepSegmentor512.dat";
constexpr int SIDE = 512;
// Applied to levels of 0 to 255, so a pixel needs a probability of roughly 0.9 to count as
// foreground.
constexpr int FOREGROUND_LEVEL = 230;

// The automatic segmentation: a neural model's foreground probabilities at 512 x 512, scaled back to the photo
// and cut at 230 of 255. The strokes are not read.
class AutoImpl : public Base {
public:
    AutoImpl(SP<IEffectFactory const> factory_, SP<IFactoryDataVideo const> const& frameFactory_)
        : Base(std::move(factory_), frameFactory_),
          predictor(factory->CreateOneInput(SettingsEffectDeepNeuralPredict::CLASS_ID, ImplNames::DEFAULT, {})),
          resizer(factory->CreateOneInput(SettingsResizer::CLASS_ID, ImplNames::DEFAULT, {}))
    {}

    void SetSettings(SettingsEffectSegmentation const& s) override
    {
        // Just the predictor is configured here; the resizer depends on the photo's geometry and
        // is set up when a frame arrives.
        settings = s;
        predictor->SetSettings(static_cast<Settings const&>(
            SettingsEffectDeepNeuralPredict(SIDE, SIDE, 3, s.modelFolder + MODEL_NAME, true)));
    }

protected:
    void ProcessInternalImpl(SP<IDataVideo>& frame, SP<IDataVideo const> const&) override
    {
        auto const info = frame->GetFrameInfo();
        // The resizer's target is the photo's own size, so its settings are renewed just when the
        // geometry differs from the last frame's.
        if (!(info == lastFrameInfo)) {
            lastFrameInfo = info;
            SettingsResizer size;
            size.width = static_cast<int>(info.width);
            size.height = static_cast<int>(info.height);
            size.aspectNumerator = static_cast<int>(info.aspectNumerator);
            size.aspectDenominator = static_cast<int>(info.aspectDenominator);
            size.mode = 1;
            resizer->SetSettings(static_cast<Settings const&>(size));
        }
        // A second pointer is handed to the predictor, so frame itself is not reassigned by the
        // call.
        SP<IDataVideo> input = frame;
        predictor->Process(input);
        // The probabilities are read from the predictor's settings object, not from the processed
        // frame, so this has to follow Process. The cast to a reference throws if the settings are
        // of another type.
        auto const& outputs =
            dynamic_cast<SettingsEffectDeepNeuralPredict const&>(predictor->GetSettingsBase()).outputs;
        // The loop below reads 512 * 512 = 262144 values from the first output without further
        // checks, so a missing or shorter output must be stopped here.
        if (outputs.empty() || outputs.front().size() < std::size_t(SIDE) * SIDE)
            VELMORA_THROW(FilterException, "The segmentation model gave " +
                                               std::to_string(outputs.empty() ? 0 : outputs.front().size()) +
                                               " values where 512 x 512 were expected");
        auto const& p = outputs.front();
        SP<IDataVideo> map = frameFactory->CreateFrame(PIX_FMT_GRAY8, Conf::FrameInfo{SIDE, SIDE, 1, 1});
        auto plane = map->GetPlane(0);
        for (int y = 0; y < SIDE; ++y)
            for (int x = 0; x < SIDE; ++x) {
                // The values are stored row by row, so x = 3, y = 2 is element 1027. A probability
                // of 0.91 becomes level 232, which passes the later cut at 230, while 0.8 becomes
                // 204 and does not. Results outside 0 to 255 are limited to the ends.
                int const v = static_cast<int>(p[std::size_t(y) * SIDE + x] * 255.0f + 0.0f);
                *plane.GetOffsetPtr(x, y) = static_cast<std::uint8_t>(v >= 255 ? 255 : v <= 0 ? 0 : v);
            }
        // Scaling comes before the cut, so the resizer works on graded levels and the labels are
        // assigned at the photo's resolution. Cutting first would fix the outline on the 512 x 512
        // grid.
        resizer->Process(map);
        auto scaled = map->GetPlane(0);
        std::uint8_t const foreground = LowByte(settings.foregroundLabel);
        std::uint8_t const background = LowByte(settings.backgroundLabel);
        for (int y = 0; y < scaled.rows; ++y)
            for (int x = 0; x < scaled.Width(); ++x) {
                auto* b = scaled.GetOffsetPtr(x, y);
                *b = *b >= FOREGROUND_LEVEL ? foreground : background;
            }
        // What goes back is a map of the two labels; Segmentation turns it into mask values.
        frame = map;
    }

private:
    SP<IOneInputEffectVideo> predictor;
    SP<IOneInputEffectVideo> resizer;
    Conf::FrameInfo lastFrameInfo{0, 0, 0, 0};
};

} // namespace Auto

// Whether the plane holds a byte of each of the two sets.
template <class IsForeground, class IsBackground>
bool HoldsBoth(PlaneConst const& plane, IsForeground isForeground, IsBackground isBackground)
{
    // A byte that fits both tests counts as foreground alone, so two tests for the same single
    // label can never both succeed. An empty plane gives false.
    bool foreground = false, background = false;
    for (int y = 0; y < plane.rows; ++y)
        for (int x = 0; x < plane.Width(); ++x) {
            std::uint8_t const b = *plane.GetOffsetPtr(x, y);
            if (isForeground(b))
                foreground = true;
            else if (isBackground(b))
                background = true;
            // Stops at the first pixel that completes the pair, so a full scan happens just when a
            // side is missing or turns up late.
            if (foreground && background)
                return true;
        }
    return false;
}

// The segmentation: runs the implementation that `method` chooses and turns its label map into the mask.
class Segmentation : public Base {
public:
    // The stub controller lets processing ask for a stop without a null check, even if no
    // controller is ever set.
    Segmentation(SP<IEffectFactory const> factory_, SP<IFactoryDataVideo const> const& frameFactory_)
        : Base(std::move(factory_), frameFactory_),
          morphology(factory->CreateOneInput(SettingsEffectMorphology::CLASS_ID, ImplNames::DEFAULT, {})),
          alphaExtractor(factory->CreateOneInput(SettingsEffectAlphaExtractor::CLASS_ID, ImplNames::DEFAULT, {})),
          progressController(new Core::ProgressControllerStub)
    {
        alphaExtractor->SetSettings(static_cast<Settings const&>(SettingsEffectAlphaExtractor()));
    }

    void SetSettings(SettingsEffectSegmentation const& s) override
    {
        // Stored first because SetProgressControllerImpl below reads settings.passProgress.
        settings = s;
        // A listed method gets a fresh implementation on each call. Until one has been chosen impl
        // is null, and processing throws.
        switch (s.method) {
        case 0:
            impl = MakeEffect<ITwoInputEffectVideo, Auto::AutoImpl>(factory, frameFactory);
            break;
        case 1:
        case 3:
            // Both methods use this effect's own class id under the OpenCV implementation name;
            // which of the two is wanted travels in the settings passed on below.
            impl = factory->CreateTwoInput(s.GetClassId(), ImplPhotoNames::OPENCV, {});
            break;
        case 2:
            impl = GridGraph::CreateGridGraphImpl(factory, frameFactory);
            break;
        default:
            break;
        }
        if (impl)
            impl->SetSettings(static_cast<Settings const&>(s));
        // A newly created implementation has not yet been given the controller, so it is handed
        // over again here.
        SetProgressControllerImpl();
        if (s.morphologySize != 0)
            morphology->SetSettings(static_cast<Settings const&>(
                SettingsEffectMorphology(static_cast<SettingsEffectMorphology::Operation>(4), s.morphologySize,
                                         static_cast<SettingsEffectMorphology::Kernel>(0), 2)));
    }

    void SetProgressController(SP<Core::IProgressController> const& c) override
    {
        // A null controller is replaced by a stub, which keeps progressController non-null for the
        // unchecked call in ProcessInternalImpl.
        progressController = c ? c : SP<Core::IProgressController>(new Core::ProgressControllerStub);
        SetProgressControllerImpl();
    }

    void UpdateStatistic(Core::Property& p) const override
    {
        if (impl)
            p.AddChild(impl->GetStatistic());
    }

protected:
    void ProcessInternalImpl(SP<IDataVideo>& frame, SP<IDataVideo const> const& strokes) override
    {
        if (!impl)
            VELMORA_THROW(FilterException, "Settings required");
        if (!frame)
            VELMORA_THROW(FilterException, "The segmentation needs a frame");
        auto const info = frame->GetFrameInfo();
        // On false the answer is already in frame: either the stroke map copied in by
        // LabelsPresent or the label map that came in.
        if (!LabelsPresent(frame, strokes))
            return;
        // mask begins as another pointer to the photo. An implementation such as AutoImpl answers
        // by replacing the pointer it is given, so frame still refers to the photo for the alpha
        // gate and the overlay.
        SP<IDataVideo> mask = frame;
        impl->Process(mask, strokes);
        // After a stop frame has not been reassigned, so the caller gets back its input instead of
        // a half-finished mask.
        if (progressController->CheckForStop())
            return;
        // Gating comes first because it turns labels into maskValue and 0, the two values the
        // morphology should work on. Strokes are copied after the morphology so that it cannot
        // erase or widen them, and the overlay comes last because it replaces the mask with a
        // colour picture.
        GateByAlpha(frame, mask);
        if (settings.morphologySize > 0)
            mask = CleanUp(mask, info);
        if (settings.keepStrokes && strokes)
            CopyStrokes(strokes, mask);
        if (settings.overlay)
            mask = Overlay(frame, mask);
        frame = mask;
    }

private:
    void SetProgressControllerImpl()
    {
        // With passProgress off the implementation reports to a stub, while ProcessInternalImpl
        // still asks the real controller whether to stop.
        if (impl)
            impl->SetProgressController(settings.passProgress
                                            ? progressController
                                            : SP<Core::IProgressController>(new Core::ProgressControllerStub));
    }

    // Whether both labels are there to work from. For the graph cut they are looked for in the stroke map; when
    // one is missing the result is the stroke map itself. For GrabCut (methods 1 and 3) the first frame is the
    // label map: GrabCut's own values 0 to 3 count too, and a map that lacks a side is handed back as it is.
    bool LabelsPresent(SP<IDataVideo>& frame, SP<IDataVideo const> const& strokes) const
    {
        std::uint8_t const foreground = LowByte(settings.foregroundLabel);
        std::uint8_t const background = LowByte(settings.backgroundLabel);
        // In GrabCut's numbering 1 and 3 are certain and probable foreground, 0 and 2 certain and
        // probable background.
        if (settings.method == 1 || settings.method == 3)
            return HoldsBoth(
                SP<IDataVideo const>(frame)->GetPlane(0),
                [&](std::uint8_t b) { return b == foreground || b == 1 || b == 3; },
                [&](std::uint8_t b) { return b == background || b == 0 || b == 2; });
        // The automatic method does not use strokes, and without a stroke map there is nothing to
        // search, so both cases go ahead.
        if (settings.method == 0 || !strokes)
            return true;
        if (HoldsBoth(
                strokes->GetPlane(0), [&](std::uint8_t b) { return b == foreground; },
                [&](std::uint8_t b) { return b == background; }))
            return true;
        // The strokes are const and belong to the caller, so frame receives a clone of its own.
        frame = strokes->Clone(IDataVideo::CloneContent);
        return false;
    }

    // Foreground pixels become `maskValue`, the rest 0; where the photo is transparent the mask is 0.
    void GateByAlpha(SP<IDataVideo> const& frame, SP<IDataVideo> const& mask)
    {
        SP<IDataVideo> alpha = frame;
        alphaExtractor->Process(alpha);
        auto target = mask->GetPlane(0);
        std::uint8_t const foreground = LowByte(settings.foregroundLabel);
        std::uint8_t const value = LowByte(settings.maskValue);
        // Without an alpha picture the label alone decides.
        if (!alpha) {
            for (int y = 0; y < target.rows; ++y)
                for (int x = 0; x < target.Width(); ++x) {
                    auto* b = target.GetOffsetPtr(x, y);
                    *b = *b == foreground ? value : 0;
                }
            return;
        }
        auto const a = SP<IDataVideo const>(alpha)->GetPlane(0);
        // Any alpha other than 0 counts as visible. With foreground label 255 and maskValue 200, a
        // foreground pixel becomes 200 at alpha 1 and 0 at alpha 0. The double bounds keep both
        // planes from being read past their ends if their sizes differ.
        for (int y = 0; y < a.rows && y < target.rows; ++y)
            for (int x = 0; x < a.Width() && x < target.Width(); ++x) {
                auto* b = target.GetOffsetPtr(x, y);
                *b = *a.GetOffsetPtr(x, y) != 0 && *b == foreground ? value : 0;
            }
    }

    // The morphology on the mask inside a black margin, so that the frame's edge is not taken for background.
    SP<IDataVideo> CleanUp(SP<IDataVideo> const& mask, Conf::FrameInfo const& info)
    {
        // The margin is p pixels on each side: a 640 x 480 photo with p = 3 gives a 646 x 486
        // frame with the mask placed at (3, 3). The caller ensures that p is positive.
        int const p = settings.morphologySize;
        Conf::FrameInfo paddedInfo = info;
        paddedInfo.width = info.width + 2 * p;
        paddedInfo.height = info.height + 2 * p;
        SP<IDataVideo> padded = frameFactory->CreateFrame(PIX_FMT_GRAY8, paddedInfo);
        padded->Fill(Color::Black());
        CopyDataVideo(mask, padded, p, p);
        morphology->Process(padded);
        // Uses the same offset as the copy above, so the mask lines up with the photo again.
        padded->SetRegion(p, p, static_cast<int>(info.width), static_cast<int>(info.height));
        return padded->Clone(IDataVideo::CloneDeep);
    }

    static void CopyStrokes(SP<IDataVideo const> const& strokes, SP<IDataVideo> const& mask)
    {
        // A stroke byte of 0 means no stroke and leaves the mask alone. Other bytes are copied
        // unchanged, so afterwards the mask can hold stroke labels besides 0 and maskValue.
        auto const source = strokes->GetPlane(0);
        auto target = mask->GetPlane(0);
        for (int y = 0; y < source.rows && y < target.rows; ++y)
            for (int x = 0; x < source.Width() && x < target.Width(); ++x)
                if (std::uint8_t const b = *source.GetOffsetPtr(x, y))
                    *target.GetOffsetPtr(x, y) = b;
    }

    // A copy of the photo with `overlayColor` laid over the mask's foreground.
    SP<IDataVideo> Overlay(SP<IDataVideo> const& frame, SP<IDataVideo> const& mask)
    {
        // Created for each call because its settings depend on the pixel format of the current
        // photo.
        auto extractor = factory->CreateOneInput(SettingsEffectExtraAlphaExtractor::CLASS_ID, ImplNames::DEFAULT, {});
        extractor->SetSettings(
            static_cast<Settings const&>(SettingsEffectExtraAlphaExtractor(frame->GetPixelFormat())));
        // A separate pointer, since the mask itself is still needed as the layer's first extra
        // plane.
        SP<IDataVideo> extra = mask;
        extractor->Process(extra);
        SP<IDataVideo> layer = frameFactory->CreateFrame(frame->GetPixelFormat(), frame->GetFrameInfo());
        layer->Fill(settings.overlayColor);
        // Extra planes are numbered after the format's own: with three colour planes the mask goes
        // in as plane 3 and the extracted one as plane 4.
        auto const planes = static_cast<std::size_t>(DescribeFormat(layer->GetPixelFormat()).planeCount);
        layer->SetExtraPlane(planes, SP<IDataVideo const>(mask)->GetPlane(0));
        layer->SetExtraPlane(planes + 1, SP<IDataVideo const>(extra)->GetPlane(0));
        auto blender = factory->CreateTwoInput(SettingsEffectImageBlender::CLASS_ID, ImplNames::DEFAULT, {});
        blender->SetSettings(static_cast<Settings const&>(
            SettingsEffectImageBlender(0, 0, 255, static_cast<SettingsEffectImageBlender::BlendAlphaMode>(0))));
        // The deep clone keeps the blend from writing into the photo that frame refers to.
        SP<IDataVideo> result = frame->Clone(IDataVideo::CloneDeep);
        blender->Process(result, layer);
        return result;
    }

    // Null until SetSettings has seen a method it knows.
    SP<ITwoInputEffectVideo> impl;
    SP<IOneInputEffectVideo> morphology;
    SP<IOneInputEffectVideo> alphaExtractor;
    SP<Core::IProgressController> progressController;
};

} // namespace

SP<ITwoInputEffectVideo> CreateSegmentation(SP<IEffectFactory const> const& factory,
                                            SP<IFactoryDataVideo const> const& frameFactory)
{
    return MakeEffect<ITwoInputEffectVideo, Segmentation>(factory, frameFactory);
}

} // namespace Kelvor::Proc
