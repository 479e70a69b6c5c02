/*
 * Tests how effects that are built from other effects drive their parts, and what a few single
 * effects do to a frame. One group makes the effect through a recording factory, sends a small
 * made frame through it and reads back, in order, the settings its sub-effects were given; the log
 * keeps growing until it is cleared, so the expected lists depend on what ran before. Another
 * group compares output bytes: one way of working against another, a repeated run against the
 * first, or a photo against a pinned hash. Process takes the frame handle by reference and may
 * point it at another frame, so tests that still need the input keep a second handle or a deep
 * copy.
 */
#include "TintaraFixture.h"

#include "Dialmora/SettingsEffectAutoEnhance.h"
#include "Dialmora/SettingsEffectBiColorToning.h"
#include "Dialmora/SettingsEffectCLAHE.h"
#include "Dialmora/SettingsEffectColorBalanceAuto.h"
#include "Dialmora/SettingsEffectCustom.h"
#include "Dialmora/SettingsEffectDetailsEnhance.h"
#include "Dialmora/SettingsEffectSplitToning.h"
#include "Dialmora/SettingsEffectVibrance.h"
#include "Zandry/SettingsColorspaceConverter.h"
#include "Zandry/SettingsEffectBlur.h"
#include "Zandry/SettingsEffectColorBalance.h"
#include "Zandry/SettingsEffectImageBlender.h"

#include "Hastrel/EffectFactory.h"
#include "Trivane/ProcException.h"
#include "Zandry/GenericEffects.h"
#include "Zandry/PixelConversion.h"

#include "Tintara/TablePass.h"

#include "TestSupport/RecordingEffectFactory.h"
#include "TestSupport/VerboseLogCapture.h"

#include <dlfcn.h>

namespace Kelvor::Proc {
namespace {

using namespace Testing;
using TestSupport::RecordingEffectFactory;

// A recording factory that makes the plug-in's effects itself and hands out the others from the core.
SP<RecordingEffectFactory> Recording(SP<IEffectFactory const> const& real = Effects())
{
    // A caller that passes its own factory skips the default argument, so Effects() is called here
    // in any case. The dlopen below uses RTLD_NOLOAD, which gives a handle only for a library that
    // is already in the process.
    Effects();
    SP<RecordingEffectFactory> factory(new RecordingEffectFactory(real));
    void* library = dlopen(TINTARA_PLUGIN, RTLD_NOW | RTLD_NOLOAD);
    EXPECT_NE(library, nullptr);
    auto registrator = reinterpret_cast<RegistratorFunction>(dlsym(library, "Registrator"));
    EXPECT_NE(registrator, nullptr);
    // Effects registered here ask this factory for their sub-effects, which is how the settings of
    // those sub-effects come to be in its log.
    factory->Register(registrator);
    return factory;
}

// Red grows with x, green with y, and blue stays at 128. The integer division keeps both ramps
// below 255: at width 32 the last column is 31 * 255 / 32 = 247.
SP<IDataVideo> Gradient(int width, int height)
{
    std::vector<std::uint8_t> bytes;
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            bytes.insert(bytes.end(), {static_cast<std::uint8_t>(x * 255 / width),
                                       static_cast<std::uint8_t>(y * 255 / height), static_cast<std::uint8_t>(128)});
    return PackedFrame(PIX_FMT_RGB24, width, height, bytes);
}

// The opacities stand in log order. Tests compare the whole list, so a blend that is added,
// dropped or moved fails them as much as a wrong value does.
std::vector<int> Opacities(RecordingEffectFactory const& factory)
{
    std::vector<int> values;
    for (auto const& s : factory.SettingsOf<SettingsEffectImageBlender>(SettingsEffectImageBlender::CLASS_ID))
        values.push_back(s.opacity);
    return values;
}

// Field is an index into the nine balance values, 0 to 8, and is not checked. The tests here read
// 4, the value that varies between steps, and 8, which is expected to be 100.
std::vector<int> BalanceField(RecordingEffectFactory const& factory, int field)
{
    std::vector<int> values;
    for (auto const& s : factory.SettingsOf<SettingsEffectColorBalance>(SettingsEffectColorBalance::CLASS_ID))
        values.push_back(s.values[static_cast<std::size_t>(field)]);
    return values;
}

TEST(AutoEnhanceTest, GivesItsSubEffectsTheirValuesAndBlendsByTheStrength)
{
    auto factory = Recording();
    auto effect = factory->CreateOneInput(SettingsEffectAutoEnhance::CLASS_ID, ImplNames::KELVOR, {});
    // The effect itself is asked for as KELVOR, so this holds only if the log lists the
    // sub-effects without it and each of them was asked for as DEFAULT.
    for (auto const& entry : factory->GetLog())
        EXPECT_EQ(entry.implementation, ImplNames::DEFAULT) << entry.classId;
    effect->SetSettings(static_cast<Settings const&>(SettingsEffectAutoEnhance(50.0)));
    SP<IDataVideo> frame = Gradient(32, 24);
    effect->Process(frame);
    EXPECT_EQ(frame->GetPixelFormat(), PIX_FMT_RGB24);
    // One Process call sets five blends. The last one depends on the strength: 255 * (1 - 50 /
    // 100) = 127.5, cut to 127.
    EXPECT_EQ(Opacities(*factory), (std::vector<int>{127, 127, 255, 127, 127}));
    // The values -25, 25 and 5 are the shifts that the table pass test below uses to rebuild these
    // steps by hand.
    EXPECT_EQ(BalanceField(*factory, 4), (std::vector<int>{-30, -25, 25, 5}));
    EXPECT_EQ(BalanceField(*factory, 8), (std::vector<int>{100, 100, 100, 100}));
    auto const clahe = factory->SettingsOf<SettingsEffectCLAHE>(SettingsEffectCLAHE::CLASS_ID);
    ASSERT_EQ(clahe.size(), 1u);
    EXPECT_DOUBLE_EQ(clahe.front().value, 2.0);
    auto const blur = factory->SettingsOf<SettingsEffectBlur>(SettingsEffectBlur::CLASS_ID);
    ASSERT_EQ(blur.size(), 1u);
    EXPECT_EQ(blur.front().algorithm, SettingsEffectBlur::Box);
    EXPECT_DOUBLE_EQ(blur.front().radiusX, 100.0);

    struct Case {
        double strength;
        int blend;
    };
    // The last opacity follows 255 * (1 - strength / 100), cut towards zero: 25 gives 191.25 and
    // so 191. A strength above 100 is not clamped: 150 gives -127.5, and the blender is handed
    // -127.
    for (auto const c : {Case{0.0, 255}, Case{150.0, -127}, Case{25.0, 191}}) {
        // With the log emptied, back() cannot be a value left over from the strength before.
        factory->ClearLog();
        effect->SetSettings(static_cast<Settings const&>(SettingsEffectAutoEnhance(c.strength)));
        SP<IDataVideo> again = Gradient(32, 24);
        effect->Process(again);
        EXPECT_EQ(Opacities(*factory).back(), c.blend) << c.strength;
    }
}

// No settings are given before the first run, so it uses the effect's default strength. That run
// hands the frame back as YUV444P, while strength 50 returned RGB24 in the test above.
TEST(AutoEnhanceTest, AtFullStrengthTheResultStaysInTheLumaFormatAndRunsRepeatExactly)
{
    auto effect = OneInput(SettingsEffectAutoEnhance::CLASS_ID);
    SP<IDataVideo> first = Gradient(40, 30);
    effect->Process(first);
    EXPECT_EQ(first->GetPixelFormat(), PIX_FMT_YUV444P);
    effect->SetSettings(static_cast<Settings const&>(SettingsEffectAutoEnhance(50.0)));
    SP<IDataVideo> a = Gradient(40, 30);
    effect->Process(a);
    // A run at another strength comes between the two runs at 50, so anything the effect carries
    // over from one frame or setting to the next would show as a difference between a and b.
    effect->SetSettings(static_cast<Settings const&>(SettingsEffectAutoEnhance(10.0)));
    SP<IDataVideo> other = Gradient(40, 30);
    effect->Process(other);
    effect->SetSettings(static_cast<Settings const&>(SettingsEffectAutoEnhance(50.0)));
    SP<IDataVideo> b = Gradient(40, 30);
    effect->Process(b);
    EXPECT_EQ(PlaneBytes(a), PlaneBytes(b));
}

// Automatic enhancement takes its steps that only map bytes through tables (the lighter and darker balances
// mixed, the lifted and brightened frame) as one table pass read off a ramp: on a photo and a made gradient in
// each format with a ramp, the pass gives what the steps give; formats with alpha have no ramp.
TEST(AutoEnhanceTest, ItsTableStepsTakenAsOneTablePassGiveWhatTheStepsGive)
{
    auto const photo = SkimagePhoto("astronaut.png");
    ASSERT_TRUE(photo) << "python3-skimage's astronaut.png is needed";
    auto balance = Effects()->CreateOneInput(SettingsEffectColorBalance::CLASS_ID, ImplNames::DEFAULT, {});
    auto blender = Effects()->CreateTwoInput(SettingsEffectImageBlender::CLASS_ID, ImplNames::DEFAULT, {});
    auto brighten = Effects()->CreateOneInput(SettingsEffectColorBalanceAuto::CLASS_ID, ImplNames::DEFAULT, {});
    // The handle is taken by value, so Process can replace it without changing the caller's. The
    // mix step balances the same frame twice and relies on the first call leaving its bytes as
    // they were.
    auto const balanced = [&](SP<IDataVideo> frame, int shift) {
        SettingsEffectColorBalance settings;
        // Only field 4 varies and field 8 stays at 100, the same two values that the first test
        // reads from the log.
        settings.values = {0, 0, 0, 0, shift, 0, 0, 0, 100};
        balance->SetSettings(static_cast<Settings const&>(settings));
        balance->Process(frame);
        return frame;
    };
    std::function<SP<IDataVideo>(SP<IDataVideo>)> const mix = [&](SP<IDataVideo> frame) {
        auto const dark = balanced(frame, -25);
        auto light = balanced(frame, 25);
        blender->SetSettings(static_cast<Settings const&>(
            SettingsEffectImageBlender(0, 0, 127, static_cast<SettingsEffectImageBlender::BlendAlphaMode>(0))));
        // The first argument is the lower frame and receives the result; the darker balance is
        // laid over the lighter one at 127 of 255, about half.
        blender->Process(light, dark);
        return light;
    };
    std::function<SP<IDataVideo>(SP<IDataVideo>)> const vivid = [&](SP<IDataVideo> frame) {
        auto lifted = balanced(frame, 5);
        SettingsEffectColorBalanceAuto settings;
        settings.brightness = 10;
        brighten->SetSettings(static_cast<Settings const&>(settings));
        brighten->Process(lifted);
        return lifted;
    };
    for (auto const& picture : {photo, Gradient(203, 75)})
        for (PixFmt format : {PIX_FMT_RGB24, PIX_FMT_BGR24, PIX_FMT_YUV420P, PIX_FMT_YUV444P}) {
            SP<IDataVideo> const input = ConvertPixelFormat(SP<IDataVideo const>(picture), format, Color::Black(),
                                                            *IFactoryDataVideo::Default());
            // The steps are held as std::function because each lambda has a type of its own and
            // the vector needs one. The mix runs in all four formats, the lifted and brightened
            // step only in the two packed RGB ones.
            std::vector<std::function<SP<IDataVideo>(SP<IDataVideo>)>> steps{mix};
            if (format == PIX_FMT_RGB24 || format == PIX_FMT_BGR24)
                steps.push_back(vivid);
            for (auto const& step : steps) {
                auto const found = TablesOf(*IFactoryDataVideo::Default(), format, step);
                // Stops the test before an empty set of tables is applied to the picture.
                ASSERT_FALSE(found.tables.empty()) << format;
                auto const pass = Mapped(*IFactoryDataVideo::Default(), input, found);
                auto const stepped = step(input);
                ASSERT_EQ(pass->GetPlaneCount(), stepped->GetPlaneCount());
                for (std::size_t i = 0; i < pass->GetPlaneCount(); ++i)
                    EXPECT_EQ(PlaneBytes(pass, i), PlaneBytes(stepped, i)) << "format " << format << ", plane " << i;
                // The planes would also match if neither way changed anything, so the pass must
                // differ from its input as well.
                EXPECT_NE(PlaneBytes(pass), PlaneBytes(input)) << format;
            }
        }
    // PIX_FMT_RGB0 has a padding byte in place of alpha, and it gets no tables either.
    for (PixFmt format : {PIX_FMT_RGBA, PIX_FMT_BGRA, PIX_FMT_RGB0})
        EXPECT_TRUE(TablesOf(*IFactoryDataVideo::Default(), format, mix).tables.empty());
}

// Automatic enhancement of a frame without extra planes takes its layer steps a strip of rows at a time; a frame with
// an extra plane that lets everything through (all 255) takes them on the whole frame. On a photo and an odd-sized
// gradient, whose last strip is short and whose 4:2:0 chroma ends on a half block, both give the same result.
TEST(AutoEnhanceTest, ItsStepsInStripsOfRowsGiveWhatTheWholeFrameStepsGive)
{
    auto const photo = SkimagePhoto("astronaut.png");
    ASSERT_TRUE(photo) << "python3-skimage's astronaut.png is needed";
    auto effect = OneInput(SettingsEffectAutoEnhance::CLASS_ID);
    // The two strengths end differently: 50 finishes with a blend that brings the frame back to
    // its own format, while the run at default strength above stayed in YUV444P.
    for (double strength : {50.0, 100.0}) {
        effect->SetSettings(static_cast<Settings const&>(SettingsEffectAutoEnhance(strength)));
        for (auto const& picture : {photo, Gradient(203, 75)})
            for (PixFmt format : {PIX_FMT_RGB24, PIX_FMT_BGR24, PIX_FMT_YUV420P}) {
                SP<IDataVideo> const input = ConvertPixelFormat(SP<IDataVideo const>(picture), format, Color::Black(),
                                                                *IFactoryDataVideo::Default());
                // The copy is deep so that the two runs share no pixels and the extra plane is
                // added to this frame alone.
                SP<IDataVideo> const open = input->Clone(IDataVideo::CloneDeep);
                std::vector<std::uint8_t> const all(static_cast<std::size_t>(input->GetFrameInfo().width), 255);
                // Every row of the plane reads the same row of 255s.
                PlaneConst const opaque{all.data(), 0, static_cast<int>(all.size()),
                                        static_cast<int>(input->GetFrameInfo().height), 1};
                // The index right after the format's own planes is where an extra plane goes: 1
                // for RGB24, 3 for YUV420P.
                open->SetExtraPlane(input->GetPlaneCount(), opaque);
                SP<IDataVideo> strips = input;
                SP<IDataVideo> whole = open;
                effect->Process(strips);
                effect->Process(whole);
                ASSERT_EQ(strips->GetPixelFormat(), whole->GetPixelFormat()) << format;
                // The count comes from the frame without an extra plane, so only planes that both
                // results have are compared.
                for (std::size_t i = 0; i < strips->GetPlaneCount(); ++i)
                    EXPECT_EQ(PlaneBytes(strips, i), PlaneBytes(whole, i))
                        << "strength " << strength << ", format " << format << ", plane " << i;
            }
    }
}

// FNV-1a over the bytes of every plane of the frame, row after row.
std::uint64_t Digest(SP<IDataVideo> const& frame)
{
    // The arithmetic must stay in unsigned 64 bits, where the multiplication wraps around by
    // definition. Only plane bytes enter the hash, not the pixel format or the frame size.
    std::uint64_t hash = 14695981039346656037ull;
    for (std::size_t i = 0; i < frame->GetPlaneCount(); ++i)
        for (std::uint8_t byte : PlaneBytes(frame, i))
            hash = (hash ^ byte) * 1099511628211ull;
    return hash;
}

// One row of the pinned table: a photo, the format it is converted to, the settings to run and the
// hash of the result.
struct PinnedCase {
    char const* photo;
    PixFmt format;
    // Not owned, so the settings object must outlive the table. The base type lets one table hold
    // settings of different effects, and GetClassId picks the effect to make.
    Settings const* settings;
    std::uint64_t digest;
};

// The bytes that automatic enhancement and the automatic tone and colour stretches give for real photos in the
// formats photos come in, as they were when the effects held whole-frame copies of every step.
TEST(AutoEnhanceTest, GivesTheSameBytesOfRealPhotosWhateverItsWorkingCopies)
{
    SettingsEffectAutoEnhance const half(50.0);
    SettingsEffectAutoEnhance const full(100.0);
    SettingsEffectColorBalanceAuto stretches;
    stretches.autoTone = true;
    stretches.autoColor = true;
    std::vector<PinnedCase> const cases{
        {"astronaut.png", PIX_FMT_RGB24, &half, 2656587079045567421ull},
        {"astronaut.png", PIX_FMT_RGB24, &full, 15947366155179566208ull},
        {"coffee.png", PIX_FMT_BGR24, &half, 631461616305614026ull},
        {"coffee.png", PIX_FMT_YUV420P, &half, 9712565226874089654ull},
        {"coffee.png", PIX_FMT_YUV444P, &stretches, 17746671269095151042ull},
        {"astronaut.png", PIX_FMT_YUV420P, &stretches, 4964774160559327114ull},
    };
    for (auto const& c : cases) {
        auto const photo = SkimagePhoto(c.photo);
        ASSERT_TRUE(photo) << "python3-skimage's " << c.photo << " is needed";
        // The conversion comes before the effect, so a digest depends on the photo's bytes and on
        // this conversion as well as on the effect's own arithmetic.
        SP<IDataVideo> frame =
            ConvertPixelFormat(SP<IDataVideo const>(photo), c.format, Color::Black(), *IFactoryDataVideo::Default());
        auto effect = OneInput(c.settings->GetClassId());
        effect->SetSettings(*c.settings);
        effect->Process(frame);
        EXPECT_EQ(Digest(frame), c.digest)
            << c.settings->GetClassId() << " on " << c.photo << " in format " << c.format;
    }
}

TEST(BiColorToningTest, HandsTheColoursToSplitToningAndFixedValuesToTheOthers)
{
    auto factory = Recording();
    auto effect = factory->CreateOneInput(SettingsEffectBiColorToning::CLASS_ID, ImplNames::KELVOR, {});
    // Nothing has been set on the effect yet, so the fixed opacity, balance and vibrance values
    // must have been handed over while it was being created.
    EXPECT_EQ(Opacities(*factory), std::vector<int>{127});
    EXPECT_EQ(factory->SettingsOf<SettingsEffectColorBalance>(SettingsEffectColorBalance::CLASS_ID).front().values,
              (std::array<int, 9>{10, 0, 0, 0, 0, 0, 0, 0, 100}));
    EXPECT_EQ(factory->SettingsOf<SettingsEffectVibrance>(SettingsEffectVibrance::CLASS_ID).front().value, 50);
    SettingsEffectBiColorToning s;
    s.color1 = Color(40, 0, 80);
    s.color2 = Color(255, 220, 150);
    effect->SetSettings(static_cast<Settings const&>(s));
    // The same settings are given twice on purpose: the log must then hold two split toning
    // entries, which shows that the colours are passed on at each call, even when they are
    // unchanged, and not at creation.
    effect->SetSettings(static_cast<Settings const&>(s));
    auto const toning = factory->SettingsOf<SettingsEffectSplitToning>(SettingsEffectSplitToning::CLASS_ID);
    ASSERT_EQ(toning.size(), 2u);
    EXPECT_EQ(toning.back().color1, s.color1);
    EXPECT_EQ(toning.back().color2, s.color2);
    factory->ClearLog();
    // The converter is set up again only when the frame format changes. Three frames in RGB24,
    // RGB24 and BGR24 therefore leave two entries, the last naming BGR24 as its only format.
    for (PixFmt format : {PIX_FMT_RGB24, PIX_FMT_RGB24, PIX_FMT_BGR24}) {
        SP<IDataVideo> frame = PackedFrame(format, 4, 4, std::vector<std::uint8_t>(48, 100));
        effect->Process(frame);
        EXPECT_EQ(frame->GetPixelFormat(), format);
    }
    auto const converters = factory->SettingsOf<SettingsColorspaceConverter>(SettingsColorspaceConverter::CLASS_ID);
    ASSERT_EQ(converters.size(), 2u);
    EXPECT_EQ(converters.back().formats, std::vector<std::int32_t>{PIX_FMT_BGR24});
}

TEST(DetailsEnhanceTest, DerivesTheClaheAndBalanceValuesFromTheAmount)
{
    struct Case {
        int amount;
        double clahe;
        int balance;
    };
    // The CLAHE value is amount / 40, so 7 gives 0.175. The balance is -0.15 * amount cut towards
    // zero: 7 gives -1.05 and so -1, and -10 gives 1.5 and so 1. Negative amounts turn both signs
    // round.
    for (auto const c : {Case{7, 0.175, -1}, Case{100, 2.5, -15}, Case{-10, -0.25, 1}}) {
        // A new factory for each amount keeps the log to that case, so the lists below can be
        // compared whole.
        auto factory = Recording();
        auto effect = factory->CreateOneInput(SettingsEffectDetailsEnhance::CLASS_ID, ImplNames::KELVOR, {});
        effect->SetSettings(static_cast<Settings const&>(SettingsEffectDetailsEnhance(c.amount)));
        SP<IDataVideo> frame = Gradient(16, 16);
        effect->Process(frame);
        EXPECT_EQ(frame->GetPixelFormat(), PIX_FMT_RGB24);
        auto const clahe = factory->SettingsOf<SettingsEffectCLAHE>(SettingsEffectCLAHE::CLASS_ID);
        ASSERT_EQ(clahe.size(), 1u);
        EXPECT_DOUBLE_EQ(clahe.front().value, c.clahe);
        EXPECT_EQ(BalanceField(*factory, 4), std::vector<int>{c.balance});
        EXPECT_EQ(Opacities(*factory), std::vector<int>{255});
    }
}

// Sub-effects are made along with the effect and not at the first frame, so a missing one shows up
// as a ProcException from CreateOneInput, whose description names the class that could not be
// made.
TEST(DetailsEnhanceTest, ASubEffectTheFactoryCannotMakeFailsTheCreation)
{
    // A core with the generic effects only: no CLAHE.
    auto const bare = EffectFactory::Create();
    RegisterGenericEffects(*bare);
    auto factory = Recording(bare);
    try {
        factory->CreateOneInput(SettingsEffectDetailsEnhance::CLASS_ID, ImplNames::KELVOR, {});
        FAIL() << "the effect was made without its CLAHE";
    } catch (ProcException const& e) {
        EXPECT_NE(GetDescription(e).find("EFFECT_CLAHE"), std::string::npos) << GetDescription(e);
    }
}

TEST(DetailsEnhanceTest, AZeroAmountLeavesTheFrame)
{
    // No settings are given, so this is the effect's default amount. The handles are compared by
    // address: the effect must give back the very same frame object, not an equal copy.
    auto effect = OneInput(SettingsEffectDetailsEnhance::CLASS_ID);
    auto const input = Gradient(8, 8);
    SP<IDataVideo> frame = input;
    effect->Process(frame);
    EXPECT_EQ(frame.get(), input.get());
}

TEST(CustomEffectTest, TheFunctionMayReplaceTheFrameWhichKeepsTheAttributes)
{
    auto effect = OneInput(SettingsEffectCustom::CLASS_ID);
    {
        // Without a function the effect only logs that it is empty. The inner block ends the log
        // capture before the rest of the test runs.
        TestSupport::VerboseLogCapture log(30);
        SP<IDataVideo> frame = Gradient(2, 2);
        effect->Process(frame);
        EXPECT_TRUE(log.Has("EFFECT_CUSTOM_" + ImplNames::KELVOR + " is empty"));
    }
    // Format and size differ from those of the 2 by 2 RGB input, so the function is free to change
    // both.
    auto const replacement = PackedFrame(PIX_FMT_GRAY8, 1, 1, {42});
    effect->SetSettings(static_cast<Settings const&>(
        SettingsEffectCustom([replacement](SP<IDataVideo>& frame) { frame = replacement; })));
    SP<IDataVideo> frame = Gradient(2, 2);
    frame->SetAttribute(0, 11);
    frame->SetAttribute(1, 12);
    effect->Process(frame);
    EXPECT_EQ(frame.get(), replacement.get());
    // The attributes were set on the input, and frame now points to the replacement, so finding
    // them here means the effect carried them over after the function returned.
    EXPECT_EQ(frame->GetAttribute(0), 11);
    EXPECT_EQ(frame->GetAttribute(1), 12);
    // Only the run with a function counts; the earlier run without one left the counter alone.
    EXPECT_EQ(CallCount(*effect), 1u);
    effect->SetSettings(static_cast<Settings const&>(
        SettingsEffectCustom([](SP<IDataVideo>&) { throw std::runtime_error("refused"); })));
    EXPECT_THROW(effect->Process(frame), std::runtime_error);
    // An exception from the function reaches the caller with its type intact, and the failed run
    // is not counted.
    EXPECT_EQ(CallCount(*effect), 1u);
}

TEST(EmptyEffectTest, LeavesEveryFrameAndCountsNothing)
{
    auto effect = OneInput("EFFECT_EMPTY");
    auto const input = Gradient(3, 3);
    SP<IDataVideo> frame = input;
    effect->Process(frame);
    EXPECT_EQ(frame.get(), input.get());
    // The counter stays at 0 although Process ran, unlike a run of the custom effect with a
    // function.
    EXPECT_EQ(CallCount(*effect), 0u);
}

// At full opacity the blender weighs each byte by the mask itself: in 4:2:0 the luma by the mask byte at its own
// place and each chroma sample by the mask byte at its block's top left, in RGB the three bytes of a pixel by its
// mask byte. Frames 37 pixels wide (4:2:0 chroma rows end on a half block) are mixed as
// (over * a + below * (255 - a) + 127) / 255 in every plane.
TEST(ImageBlenderTest, AtFullOpacityAMaskWeighsEveryByteOfItsPixel)
{
    int const width = 37;
    int const height = 6;
    auto const frames = IFactoryDataVideo::Default();
    Conf::FrameInfo info;
    info.width = width;
    info.height = height;
    auto mask = frames->CreateFrameUnfilled(PIX_FMT_GRAY8, info);
    auto maskPlane = mask->GetPlane(0);
    // Across a row the mask steps by 7 and reaches at most 252 before the row's offset is added,
    // so the 37 columns all have different values and a weight read from a neighbouring column
    // gives itself away.
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            maskPlane.GetOffsetPtr(x, y)[0] = static_cast<std::uint8_t>((x * 7 + y * 51) % 256);
    for (PixFmt format : {PIX_FMT_YUV420P, PIX_FMT_RGB24}) {
        // The frames are created unfilled, so every byte within rowBytes is written here. The seed
        // sets the two frames apart, and the term in i sets their planes apart.
        auto const made = [&](int seed) {
            auto frame = frames->CreateFrameUnfilled(format, info);
            for (std::size_t i = 0; i < frame->GetPlaneCount(); ++i) {
                auto plane = frame->GetPlane(i);
                for (int y = 0; y < plane.rows; ++y)
                    for (int x = 0; x < plane.rowBytes; ++x)
                        plane.data[y * plane.stride + x] =
                            static_cast<std::uint8_t>((seed + 41 * x + 23 * y + 67 * static_cast<int>(i)) % 256);
            }
            return frame;
        };
        SP<IDataVideo> below = made(3);
        SP<IDataVideo> const over = made(150);
        std::size_t const planes = below->GetPlaneCount();
        over->SetExtraPlane(planes, SP<IDataVideo const>(mask)->GetPlane(0));
        // The blender writes its result into below, so the bytes from before the blend must be
        // kept for the expected values.
        SP<IDataVideo const> const belowBefore = below->Clone(IDataVideo::CloneDeep);

        auto blender = TwoInput(SettingsEffectImageBlender::CLASS_ID, ImplNames::DEFAULT);
        blender->SetSettings(static_cast<Settings const&>(
            SettingsEffectImageBlender(0, 0, 255, static_cast<SettingsEffectImageBlender::BlendAlphaMode>(0))));
        blender->Process(below, over);

        SP<IDataVideo const> const result(below);
        SP<IDataVideo const> const source(over);
        for (std::size_t i = 0; i < planes; ++i) {
            // Maps a chroma position to the top left of its 2 by 2 block. The last of the 19
            // chroma columns, 18, reads mask column 36, which is still inside the 37. RGB24 has
            // only plane 0, so it is never shifted.
            int const shift = i == 0 ? 0 : 1;
            auto const out = result->GetPlane(i);
            std::vector<std::uint8_t> expected;
            for (int y = 0; y < out.rows; ++y)
                for (int b = 0; b < out.rowBytes; ++b) {
                    // Turns a byte offset into a pixel column: in RGB24 bytes 3, 4 and 5 all
                    // belong to pixel 1 and share its mask byte.
                    int const x = b / out.bytesPerPixel;
                    int const a = SP<IDataVideo const>(mask)->GetPlane(0).GetOffsetPtr(x << shift, y << shift)[0];
                    int const s = source->GetPlane(i).data[y * source->GetPlane(i).stride + b];
                    int const t = belowBefore->GetPlane(i).data[y * belowBefore->GetPlane(i).stride + b];
                    // Adding 127 rounds to the nearest value, and masks of 0 and 255 give back
                    // exactly the lower and the upper byte. For the second luma byte of the first
                    // row the mask is 7, over is 191 and below is 44: (191 * 7 + 44 * 248 + 127) /
                    // 255 = 48.
                    expected.push_back(static_cast<std::uint8_t>((s * a + t * (255 - a) + 127) / 255));
                }
            EXPECT_EQ(PlaneBytes(result, i), expected) << "format " << format << ", plane " << i;
        }
    }
}

} // namespace
} // namespace Kelvor::Proc
