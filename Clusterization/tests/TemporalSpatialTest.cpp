/*
 * Tests the whole clustering, from a photo list to the ids in each cluster, comparing the order of
 * clusters and items as well as their membership. Hand-made cases use bursts of eight shots, so
 * two bursts already exceed the ten-item limit and go through FindEventBoundaries before any
 * joining. Further tests make sure that the cases start from the pieces and distances they rely
 * on. Random photo sets are then compared with ReferenceClusterize, which applies the same rules
 * without the early stops.
 */
#include "Clusterization/Algorithm/TemporalSpatial.h"
#include "Clusterization/Algorithm/EventBoundaries.h"
#include "Clusterization/Clusterize.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <iterator>
#include <random>
#include <set>
#include <string>

namespace Kelvor::Ambrel::Clusterization {
namespace {

using Ids = std::vector<std::vector<std::string>>;

constexpr double EARTH_RADIUS_M = 6371008.8;
constexpr double PI = 3.14159265358979323846;

Geo::GeoPlace Place(std::uint64_t id, std::string name, double latitude, double longitude = 10.0)
{
    return Geo::GeoPlace(id, "Country", std::move(name), Geo::GPSData(latitude, longitude));
}

Geo::GeoPlace const NOWHERE;
// Neighbours in this list are at least half a degree of latitude apart, more than 50 km, so none
// of these four joins another by distance. NEAR_A and FAR_A are computed from A and must be
// defined after it in this file.
Geo::GeoPlace const A = Place(1, "Alpha", 45.10);
Geo::GeoPlace const B = Place(2, "Beta", 45.60);
Geo::GeoPlace const C = Place(3, "Gamma", 46.30);
Geo::GeoPlace const D = Place(4, "Delta", 47.10);

// Eight shots a minute apart from `minute` on, ids "<prefix>0" .. "<prefix>7".
std::vector<ClusterItem> Burst(std::string const& prefix, std::int64_t minute, std::vector<Geo::GeoPlace> const& places)
{
    std::vector<ClusterItem> items;
    // A single place serves the whole burst; otherwise the list is indexed by shot and needs eight
    // entries.
    for (int k = 0; k < 8; ++k)
        items.emplace_back(prefix + std::to_string(k), (minute + k) * 60, places[places.size() == 1 ? 0 : k]);
    return items;
}

std::vector<ClusterItem> Join(std::initializer_list<std::vector<ClusterItem>> parts)
{
    std::vector<ClusterItem> items;
    for (auto const& part : parts)
        items.insert(items.end(), part.begin(), part.end());
    return items;
}

// Keeps the order of clusters and of items, so a comparison also fails when the right photos come
// in the wrong order.
Ids IdsOf(std::vector<Cluster> const& clusters)
{
    Ids ids;
    for (Cluster const& cluster : clusters) {
        ids.emplace_back();
        for (ClusterItem const& item : cluster.GetItems())
            ids.back().push_back(item.GetId());
    }
    return ids;
}

std::vector<std::string> Names(std::string const& prefix, int count = 8)
{
    std::vector<std::string> names;
    for (int k = 0; k < count; ++k)
        names.push_back(prefix + std::to_string(k));
    return names;
}

std::vector<std::string> Concat(std::initializer_list<std::vector<std::string>> parts)
{
    std::vector<std::string> all;
    for (auto const& part : parts)
        all.insert(all.end(), part.begin(), part.end());
    return all;
}

// A place due north of `from` whose great-circle distance is `metres` (within rounding).
Geo::GeoPlace North(Geo::GeoPlace const& from, std::uint64_t id, double metres)
{
    // Along a meridian the distance is radius times angle, so metres over radius gives radians:
    // 9999 m is about 0.0899 degrees.
    double const degrees = metres / EARTH_RADIUS_M * 180.0 / PI;
    return Place(id, "North" + std::to_string(id), from.gps.GetLatitude() + degrees, from.gps.GetLongitude());
}

struct ClusterCase {
    std::string name;
    std::vector<ClusterItem> items;
    Ids expected;
};

// Lets googletest name the case in a failure message.
void PrintTo(ClusterCase const& value, std::ostream* out)
{
    *out << value.name;
}

class ClusterizeCases : public testing::TestWithParam<ClusterCase> {};

TEST_P(ClusterizeCases, GroupsByTimeAndPlace)
{
    EXPECT_EQ(IdsOf(Clusterize(GetParam().items)), GetParam().expected);
}

std::vector<ClusterItem> Spread(int count, std::int64_t stepSeconds)
{
    std::vector<ClusterItem> items;
    // No photo has a place, so places never keep two pieces apart here and only the time gaps
    // decide.
    for (int k = 0; k < count; ++k)
        items.emplace_back("p" + std::to_string(k), 1'000'000 + k * stepSeconds, NOWHERE);
    return items;
}

// 2419200 seconds, or 40320 minutes: the longest gap that SplitByTime leaves uncut.
constexpr std::int64_t MONTH_SECONDS = 28 * 24 * 3600;

// One on each side of the 10000 m limit, which itself does not join.
Geo::GeoPlace const NEAR_A = North(A, 11, 9999.0);
Geo::GeoPlace const FAR_A = North(A, 12, 10000.5);

// Ten photos twenty days apart stay whole, since no gap exceeds 28 days and ten items are not
// searched for changes of rhythm. A gap of 40321 minutes cuts, and is also far beyond the three
// days allowed for joining. Bursts at 0 and 300 are 293 minutes apart, so there only the places
// decide. In EqualBoundaryPlacesJoinWhateverElse the last shot of a and the first of b share a
// place, although most of their shots are far apart.
INSTANTIATE_TEST_SUITE_P(
    Examples, ClusterizeCases,
    testing::Values(
        ClusterCase{"OneItem", {ClusterItem("only", 5, A)}, {{"only"}}},
        ClusterCase{"TenItemsOverMonthsStayTogether", Spread(10, 20 * 24 * 3600), {Names("p", 10)}},
        ClusterCase{"ExactlyTwentyEightDaysApart", Spread(2, MONTH_SECONDS), {{"p0", "p1"}}},
        ClusterCase{"TwentyEightDaysAndAMinuteApart", Spread(2, MONTH_SECONDS + 60), {{"p0"}, {"p1"}}},
        ClusterCase{"TwoBurstsWithoutPlacesJoin",
                    Join({Burst("a", 0, {NOWHERE}), Burst("b", 300, {NOWHERE})}),
                    {Concat({Names("a"), Names("b")})}},
        ClusterCase{"TwoBurstsAtOnePlaceJoin",
                    Join({Burst("a", 0, {A}), Burst("b", 300, {A})}),
                    {Concat({Names("a"), Names("b")})}},
        ClusterCase{"TwoBurstsFarApartStay",
                    Join({Burst("a", 0, {A}), Burst("b", 300, {B})}),
                    {Names("a"), Names("b")}},
        ClusterCase{"OnlyOneBurstWithAPlaceStays",
                    Join({Burst("a", 0, {A}), Burst("b", 300, {NOWHERE})}),
                    {Names("a"), Names("b")}},
        ClusterCase{"EqualBoundaryPlacesJoinWhateverElse",
                    Join({Burst("a", 0, {C, C, C, C, C, C, C, A}), Burst("b", 300, {A, D, D, D, D, D, D, D})}),
                    {Concat({Names("a"), Names("b")})}},
        ClusterCase{"MainPlacesNearerThanTheLimitJoin",
                    Join({Burst("a", 0, {A}), Burst("b", 300, {NEAR_A})}),
                    {Concat({Names("a"), Names("b")})}},
        ClusterCase{"MainPlacesAtTheLimitStay",
                    Join({Burst("a", 0, {A}), Burst("b", 300, {FAR_A})}),
                    {Names("a"), Names("b")}},
        // i, j and k share a place: one cluster i, j, k; the fourth burst is elsewhere.
        ClusterCase{"ChainOfLinksInTimeOrder",
                    Join({Burst("k", 600, {A}), Burst("i", 0, {A}), Burst("j", 300, {A}), Burst("z", 900, {D})}),
                    {Concat({Names("i"), Names("j"), Names("k")}), Names("z")}},
        // j is linked to i (same boundary place) and to a (a place in common), a not to i:
        // a joins i through j, and every item appears once.
        ClusterCase{"JoinThroughACommonMember",
                    Join({Burst("i", 0, {A}), Burst("a", 300, {B}), Burst("j", 600, {A, B, B, B, B, B, B, B}),
                          Burst("z", 900, {D})}),
                    {Concat({Names("i"), Names("a"), Names("j")}), Names("z")}},
        ClusterCase{"EqualTimesInIdOrder",
                    {ClusterItem("c", 100, NOWHERE), ClusterItem("a", 100, NOWHERE), ClusterItem("b", 50, NOWHERE)},
                    {{"b", "a", "c"}}},
        ClusterCase{"NoItems", {}, {}}),
    [](testing::TestParamInfo<ClusterCase> const& info) { return info.param.name; });

TEST(TemporalSpatial, TheDistanceCasesStraddleTheLimit)
{
    // Shows that DistanceTo agrees with the radius used in North closely enough; otherwise both
    // cases could fall on the same side of the limit and the joining tests would not reach it.
    EXPECT_LT(A.gps.DistanceTo(NEAR_A.gps), 10000.0);
    EXPECT_GE(A.gps.DistanceTo(FAR_A.gps), 10000.0);
}

TEST(TemporalSpatial, FourBurstsAreFourPiecesBeforeJoining)
{
    // Uses the same start minutes as the four-burst cases above. If the bursts were never cut
    // apart, a joined result there would say nothing about linking. The places do not matter,
    // because only the times are passed on.
    std::vector<double> minutes;
    for (auto const& item :
         Join({Burst("i", 0, {A}), Burst("a", 300, {B}), Burst("j", 600, {A}), Burst("z", 900, {D})}))
        minutes.push_back(static_cast<double>(item.GetDateTime()) / 60.0);
    std::vector<std::pair<std::size_t, std::size_t>> const expected{{0, 8}, {8, 16}, {16, 24}, {24, 32}};
    EXPECT_EQ(Algorithm::FindEventBoundaries(minutes), expected);
}

TEST(TemporalSpatial, SortsItsItemsAndGivesTheSameResultAgain)
{
    // The later burst comes first in the list and the two places do not join, so the order of the
    // resulting clusters shows that sorting took place.
    std::vector<ClusterItem> const items = Join({Burst("b", 300, {B}), Burst("a", 0, {A})});
    Algorithm::TemporalSpatial algorithm;
    EXPECT_TRUE(algorithm.IsEmpty());
    algorithm.SetData(items);
    EXPECT_FALSE(algorithm.IsEmpty());
    Ids const first = IdsOf(algorithm.Clusterize());
    EXPECT_EQ(first, (Ids{Names("a"), Names("b")}));
    // The second call works on the items the first one sorted, and must not depend on anything
    // left over from it.
    EXPECT_EQ(IdsOf(algorithm.Clusterize()), first);
}

TEST(TemporalSpatial, LeavesTheCallersListAlone)
{
    // Given out of time order, so sorting the caller's list would bring "early" to the front.
    std::vector<ClusterItem> const items{ClusterItem("late", 200, A), ClusterItem("early", 100, A)};
    Clusterize(items);
    EXPECT_EQ(items.front().GetId(), "late");
}

} // namespace
} // namespace Kelvor::Ambrel::Clusterization

namespace Kelvor::Ambrel::Clusterization {
namespace {

// The clustering the plain way: every pair of pieces summarised and tested, every later piece walked.
Ids ReferenceClusterize(std::vector<ClusterItem> items)
{
    // The list is taken by value, so sorting it leaves the test's own list as it was.
    std::sort(items.begin(), items.end(), [](ClusterItem const& a, ClusterItem const& b) {
        return a.GetDateTime() != b.GetDateTime() ? a.GetDateTime() < b.GetDateTime() : a.GetId() < b.GetId();
    });
    std::vector<std::vector<ClusterItem>> pieces;
    std::size_t first = 0;
    for (std::size_t k = 1; k <= items.size(); ++k) {
        // The limit is compared in minutes after the division, as in SplitByTime, so both round a
        // gap the same way.
        if (k < items.size() && items[k].GetDateTime() / 60.0 - items[k - 1].GetDateTime() / 60.0 <= 40320.0)
            continue;
        // Each range is copied, so the boundaries found below count from its own start and need no
        // offset.
        std::vector<ClusterItem> range(items.begin() + first, items.begin() + k);
        if (range.size() <= 10) {
            pieces.push_back(range);
        } else {
            std::vector<double> minutes;
            for (auto const& item : range)
                minutes.push_back(item.GetDateTime() / 60.0);
            for (auto const& [from, to] : Algorithm::FindEventBoundaries(minutes))
                pieces.emplace_back(range.begin() + from, range.begin() + to);
        }
        first = k;
    }
    std::size_t const m = pieces.size();
    std::vector<std::set<std::size_t>> links(m);
    for (std::size_t i = 0; i < m; ++i) {
        for (std::size_t j = i + 1; j < m; ++j) {
            ClusterInfo const si(pieces[i]), sj(pieces[j]);
            // Goes on to the next piece where MakeLinks stops; equal results show that no later
            // piece could still have been within three days.
            if (sj.firstDateTime - si.lastDateTime > 259200)
                continue;
            // The last placed photo of the earlier piece and the first placed one of the later
            // piece: the pair that meets at the gap.
            Geo::GeoPlace const* a = nullptr;
            for (auto it = pieces[i].rbegin(); it != pieces[i].rend() && !a; ++it)
                if (it->GetGeoPlace().id != 0)
                    a = &it->GetGeoPlace();
            Geo::GeoPlace const* b = nullptr;
            for (auto it = pieces[j].begin(); it != pieces[j].end() && !b; ++it)
                if (it->GetGeoPlace().id != 0)
                    b = &it->GetGeoPlace();
            bool linked = false;
            if (!a && !b) {
                linked = true;
            } else if (a && b) {
                std::vector<Geo::GeoPlace> common;
                // Needs both ranges sorted by the same order, which std::set provides.
                std::set_intersection(si.places.begin(), si.places.end(), sj.places.begin(), sj.places.end(),
                                      std::back_inserter(common));
                double largest = 0.0;
                for (auto const& p : si.places)
                    for (auto const& q : sj.places)
                        largest = std::max(largest, p.gps.DistanceTo(q.gps));
                // Both pieces have a placed photo here, so neither set of main places is empty and
                // largest is a real distance. With no place on either side they are linked above,
                // and with a place on one side only they stay unlinked.
                linked = *a == *b || !common.empty() || largest < 10000.0;
            }
            if (linked)
                links[i].insert(j);
        }
    }
    std::vector<bool> placed(m, false);
    std::vector<std::size_t> heads;
    for (std::size_t i = 0; i < m; ++i) {
        if (placed[i])
            continue;
        heads.push_back(i);
        // Walks all later pieces, whereas MakeGroups stops after the largest member of the head's
        // set; agreement shows that the shorter walk misses nothing.
        for (std::size_t j = i + 1; j < m; ++j) {
            if (placed[j])
                continue;
            std::vector<std::size_t> common;
            std::set_intersection(links[i].begin(), links[i].end(), links[j].begin(), links[j].end(),
                                  std::back_inserter(common));
            // A shared partner is tested before a direct link, because only this branch takes over
            // the links of j. Swapping the two would lose members reached through j.
            if (!common.empty()) {
                links[i].insert(j);
                links[i].insert(links[j].begin(), links[j].end());
                links[j].clear();
                placed[j] = true;
            } else if (links[i].count(j)) {
                placed[j] = true;
            }
        }
    }
    std::vector<bool> written(m, false);
    Ids result;
    for (std::size_t head : heads) {
        result.emplace_back();
        for (auto const& item : pieces[head])
            result.back().push_back(item.GetId());
        written[head] = true;
        // A piece can be in the sets of two heads; the first head to list it gets it, so each
        // photo is written once.
        for (std::size_t member : links[head]) {
            if (written[member])
                continue;
            written[member] = true;
            for (auto const& item : pieces[member])
                result.back().push_back(item.GetId());
        }
    }
    return result;
}

TEST(TemporalSpatial, MatchesThePlainStepsOnRandomPhotoSets)
{
    // The fixed seed repeats the same sets, so a failing round can be found again by its number.
    std::mt19937 random(31);
    // Mixes photos without a place, places far apart, places just inside and outside the distance
    // limit, and a second Alpha with another id about eight metres from A.
    std::vector<Geo::GeoPlace> const places{NOWHERE, A, B, C, D, NEAR_A, FAR_A, Place(9, "Alpha", 45.10, 10.0001)};
    std::uniform_int_distribution<std::size_t> pickPlace(0, places.size() - 1);
    std::uniform_int_distribution<int> bursts(1, 12), shots(1, 9);
    // Gaps average 30000 seconds, a little over eight hours, so most bursts lie within three days
    // of the next.
    std::exponential_distribution<double> burstGap(1.0 / 30000.0);
    std::bernoulli_distribution mixed(0.3);
    for (int round = 0; round < 300; ++round) {
        std::vector<ClusterItem> items;
        double second = 0.0;
        int const count = bursts(random);
        for (int b = 0; b < count; ++b) {
            Geo::GeoPlace const& burstPlace = places[pickPlace(random)];
            int const n = shots(random);
            for (int k = 0; k < n; ++k) {
                // About three shots in ten draw their own place, which gives bursts several main
                // places and varies the ones at their ends.
                Geo::GeoPlace const& place = mixed(random) ? places[pickPlace(random)] : burstPlace;
                items.emplace_back("r" + std::to_string(items.size()), static_cast<std::int64_t>(second), place);
                // Times rise by at least 20 seconds, so no two photos tie and the id order plays
                // no part here; EqualTimesInIdOrder covers that.
                second += 20.0;
            }
            // About three gaps in ten are stretched a hundredfold, to some 35 days on average, so
            // that both the three-day and the 28-day limits are crossed.
            second += burstGap(random) * (mixed(random) ? 100.0 : 1.0);
        }
        ASSERT_EQ(IdsOf(Clusterize(items)), ReferenceClusterize(items)) << "round " << round;
    }
}

} // namespace
} // namespace Kelvor::Ambrel::Clusterization
