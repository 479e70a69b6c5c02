#include "Tintara/AutoLevels.h"
#include "Tintara/CreateFunctions.h"
#include "Tintara/EffectBase.h"
#include "Tintara/EffectTools.h"
#include "Tintara/FrameStrips.h"
#include "Tintara/TablePass.h"

#include "Dialmora/SettingsEffectAutoEnhance.h"
#include "Dialmora/SettingsEffectCLAHE.h"
#include "Dialmora/SettingsEffectColorBalanceAuto.h"
#include "Zandry/SettingsEffectBlur.h"
#include "Zandry/SettingsEffectColorBalance.h"
#include "Zandry/SettingsEffectExtraAlphaExtractor.h"
#include "Zandry/SettingsEffectImageBlender.h"

#include <sys/mman.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>

namespace Kelvor::Proc {
namespace {

SettingsEffectImageBlender BlendValue(int value)
{
    return SettingsEffectImageBlender(0, 0, value, static_cast<SettingsEffectImageBlender::BlendAlphaMode>(0));
}

// Frames of at least this many pixels: smaller ones sit beside the photo in the frame memory as it is, and faulting
// their pages in again would cost more than the steps' own work on them.
constexpr std::uint64_t DISCARDED_PIXELS = std::uint64_t(32) << 20;

// Gives the system back the whole pages of rows [top, top + rows) of every plane of a large frame (see above) that
// only this effect holds and no longer reads: the frame memory that frames go back to keeps its blocks resident
// otherwise, and the effect's working frames would sit there beside the photo and the result.
void DiscardRows(IDataVideo& frame, int top, int rows)
{
    auto const info = frame.GetFrameInfo();
    if (std::uint64_t(info.width) * info.height < DISCARDED_PIXELS)
        return;
    auto const page = static_cast<std::uintptr_t>(::sysconf(_SC_PAGESIZE));
    auto const& d = DescribeFormat(frame.GetPixelFormat());
    for (std::size_t i = 0; i < static_cast<std::size_t>(d.planeCount) && i < frame.GetPlaneCount(); ++i) {
        Plane const plane = frame.GetPlane(i);
        int const shift = i == 0 ? 0 : d.log2ChromaH;
        int const first = top >> shift;
        int const last = std::min(plane.rows, (top + rows + (1 << shift) - 1) >> shift);
        if (last <= first || plane.stride <= 0)
            continue;
        auto const begin = reinterpret_cast<std::uintptr_t>(plane.data + first * plane.stride);
        auto const end = reinterpret_cast<std::uintptr_t>(plane.data + (last - 1) * plane.stride + plane.rowBytes);
        auto const from = (begin + page - 1) / page * page;
        auto const to = end / page * page;
        if (to > from)
            ::madvise(reinterpret_cast<void*>(from), to - from, MADV_DONTNEED);
    }
}

// Lets go of a working frame that only this effect holds, its pages first (see DiscardRows). A frame that shares its
// first plane with `kept` is only let go.
void LetGo(SP<IDataVideo>& frame, SP<IDataVideo const> const& kept = {})
{
    if (frame && frame->GetPlaneCount() > 0 &&
        !(kept && kept->GetPlaneCount() > 0 && kept->GetPlane(0).data == SP<IDataVideo const>(frame)->GetPlane(0).data))
        DiscardRows(*frame, 0, static_cast<int>(frame->GetFrameInfo().height));
    frame.reset();
}

SettingsEffectColorBalance BalanceShift(int shift)
{
    SettingsEffectColorBalance settings;
    settings.values = {0, 0, 0, 0, shift, 0, 0, 0, 100};
    return settings;
}

// One-step enhancement: equalised local contrast of the brightness, lightened and darkened mixes, a darker
// layer over the bright areas, automatic tone, and the result blended with the photo by the strength.
class AutoEnhance : public EffectBaseOneInput<IOneInputEffectVideo, SettingsEffectAutoEnhance> {
public:
    AutoEnhance(SP<IEffectFactory const> factory_, SP<IFactoryDataVideo const> const& frameFactory_)
        : EffectBaseOneInput(std::move(factory_), frameFactory_),
          blender(Create2(SettingsEffectImageBlender::CLASS_ID)), blur(Create1(SettingsEffectBlur::CLASS_ID)),
          clahe(Create1(SettingsEffectCLAHE::CLASS_ID)), colorBalance(Create1(SettingsEffectColorBalance::CLASS_ID)),
          colorBalanceAuto(Create1(SettingsEffectColorBalanceAuto::CLASS_ID)),
          alphaExtractor(Create1(SettingsEffectExtraAlphaExtractor::CLASS_ID)),
          backConverter(Create1(SettingsColorspaceConverter::CLASS_ID)),
          yuvConverter(Create1(SettingsColorspaceConverter::CLASS_ID))
    {
        yuvConverter->SetSettings(static_cast<Settings const&>(Details::ConverterSettings({PIX_FMT_YUV444P})));
        blender->SetSettings(static_cast<Settings const&>(BlendValue(127)));
        SettingsEffectCLAHE claheSettings;
        claheSettings.value = 2.0;
        clahe->SetSettings(static_cast<Settings const&>(claheSettings));
    }

protected:
    void ProcessInternalImpl(SP<IDataVideo>& frame) override
    {
        if (frame->GetPixelFormat() != sourcePixelFormat) {
            sourcePixelFormat = frame->GetPixelFormat();
            backConverter->SetSettings(static_cast<Settings const&>(Details::ConverterSettings({sourcePixelFormat})));
        }
        if (settings.strength >= 99.99999 && settings.strength <= 100.00001) {
            Enhance(frame);
            return;
        }
        SP<IDataVideo const> const input(frame);
        Enhance(frame);
        blender->SetSettings(
            static_cast<Settings const&>(BlendValue(static_cast<int>(settings.strength * -255.0 / 100.0 + 255.0))));
        if (SuitsLayerStrips(*frame) && SuitsLayerStrips(*input)) {
            frame = BackAndBlendInStrips(frame, input);
            return;
        }
        backConverter->Process(frame);
        blender->Process(frame, input);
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

    // The balance writes a new frame; a copy is made only should it hand back the frame itself.
    SP<IDataVideo> Balanced(SP<IDataVideo> const& frame, int shift)
    {
        SP<IDataVideo> copy = frame;
        colorBalance->SetSettings(static_cast<Settings const&>(BalanceShift(shift)));
        colorBalance->Process(copy);
        if (copy == frame)
            copy = frame->Clone(IDataVideo::CloneDeep);
        return copy;
    }

    // Frames without extra planes whose format has a ramp take the steps below that only map bytes through
    // tables as one table pass: the tables are read off the steps' result on the ramp.
    bool MapsByTables(SP<IDataVideo> const& frame) const
    {
        return frame->GetPlaneCount() == static_cast<std::size_t>(DescribeFormat(frame->GetPixelFormat()).planeCount);
    }

    // The lighter balance of the frame and the darker one (made just before) mixed half and half.
    SP<IDataVideo> LightAndDarkMix(SP<IDataVideo> const& frame, SP<IDataVideo> const& darker)
    {
        if (MapsByTables(frame)) {
            auto const found = TablesOf(*frameFactory, frame->GetPixelFormat(),
                                        [&](SP<IDataVideo> ramp) { return LightAndDarkSteps(ramp); });
            if (!found.tables.empty())
                return Mapped(*frameFactory, frame, found);
        }
        SP<IDataVideo> lighter = Balanced(frame, 25);
        blender->SetSettings(static_cast<Settings const&>(BlendValue(127)));
        blender->Process(lighter, darker);
        return lighter;
    }

    // The steps of the lighter and darker mix on the ramp; the balance still holds the darker settings.
    SP<IDataVideo> LightAndDarkSteps(SP<IDataVideo> ramp)
    {
        SP<IDataVideo> dark = ramp;
        colorBalance->Process(dark);
        SP<IDataVideo> light = Balanced(ramp, 25);
        blender->SetSettings(static_cast<Settings const&>(BlendValue(127)));
        blender->Process(light, dark);
        return light;
    }

    // The frame slightly lifted and then brightened.
    SP<IDataVideo> VividSteps(SP<IDataVideo> const& from)
    {
        SettingsEffectColorBalanceAuto brighter;
        brighter.brightness = 10;
        SP<IDataVideo> vivid = Balanced(from, 5);
        colorBalanceAuto->SetSettings(static_cast<Settings const&>(brighter));
        colorBalanceAuto->Process(vivid);
        return vivid;
    }

    // The tables of the vivid steps where they are tables on the frame's own bytes: the brightening works in
    // packed formats, so only there; empty elsewhere.
    FormatTables VividTables(SP<IDataVideo> const& frame)
    {
        if (!MapsByTables(frame) || DescribeFormat(frame->GetPixelFormat()).isPlanarYuv)
            return {};
        return TablesOf(*frameFactory, frame->GetPixelFormat(), [&](SP<IDataVideo> ramp) { return VividSteps(ramp); });
    }

    SP<IDataVideo> Vivid(SP<IDataVideo> const& frame)
    {
        auto const found = VividTables(frame);
        if (!found.tables.empty())
            return Mapped(*frameFactory, frame, found);
        return VividSteps(frame);
    }

    void Enhance(SP<IDataVideo>& frame)
    {
        // The converter writes a new frame unless the photo is in its format already; the luma equaliser
        // never writes into the mask it is given.
        SP<IDataVideo> work = frame;
        yuvConverter->Process(work);
        if (work == frame)
            work = frame->Clone(IDataVideo::CloneDeep);
        SP<IDataVideo> mask = frameFactory->CreateFrameUnfilled(PIX_FMT_GRAY8, work->GetFrameInfo());
        CopyPlane(SP<IDataVideo const>(work)->GetPlane(0), mask->GetPlane(0));
        SP<IDataVideo> lumaCopy = mask;
        clahe->Process(lumaCopy);
        CopyPlane(SP<IDataVideo const>(lumaCopy)->GetPlane(0), work->GetPlane(0));
        LetGo(lumaCopy, mask);

        colorBalance->SetSettings(static_cast<Settings const&>(BalanceShift(-30)));
        colorBalance->Process(mask);
        ByteTable threshold{};
        for (int v = 0; v < 256; ++v)
            threshold[v] = v > 39 ? 255 : 0;
        MapPlane(mask->GetPlane(0), mask->GetPlane(0), threshold);
        SettingsEffectBlur blurSettings(static_cast<SettingsEffectBlur::Algorithm>(1));
        blurSettings.value1 = 2;
        blurSettings.radiusX = 100.0;
        blurSettings.radiusY = 100.0;
        blur->SetSettings(static_cast<Settings const&>(blurSettings));
        blur->Process(mask);

        if (!EnhanceInStrips(frame, work, mask))
            BlendLayers(frame, work, mask);
        LetGo(mask);

        SettingsEffectColorBalanceAuto tone;
        tone.autoTone = true;
        if (ToneInPlace(work, tone)) {
            frame = work;
            return;
        }
        colorBalanceAuto->SetSettings(static_cast<Settings const&>(tone));
        SP<IDataVideo> toned = work;
        colorBalanceAuto->Process(toned);
        LetGo(work, toned);
        frame = toned;
    }

    // The automatic tone written into the work frame, which only this effect holds, a strip of rows at a time, with
    // the bytes of the tone effect: its result would otherwise be a third frame beside the photo and the work frame.
    // False, having done nothing, where the tone effect would not work in strips either.
    bool ToneInPlace(SP<IDataVideo> const& work, SettingsEffectColorBalanceAuto const& tone) const
    {
        if (!SuitsStrips(*work))
            return false;
        PixFmt const format = work->GetPixelFormat();
        if (AutoLevels::Formats().count(format) != 0)
            return false;
        auto const& list = AutoLevels::FormatList();
        std::vector<std::int32_t> const counted(list.begin(), list.end());
        AutoLevels(tone).MapInStrips(work, work, ConversionTarget(counted, true, format), *frameFactory);
        return true;
    }

    // The mix of the lighter and darker balances and the vivid frame over the darker one where the mask is bright,
    // each blended onto the work frame.
    void BlendLayers(SP<IDataVideo> const& frame, SP<IDataVideo>& work, SP<IDataVideo>& mask)
    {
        SP<IDataVideo> darker = Balanced(frame, -25);
        SP<IDataVideo> lighter = LightAndDarkMix(frame, darker);
        yuvConverter->Process(lighter);
        blender->Process(work, lighter);
        // Frames are let go as soon as the steps are done with them, so that the later ones reuse their memory.
        lighter.reset();

        SP<IDataVideo> vivid = Vivid(frame);

        SP<IDataVideo> maskRef = mask;
        alphaExtractor->SetSettings(static_cast<Settings const&>(SettingsEffectExtraAlphaExtractor(sourcePixelFormat)));
        alphaExtractor->Process(maskRef);
        auto const extra = static_cast<std::size_t>(DescribeFormat(darker->GetPixelFormat()).planeCount);
        darker->SetExtraPlane(extra, SP<IDataVideo const>(mask)->GetPlane(0));
        darker->SetExtraPlane(extra + 1, SP<IDataVideo const>(maskRef)->GetPlane(0));

        blender->SetSettings(static_cast<Settings const&>(BlendValue(255)));
        blender->Process(vivid, darker);
        darker.reset();
        mask.reset();
        maskRef.reset();
        blender->SetSettings(static_cast<Settings const&>(BlendValue(127)));
        yuvConverter->Process(vivid);
        blender->Process(work, vivid);
    }

    // `below` (a strip) with `over`, a strip of a frame in any format, blended onto it with the blender's settings,
    // converting `over` as the converter into the format of `below` would, through the strip `converted`.
    SP<IDataVideo> BlendOnto(SP<IDataVideo> below, SP<IDataVideo const> over, SP<IDataVideo> const& converted)
    {
        if (over->GetPixelFormat() != below->GetPixelFormat()) {
            SP<IDataVideo> const into = RowsOf(converted, 0, static_cast<int>(over->GetFrameInfo().height));
            ConvertPixelFormatInto(*over, *into, Color::Black());
            over = into;
        }
        blender->Process(below, over);
        return below;
    }

    // The enhanced frame converted back into the photo's format and blended with the photo, a strip of rows at a
    // time, as the back converter and the blender would do it on the whole frame.
    SP<IDataVideo> BackAndBlendInStrips(SP<IDataVideo> const& enhanced, SP<IDataVideo const> const& input)
    {
        PixFmt const format = input->GetPixelFormat();
        auto const info = input->GetFrameInfo();
        int const height = static_cast<int>(info.height);
        Conf::FrameInfo stripInfo = info;
        stripInfo.height = std::min<std::uint32_t>(info.height, STRIP_ROWS);
        SP<IDataVideo> const converted = enhanced->GetPixelFormat() != format
                                             ? frameFactory->CreateFrameUnfilled(format, stripInfo)
                                             : SP<IDataVideo>();
        SP<IDataVideo> const output = frameFactory->CreateFrameUnfilled(format, info);
        // The photo is only read.
        SP<IDataVideo> const photo = input->Clone(IDataVideo::CloneShared);
        for (int top = 0; top < height; top += STRIP_ROWS) {
            int const rows = std::min(STRIP_ROWS, height - top);
            SP<IDataVideo> strip = RowsOf(enhanced, top, rows);
            if (converted) {
                SP<IDataVideo> const into = RowsOf(converted, 0, rows);
                ConvertPixelFormatInto(*strip, *into, Color::Black());
                strip = into;
            }
            blender->Process(strip, RowsOf(photo, top, rows));
            CopyFrameInto(*strip, *RowsOf(output, top, rows));
            if (converted)
                DiscardRows(*enhanced, top, rows);
        }
        return output;
    }

    // Whether the frame can go through the layer steps a strip of rows at a time: one that suits strips, without
    // a palette (whose light mix is no table pass).
    static bool SuitsLayerStrips(IDataVideo const& frame)
    {
        return SuitsStrips(frame) && !DescribeFormat(frame.GetPixelFormat()).hasPalette;
    }

    // BlendLayers' steps a strip of rows at a time, each strip staying in the processor's cache, with the same
    // result: every step works on each pixel (or chroma block) alone. False, having done nothing, when the frame
    // does not suit.
    bool EnhanceInStrips(SP<IDataVideo> const& frame, SP<IDataVideo> const& work, SP<IDataVideo> const& mask)
    {
        if (!SuitsLayerStrips(*frame) || !MapsByTables(frame) || !SuitsLayerStrips(*work))
            return false;
        PixFmt const format = frame->GetPixelFormat();
        // The darker balance is a table pass too.
        colorBalance->SetSettings(static_cast<Settings const&>(BalanceShift(-25)));
        auto const dark = TablesOf(*frameFactory, format, [&](SP<IDataVideo> ramp) {
            colorBalance->Process(ramp);
            return ramp;
        });
        auto const light =
            TablesOf(*frameFactory, format, [&](SP<IDataVideo> ramp) { return LightAndDarkSteps(ramp); });
        if (dark.tables.empty() || light.tables.empty())
            return false;
        auto const vividTables = VividTables(frame);

        SP<IDataVideo> maskRef = mask;
        alphaExtractor->SetSettings(static_cast<Settings const&>(SettingsEffectExtraAlphaExtractor(sourcePixelFormat)));
        alphaExtractor->Process(maskRef);
        auto const extra = static_cast<std::size_t>(DescribeFormat(format).planeCount);
        auto const info = frame->GetFrameInfo();
        int const height = static_cast<int>(info.height);
        Conf::FrameInfo stripInfo = info;
        stripInfo.height = std::min<std::uint32_t>(info.height, STRIP_ROWS);
        SP<IDataVideo> const converted = format != work->GetPixelFormat()
                                             ? frameFactory->CreateFrameUnfilled(work->GetPixelFormat(), stripInfo)
                                             : SP<IDataVideo>();
        // The light mix above left the blender at 127.
        int blend = 127;
        auto const blendBy = [&](int value) {
            if (value != blend)
                blender->SetSettings(static_cast<Settings const&>(BlendValue(value)));
            blend = value;
        };
        for (int top = 0; top < height; top += STRIP_ROWS) {
            int const rows = std::min(STRIP_ROWS, height - top);
            SP<IDataVideo> const in = RowsOf(frame, top, rows);
            blendBy(127);
            SP<IDataVideo> const below = RowsOf(work, top, rows);
            SP<IDataVideo> const mixed = BlendOnto(below, Mapped(*frameFactory, in, light), converted);

            SP<IDataVideo> const darker = Mapped(*frameFactory, in, dark);
            darker->SetExtraPlane(extra, SP<IDataVideo const>(RowsOf(mask, top, rows))->GetPlane(0));
            darker->SetExtraPlane(extra + 1, SP<IDataVideo const>(RowsOf(maskRef, top, rows))->GetPlane(0));
            SP<IDataVideo> vivid = vividTables.tables.empty() ? VividSteps(in) : Mapped(*frameFactory, in, vividTables);
            blendBy(255);
            blender->Process(vivid, darker);
            blendBy(127);
            CopyFrameInto(*BlendOnto(mixed, vivid, converted), *below);
        }
        LetGo(maskRef, mask);
        return true;
    }

    SP<ITwoInputEffectVideo> blender;
    SP<IOneInputEffectVideo> blur;
    SP<IOneInputEffectVideo> clahe;
    SP<IOneInputEffectVideo> colorBalance;
    SP<IOneInputEffectVideo> colorBalanceAuto;
    SP<IOneInputEffectVideo> alphaExtractor;
    SP<IOneInputEffectVideo> backConverter;
    SP<IOneInputEffectVideo> yuvConverter;
    std::int32_t sourcePixelFormat = -1;
};

} // namespace

SP<IOneInputEffectVideo> CreateAutoEnhance(SP<IEffectFactory const> const& factory,
                                           SP<IFactoryDataVideo const> const& frameFactory)
{
    return MakeEffect<IOneInputEffectVideo, AutoEnhance>(factory, frameFactory);
}

} // namespace Kelvor::Proc
