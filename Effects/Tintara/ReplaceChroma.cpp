/*
 * Replaces the colour of a frame, either everywhere or just where pixels lie near a key colour. In
 * key mode SetSettings prepares a distance curve and a 256-entry table, so it has to run before
 * frames arrive. Each frame is then shrunk, turned into a grey mask through curve and table, and
 * the mask is scaled back up to become the alpha of a solid colour layer blended over a copy. Both
 * modes can finish by putting the source's luma plane back, and key mode can follow that with a
 * brightness correction. The helper effects are created once and reused for every frame.
 */
#include "Tintara/CreateFunctions.h"
#include "Tintara/EffectBase.h"
#include "Tintara/EffectTools.h"

#include "Dialmora/SettingsEffectReplaceChroma.h"
#include "Zandry/SettingsEffectAlphaInserter.h"
#include "Zandry/SettingsEffectColorBalance.h"
#include "Zandry/SettingsEffectImageBlender.h"
#include "Zandry/SettingsResizer.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <functional>

namespace Kelvor::Proc {
namespace {

// Keep this list in step with g_fmtDescr: a format allowed here but absent there would make
// ReaderOf throw.
std::vector<PixFmt> const g_fmts{PIX_FMT_RGBA, PIX_FMT_BGRA, PIX_FMT_ARGB, PIX_FMT_ABGR};

using ColorReader = Color (*)(std::uint32_t);

struct FormatReader {
    PixFmt format;
    ColorReader read;
};

FormatReader const g_fmtDescr[] = {{PIX_FMT_RGBA, &Color::FromRGBA},
                                   {PIX_FMT_BGRA, &Color::FromBGRA},
                                   {PIX_FMT_ARGB, &Color::FromARGB},
                                   {PIX_FMT_ABGR, &Color::FromABGR}};

// Finds the function that unpacks a pixel of this format, so the pixel loops choose it once and
// then just call through the pointer. An unlisted format ends in an exception, never in a null
// reader.
ColorReader ReaderOf(PixFmt format)
{
    for (auto const& entry : g_fmtDescr)
        if (entry.format == format)
            return entry.read;
    VELMORA_THROW(EffectException, "Pixel format is not supported!");
}

std::uint32_t Word(std::uint8_t const* p)
{
    // Copying the four bytes avoids an unaligned or wrongly typed read through a cast pointer.
    std::uint32_t value;
    std::memcpy(&value, p, 4);
    return value;
}

// The level of a distance from the key colour: 255 at the key, falling smoothly to 0 at the farthest colour.
class Curve {
public:
    Curve() = default;
    explicit Curve(double dmax_) : dmax(dmax_) {}
    bool Empty() const { return dmax <= 0; }
    int operator()(double d) const
    {
        // With t = d / dmax the polynomial gives 1 at t = 0 and 0 at t = 1; at t = 0.5 it is 0.25
        // - 0.75 + 1 = 0.5, so the level is 127. The clamp keeps the result usable as an index
        // into the 256-entry table.
        double const t = d / dmax;
        return std::clamp(static_cast<int>(255.0 * (2 * t * t * t - 3 * t * t + 1)), 0, 255);
    }

private:
    double dmax = 0;
};

// Recolours the frame: the whole of it (fill mode) or, in key-colour mode, the pixels near a key colour
// through a soft mask, keeping the frame's own luma when asked.
class ReplaceChroma : public EffectBaseCSC<IOneInputEffectVideo, SettingsEffectReplaceChroma> {
public:
    // factory_ has been moved into the base by the time the members are built, so Create1 and
    // Create2 read the base's factory instead. The base is constructed before the members, which
    // makes these calls valid here.
    ReplaceChroma(SP<IEffectFactory const> factory_, SP<IFactoryDataVideo const> const& frameFactory_)
        : EffectBaseCSC(std::move(factory_), frameFactory_),
          alphaInserter(Create2(SettingsEffectAlphaInserter::CLASS_ID)),
          imageBlender(Create2(SettingsEffectImageBlender::CLASS_ID)),
          lumaConverter(Create1(SettingsColorspaceConverter::CLASS_ID)),
          colorBalance(Create1(SettingsEffectColorBalance::CLASS_ID)), downscaler(Create1(SettingsResizer::CLASS_ID)),
          upscaler(Create1(SettingsResizer::CLASS_ID))
    {
        lumaConverter->SetSettings(static_cast<Settings const&>(Details::ConverterSettings(
            {PIX_FMT_YUV420P, PIX_FMT_YUV422P, PIX_FMT_YUV444P, 6, 7, 31, PIX_FMT_YUVA444P, PIX_FMT_YUVA422P})));
    }

    void SetSettings(SettingsEffectReplaceChroma const& s) override
    {
        // The base call comes first because everything below reads settings, not s.
        EffectBaseCSC::SetSettings(s);
        if (!settings.useKeyColor)
            return;
        keyMode = true;
        imageBlender->SetSettings(static_cast<Settings const&>(
            SettingsEffectImageBlender(0, 0, settings.blendOpacity,
                                       static_cast<SettingsEffectImageBlender::BlendAlphaMode>(1))));
        Color const& key = settings.keyColor;
        // The farthest colour from the key is a corner of the RGB cube, reached by going to the
        // more distant end of each channel. For key (0, 255, 0) that is 255 in all three, so dmax
        // is about 441.7. No pixel lies farther away, which keeps t in Curve within 0 to 1.
        auto far = [](int c) { return static_cast<double>(std::max(c, 255 - c)); };
        double const dmax = std::sqrt(far(key.r) * far(key.r) + far(key.g) * far(key.g) + far(key.b) * far(key.b));
        curve = Curve(dmax);
        // The thresholds are fractions of dmax and are sent through the same curve as the pixels,
        // so they can be compared with pixel levels. An outer threshold of 0.5 becomes level 127
        // and an inner one of 0.25 becomes 215.
        int const levelFar = curve(settings.outerThreshold * dmax);
        int const levelNear = curve(settings.innerThreshold * dmax);
        int const nearLevel = settings.nearLevel, farLevel = settings.farLevel;
        // nearLevel may be below farLevel, which makes the ramp fall, but std::clamp needs its
        // lower bound first.
        int const low = std::min(nearLevel, farLevel), high = std::max(nearLevel, farLevel);
        // The table is a straight ramp between the two threshold levels, flat outside them. With
        // levels 127 and 215, farLevel 0 and nearLevel 255, entry 171 is 44 * 255 / 88 = 127,
        // entries up to 127 are 0 and entries from 215 are 255.
        for (int i = 0; i < 256; ++i) {
            // Equal levels leave no slope: a step from the far to the near level.
            if (levelNear == levelFar)
                lut[i] = static_cast<std::uint8_t>(i >= levelNear ? nearLevel : farLevel);
            else
                lut[i] = static_cast<std::uint8_t>(
                    std::clamp((i - levelFar) * (nearLevel - farLevel) / (levelNear - levelFar) + farLevel, low, high));
        }
    }
    using EffectBaseCSC::SetSettings;

protected:
    std::vector<PixFmt> const& GetAllowedPixelFormats() const override { return g_fmts; }

    void ProcessInternalCSC(SP<IDataVideo>& frame) override
    {
        if (keyMode)
            BaseColorImpl(frame);
        else
            SimpleImpl(frame);
    }

private:
    SP<IOneInputEffectVideo> Create1(std::string const& classId) const
    {
        return factory->CreateOneInput(classId, ImplNames::DEFAULT, SP<IFactoryDataVideo const>());
    }
    SP<ITwoInputEffectVideo> Create2(std::string const& classId) const
    {
        return factory->CreateTwoInput(classId, ImplNames::DEFAULT, SP<IFactoryDataVideo const>());
    }

    // The layer takes its format and geometry from the given frame, so it matches that frame pixel
    // for pixel in the later steps.
    SP<IDataVideo> Filled(IDataVideo const& like) const
    {
        auto filled = frameFactory->CreateFrame(like.GetPixelFormat(), like.GetFrameInfo());
        filled->Fill(settings.replacementColor);
        return filled;
    }

    void SimpleImpl(SP<IDataVideo>& frame)
    {
        // The source frame has to survive until RestoreLuma has read it, so the caller's pointer
        // is replaced last.
        SP<IDataVideo> result = Filled(*frame);
        if (settings.restoreLuma)
            RestoreLuma(result, frame);
        frame = result;
    }

    void RestoreLuma(SP<IDataVideo>& result, SP<IDataVideo> const& source)
    {
        // Converts both pictures to a planar YUV layout and overwrites the result's plane 0, the
        // luma, with the source's; the chroma stays that of the result. The conversion runs on a
        // clone because the source is const. Afterwards the result is in the converter's output
        // format, not in the one it came with.
        SP<IDataVideo> copy = source->Clone(IDataVideo::CloneContent);
        lumaConverter->Process(copy);
        lumaConverter->Process(result);
        CopyPlane(SP<IDataVideo const>(copy)->GetPlane(0), result->GetPlane(0));
    }

    void ConfigureResizers(Conf::FrameInfo const& info)
    {
        // Reconfigures the resizers just when the geometry changes; frames of the same geometry
        // reuse them.
        if (info == lastFrameInfo)
            return;
        lastFrameInfo = info;
        auto sized = [&](std::uint32_t width, std::uint32_t height) {
            SettingsResizer s;
            s.width = static_cast<int>(width);
            s.height = static_cast<int>(height);
            s.aspectNumerator = static_cast<int>(info.aspectNumerator);
            s.aspectDenominator = static_cast<int>(info.aspectDenominator);
            s.mode = 2;
            return s;
        };
        // Each side is capped at 512 on its own, so 1920 x 1080 shrinks to 512 x 512 and 300 x 200
        // stays as it is. The distortion cancels out because the upscaler stretches the mask back
        // to the full width and height.
        downscaler->SetSettings(
            static_cast<Settings const&>(sized(std::min(info.width, 512u), std::min(info.height, 512u))));
        upscaler->SetSettings(static_cast<Settings const&>(sized(info.width, info.height)));
    }

    void BaseColorImpl(SP<IDataVideo>& frame)
    {
        auto const info = frame->GetFrameInfo();
        ConfigureResizers(info);
        ColorReader const read = ReaderOf(frame->GetPixelFormat());
        // A deep clone, since the downscaler works on the pointer it is given and the full-size
        // frame is needed again below.
        SP<IDataVideo> small = frame->Clone(IDataVideo::CloneDeep);
        downscaler->Process(small);
        SP<IDataVideo> mask = frameFactory->CreateFrame(PIX_FMT_GRAY8, small->GetFrameInfo());
        Color const& key = settings.keyColor;
        auto const in = SP<IDataVideo const>(small)->GetPlane(0);
        auto const out = mask->GetPlane(0);
        // The mask holds one byte a pixel, so its rowBytes is also the number of pixels in a row.
        for (int y = 0; y < in.rows; ++y)
            for (int x = 0; x < out.rowBytes; ++x) {
                Color const c = read(Word(in.GetOffsetPtr(x, y)));
                // The squared sum is at most 3 * 255 * 255 = 195075, well within an int.
                int const dr = key.r - c.r, dg = key.g - c.g, db = key.b - c.b;
                *out.GetOffsetPtr(x, y) = lut[curve(std::sqrt(static_cast<double>(dr * dr + dg * dg + db * db)))];
            }
        upscaler->Process(mask);
        SP<IDataVideo> filled = Filled(*frame);
        alphaInserter->Process(filled, mask);
        // The blend runs on a copy because RestoreLuma still needs the untouched frame as its luma
        // source.
        SP<IDataVideo> copy = frame->Clone(IDataVideo::CloneDeep);
        imageBlender->Process(copy, filled);
        if (settings.restoreLuma) {
            RestoreLuma(copy, frame);
            if (settings.matchBrightness)
                MatchBrightness(copy, info);
        }
        frame = copy;
    }

    void MatchBrightness(SP<IDataVideo>& copy, Conf::FrameInfo const& info)
    {
        // RestoreLuma leaves the picture in a YUV format that ReaderOf would reject, so it is
        // converted before a pixel is read.
        toAllowedConverter->Process(copy);
        ColorReader const read = ReaderOf(copy->GetPixelFormat());
        // The reference pixel is kept inside the frame.
        int const x = std::clamp(settings.referenceX, 0, std::max(static_cast<int>(info.width) - 1, 0));
        int const y = std::clamp(settings.referenceY, 0, std::max(static_cast<int>(info.height) - 1, 0));
        Color const pixel = read(Word(SP<IDataVideo const>(copy)->GetPlane(0).GetOffsetPtr(x, y)));
        // Maps a difference of -255 to 255 onto -100 to 100: 0 gives 51000 / 510 - 100 = 0 and 51
        // gives 61200 / 510 - 100 = 20. Adding 51000 before dividing keeps the numerator from
        // going negative in that range, so the division rounds the same way for both signs.
        int const shift = ((settings.replacementColor.y() - pixel.y()) * 200 + 51000) / 510 - 100;
        SettingsEffectColorBalance balance;
        balance.values = {shift, 0, 0, 0, 0, 0, 0, 0, 100};
        colorBalance->SetSettings(static_cast<Settings const&>(balance));
        colorBalance->Process(copy);
    }

    SP<ITwoInputEffectVideo> alphaInserter;
    SP<ITwoInputEffectVideo> imageBlender;
    SP<IOneInputEffectVideo> lumaConverter;
    SP<IOneInputEffectVideo> colorBalance;
    SP<IOneInputEffectVideo> downscaler;
    SP<IOneInputEffectVideo> upscaler;
    Curve curve;
    // Maps a curve level, 0 to 255, to a mask byte; SetSettings fills it in key mode.
    ByteTable lut{};
    Conf::FrameInfo lastFrameInfo{0, 0, 0, 0};
    bool keyMode = false;
};

} // namespace

SP<IOneInputEffectVideo> CreateReplaceChroma(SP<IEffectFactory const> const& factory,
                                             SP<IFactoryDataVideo const> const& frameFactory)
{
    return MakeEffect<IOneInputEffectVideo, ReplaceChroma>(factory, frameFactory);
}

} // namespace Kelvor::Proc
