#include "Zandry/Resizer.h"
#include "Zandry/SettingsResizer.h"

#include "Fenwarp/PixFmt.h"
#include "Trivane/IFactoryDataVideo.h"

#include <opencv2/core.hpp>
#include <opencv2/imgproc.hpp>

#include <gtest/gtest.h>

#include <cmath>

using namespace Kelvor;

namespace {

// A grey frame of smooth waves, as the light of a photo varies, with its pixels as a matrix.
cv::Mat Waves(int width, int height)
{
    cv::Mat waves(height, width, CV_8UC1);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            waves.at<std::uint8_t>(y, x) = static_cast<std::uint8_t>(
                127.5 + 60 * std::sin(x * 0.011) * std::cos(y * 0.007) + 60 * std::sin((x + 2 * y) * 0.0031));
    return waves;
}

cv::Mat Resized(cv::Mat const& picture, int width, int height)
{
    auto frame = Proc::IFactoryDataVideo::Default()->CreateFrame(PIX_FMT_GRAY8,
                                                                 Conf::FrameInfo{std::uint32_t(picture.cols),
                                                                                 std::uint32_t(picture.rows), 1, 1});
    auto plane = frame->GetPlane(0);
    for (int y = 0; y < picture.rows; ++y)
        std::copy_n(picture.ptr<std::uint8_t>(y), picture.cols, plane.GetOffsetPtr(0, y));
    auto resizer = Proc::CreateResizer({}, Proc::IFactoryDataVideo::Default());
    Proc::SettingsResizer settings;
    settings.width = width;
    settings.height = height;
    resizer->SetSettings(settings);
    resizer->Process(frame);
    SP<Proc::IDataVideo const> const result = frame;
    auto const out = result->GetPlane(0);
    return cv::Mat(out.rows, out.Width(), CV_8UC1, const_cast<std::uint8_t*>(out.data),
                   static_cast<std::size_t>(out.stride))
        .clone();
}

struct ShrinkCase {
    int width, height, toWidth, toHeight;
    double largestDifference;
};

class ResizerShrinkTest : public ::testing::TestWithParam<ShrinkCase> {};

// A shrink averages the pixels it covers: a small one exactly as OpenCV's area resize, a large one (by
// four or more, which goes through whole blocks first) within a grey level or two of it.
TEST_P(ResizerShrinkTest, AveragesAsTheAreaResizeDoes)
{
    auto const& c = GetParam();
    cv::Mat const picture = Waves(c.width, c.height);
    cv::Mat expected;
    cv::resize(picture, expected, cv::Size(c.toWidth, c.toHeight), 0, 0, cv::INTER_AREA);
    cv::Mat const resized = Resized(picture, c.toWidth, c.toHeight);
    ASSERT_EQ(resized.size(), expected.size());
    double largest = 0;
    cv::minMaxLoc(cv::abs(cv::Mat_<int>(resized) - cv::Mat_<int>(expected)), nullptr, &largest);
    EXPECT_LE(largest, c.largestDifference);
}

INSTANTIATE_TEST_SUITE_P(Sizes, ResizerShrinkTest,
                         ::testing::Values(ShrinkCase{640, 480, 320, 240, 0}, ShrinkCase{1000, 700, 300, 200, 0},
                                           ShrinkCase{4000, 3000, 256, 256, 2}, ShrinkCase{4001, 2999, 500, 375, 2},
                                           ShrinkCase{3000, 4000, 256, 256, 2}));

} // namespace
