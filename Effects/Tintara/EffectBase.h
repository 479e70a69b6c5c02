#pragma once

#include "Fenwarp/ImplNames.h"
#include "Fenwarp/PixFmtDescription.h"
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
        if (frame->GetPixelFormat() != sourcePixelFormat) {
            backPixelFormat = -1;
            sourcePixelFormat = frame->GetPixelFormat();
            auto const& allowed = GetAllowedPixelFormats();
            convertNeeded = !allowed.empty();
            if (convertNeeded) {
                if (!toAllowedConverter)
                    toAllowedConverter = Details::CreateConverter(this->factory);
                toAllowedConverter->SetSettings(
                    static_cast<Settings const&>(Details::ConverterSettings({allowed.begin(), allowed.end()})));
            }
        }
        if (convertNeeded)
            toAllowedConverter->Process(frame);
        ProcessInternalCSC(frame);
        if (frame->GetPixelFormat() == sourcePixelFormat || !CheckForConvertColorspaceToSource())
            return;
        if (frame->GetPixelFormat() != backPixelFormat) {
            backPixelFormat = frame->GetPixelFormat();
            toSourceConverter->SetSettings(
                static_cast<Settings const&>(Details::ConverterSettings({sourcePixelFormat})));
        }
        toSourceConverter->Process(frame);
    }

    virtual void ProcessInternalCSC(SP<IDataVideo>& frame) = 0;
    virtual bool CheckForConvertColorspaceToSource() const { return true; }
    virtual std::vector<PixFmt> const& GetAllowedPixelFormats() const
    {
        static std::vector<PixFmt> const formats{static_cast<PixFmt>(2)};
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
    using Base = EffectBaseCSC<Interface, S>;

    void ProcessInternalImpl(SP<IDataVideo>& frame) override
    {
        if (!WorksOnPixels() || !ProcessInStrips(frame))
            Base::ProcessInternalImpl(frame);
    }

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

    virtual void ProcessInternalCSCLuma(SP<IDataVideo>& frame) = 0;
    // True for a work routine whose result at a pixel depends on that pixel alone and which keeps the frame's
    // format: the frame then goes through the steps above a strip of rows at a time, each strip staying in the
    // processor's cache, with the same result.
    virtual bool WorksOnPixels() const { return false; }

    SP<IOneInputEffectVideo> lumaConverter;

private:
    static std::vector<std::int32_t> const& LumaFormats()
    {
        static std::vector<std::int32_t> const formats{5, 81};
        return formats;
    }

    // The steps of ProcessInternalImpl on strips of rows, converting as the converters do; the converters are
    // set up as for a whole frame. Only the planes that the steps keep are made: the luma of the incoming frame
    // and the rest of the work routine's result. False, having done nothing, when the frame does not suit.
    bool ProcessInStrips(SP<IDataVideo>& frame)
    {
        constexpr int STRIP = 64;
        PixFmt const source = frame->GetPixelFormat();
        auto const* from = PixFmtDescription::Find(source);
        auto const info = frame->GetFrameInfo();
        if (!from || info.width == 0 || info.height == 0 || STRIP % (1 << from->log2ChromaH) != 0)
            return false;
        if (source != this->sourcePixelFormat) {
            this->backPixelFormat = -1;
            this->sourcePixelFormat = source;
            auto const& allowed = this->GetAllowedPixelFormats();
            this->convertNeeded = !allowed.empty();
            if (this->convertNeeded) {
                if (!this->toAllowedConverter)
                    this->toAllowedConverter = Details::CreateConverter(this->factory);
                this->toAllowedConverter->SetSettings(
                    static_cast<Settings const&>(Details::ConverterSettings({allowed.begin(), allowed.end()})));
            }
        }
        auto const& allowed = this->GetAllowedPixelFormats();
        PixFmt work = source;
        if (this->convertNeeded && std::find(allowed.begin(), allowed.end(), source) == allowed.end()) {
            std::vector<std::int32_t> const listed(allowed.begin(), allowed.end());
            work = ConversionTarget(listed, true, source);
        }
        auto const& luma = LumaFormats();
        if (std::find(luma.begin(), luma.end(), work) != luma.end())
            return false;
        PixFmt const lumaFormat = ConversionTarget(luma, true, work);
        bool const back = lumaFormat != source && this->CheckForConvertColorspaceToSource();
        if (back && lumaFormat != this->backPixelFormat) {
            this->backPixelFormat = lumaFormat;
            this->toSourceConverter->SetSettings(
                static_cast<Settings const&>(Details::ConverterSettings({this->sourcePixelFormat})));
        }

        int const width = static_cast<int>(info.width);
        int const height = static_cast<int>(info.height);
        auto const strip = [&](PixFmt format) {
            Conf::FrameInfo size = info;
            size.height = static_cast<std::uint32_t>(std::min(STRIP, height));
            return this->frameFactory->CreateFrameUnfilled(format, size);
        };
        // A view of rows [top, top + rows) of a frame, or of the first rows of a strip frame.
        auto const rowsOf = [&](SP<IDataVideo> const& of, int top, int rows) {
            SP<IDataVideo> view = of->Clone(IDataVideo::CloneShared);
            view->SetRegion(0, top, width, rows);
            return view;
        };
        Color const pad = Color::Black();
        SP<IDataVideo> const converted = work != source ? strip(work) : SP<IDataVideo>();
        SP<IDataVideo> const output = this->frameFactory->CreateFrameUnfilled(back ? source : lumaFormat, info);
        SP<IDataVideo> const lumaStrip = back ? strip(lumaFormat) : SP<IDataVideo>();
        for (int top = 0; top < height; top += STRIP) {
            int const rows = std::min(STRIP, height - top);
            SP<IDataVideo> in = rowsOf(frame, top, rows);
            if (converted) {
                SP<IDataVideo> into = rowsOf(converted, 0, rows);
                ConvertPixelFormatInto(*in, *into, pad);
                in = into;
            }
            SP<IDataVideo> result = back ? rowsOf(lumaStrip, 0, rows) : rowsOf(output, top, rows);
            ConvertPixelFormatInto(*in, *result, pad, 1u);
            SP<IDataVideo> colour = in;
            ProcessInternalCSCLuma(colour);
            ConvertPixelFormatInto(*colour, *result, pad, ~1u);
            if (back)
                ConvertPixelFormatInto(*result, *rowsOf(output, top, rows), pad);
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
