/*
 * Drives the predictor through the real plug-in: the plug-in folder is loaded once, effects come
 * from the manager's factory, and results are read back from the settings the effect holds. Small
 * ONNX models with known arithmetic, averaging and identity, are compared with values computed
 * from the same photo after separate resizing and conversion. Other tests cover the file lookup,
 * the manifest, failed loads and statistics, and check that a face model and a quality model rank
 * real photos as expected. Tests that damage or unlist a model do so to copies in a temporary
 * folder.
 */
#include "TintaraException.h"

#include "Dialmora/ImplPhotoNames.h"
#include "Dialmora/SettingsEffectDeepNeuralPredict.h"
#include "Dialmora/SettingsEffectWhiteBalance.h"
#include "Fenwarp/ImplNames.h"
#include "Hastrel/CoreManager.h"
#include "Trivane/EffectException.h"
#include "Velmora/ApplicationDir.h"
#include "Velmora/Timer.h"
#include "Zandry/SettingsColorspaceConverter.h"
#include "Zandry/SettingsResizer.h"

#include "TestSupport/TempDir.h"
#include "TestSupport/TestModels.h"

#include <QFile>
#include <QFileInfo>
#include <QImage>

#include <opencv2/imgcodecs.hpp>
#include <opencv2/imgproc.hpp>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace Kelvor::Proc {
namespace {

using TestSupport::ONNX_TEST_MODELS;

std::string const PHOTOS = "/usr/lib/python3/dist-packages/skimage/data/";
std::string const POOL = ONNX_TEST_MODELS + "test_globalaveragepool/model.onnx";
std::string const IDENTITY = ONNX_TEST_MODELS + "test_identity/model.onnx";

// The static local loads the plug-ins on the first call only; later calls test the stored count
// again and return the same manager.
Core::CoreManager& Manager()
{
    // As the program start does: every plug-in of the plug-in folder.
    static int const loaded =
        Core::CoreManager::Instance().LoadPlugins(QFileInfo(QString::fromUtf8(CORTIVA_PLUGIN)).absolutePath());
    EXPECT_GE(loaded, 1);
    return Core::CoreManager::Instance();
}

// Asks for the default implementation, so each test that uses this also relies on the default
// leading to the registered predictor.
SP<IOneInputEffectVideo> CreatePredictor()
{
    return Manager().GetEffectFactory()->CreateOneInput(SettingsEffectDeepNeuralPredict::CLASS_ID, ImplNames::DEFAULT,
                                                        {});
}

// A photo of the installed sample set as a frame of red, green, blue bytes.
SP<IDataVideo> Photo(std::string const& name)
{
    // The conversion gives three bytes a pixel whatever the file holds, which the row copy below
    // counts on.
    QImage const image = QImage(QString::fromStdString(PHOTOS + name)).convertToFormat(QImage::Format_RGB888);
    EXPECT_FALSE(image.isNull()) << name;
    auto frame =
        Manager().GetFrameFactory()->CreateFrame(PIX_FMT_RGB24, Conf::FrameInfo{std::uint32_t(image.width()),
                                                                                std::uint32_t(image.height()), 1, 1});
    auto plane = frame->GetPlane(0);
    // Rows are copied one at a time because QImage pads its lines to a multiple of four bytes and
    // the frame has its own stride. A row of 451 pixels has 1353 bytes of colour but takes 1356 in
    // the image.
    for (int y = 0; y < image.height(); ++y)
        std::copy_n(image.constScanLine(y), image.width() * 3, plane.GetOffsetPtr(0, y));
    return frame;
}

// The frame as the predictor hands it to the model: stretched, then converted.
SP<IDataVideo> Prepared(SP<IDataVideo> frame, int width, int height, std::int32_t format)
{
    auto const factory = Manager().GetEffectFactory();
    auto resizer = factory->CreateOneInput(SettingsResizer::CLASS_ID, ImplNames::DEFAULT, {});
    SettingsResizer size;
    size.width = width;
    size.height = height;
    resizer->SetSettings(size);
    // `frame` is this function's own copy of the handle, so replacing it here does not redirect
    // the caller's.
    resizer->Process(frame);
    auto converter = factory->CreateOneInput(SettingsColorspaceConverter::CLASS_ID, ImplNames::DEFAULT, {});
    converter->SetSettings(SettingsColorspaceConverter({format}, true));
    converter->Process(frame);
    return frame;
}

// Averages each interleaved channel over plane 0 and scales the result to the range 0 to 1, in
// which the model's outputs are compared.
std::vector<double> ChannelMeans(SP<IDataVideo const> const& frame, int channels)
{
    auto const plane = frame->GetPlane(0);
    std::vector<double> sums(channels, 0.0);
    for (int y = 0; y < plane.rows; ++y)
        for (int x = 0; x < plane.Width(); ++x)
            for (int c = 0; c < channels; ++c)
                sums[c] += plane.GetOffsetPtr(x, y)[c];
    // Four pixels of value 51 sum to 204, and 204 / (255 * 4) gives 0.2.
    for (auto& sum : sums)
        sum /= 255.0 * plane.rows * plane.Width();
    return sums;
}

// The path comes first here but fourth in the settings constructor, after width, height and
// channels.
SettingsEffectDeepNeuralPredict Model(std::string const& path, int width, int height, int channels)
{
    return SettingsEffectDeepNeuralPredict(width, height, channels, path, true);
}

// Returns a reference into the effect's own settings: the outputs seen through it change with the
// next run, and it must not outlive the effect. The cast throws if the effect holds settings of
// another type.
SettingsEffectDeepNeuralPredict const& Held(SP<IOneInputEffectVideo> const& effect)
{
    return dynamic_cast<SettingsEffectDeepNeuralPredict const&>(effect->GetSettingsBase());
}

// Turns a failure into its description text, so a test can compare it in one line. When the action
// succeeds, the fixed text returned makes such a comparison fail. Exceptions not derived from
// Exception pass through to the test.
std::string Description(std::function<void()> const& action)
{
    try {
        action();
    } catch (Exception const& e) {
        return GetDescription(e);
    }
    return "nothing thrown";
}

// A failed ASSERT_TRUE leaves only this helper, and the calling test goes on. The file closes when
// the helper returns, so the bytes are written out before the next load.
void Overwrite(std::string const& path, QByteArray const& bytes)
{
    QFile file(QString::fromStdString(path));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(bytes);
}

// Flips the lowest bit of the last byte, for example 0x0A to 0x0B. The size stays as listed, so
// the size test in GetModelPath passes and the check of the content has to catch the change. The
// file must not be empty, since the last byte is indexed directly.
QByteArray Altered(std::string const& path)
{
    QFile file(QString::fromStdString(path));
    EXPECT_TRUE(file.open(QIODevice::ReadOnly));
    QByteArray bytes = file.readAll();
    bytes[bytes.size() - 1] = char(bytes[bytes.size() - 1] ^ 1);
    return bytes;
}

class DeepNeuralPredictorTest : public ::testing::Test {
protected:
    // Must stay above m_models, which is built from its path: members are constructed in the order
    // of their declaration.
    TestSupport::TempDir m_dir;
    TestSupport::TestModels m_models{m_dir.Path().toStdString()};
};

TEST_F(DeepNeuralPredictorTest, ThePluginRegistersThePredictorUnderNnAndDefaultFindsIt)
{
    // Comparing with the whole list also fails when a second implementation is registered for
    // these settings.
    EXPECT_EQ(Manager().GetEffectFactory()->GetImplementations(SettingsEffectDeepNeuralPredict::CLASS_ID),
              std::vector<std::string>{ImplPhotoNames::NN});
    EXPECT_TRUE(CreatePredictor());
}

TEST_F(DeepNeuralPredictorTest, AveragePoolingOfAPortraitGivesTheMeansOfTheStretchedFrame)
{
    std::string const pool = m_models.Copy(POOL, "pool.onnx");
    auto const photo = Photo("astronaut.png");
    struct Case {
        int channels;
        std::int32_t format;
    };
    // The predictor converts to blue, green, red only for three channels, so the four-channel case
    // is compared with a single grey mean.
    for (auto const& c : std::vector<Case>{{3, PIX_FMT_BGR24}, {1, PIX_FMT_GRAY8}, {4, PIX_FMT_GRAY8}}) {
        auto effect = CreatePredictor();
        effect->SetSettings(Model(pool, 224, 160, c.channels));
        // Copies the handle only; the same photo is prepared separately below for the expected
        // means.
        auto frame = photo;
        effect->Process(frame);

        auto const expected = ChannelMeans(Prepared(photo, 224, 160, c.format), c.format == PIX_FMT_BGR24 ? 3 : 1);
        auto const& outputs = Held(effect).outputs;
        ASSERT_EQ(outputs.size(), 1u);
        ASSERT_EQ(outputs[0].size(), expected.size()) << c.channels;
        for (std::size_t i = 0; i < expected.size(); ++i)
            EXPECT_NEAR(outputs[0][i], expected[i], 1e-4) << c.channels << " channel " << i;
    }
}

TEST_F(DeepNeuralPredictorTest, IdentityReturnsTheStretchedFrameAndLeavesTheCallersFrame)
{
    auto effect = CreatePredictor();
    effect->SetSettings(Model(m_models.Copy(IDENTITY, "identity.onnx"), 32, 24, 1));
    auto frame = Photo("coffee.png");
    // The address, the size and the first 30 bytes, ten pixels of three bytes, are kept to show
    // after the run that the caller's frame was neither replaced nor written to.
    auto const* before = frame.get();
    auto const info = frame->GetFrameInfo();
    std::vector<std::uint8_t> const firstRow(frame->GetPlane(0).data, frame->GetPlane(0).data + 30);

    effect->Process(frame);

    EXPECT_EQ(frame.get(), before);
    EXPECT_EQ(frame->GetFrameInfo().width, info.width);
    EXPECT_EQ(frame->GetPixelFormat(), PIX_FMT_RGB24);
    EXPECT_TRUE(std::equal(firstRow.begin(), firstRow.end(), frame->GetPlane(0).data));
    // Computed from the frame after the run, which works because the run must leave it unchanged,
    // as checked just above.
    SP<IDataVideo const> const grey = Prepared(frame, 32, 24, PIX_FMT_GRAY8);
    auto const plane = grey->GetPlane(0);
    auto const& output = Held(effect).outputs.at(0);
    ASSERT_EQ(output.size(), 32u * 24u);
    // The output lies row by row: the pixel at x = 5, y = 2 is value 2 * 32 + 5 = 69.
    for (int y = 0; y < 24; ++y)
        for (int x = 0; x < 32; ++x)
            ASSERT_NEAR(output[y * 32 + x], *plane.GetOffsetPtr(x, y) / 255.0, 1e-6) << x << "," << y;
}

// BlazeFace as the npm package ships it, checked against the shipped manifest. Its face scores are the two
// outputs of one value per anchor (16 x 16 x 2 and 8 x 8 x 6 anchors); the other two hold the boxes.
float BestFaceScore(SP<IOneInputEffectVideo> const& effect, std::string const& photo)
{
    auto frame = Photo(photo);
    effect->Process(frame);
    // Lies below every value the logistic function can give, so a result of -1 means that no
    // output had the size of a score list.
    float best = -1;
    // The anchors number 16 * 16 * 2 = 512 and 8 * 8 * 6 = 384, and outputs of other sizes are
    // skipped. The logistic function turns a logit of 0 into 0.5 and one of 2.2 into about 0.9.
    for (auto const& output : Held(effect).outputs)
        if (output.size() == 512 || output.size() == 384)
            for (float logit : output)
                best = std::max(best, 1.0f / (1.0f + std::exp(-logit)));
    return best;
}

TEST(DeepNeuralPredictorFaceTest, BlazeFaceFindsThePortraitsFaceAndNoneInTheCoffee)
{
    auto effect = CreatePredictor();
    effect->SetSettings(Model(BRISKEN_BLAZEFACE_MODEL, 128, 128, 3));
    // Also shows that score outputs were found at all: without them the best score would stay -1
    // and the coffee check alone would still pass.
    EXPECT_GT(BestFaceScore(effect, "astronaut.png"), 0.9f);
    EXPECT_LT(BestFaceScore(effect, "coffee.png"), 0.4f);
}

TEST_F(DeepNeuralPredictorTest, AMissingModelFailsWithCodeTwoAndRunsThenNeedSettings)
{
    std::string const absent = m_dir.FileUtf8("absent.onnx");
    auto effect = CreatePredictor();
    try {
        effect->SetSettings(Model(absent, 8, 8, 3));
        FAIL();
    } catch (TintaraException const& e) {
        EXPECT_EQ(GetDescription(e), "Cannot find neuromodel file");
        EXPECT_EQ(GetFilename(e), absent);
        // Asserted, not just expected, because the next line dereferences the pointer.
        ASSERT_NE(boost::get_error_info<TagTintaraErrorCode>(e), nullptr);
        EXPECT_EQ(*boost::get_error_info<TagTintaraErrorCode>(e), TintaraError::ModelFileMissing);
    }
    auto frame = Photo("coffee.png");
    // The failed load left default settings behind, so the base class's settings check answers
    // before the predictor's own test for a missing model.
    EXPECT_EQ(Description([&] { effect->Process(frame); }), "Settings required");
    // A folder is no model file, nor is the program folder itself for an empty name.
    EXPECT_THROW(effect->SetSettings(Model(m_dir.Path().toStdString(), 8, 8, 3)), TintaraException);
    EXPECT_THROW(effect->SetSettings(Model("", 8, 8, 3)), TintaraException);
}

TEST_F(DeepNeuralPredictorTest, AFailedLoadReleasesThePreviousModelAndTheSameSettingsRetry)
{
    std::string const pool = m_models.Copy(POOL, "pool.onnx");
    std::string const identity = m_models.Copy(IDENTITY, "identity.onnx");
    auto effect = CreatePredictor();
    effect->SetSettings(Model(pool, 16, 16, 3));
    auto frame = Photo("coffee.png");
    // Gives the first model a completed run, so that it is loaded and has outputs when the second
    // load fails.
    effect->Process(frame);

    // The intact bytes are read before the file is altered, so that the same path can be made
    // loadable again below.
    QByteArray const good = [&] {
        QFile file(QString::fromStdString(identity));
        file.open(QIODevice::ReadOnly);
        return file.readAll();
    }();
    Overwrite(identity, Altered(identity));
    // Looks for the path in the message and leaves the rest of the wording open.
    EXPECT_NE(Description([&] { effect->SetSettings(Model(identity, 16, 16, 1)); }).find(identity), std::string::npos);
    EXPECT_FALSE(Held(effect).IsValid());
    EXPECT_EQ(Description([&] { effect->Process(frame); }), "Settings required");

    Overwrite(identity, good);
    // These are the very settings that failed. They load now because the failure left defaults
    // held, which do not equal them.
    effect->SetSettings(Model(identity, 16, 16, 1));
    effect->Process(frame);
    // The identity model gives 16 * 16 * 1 = 256 values, where the pooling model loaded first
    // would give one for each channel.
    EXPECT_EQ(Held(effect).outputs.at(0).size(), 256u);
}

TEST_F(DeepNeuralPredictorTest, EqualSettingsLoadOnce)
{
    std::string const pool = m_models.Copy(POOL, "pool.onnx");
    auto effect = CreatePredictor();
    effect->SetSettings(Model(pool, 16, 16, 3));
    Overwrite(pool, Altered(pool)); // a second load would now fail

    auto same = Model(pool, 16, 16, 3);
    // A different inputShape still leaves the settings equal. The shape held afterwards is empty,
    // which shows that SetSettings returned early and stored nothing.
    same.inputShape = {1, 3, 256, 1};
    effect->SetSettings(same);
    EXPECT_TRUE(Held(effect).inputShape.empty());
    auto frame = Photo("coffee.png");
    effect->Process(frame);
    EXPECT_EQ(Held(effect).outputs.at(0).size(), 3u);

    // Another width makes the settings differ, so the altered file is read now and refused. This
    // confirms that the earlier call would have thrown had it loaded the file.
    EXPECT_THROW(effect->SetSettings(Model(pool, 32, 16, 3)), Core::CoreException);
}

TEST_F(DeepNeuralPredictorTest, UnlistedOrTruncatedFilesAreRefusedByName)
{
    std::string const pool = m_models.Copy(POOL, "pool.onnx");
    auto effect = CreatePredictor();
    // The file itself is intact here; only its manifest entry is gone, and that alone must stop
    // the load.
    m_models.Unlist("pool.onnx");
    EXPECT_NE(Description([&] { effect->SetSettings(Model(pool, 16, 16, 3)); }).find(pool), std::string::npos);
    m_models.List("pool.onnx");
    // Done after the file is listed again, so that the entry describes the full model. The five
    // bytes left then fail the size comparison in GetModelPath, before a model is built.
    Overwrite(pool, QByteArray("short"));
    EXPECT_NE(Description([&] { effect->SetSettings(Model(pool, 16, 16, 3)); }).find(pool), std::string::npos);
}

TEST_F(DeepNeuralPredictorTest, AFileOfTheSameNameInTheProgramFolderWins)
{
    // The process id keeps test runs that go on at the same time from using one file in the shared
    // program folder.
    std::string const name = "predictor-test-" + std::to_string(::getpid()) + ".onnx";
    std::string const shipped = (Core::GetApplicationDir() / ioPath(name)).utf8string();
    ASSERT_TRUE(QFile::copy(QString::fromStdString(IDENTITY), QString::fromStdString(shipped)));
    m_models.ListFile(shipped); // the test folder holds no file of that name
    auto effect = CreatePredictor();
    // The path given leads into the test folder, where no such file exists, so the load can
    // succeed only through the file name in the program folder.
    EXPECT_NO_THROW(effect->SetSettings(Model(m_dir.FileUtf8(QString::fromStdString(name)), 4, 4, 1)));
    // Can go before the run, because Process uses the model already loaded and does not look the
    // file up again.
    QFile::remove(QString::fromStdString(shipped));
    auto frame = Photo("coffee.png");
    effect->Process(frame);
    EXPECT_EQ(Held(effect).outputs.at(0).size(), 16u);
}

TEST_F(DeepNeuralPredictorTest, ResetAsksForSettingsAgainAndStatisticsCountRuns)
{
    auto effect = CreatePredictor();
    effect->SetSettings(Model(m_models.Copy(POOL, "pool.onnx"), 8, 8, 3));
    auto frame = Photo("coffee.png");
    for (int i = 0; i < 3; ++i)
        effect->Process(frame);
    auto const statistics = effect->GetStatistic();
    EXPECT_EQ(statistics.GetName(), "GetStatistic");
    EXPECT_EQ(statistics["count"].GetInt64(), 3);
    EXPECT_EQ(statistics["time"].GetInt64(), 0);
    // GetStatistic joins the settings' class id, an underscore and the implementation name.
    EXPECT_EQ(statistics[Core::PerformanceTimer::IMPL_NAME].GetString(), "EFFECT_DEEP_NEURAL_PREDICT_NN");

    effect->Reset();
    // Reset puts back default settings but leaves the loaded model in place, so it is the settings
    // check that stops this run.
    EXPECT_EQ(Description([&] { effect->Process(frame); }), "Settings required");
    // Settings of another effect fail in the base class's reference cast.
    EXPECT_THROW(effect->SetSettings(SettingsEffectWhiteBalance()), std::bad_cast);
}

std::string const SAMPLES = "/usr/share/doc/opencv-doc/examples/data/";
std::string const BRISQUE_MODEL = "/usr/share/opencv4/quality/brisque_model_live.yml";

// Expects eight-bit pixels of three channels, as imread gives with IMREAD_COLOR. Rows are copied
// singly because matrix and frame may have different strides.
SP<IDataVideo> FrameOf(cv::Mat const& bgr)
{
    auto frame =
        Manager().GetFrameFactory()->CreateFrame(PIX_FMT_BGR24, Conf::FrameInfo{std::uint32_t(bgr.cols),
                                                                                std::uint32_t(bgr.rows), 1, 1});
    auto plane = frame->GetPlane(0);
    for (int y = 0; y < bgr.rows; ++y)
        std::copy_n(bgr.ptr<unsigned char>(y), bgr.cols * 3, plane.GetOffsetPtr(0, y));
    return frame;
}

struct QualityCopies {
    cv::Mat original, blurred, noisy;
};

// The photo, a copy blurred with sigma 3 and a copy under Gaussian noise of sigma 12, blue first.
QualityCopies CopiesOf(std::string const& path)
{
    QualityCopies copies;
    copies.original = cv::imread(path, cv::IMREAD_COLOR);
    EXPECT_FALSE(copies.original.empty()) << path;
    // The empty size lets OpenCV derive the kernel size from sigma.
    cv::GaussianBlur(copies.original, copies.blurred, cv::Size(), 3);
    // The noise has both signs, so it is drawn and added as floats. The conversion back to eight
    // bits saturates: 250 + 12 becomes 255 and 3 - 9 becomes 0.
    cv::Mat deviates(copies.original.size(), CV_32FC3), values;
    // A fixed seed repeats the same noise in each run, which keeps the scores comparable between
    // runs.
    cv::RNG random(46);
    random.fill(deviates, cv::RNG::NORMAL, 0, 12);
    copies.original.convertTo(values, CV_32FC3);
    cv::Mat(values + deviates).convertTo(copies.noisy, CV_8UC3);
    return copies;
}

// The parameter is the full path of a photo.
class DeepNeuralPredictorQualityTest : public ::testing::TestWithParam<std::string> {};

// The quality model as the analysis sets it up (224 x 224 x 3, the installed BRISQUE model under its
// shipped manifest entry) sees each photo at its own shape: a blurred and a noisy copy score worse
// (higher) than the photo.
TEST_P(DeepNeuralPredictorQualityTest, BlurAndNoiseScoreWorse)
{
    auto predictor = CreatePredictor();
    predictor->SetSettings(Model(BRISQUE_MODEL, 224, 224, 3));
    // Returns the score by value, since the next run replaces the outputs it is read from.
    auto score = [&](cv::Mat const& copy) {
        SP<IDataVideo> frame = FrameOf(copy);
        predictor->Process(frame);
        return Held(predictor).outputs.at(0).at(0);
    };
    auto const copies = CopiesOf(GetParam());
    float const original = score(copies.original);
    EXPECT_GT(score(copies.blurred), original) << "blurred";
    EXPECT_GT(score(copies.noisy), original) << "noisy";
}

INSTANTIATE_TEST_SUITE_P(Photos, DeepNeuralPredictorQualityTest,
                         ::testing::Values(PHOTOS + "astronaut.png", PHOTOS + "rocket.jpg", PHOTOS + "coffee.png",
                                           PHOTOS + "chelsea.png", SAMPLES + "fruits.jpg", SAMPLES + "baboon.jpg"),
                         [](::testing::TestParamInfo<std::string> const& info) {
                             // Test names may hold only letters, digits and underscores, so folder
                             // and extension are dropped: rocket.jpg becomes rocket. Base names in
                             // the list must therefore differ.
                             return QFileInfo(QString::fromStdString(info.param)).baseName().toStdString();
                         });

// A camera-size photo reaches the quality model whole: its blur and noise, which scaling it to the entry's
// side would hide, score worse than the photo, and the caller's frame stays as it was.
TEST(DeepNeuralPredictorQualityShapeTest, TheBlurAndNoiseOfACameraSizePhotoScoreWorse)
{
    auto predictor = CreatePredictor();
    predictor->SetSettings(Model(BRISQUE_MODEL, 224, 224, 3));
    auto score = [&](cv::Mat const& copy) {
        SP<IDataVideo> frame = FrameOf(copy);
        predictor->Process(frame);
        EXPECT_EQ(frame->GetFrameInfo().width, static_cast<std::uint32_t>(copy.cols)) << "the caller's frame stays";
        return Held(predictor).outputs.at(0).at(0);
    };
    for (std::string const& path : {SAMPLES + "aloeL.jpg", PHOTOS + "retina.jpg"}) {
        // Adds the path to failure messages, as both photos run through the same checks.
        SCOPED_TRACE(path);
        auto const copies = CopiesOf(path);
        // Guards the premise of the test: from 1024 columns, scaling to a side of 224 would shrink
        // the photo by more than four times.
        ASSERT_GT(copies.original.cols, 1024);
        float const original = score(copies.original);
        EXPECT_GT(score(copies.blurred), original) << "blurred";
        EXPECT_GT(score(copies.noisy), original) << "noisy";
    }
}

} // namespace
} // namespace Kelvor::Proc
