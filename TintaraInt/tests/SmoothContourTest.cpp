/*
 * Checks SmoothContour through its public function alone: exact results for small outlines, the
 * strengths that throw, properties of smoothed shapes, and a picture drawn for the eye. The exact
 * cases mostly use strength -10, whose single weight leaves the samples unmoved, so that
 * resampling, cutting at the border and dropping collinear points can be followed by hand. The
 * picture test reads a photo from a fixed path and fails without it.
 */
#include "TintaraInt/SmoothContour.h"

#include <QColor>
#include <QCoreApplication>
#include <QDir>
#include <QImage>
#include <QPainter>
#include <QPolygon>

#include <gtest/gtest.h>

#include <cmath>
#include <ostream>
#include <stdexcept>

namespace Kelvor::Proc {

void PrintTo(Geometry::Point<int> const& p, std::ostream* os)
{
    *os << "(" << p.x << "," << p.y << ")";
}

namespace {

using Points = std::vector<Geometry::Point<int>>;
// With this size a point is on the border when x or y is 0 or 99.
Conf::FrameInfo const FRAME{100, 100, 1, 1};

// Worked out by hand. Strength -10 has a one-point kernel, so the result is the resampled outline with the
// points that lie on a line with their neighbours dropped; strength 0 and short or degenerate outlines come
// back as they are.
struct Case {
    // Becomes the last part of the test's name, so it must be unique and hold only letters, digits
    // and underscores.
    std::string name;
    Points contour;
    int strength;
    bool closed;
    Points expected;
};

// Must stay in the namespace of Case, where googletest finds it by argument-dependent lookup.
void PrintTo(Case const& c, std::ostream* os)
{
    *os << c.name;
}

class SmoothContourTest : public ::testing::TestWithParam<Case> {};

TEST_P(SmoothContourTest, GivesTheOutlineWorkedOutByHand)
{
    auto const& c = GetParam();
    EXPECT_EQ(SmoothContour(c.contour, FRAME, c.strength, c.closed), c.expected);
}

Points const SQUARE = {{20, 20}, {60, 20}, {60, 60}, {20, 60}};
// Two points lie on x = 0, so the outline is cut into the run from (0,20) to (0,60) and the
// closing side back to (0,20). That side has two points and returns unchanged, and its end, equal
// to the first point, is dropped.
Points const ON_BORDER = {{0, 20}, {40, 20}, {40, 60}, {0, 60}};
// Only (0,50) is on the border. The single stretch starts and ends there, and resampling loses its
// end, so the point appears once.
Points const DIAMOND = {{0, 50}, {30, 20}, {60, 50}, {30, 80}};

// In the resampled case the length is 160 over five points, so the step is 32: sides of 20 give
// one sample and sides of 40 give two. The middles (40,20), (60,40) and (40,60) are dropped as the
// next point arrives, but (20,40) is last and stays, since the end is not compared with the start.
INSTANTIATE_TEST_SUITE_P(
    Outlines, SmoothContourTest,
    ::testing::Values(
        Case{"StrengthZeroOpen", {{1, 1}, {5, 9}, {7, 2}}, 0, false, {{1, 1}, {5, 9}, {7, 2}}},
        Case{"StrengthZeroOnTheBorder", ON_BORDER, 0, true, ON_BORDER}, Case{"OnePoint", {{5, 5}}, 3, true, {{5, 5}}},
        Case{"TwoPoints", {{5, 5}, {9, 9}}, 3, false, {{5, 5}, {9, 9}}},
        Case{"AllInOnePlace", {{7, 7}, {7, 7}, {7, 7}, {7, 7}}, 2, true, {{7, 7}, {7, 7}, {7, 7}, {7, 7}}},
        Case{"OpenLosesItsLastPoint", {{10, 10}, {20, 10}, {20, 20}}, -10, false, {{10, 10}, {20, 10}}},
        Case{"ClosedSquareKeepsItsCorners", SQUARE, -10, true, SQUARE},
        Case{"ClosedSideResampledAndStraightRunsDropped",
             {{20, 20}, {40, 20}, {60, 20}, {60, 60}, {20, 60}},
             -10,
             true,
             {{20, 20}, {60, 20}, {60, 60}, {20, 60}, {20, 40}}},
        Case{"TouchesTheBorderTwiceAndIsJoinedBack", ON_BORDER, -10, true, ON_BORDER},
        Case{"TouchesTheBorderOnceWithoutADuplicate", DIAMOND, -10, true, DIAMOND}),
    [](::testing::TestParamInfo<Case> const& info) { return info.param.name; });

TEST(SmoothContourKernelTest, StrengthsWithoutAKernelThrow)
{
    // Five points away from the border: an outline of fewer than three would return before the
    // kernel is built and never throw.
    Points const outline = {{10, 10}, {30, 12}, {50, 30}, {30, 50}, {12, 30}};
    EXPECT_THROW(SmoothContour(outline, FRAME, -9, true), std::length_error);
    EXPECT_THROW(SmoothContour(outline, FRAME, -11, false), std::length_error);
    EXPECT_NO_THROW(SmoothContour(outline, FRAME, -10, true));
    // Level -9 gives three weights and a sigma of 0.1, just past the level where sigma is zero.
    EXPECT_NO_THROW(SmoothContour(outline, FRAME, -8, true));
}

bool Collinear(Geometry::Point<int> const& a, Geometry::Point<int> const& b, Geometry::Point<int> const& p)
{
    // Plain int is enough for coordinates within the 100-pixel frame. Coinciding points count as
    // collinear, so repeats fail the check as well.
    return (p.x - a.x) * (b.y - a.y) == (p.y - a.y) * (b.x - a.x);
}

TEST(SmoothContourShapeTest, ASquareAwayFromTheBorderComesBackRoundWithoutStraightRuns)
{
    for (int strength : {1, 5, 10}) {
        auto const smooth = SmoothContour(SQUARE, FRAME, strength, true);
        ASSERT_GT(smooth.size(), 8u) << strength;
        for (std::size_t i = 0; i < smooth.size(); ++i) {
            auto const& p = smooth[i];
            // Positive weights summing to 1 give a mean that cannot leave the square.
            EXPECT_TRUE(p.x >= 20 && p.x <= 60 && p.y >= 20 && p.y <= 60) << strength << " " << p.x << "," << p.y;
            // Triples that wrap from the end to the start are left out, because the smoothing does
            // not compare those points.
            if (i + 2 < smooth.size()) {
                EXPECT_FALSE(Collinear(p, smooth[i + 1], smooth[i + 2])) << strength << " at " << i;
            }
        }
        // Corners are cut: the point nearest a corner lies well inside it.
        double nearest = 1e9;
        for (auto const& p : smooth)
            nearest = std::min(nearest, std::hypot(p.x - 20.0, p.y - 20.0));
        EXPECT_GT(nearest, 2.0) << strength;
    }
}

TEST(SmoothContourShapeTest, AStraightOpenLineStaysOnItsLineAndKeepsOnlyItsEnds)
{
    auto const smooth = SmoothContour({{10, 10}, {30, 10}, {50, 10}, {70, 10}}, FRAME, 3, false);
    // Resampling with step 20 leaves 10, 30 and 50, hence the upper bound of 50 below. Thirteen
    // weights then require 26 samples; all have y = 10, so each new point replaces the one before
    // it and only the first and last remain.
    ASSERT_EQ(smooth.size(), 2u);
    for (auto const& p : smooth) {
        EXPECT_EQ(p.y, 10);
        EXPECT_TRUE(p.x >= 10 && p.x <= 50) << p.x;
    }
    EXPECT_LT(smooth[0].x, smooth[1].x);
}

TEST(SmoothContourShapeTest, TheInputIsNotChanged)
{
    Points const outline = DIAMOND;
    // Not const, so the call would still compile if the parameter became a mutable reference, and
    // the comparison would then catch a change.
    Points copy = outline;
    SmoothContour(copy, FRAME, 4, true);
    EXPECT_EQ(copy, outline);
}

// Traces the outline of the orange suit in the portrait (its leftmost and rightmost orange pixel of every
// other row, down the left side and up the right; it reaches the bottom border), smooths it and draws both
// onto the photo for a person to look at. The PNG lands next to the test program.
TEST(SmoothContourPictureTest, APortraitsOutlineAndItsSmoothedFormAreDrawn)
{
    QImage photo("/usr/lib/python3/dist-packages/skimage/data/astronaut.png");
    ASSERT_FALSE(photo.isNull());
    photo = photo.convertToFormat(QImage::Format_RGB32);
    auto const orange = [&photo](int x, int y) {
        QColor const c = photo.pixelColor(x, y);
        return c.red() > 170 && c.green() < 130 && c.blue() < 90;
    };
    Points left;
    Points right;
    std::vector<int> rows;
    for (int y = 200; y < photo.height() - 1; y += 2)
        rows.push_back(y);
    // The loop stops short of the last row, which is added whatever its parity, so that the
    // outline can touch the border: a height of 512 gives rows up to 510, then 511.
    rows.push_back(photo.height() - 1);
    for (int y : rows) {
        int first = -1;
        int last = -1;
        for (int x = 0; x < photo.width(); ++x)
            if (orange(x, y)) {
                first = first < 0 ? x : first;
                last = x;
            }
        if (first >= 0) {
            left.push_back({first, y});
            // Inserting at the front turns the right side round, so that it runs upwards from
            // where the left side ends.
            right.insert(right.begin(), {last, y});
        }
    }
    Points outline = left;
    outline.insert(outline.end(), right.begin(), right.end());
    ASSERT_GT(outline.size(), 20u);
    Conf::FrameInfo const frame{std::uint32_t(photo.width()), std::uint32_t(photo.height()), 1, 1};
    auto const smooth = SmoothContour(outline, frame, 8, true);
    ASSERT_GE(smooth.size(), 2u);

    QPainter painter(&photo);
    auto const draw = [&painter](Points const& points, QColor const& color) {
        QPolygon polygon;
        for (auto const& p : points)
            polygon << QPoint(p.x, p.y);
        painter.setPen(QPen(color, 2));
        // A polyline does not join its last point to the first, so the closing side is not drawn.
        painter.drawPolyline(polygon);
    };
    draw(outline, Qt::red);
    draw(smooth, Qt::green);
    painter.end();
    // applicationDirPath needs an existing QCoreApplication, so the test program has to create one
    // before the tests run.
    QString const file = QDir(QCoreApplication::applicationDirPath()).filePath("SmoothContour-astronaut.png");
    ASSERT_TRUE(photo.save(file));
    std::cout << "Drawn: " << file.toStdString() << std::endl;
}

} // namespace
} // namespace Kelvor::Proc
