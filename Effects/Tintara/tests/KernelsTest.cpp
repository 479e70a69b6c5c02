/*
 * Checks the blending routines and the spline against values worked out by hand. The blending
 * tests pass small byte arrays with strides, a width, a height and an opacity, and compare the
 * whole destination, including bytes that must stay untouched. The spline tests construct a
 * Spliner from abscissae and a knot count, give it the samples with Initialize and only then
 * evaluate it with Compute.
 */
#include "Tintara/BlendSSE2.h"
#include "Tintara/Spliner.h"

#include <gtest/gtest.h>

#include <cmath>
#include <stdexcept>
#include <vector>

namespace Kelvor::Proc {
namespace {

TEST(BlendPlaneAlphaTest, BlendsEachSampleUnderItsAlphaAndTheOpacity)
{
    std::vector<unsigned char> dst{10, 200, 0, 255, 7};
    std::vector<unsigned char> const src{250, 0, 255, 0, 9};
    std::vector<unsigned char> const alpha{255, 128, 255, 0, 255};
    BlendPlaneAlpha(dst.data(), 0, src.data(), 0, alpha.data(), 0, 4, 1, 200);
    // a = floor(alpha * 200 / 255): 200, 100, 200, 0; the fifth sample lies beyond the width.
    EXPECT_EQ(dst, (std::vector<unsigned char>{198, 121, 200, 255, 7}));
}

TEST(BlendPlaneAlphaTest, RowsAdvanceByTheirStridesAndZeroSizesChangeNothing)
{
    // The 99s are row padding: the destination advances by 3 but only 2 samples a row are blended,
    // so a wrong stride would overwrite them.
    std::vector<unsigned char> dst{0, 0, 99, 0, 0, 99};
    std::vector<unsigned char> const src{255, 255, 255, 255};
    std::vector<unsigned char> const alpha{255, 51, 51, 255};
    BlendPlaneAlpha(dst.data(), 3, src.data(), 2, alpha.data(), 2, 2, 2, 255);
    EXPECT_EQ(dst, (std::vector<unsigned char>{255, 51, 99, 51, 255, 99}));
    BlendPlaneAlpha(dst.data(), 3, src.data(), 2, alpha.data(), 2, 0, 2, 255);
    BlendPlaneAlpha(dst.data(), 3, src.data(), 2, alpha.data(), 2, 2, 0, 255);
    EXPECT_EQ(dst, (std::vector<unsigned char>{255, 51, 99, 51, 255, 99}));
}

TEST(BlendRGB0A32Test, UsesTheSourceAlphaAndKeepsTheDestinationsFourthByte)
{
    // The 40 must survive: blended like the colours it would become (128 * 128 + 40 * 127) / 255 =
    // 84. The second pixel has alpha 0 and stays whole.
    std::vector<unsigned char> dst{10, 20, 30, 40, 1, 2, 3, 4};
    std::vector<unsigned char> const src{255, 0, 100, 128, 255, 255, 255, 0};
    BlendRGB0_A_32(dst.data(), 0, src.data(), 0, 2, 1, 255);
    // a = 128: (255 * 128 + 10 * 127) / 255 = 132, 20 * 127 / 255 = 9, (100 * 128 + 30 * 127) / 255 = 65.
    EXPECT_EQ(dst, (std::vector<unsigned char>{132, 9, 65, 40, 1, 2, 3, 4}));
}

std::vector<double> Abscissae(int count, double step)
{
    std::vector<double> x(count);
    for (int i = 0; i < count; ++i)
        x[i] = i * step;
    return x;
}

TEST(SplinerTest, TheHermiteBasisAtTheMiddleOfAnInterval)
{
    EXPECT_DOUBLE_EQ(Spliner::f1(0.5), 0.5);
    EXPECT_DOUBLE_EQ(Spliner::f2(0.5), 0.125);
    EXPECT_DOUBLE_EQ(Spliner::f3(0.5), 0.5);
    EXPECT_DOUBLE_EQ(Spliner::f4(0.5), -0.125);
    EXPECT_DOUBLE_EQ(Spliner::f1(1.0), 0.0);
    EXPECT_DOUBLE_EQ(Spliner::f3(1.0), 1.0);
}

TEST(SplinerTest, ReproducesACubicAlsoBetweenTheSamples)
{
    auto cubic = [](double x) { return 0.002 * x * x * x - 0.03 * x * x + 0.1 * x + 1.0; };
    auto const x = Abscissae(21, 1.0);
    std::vector<double> y;
    for (double v : x)
        y.push_back(cubic(v));
    // Five knots for 21 samples: the curve is fitted, not threaded through each sample, yet a
    // single cubic must come out unchanged.
    Spliner spline(x, 5);
    spline.Initialize(y);
    auto const between = Abscissae(41, 0.5);
    // One element more than there are abscissae; its -7 shows that Compute writes no further than
    // the list it is given.
    std::vector<double> out(between.size() + 1, -7.0);
    spline.Compute(between, out);
    for (std::size_t i = 0; i < between.size(); ++i)
        EXPECT_NEAR(out[i], cubic(between[i]), 1e-3) << between[i];
    EXPECT_EQ(out.back(), -7.0);
}

TEST(SplinerTest, ConstantValuesGiveAConstantCurve)
{
    auto const x = Abscissae(256, 1.0);
    Spliner spline(x, 8);
    spline.Initialize(std::vector<double>(x.size(), 42.0));
    std::vector<double> out(x.size());
    spline.Compute(x, out);
    for (double v : out)
        EXPECT_NEAR(v, 42.0, 1e-3);
}

TEST(SplinerTest, FewerThanTwoKnotsAreRefused)
{
    EXPECT_THROW(Spliner(Abscissae(5, 1.0), 1), std::invalid_argument);
    EXPECT_THROW(Spliner(Abscissae(5, 1.0), 0), std::invalid_argument);
    // Two knots are enough in number, but both samples lie at 3, so the range to divide is empty.
    EXPECT_THROW(Spliner(std::vector<double>{3.0, 3.0}, 2), std::invalid_argument);
}

TEST(SplinerTest, AnEmptyListIsNotEvaluated)
{
    Spliner spline(Abscissae(5, 1.0), 3);
    spline.Initialize({0, 1, 2, 3, 4});
    // The output has room for a value, so the unchanged 5 shows that the empty abscissa list
    // decides.
    std::vector<double> out{5.0};
    spline.Compute({}, out);
    EXPECT_EQ(out, std::vector<double>{5.0});
}

} // namespace
} // namespace Kelvor::Proc
