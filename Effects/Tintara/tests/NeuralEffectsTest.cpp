/*
 * Runs the quality, tagging, aligning and restoring effects, and a plain rotation, on small frames
 * and checks pixels, held settings and progress reports. A test gets its effect from Neural or
 * OneInput, hands it settings, often built by Model, and calls Process on a frame made by FrameOf;
 * results come back through Held or MatOf. Apart from the quality model under /usr/share, the
 * models are tiny: one returns its input, one averages each channel, and constants answer with
 * chosen numbers whatever the picture, so expected values can be worked out by hand. Settings have
 * to arrive before Process, and a neural effect needs both plug-ins loaded before it is created.
 */
#include "TintaraFixture.h"

#include "Dialmora/SettingsEffectAutoTagger.h"
#include "Dialmora/SettingsEffectDeepAligner.h"
#include "Dialmora/SettingsEffectDeepRestorer.h"
#include "Dialmora/SettingsEffectImageQualityAssessment.h"
#include "Trivane/EffectException.h"
#include "Trivane/FilterException.h"
#include "Trivane/IProgressController.h"
#include "Zandry/SettingsEffectRotate.h"

#include "TestSupport/OnnxModels.h"
#include "TestSupport/TempDir.h"
#include "TestSupport/TestModels.h"
#include "TestSupport/VerboseLogCapture.h"

#include <QImage>

#include <opencv2/core.hpp>
#include <opencv2/imgproc.hpp>

#include <cmath>
#include <functional>
#include <limits>

namespace Kelvor::Proc {
namespace {

using namespace Testing;
using TestSupport::ONNX_TEST_MODELS;

std::string const POOL = ONNX_TEST_MODELS + "test_globalaveragepool/model.onnx";
std::string const IDENTITY = ONNX_TEST_MODELS + "test_identity/model.onnx";
std::string const BRISQUE = "/usr/share/opencv4/quality/brisque_model_live.yml";

// The effects of both plug-ins: the wrappers run their models through the neural predictor.
SP<IOneInputEffectVideo> Neural(std::string const& classId)
{
    // A static local is initialised once per process, so the second plug-in is loaded on the first
    // call and later tests reuse it. Effects() comes first in the lambda, so the fixture's own
    // set-up has run by the time the predictor's plug-in is added.
    static bool const loaded = [] {
        Effects();
        Core::CoreManager::Instance().LoadPlugin(CORTIVA_PLUGIN);
        return true;
    }();
    // The variable exists for the side effect of its initialiser; the cast keeps compilers from
    // reporting it as unused.
    static_cast<void>(loaded);
    return OneInput(classId);
}

// A frame of blue, green, red bytes (or grey bytes) holding the matrix.
SP<IDataVideo> FrameOf(cv::Mat const& picture)
{
    Conf::FrameInfo info;
    info.width = static_cast<std::uint32_t>(picture.cols);
    info.height = static_cast<std::uint32_t>(picture.rows);
    auto frame =
        IFactoryDataVideo::Default()->CreateFrame(picture.channels() == 3 ? PIX_FMT_BGR24 : PIX_FMT_GRAY8, info);
    auto plane = frame->GetPlane(0);
    // The destination is a matrix header laid over the plane's own memory, stride included. copyTo
    // writes into it because size and type already match; with a mismatch OpenCV would allocate a
    // new buffer and the frame would keep its old bytes.
    picture.copyTo(cv::Mat(plane.rows, plane.Width(), picture.type(), plane.data, plane.stride));
    return frame;
}

// Returns a deep copy, so the matrix stays valid after the frame is replaced or released and can
// serve as a before-and-after picture. The const_cast is needed because cv::Mat has no constructor
// for constant data; the header is cloned and not written to.
cv::Mat MatOf(SP<IDataVideo const> const& frame)
{
    auto const plane = frame->GetPlane(0);
    return cv::Mat(plane.rows, plane.Width(), CV_8UC(plane.bytesPerPixel), const_cast<std::uint8_t*>(plane.data),
                   plane.stride)
        .clone();
}

cv::Mat Portrait()
{
    // Three conversions meet here: RGB888 fixes the layout at three bytes a pixel, rgbSwapped
    // turns it into OpenCV's blue, green, red order, and bytesPerLine passes on the padding QImage
    // may add to a scan line. The clone is needed because the image dies with this function.
    QImage const image = QImage("/usr/lib/python3/dist-packages/skimage/data/astronaut.png")
                             .convertToFormat(QImage::Format_RGB888)
                             .rgbSwapped();
    EXPECT_FALSE(image.isNull());
    return cv::Mat(image.height(), image.width(), CV_8UC3, const_cast<uchar*>(image.constBits()),
                   static_cast<std::size_t>(image.bytesPerLine()))
        .clone();
}

// Reads the settings the effect holds at this moment, which is where the effects leave their
// results. The cast is to a reference, so settings of another type throw std::bad_cast instead of
// yielding a null pointer.
template <class S>
S const& Held(SP<IOneInputEffectVideo> const& effect)
{
    return dynamic_cast<S const&>(effect->GetSettingsBase());
}

// Fills in what the neural settings have in common: the model's input size, its channel count and
// its path. Everything else keeps the default of S, and the tests change it afterwards where they
// need to.
template <class S>
S Model(std::string const& path, int width, int height, int channels)
{
    S s;
    s.width = width;
    s.height = height;
    s.channels = channels;
    s.modelPath = path;
    return s;
}

class NeuralEffectsTest : public ::testing::Test {
protected:
    std::string Write(std::string const& name, std::string const& bytes) { return m_models.Write(name, bytes); }
    std::string Copy(std::string const& source, std::string const& name) { return m_models.Copy(source, name); }

    // Has to stay declared before m_models, whose initialiser reads its path: members are built in
    // order of declaration and destroyed in reverse.
    TestSupport::TempDir m_dir;
    TestSupport::TestModels m_models{m_dir.Path().toStdString()};
};

TEST_F(NeuralEffectsTest, TheShippedQualityModelScoresThePortraitBetterThanItsBlurredAndNoisyCopies)
{
    cv::Mat const photo = Portrait();
    cv::Mat blurred, noisy, deviates(photo.size(), CV_32FC3), values;
    cv::GaussianBlur(photo, blurred, cv::Size(), 4);
    // A fixed generator state makes the noise, and with it the scores compared below, the same in
    // each run.
    cv::theRNG().state = 11;
    cv::randn(deviates, cv::Scalar::all(0), cv::Scalar::all(40));
    photo.convertTo(values, CV_32FC3);
    cv::Mat const sum = values + deviates;
    // The noise is added in floating point because it has negative values; the conversion back to
    // bytes then clamps, so 250 + 40 becomes 255 and does not wrap round.
    sum.convertTo(noisy, CV_8UC3);

    auto quality = Neural(SettingsEffectImageQualityAssessment::CLASS_ID);
    quality->SetSettings(Model<SettingsEffectImageQualityAssessment>(BRISQUE, 224, 224, 3));
    std::vector<double> scores;
    for (auto const& picture : {photo, blurred, noisy}) {
        auto frame = FrameOf(picture);
        auto const* before = frame.get();
        quality->Process(frame);
        // Assessing is read-only for the picture: the same frame object comes back with the same
        // pixels, and the score is found in the held settings.
        EXPECT_EQ(frame.get(), before);
        EXPECT_EQ(cv::norm(MatOf(frame), picture, cv::NORM_INF), 0);
        auto const& held = Held<SettingsEffectImageQualityAssessment>(quality);
        ASSERT_EQ(held.outputs.size(), 1u);
        EXPECT_EQ(held.score, double(held.outputs[0].at(0)));
        scores.push_back(held.score);
    }
    // A lower score means better quality, so the untouched photo has to come out below both
    // damaged copies.
    EXPECT_LT(scores[0], scores[1]) << "blurred";
    EXPECT_LT(scores[0], scores[2]) << "noisy";
}

TEST_F(NeuralEffectsTest, EveryWrapperRunBeforeSettingsAsksForThem)
{
    for (auto const* id : {&SettingsEffectImageQualityAssessment::CLASS_ID, &SettingsEffectAutoTagger::CLASS_ID,
                           &SettingsEffectDeepAligner::CLASS_ID, &SettingsEffectDeepRestorer::CLASS_ID}) {
        auto effect = Neural(*id);
        auto frame = FrameOf(cv::Mat(8, 8, CV_8UC3, cv::Scalar::all(9)));
        try {
            effect->Process(frame);
            // Reached only when Process returned normally. An exception of a type other than
            // EffectException passes the handler and fails the test as well.
            ADD_FAILURE() << *id << " ran";
        } catch (EffectException const& e) {
            EXPECT_EQ(GetDescription(e), "Settings required") << *id;
        }
    }
}

TEST_F(NeuralEffectsTest, TheQualityKeepsItsModelForEqualSettingsAndLoadsANewOneWithItsOwnScale)
{
    auto quality = Neural(SettingsEffectImageQualityAssessment::CLASS_ID);
    auto settings = Model<SettingsEffectImageQualityAssessment>(Copy(POOL, "pool.onnx"), 4, 4, 1);
    settings.modelFlag = false;
    quality->SetSettings(settings);
    // Grey 51 scaled to 0..1 is 51 / 255 = 0.2, and the average over a uniform picture is that
    // same value.
    auto frame = FrameOf(cv::Mat(4, 4, CV_8UC1, cv::Scalar::all(51)));
    quality->Process(frame);
    // Held as given, yet the runner still scaled the values to 0..1.
    EXPECT_FALSE(Held<SettingsEffectImageQualityAssessment>(quality).modelFlag);
    EXPECT_NEAR(Held<SettingsEffectImageQualityAssessment>(quality).score, 0.2, 1e-6);

    // The settings now differ from the held ones in their score alone. They count as equal, so the
    // model stays and the computed 0.2 is not overwritten by the 7.
    settings.score = 7;
    quality->SetSettings(settings);
    EXPECT_NEAR(Held<SettingsEffectImageQualityAssessment>(quality).score, 0.2, 1e-6);

    // Another path makes the settings different: now they are taken over whole, including the 7
    // left in them, and that number stands until the next run puts 0.75 in its place.
    settings.modelPath = Write("constant.onnx", TestSupport::Onnx::Constant({0.75f}, 1));
    quality->SetSettings(settings);
    EXPECT_EQ(Held<SettingsEffectImageQualityAssessment>(quality).score, 7) << "taken over after the reset";
    quality->Process(frame);
    EXPECT_NEAR(Held<SettingsEffectImageQualityAssessment>(quality).score, 0.75, 1e-6);
}

TEST_F(NeuralEffectsTest, TheTaggerNamesTheStrongestChannelOfAMostlyRedPicture)
{
    auto tagger = Neural(SettingsEffectAutoTagger::CLASS_ID);
    // The pooling model gives the channel means in the runner's order: blue, green, red.
    auto settings = Model<SettingsEffectAutoTagger>(Copy(POOL, "pool.onnx"), 32, 32, 3);
    settings.classNames = {"blue", "green", "red"};
    settings.threshold = 0.5f;
    tagger->SetSettings(settings);
    // The grey patch covers 16 x 16 of 64 x 64 pixels, one sixteenth. The means are about 41 blue,
    // 50 green and 219 red, or 0.16, 0.20 and 0.86 after scaling, so red alone passes 0.5.
    cv::Mat red(64, 64, CV_8UC3, cv::Scalar(30, 40, 220));
    red(cv::Rect(0, 0, 16, 16)).setTo(cv::Scalar(200, 200, 200));
    auto frame = FrameOf(red);
    tagger->Process(frame);
    EXPECT_EQ(Held<SettingsEffectAutoTagger>(tagger).tags, std::vector<std::string>{"red"});

    auto green = FrameOf(cv::Mat(64, 64, CV_8UC3, cv::Scalar(10, 250, 10)));
    tagger->Process(green);
    EXPECT_EQ(Held<SettingsEffectAutoTagger>(tagger).tags, std::vector<std::string>{"green"});

    // The same model with other names and a lower threshold: the next run uses them.
    settings.classNames = {"b", "g", "r"};
    // Blue and red of the green picture are 10 / 255 = 0.039, which now passes the threshold too,
    // so three tags are expected instead of one.
    settings.threshold = 0.03f;
    tagger->SetSettings(settings);
    tagger->Process(green);
    EXPECT_EQ(Held<SettingsEffectAutoTagger>(tagger).tags, (std::vector<std::string>{"b", "g", "r"}));
}

TEST_F(NeuralEffectsTest, OnlyScoresAboveTheThresholdTagInClassOrder)
{
    struct Case {
        std::vector<float> scores;
        float threshold;
        std::vector<std::string> tags;
    };
    float const nan = std::numeric_limits<float>::quiet_NaN();
    // The second case puts the threshold exactly on the score 0.8, which then gives no tag: the
    // comparison is strict. In the last case the NaN stands first, so a search for the highest
    // score that starts from it would go wrong; it must neither tag nor hide the 0.9 behind it.
    std::vector<Case> const cases{{{0.9f, 0.2f, 0.8f}, 0.707f, {"a", "c"}},
                                  {{0.9f, 0.2f, 0.8f}, 0.8f, {"a"}},
                                  {{0.9f, 0.2f, 0.8f}, 0.95f, {}},
                                  {{nan, 0.9f, 0.1f}, 0.5f, {"b"}}};
    for (std::size_t i = 0; i < cases.size(); ++i) {
        auto const& c = cases[i];
        auto tagger = Neural(SettingsEffectAutoTagger::CLASS_ID);
        auto settings = Model<SettingsEffectAutoTagger>(Write("scores" + std::to_string(i) + ".onnx",
                                                              TestSupport::Onnx::Constant(c.scores, 1)),
                                                        8, 8, 1);
        settings.classNames = {"a", "b", "c"};
        settings.threshold = c.threshold;
        tagger->SetSettings(settings);
        auto frame = FrameOf(cv::Mat(8, 8, CV_8UC1, cv::Scalar::all(1)));
        tagger->Process(frame);
        EXPECT_EQ(Held<SettingsEffectAutoTagger>(tagger).tags, c.tags) << i;
    }
}

TEST_F(NeuralEffectsTest, FewerClassNamesThanScoresIsRefusedAndKeepsTheTags)
{
    auto tagger = Neural(SettingsEffectAutoTagger::CLASS_ID);
    auto settings = Model<SettingsEffectAutoTagger>(Copy(POOL, "pool.onnx"), 8, 8, 3);
    settings.classNames = {"blue", "green", "red"};
    tagger->SetSettings(settings);
    auto frame = FrameOf(cv::Mat(8, 8, CV_8UC3, cv::Scalar(250, 0, 0)));
    tagger->Process(frame);
    ASSERT_EQ(Held<SettingsEffectAutoTagger>(tagger).tags, std::vector<std::string>{"blue"});
    // The pooling model still answers with three means, one more than there are names. SetSettings
    // accepts this; the refusal comes from Process, where the number of scores is known, and the
    // tags of the earlier run stay.
    settings.classNames = {"blue", "green"};
    tagger->SetSettings(settings);
    EXPECT_THROW(tagger->Process(frame), FilterException);
    EXPECT_EQ(Held<SettingsEffectAutoTagger>(tagger).tags, std::vector<std::string>{"blue"});
}

// The angle of the bright line of a grey picture in degrees, positive when it falls to the right.
double LineAngle(cv::Mat const& grey)
{
    std::vector<cv::Point> points;
    // Only the middle half in each direction is fitted, which leaves out the borders, where a turn
    // uncovers area and cuts the line off.
    cv::Mat const inner = grey(cv::Rect(grey.cols / 4, grey.rows / 4, grey.cols / 2, grey.rows / 2));
    cv::findNonZero(inner > 128, points);
    cv::Vec4f line;
    cv::fitLine(points, line, cv::DIST_L2, 0, 0.01, 0.01);
    // Rows are counted downwards, so a positive quotient is a line that falls to the right. The
    // quotient is the same whichever of its two directions fitLine returns for the line.
    return std::atan(line[1] / line[0]) * 180 / 3.141592653589793;
}

TEST_F(NeuralEffectsTest, TheAlignerTurnsTheOppositeOfTheTiltTakenBackToThePhotosProportions)
{
    struct Case {
        float modelValue;
        double expected; // how far the line falls to the right after the turn
    };
    // 0.5 is no tilt; 0.877465 is 10 degrees in the square model, whose tangent the 2:1 photo halves.
    for (auto const& c : std::vector<Case>{{0.5f, 0.0}, {0.877465f, 5.04}, {0.25f, -3.32}}) {
        auto aligner = Neural(SettingsEffectDeepAligner::CLASS_ID);
        // Puts the value into the file name, 500000 for 0.5, so that the three cases get separate
        // model files.
        std::string const name = "tilt" + std::to_string(int(c.modelValue * 1e6)) + ".onnx";
        aligner->SetSettings(
            Model<SettingsEffectDeepAligner>(Write(name, TestSupport::Onnx::Constant({c.modelValue}, 1)), 256, 256, 1));
        // Twice as wide as high, while the model input is square: with a square photo the
        // correction for proportions would have no effect and go untested.
        cv::Mat photo(200, 400, CV_8UC1, cv::Scalar::all(0));
        photo.rowRange(99, 102).setTo(255);
        auto frame = FrameOf(photo);
        aligner->Process(frame);
        ASSERT_EQ(frame->GetFrameInfo().width, 400u);
        EXPECT_NEAR(LineAngle(MatOf(frame)), c.expected, 0.05) << c.modelValue;
        EXPECT_EQ(Held<SettingsEffectDeepAligner>(aligner).outputs.at(0).at(0), c.modelValue);
    }
}

TEST_F(NeuralEffectsTest, AHorizonModelWhoseFirstValueIsGreaterLeavesThePhotoUntouched)
{
    auto aligner = Neural(SettingsEffectDeepAligner::CLASS_ID);
    auto settings =
        Model<SettingsEffectDeepAligner>(Write("tilt.onnx", TestSupport::Onnx::Constant({0.9f}, 1)), 64, 64, 1);
    aligner->SetSettings(settings);
    cv::Mat photo(64, 64, CV_8UC1, cv::Scalar::all(0));
    // The tilt value 0.9 is far from the neutral 0.5, so a turn that does take place visibly moves
    // this bar.
    photo.rowRange(30, 33).setTo(255);
    // Equal values still let the photo be turned, so the first one has to be truly greater to
    // prevent it. The answer with three values leaves the photo alone as well, although its first
    // value is not the greatest.
    struct Case {
        std::vector<float> horizon;
        bool turned;
    };
    // The horizon model of the same tilt model is taken up by SetSettings.
    for (auto const& c : std::vector<Case>{{{0.9f, 0.1f}, false}, {{0.5f, 0.5f}, true}, {{0.2f, 0.3f, 0.1f}, false}}) {
        settings.horizonModelPath =
            Write("horizon" + std::to_string(c.horizon.size()) + std::to_string(c.turned) + ".onnx",
                  TestSupport::Onnx::Constant(c.horizon, 1));
        aligner->SetSettings(settings);
        auto frame = FrameOf(photo);
        auto const* before = frame.get();
        aligner->Process(frame);
        // A turn puts a new frame into the pointer, while an untouched photo keeps its frame
        // object; pointer and pixels are therefore expected to change together.
        EXPECT_EQ(frame.get() != before, c.turned) << c.horizon.size();
        EXPECT_EQ(cv::norm(MatOf(frame), photo, cv::NORM_INF) > 0, c.turned) << c.horizon.size();
    }
}

TEST_F(NeuralEffectsTest, TheRotationTurnsCounterClockwiseAboutTheCentreAndFillsTheUncoveredCorners)
{
    auto rotate = OneInput(SettingsEffectRotate::CLASS_ID, ImplNames::DEFAULT);
    SettingsEffectRotate turn;
    turn.interpolation = 2;
    turn.fillColor = Color(255, 0, 0, 255);
    // The centre of the 11 x 11 picture is (5, 5). Quarter and half turns map the square onto
    // itself, so the corner keeps its 20; at 45 degrees the corner is uncovered and shows the
    // fill, red, which reads 0, 0, 255 in blue, green, red order.
    struct Case {
        double angle;
        cv::Point bright; // none for a turn that spreads the pixel
        cv::Vec3b corner; // blue, green, red
    };
    // The pixel right of the centre goes to the top for a quarter turn, to the left for a half turn.
    for (auto const& c :
         std::vector<Case>{{90, {5, 0}, {20, 20, 20}}, {180, {0, 5}, {20, 20, 20}}, {45, {-1, -1}, {0, 0, 255}}}) {
        cv::Mat picture(11, 11, CV_8UC3, cv::Scalar::all(20));
        picture.at<cv::Vec3b>(5, 10) = cv::Vec3b(250, 250, 250);
        auto frame = FrameOf(picture);
        turn.angle = c.angle;
        rotate->SetSettings(static_cast<Settings const&>(turn));
        rotate->Process(frame);
        cv::Mat const turned = MatOf(frame);
        cv::Point brightest;
        cv::Mat grey;
        // minMaxLoc reports positions for single-channel matrices only. The blue channel will do:
        // it is 250 in the bright pixel, 20 around it and 0 in the fill.
        cv::extractChannel(turned, grey, 0);
        cv::minMaxLoc(grey, nullptr, nullptr, nullptr, &brightest);
        if (c.bright.x >= 0) {
            EXPECT_EQ(brightest, c.bright) << c.angle;
        }
        EXPECT_EQ(turned.at<cv::Vec3b>(0, 0), c.corner) << c.angle;
    }
}

// Records what a long operation reports and asks it to stop when told to.
class RecordingController final : public RefCounted<Core::IProgressController> {
public:
    explicit RecordingController(bool stop_ = false) : stop(stop_) {}
    // Amounts are cut to whole numbers, so that the recorded texts can be compared exactly.
    void SetProgress(double value) override { events.push_back("progress " + std::to_string(int(value))); }
    bool IsCancelled() const override { return stop; }
    void IncProgress(double steps) override { events.push_back("inc " + std::to_string(int(steps))); }
    void SetMaximum(double steps) override { events.push_back("maximum " + std::to_string(int(steps))); }

    bool stop;
    std::vector<std::string> events;
};

// A grey picture that changes by 2 per column and 3 per row, so a tile put back one pixel off
// differs by more than the tolerance of 1 used below. Values wrap: x = 99, y = 49 gives 345,
// stored as 89.
cv::Mat Ramp(int width, int height)
{
    cv::Mat ramp(height, width, CV_8UC1);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            ramp.at<std::uint8_t>(y, x) = static_cast<std::uint8_t>((x * 2 + y * 3) % 256);
    return ramp;
}

TEST_F(NeuralEffectsTest, TheRestorerGivesTheIdentityModelsPictureBackThroughCutAndStitch)
{
    auto restorer = Neural(SettingsEffectDeepRestorer::CLASS_ID);
    restorer->SetSettings(Model<SettingsEffectDeepRestorer>(Copy(IDENTITY, "identity.onnx"), 64, 64, 1));
    SP<RecordingController> controller(new RecordingController);
    restorer->SetProgressController(controller);
    cv::Mat const picture = Ramp(100, 50);
    auto frame = FrameOf(picture);
    TestSupport::VerboseLogCapture log(30);
    restorer->Process(frame);

    ASSERT_EQ(frame->GetPixelFormat(), PIX_FMT_GRAY8);
    ASSERT_EQ(frame->GetFrameInfo().width, 100u);
    ASSERT_EQ(frame->GetFrameInfo().height, 50u);
    EXPECT_LE(cv::norm(MatOf(frame), picture, cv::NORM_INF), 1);
    // A 100 x 50 picture needs two tiles of 64 x 64, side by side. The maximum is announced first,
    // and one step follows for each tile.
    EXPECT_EQ(controller->events, (std::vector<std::string>{"maximum 2", "progress 0", "inc 1", "inc 1"}));
    EXPECT_TRUE(log.Has("2 (2): 100%"));
}

TEST_F(NeuralEffectsTest, TheRestorersStitcherAndCropFollowNewMarginsAndOverlapsOfTheSameModel)
{
    auto restorer = Neural(SettingsEffectDeepRestorer::CLASS_ID);
    auto settings = Model<SettingsEffectDeepRestorer>(Copy(IDENTITY, "identity.onnx"), 64, 64, 1);
    restorer->SetSettings(settings);
    settings.overlapX = 8;
    settings.overlapY = 8;
    // The four margins all differ, so confusing two sides would shift the picture. The model path
    // is unchanged here: the new margins and overlaps have to take effect without a new model, and
    // the padding must be gone again from the result.
    settings.margins = CropInfo(4, 6, 2, 8);
    restorer->SetSettings(settings);
    cv::Mat const picture = Ramp(150, 90);
    auto frame = FrameOf(picture);
    restorer->Process(frame);
    ASSERT_EQ(frame->GetFrameInfo().width, 150u);
    ASSERT_EQ(frame->GetFrameInfo().height, 90u);
    EXPECT_LE(cv::norm(MatOf(frame), picture, cv::NORM_INF), 1);
}

TEST_F(NeuralEffectsTest, TheRestorerStopsAfterTheTileOfAStopRequestLeavingThePaddedFrame)
{
    auto restorer = Neural(SettingsEffectDeepRestorer::CLASS_ID);
    auto settings = Model<SettingsEffectDeepRestorer>(Copy(IDENTITY, "identity.onnx"), 64, 64, 1);
    settings.margins = CropInfo(2, 2, 2, 2);
    restorer->SetSettings(settings);
    SP<RecordingController> controller(new RecordingController(true));
    restorer->SetProgressController(controller);
    auto frame = FrameOf(Ramp(100, 50));
    restorer->Process(frame);
    // The size includes the margins: 100 + 2 + 2 and 50 + 2 + 2. Cropping belongs to the end of a
    // full run, and the tile during which the stop was noticed is not counted, hence no "inc"
    // among the events.
    EXPECT_EQ(frame->GetFrameInfo().width, 104u);
    EXPECT_EQ(frame->GetFrameInfo().height, 54u);
    EXPECT_EQ(controller->events, (std::vector<std::string>{"maximum 2", "progress 0"}));
}

TEST_F(NeuralEffectsTest, ARestorerModelAnsweringLessThanATileIsRefused)
{
    auto restorer = Neural(SettingsEffectDeepRestorer::CLASS_ID);
    restorer->SetSettings(Model<SettingsEffectDeepRestorer>(Copy(POOL, "pool.onnx"), 32, 32, 1));
    auto frame = FrameOf(Ramp(40, 20));
    // Pooling gives a single value for the one channel, where a tile of 32 x 32 needs 1024.
    EXPECT_THROW(restorer->Process(frame), FilterException);
}

} // namespace
} // namespace Kelvor::Proc
