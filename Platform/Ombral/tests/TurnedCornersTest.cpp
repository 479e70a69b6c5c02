#include "Ombral/TurnedCorners.h"

#include <gtest/gtest.h>

#include <opencv2/imgproc.hpp>

#include <functional>
#include <ostream>
#include <string>

namespace Kelvor::Neural {
namespace {

constexpr int SIDE = 512;

// A grey frame of SIDE x SIDE with a soft horizontal gradient, so that no part of it is plain.
cv::Mat Scene(int top, int bottom)
{
    cv::Mat frame(SIDE, SIDE, CV_8UC1);
    for (int y = 0; y < SIDE; ++y)
        for (int x = 0; x < SIDE; ++x)
            frame.at<unsigned char>(y, x) =
                cv::saturate_cast<unsigned char>(top + (bottom - top) * y / SIDE + 20 * x / SIDE);
    return frame;
}

// Land as dark as a night's ground or a silhouette along the bottom, rising to the right.
cv::Mat WithDarkGround(cv::Mat frame)
{
    for (int x = 0; x < SIDE; ++x)
        for (int y = SIDE - 40 - x / 8; y < SIDE; ++y)
            frame.at<unsigned char>(y, x) = 8;
    return frame;
}

// A dark wall or shadow along the left side of the upper half.
cv::Mat WithDarkWall(cv::Mat frame)
{
    frame(cv::Rect(0, 0, 30, SIDE / 2)).setTo(6);
    return frame;
}

// A dark edge along the top, from a third of the way across to three quarters (a dark painting's edge).
cv::Mat WithDarkTopEdge(cv::Mat frame)
{
    frame(cv::Rect(SIDE / 3, 0, SIDE * 3 / 4 - SIDE / 3, 6)).setTo(6);
    return frame;
}

cv::Mat WithDarkSky(cv::Mat frame)
{
    frame.rowRange(0, SIDE / 3).setTo(5);
    return frame;
}

cv::Mat Moon()
{
    cv::Mat frame(SIDE, SIDE, CV_8UC1, cv::Scalar(3));
    cv::circle(frame, {SIDE / 3, SIDE / 3}, SIDE / 10, cv::Scalar(230), -1);
    return frame;
}

// Turned about its centre without trimming, the corners it uncovers black, as an editor turns a photo.
cv::Mat Turned(cv::Mat const& frame, double degrees)
{
    cv::Mat out;
    cv::warpAffine(frame, out, cv::getRotationMatrix2D(cv::Point2f(SIDE / 2.0f, SIDE / 2.0f), degrees, 1), frame.size(),
                   cv::INTER_LINEAR, cv::BORDER_CONSTANT, cv::Scalar::all(0));
    return out;
}

struct Case {
    std::string name;
    std::function<cv::Mat()> frame;
    // The corners, top left, top right, bottom left, bottom right, that must hold a wedge; none found at all
    // when every one is false.
    bool wedges[4];
};

void PrintTo(Case const& c, std::ostream* out)
{
    *out << c.name;
}

class TurnedCornersTest : public ::testing::TestWithParam<Case> {};

TEST_P(TurnedCornersTest, FindsTheWedgesOfATurnAndNoneElse)
{
    Case const& c = GetParam();
    auto const found = FindTurnedCorners(c.frame());
    bool const any = c.wedges[0] || c.wedges[1] || c.wedges[2] || c.wedges[3];
    ASSERT_EQ(found.has_value(), any);
    if (!found)
        return;
    for (std::size_t corner = 0; corner < 4; ++corner) {
        auto const [a, b] = (*found)[corner];
        EXPECT_EQ(a != 0 && b != 0, c.wedges[corner]) << "corner " << corner << ": " << a << " x " << b;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Frames, TurnedCornersTest,
    ::testing::Values(
        Case{"ATurnedScene", [] { return Turned(Scene(180, 110), 3); }, {true, true, true, true}},
        Case{"ATurnedSceneTheOtherWay", [] { return Turned(Scene(180, 110), -2); }, {true, true, true, true}},
        // The ground's own dark runs on from the bottom wedges along the bottom: those corners tell
        // nothing, and the two wedges of the sky are the turn's.
        Case{"ATurnedSceneOverDarkGround",
             [] { return Turned(WithDarkGround(Scene(200, 150)), 3); },
             {true, true, false, false}},
        Case{"ATurnedSceneUnderADarkSky",
             [] { return Turned(WithDarkSky(Scene(150, 200)), -3); },
             {false, false, true, true}},
        // The wall lengthens the dark down the left side past the top left wedge.
        Case{"ATurnedSceneWithADarkWall",
             [] { return Turned(WithDarkWall(Scene(180, 110)), 3); },
             {true, true, true, true}},
        Case{"ATurnedSceneWithADarkWallOverDarkGround",
             [] { return Turned(WithDarkWall(WithDarkGround(Scene(200, 150))), 3); },
             {true, true, false, false}},
        // The edge runs on along the top past the tip of the top left wedge.
        Case{"ATurnedSceneWithADarkTopEdge",
             [] { return Turned(WithDarkTopEdge(Scene(180, 110)), 3); },
             {true, true, true, true}},
        Case{"ATurnedSceneWithADarkTopEdgeOverDarkGround",
             [] { return Turned(WithDarkTopEdge(WithDarkGround(Scene(200, 150))), 3); },
             {true, true, false, false}},
        Case{"ASceneWithADarkTopEdge", [] { return WithDarkTopEdge(Scene(180, 110)); }, {}},
        Case{"ASceneWithADarkWall", [] { return WithDarkWall(Scene(180, 110)); }, {}},
        Case{"ASceneOverDarkGround", [] { return WithDarkGround(Scene(200, 150)); }, {}},
        Case{"AScene", [] { return Scene(180, 110); }, {}}, Case{"AMoonOnBlack", [] { return Moon(); }, {}},
        Case{"ATurnedMoonOnBlack", [] { return Turned(Moon(), 3); }, {}},
        // One wedge beside the dark ground is too little to tell a turn from a dark corner.
        Case{"OneWedgeOverDarkGround",
             [] {
                 cv::Mat frame = Turned(WithDarkGround(Scene(200, 150)), 3);
                 cv::Mat const plain = WithDarkGround(Scene(200, 150));
                 plain(cv::Rect(SIDE / 2, 0, SIDE / 2, SIDE / 4))
                     .copyTo(frame(cv::Rect(SIDE / 2, 0, SIDE / 2, SIDE / 4)));
                 return frame;
             },
             {}}),
    [](::testing::TestParamInfo<Case> const& info) { return info.param.name; });

} // namespace
} // namespace Kelvor::Neural
