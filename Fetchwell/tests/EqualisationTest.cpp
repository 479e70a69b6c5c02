#include "Fetchwell/Equalisation.h"

#include "TestSupport/RealPhotos.h"

#include <QImage>

#include <gtest/gtest.h>
#include <opencv2/imgproc.hpp>

#include <string>
#include <vector>

using namespace Kelvor;

namespace {

// A photo in grey, read at test time.
cv::Mat GreyPhoto(char const* file)
{
    QImage const image = QImage(TestSupport::SkimageData() + file).convertToFormat(QImage::Format_Grayscale8);
    if (image.isNull())
        return {};
    return cv::Mat(image.height(), image.width(), CV_8UC1, const_cast<uchar*>(image.constBits()),
                   static_cast<std::size_t>(image.bytesPerLine()))
        .clone();
}

// A diagonal ramp with a little noise and a few flat blocks, of any size.
cv::Mat Made(int width, int height)
{
    cv::Mat made(height, width, CV_8UC1);
    cv::RNG rng(width * 131 + height);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            made.at<uchar>(y, x) = cv::saturate_cast<uchar>(160.0 * x / width + 60.0 * y / height + rng.uniform(0, 24));
    cv::rectangle(made, cv::Rect(width / 5, height / 4, width / 6 + 1, height / 5 + 1), cv::Scalar(250), cv::FILLED);
    cv::rectangle(made, cv::Rect(width / 2, height / 2, width / 7 + 1, height / 3 + 1), cv::Scalar(3), cv::FILLED);
    return made;
}

} // namespace

// The equaliser gives the library's bytes for photos and made pictures, wide and narrow, of sizes that are and
// are not whole tiles, at clip limits from none to far above any count, auto enhancement's 2 among them.
TEST(Equalisation, GivesTheLibrarysBytes)
{
    cv::Mat const astronaut = GreyPhoto("astronaut.png");
    cv::Mat const coffee = GreyPhoto("coffee.png");
    ASSERT_FALSE(astronaut.empty());
    ASSERT_FALSE(coffee.empty());
    struct Case {
        std::string name;
        cv::Mat picture;
    };
    std::vector<Case> const cases{{"astronaut", astronaut},
                                  {"coffee", coffee},
                                  {"astronaut cropped to 509 x 333", astronaut(cv::Rect(1, 2, 509, 333)).clone()},
                                  {"astronaut enlarged to 2000 x 1500",
                                   [&] {
                                       cv::Mat big;
                                       cv::resize(astronaut, big, cv::Size(2000, 1500), 0, 0, cv::INTER_CUBIC);
                                       return big;
                                   }()},
                                  {"made 301 x 203", Made(301, 203)},
                                  {"made 1000 x 777", Made(1000, 777)},
                                  {"made 31 x 9, narrower than a step", Made(31, 9)},
                                  {"made 8 x 8, one pixel a tile", Made(8, 8)},
                                  {"made 4001 x 24", Made(4001, 24)},
                                  {"flat 64 x 48", cv::Mat(48, 64, CV_8UC1, cv::Scalar(77))}};
    for (double clip : {0.0, 0.175, 2.0, 40.0}) {
        auto const library = cv::createCLAHE(clip, cv::Size(8, 8));
        for (auto const& c : cases) {
            SCOPED_TRACE(c.name + " at clip limit " + std::to_string(clip));
            cv::Mat expected, equalised;
            library->apply(c.picture, expected);
            Proc::EqualiseContrastLimited(c.picture, equalised, clip);
            ASSERT_EQ(equalised.size(), c.picture.size());
            ASSERT_EQ(equalised.type(), CV_8UC1);
            EXPECT_EQ(cv::countNonZero(equalised != expected), 0);
        }
    }
}

// A target of the right size is written in place, as the equalising effect hands it a plane of its new frame.
TEST(Equalisation, WritesIntoAGivenTarget)
{
    cv::Mat const picture = Made(640, 480);
    cv::Mat expected;
    cv::createCLAHE(2.0, cv::Size(8, 8))->apply(picture, expected);
    cv::Mat storage(480, 700, CV_8UC1, cv::Scalar(9));
    cv::Mat target = storage(cv::Rect(30, 0, 640, 480));
    uchar const* const data = target.data;
    Proc::EqualiseContrastLimited(picture, target, 2.0);
    EXPECT_EQ(target.data, data);
    EXPECT_EQ(cv::countNonZero(target != expected), 0);
    EXPECT_EQ(cv::countNonZero(storage(cv::Rect(0, 0, 30, 480)) != 9), 0);
}
