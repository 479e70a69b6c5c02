/*
 * Cuts a contour at the points on the frame's border and sends each stretch, or the whole contour
 * if none lies there, through one pipeline: build the kernel, resample, add points if there are
 * too few, take weighted means, round and thin out. The stretches are then joined again without
 * repeating the points they share. No state is kept between calls. The index arithmetic relies on
 * there being at least twice as many samples as weights, so the resampling steps must come before
 * the convolution.
 */
#include "TintaraInt/SmoothContour.h"

#include <cmath>
#include <cstdint>
#include <functional>
#include <iterator>
#include <list>
#include <map>
#include <stdexcept>

namespace Kelvor::Proc {
namespace {

using PointI = Geometry::Point<int>;
using PointD = Geometry::Point<double>;

double Distance(PointD const& a, PointD const& b)
{
    return std::hypot(b.x - a.x, b.y - a.y);
}

PointD ToDouble(PointI const& p)
{
    return PointD(p.x, p.y);
}

// Odd-sized Gaussian weights summing to 1 for a smoothing level.
std::vector<double> Kernel(int level)
{
    // The last term makes an odd level even, so the size is odd and one weight sits in the middle:
    // level 0 gives 11, levels 1 and 2 both give 13.
    int const size = level + 11 + (level & 1);
    double const sigma = 0.1 * level + 1;
    // Level -10 makes sigma zero, which would divide by zero below, and level -12 gives size -1.
    // Level -11 passes with size 1: its sigma is negative but only its square is used.
    if (size <= 0 || std::abs(sigma) < 1e-12)
        throw std::length_error("No smoothing kernel for level " + std::to_string(level));
    std::vector<double> weights(static_cast<std::size_t>(size));
    double sum = 0;
    for (int j = 0; j < size; ++j) {
        double const x = j - (size - 1) / 2.0;
        weights[j] = std::exp(-0.5 * x * x / (sigma * sigma));
        sum += weights[j];
    }
    for (auto& w : weights)
        w /= sum;
    return weights;
}

std::vector<PointD> Resample(std::vector<PointD> const& points, bool closed, double step)
{
    std::vector<PointD> out;
    auto const emit = [&](PointD const& a, PointD const& b) {
        // A segment of length 40 with step 32 gives two points, at 0 and 20. Each segment emits
        // its start but not its end, so joints are not doubled and an open line loses its last
        // point. Coinciding ends give n = 0, which also avoids the division by n.
        auto const n = static_cast<int>(std::ceil(Distance(a, b) / step) + 0.1);
        for (int k = 0; k < n; ++k)
            out.emplace_back(a.x + (b.x - a.x) * k / n, a.y + (b.y - a.y) * k / n);
    };
    for (std::size_t j = 1; j < points.size(); ++j)
        emit(points[j - 1], points[j]);
    if (closed)
        emit(points.back(), points.front());
    return out;
}

// Splits the longest segments at their middles until the polyline has `wanted` points.
std::vector<PointD> Densify(std::vector<PointD> const& points, bool closed, std::size_t wanted)
{
    // A list, because the segments hold iterators into it that must stay valid while middles are
    // inserted.
    std::list<PointD> list(points.begin(), points.end());
    // The copy of the first point gives the closing segment an end; it is removed again before
    // returning and is not counted in `added`.
    if (closed)
        list.push_back(points.front());
    using Segment = std::pair<std::list<PointD>::iterator, std::list<PointD>::iterator>;
    std::multimap<double, Segment, std::greater<double>> segments;
    for (auto it = list.begin(); std::next(it) != list.end(); ++it)
        segments.emplace(Distance(*it, *std::next(it)), Segment(it, std::next(it)));
    for (std::size_t added = points.size(); added < wanted && !segments.empty(); ++added) {
        auto const longest = segments.begin();
        double const half = longest->first / 2;
        auto const [from, to] = longest->second;
        segments.erase(longest);
        auto const middle = list.insert(to, PointD((from->x + to->x) / 2, (from->y + to->y) / 2));
        segments.emplace(half, Segment(from, middle));
        segments.emplace(half, Segment(middle, to));
    }
    if (closed)
        list.pop_back();
    return std::vector<PointD>(list.begin(), list.end());
}

// Index of the sample k steps before i. A closed outline wraps round: i = 0, k = 1 of 8 samples
// gives 7, the second remainder being needed because % keeps the sign. In an open one an index
// below 0 is mirrored at sample 0 (i = 1, k = 3 gives 2), and one past the end becomes the sample
// equally far on the other side of i.
std::size_t Neighbour(std::size_t i, int k, std::size_t m, bool closed)
{
    long const n = static_cast<long>(m);
    long const t = static_cast<long>(i) - k;
    if (closed)
        return static_cast<std::size_t>(((t % n) + n) % n);
    if (t < 0)
        return static_cast<std::size_t>(k - static_cast<long>(i));
    if (t < n)
        return static_cast<std::size_t>(t);
    return static_cast<std::size_t>(static_cast<long>(i) + k);
}

int Round(double value)
{
    // For coordinates from zero up this is the nearest integer, halves going up: 2.5 gives 3.
    return static_cast<int>(std::trunc(value + 0.5));
}

// Appends P, first dropping the last point when it lies on the line from the one before it to P.
void AppendDroppingCollinear(std::vector<PointI>& out, PointI const& p)
{
    if (out.size() >= 2) {
        PointI const& a = out[out.size() - 2];
        PointI const& b = out.back();
        // The cross product is also zero when P repeats the last point, so repeats collapse too.
        // The products are taken in 64 bits so that they cannot overflow an int.
        if (std::int64_t(p.x - a.x) * (b.y - a.y) == std::int64_t(p.y - a.y) * (b.x - a.x))
            out.pop_back();
    }
    out.push_back(p);
}

std::vector<PointI> SmoothContourImpl(std::vector<PointI> const& points, int level, bool closed)
{
    std::size_t const n = points.size();
    // Returns before the kernel is built, so a short stretch never throws, whatever the level.
    if (n < 3)
        return points;
    auto const weights = Kernel(level);
    int const half = static_cast<int>(weights.size() - 1) / 2;

    std::vector<PointD> corners;
    for (auto const& p : points)
        corners.push_back(ToDouble(p));
    double length = 0;
    for (std::size_t j = 1; j < n; ++j)
        length += Distance(corners[j - 1], corners[j]);
    if (closed)
        length += Distance(corners.back(), corners.front());
    // Every point in one place: there is nothing to smooth.
    if (length == 0)
        return points;
    // The mean segment length; an open line of n points has only n - 1 segments.
    double const step = closed ? length / n : length / (n - 1);

    auto samples = Resample(corners, closed, step);
    // Keeps mirrored indices within the samples. Level 2 has 13 weights, so at least 26 samples.
    if (samples.size() < 2 * weights.size())
        samples = Densify(samples, closed, 2 * weights.size());

    std::size_t const m = samples.size();
    std::vector<PointI> out;
    for (std::size_t i = 0; i < m; ++i) {
        double x = 0;
        double y = 0;
        for (int k = -half; k <= half; ++k) {
            auto const& q = samples[Neighbour(i, k, m, closed)];
            x += weights[half + k] * q.x;
            y += weights[half + k] * q.y;
        }
        AppendDroppingCollinear(out, PointI(Round(x), Round(y)));
    }
    return out;
}

bool OnBorder(PointI const& p, Conf::FrameInfo const& frame)
{
    return p.x == 0 || p.y == 0 || p.x == static_cast<int>(frame.width) - 1 ||
           p.y == static_cast<int>(frame.height) - 1;
}

} // namespace

std::vector<PointI> SmoothContour(std::vector<PointI> const& contour, Conf::FrameInfo const& frame, int strength,
                                  bool closed)
{
    if (strength == 0)
        return contour;
    int const level = strength - 1;
    std::vector<std::vector<PointI>> stretches(1);
    for (auto const& p : contour) {
        stretches.back().push_back(p);
        // The border point ends one stretch and begins the next, so it belongs to both.
        if (OnBorder(p, frame))
            stretches.push_back({p});
    }
    if (stretches.size() == 1)
        return SmoothContourImpl(contour, level, closed);
    if (closed) {
        // A closed outline runs on from its last point to its first, so the head, up to the first
        // border point, continues the last stretch.
        stretches.back().insert(stretches.back().end(), stretches.front().begin(), stretches.front().end());
        stretches.front().clear();
    }
    std::vector<PointI> out;
    for (auto const& stretch : stretches) {
        if (stretch.empty())
            continue;
        auto const smoothed = SmoothContourImpl(stretch, level, false);
        auto first = smoothed.begin();
        // A stretch of two points comes back whole, so its end can equal the start of the next.
        if (!out.empty() && first != smoothed.end() && *first == out.back())
            ++first;
        out.insert(out.end(), first, smoothed.end());
    }
    if (out.size() > 1 && out.back() == out.front())
        out.pop_back();
    return out;
}

} // namespace Kelvor::Proc
