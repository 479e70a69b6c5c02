/*
 * Tests FindEventBoundaries on worked examples and against ReferenceCut, which finds the same cut
 * by scoring every position and trying every segmentation. Random sessions, equal costs and the
 * limit of the widest scale are compared with that reference. Two inputs with thousands of times
 * and more are too large for it, so there only properties of the ranges are checked. Times are in
 * minutes and ascending, and ranges are half-open index pairs.
 */
#include "Clusterization/Algorithm/EventBoundaries.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <map>
#include <random>
#include <set>
#include <string>

namespace Kelvor::Ambrel::Clusterization::Algorithm {
namespace {

using Ranges = std::vector<std::pair<std::size_t, std::size_t>>;

std::vector<double> Burst(double start, int count, double step = 1.0)
{
    std::vector<double> t;
    for (int k = 0; k < count; ++k)
        t.push_back(start + k * step);
    return t;
}

std::vector<double> Join(std::initializer_list<std::vector<double>> parts)
{
    std::vector<double> t;
    for (auto const& part : parts)
        t.insert(t.end(), part.begin(), part.end());
    return t;
}

// The cut computed the plain way: full similarity matrices and every subset of the candidates.
Ranges ReferenceCut(std::vector<double> const& t)
{
    long const m = static_cast<long>(t.size());
    double const span = t.back() - t.front();
    // The widest scale applies to every range, and each finer one only when the span is strictly
    // below the scale before it: a span of 6000 minutes uses 518400, 40320, 10080 and 5040, but
    // not 1440.
    std::vector<double> scales{518400.0};
    if (span < 518400.0)
        scales.push_back(40320.0);
    if (span < 40320.0)
        scales.push_back(10080.0);
    if (span < 10080.0)
        scales.push_back(5040.0);
    if (span < 5040.0)
        scales.push_back(1440.0);

    // A Gaussian weight with a checkerboard sign: positive when both offsets lie on the same side
    // of the centre, negative when they lie on opposite sides. Similar photos within each side
    // raise the score, and similar photos across the centre lower it.
    double kernel[13][13];
    for (int i = -6; i <= 6; ++i)
        for (int j = -6; j <= 6; ++j)
            kernel[i + 6][j + 6] = std::exp(-0.5 * (i * i + j * j)) * ((i < 0) == (j < 0) ? 1 : -1);

    // Both ends are always bounds, so the groups cover the whole range. The set also merges a
    // candidate found at several scales and keeps the bounds sorted.
    std::set<std::size_t> kept{0, t.size()};
    for (double scale : scales) {
        std::vector<std::vector<double>> s(m, std::vector<double>(m));
        // Similarity is 1 for equal times and falls to 1/e for photos one scale apart.
        for (long i = 0; i < m; ++i)
            for (long j = 0; j < m; ++j)
                s[i][j] = std::exp(-std::fabs(t[j] - t[i]) / scale);
        std::vector<double> n(m, 0.0);
        for (long p = 0; p < m; ++p) {
            double sum = 0.0;
            for (int a = 0; a < 12; ++a)
                for (int b = 0; b < 12; ++b) {
                    // The twelve rows are photos p - 6 to p + 5. The kernel index skips 6, the
                    // zero offset, so photo p itself has offset +1 and the score belongs to a cut
                    // between p - 1 and p. Pairs outside the range add nothing.
                    long const i = p - 6 + a, j = p - 6 + b;
                    if (i >= 0 && i < m && j >= 0 && j < m)
                        sum += kernel[a < 6 ? a : a + 1][b < 6 ? b : b + 1] * s[i][j];
                }
            n[p] = sum;
        }
        // At position 0 only the positive quadrant has photos, so its raw score is high without
        // any change of rhythm and would lift the threshold. Copying its neighbour prevents that,
        // and also means position 1 can never be a strict peak.
        n[0] = n[1];
        double const top = *std::max_element(n.begin(), n.end());
        for (long p = 1; p + 1 < m; ++p)
            if (n[p] > n[p - 1] && n[p] > n[p + 1] && n[p] > 0.25 * top)
                kept.insert(p);
    }
    std::vector<std::size_t> const b(kept.begin(), kept.end());
    std::size_t const q = b.size();
    // Only the two ends are left, so there is nothing to cut.
    if (q < 3)
        return {{0, t.size()}};

    // Variance of the times from bound j up to bound i; note that the end comes first. Times 0, 1,
    // 2 have mean 1 and give 2 / 3.
    auto spread = [&](std::size_t i, std::size_t j) {
        double const length = static_cast<double>(b[i] - b[j]);
        double sum = 0.0;
        for (std::size_t k = b[j]; k < b[i]; ++k)
            sum += t[k];
        double const mean = sum / length;
        double squares = 0.0;
        for (std::size_t k = b[j]; k < b[i]; ++k)
            squares += (t[k] - mean) * (t[k] - mean);
        return squares / length;
    };

    std::vector<double> minCost;
    std::vector<std::vector<std::size_t>> best;
    // k is the number of groups, so k - 1 inner bounds are chosen and the results land at index k
    // - 2 of minCost and best.
    for (std::size_t k = 2; k < q; ++k) {
        std::vector<std::size_t> choice(k - 1);
        for (std::size_t c = 0; c < k - 1; ++c)
            choice[c] = c + 1;
        double runningCost = std::numeric_limits<double>::infinity();
        std::vector<std::size_t> runningBest;
        while (true) {
            std::vector<std::size_t> seg{0};
            seg.insert(seg.end(), choice.begin(), choice.end());
            seg.push_back(q - 1);
            double cost = 0.0;
            for (std::size_t c = 1; c < seg.size(); ++c)
                cost += spread(seg[c], seg[c - 1]);
            // The strict comparison keeps the first of equally cheap segmentations, so the order
            // of enumeration is part of the result.
            if (cost < runningCost) {
                runningCost = cost;
                runningBest = seg;
            }
            // Steps to the next combination in lexicographic order: the rightmost bound that can
            // still move goes up by one and those after it follow directly. With q = 5 and k = 3
            // the choices are {1, 2}, {1, 3}, {2, 3}.
            long pos = static_cast<long>(k) - 2;
            while (pos >= 0 && choice[pos] == q - 2 - (k - 2 - pos))
                --pos;
            if (pos < 0)
                break;
            ++choice[pos];
            for (std::size_t c = pos + 1; c < k - 1; ++c)
                choice[c] = choice[c - 1] + 1;
        }
        minCost.push_back(runningCost);
        best.push_back(runningBest);
    }
    // With one or two inner candidates the best two groups win. From five bounds on, the index
    // with the largest relative drop in cost wins, starting at index 2, which stands for four
    // groups; three groups are therefore never returned.
    std::size_t chosen = 0;
    if (q >= 5) {
        chosen = 2;
        double top = minCost[1] / minCost[2];
        for (std::size_t x = 3; x <= q - 3; ++x) {
            double const r = minCost[x - 1] / minCost[x];
            if (r > top) {
                top = r;
                chosen = x;
            }
        }
    }
    Ranges result;
    for (std::size_t c = 1; c < best[chosen].size(); ++c)
        result.emplace_back(b[best[chosen][c - 1]], b[best[chosen][c]]);
    return result;
}

struct CutCase {
    std::string name;
    std::vector<double> minutes;
    Ranges expected;
};

void PrintTo(CutCase const& value, std::ostream* out)
{
    *out << value.name;
}

class EventBoundariesCases : public testing::TestWithParam<CutCase> {};

TEST_P(EventBoundariesCases, CutsWhereTheRhythmChanges)
{
    EXPECT_EQ(FindEventBoundaries(GetParam().minutes), GetParam().expected);
}

// Three bursts give two inner candidates and so two groups. Joining the bursts at 0 and 600 costs
// about 300 squared, or 90000, and joining those at 600 and 2000 about 700 squared, or 490000, so
// the cut falls at 12. Four bursts give five bounds and hence four groups.
INSTANTIATE_TEST_SUITE_P(Examples, EventBoundariesCases,
                         testing::Values(CutCase{"AllTimesEqual", std::vector<double>(15, 1234.0), {{0, 15}}},
                                         CutCase{"EvenlySpaced", Burst(0.0, 20, 10.0), {{0, 20}}},
                                         CutCase{"TwoBursts", Join({Burst(0, 8), Burst(300, 8)}), {{0, 8}, {8, 16}}},
                                         CutCase{"ThreeBurstsCutAtTheLargerGap",
                                                 Join({Burst(0, 6), Burst(600, 6), Burst(2000, 6)}),
                                                 {{0, 12}, {12, 18}}},
                                         CutCase{"FourBurstsCutAtAllThreeCandidates",
                                                 Join({Burst(0, 8), Burst(300, 8), Burst(600, 8), Burst(900, 8)}),
                                                 {{0, 8}, {8, 16}, {16, 24}, {24, 32}}}),
                         [](testing::TestParamInfo<CutCase> const& info) { return info.param.name; });

// Photos come in sessions: a few to a few dozen shots a few seconds to minutes apart, sessions
// hours to weeks apart; the reference enumerates 2^(q-2) segmentations, so ranges stay small.
std::vector<double> RandomSessions(std::mt19937& random, double spanLimit)
{
    std::uniform_int_distribution<int> sessions(2, 6), shots(1, 9);
    std::exponential_distribution<double> shotGap(1.0 / 3.0), sessionGap(1.0 / 2000.0);
    std::vector<double> t;
    double now = 1.0e7;
    int const count = sessions(random);
    for (int s = 0; s < count; ++s) {
        int const n = shots(random);
        for (int k = 0; k < n; ++k) {
            t.push_back(now);
            // Rounding down to whole minutes lets neighbouring shots share the same time.
            now += std::floor(shotGap(random));
        }
        // The cap keeps the session gaps together within spanLimit, however long a single draw is.
        now += std::min(sessionGap(random), spanLimit / count);
    }
    // SplitByTime passes on only ranges of more than ten items, so shorter ones are filled up to
    // eleven.
    while (t.size() < 11)
        t.push_back(t.back() + 1.0);
    return t;
}

TEST(EventBoundaries, MatchesTheExhaustiveSearchOnRandomRanges)
{
    std::mt19937 random(20240229);
    std::map<std::size_t, int> byGroups;
    for (int round = 0; round < 400; ++round) {
        std::vector<double> const t = RandomSessions(random, 40000.0);
        // Six sessions of nine shots could reach 54; the longest ranges are left out to bound the
        // cost of the reference.
        if (t.size() > 48)
            continue;
        Ranges const expected = ReferenceCut(t);
        ++byGroups[std::min<std::size_t>(expected.size(), 4)];
        ASSERT_EQ(FindEventBoundaries(t), expected) << "round " << round;
    }
    // The corpus reaches every branch of the choice of the number of groups.
    EXPECT_GT(byGroups[1], 0);
    // Three groups are not expected here, since ReferenceCut yields one, two, or at least four;
    // everything from four up is counted under 4.
    EXPECT_GT(byGroups[2], 0);
    EXPECT_GT(byGroups[4], 0);
}

// Evenly spaced equal bursts at whole minutes: the competing segmentations cost exactly the same,
// and the first in order of their cuts wins.
TEST(EventBoundaries, EqualCostsTakeTheFirstSegmentation)
{
    // Cutting at 6 or at 12 leaves two bursts 1000 minutes apart in one group, at a cost of about
    // 500 squared either way; 6 is tried first.
    std::vector<double> const three = Join({Burst(0, 6), Burst(1000, 6), Burst(2000, 6)});
    EXPECT_EQ(FindEventBoundaries(three), (Ranges{{0, 6}, {6, 18}}));
    EXPECT_EQ(FindEventBoundaries(three), ReferenceCut(three));
    std::vector<double> const six =
        Join({Burst(0, 4), Burst(500, 4), Burst(1000, 4), Burst(1500, 4), Burst(2000, 4), Burst(2500, 4)});
    EXPECT_EQ(FindEventBoundaries(six), ReferenceCut(six));
}

TEST(EventBoundaries, TheYearScaleAloneFromThreeHundredSixtyDaysOn)
{
    // Two sessions of eleven shots: only the finer scale sees the change inside the second one.
    for (double span : {518400.0, 518399.0}) {
        // The last burst ends exactly at span. At 518400 only the widest scale applies, while one
        // minute less adds the 40320 scale.
        std::vector<double> t = Join({Burst(0, 6, 1.0), Burst(4000, 6, 1.0), Burst(span - 10, 11, 1.0)});
        ASSERT_EQ(FindEventBoundaries(t), ReferenceCut(t)) << span;
    }
}

void ExpectConsecutiveCover(Ranges const& ranges, std::size_t size)
{
    // A fatal assertion, because front() and back() below need at least one range.
    ASSERT_FALSE(ranges.empty());
    EXPECT_EQ(ranges.front().first, 0u);
    EXPECT_EQ(ranges.back().second, size);
    for (std::size_t k = 0; k < ranges.size(); ++k) {
        EXPECT_LT(ranges[k].first, ranges[k].second);
        if (k > 0) {
            EXPECT_EQ(ranges[k].first, ranges[k - 1].second);
        }
    }
}

TEST(EventBoundaries, LargeRangeIsCoveredByConsecutiveCuts)
{
    // Full matrices for 200000 photos would need 4 * 10^10 entries per scale, so only the cover is
    // checked.
    std::mt19937 random(7);
    std::vector<double> t;
    double now = 0.0;
    std::exponential_distribution<double> gap(1.0 / 30.0);
    for (int k = 0; k < 200000; ++k) {
        t.push_back(now);
        now += gap(random);
    }
    ExpectConsecutiveCover(FindEventBoundaries(t), t.size());
}

// Pairs of shots every 200 minutes for most of a year make a candidate cut of every pair; the
// search keeps the strongest candidates only and still cuts at some of them.
TEST(EventBoundaries, RangeWithThousandsOfCandidatesIsCutAtTheStrongest)
{
    std::vector<double> t;
    for (double start = 0.0; start < 500000.0; start += 200.0) {
        t.push_back(start);
        t.push_back(start + 0.01);
    }
    Ranges const ranges = FindEventBoundaries(t);
    ExpectConsecutiveCover(ranges, t.size());
    EXPECT_GT(ranges.size(), 1u);
    // Each pair takes an even index and the odd one after it, so a cut at an even index falls
    // between pairs.
    for (auto const& range : ranges)
        EXPECT_EQ(range.first % 2, 0u) << "cut inside a pair at " << range.first;
}

} // namespace
} // namespace Kelvor::Ambrel::Clusterization::Algorithm
