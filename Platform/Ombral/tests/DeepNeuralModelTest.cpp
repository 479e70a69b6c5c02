/*
 * Checks the runner class of neural models through small real files: each test writes or copies a
 * model into a temporary folder with a manifest entry, builds the runner from it, feeds it raw
 * pixel rows and compares the output vectors. The first tests use networks whose result can be
 * worked out by hand, then come BRISQUE quality scores and the image signature, which are judged
 * on real photos by ranking and by correlation. Parameterised suites hold the files and parameters
 * that must be refused, with the file the failure has to name. Much of it reads photos and models
 * installed by system packages at fixed paths, so those must be present.
 */
#include "Ombral/DeepNeuralModel.h"

#include "TestSupport/PhotoCopies.h"
#include "TestSupport/TempDir.h"
#include "TestSupport/TestModels.h"

#include "Velmora/ApplicationDir.h"
#include "Velmora/Exception.h"
#include "Velmora/ModelManifest.h"

#include <QDateTime>
#include <QFile>

#include <opencv2/imgcodecs.hpp>
#include <opencv2/imgproc.hpp>
#include <opencv2/quality/qualitybrisque.hpp>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>
#include <vector>

namespace Kelvor::Neural {
namespace {

using TestSupport::ONNX_TEST_MODELS;

// Weight-free Caffe layers: the output is twice the input plus one.
std::string const CAFFE_DOUBLER = R"(name: "doubler"
input: "data"
input_dim: 1
input_dim: 1
input_dim: 2
input_dim: 3
layer {
  name: "twice"
  type: "Power"
  bottom: "data"
  top: "out"
  power_param { power: 1 scale: 2 shift: 1 }
}
)";

// Both files come from the installed OpenCV data. Tests that need their own manifest entry copy
// them into a temporary folder; one further down loads them in place under the shipped manifest.
std::string const BRISQUE_MODEL = "/usr/share/opencv4/quality/brisque_model_live.yml";
std::string const BRISQUE_RANGE = "/usr/share/opencv4/quality/brisque_range_live.yml";

// The BRISQUE model of the test folder, its range "range.yml" beside it.
std::string Brisque(TestSupport::TestModels& models)
{
    // The entry names the range by its bare file name, so the caller has to put "range.yml" into
    // the same folder before a runner is built from the returned path. Left to the caller, this
    // lets the refusal cases unlist or alter that file first.
    return models.Copy(BRISQUE_MODEL, "brisque.yml", {{"kind", "brisque"}, {"range", "range.yml"}});
}

// Gives each test a fresh folder of its own, since gtest builds a new fixture object per test;
// entries and altered files of one test do not reach the next.
class DeepNeuralModelTest : public ::testing::Test {
protected:
    // The options go into the copy's manifest entry, which is how a test asks for a channel order,
    // mean, scale or layout. The network reduces each channel to its average, so the expected
    // output is three numbers.
    std::string Pool(std::map<std::string, std::string> const& options = {})
    {
        return m_models.Copy(ONNX_TEST_MODELS + "test_globalaveragepool/model.onnx", "pool.onnx", options);
    }
    // The network returns its input unchanged, so its output shows exactly how the runner turned
    // the frame's bytes into the input tensor.
    std::string Identity(std::map<std::string, std::string> const& options = {})
    {
        return m_models.Copy(ONNX_TEST_MODELS + "test_identity/model.onnx", "identity.onnx", options);
    }

    // Declared before m_models, which is built from its path; members are also destroyed in
    // reverse order, so the folder outlives the object that writes into it.
    TestSupport::TempDir m_dir;
    TestSupport::TestModels m_models{m_dir.Path().toStdString()};
};

// A 4 x 2 frame of blue, green, red pixels with 3 spare bytes at the end of each row.
std::vector<unsigned char> const BGR_FRAME = {10, 20, 30, 10, 20, 30, 50, 60, 70, 50, 60, 70, 0, 0, 0,
                                              10, 20, 30, 10, 20, 30, 50, 60, 70, 50, 60, 70, 9, 9, 9};
// Four pixels of 3 bytes are 12, plus the 3 spare ones. The spare bytes differ from the pixels, so
// a runner that took the rows as packed would get other means.
unsigned long const BGR_STRIDE = 15;

// Works the means out by hand: blue is 10, 10, 50, 50 in both rows, so 30; green gives 40 and red
// 50. The cases then vary only what the manifest entry and the constructor's flag do to these
// three numbers.
TEST_F(DeepNeuralModelTest, AveragePoolingGivesTheChannelMeansInTheOrderAndScaleAsked)
{
    // One entry's options, the last constructor argument, and the three channel values they should
    // lead to.
    struct Case {
        std::map<std::string, std::string> options;
        bool modelFlag;
        std::vector<float> expected;
    };
    // With no options the flag decides between values divided by 255 and plain byte values. A mean
    // and scale in the entry take the place of that division even with the flag set: (30 - 10) * 2
    // is 40, not a fraction. A single mean serves all three channels, and "RGB" swaps the first
    // and last result.
    for (auto const& c : std::vector<Case>{{{}, true, {30 / 255.f, 40 / 255.f, 50 / 255.f}},
                                           {{}, false, {30, 40, 50}},
                                           {{{"channelOrder", "RGB"}}, false, {50, 40, 30}},
                                           {{{"mean", "30,40,50"}, {"scale", "0.5"}}, true, {0, 0, 0}},
                                           {{{"mean", "10"}, {"scale", "2"}}, true, {40, 60, 80}}}) {
        // The numbers after the path are channels, width and height; the frame passed to Predict
        // has to have just these, as its size is not given again there.
        DeepNeuralModel const model(Pool(c.options), 3, 4, 2, c.modelFlag);
        auto const outputs = model.Predict(BGR_FRAME.data(), BGR_STRIDE, {});
        ASSERT_EQ(outputs.size(), 1u);
        ASSERT_EQ(outputs[0].size(), 3u);
        for (std::size_t i = 0; i < 3; ++i)
            EXPECT_NEAR(outputs[0][i], c.expected[i], 1e-5) << i << " flag " << c.modelFlag;
    }
}

// Each row of 3 pixels ends in a spare 7 that must not show up in the output. The shape argument
// of Predict is covered too: it may regroup the values but not change their number.
TEST_F(DeepNeuralModelTest, IdentityReturnsTheFrameRowByRowKeepingTheStride)
{
    std::vector<unsigned char> const grey = {0, 51, 102, 7, 153, 204, 255, 7};
    DeepNeuralModel const model(Identity(), 1, 3, 2, true);
    auto const outputs = model.Predict(grey.data(), 4, {});
    ASSERT_EQ(outputs.size(), 1u);
    // The flag is set, so 51 becomes 51 / 255 = 0.2. Had the spare byte been read, the fourth
    // value would be 7 / 255 rather than 0.6.
    std::vector<float> const expected = {0, 0.2f, 0.4f, 0.6f, 0.8f, 1.0f};
    ASSERT_EQ(outputs[0].size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i)
        EXPECT_NEAR(outputs[0][i], expected[i], 1e-6) << i;

    // 1 x 6 holds the same six values as the frame and is accepted; 1 x 1 x 2 x 2 holds four and
    // must throw rather than drop two of them.
    auto const reshaped = model.Predict(grey.data(), 4, {1, 6});
    EXPECT_EQ(reshaped[0].size(), 6u);
    EXPECT_THROW(model.Predict(grey.data(), 4, {1, 1, 2, 2}), Core::CoreException);
}

// Tells interleaved from planar order by three positions. The mean and scale map bytes to about -1
// to 1, the scale being 1 / 127.5.
TEST_F(DeepNeuralModelTest, ChannelsLastLayoutKeepsEachPixelsValuesTogether)
{
    DeepNeuralModel const model(Identity({{"layout", "NHWC"}, {"mean", "127.5"}, {"scale", "0.0078431372549"}}), 3, 4,
                                2, true);
    auto const outputs = model.Predict(BGR_FRAME.data(), BGR_STRIDE, {});
    // 4 x 2 pixels of 3 channels.
    ASSERT_EQ(outputs[0].size(), 24u);
    // Index 1 is the first pixel's green, 20, and index 8 the third pixel's red, 70. In planar
    // order index 1 would be the second pixel's blue, 10, and index 8 the first green, 20, so a
    // wrong layout fails on both.
    EXPECT_NEAR(outputs[0][0], (10 - 127.5) / 127.5, 1e-5);
    EXPECT_NEAR(outputs[0][1], (20 - 127.5) / 127.5, 1e-5);
    EXPECT_NEAR(outputs[0][8], (70 - 127.5) / 127.5, 1e-5);
}

// A Caffe text file without a weights file beside it must load, as its one layer has nothing to
// learn. Its input dimensions, 1 x 1 x 2 x 3, are batch, channels, height and width and match the
// 3 x 2 frame given here.
TEST_F(DeepNeuralModelTest, CaffeTextNetworkOfWeightFreeLayersRunsAlone)
{
    std::string const path = m_models.Write("doubler.prototxt", CAFFE_DOUBLER);
    std::vector<unsigned char> const grey = {0, 1, 2, 3, 4, 5};
    DeepNeuralModel const model(path, 1, 3, 2, false);
    // Without the flag the bytes go in as they are, so 2x + 1 turns 0 to 5 into the odd numbers 1
    // to 11. These are small whole numbers, exact in a float, which allows comparing for equality.
    EXPECT_EQ(model.Predict(grey.data(), 3, {})[0], (std::vector<float>{1, 3, 5, 7, 9, 11}));
}

// Covers the reuse of a loaded network between runners: reuse must work for an unchanged file, and
// must not let an altered file pass as the one that was checked before.
TEST_F(DeepNeuralModelTest, ANetworkKeptFromAnEarlierModelIsNotUsedOnceItsFileChanged)
{
    std::string const path = Pool();
    {
        DeepNeuralModel const first(path, 3, 4, 2, true);
    }
    // The first runner is already gone here, so this one can only profit from a network that was
    // kept after its owner ended; it still has to give a normal output.
    DeepNeuralModel const again(path, 3, 4, 2, true); // the kept network, for the same file and size
    EXPECT_EQ(again.Predict(BGR_FRAME.data(), BGR_STRIDE, {}).size(), 1u);

    QFile file(QString::fromStdString(path));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    QByteArray bytes = file.readAll();
    file.close();
    // Flipping one bit changes the content but not the length, so the file's size alone cannot
    // give the change away.
    bytes[bytes.size() - 1] = char(bytes[bytes.size() - 1] ^ 1);
    {
        // Built and dropped once more while the file is still intact, so that a network for it has
        // just been kept when the bytes change.
        DeepNeuralModel const first(path, 3, 4, 2, true);
    }
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(bytes);
    file.close();
    // The rewrite may fall within the same clock tick as the first write, so the modification time
    // is moved 5 seconds ahead to make it differ for certain.
    QDateTime const later = QDateTime::currentDateTime().addSecs(5);
    // The time is set through a second opening, after the written data has been closed. Set before
    // that close, it could be replaced by the present time when the buffered bytes reach the disk.
    ASSERT_TRUE(file.open(QIODevice::ReadWrite));
    ASSERT_TRUE(file.setFileTime(later, QFileDevice::FileModificationTime));
    file.close();
    // The path and frame size are those of the runners above, so a network found by them alone
    // would load without complaint; the changed file has to be checked anew and refused.
    EXPECT_THROW(DeepNeuralModel(path, 3, 4, 2, true), Core::CoreException);
}

// A TensorFlow graph written field by field: a float placeholder "input" and "out" = Relu(input).
std::string const TENSORFLOW_RELU("\n!\n\x05input\x12\x0bPlaceholder*\x0b\n\x05"
                                  "dtype\x12\x02\x30\x01"
                                  "\n\x1b\n\x03out\x12\x04Relu\x1a\x05input*\x07\n\x01T\x12\x02\x30\x01",
                                  64);

// Relu leaves values of 0 and above as they are, and bytes are never negative, so the expected
// output equals the input.
TEST_F(DeepNeuralModelTest, TensorFlowGraphRunsFromItsCheckedBytes)
{
    std::string const path = m_models.Write("relu.pb", TENSORFLOW_RELU);
    std::vector<unsigned char> const grey = {0, 10, 20, 30, 40, 50};
    DeepNeuralModel const model(path, 1, 3, 2, false);
    EXPECT_EQ(model.Predict(grey.data(), 3, {})[0], (std::vector<float>{0, 10, 20, 30, 40, 50}));
}

// The portrait at 224 x 224, as it is, blurred (sigma 4) and under Gaussian noise (sigma 40), blue first.
std::vector<cv::Mat> Portraits()
{
    cv::Mat const photo = cv::imread("/usr/lib/python3/dist-packages/skimage/data/astronaut.png", cv::IMREAD_COLOR);
    // EXPECT is used because ASSERT returns without a value and so does not compile in a function
    // that returns one. A missing photo is reported here, and the OpenCV calls that follow then
    // throw on the empty image.
    EXPECT_FALSE(photo.empty());
    cv::Mat blurred, noisy, deviates(photo.size(), CV_32FC3);
    // With an empty kernel size OpenCV works the kernel out from the sigma.
    cv::GaussianBlur(photo, blurred, cv::Size(), 4);
    // A fixed state gives the same noise in each run and whatever drew from the generator before,
    // so the ranking does not vary.
    cv::theRNG().state = 7;
    cv::randn(deviates, cv::Scalar::all(0), cv::Scalar::all(40));
    cv::Mat values;
    // The noise is added in floating point because it goes below zero as well. Converting the sum
    // back to 8 bits clamps it: 250 + 40 becomes 255 rather than wrapping round to 34.
    photo.convertTo(values, CV_32FC3);
    cv::Mat const sum = values + deviates;
    sum.convertTo(noisy, CV_8UC3);
    std::vector<cv::Mat> frames;
    // The order is a contract with the caller, which compares index 0 with 1 and 2. The damage is
    // done at full size and shrunk afterwards, so the area averaging softens it: on a 512-pixel
    // side a blur of sigma 4 is left at 1.75 pixels.
    for (auto const& source : {photo, blurred, noisy}) {
        cv::Mat frame;
        cv::resize(source, frame, cv::Size(224, 224), 0, 0, cv::INTER_AREA);
        frames.push_back(frame);
    }
    return frames;
}

// Checks the ranking and not the scores themselves, so it holds whatever the exact values are, as
// long as the sharp portrait stays lowest.
TEST_F(DeepNeuralModelTest, BrisqueScoresLowerIsBetterAndRanksThePortraitBeforeItsBlurredAndNoisyCopies)
{
    // Has to come before Brisque(), whose entry refers to this file; the runner refuses a model
    // whose range file it cannot accept.
    m_models.Copy(BRISQUE_RANGE, "range.yml");
    DeepNeuralModel const model(Brisque(m_models), 3, 224, 224, true);
    std::vector<float> qualities;
    for (auto const& frame : Portraits()) {
        auto const outputs = model.Predict(frame.data, static_cast<unsigned long>(frame.step), {});
        ASSERT_EQ(outputs.size(), 1u);
        ASSERT_EQ(outputs[0].size(), 1u);
        qualities.push_back(outputs[0][0]);
    }
    EXPECT_LT(qualities[0], qualities[1]) << "blurred";
    EXPECT_LT(qualities[0], qualities[2]) << "noisy";
}

// Loads the files in place, without a test folder: the range file and the kind come from the
// shipped manifest. If a system update changes either file, the first two checks show which one.
TEST(DeepNeuralModelShippedTest, TheInstalledBrisqueFilesMatchTheShippedManifestAndLoad)
{
    EXPECT_TRUE(Core::ModelManifest::Matches(ioPath(BRISQUE_MODEL)));
    EXPECT_TRUE(Core::ModelManifest::Matches(ioPath(BRISQUE_RANGE)));
    DeepNeuralModel const model(BRISQUE_MODEL, 3, 224, 224, true);
    auto const frame = Portraits().front();
    EXPECT_GT(model.Predict(frame.data, static_cast<unsigned long>(frame.step), {})[0][0], 0.f);
}

std::string const SHIPPED_SIGNATURE = "image_signature.yml";

// A copy of a BGR sample photo stretched to 256 x 256 as the tagger's settings ask.
cv::Mat Bgr256(cv::Mat const& photo)
{
    cv::Mat small;
    // Both sides are forced to 256 whatever the photo's shape, so proportions are lost alike for
    // an original and its copy. Area averaging keeps fine detail from turning into false patterns
    // when shrinking.
    cv::resize(photo, small, cv::Size(256, 256), 0, 0, cv::INTER_AREA);
    return small;
}

// The colour values at the end of the shipped signature.
constexpr std::size_t COLOURS = 8;

// Gives blue-first pixels with 3 channels, grey files included. A file that cannot be read is
// reported with its path, and an empty image is returned.
cv::Mat Sample(std::string const& path)
{
    cv::Mat const photo = cv::imread(path, cv::IMREAD_COLOR);
    EXPECT_FALSE(photo.empty()) << path;
    return photo;
}

// The correlation of two shipped signatures, their colours left out.
float Correlation(std::vector<float> const& a, std::vector<float> const& b)
{
    EXPECT_EQ(a.size(), b.size());
    EXPECT_GT(a.size(), COLOURS);
    cv::Mat scores;
    // Both vectors are wrapped as one-row images of equal width, so the template fits at one
    // position only and the result is a single number. TM_CCOEFF_NORMED takes off each mean and
    // divides by both norms, which makes it the correlation, from -1 to 1. The const_cast is
    // needed because cv::Mat takes a non-const pointer; the data is only read.
    cv::matchTemplate(cv::Mat(1, static_cast<int>(a.size() - COLOURS), CV_32F, const_cast<float*>(a.data())),
                      cv::Mat(1, static_cast<int>(b.size() - COLOURS), CV_32F, const_cast<float*>(b.data())), scores,
                      cv::TM_CCOEFF_NORMED);
    return scores.at<float>(0, 0);
}

// Checks the form of the runner's answer as well as its use: a shrunk copy must lie above the
// grouping's threshold of 0.91, an unrelated photo below it.
TEST_F(DeepNeuralModelTest, TheSignatureGivesNoClassScoresAndAVectorThatKnowsACopyFromAnotherPhoto)
{
    // The shipped parameters are copied under an entry written here, so this test does not depend
    // on the shipped manifest. The entry's colourValues has to be the number that the parameters
    // give, or the runner refuses the file.
    std::string const path = m_models.Copy((Core::GetApplicationDir() / ioPath(SHIPPED_SIGNATURE)).utf8string(),
                                           "signature.yml", {{"kind", "signature"}, {"colourValues", "8"}});
    DeepNeuralModel const model(path, 1, 256, 256, true);
    // The runner is built with 1 channel and still asks for 3, because the parameters hold colour
    // cells. Callers must go by this value when they prepare the frame, not by the number they
    // passed in.
    EXPECT_EQ(model.FrameChannels(), 3);
    auto signature = [&model](cv::Mat const& photo) {
        cv::Mat const bgr = Bgr256(photo);
        auto const outputs = model.Predict(bgr.data, static_cast<unsigned long>(bgr.step), {});
        EXPECT_EQ(outputs.size(), 2u);
        // A signature has no classes, so the first output is a lone 0 in the place of the scores
        // and the vector itself is the last output.
        EXPECT_EQ(outputs.front(), std::vector<float>{0.0f});
        return outputs.back();
    };
    cv::Mat const portrait = Sample("/usr/lib/python3/dist-packages/skimage/data/astronaut.png");
    cv::Mat smaller;
    cv::resize(portrait, smaller, cv::Size(), 0.6, 0.6, cv::INTER_AREA);
    auto const original = signature(portrait);
    // With the parameters listed further down, 6 bands by 4 orientations give 24 values, 16 edge
    // cells of 3 bins give 48 and 8 x 8 structure cells give 64; with the two shared values and
    // the layout that makes 158. The 2 x 2 colour cells add 8.
    EXPECT_EQ(original.size(), 158u + COLOURS);
    EXPECT_GT(Correlation(original, signature(smaller)), 0.91f);
    EXPECT_LT(Correlation(original, signature(Sample("/usr/lib/python3/dist-packages/skimage/data/coffee.png"))),
              0.91f);
}

// The shipped signature of 8-bit RGB photos, through the tagger's 256 x 256 copy.
class ShippedSignatureTest : public ::testing::Test {
protected:
    // Takes red-first pixels, as the makers of copies and flat frames work on those, and swaps
    // them for the runner, which reads blue first. An image passed in the other order would get
    // wrong grey weights and swapped colours.
    std::vector<float> Of(cv::Mat const& rgb) const
    {
        cv::Mat bgr;
        cv::cvtColor(rgb, bgr, cv::COLOR_RGB2BGR);
        cv::Mat const small = Bgr256(bgr);
        return m_model.Predict(small.data, static_cast<unsigned long>(small.step), {}).back();
    }

    // The counterpart of Of(): Sample() reads blue first, so the channels are swapped here once
    // and back again there.
    static cv::Mat Rgb(std::string const& path)
    {
        cv::Mat rgb;
        cv::cvtColor(Sample(path), rgb, cv::COLOR_BGR2RGB);
        return rgb;
    }

    // Built with the fixture, so a test loads the parameters once for all its photos. It reads the
    // shipped file in place and therefore needs the shipped manifest entry to match.
    DeepNeuralModel const m_model{(Core::GetApplicationDir() / ioPath(SHIPPED_SIGNATURE)).utf8string(), 1, 256, 256,
                                  true};
};

std::string const SKIMAGE_PHOTOS = "/usr/lib/python3/dist-packages/skimage/data/";
std::string const OPENCV_PHOTOS = "/usr/share/doc/opencv-doc/examples/data/";

// Every kind of copy a person makes, of real photos of many kinds (portraits, animals, food, buildings,
// paintings, a night sky, microscope slides, a car park, a stereo view, a line drawing, gravel, the moon,
// playing cards), joins its original
// when the two are compared alone.
TEST_F(ShippedSignatureTest, EveryKindOfCopyOfARealPhotoCorrelatesWithItsOriginalAboveTheThreshold)
{
    // The list mixes photos rich in detail with nearly plain ones, such as the moon and the line
    // drawing, since these lean on different parts of the signature. A change of the parameters'
    // weights that helps one sort can push the other under the threshold.
    for (std::string const& path : {SKIMAGE_PHOTOS + "astronaut.png",
                                    SKIMAGE_PHOTOS + "chelsea.png",
                                    SKIMAGE_PHOTOS + "coffee.png",
                                    SKIMAGE_PHOTOS + "rocket.jpg",
                                    SKIMAGE_PHOTOS + "motorcycle_left.png",
                                    SKIMAGE_PHOTOS + "hubble_deep_field.jpg",
                                    SKIMAGE_PHOTOS + "ihc.png",
                                    SKIMAGE_PHOTOS + "camera.png",
                                    SKIMAGE_PHOTOS + "gravel.png",
                                    SKIMAGE_PHOTOS + "moon.png",
                                    SKIMAGE_PHOTOS + "clock_motion.png",
                                    OPENCV_PHOTOS + "baboon.jpg",
                                    OPENCV_PHOTOS + "box.png",
                                    OPENCV_PHOTOS + "cards.png",
                                    OPENCV_PHOTOS + "starry_night.jpg",
                                    OPENCV_PHOTOS + "fruits.jpg",
                                    OPENCV_PHOTOS + "building.jpg",
                                    OPENCV_PHOTOS + "butterfly.jpg",
                                    OPENCV_PHOTOS + "home.jpg",
                                    OPENCV_PHOTOS + "messi5.jpg",
                                    OPENCV_PHOTOS + "aloeL.jpg",
                                    OPENCV_PHOTOS + "basketball1.png",
                                    OPENCV_PHOTOS + "box_in_scene.png",
                                    OPENCV_PHOTOS + "licenseplate_motion.jpg",
                                    OPENCV_PHOTOS + "Blender_Suzanne1.jpg",
                                    OPENCV_PHOTOS + "squirrel_cls.jpg"}) {
        cv::Mat const original = Rgb(path);
        // Worked out once per photo and compared with each kind of copy. The checks do not stop at
        // the first failure, so one run shows all pairs that fall below.
        auto const signature = Of(original);
        for (auto const& kind : TestSupport::PhotoCopyKinds())
            EXPECT_GT(Correlation(signature, Of(kind.make(original))), 0.91f) << path << ", " << kind.name;
    }
}

// The flat frame of that kind made from the photo.
cv::Mat FlatFrame(char const* name, cv::Mat const& photo, int k)
{
    // Finds the maker by its name; k is handed on to choose a variant of the frame.
    for (auto const& kind : TestSupport::FlatFrameKinds())
        if (std::string(kind.name) == name)
            return kind.make(photo, k);
    // Reached when no kind has that name, for instance after a renaming in the shared helpers. The
    // test then fails with the name instead of quietly passing over the case.
    ADD_FAILURE() << name;
    return cv::Mat();
}

// The colours end the signature, cell by cell and row by row, as the a and b of each cell's mean colour:
// a sky blue above an orange ground on the left, the two swapped on the right; a grey copy has none.
TEST_F(ShippedSignatureTest, TheColoursAreTheLabColoursOfTheCellsRowByRow)
{
    // The size is 400 wide by 300 high. Stretched to 256 x 256 the colour borders fall on 128,
    // exactly between the 2 x 2 cells, so no cell mixes the two colours.
    cv::Mat frame(300, 400, CV_8UC3, cv::Scalar(70, 130, 230)); // RGB: sky blue
    cv::Mat const orange(150, 200, CV_8UC3, cv::Scalar(230, 130, 40));
    // The orange rectangles cover the lower left and the upper right quarter. Row by row that is
    // cell 2 and cell 1, which leaves cells 0 and 3 blue.
    orange.copyTo(frame(cv::Rect(0, 150, 200, 150)));
    orange.copyTo(frame(cv::Rect(200, 0, 200, 150)));
    auto const signature = Of(frame);
    ASSERT_EQ(signature.size(), 158u + COLOURS);
    // The colours are the last values, a pair for each cell: cell 1 has its a at offset 2 and its
    // b at 3.
    float const* colours = &signature[signature.size() - COLOURS];
    for (int cell = 0; cell < 4; ++cell) {
        bool const blue = cell == 0 || cell == 3;
        float const a = colours[2 * cell], b = colours[2 * cell + 1];
        // The distance from grey shows that the colours have the right strength, but it would be
        // the same with a and b exchanged or negated. The two sign checks below settle that: blue
        // has a clearly negative b, orange a positive a and b.
        EXPECT_NEAR(std::hypot(a, b), blue ? 58 : 69, 4) << cell;
        EXPECT_EQ(b < -20, blue) << cell << ": " << a << ", " << b;
        EXPECT_EQ(a > 20 && b > 40, !blue) << cell << ": " << a << ", " << b;
    }
    // The grey picture is spread over three equal channels and takes the same path as a coloured
    // one. Equal channels have a and b of 0, and the 0.5 allows for rounding in the conversion.
    cv::Mat grey, greyRgb;
    cv::cvtColor(frame, grey, cv::COLOR_RGB2GRAY);
    cv::cvtColor(grey, greyRgb, cv::COLOR_GRAY2RGB);
    auto const none = Of(greyRgb);
    for (std::size_t k = none.size() - COLOURS; k < none.size(); ++k)
        EXPECT_NEAR(none[k], 0, 0.5) << k;
}

// A photo of a pale sky over dark ground, turned by an editor on black: the ground's dark meets the two
// lower wedges, and the picture is still compared without the two wedges of the sky.
TEST_F(ShippedSignatureTest, ATurnedCopyOfASkyOverDarkGroundCorrelatesWithItsOriginalAboveTheThreshold)
{
    // FindTurnedCorners() wants three wedges, or two when the dark runs on through the other two
    // corners. These frames aim at the second case: if it stopped working, the black wedges of the
    // sky would stay in the picture and lower the correlation. Twelve variants per photo cover
    // different skies and grounds.
    for (std::string const& path : {OPENCV_PHOTOS + "orange.jpg", OPENCV_PHOTOS + "building.jpg",
                                    SKIMAGE_PHOTOS + "retina.jpg", SKIMAGE_PHOTOS + "coffee.png"})
        for (int k = 0; k < 12; ++k) {
            cv::Mat const sky = FlatFrame("sky", Rgb(path), k);
            EXPECT_GT(Correlation(Of(sky), Of(TestSupport::PhotoCopyDetail::TurnedOnBlack(sky, 3))), 0.91f)
                << path << " " << k;
        }
}

// Frames that hold little but one bright blob, made from unrelated photos, stay apart: a moon (a disc or
// a crescent) on a black sky from another moon elsewhere in the sky, whose spectrum is much the same.
TEST_F(ShippedSignatureTest, MoonsOnBlackAtOtherPlacesOfTheSkyCorrelateBelowTheThreshold)
{
    // Two unrelated photos, one for each side of a pair, so that no pair shares its source and a
    // high correlation would be a false match.
    cv::Mat const first = Rgb(SKIMAGE_PHOTOS + "coffee.png"), second = Rgb(OPENCV_PHOTOS + "fruits.jpg");
    auto const frame = [](char const* name, cv::Mat const& photo, int k) { return FlatFrame(name, photo, k); };
    // The kind and variant of both frames, the first made from the first photo and the second from
    // the other.
    struct Pair {
        char const* first;
        int firstK;
        char const* second;
        int secondK;
    };
    // The pairs mix shapes as well as places, because a disc and a crescent of much the same
    // spectrum must not match either. In each pair the two variant numbers differ.
    for (Pair const& pair :
         {Pair{"crescent", 3, "crescent", 12}, Pair{"disc", 3, "crescent", 12}, Pair{"crescent", 3, "disc", 12},
          Pair{"disc", 3, "disc", 12}, Pair{"crescent", 1, "crescent", 10}, Pair{"crescent", 1, "crescent", 7}})
        EXPECT_LT(Correlation(Of(frame(pair.first, first, pair.firstK)), Of(frame(pair.second, second, pair.secondK))),
                  0.91f)
            << pair.first << " " << pair.firstK << ", " << pair.second << " " << pair.secondK;
}

// Frames of one kind made from unrelated photos, which hold little but a few plain areas and whose spectra
// are much the same, stay apart: crescents on black at nearby places of the sky, bar charts on white with
// axes at nearby places, and two pages of printed text.
TEST_F(ShippedSignatureTest, FlatFramesOfOneKindMadeFromUnrelatedPhotosCorrelateBelowTheThreshold)
{
    // Without a name the photo itself is returned and k has no effect. The test for null has to
    // come first, as FlatFrame() compares the name with a std::string, which a null pointer does
    // not allow.
    auto const frame = [](char const* name, std::string const& path, int k) {
        cv::Mat const photo = Rgb(path);
        return name == nullptr ? photo : FlatFrame(name, photo, k);
    };
    struct Pair {
        char const* kind; // none for the photos themselves
        std::string first;
        int firstK;
        std::string second;
        int secondK;
    };
    // Each row was chosen for frames whose few plain areas lie close to each other's, which leaves
    // little but the edges and the structure to tell them apart. Lowering those weights shows up
    // here first.
    for (Pair const& pair : {Pair{"crescent", OPENCV_PHOTOS + "cards.png", 18, OPENCV_PHOTOS + "digits.png", 19},
                             Pair{"chart", OPENCV_PHOTOS + "cards.png", 18, OPENCV_PHOTOS + "pic3.png", 24},
                             Pair{nullptr, OPENCV_PHOTOS + "imageTextN.png", 0, SKIMAGE_PHOTOS + "bw_text.png", 0}})
        EXPECT_LT(Correlation(Of(frame(pair.kind, pair.first, pair.firstK)),
                              Of(frame(pair.kind, pair.second, pair.secondK))),
                  0.91f)
            << (pair.kind ? pair.kind : "photo") << ": " << pair.first << " " << pair.firstK << ", " << pair.second
            << " " << pair.secondK;
}

// Ties three places together that must change at the same time: the parameter file, its manifest
// entry, and the number of colours these tests cut off the end.
TEST(DeepNeuralModelShippedTest, TheShippedSignatureParametersMatchTheManifestAndLoad)
{
    ioPath const path = Core::GetApplicationDir() / ioPath(SHIPPED_SIGNATURE);
    EXPECT_TRUE(Core::ModelManifest::Matches(path));
    // Besides matching, the entry has to carry the options that users of the file look up: the
    // name it is the default for and the number of colour values.
    EXPECT_EQ(Core::ModelManifest::Find(path).Option("default"), "AutoTaggerModel");
    EXPECT_EQ(Core::ModelManifest::Find(path).Option("colourValues"), std::to_string(COLOURS));
    DeepNeuralModel const model(path.utf8string(), 1, 256, 256, true);
    cv::Mat const bgr = Bgr256(Sample("/usr/lib/python3/dist-packages/skimage/data/chelsea.png"));
    EXPECT_EQ(model.Predict(bgr.data, static_cast<unsigned long>(bgr.step), {}).back().size(), 158u + COLOURS);
    // 0 means that the runner takes frames of the size given to its constructor only, not frames
    // at their own aspect.
    EXPECT_EQ(model.FrameSide(), 0);
    EXPECT_EQ(model.FrameChannels(), 3);
}

// One set of parameters that must be refused. The defaults are those of an entry that would load,
// so a case states only what it breaks; 8 is 2 x 2 cells of two values.
struct SignatureParameters {
    std::string name;
    std::string text;
    int channels = 1;
    std::string colourValues = "8"; // the manifest entry's, none when empty
};

// An empty argument leaves the key out altogether instead of listing it with an empty value, which
// is the situation of an entry that says nothing of its colours.
std::map<std::string, std::string> SignatureEntry(std::string const& colourValues)
{
    std::map<std::string, std::string> entry{{"kind", "signature"}};
    if (!colourValues.empty())
        entry["colourValues"] = colourValues;
    return entry;
}

// gtest finds this by the type's namespace, so it must stay beside the struct. Without it a
// failing case would be printed as the raw bytes of the object.
void PrintTo(SignatureParameters const& c, std::ostream* os)
{
    *os << c.name;
}

class SignatureRefusalTest : public ::testing::TestWithParam<SignatureParameters> {};

// A refusal counts only if it is a CoreException carrying the file's path, because the user has to
// learn which file to replace. EXPECT_THROW would not show the exception's content, hence the try
// block.
TEST_P(SignatureRefusalTest, FailsNamingTheFile)
{
    TestSupport::TempDir dir;
    TestSupport::TestModels models(dir.Path().toStdString());
    // The text is written together with a manifest entry for it, so the refusal comes from the
    // parameters and not from an unlisted or altered file.
    std::string const path = models.Write("signature.yml", GetParam().text, SignatureEntry(GetParam().colourValues));
    try {
        DeepNeuralModel const model(path, GetParam().channels, 256, 256, true);
        // FAIL returns from the test, so a file that loads cannot reach the end as a success.
        FAIL() << "loaded " << GetParam().name;
    } catch (Core::CoreException const& e) {
        EXPECT_EQ(GetFilename(e), path);
    }
}

// The shipped parameters with one line replaced (or, with an empty replacement, left out; with no key, as
// shipped).
std::string SignatureText(std::string const& key, std::string const& line)
{
    // OpenCV's reader recognises the format by this first line; the NotYaml case leaves it out.
    std::string text = "%YAML:1.0\n";
    // A line is replaced when it starts with the key and a colon. Matching at position 0 keeps the
    // key "side" from touching "spectrumSide: 128" or "edgeSide: 128". With an empty key the
    // search is for ":" at the start, which no line has, so all lines stay as shipped.
    for (std::string const entry : {"side: 32",
                                    "frequencies: 6",
                                    "spectrumSide: 128",
                                    "bands: 6",
                                    "orientations: 4",
                                    "whitening: 0.7",
                                    "highest: 0.3",
                                    "spectrumBlur: 0.5",
                                    "edgeSide: 128",
                                    "edgeBlur: 1",
                                    "cells: 4",
                                    "bins: 3",
                                    "structureCells: 8",
                                    "structureContrast: 1",
                                    "layoutWeight: 0.75",
                                    "edgeWeight: 0.75",
                                    "structureWeight: 1.5",
                                    "agreement: 0.865",
                                    "threshold: 0.91",
                                    "colourCells: 2"})
        text += entry.rfind(key + ":", 0) == 0 ? (line.empty() ? "" : line + "\n") : entry + "\n";
    return text;
}

// Each case sits just past a limit. Edge cells of 12 / 4 = 3 pixels are too small, as are
// structure cells of 128 / 33, under 4. A highest frequency of 0.005 over 128 pixels is 0.64 of a
// cycle. Five colour cells a side are listed with their matching 5 * 5 * 2 = 50 values, so that
// only the limit on cells can refuse them. ThreeChannels replaces a line by itself and differs in
// the channel count alone.
INSTANTIATE_TEST_SUITE_P(
    Parameters, SignatureRefusalTest,
    ::testing::Values(
        SignatureParameters{"ThreeChannels", SignatureText("side", "side: 32"), 3},
        SignatureParameters{"NoWhitening", SignatureText("whitening", "")},
        SignatureParameters{"NoAgreement", SignatureText("agreement", "")},
        SignatureParameters{"OddSide", SignatureText("side", "side: 31")},
        SignatureParameters{"OddSpectrumSide", SignatureText("spectrumSide", "spectrumSide: 127")},
        SignatureParameters{"MoreFrequenciesThanSide", SignatureText("frequencies", "frequencies: 33")},
        SignatureParameters{"NoBands", SignatureText("bands", "bands: 0")},
        SignatureParameters{"CellsSmallerThanFourPixels", SignatureText("edgeSide", "edgeSide: 12")},
        SignatureParameters{"NegativeWhitening", SignatureText("whitening", "whitening: -1")},
        SignatureParameters{"AgreementAboveTheThreshold", SignatureText("agreement", "agreement: 0.95")},
        SignatureParameters{"ThresholdOfOne", SignatureText("threshold", "threshold: 1")},
        SignatureParameters{"NoStructureCells", SignatureText("structureCells", "")},
        SignatureParameters{"StructureCellsSmallerThanFourPixels",
                            SignatureText("structureCells", "structureCells: 33")},
        SignatureParameters{"HighestAboveHalfTheSamplingRate", SignatureText("highest", "highest: 0.6")},
        SignatureParameters{"HighestBelowOneCycle", SignatureText("highest", "highest: 0.005")},
        SignatureParameters{"NegativeSpectrumBlur", SignatureText("spectrumBlur", "spectrumBlur: -1")},
        SignatureParameters{"NoStructureContrast", SignatureText("structureContrast", "structureContrast: 0")},
        SignatureParameters{"NegativeEdgeWeight", SignatureText("edgeWeight", "edgeWeight: -0.5")},
        SignatureParameters{"ColourCellsAboveFour", SignatureText("colourCells", "colourCells: 5"), 1, "50"},
        SignatureParameters{"ColourValuesNotListed", SignatureText("", ""), 1, ""},
        SignatureParameters{"ColourValuesOtherThanTheCellsGive", SignatureText("", ""), 1, "4"},
        SignatureParameters{"ColourValuesListedWithoutCells", SignatureText("colourCells", ""), 1, "8"},
        SignatureParameters{"NotYaml", "side = 32"}),
    [](::testing::TestParamInfo<SignatureParameters> const& info) { return info.param.name; });

// The lines each refusal above changes are the shipped ones: with none changed they load and give the
// shipped signature, so that every refusal is for its own line.
TEST(SignatureParametersTest, TheShippedLinesLoadAndGiveTheShippedSignature)
{
    // One frame serves both runners, so any difference in the two vectors comes from the
    // parameters.
    cv::Mat const bgr = Bgr256(Sample("/usr/lib/python3/dist-packages/skimage/data/chelsea.png"));
    auto const step = static_cast<unsigned long>(bgr.step);
    // The runner and its outputs are temporaries that end with this statement. The result must
    // therefore be copied into a vector; a reference to back() would be left dangling.
    std::vector<float> const shipped =
        DeepNeuralModel((Core::GetApplicationDir() / ioPath(SHIPPED_SIGNATURE)).utf8string(), 1, 256, 256, true)
            .Predict(bgr.data, step, {})
            .back();
    TestSupport::TempDir dir;
    TestSupport::TestModels models(dir.Path().toStdString());
    DeepNeuralModel const written(models.Write("signature.yml", SignatureText("", ""), SignatureEntry("8")), 1, 256,
                                  256, true);
    // Compared for exact equality, since the same parameters and the same frame go through the
    // same arithmetic. When the shipped file is changed, the lines in SignatureText() have to
    // follow, or this fails.
    EXPECT_EQ(written.Predict(bgr.data, step, {}).back(), shipped);
}

// BRISQUE at the frame's own aspect: the side the entry gives (1024 when it gives none) bounds the centre
// that BRISQUE looks at, frames of any size are taken; a network never takes such frames.
TEST_F(DeepNeuralModelTest, AnOwnAspectRunnerTakesFramesOfAnySizeAndLooksAtItsSide)
{
    m_models.Copy(BRISQUE_RANGE, "range.yml");
    std::map<std::string, std::string> const own{{"kind", "brisque"}, {"range", "range.yml"}, {"aspect", "own"}};
    // The frame size of 224 x 224 in the constructor does not bound a runner with its own aspect;
    // without a longerSide in the entry the side is 1024.
    EXPECT_EQ(DeepNeuralModel(m_models.Copy(BRISQUE_MODEL, "brisque.yml", own), 3, 224, 224, true).FrameSide(), 1024);
    auto sized = own;
    sized["longerSide"] = "600";
    DeepNeuralModel const model(m_models.Copy(BRISQUE_MODEL, "brisque.yml", sized), 3, 224, 224, true);
    EXPECT_EQ(model.FrameSide(), 600);
    cv::Mat const coffee = Sample("/usr/lib/python3/dist-packages/skimage/data/coffee.png");
    // Makes sure that the sizes below stand as meant against the side of 600: one frame just at
    // it, one too wide, and one too high but narrower.
    ASSERT_EQ(coffee.cols, 600);
    for (cv::Size const size : {cv::Size(600, 400), cv::Size(900, 400), cv::Size(400, 1300)}) {
        cv::Mat frame;
        cv::resize(coffee, frame, size);
        // This form of Predict takes the frame's width and height, since they change from call to
        // call on the same runner.
        auto const outputs =
            model.Predict(frame.data, static_cast<unsigned long>(frame.step), frame.cols, frame.rows, {});
        ASSERT_EQ(outputs.size(), 1u);
        // Only a usable number is asked for here; whether the scores rank photos rightly is left
        // to the quality tests below.
        EXPECT_TRUE(std::isfinite(outputs[0].at(0))) << size.width << "x" << size.height;
    }

    // The same model without the aspect option keeps to its fixed size: it reports 0 and refuses a
    // frame given with its own size rather than shrinking it unasked.
    DeepNeuralModel const fixed(Brisque(m_models), 3, 224, 224, true);
    EXPECT_EQ(fixed.FrameSide(), 0);
    EXPECT_THROW(fixed.Predict(coffee.data, static_cast<unsigned long>(coffee.step), coffee.cols, coffee.rows, {}),
                 Core::CoreException);
    // Asking for the own aspect on a network must fail when the runner is built, not at its first
    // frame. The BRISQUE model after it shows that an unknown word for the aspect is refused too,
    // not taken as the default.
    EXPECT_THROW(DeepNeuralModel(Pool({{"aspect", "own"}}), 3, 4, 2, true), Core::CoreException);
    EXPECT_THROW(DeepNeuralModel(m_models.Copy(BRISQUE_MODEL, "brisque.yml",
                                               {{"kind", "brisque"}, {"range", "range.yml"}, {"aspect", "wide"}}),
                                 3, 224, 224, true),
                 Core::CoreException);
}

// A model file that must not be read; prepare returns the file to load, and the failure names it (or
// the named file, when another file of the model is at fault).
struct RefusedCase {
    // Doubles as the name of the gtest case, so it may hold only letters, digits and underscores
    // and must differ from the others.
    std::string name;
    std::function<std::string(TestSupport::TestModels&, std::string const& folder)> prepare;
    // A bare file name, joined to the test's folder later. Empty means that the file given to the
    // runner is itself the one to be named.
    std::string named = {};
};

// Lets a failing case be printed by its name, as the object holds a function that has no readable
// form.
void PrintTo(RefusedCase const& c, std::ostream* os)
{
    *os << c.name;
}

class DeepNeuralModelRefusalTest : public ::testing::TestWithParam<RefusedCase> {};

// Runs each case in a folder of its own, so the damage done by one prepare function cannot reach
// another. The frame size fits the pooling network, which leaves the damaged file as the only
// cause for a refusal.
TEST_P(DeepNeuralModelRefusalTest, FailsNamingTheFile)
{
    TestSupport::TempDir dir;
    TestSupport::TestModels models(dir.Path().toStdString());
    std::string const folder = dir.Path().toStdString();
    std::string const path = GetParam().prepare(models, folder);
    std::string const named = GetParam().named.empty() ? path : folder + "/" + GetParam().named;
    try {
        DeepNeuralModel const model(path, 3, 4, 2, true);
        FAIL() << "loaded " << path;
    } catch (Core::CoreException const& e) {
        // The path is wanted twice: in the exception's file field, for code that handles it, and
        // in the description, for the person who reads the message.
        EXPECT_EQ(GetFilename(e), named);
        EXPECT_NE(GetDescription(e).find(named), std::string::npos) << GetDescription(e);
    }
}

// Changes the file behind the manifest's back: the entry keeps describing the earlier bytes. The
// data is flushed when the QFile goes out of scope, so the file is complete when the helper
// returns. A failed ASSERT leaves this helper only, not the test that called it.
void Overwrite(std::string const& path, QByteArray const& bytes)
{
    QFile file(QString::fromStdString(path));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(bytes);
}

// Reports a file that cannot be opened and goes on, as ASSERT cannot be used in a function with a
// result.
QByteArray Read(std::string const& path)
{
    QFile file(QString::fromStdString(path));
    EXPECT_TRUE(file.open(QIODevice::ReadOnly));
    return file.readAll();
}

std::string const POOL = ONNX_TEST_MODELS + "test_globalaveragepool/model.onnx";

// The cases fall into three groups: files that do not match their manifest entry, entries that ask
// for something unknown or incomplete, and files that match their entry but hold no usable model.
// Where a second file is at fault, the last member names it.
INSTANTIATE_TEST_SUITE_P(Files, DeepNeuralModelRefusalTest,
                         ::testing::Values(RefusedCase{"Missing",
                                                       [](TestSupport::TestModels& m, std::string const&) {
                                                           // Copied and listed first, then deleted, so that the
                                                           // entry exists and only the file is absent.
                                                           auto const path = m.Copy(POOL, "pool.onnx");
                                                           QFile::remove(QString::fromStdString(path));
                                                           return path;
                                                       }},
                                           RefusedCase{"Altered",
                                                       [](TestSupport::TestModels& m, std::string const&) {
                                                           auto const path = m.Copy(POOL, "pool.onnx");
                                                           QByteArray bytes = Read(path);
                                                           // One flipped bit keeps the length and most likely a
                                                           // parseable network, so it is the check against the
                                                           // manifest that has to notice it.
                                                           bytes[bytes.size() - 1] = char(bytes[bytes.size() - 1] ^ 1);
                                                           Overwrite(path, bytes);
                                                           return path;
                                                       }},
                                           RefusedCase{"Truncated",
                                                       [](TestSupport::TestModels& m, std::string const&) {
                                                           auto const path = m.Copy(POOL, "pool.onnx");
                                                           // Cuts the file to its first 40 bytes while the
                                                           // entry still describes the whole.
                                                           Overwrite(path, Read(path).left(40));
                                                           return path;
                                                       }},
                                           RefusedCase{"Unlisted",
                                                       [](TestSupport::TestModels& m, std::string const&) {
                                                           auto const path = m.Copy(POOL, "pool.onnx");
                                                           // The file itself stays intact; a good network must
                                                           // be refused when no entry vouches for it.
                                                           m.Unlist("pool.onnx");
                                                           return path;
                                                       }},
                                           RefusedCase{"UnknownExtension",
                                                       [](TestSupport::TestModels& m, std::string const&) {
                                                           // The bytes are those of a working network and are
                                                           // listed as such, so only the ending can lead to the
                                                           // refusal.
                                                           return m.Copy(POOL, "pool.tflite");
                                                       }},
                                           RefusedCase{"OtherKind",
                                                       [](TestSupport::TestModels& m, std::string const&) {
                                                           // Here the ending is fine and the entry's kind is
                                                           // one the runner does not know.
                                                           return m.Copy(POOL, "pool.onnx", {{"kind", "tflite"}});
                                                       }},
                                           RefusedCase{
                                               "BrisqueWithoutRange",
                                               [](TestSupport::TestModels& m, std::string const&) {
                                                   // The entry says nothing of a range, so the model's
                                                   // own file is named: there is no other file to
                                                   // blame.
                                                   return m.Copy(BRISQUE_MODEL, "brisque.yml", {{"kind", "brisque"}});
                                               }},
                                           RefusedCase{"BrisqueRangeGivenAsAPath",
                                                       [](TestSupport::TestModels& m, std::string const&) {
                                                           // A good range file lies in the folder, but the
                                                           // entry points out of it with a path. The range has
                                                           // to be a plain file name beside the model, and as
                                                           // the entry is at fault, the model is named.
                                                           m.Copy(BRISQUE_RANGE, "range.yml");
                                                           return m.Copy(BRISQUE_MODEL, "brisque.yml",
                                                                         {{"kind", "brisque"},
                                                                          {"range", "../range.yml"}});
                                                       }},
                                           RefusedCase{"BrisqueRangeUnlisted",
                                                       [](TestSupport::TestModels& m, std::string const&) {
                                                           m.Copy(BRISQUE_RANGE, "range.yml");
                                                           // The model and its entry are in order; the range
                                                           // file is present but no longer listed. It must pass
                                                           // the same check as the model, and the failure has
                                                           // to name it and not the model.
                                                           m.Unlist("range.yml");
                                                           return Brisque(m);
                                                       },
                                                       "range.yml"},
                                           RefusedCase{"BrisqueRangeAltered",
                                                       [](TestSupport::TestModels& m, std::string const& folder) {
                                                           m.Copy(BRISQUE_RANGE, "range.yml");
                                                           QByteArray bytes = Read(folder + "/range.yml");
                                                           // Alters the range after it was listed. Its numbers
                                                           // scale the features, so an unnoticed change would
                                                           // give wrong scores without any error.
                                                           bytes[40] = char(bytes[40] ^ 1);
                                                           Overwrite(folder + "/range.yml", bytes);
                                                           return Brisque(m);
                                                       },
                                                       "range.yml"},
                                           RefusedCase{"BrisqueModelNotASupportVectorModel",
                                                       [](TestSupport::TestModels& m, std::string const&) {
                                                           m.Copy(BRISQUE_RANGE, "range.yml");
                                                           // The range file is put in the model's place:
                                                           // readable YAML that matches its entry, yet without
                                                           // a support vector model. This must end in a
                                                           // CoreException naming the file too.
                                                           return m.Copy(BRISQUE_RANGE, "brisque.yml",
                                                                         {{"kind", "brisque"}, {"range", "range.yml"}});
                                                       }},
                                           RefusedCase{"NotANetwork",
                                                       [](TestSupport::TestModels& m, std::string const&) {
                                                           // Written with an entry for just these bytes, so the
                                                           // check passes and the refusal has to come from
                                                           // reading the network.
                                                           return m.Write("garbage.onnx", "this is not a network");
                                                       }},
                                           RefusedCase{"AlteredCaffeWeights",
                                                       [](TestSupport::TestModels& m, std::string const& folder) {
                                                           auto const path = m.Write("doubler.prototxt", CAFFE_DOUBLER);
                                                           m.Write("doubler.caffemodel", "weights");
                                                           // The weights are found by their name beside the
                                                           // text file. They are listed as "weights" and then
                                                           // changed by one letter at equal length, and the
                                                           // failure must name them although the runner was
                                                           // given the text file.
                                                           Overwrite(folder + "/doubler.caffemodel", "weightz");
                                                           return path;
                                                       },
                                                       "doubler.caffemodel"}),
                         [](::testing::TestParamInfo<RefusedCase> const& info) { return info.param.name; });

// A real photo and the copies a person would remove, blue first: 60 % of the size, 5 % cropped, turned by
// 2 degrees, blurred (sigma 2) and under noise (sigma 25 and 12). A re-save's compression is read from
// its file, beside the runner's score (the analysis's tests of the star hold it).
std::vector<std::pair<std::string, cv::Mat>> CopiesToRemove(cv::Mat const& photo)
{
    std::vector<std::pair<std::string, cv::Mat>> copies;
    cv::Mat copy;
    // Whole-number arithmetic, so 600 x 400 becomes exactly 360 x 240.
    cv::resize(photo, copy, cv::Size(photo.cols * 6 / 10, photo.rows * 6 / 10), 0, 0, cv::INTER_AREA);
    copies.emplace_back("resized", copy);
    // The crop takes the border off evenly: 600 x 400 gives 30 and 20, so the copy starts at (15,
    // 10) and measures 570 x 380. The clone gives it packed rows of its own instead of a view into
    // the photo.
    int const dx = photo.cols * 5 / 100, dy = photo.rows * 5 / 100;
    copies.emplace_back("cropped", photo(cv::Rect(dx / 2, dy / 2, photo.cols - dx, photo.rows - dy)).clone());
    // The target starts as the photo itself, and BORDER_TRANSPARENT leaves pixels without a source
    // as they are. The uncovered corners therefore show the photo and not black; turns on black
    // have their own test below.
    cv::Mat turned = photo.clone();
    cv::warpAffine(photo, turned, cv::getRotationMatrix2D(cv::Point2f(photo.cols / 2.0f, photo.rows / 2.0f), 2, 1),
                   photo.size(), cv::INTER_LINEAR, cv::BORDER_TRANSPARENT);
    copies.emplace_back("turned", turned);
    // The list's first entry shares its pixels with copy. The blurred image has another size, so
    // OpenCV allocates a new buffer for it and the shrunk copy stays intact.
    cv::GaussianBlur(photo, copy, cv::Size(), 2);
    copies.emplace_back("blurred", copy.clone());
    for (double const sigma : {25.0, 12.0}) {
        cv::Mat deviates(photo.size(), CV_32FC3), values;
        // The state is reset for each sigma, so both copies carry the same pattern at different
        // strength.
        cv::theRNG().state = 25;
        cv::randn(deviates, cv::Scalar::all(0), cv::Scalar::all(sigma));
        photo.convertTo(values, CV_32FC3);
        cv::Mat noisy;
        // The sum of two images is an unevaluated expression, which has no convertTo; wrapping it
        // in cv::Mat works it out first. The conversion clamps to 0 to 255.
        cv::Mat(values + deviates).convertTo(noisy, CV_8UC3);
        copies.emplace_back("noise of sigma " + std::to_string(static_cast<int>(sigma)), noisy);
    }
    return copies;
}

// The shipped entry's runner, which takes each photo at its own aspect.
class ShippedQualityTest : public DeepNeuralModelTest {
protected:
    // Loads the model on the first call and keeps it for the rest of the test, so that all photos
    // and copies are scored by the same runner. Lower is better.
    float Score(cv::Mat const& frame)
    {
        if (!m_model) {
            // The range has to be in the folder before the runner is built in the next statement.
            m_models.Copy(BRISQUE_RANGE, "range.yml");
            m_model = std::make_unique<DeepNeuralModel>(
                m_models.Copy(BRISQUE_MODEL, "brisque.yml",
                              {{"kind", "brisque"}, {"range", "range.yml"}, {"aspect", "own"}}),
                3, 224, 224, true);
        }
        return m_model->Predict(frame.data, static_cast<unsigned long>(frame.step), frame.cols, frame.rows, {})
            .at(0)
            .at(0);
    }

private:
    std::unique_ptr<DeepNeuralModel> m_model;
};

// The fixture already derives from gtest's Test, so the parameter comes in through
// WithParamInterface; TestWithParam would bring a second Test base.
class QualityRankingTest : public ShippedQualityTest, public ::testing::WithParamInterface<std::string> {};

// The photo scores better (lower) than each of its copies, the camera-size
// photos (over 1024 pixels) among them.
TEST_P(QualityRankingTest, ThePhotoScoresBetterThanEachCopyAPersonWouldRemove)
{
    // Each copy is measured against its own photo only. Scores of different photos are not
    // compared, as their content shifts them.
    cv::Mat const photo = Sample(GetParam());
    float const original = Score(photo);
    for (auto const& [kind, copy] : CopiesToRemove(photo))
        EXPECT_GT(Score(copy), original) << kind;
}

std::string const SKIMAGE = "/usr/lib/python3/dist-packages/skimage/data/";
std::string const OPENCV = "/usr/share/doc/opencv-doc/examples/data/";

// A photo whose lower part lies in the dark, as a street or a field at night: its land is 5 % as bright.
cv::Mat WithDarkGround(cv::Mat photo)
{
    // The row range is a view into the photo, and the conversion to the same type and size writes
    // in place, so the photo itself grows dark. The parameter shares its pixels with the caller's
    // image too; pass one that is not needed unchanged, as the fresh samples below are.
    cv::Mat land = photo.rowRange(photo.rows * 4 / 5, photo.rows);
    // The brightest value, 255, becomes 13, under the 24 up to which FindTurnedCorners() counts a
    // pixel as dark. The whole lowest fifth thus merges with the black of the lower corners.
    land.convertTo(land, -1, 0.05);
    return photo;
}

// A copy that an editor turned without trimming it, its uncovered corners black, scores worse than its photo,
// also where the photo's own dark ground meets the two lower corners.
TEST_F(ShippedQualityTest, ACopyTurnedOnBlackScoresWorseThanItsPhoto)
{
    for (std::string const& path :
         {OPENCV + "building.jpg", OPENCV + "orange.jpg", SKIMAGE + "astronaut.png", SKIMAGE + "coffee.png"})
        for (bool const dark : {false, true}) {
            // Read anew for both rounds, because darkening changes the pixels of the image it is
            // given.
            cv::Mat const photo = dark ? WithDarkGround(Sample(path)) : Sample(path);
            float const original = Score(photo);
            // Turning both ways puts the long legs of the wedges along the other sides of the
            // frame, so both arrangements of corners are covered.
            for (double const degrees : {3.0, -2.0})
                EXPECT_GT(Score(TestSupport::PhotoCopyDetail::TurnedOnBlack(photo, degrees)), original)
                    << path << (dark ? " over dark ground, " : ", ") << degrees;
        }
}

// The photos are drawn from two folders, and each becomes a case of its own, so a failing one can
// be run alone.
INSTANTIATE_TEST_SUITE_P(Photos, QualityRankingTest,
                         ::testing::Values(SKIMAGE + "astronaut.png", SKIMAGE + "rocket.jpg", SKIMAGE + "coffee.png",
                                           SKIMAGE + "chelsea.png", SKIMAGE + "retina.jpg", OPENCV + "fruits.jpg",
                                           OPENCV + "orange.jpg", OPENCV + "baboon.jpg", OPENCV + "butterfly.jpg",
                                           OPENCV + "building.jpg", OPENCV + "home.jpg", OPENCV + "starry_night.jpg",
                                           OPENCV + "messi5.jpg", OPENCV + "basketball1.png",
                                           OPENCV + "rubberwhale1.png", OPENCV + "aloeL.jpg"),
                         [](::testing::TestParamInfo<std::string> const& info) {
                             // Takes the part between the last slash and the first dot, "rocket"
                             // for a path ending in "/rocket.jpg", because gtest allows no slashes
                             // or dots in a case name. Two photos of the same base name, even from
                             // different folders, would clash.
                             std::string name = info.param.substr(info.param.rfind('/') + 1);
                             return name.substr(0, name.find('.'));
                         });

} // namespace
} // namespace Kelvor::Neural
