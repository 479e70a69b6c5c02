#include "Clusterization/Algorithm/EventBoundaries.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <map>

namespace Kelvor::Ambrel::Clusterization::Algorithm {

namespace {

constexpr double MIN_PER_YEAR = 518400.0;
constexpr double MIN_PER_MONTH = 40320.0;
constexpr double MIN_PER_WEEK = 10080.0;
constexpr double MIN_PER_HALF_WEEK = 5040.0;
constexpr double MIN_PER_DAY = 1440.0;
constexpr int HALF_WIDTH = 6;
constexpr int WIDTH = 2 * HALF_WIDTH;
constexpr double PEAK_FACTOR = 0.25;
// Above this many item visits the spreads are taken by a running (Welford) update instead of
// the two-pass mean-then-deviations sum; both give the variance, the first to the last bit.
constexpr double TWO_PASS_BUDGET = 5e7;
// Most candidate cuts the search takes, the range's two ends included. Its work grows with the
// cube and its memory with the square of this number; a range with more candidates keeps the
// strongest. Ranges that people shoot give a few dozen to a few hundred.
constexpr std::size_t MAX_BOUNDARIES = 1500;

using Kernel = std::array<std::array<double, WIDTH>, WIDTH>;
using Ranges = std::vector<std::pair<std::size_t, std::size_t>>;

std::vector<double> TimeScales(double span)
{
    std::vector<double> scales{MIN_PER_YEAR};
    if (span < MIN_PER_YEAR)
        scales.push_back(MIN_PER_MONTH);
    if (span < MIN_PER_MONTH)
        scales.push_back(MIN_PER_WEEK);
    if (span < MIN_PER_WEEK)
        scales.push_back(MIN_PER_HALF_WEEK);
    if (span < MIN_PER_HALF_WEEK)
        scales.push_back(MIN_PER_DAY);
    return scales;
}

Kernel MakeKernel()
{
    Kernel kernel{};
    for (int a = 0; a < WIDTH; ++a) {
        for (int b = 0; b < WIDTH; ++b) {
            double const ua = a < HALF_WIDTH ? a - HALF_WIDTH : a - HALF_WIDTH + 1;
            double const ub = b < HALF_WIDTH ? b - HALF_WIDTH : b - HALF_WIDTH + 1;
            double const value = std::exp(-0.5 * (ua * ua + ub * ub));
            bool const sameSide = (a < HALF_WIDTH) == (b < HALF_WIDTH);
            kernel[a][b] = sameSide ? value : -value;
        }
    }
    return kernel;
}

// The similarity matrix is only ever read within WIDTH - 1 of its diagonal, so only that band
// is kept: band[i * WIDTH + d] = S[i][i + d].
std::vector<double> SimilarityBand(std::vector<double> const& t, double scale)
{
    std::size_t const m = t.size();
    std::vector<double> band(m * WIDTH, 0.0);
    for (std::size_t i = 0; i < m; ++i) {
        for (std::size_t d = 0; d < WIDTH && i + d < m; ++d)
            band[i * WIDTH + d] = std::exp(-std::fabs(t[i + d] - t[i]) / scale);
    }
    return band;
}

std::vector<double> Novelty(std::vector<double> const& t, double scale, Kernel const& kernel)
{
    auto const m = static_cast<long>(t.size());
    std::vector<double> const band = SimilarityBand(t, scale);
    auto similarity = [&band](long i, long j) {
        return i <= j ? band[i * WIDTH + (j - i)] : band[j * WIDTH + (i - j)];
    };
    std::vector<double> curve(t.size(), 0.0);
    for (long p = 0; p < m; ++p) {
        double sum = 0.0;
        for (long a = 0; a < WIDTH; ++a) {
            long const i = p - HALF_WIDTH + a;
            if (i < 0 || i >= m)
                continue;
            for (long b = 0; b < WIDTH; ++b) {
                long const j = p - HALF_WIDTH + b;
                if (j < 0 || j >= m)
                    continue;
                sum += kernel[a][b] * similarity(i, j);
            }
        }
        curve[p] = sum;
    }
    if (m > 1)
        curve[0] = curve[1];
    return curve;
}

// Candidate positions with their strength: the largest share of its scale's maximum that the
// position's peak reaches on any scale.
using Candidates = std::map<std::size_t, double>;

void KeepPeaks(std::vector<double> const& curve, Candidates& candidates)
{
    double const largest = *std::max_element(curve.begin(), curve.end());
    for (std::size_t p = 1; p + 1 < curve.size(); ++p) {
        if (curve[p] > curve[p - 1] && curve[p] > curve[p + 1] && curve[p] > PEAK_FACTOR * largest) {
            double& strength = candidates[p];
            strength = std::max(strength, curve[p] / largest);
        }
    }
}

std::vector<std::size_t> Strongest(Candidates const& candidates, std::size_t count)
{
    std::vector<std::pair<std::size_t, double>> ranked(candidates.begin(), candidates.end());
    std::stable_sort(ranked.begin(), ranked.end(), [](auto const& a, auto const& b) { return a.second > b.second; });
    ranked.resize(count);
    std::vector<std::size_t> positions;
    for (auto const& entry : ranked)
        positions.push_back(entry.first);
    std::sort(positions.begin(), positions.end());
    return positions;
}

std::vector<std::size_t> BoundaryPositions(std::vector<double> const& t)
{
    Kernel const kernel = MakeKernel();
    Candidates candidates;
    for (double scale : TimeScales(t.back() - t.front()))
        KeepPeaks(Novelty(t, scale, kernel), candidates);

    std::vector<std::size_t> positions{0};
    if (candidates.size() + 2 > MAX_BOUNDARIES) {
        std::vector<std::size_t> const kept = Strongest(candidates, MAX_BOUNDARIES - 2);
        positions.insert(positions.end(), kept.begin(), kept.end());
    } else {
        for (auto const& entry : candidates)
            positions.push_back(entry.first);
    }
    positions.push_back(t.size());
    return positions;
}

// Spreads D[i][j] (j < i) of the items B[j] .. B[i]-1, kept as a lower triangle.
class SpreadTable {
public:
    SpreadTable(std::vector<double> const& t, std::vector<std::size_t> const& b)
        : m_values(b.size() * (b.size() - 1) / 2)
    {
        if (TwoPassWork(b) <= TWO_PASS_BUDGET)
            FillTwoPass(t, b);
        else
            FillRunning(t, b);
    }

    double operator()(std::size_t i, std::size_t j) const { return m_values[i * (i - 1) / 2 + j]; }
    // D[i][0 .. i-1], one after the other.
    double const* Row(std::size_t i) const { return m_values.data() + i * (i - 1) / 2; }

private:
    double& At(std::size_t i, std::size_t j) { return m_values[i * (i - 1) / 2 + j]; }

    static double TwoPassWork(std::vector<std::size_t> const& b)
    {
        double work = 0.0;
        for (std::size_t j = 0; j < b.size(); ++j) {
            for (std::size_t i = j + 1; i < b.size(); ++i)
                work += static_cast<double>(b[i] - b[j]);
        }
        return work;
    }

    void FillTwoPass(std::vector<double> const& t, std::vector<std::size_t> const& b)
    {
        for (std::size_t j = 0; j + 1 < b.size(); ++j) {
            double sum = 0.0;
            std::size_t next = b[j];
            for (std::size_t i = j + 1; i < b.size(); ++i) {
                for (; next < b[i]; ++next)
                    sum += t[next];
                double const length = static_cast<double>(b[i] - b[j]);
                double const mean = sum / length;
                double squares = 0.0;
                for (std::size_t k = b[j]; k < b[i]; ++k)
                    squares += (t[k] - mean) * (t[k] - mean);
                At(i, j) = squares / length;
            }
        }
    }

    void FillRunning(std::vector<double> const& t, std::vector<std::size_t> const& b)
    {
        for (std::size_t j = 0; j + 1 < b.size(); ++j) {
            double mean = 0.0;
            double squares = 0.0;
            double count = 0.0;
            std::size_t next = b[j];
            for (std::size_t i = j + 1; i < b.size(); ++i) {
                for (; next < b[i]; ++next) {
                    count += 1.0;
                    double const delta = t[next] - mean;
                    mean += delta / count;
                    squares += delta * (t[next] - mean);
                }
                At(i, j) = std::max(0.0, squares / count);
            }
        }
    }

    std::vector<double> m_values;
};

// Least cost of every number of groups over boundary indices 0 .. q-1, where cost[g][i] is the
// least sum, taken from the left as the groups follow each other, that ends at boundary i with
// g groups. Adding the same value to a smaller sum never gives a larger result, so the least
// sum of a longer segmentation always extends a least sum of a shorter one.
class SegmentationSearch {
public:
    explicit SegmentationSearch(SpreadTable const& spread, std::size_t q) : m_spread(spread), m_q(q) {}

    // Least cost for k = 2 .. q-1 groups, at index k - 2.
    std::vector<double> MinCosts() const
    {
        std::vector<double> layer(m_q), next(m_q);
        for (std::size_t i = 1; i < m_q; ++i)
            layer[i] = m_spread(i, 0);
        std::vector<double> result;
        for (std::size_t groups = 2; groups < m_q; ++groups) {
            NextLayer(layer, next, groups);
            result.push_back(next[m_q - 1]);
            std::swap(layer, next);
        }
        return result;
    }

    // Interior indices of the first segmentation, in lexicographic order of its interior indices,
    // with the least cost among those of `groups` groups.
    std::vector<std::size_t> Best(std::size_t groups) const
    {
        std::vector<std::vector<double>> layers(groups + 1, std::vector<double>(m_q, 0.0));
        for (std::size_t i = 1; i < m_q; ++i)
            layers[1][i] = m_spread(i, 0);
        for (std::size_t g = 2; g <= groups; ++g)
            NextLayer(layers[g - 1], layers[g], g);

        // onPath[g][i]: boundary i, reached with g groups at least cost, lies on a least-cost
        // segmentation of all the groups.
        std::vector<std::vector<char>> onPath(groups + 1, std::vector<char>(m_q, 0));
        onPath[groups][m_q - 1] = 1;
        for (std::size_t g = groups; g >= 2; --g) {
            for (std::size_t i = g; i < m_q; ++i) {
                if (!onPath[g][i])
                    continue;
                for (std::size_t j = g - 1; j < i; ++j) {
                    if (layers[g - 1][j] + m_spread(i, j) == layers[g][i])
                        onPath[g - 1][j] = 1;
                }
            }
        }

        std::vector<std::size_t> interior;
        std::size_t previous = 0;
        for (std::size_t g = 1; g < groups; ++g) {
            for (std::size_t i = previous + 1; i < m_q; ++i) {
                double const reached = g == 1 ? m_spread(i, 0) : layers[g - 1][previous] + m_spread(i, previous);
                if (onPath[g][i] && reached == layers[g][i]) {
                    interior.push_back(i);
                    previous = i;
                    break;
                }
            }
        }
        return interior;
    }

private:
    // The least of layer[j] + D[i][j] over j = first .. i-1. A minimum is exact whatever the order
    // it is taken in, so four running minima let the processor work on them side by side.
    double LeastStep(std::vector<double> const& layer, std::size_t i, std::size_t first) const
    {
        double const* row = m_spread.Row(i);
        double const* sums = layer.data();
        double constexpr none = std::numeric_limits<double>::infinity();
        double best[4] = {none, none, none, none};
        std::size_t j = first;
        for (; j + 4 <= i; j += 4) {
            for (int lane = 0; lane < 4; ++lane) {
                double const value = sums[j + lane] + row[j + lane];
                best[lane] = value < best[lane] ? value : best[lane];
            }
        }
        for (; j < i; ++j)
            best[0] = std::min(best[0], sums[j] + row[j]);
        return std::min(std::min(best[0], best[1]), std::min(best[2], best[3]));
    }

    void NextLayer(std::vector<double> const& layer, std::vector<double>& next, std::size_t groups) const
    {
        std::fill(next.begin(), next.end(), std::numeric_limits<double>::infinity());
        for (std::size_t i = groups; i < m_q; ++i)
            next[i] = LeastStep(layer, i, groups - 1);
    }

    SpreadTable const& m_spread;
    std::size_t m_q;
};

// Ratios minCost[x-1] / minCost[x] from x = 2 on; the first largest wins, and a ratio that is
// not a number neither wins against nor loses to any other.
std::size_t ChooseGroups(std::vector<double> const& minCost)
{
    std::size_t const count = minCost.size();
    if (count < 3)
        return 2;
    std::size_t chosen = 2;
    double best = minCost[1] / minCost[2];
    for (std::size_t x = 3; x < count; ++x) {
        double const ratio = minCost[x - 1] / minCost[x];
        if (ratio > best) {
            best = ratio;
            chosen = x;
        }
    }
    return chosen + 2;
}

} // namespace

Ranges FindEventBoundaries(std::vector<double> const& minutes)
{
    std::size_t const m = minutes.size();
    if (m < 3)
        return {{0, m}};

    std::vector<std::size_t> const b = BoundaryPositions(minutes);
    std::size_t const q = b.size();
    if (q < 3)
        return {{0, m}};

    SpreadTable const spread(minutes, b);
    SegmentationSearch const search(spread, q);
    std::size_t const groups = ChooseGroups(search.MinCosts());

    Ranges result;
    std::size_t previous = 0;
    for (std::size_t index : search.Best(groups)) {
        result.emplace_back(b[previous], b[index]);
        previous = index;
    }
    result.emplace_back(b[previous], m);
    return result;
}

} // namespace Kelvor::Ambrel::Clusterization::Algorithm
