/*
 * Tests foreground segmentation on small synthetic pictures whose correct mask is known
 * beforehand. TwoColours paints the photo, Strokes or Trimap the user's labels, and LeftHalf the
 * expected mask. With the graph cut the photo is the frame that Process replaces and the strokes
 * are the second input; with GrabCut the label map comes first and the photo second. A further
 * group, built only with the second plug-in, segments without strokes through a model file, and
 * other tests cover stop requests and progress.
 */
#include "TintaraFixture.h"

#include "Tintara/GridGraphProgressController.h"

#include "Dialmora/SettingsEffectSegmentation.h"
#include "Velmora/Exception.h"
#include "Zandry/SettingsColorspaceConverter.h"

#include "TestSupport/TempDir.h"
#include "TestSupport/TestModels.h"

#include <atomic>
#include <functional>
#include <thread>

namespace Kelvor::Proc {
namespace {

using namespace Testing;

// Grey values that mark the strokes; Method passes the same two to the effect as its labels.
constexpr std::uint8_t FOREGROUND = 255;
constexpr std::uint8_t BACKGROUND = 128;

// Counts the units it receives (from any thread) and asks to stop after so many checks.
class Controller final : public RefCounted<Core::IProgressController> {
public:
    // The default of -1 means no limit. With a limit of n the first n checks answer no and the one
    // after them yes, so 0 stops at the very first check.
    explicit Controller(long stopAfterChecks = -1) : stopAfter(stopAfterChecks) {}
    void SetProgress(double) override {}
    bool IsCancelled() const override { return false; }
    void IncProgress(double steps) override { received += static_cast<long>(steps); }
    // Without a limit the short circuit skips the counter, so checks stays 0. The counter is
    // mutable because the interface declares this method const, and atomic because calls may come
    // from several threads.
    bool CheckForStop() const override { return stopAfter >= 0 && ++checks > stopAfter; }

    std::atomic<long> received{0};
    long stopAfter;
    mutable std::atomic<long> checks{0};
};

// A photo whose left part is one colour and right part another, in the given format.
SP<IDataVideo> TwoColours(int w, int h, PixFmt format)
{
    std::vector<std::uint8_t> bytes;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            bytes.insert(bytes.end(), x < w / 2 ? std::initializer_list<std::uint8_t>{200, 40, 30}
                                                : std::initializer_list<std::uint8_t>{30, 60, 190});
    SP<IDataVideo> frame = PackedFrame(PIX_FMT_RGB24, w, h, bytes);
    if (format != PIX_FMT_RGB24) {
        auto converter = OneInput(SettingsColorspaceConverter::CLASS_ID, ImplNames::DEFAULT);
        // The colours are painted in RGB and converted afterwards, so each format shows the same
        // scene.
        converter->SetSettings(static_cast<Settings const&>(SettingsColorspaceConverter({format}, true)));
        converter->Process(frame);
    }
    return frame;
}

// Strokes: a foreground line down column 2 and a background line down the third column from the right.
SP<IDataVideo> Strokes(int w, int h, bool withForeground = true, bool withBackground = true)
{
    // Both strokes need separate columns, hence a width of at least 6: at 5 they would both fall
    // on column 2 and the background, written second, would win. The casts to size_t make the
    // index arithmetic unsigned and wide.
    std::vector<std::uint8_t> bytes(std::size_t(w) * h, 0);
    for (int y = 0; y < h; ++y) {
        if (withForeground)
            bytes[std::size_t(y) * w + 2] = FOREGROUND;
        if (withBackground)
            bytes[std::size_t(y) * w + w - 3] = BACKGROUND;
    }
    return PackedFrame(PIX_FMT_GRAY8, w, h, bytes);
}

SettingsEffectSegmentation Method(int method)
{
    SettingsEffectSegmentation s;
    s.method = method;
    s.foregroundLabel = FOREGROUND;
    s.backgroundLabel = BACKGROUND;
    return s;
}

SP<ITwoInputEffectVideo> Segmentation(SettingsEffectSegmentation const& s)
{
    auto effect = TwoInput(SettingsEffectSegmentation::CLASS_ID);
    effect->SetSettings(static_cast<Settings const&>(s));
    return effect;
}

// The mask a half-and-half cut gives: 255 on the left half, 0 on the right.
std::vector<std::uint8_t> LeftHalf(int w, int h)
{
    std::vector<std::uint8_t> bytes;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            bytes.push_back(x < w / 2 ? 255 : 0);
    return bytes;
}

// Runs the action and returns the message of the library exception it throws. The fixed text at
// the end makes a missing exception show up as a plain string difference; exceptions of other
// types pass through.
std::string Description(std::function<void()> const& action)
{
    try {
        action();
    } catch (Exception const& e) {
        return GetDescription(e);
    }
    return "nothing thrown";
}

TEST(SegmentationTest, TheGraphCutSeparatesATwoColourPhotoAlongItsStrokesInEveryFormat)
{
    int const w = 48, h = 32;
    for (PixFmt format : {PIX_FMT_RGB24, PIX_FMT_BGR24, PIX_FMT_BGRA, PIX_FMT_ARGB, PIX_FMT_GRAY8, PIX_FMT_YUV420P}) {
        // The border between the colours lies at column 24, with the strokes at columns 2 and 45,
        // so the mask has to follow the photo's edge and not the strokes.
        auto effect = Segmentation(Method(2));
        SP<IDataVideo> frame = TwoColours(w, h, format);
        effect->Process(frame, Strokes(w, h));
        ASSERT_EQ(frame->GetPixelFormat(), PIX_FMT_GRAY8) << format;
        EXPECT_EQ(PlaneBytes(frame), LeftHalf(w, h)) << format;
    }
}

TEST(SegmentationTest, StrokesOfOneSideOnlyGiveTheStrokeMapBack)
{
    int const w = 20, h = 10;
    for (bool foreground : {true, false}) {
        auto effect = Segmentation(Method(2));
        SP<IDataVideo> frame = TwoColours(w, h, PIX_FMT_RGB24);
        // With one kind of label there is nothing to separate, so the effect is expected to return
        // the stroke map itself in place of a mask.
        auto const strokes = Strokes(w, h, foreground, !foreground);
        effect->Process(frame, strokes);
        EXPECT_EQ(PlaneBytes(frame), PlaneBytes(strokes)) << foreground;
    }
}

TEST(SegmentationTest, AStopRequestLeavesThePhoto)
{
    int const w = 400, h = 300;
    // Stops at once, during the preparation, and at the first poll during the max-flow.
    for (long checks : {0L, 5000L, long(w) * h + 3}) {
        auto effect = Segmentation(Method(2));
        SP<Controller> controller(new Controller(checks));
        effect->SetProgressController(controller);
        SP<IDataVideo> frame = TwoColours(w, h, PIX_FMT_RGB24);
        auto const photo = PlaneBytes(frame);
        effect->Process(frame, Strokes(w, h));
        EXPECT_EQ(frame->GetPixelFormat(), PIX_FMT_RGB24) << checks;
        EXPECT_EQ(PlaneBytes(frame), photo) << checks;
        // More checks than the limit proves that a stop was really answered; without this the test
        // would not show that the run reached the intended point.
        EXPECT_GT(controller->checks.load(), checks) << checks;
    }
}

TEST(SegmentationTest, AOneRowPhotoIsCutWithFiniteProgress)
{
    int const w = 40;
    auto effect = Segmentation(Method(2));
    SP<Controller> controller(new Controller);
    effect->SetProgressController(controller);
    SP<IDataVideo> frame = TwoColours(w, 1, PIX_FMT_RGB24);
    effect->Process(frame, Strokes(w, 1));
    // A single row has no neighbours above or below, yet the cut has to come out the same and the
    // reported units have to stay within 1 to 100.
    EXPECT_EQ(PlaneBytes(frame), LeftHalf(w, 1));
    EXPECT_GT(controller->received.load(), 0);
    EXPECT_LE(controller->received.load(), 100);
}

TEST(SegmentationTest, TheProgressAdapterLosesNoIncrementFromConcurrentThreads)
{
    SP<Core::IProgressController> parent(new Controller);
    auto adapter = GridGraph::ProgressController::Create(parent, 100.0);
    int const threads = 4, perThread = 25000;
    // 100000 steps are spread over 100 units, so a single step is worth a thousandth of a unit.
    // Increments lost between threads would add up to missing whole units.
    adapter->SetMaximum(threads * perThread);
    std::vector<std::thread> pool;
    for (int i = 0; i < threads; ++i)
        pool.emplace_back([&] {
            for (int k = 0; k < perThread; ++k)
                adapter->IncProgress(1);
        });
    // The counts are read only after all threads have been joined.
    for (auto& thread : pool)
        thread.join();
    // Whole units are forwarded once more than one has gathered: all, or all but the last.
    EXPECT_GE(dynamic_cast<Controller&>(*parent).received.load(), 99);
    EXPECT_LE(dynamic_cast<Controller&>(*parent).received.load(), 100);
}

TEST(SegmentationTest, ProcessingBeforeSettingsIsRefused)
{
    auto effect = TwoInput(SettingsEffectSegmentation::CLASS_ID);
    SP<IDataVideo> frame = TwoColours(8, 8, PIX_FMT_RGB24);
    EXPECT_EQ(Description([&] { effect->Process(frame, Strokes(8, 8)); }), "Settings required");
    // A method number the effect does not know is met with the same message as missing settings.
    // SetSettings itself accepts it; the refusal comes from Process.
    SettingsEffectSegmentation unknown = Method(7);
    effect->SetSettings(static_cast<Settings const&>(unknown));
    EXPECT_EQ(Description([&] { effect->Process(frame, Strokes(8, 8)); }), "Settings required");
}

// A GrabCut label map: certain foreground (1) down column 2, certain background (0) down the third column from
// the right, probably background (2) elsewhere, unless a side is left out.
SP<IDataVideo> Trimap(int w, int h, bool withForeground)
{
    std::vector<std::uint8_t> bytes(std::size_t(w) * h, 2);
    for (int y = 0; y < h; ++y) {
        // Without a foreground the column gets the same 2 as its surroundings, which leaves the
        // map with background labels only.
        bytes[std::size_t(y) * w + 2] = withForeground ? 1 : 2;
        bytes[std::size_t(y) * w + w - 3] = 0;
    }
    return PackedFrame(PIX_FMT_GRAY8, w, h, bytes);
}

TEST(SegmentationTest, GrabCutReadsItsLabelsFromTheLabelMapAndWritesThroughIt)
{
    int const w = 48, h = 32;
    for (auto const& [method, format] : std::vector<std::pair<int, PixFmt>>{{1, PIX_FMT_RGB24}, {3, PIX_FMT_YUV420P}}) {
        SettingsEffectSegmentation s;
        s.method = method;
        auto effect = Segmentation(s);
        SP<IDataVideo> const labels = Trimap(w, h, true);
        // The view shares its pixels with labels. Process works on the view, and the mask is then
        // looked for in labels, which proves that the result was written into the given memory and
        // not into a new frame.
        SP<IDataVideo> view = labels->Clone(IDataVideo::CloneShared);
        SP<IDataVideo const> const photo = TwoColours(w, h, format);
        effect->Process(view, photo);
        EXPECT_EQ(PlaneBytes(labels), LeftHalf(w, h)) << method;
    }
}

TEST(SegmentationTest, GrabCutWithoutAForegroundLabelLeavesTheLabelMap)
{
    int const w = 24, h = 16;
    SettingsEffectSegmentation s;
    s.method = 1;
    auto effect = Segmentation(s);
    // With no foreground label there is nothing to start from, so neither format nor bytes of the
    // map may change.
    SP<IDataVideo> labels = Trimap(w, h, false);
    auto const before = PlaneBytes(labels);
    effect->Process(labels, TwoColours(w, h, PIX_FMT_RGB24));
    EXPECT_EQ(labels->GetPixelFormat(), PIX_FMT_GRAY8);
    EXPECT_EQ(PlaneBytes(labels), before);
}

TEST(SegmentationTest, MorphologyWorksOnThePhotosSizeAndKeptStrokesStayInTheMask)
{
    int const w = 48, h = 32;
    SettingsEffectSegmentation s = Method(2);
    s.morphologySize = 3;
    s.keepStrokes = true;
    s.maskValue = 200;
    auto effect = Segmentation(s);
    SP<IDataVideo> frame = TwoColours(w, h, PIX_FMT_RGB24);
    effect->Process(frame, Strokes(w, h));
    auto const info = frame->GetFrameInfo();
    ASSERT_EQ(info.width, std::uint32_t(w));
    ASSERT_EQ(info.height, std::uint32_t(h));
    auto const bytes = PlaneBytes(frame);
    // In row 16, column 12 lies in the cut's foreground and takes the mask value 200. Columns 2
    // and 45 are strokes and keep their own 255 and 128, while column 40, plain background, is 0.
    EXPECT_EQ(bytes[std::size_t(h / 2) * w + w / 4], 200);
    EXPECT_EQ(bytes[std::size_t(h / 2) * w + 2], FOREGROUND);
    EXPECT_EQ(bytes[std::size_t(h / 2) * w + w - 3], BACKGROUND);
    EXPECT_EQ(bytes[std::size_t(h / 2) * w + w - 8], 0);
}

TEST(SegmentationTest, ATransparentPhotoGivesAnEmptyMask)
{
    int const w = 24, h = 16;
    auto effect = Segmentation(Method(2));
    std::vector<std::uint8_t> bytes;
    // The two halves differ in colour and the strokes are present, but each pixel has alpha 0;
    // transparency has to win, and the mask is 0 throughout.
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            bytes.insert(bytes.end(), {std::uint8_t(x < w / 2 ? 200 : 30), 60, std::uint8_t(x < w / 2 ? 30 : 200), 0});
    SP<IDataVideo> frame = PackedFrame(PIX_FMT_RGBA, w, h, bytes);
    effect->Process(frame, Strokes(w, h));
    EXPECT_EQ(PlaneBytes(frame), std::vector<std::uint8_t>(std::size_t(w) * h, 0));
}

TEST(SegmentationTest, TheOverlayTintsACopyOfThePhotoOnTheForeground)
{
    int const w = 24, h = 16;
    SettingsEffectSegmentation s = Method(2);
    s.overlay = true;
    s.overlayColor = Color{0, 255, 0, 255};
    auto effect = Segmentation(s);
    SP<IDataVideo> const photo = TwoColours(w, h, PIX_FMT_RGB24);
    auto const before = PlaneBytes(photo);
    // Both pointers refer to one frame. The effect has to put a new frame into this one, since the
    // photo's bytes are compared with the earlier copy below.
    SP<IDataVideo> frame = photo;
    effect->Process(frame, Strokes(w, h));
    ASSERT_EQ(frame->GetPixelFormat(), PIX_FMT_RGB24);
    EXPECT_EQ(PlaneBytes(photo), before);
    auto const plane = SP<IDataVideo const>(frame)->GetPlane(0);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            auto const* p = plane.GetOffsetPtr(x, y);
            // The overlay colour is opaque, so it replaces the foreground colour completely; the
            // right half keeps the photo's own values.
            auto const expected = x < w / 2 ? std::vector<int>{0, 255, 0} : std::vector<int>{30, 60, 190};
            ASSERT_EQ((std::vector<int>{p[0], p[1], p[2]}), expected) << x << "," << y;
        }
}

#ifdef CORTIVA_PLUGIN
class AutomaticSegmentationTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The fixture's plug-in comes first, then, once per process, the one whose predictor runs
        // the model.
        Effects();
        static bool const loaded = [] {
            Core::CoreManager::Instance().LoadPlugin(CORTIVA_PLUGIN);
            return true;
        }();
        static_cast<void>(loaded);
    }

    SettingsEffectSegmentation WithModel(std::string const& source)
    {
        // The settings name only a folder, so the model has to lie there under the file name the
        // effect looks for.
        m_models.Copy(source, "DeepSegmentor512.dat");
        SettingsEffectSegmentation s = Method(0);
        s.modelFolder = m_dir.Path().toStdString();
        return s;
    }

    TestSupport::TempDir m_dir;
    TestSupport::TestModels m_models{m_dir.Path().toStdString()};
};

// The identity model hands back the photo as the foreground probabilities: bright is foreground.
TEST_F(AutomaticSegmentationTest, APhotoBrightInOneAreaIsSegmentedThere)
{
    int const w = 80, h = 60;
    std::vector<std::uint8_t> bytes;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            std::uint8_t const v = x >= 40 && y < 30 ? 250 : 20;
            bytes.insert(bytes.end(), {v, v, v});
        }
    auto effect = Segmentation(WithModel(TestSupport::ONNX_TEST_MODELS + "test_identity/model.onnx"));
    SP<IDataVideo> frame = PackedFrame(PIX_FMT_RGB24, w, h, bytes);
    // This method needs no strokes, so the second input is a null pointer.
    effect->Process(frame, SP<IDataVideo const>());
    ASSERT_EQ(frame->GetPixelFormat(), PIX_FMT_GRAY8);
    ASSERT_EQ(frame->GetFrameInfo().width, std::uint32_t(w));
    auto const mask = PlaneBytes(frame);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            // The picture is scaled to the model's 512 x 512 and back, which blurs the borders of
            // the bright area. Columns 39 to 41 and rows 29 to 31 are therefore left out of the
            // comparison.
            if (std::abs(x - 40) < 2 || std::abs(y - 30) < 2)
                continue;
            ASSERT_EQ(mask[std::size_t(y) * w + x], x >= 40 && y < 30 ? 255 : 0) << x << "," << y;
        }
}

TEST_F(AutomaticSegmentationTest, AModelOfTooFewOutputsIsRefused)
{
    // Pooling reduces the picture to one mean per colour channel, which is where the 3 values in
    // the message come from.
    auto effect = Segmentation(WithModel(TestSupport::ONNX_TEST_MODELS + "test_globalaveragepool/model.onnx"));
    SP<IDataVideo> frame = TwoColours(16, 16, PIX_FMT_RGB24);
    EXPECT_EQ(Description([&] { effect->Process(frame, SP<IDataVideo const>()); }),
              "The segmentation model gave 3 values where 512 x 512 were expected");
}
#endif

} // namespace
} // namespace Kelvor::Proc
