#include "TintaraFixture.h"

#include "Tintara/Pnet.h"

#include "Dialmora/SettingsEffectFaceRectDetector.h"
#include "Trivane/FilterException.h"

#include "TestSupport/LogCapture.h"
#include "TestSupport/OnnxModels.h"
#include "TestSupport/TempDir.h"
#include "TestSupport/TestModels.h"
#include "TestSupport/VerboseLogCapture.h"

#include <algorithm>
#include <map>

namespace Kelvor::Proc {
namespace {

using namespace Testing;
using Rect = SettingsEffectFaceRectDetector::Rect;

SP<IOneInputEffectVideo> Detector()
{
    static bool const loaded = [] {
        Effects();
        Core::CoreManager::Instance().LoadPlugin(CORTIVA_PLUGIN);
        return true;
    }();
    static_cast<void>(loaded);
    return OneInput(SettingsEffectFaceRectDetector::CLASS_ID);
}

// A black frame of blue, green, red bytes with a white square.
SP<IDataVideo> SquareFrame(int width, int height, int x, int y, int side)
{
    Conf::FrameInfo info;
    info.width = static_cast<std::uint32_t>(width);
    info.height = static_cast<std::uint32_t>(height);
    auto frame = IFactoryDataVideo::Default()->CreateFrame(PIX_FMT_BGR24, info);
    auto plane = frame->GetPlane(0);
    for (int row = 0; row < plane.rows; ++row)
        for (int column = 0; column < plane.Width(); ++column)
            std::fill_n(plane.data + row * plane.stride + column * 3, 3,
                        column >= x && column < x + side && row >= y && row < y + side ? 255 : 0);
    return frame;
}

// The three stages as test networks. The proposal network's probability is the mean brightness of its
// 12 x 12 window (the detector hands it values of 0..255) and its four edge offsets are constants; the
// refinement and output networks answer every crop with constants.
struct Cascade {
    std::vector<float> proposalOffsets; // left, top, right, bottom
    std::vector<float> refinement; // probability, then the four offsets
    std::vector<float> output;
};

Cascade const STANDARD{{0.1f, 0.2f, 0.3f, 0.4f},
                       {0.9f, -0.25f, -0.125f, 0.25f, 0.125f},
                       {0.95f, 0.125f, 0.25f, -0.125f, -0.25f}};

class FaceRectDetectorTest : public ::testing::Test {
protected:
    std::string Write(Cascade const& c)
    {
        std::vector<float> biases{0};
        biases.insert(biases.end(), c.proposalOffsets.begin(), c.proposalOffsets.end());
        m_models.Write("pnet.dat", TestSupport::Onnx::WindowMean(3, 12, 2, 1.0f / 255, biases));
        m_models.Write("rnet.dat", TestSupport::Onnx::Constant(c.refinement, 3));
        m_models.Write("onet.dat", TestSupport::Onnx::Constant(c.output, 3));
        return m_dir.Path().toStdString() + "/";
    }

    std::vector<Rect> Detect(SP<IOneInputEffectVideo> const& detector, SP<IDataVideo> frame, std::string const& folder,
                             int minFaceSize = 12)
    {
        SettingsEffectFaceRectDetector settings;
        settings.modelFolder = folder;
        settings.minFaceSize = minFaceSize;
        detector->SetSettings(settings);
        auto const* before = frame.get();
        detector->Process(frame);
        EXPECT_EQ(frame.get(), before);
        return dynamic_cast<SettingsEffectFaceRectDetector const&>(detector->GetSettingsBase()).faceRects;
    }

    TestSupport::TempDir m_dir;
    TestSupport::TestModels m_models{m_dir.Path().toStdString()};
};

struct DetectionCase {
    std::string name;
    int squareX;
    Cascade cascade;
    std::vector<Rect> expected;
    int width = 64;
    int scale = 1; // frame and square this many times larger
};

void PrintTo(DetectionCase const& c, std::ostream* os)
{
    *os << c.name;
}

class FaceRectDetectionTest : public FaceRectDetectorTest, public ::testing::WithParamInterface<DetectionCase> {};

// A 12 x 12 square at (x, 20) of a 64 x 64 frame: only the proposal window over it at full scale passes (its
// neighbours overlap it by half or more, smaller levels hold half its brightness at most).
//
// Inside: window (20..32, 20..32), offsets 0.1 .. 0.4 of 13 give 21.3, 22.6, 35.9, 37.2; rounded crop
// 21..36 x 23..37, offsets of 16 x 15 give 17, 21.125, 40, 38.875; squared to 23: 17, 18.5, 40, 41.5, crop
// 17..40 x 19..42, offsets of 24 x 24 give 20, 25, 37, 36.
//
// At the left edge: window (0..12, 20..32), left offset -0.5 of 13 gives -6.5; squared to 18.5, top 16.75,
// rounded -7..12 x 17..35, padded, kept clipped 0..12; offsets of 13 x 19 give -3.25, 14.625, 15.25, 37.375;
// squared to 22.75 from -5.375, rounded -5..17 x 15..37, kept 0..17; offsets of 18 x 23 give 2.25, 20.75,
// 14.75, 31.25.
//
// A frame of 3840 x 128 with the square twice as large is analysed at 1920 x 64, and its rectangles doubled.
//
// Beyond the right edge: offsets of +5 move the window to 85..97, wholly outside: skipped.
TEST_P(FaceRectDetectionTest, GivesTheRectanglesOfTheCascadesArithmetic)
{
    auto const& c = GetParam();
    int const k = c.scale;
    EXPECT_EQ(Detect(Detector(), SquareFrame(c.width * k, 64 * k, c.squareX * k, 20 * k, 12 * k), Write(c.cascade)),
              c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Cascade, FaceRectDetectionTest,
    ::testing::Values(
        DetectionCase{"Inside", 20, STANDARD, {{{20, 25}, {37, 36}}}},
        DetectionCase{"CappedAt1920", 20, STANDARD, {{{40, 50}, {74, 72}}}, 1920, 2},
        DetectionCase{
            "AtTheLeftEdge", 0, {{-0.5f, 0, 0, 0}, STANDARD.refinement, STANDARD.output}, {{{2, 20}, {14, 31}}}},
        DetectionCase{"BeyondTheRightEdge", 20, {{5, 0, 5, 0}, STANDARD.refinement, STANDARD.output}, {}},
        DetectionCase{"RefinementRejects", 20, {STANDARD.proposalOffsets, {0.69f, 0, 0, 0, 0}, STANDARD.output}, {}}),
    [](::testing::TestParamInfo<DetectionCase> const& info) { return info.param.name; });

TEST_F(FaceRectDetectorTest, TheProposalNetworkLoadsOncePerPyramidSizeOverTwoRuns)
{
    std::string const folder = Write(STANDARD);
    auto detector = Detector();
    TestSupport::VerboseLogCapture verbose;
    TestSupport::LogCapture log(google::GLOG_INFO);
    auto const first = Detect(detector, SquareFrame(64, 64, 20, 20, 12), folder);
    auto const second = Detect(detector, SquareFrame(64, 64, 20, 20, 12), folder);
    EXPECT_EQ(first, second);
    std::map<std::string, int> loads;
    for (auto const& line : log.Lines())
        if (line.find("Loaded the model " + folder + "pnet.dat for ") == 0)
            ++loads[line.substr(line.find(" for ") + 5)];
    // Levels 64, 45, 32, 23 and 16; the next, 11, ends the pyramid.
    EXPECT_EQ(loads, (std::map<std::string, int>{
                         {"64x64x3", 1}, {"45x45x3", 1}, {"32x32x3", 1}, {"23x23x3", 1}, {"16x16x3", 1}}));
}

TEST_F(FaceRectDetectorTest, NoFaceIsFoundBelowTheSmallestPyramidOrWithoutAFaceSize)
{
    std::string const folder = Write(STANDARD);
    auto detector = Detector();
    EXPECT_EQ(Detect(detector, SquareFrame(64, 64, 20, 20, 12), folder), (std::vector<Rect>{{{20, 25}, {37, 36}}}));
    for (int minFaceSize : {0, -12})
        EXPECT_TRUE(Detect(detector, SquareFrame(64, 64, 20, 20, 12), folder, minFaceSize).empty()) << minFaceSize;
    EXPECT_TRUE(Detect(detector, SquareFrame(12, 40, 0, 20, 12), folder).empty());
}

TEST_F(FaceRectDetectorTest, AStageAnsweringFewerThanFiveValuesIsRefused)
{
    std::string const folder = Write({STANDARD.proposalOffsets, {0.9f, 0, 0}, STANDARD.output});
    auto detector = Detector();
    EXPECT_THROW(Detect(detector, SquareFrame(64, 64, 20, 20, 12), folder), FilterException);
}

TEST(PnetSizesTest, AreTheConvolutionAndProposalGridSizes)
{
    Conf::FrameInfo info{100, 71, 3, 2};
    auto const grid = Pnet::CalculatePNetFrameInfo(info);
    EXPECT_EQ(grid, (Conf::FrameInfo{45, 30, 3, 2}));
    EXPECT_EQ(Pnet::CalculateSize(info, 12, 2), (Conf::FrameInfo{45, 30, 3, 2}));
    EXPECT_EQ(Pnet::CalculatePNetFrameInfo(Conf::FrameInfo{13, 13, 1, 1}).width, 1u);
    EXPECT_THROW(Pnet::CalculateSize(info, 3, 0), std::invalid_argument);
}

} // namespace
} // namespace Kelvor::Proc
