/*
 * Exercises the effect base templates through small effects whose arithmetic is easy to predict.
 * SetSettings stores the settings and resets the effect when they differ; Process then skips empty
 * settings, or runs the subclass hook and restores the frame's attributes. The CSC bases add a
 * conversion into an allowed format before the hook and one back to the source format after it,
 * with converters taken from the factory the effect was made with. That is why a recording factory
 * can show when they are reconfigured. The later tests demand that processing by strips or rows
 * gives the same bytes as whole-frame processing.
 */
#include "TintaraFixture.h"

#include "Tintara/EffectBase.h"

#include "Zandry/ChannelTables.h"
#include "Zandry/PixelConversion.h"

#include "TestSupport/RecordingEffectFactory.h"
#include "TestSupport/VerboseLogCapture.h"

namespace Kelvor::Proc {
namespace {

using namespace Testing;

// Settings of the test effects: empty at 0.
class TestSettings : public SettingsBase<TestSettings> {
public:
    static const std::string CLASS_ID;
    TestSettings() = default;
    explicit TestSettings(int value_) : value(value_) {}
    // The reset test depends on this comparison: setting 3 after 3 must keep the effect's state, 4
    // after 3 must not.
    bool operator==(TestSettings const& other) const { return value == other.value; }
    // A default-constructed effect therefore does nothing; tests that want the hook to run must
    // set a value other than 0 first.
    bool IsEmpty() const { return value == 0; }
    int value = 0;
};
// The log tests search for this id, an underscore and the implementation name, so changing it
// means changing their expectations.
const std::string TestSettings::CLASS_ID = "EFFECT_TEST";

// Adds its value to every byte of a copy of the frame; counts its resets.
class AddEffect : public EffectBaseOneInput<IOneInputEffectVideo, TestSettings> {
public:
    using EffectBaseOneInput::EffectBaseOneInput;
    void Reset() override
    {
        ++resets;
        // The base version must still run; the counter is only an addition to it.
        EffectBaseOneInput::Reset();
    }
    int resets = 0;

protected:
    void ProcessInternalImpl(SP<IDataVideo>& frame) override
    {
        auto copy = frame->Clone(IDataVideo::CloneDeep);
        // Clears both attributes on purpose: if they are present after Process, the base must have
        // put them back, not the clone.
        copy->SetAttribute(0, 0);
        copy->SetAttribute(1, 0);
        for (std::size_t i = 0; i < copy->GetPlaneCount(); ++i) {
            auto plane = copy->GetPlane(i);
            // Walks rowBytes within a row but steps by stride between rows, so padding at the end
            // of a row is left alone. Sums wrap at 256, for example 250 + 10 gives 4.
            for (int y = 0; y < plane.rows; ++y)
                for (int x = 0; x < plane.rowBytes; ++x)
                    plane.data[y * plane.stride + x] =
                        static_cast<std::uint8_t>(plane.data[y * plane.stride + x] + settings.value);
        }
        frame = copy;
    }
};

// Works in format 5 and inverts the luma; the luma-keeping variant below must undo that.
template <template <class, class> class Base>
class InvertEffect : public Base<IOneInputEffectVideo, TestSettings> {
public:
    using Base<IOneInputEffectVideo, TestSettings>::Base;

protected:
    // A one-entry list forces a conversion for every other input format, which is what the
    // converter tests count.
    std::vector<PixFmt> const& GetAllowedPixelFormats() const override
    {
        static std::vector<PixFmt> const formats{PIX_FMT_YUV444P};
        return formats;
    }
    void Invert(SP<IDataVideo>& frame)
    {
        auto copy = frame->Clone(IDataVideo::CloneDeep);
        // Plane 0 is the luma in this format; the chroma planes keep the clone's values. A luma of
        // 20 becomes 235.
        auto plane = copy->GetPlane(0);
        for (int y = 0; y < plane.rows; ++y)
            for (int x = 0; x < plane.rowBytes; ++x)
                plane.data[y * plane.stride + x] = static_cast<std::uint8_t>(255 - plane.data[y * plane.stride + x]);
        frame = copy;
    }
};

class InvertCSC : public InvertEffect<EffectBaseCSC> {
public:
    using InvertEffect::InvertEffect;

protected:
    void ProcessInternalCSC(SP<IDataVideo>& frame) override { Invert(frame); }
};

class InvertCSCLuma : public InvertEffect<EffectBaseCSCLuma> {
public:
    using InvertEffect::InvertEffect;

protected:
    void ProcessInternalCSCLuma(SP<IDataVideo>& frame) override { Invert(frame); }
};

// Accepts any format and leaves the frame in 4:4:4; the second one keeps that format.
class AnyToYuv : public EffectBaseCSC<IOneInputEffectVideo, TestSettings> {
public:
    using EffectBaseCSC::EffectBaseCSC;

protected:
    std::vector<PixFmt> const& GetAllowedPixelFormats() const override
    {
        // An empty list means no restriction, so the hook receives the frame in its original
        // format.
        static std::vector<PixFmt> const none;
        return none;
    }
    void ProcessInternalCSC(SP<IDataVideo>& frame) override
    {
        // Recorded before the conversion, so the test can tell what the base handed in.
        seen = frame->GetPixelFormat();
        frame = ConvertTo5(frame);
    }
    static SP<IDataVideo> ConvertTo5(SP<IDataVideo> const& frame)
    {
        auto converter = Effects()->CreateOneInput(SettingsColorspaceConverter::CLASS_ID, ImplNames::DEFAULT, {});
        converter->SetSettings(static_cast<Settings const&>(SettingsColorspaceConverter({5}, true)));
        // Process replaces the pointer it is given, so it works on a second pointer and the
        // caller's one stays as it was.
        SP<IDataVideo> result = frame;
        converter->Process(result);
        return result;
    }

public:
    // -1 means the hook has not run yet.
    int seen = -1;
};

class AnyToYuvKept : public AnyToYuv {
public:
    using AnyToYuv::AnyToYuv;

protected:
    // Turns off the conversion back to the source format, so the 4:4:4 frame made by the hook
    // reaches the caller.
    bool CheckForConvertColorspaceToSource() const override { return false; }
};

// Shifts red, green and blue by different amounts in the packed formats; with `Strips` the template runs it
// a strip of rows at a time.
template <template <class, class> class Base, bool Strips>
class ShiftEffect : public Base<IOneInputEffectVideo, TestSettings> {
public:
    using Base<IOneInputEffectVideo, TestSettings>::Base;

protected:
    std::vector<PixFmt> const& GetAllowedPixelFormats() const override
    {
        static std::vector<PixFmt> const formats{PIX_FMT_RGB24, PIX_FMT_BGR24, PIX_FMT_RGBA, PIX_FMT_BGRA};
        return formats;
    }
    // The single switch between the two variants: false gives the hook whole frames, true lets the
    // template pass it strips. The hook's code is the same for both, so a difference in output
    // comes from the template.
    bool WorksOnPixels() const override { return Strips; }
    void Shift(SP<IDataVideo>& frame)
    {
        // The tables saturate instead of wrapping: up turns 230 into 255, down turns 20 into 0,
        // and twice turns 130 into 255. The three differ so that swapped channels show up in the
        // comparison.
        std::array<std::uint8_t, 256> up{}, down{}, twice{};
        for (int v = 0; v < 256; ++v) {
            up[v] = static_cast<std::uint8_t>(std::min(255, v + 40));
            down[v] = static_cast<std::uint8_t>(std::max(0, v - 25));
            twice[v] = static_cast<std::uint8_t>(std::min(255, 2 * v));
        }
        SP<IDataVideo const> const source(frame);
        auto out = this->frameFactory->CreateFrameUnfilled(source->GetPixelFormat(), source->GetFrameInfo());
        // No channel order is passed here, so up acts on whichever colour comes first in memory:
        // red in RGB24, blue in BGR24.
        ApplyChannelTables(source->GetPlane(0), out->GetPlane(0), source->GetPlane(0).bytesPerPixel, up, down, twice);
        frame = out;
    }
};

template <bool Strips>
class ShiftCSC : public ShiftEffect<EffectBaseCSC, Strips> {
public:
    using ShiftEffect<EffectBaseCSC, Strips>::ShiftEffect;

protected:
    // The explicit this is needed because the base depends on a template parameter, and an
    // unqualified name would not be looked up there.
    void ProcessInternalCSC(SP<IDataVideo>& frame) override { this->Shift(frame); }
};

// The same, keeping the luma.
template <bool Strips>
class ShiftCSCLuma : public ShiftEffect<EffectBaseCSCLuma, Strips> {
public:
    using ShiftEffect<EffectBaseCSCLuma, Strips>::ShiftEffect;

protected:
    void ProcessInternalCSCLuma(SP<IDataVideo>& frame) override { this->Shift(frame); }
};

// A shift in formats of red first only, so that it acts on red, green and blue in every format; with `Rows` it
// changes rows of colours too, and frames without alpha go through the row pipelines.
template <class Shift, bool Rows>
class RedFirst : public Shift {
public:
    using Shift::Shift;

protected:
    std::vector<PixFmt> const& GetAllowedPixelFormats() const override
    {
        static std::vector<PixFmt> const formats{PIX_FMT_RGB24, PIX_FMT_RGBA};
        return formats;
    }
    // Unlike WorksOnPixels, this announces ChangeRowColours below, which takes separate red, green
    // and blue rows and needs no packed frame.
    bool ChangesRowColours() const override { return Rows; }
    void ChangeRowColours(ColourRow const& row) override
    {
        for (int x = 0; x < row.width; ++x) {
            // Must stay the same arithmetic as the tables in ShiftEffect, since the results are
            // compared byte for byte. A pixel of 230, 20, 100 becomes 255, 0, 200 on both paths.
            row.r[x] = static_cast<std::uint8_t>(std::min(255, row.r[x] + 40));
            row.g[x] = static_cast<std::uint8_t>(std::max(0, row.g[x] - 25));
            row.b[x] = static_cast<std::uint8_t>(std::min(255, 2 * row.b[x]));
        }
    }
};

template <class T>
SP<T> Make(SP<IEffectFactory const> const& factory)
{
    // The factory given here is the one the effect gets its converters from, so passing a
    // recording one makes their settings visible to the test.
    return SP<T>(new RefCounted<T>(factory, IFactoryDataVideo::Default()));
}

TEST(EffectBaseTest, EmptySettingsSkipTheRunAndLeaveTheFrame)
{
    // No SetSettings call follows, so the value is still 0 and the settings count as empty.
    auto effect = Make<AddEffect>(Effects());
    auto const input = PackedFrame(PIX_FMT_GRAY8, 2, 1, {10, 20});
    SP<IDataVideo> frame = input;
    TestSupport::VerboseLogCapture log(30);
    effect->Process(frame);
    // Same pointer, not just same content: a skipped run must not even copy the frame.
    EXPECT_EQ(frame.get(), input.get());
    EXPECT_EQ(PlaneBytes(frame), (std::vector<std::uint8_t>{10, 20}));
    EXPECT_TRUE(log.Has("EFFECT_TEST_" + ImplNames::KELVOR + " is empty"));
    EXPECT_FALSE(log.Has("EFFECT_TEST_" + ImplNames::KELVOR + " done"));
    EXPECT_EQ(CallCount(*effect), 0u);
}

TEST(EffectBaseTest, ARunIsTracedCountedAndCarriesTheAttributesToTheNewFrame)
{
    auto effect = Make<AddEffect>(Effects());
    effect->SetSettings(static_cast<Settings const&>(TestSettings(3)));
    SP<IDataVideo> frame = PackedFrame(PIX_FMT_GRAY8, 2, 1, {10, 20});
    frame->SetAttribute(0, 77);
    frame->SetAttribute(1, -5);
    // Holds on to the old frame, so its address cannot be reused by the new one and the comparison
    // below stays meaningful.
    auto const input = frame;
    TestSupport::VerboseLogCapture log(30);
    effect->Process(frame);
    EXPECT_NE(frame.get(), input.get());
    EXPECT_EQ(PlaneBytes(frame), (std::vector<std::uint8_t>{13, 23}));
    EXPECT_EQ(frame->GetAttribute(0), 77);
    EXPECT_EQ(frame->GetAttribute(1), -5);
    EXPECT_TRUE(log.Has("EFFECT_TEST_" + ImplNames::KELVOR + " starts"));
    EXPECT_TRUE(log.Has("EFFECT_TEST_" + ImplNames::KELVOR + " done"));
    EXPECT_EQ(CallCount(*effect), 1u);
}

TEST(EffectBaseTest, EqualSettingsKeepTheEffectsStateAndOthersResetIt)
{
    auto effect = Make<AddEffect>(Effects());
    effect->SetSettings(static_cast<Settings const&>(TestSettings(3)));
    // Going from the default 0 to 3 is already a change, so the count starts at 1.
    EXPECT_EQ(effect->resets, 1);
    effect->SetSettings(static_cast<Settings const&>(TestSettings(3)));
    EXPECT_EQ(effect->resets, 1);
    effect->SetSettings(static_cast<Settings const&>(TestSettings(4)));
    EXPECT_EQ(effect->resets, 2);
    // Settings of another class are refused by an exception, and the check after it shows that the
    // settings 4 survive the failed call.
    EXPECT_THROW(effect->SetSettings(static_cast<Settings const&>(SettingsColorspaceConverter())), std::bad_cast);
    EXPECT_TRUE(effect->GetSettingsBase().IsEqualTo(TestSettings(4)));
}

// The converter settings that a CSC effect hands out, in order, as their first pixel format.
std::vector<int> ConverterTargets(TestSupport::RecordingEffectFactory const& factory)
{
    std::vector<int> targets;
    // Reads the first entry of each format list, so every recorded converter setting must name at
    // least one format.
    for (auto const& s : factory.SettingsOf<SettingsColorspaceConverter>(SettingsColorspaceConverter::CLASS_ID))
        targets.push_back(s.formats.front());
    return targets;
}

TEST(EffectBaseTest, ACscEffectReconfiguresItsConvertersOnlyWhenTheFormatChanges)
{
    SP<TestSupport::RecordingEffectFactory> factory(new TestSupport::RecordingEffectFactory(Effects()));
    auto effect = Make<InvertCSC>(factory);
    effect->SetSettings(static_cast<Settings const&>(TestSettings(1)));
    std::vector<int> formats;
    for (PixFmt format : {PIX_FMT_RGB24, PIX_FMT_RGB24, PIX_FMT_YUV420P, PIX_FMT_RGB24}) {
        // Each round uses a fresh frame, so only the format can tell the effect that its source
        // has changed.
        SP<IDataVideo> frame = PackedFrame(format, 4, 2, std::vector<std::uint8_t>(24, 90));
        effect->Process(frame);
        formats.push_back(frame->GetPixelFormat());
    }
    EXPECT_EQ(formats, (std::vector<int>{2, 2, 0, 2}));
    // Into 5 and back to 2, nothing for the second frame of the same format, then 0 and 2 again.
    EXPECT_EQ(ConverterTargets(*factory), (std::vector<int>{5, 2, 5, 0, 5, 2}));
}

TEST(EffectBaseTest, ACscLumaEffectKeepsTheLumaOfItsInput)
{
    std::vector<std::uint8_t> luma;
    for (int i = 0; i < 16; ++i)
        luma.push_back(static_cast<std::uint8_t>(20 + 13 * i));
    // Builds a new frame per call, so that the two effects start from equal but separate inputs.
    // Luma runs from 20 to 215 in steps of 13 while the chroma is constant.
    auto build = [&] {
        auto frame = PackedFrame(PIX_FMT_YUV444P, 16, 1, luma);
        auto u = frame->GetPlane(1);
        auto v = frame->GetPlane(2);
        for (int x = 0; x < 16; ++x) {
            u.data[x] = 100;
            v.data[x] = 150;
        }
        return frame;
    };
    auto plain = Make<InvertCSC>(Effects());
    auto keeping = Make<InvertCSCLuma>(Effects());
    for (auto* effect :
         {static_cast<IOneInputEffectVideo*>(plain.get()), static_cast<IOneInputEffectVideo*>(keeping.get())})
        effect->SetSettings(static_cast<Settings const&>(TestSettings(1)));
    SP<IDataVideo> inverted = build();
    plain->Process(inverted);
    SP<IDataVideo> kept = build();
    keeping->Process(kept);
    // The plain effect proves that the inversion really happens; without this check, an effect
    // that did nothing would pass the next one.
    EXPECT_EQ(PlaneBytes(inverted)[0], 255 - 20);
    EXPECT_EQ(PlaneBytes(kept), luma);
    EXPECT_EQ(kept->GetPixelFormat(), PIX_FMT_YUV444P);
}

TEST(EffectBaseTest, AnEmptyAllowedListSkipsTheInwardConversionButNotTheWayBack)
{
    auto back = Make<AnyToYuv>(Effects());
    auto kept = Make<AnyToYuvKept>(Effects());
    back->SetSettings(static_cast<Settings const&>(TestSettings(1)));
    kept->SetSettings(static_cast<Settings const&>(TestSettings(1)));
    SP<IDataVideo> first = PackedFrame(PIX_FMT_RGB24, 2, 1, {10, 20, 30, 40, 50, 60});
    back->Process(first);
    // RGB24 seen in the hook proves that no inward conversion took place, and RGB24 at the end
    // proves that the way back did, since the hook left 4:4:4.
    EXPECT_EQ(back->seen, PIX_FMT_RGB24);
    EXPECT_EQ(first->GetPixelFormat(), PIX_FMT_RGB24);
    SP<IDataVideo> second = PackedFrame(PIX_FMT_RGB24, 2, 1, {10, 20, 30, 40, 50, 60});
    kept->Process(second);
    EXPECT_EQ(kept->seen, PIX_FMT_RGB24);
    EXPECT_EQ(second->GetPixelFormat(), PIX_FMT_YUV444P);
}

// A gradient with a band of saturated colours, of odd size so that the last strip of rows is short and 4:2:0
// chroma ends on a half block.
SP<IDataVideo> MadeGradient()
{
    int const width = 203, height = 75;
    std::vector<std::uint8_t> bytes;
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            // Rows 31 to 44 form the band. Its colours are 255 or 0 red, 255 or 10 green and no
            // blue, for example 255, 255, 0 at the left edge and 0, 10, 0 at x = 130.
            bool const band = y > 30 && y < 45;
            bytes.push_back(static_cast<std::uint8_t>(band ? (x < 100 ? 255 : 0) : x * 255 / width));
            bytes.push_back(static_cast<std::uint8_t>(band ? (x % 50 < 25 ? 255 : 10) : y * 255 / height));
            // x + y reaches 276, so the blue ramp wraps and has a sharp edge near the far corner,
            // as 276 becomes 20.
            bytes.push_back(static_cast<std::uint8_t>(band ? 0 : (x + y) % 256));
        }
    return PackedFrame(PIX_FMT_RGB24, width, height, bytes);
}

// Runs the whole-frame and the strip variant of a CSC effect on the same frames and compares them.
template <class Whole, class Strips>
void ExpectStripsGiveTheWholeFrameResult(SP<IDataVideo> const& photo)
{
    // Separate recorders keep the two converter histories apart for the comparison at the end.
    SP<TestSupport::RecordingEffectFactory> wholeLog(new TestSupport::RecordingEffectFactory(Effects()));
    SP<TestSupport::RecordingEffectFactory> stripLog(new TestSupport::RecordingEffectFactory(Effects()));
    auto whole = Make<Whole>(wholeLog);
    auto strips = Make<Strips>(stripLog);
    whole->SetSettings(static_cast<Settings const&>(TestSettings(1)));
    strips->SetSettings(static_cast<Settings const&>(TestSettings(1)));
    // The same effects see the formats in turn, some twice, as a chain of effects would hand them on.
    for (auto const& picture : {photo, MadeGradient()})
        for (PixFmt format :
             {PIX_FMT_RGB24, PIX_FMT_YUV420P, PIX_FMT_RGBA, PIX_FMT_BGR24, PIX_FMT_BGRA, PIX_FMT_RGB0, PIX_FMT_BGR0,
              PIX_FMT_YUV444P, PIX_FMT_YUVA444P, PIX_FMT_GRAY8, PIX_FMT_YUV420P, PIX_FMT_RGB24}) {
            // For RGB24 the picture itself is the input, not a copy, and later rounds convert from
            // it again. The effects must therefore leave their input's bytes untouched.
            auto const input = format == PIX_FMT_RGB24
                                   ? picture
                                   : ConvertPixelFormat(SP<IDataVideo const>(picture), format, Color::Black(),
                                                        *IFactoryDataVideo::Default());
            input->SetAttribute(0, 41);
            // Both variants start from the same frame; if the first wrote into it, the second
            // would shift already shifted colours.
            SP<IDataVideo> a = input;
            SP<IDataVideo> b = input;
            whole->Process(a);
            strips->Process(b);
            // A failed ASSERT leaves this helper only, which is also why it returns void; the test
            // goes on with its next comparison.
            ASSERT_EQ(a->GetPixelFormat(), b->GetPixelFormat()) << format;
            ASSERT_EQ(a->GetPlaneCount(), b->GetPlaneCount()) << format;
            EXPECT_EQ(b->GetAttribute(0), 41);
            for (std::size_t i = 0; i < a->GetPlaneCount(); ++i)
                EXPECT_EQ(PlaneBytes(a, i), PlaneBytes(b, i)) << "format " << format << ", plane " << i;
            // Guards against two variants that agree because neither did anything. The loop stops
            // at the smaller plane count, so it cannot index past either frame.
            bool changed = false;
            for (std::size_t i = 0; i < b->GetPlaneCount() && i < input->GetPlaneCount(); ++i)
                changed = changed || PlaneBytes(b, i) != PlaneBytes(input, i);
            EXPECT_TRUE(changed) << format;
        }
    // Equal pixels are not enough: both variants must also configure their converters with the
    // same targets in the same order. The second picture starts with the format the first ended
    // on, so there the size changes while the format does not.
    EXPECT_EQ(ConverterTargets(*wholeLog), ConverterTargets(*stripLog));
}

TEST(EffectBaseTest, CscEffectsRunInStripsOfRowsGiveTheResultOfTheWholeFrameSteps)
{
    auto const photo = SkimagePhoto("astronaut.png");
    ASSERT_TRUE(photo) << "python3-skimage's astronaut.png is needed";
    ExpectStripsGiveTheWholeFrameResult<ShiftCSC<false>, ShiftCSC<true>>(photo);
    ExpectStripsGiveTheWholeFrameResult<ShiftCSCLuma<false>, ShiftCSCLuma<true>>(photo);
    // Colours changed by rows, with no frame between the steps.
    ExpectStripsGiveTheWholeFrameResult<RedFirst<ShiftCSC<false>, false>, RedFirst<ShiftCSC<true>, true>>(photo);
    // Here the two sides differ twice: whole frames with tables against strips with changed rows.
    // The luma-keeping base has to give the same bytes on both ways.
    ExpectStripsGiveTheWholeFrameResult<RedFirst<ShiftCSCLuma<false>, false>, RedFirst<ShiftCSCLuma<true>, true>>(
        photo);
}

} // namespace
} // namespace Kelvor::Proc
