#pragma once

#include "Fenwarp/ImplNames.h"
#include "Fenwarp/PixFmtDescription.h"
#include "Tintara/FrameStrips.h"
#include "Trivane/DataVideoTools.h"
#include "Trivane/IEffectFactory.h"
#include "Trivane/IFactoryDataVideo.h"
#include "Trivane/IOneInputEffectVideo.h"
#include "Trivane/ITwoInputEffectVideo.h"
#include "Trivane/IVarInputEffectVideo.h"
#include "Velmora/Property.h"
#include "Velmora/Timer.h"
#include "Zandry/PixelConversion.h"
#include "Zandry/SettingsColorspaceConverter.h"

#include <glog/logging.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

namespace Kelvor::Proc {
namespace Details {

template <class S, class = void>
struct HasIsEmpty : std::false_type {};
template <class S>
struct HasIsEmpty<S, std::void_t<decltype(std::declval<S const&>().IsEmpty())>> : std::true_type {};

template <class S, class = void>
struct HasEquality : std::false_type {};
template <class S>
struct HasEquality<S, std::void_t<decltype(std::declval<S const&>() == std::declval<S const&>())>> : std::true_type {};

// Settings without IsEmpty are never empty.
template <class S>
bool IsEmptySettings(S const& settings)
{
    if constexpr (HasIsEmpty<S>::value)
        return settings.IsEmpty();
    else
        return false;
}

inline SettingsColorspaceConverter ConverterSettings(std::vector<std::int32_t> const& formats)
{
    SettingsColorspaceConverter settings(formats, true);
    settings.SetPadColor(0, 0, 0);
    return settings;
}

inline SP<IOneInputEffectVideo> CreateConverter(SP<IEffectFactory const> const& factory)
{
    return factory->CreateOneInput(SettingsColorspaceConverter::CLASS_ID, ImplNames::DEFAULT,
                                   SP<IFactoryDataVideo const>());
}

} // namespace Details

// The settings an effect starts with and returns to on Reset; a class without a default constructor
// specialises it.
template <class S>
struct SettingsDefaults {
    static S Make() { return S(); }
};

// What every effect of the plug-in shares: the factories it was made with, its typed settings,
// its trace name and its statistics. The concrete effect adds reference counting and the work.
template <class Interface, class S>
class EffectBase : public Interface {
public:
    EffectBase(SP<IEffectFactory const> factory_, SP<IFactoryDataVideo const> const& frameFactory_)
        : factory(std::move(factory_)), frameFactory(frameFactory_)
    {}

    void Reset() override { settings = SettingsDefaults<S>::Make(); }

    virtual void SetSettings(S const& s)
    {
        if constexpr (Details::HasEquality<S>::value)
            if (settings == s)
                return;
        this->Reset();
        settings = s;
    }
    void SetSettings(Settings const& s) override { SetSettings(dynamic_cast<S const&>(s)); }
    void SetSettings(Core::Property const&) override {}

    Core::Property GetSettings() const override { return Core::Property(); }
    Settings const& GetSettingsBase() const override { return settings; }

    Core::Property GetStatistic() const override
    {
        Core::Property statistic = Core::MakeStatistics("GetStatistic", timeTotal, callCount);
        statistic.SetChildT(Core::PerformanceTimer::IMPL_NAME, TraceName());
        UpdateStatistic(statistic);
        return statistic;
    }
    virtual void UpdateStatistic(Core::Property&) const {}

    static std::string const& TraceName()
    {
        static std::string const name = S::CLASS_ID + "_" + ImplNames::KELVOR;
        return name;
    }

protected:
    // True when the run is to be skipped; logs the start and, when skipped, the reason.
    bool StartRun() const
    {
        VLOG(30) << TraceName() << " starts";
        if (!Details::IsEmptySettings(settings))
            return false;
        VLOG(30) << TraceName() << " is empty";
        return true;
    }
    void EndRun()
    {
        ++callCount;
        VLOG(30) << TraceName() << " done";
    }

    SP<IEffectFactory const> factory;
    SP<IFactoryDataVideo const> frameFactory;
    S settings = SettingsDefaults<S>::Make();
    std::int64_t timeTotal = 0;
    std::uint64_t callCount = 0;
};

// A one-input effect: the work routine may change the frame or replace it; the frame's two
// carried attributes pass to whatever frame it leaves.
template <class Interface, class S>
class EffectBaseOneInput : public EffectBase<Interface, S> {
public:
    using EffectBase<Interface, S>::EffectBase;

    void Process(SP<IDataVideo>& frame) override
    {
        if (this->StartRun())
            return;
        std::int64_t const attribute0 = frame->GetAttribute(0);
        std::int64_t const attribute1 = frame->GetAttribute(1);
        ProcessInternalImpl(frame);
        frame->SetAttribute(0, attribute0);
        frame->SetAttribute(1, attribute1);
        this->EndRun();
    }
    void UpdateFormatCodec(SP<Conf::IFormatCodecVideo>&) override {}

protected:
    virtual void ProcessInternalImpl(SP<IDataVideo>& frame) = 0;
};

// A two-input effect: changes the first frame using the second.
template <class Interface, class S>
class EffectBaseTwoInput : public EffectBase<Interface, S> {
public:
    using EffectBase<Interface, S>::EffectBase;

    void Process(SP<IDataVideo>& frame, SP<IDataVideo const> const& second) override
    {
        if (this->StartRun())
            return;
        ProcessInternalImpl(frame, second);
        this->EndRun();
    }

protected:
    virtual void ProcessInternalImpl(SP<IDataVideo>& frame, SP<IDataVideo const> const& second) = 0;
};

// A one-input effect whose work routine sees the frame in one of its allowed pixel formats; the
// result goes back to the incoming format unless the effect says otherwise.
template <class Interface, class S>
class EffectBaseCSC : public EffectBaseOneInput<Interface, S> {
public:
    EffectBaseCSC(SP<IEffectFactory const> factory_, SP<IFactoryDataVideo const> const& frameFactory_)
        : EffectBaseOneInput<Interface, S>(std::move(factory_), frameFactory_),
          toSourceConverter(Details::CreateConverter(this->factory))
    {}

    void UpdateFormatCodec(SP<Conf::IFormatCodecVideo>& format) override
    {
        if (convertNeeded && toAllowedConverter)
            toAllowedConverter->UpdateFormatCodec(format);
        if (CheckForConvertColorspaceToSource())
            toSourceConverter->UpdateFormatCodec(format);
    }

protected:
    void ProcessInternalImpl(SP<IDataVideo>& frame) override
    {
        if (WorksOnPixels() && ProcessInStrips(frame))
            return;
        UpdateSourceFormat(frame->GetPixelFormat());
        if (convertNeeded)
            toAllowedConverter->Process(frame);
        ProcessInternalCSC(frame);
        if (frame->GetPixelFormat() == sourcePixelFormat || !CheckForConvertColorspaceToSource())
            return;
        UpdateBackFormat(frame->GetPixelFormat());
        toSourceConverter->Process(frame);
    }

    // Sets the converters up for frames in `source` when the format changes.
    void UpdateSourceFormat(PixFmt source)
    {
        if (source == sourcePixelFormat)
            return;
        backPixelFormat = -1;
        sourcePixelFormat = source;
        auto const& allowed = GetAllowedPixelFormats();
        convertNeeded = !allowed.empty();
        if (convertNeeded) {
            if (!toAllowedConverter)
                toAllowedConverter = Details::CreateConverter(this->factory);
            toAllowedConverter->SetSettings(
                static_cast<Settings const&>(Details::ConverterSettings({allowed.begin(), allowed.end()})));
        }
    }
    // Sets the way back up for results in `format` when that changes.
    void UpdateBackFormat(PixFmt format)
    {
        if (format == backPixelFormat)
            return;
        backPixelFormat = format;
        toSourceConverter->SetSettings(static_cast<Settings const&>(Details::ConverterSettings({sourcePixelFormat})));
    }
    // The format the work routine sees a frame in `source` in, as the inward converter chooses it.
    PixFmt WorkFormat(PixFmt source) const
    {
        auto const& allowed = GetAllowedPixelFormats();
        if (!convertNeeded || std::find(allowed.begin(), allowed.end(), source) != allowed.end())
            return source;
        return ConversionTarget(std::vector<std::int32_t>(allowed.begin(), allowed.end()), true, source);
    }

    // True for a work routine whose result at a pixel depends on that pixel alone: the frame then goes through
    // the steps a strip of rows at a time, each strip staying in the processor's cache, with the same result.
    virtual bool WorksOnPixels() const { return false; }

    // True for a work routine that works on pixels (see WorksOnPixels), keeps the frame's format, changes the colours
    // the same way in every allowed format and can change rows of colours (ChangeRowColours) as it changes frames:
    // a frame without alpha then goes through the steps a row at a time, with no frame between them.
    virtual bool ChangesRowColours() const { return false; }
    virtual void ChangeRowColours(ColourRow const&) {}

    static bool WithoutAlpha(PixFmt format)
    {
        auto const* d = PixFmtDescription::Find(format);
        return d && !d->hasAlpha && !d->hasPalette;
    }

    // A frame of `format` as wide as `info` and a strip high.
    SP<IDataVideo> StripFrame(PixFmt format, Conf::FrameInfo info) const
    {
        info.height = std::min<std::uint32_t>(info.height, STRIP_ROWS);
        return this->frameFactory->CreateFrameUnfilled(format, info);
    }

    // The steps of ProcessInternalImpl on strips of rows, converting as the converters do and setting them up
    // as for the whole frame. False, having done nothing, when the frame does not suit.
    virtual bool ProcessInStrips(SP<IDataVideo>& frame)
    {
        if (!SuitsStrips(*frame))
            return false;
        PixFmt const source = frame->GetPixelFormat();
        UpdateSourceFormat(source);
        PixFmt const work = WorkFormat(source);
        // Without a conversion in, the strips would only add a copy of the result.
        if (work == source)
            return false;
        auto const info = frame->GetFrameInfo();
        if (ChangesRowColours() && WithoutAlpha(source) && WithoutAlpha(work)) {
            bool const back = CheckForConvertColorspaceToSource();
            if (back)
                UpdateBackFormat(work);
            SP<IDataVideo> const output = this->frameFactory->CreateFrameUnfilled(back ? source : work, info);
            ConvertChangingColoursInto(*frame, *output, [this](ColourRow const& row) { ChangeRowColours(row); });
            frame = output;
            return true;
        }
        int const height = static_cast<int>(info.height);
        Color const pad = Color::Black();
        SP<IDataVideo> const converted = StripFrame(work, info);
        SP<IDataVideo> output;
        bool back = false;
        for (int top = 0; top < height; top += STRIP_ROWS) {
            int const rows = std::min(STRIP_ROWS, height - top);
            SP<IDataVideo> in = RowsOf(converted, 0, rows);
            ConvertPixelFormatInto(*RowsOf(frame, top, rows), *in, pad);
            ProcessInternalCSC(in);
            if (!output) {
                PixFmt const result = in->GetPixelFormat();
                back = result != source && CheckForConvertColorspaceToSource();
                if (back)
                    UpdateBackFormat(result);
                output = this->frameFactory->CreateFrameUnfilled(back ? source : result, info);
            }
            SP<IDataVideo> const target = RowsOf(output, top, rows);
            if (back) {
                ConvertPixelFormatInto(*in, *target, pad);
                continue;
            }
            CopyFrameInto(*in, *target);
        }
        frame = output;
        return true;
    }

    virtual void ProcessInternalCSC(SP<IDataVideo>& frame) = 0;
    virtual bool CheckForConvertColorspaceToSource() const { return true; }
    virtual std::vector<PixFmt> const& GetAllowedPixelFormats() const
    {
        static std::vector<PixFmt> const formats{PIX_FMT_RGB24};
        return formats;
    }

    bool convertNeeded = true;
    SP<IOneInputEffectVideo> toAllowedConverter;
    SP<IOneInputEffectVideo> toSourceConverter;
    std::int32_t sourcePixelFormat = -1;
    std::int32_t backPixelFormat = -1;
};

// A CSC effect that keeps the input's luma and takes only the colour of its work routine.
template <class Interface, class S>
class EffectBaseCSCLuma : public EffectBaseCSC<Interface, S> {
public:
    EffectBaseCSCLuma(SP<IEffectFactory const> factory_, SP<IFactoryDataVideo const> const& frameFactory_)
        : EffectBaseCSC<Interface, S>(std::move(factory_), frameFactory_),
          lumaConverter(Details::CreateConverter(this->factory))
    {
        lumaConverter->SetSettings(static_cast<Settings const&>(Details::ConverterSettings(LumaFormats())));
    }

protected:
    void ProcessInternalCSC(SP<IDataVideo>& frame) override
    {
        SP<IDataVideo> incoming = frame;
        lumaConverter->Process(incoming);
        ProcessInternalCSCLuma(frame);
        SP<IDataVideo> result = frame;
        lumaConverter->Process(result);
        CopyPlane(SP<IDataVideo const>(incoming)->GetPlane(0), result->GetPlane(0));
        frame = result;
    }

    // A work routine that works on pixels (see WorksOnPixels) must also keep the frame's format.
    virtual void ProcessInternalCSCLuma(SP<IDataVideo>& frame) = 0;

    SP<IOneInputEffectVideo> lumaConverter;

private:
    static std::vector<std::int32_t> const& LumaFormats()
    {
        static std::vector<std::int32_t> const formats{PIX_FMT_YUV444P, PIX_FMT_YUVA444P};
        return formats;
    }

    // The luma-keeping steps on strips of rows; only the planes that the steps keep are made: the luma of the
    // incoming frame and the rest of the work routine's result.
    bool ProcessInStrips(SP<IDataVideo>& frame) override
    {
        if (!SuitsStrips(*frame))
            return false;
        PixFmt const source = frame->GetPixelFormat();
        this->UpdateSourceFormat(source);
        PixFmt const work = this->WorkFormat(source);
        auto const& luma = LumaFormats();
        if (std::find(luma.begin(), luma.end(), work) != luma.end())
            return false;
        PixFmt const lumaFormat = ConversionTarget(luma, true, work);
        bool const back = lumaFormat != source && this->CheckForConvertColorspaceToSource();
        if (back)
            this->UpdateBackFormat(lumaFormat);

        auto const info = frame->GetFrameInfo();
        if (back && lumaFormat == PIX_FMT_YUV444P && this->ChangesRowColours() && this->WithoutAlpha(source) &&
            this->WithoutAlpha(work)) {
            // The work format, packed colours without alpha, holds the colours the incoming frame is read as.
            SP<IDataVideo> const output = this->frameFactory->CreateFrameUnfilled(source, info);
            ChangeColoursKeepingLumaInto(*frame, *output,
                                         [this](ColourRow const& row) { this->ChangeRowColours(row); });
            frame = output;
            return true;
        }
        int const height = static_cast<int>(info.height);
        int const strip = STRIP_ROWS;
        Color const pad = Color::Black();
        SP<IDataVideo> const converted = work != source ? this->StripFrame(work, info) : SP<IDataVideo>();
        SP<IDataVideo> const output = this->frameFactory->CreateFrameUnfilled(back ? source : lumaFormat, info);
        SP<IDataVideo> const lumaStrip = back ? this->StripFrame(lumaFormat, info) : SP<IDataVideo>();
        for (int top = 0; top < height; top += strip) {
            int const rows = std::min(strip, height - top);
            SP<IDataVideo> in = RowsOf(frame, top, rows);
            if (converted) {
                SP<IDataVideo> into = RowsOf(converted, 0, rows);
                ConvertPixelFormatInto(*in, *into, pad);
                in = into;
            }
            SP<IDataVideo> result = back ? RowsOf(lumaStrip, 0, rows) : RowsOf(output, top, rows);
            ConvertPixelFormatInto(*in, *result, pad, 1u);
            SP<IDataVideo> colour = in;
            ProcessInternalCSCLuma(colour);
            ConvertPixelFormatInto(*colour, *result, pad, ~1u);
            if (back)
                ConvertPixelFormatInto(*result, *RowsOf(output, top, rows), pad);
        }
        frame = output;
        return true;
    }
};

// A var-input effect: makes one frame from a list of frames, and may rewrite the list it was handed
// (the tile cutter leaves its tiles there). Frame attributes are not carried; an effect that needs
// them copies them itself.
template <class Interface, class S>
class EffectBaseVarInput : public EffectBase<Interface, S> {
public:
    using EffectBase<Interface, S>::EffectBase;

    SP<IDataVideo> Process(std::vector<SP<IDataVideo>> const& frames) override
    {
        if (this->StartRun())
            return SP<IDataVideo>();
        SP<IDataVideo> result = ProcessInternalImpl(frames);
        this->EndRun();
        return result;
    }

protected:
    virtual SP<IDataVideo> ProcessInternalImpl(std::vector<SP<IDataVideo>> const& frames) = 0;
};

// Makes an effect of class T holding one reference, as the interface of its kind. A constructor
// that throws releases what it built.
template <class Kind, class T>
SP<Kind> MakeEffect(SP<IEffectFactory const> const& factory, SP<IFactoryDataVideo const> const& frameFactory)
{
    return SP<Kind>(new RefCounted<T>(factory, frameFactory));
}

} // namespace Kelvor::Proc
