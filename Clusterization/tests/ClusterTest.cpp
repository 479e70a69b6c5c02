/*
 * Tests how ClusterInfo picks main places and time limits, and how Cluster edits and prints its
 * items. The place cases build lists from counts with Counted and compare only the names of the
 * places kept, in set order.
 */
#include "Clusterization/Cluster.h"
#include "Clusterization/ClusterInfo.h"
#include "Velmora/Exception.h"

#include <gtest/gtest.h>

#include <clocale>
#include <sstream>
#include <string>

namespace Kelvor::Ambrel::Clusterization {
namespace {

Geo::GeoPlace Place(std::uint64_t id, std::string country, std::string name, double latitude = 48.5)
{
    return Geo::GeoPlace(id, std::move(country), std::move(name), Geo::GPSData(latitude, 2.3));
}

std::vector<ClusterItem> Counted(std::vector<std::pair<Geo::GeoPlace, int>> const& counts)
{
    std::vector<ClusterItem> items;
    // Times rise by one second per item across all places, which also makes each id unique within
    // the list.
    std::int64_t time = 1000;
    for (auto const& [place, count] : counts)
        for (int k = 0; k < count; ++k, ++time)
            items.emplace_back("i" + std::to_string(time), time, place);
    return items;
}

std::vector<std::string> PlaceNames(ClusterInfo const& info)
{
    std::vector<std::string> names;
    for (auto const& place : info.places)
        names.push_back(place.place);
    return names;
}

struct InfoCase {
    std::string name;
    std::vector<std::pair<Geo::GeoPlace, int>> counts;
    std::vector<std::string> mainPlaces;
};

// googletest finds this by argument-dependent lookup and prints the case name in failure messages.
void PrintTo(InfoCase const& value, std::ostream* out)
{
    *out << value.name;
}

class ClusterInfoCases : public testing::TestWithParam<InfoCase> {};

TEST_P(ClusterInfoCases, KeepsPlacesAboveATenthOfTheLargestCount)
{
    EXPECT_EQ(PlaceNames(ClusterInfo(Counted(GetParam().counts))), GetParam().mainPlaces);
}

Geo::GeoPlace const PLACE_A = Place(1, "X", "A");
Geo::GeoPlace const PLACE_B = Place(2, "X", "B");

// The counts sit around the truncated threshold: 9 gives 0, so 1 stays; 20 gives 2, so 2 drops out
// and 3 stays. The two Town entries differ in id, country and latitude, yet must appear as one
// place.
INSTANTIATE_TEST_SUITE_P(
    Examples, ClusterInfoCases,
    testing::Values(InfoCase{"NineAndOne", {{PLACE_A, 9}, {PLACE_B, 1}}, {"A", "B"}},
                    InfoCase{"TwentyAndTwo", {{PLACE_A, 20}, {PLACE_B, 2}}, {"A"}},
                    InfoCase{"TwentyAndThree", {{PLACE_A, 20}, {PLACE_B, 3}}, {"A", "B"}},
                    InfoCase{"NoPlaces", {{Geo::GeoPlace(), 5}}, {}},
                    InfoCase{"SameSectorAndNameCountOnce",
                             {{Place(7, "X", "Town"), 1}, {Place(8, "Y", "Town", 48.9), 2}, {PLACE_B, 3}},
                             {"B", "Town"}}),
    [](testing::TestParamInfo<InfoCase> const& info) { return info.param.name; });

TEST(ClusterInfo, KeepsTheFirstOfEqualPlacesAndTheTimeLimits)
{
    // The place with id 7 comes first in the list but later in time, so the test tells list order
    // from time order. The negative time shows that the minimum starts from an item and not from
    // 0.
    std::vector<ClusterItem> const items{ClusterItem("x", 500, Place(7, "First", "Town")),
                                         ClusterItem("y", -20, Place(8, "Second", "Town", 48.9)),
                                         ClusterItem("z", 300, Geo::GeoPlace())};
    ClusterInfo const info(items);
    ASSERT_EQ(info.places.size(), 1u);
    EXPECT_EQ(info.places.begin()->id, 7u);
    EXPECT_EQ(info.firstDateTime, -20);
    EXPECT_EQ(info.lastDateTime, 500);
}

TEST(ClusterInfo, EmptyListHasNoSummary)
{
    EXPECT_THROW(ClusterInfo(std::vector<ClusterItem>()), Core::CoreException);
}

TEST(Cluster, AddsAndReplacesItems)
{
    Cluster cluster(std::vector<ClusterItem>{ClusterItem("a", 1, {}), ClusterItem("b", 2, {})});
    cluster.AddItems({});
    cluster.SetItems(cluster.GetItems());
    ASSERT_EQ(cluster.Size(), 2u);
    // Passes the cluster's own vector, so a b must become a b a b; c then lands at index 4.
    cluster.AddItems(cluster.GetItems());
    cluster.AddItem(ClusterItem("c", 3, {}));
    std::string ids;
    for (auto const& item : cluster.GetItems())
        ids += item.GetId();
    EXPECT_EQ(ids, "ababc");
    EXPECT_EQ(cluster.GetItem(4).GetDateTime(), 3);
}

TEST(Cluster, TextFormOfItemsAndClusters)
{
    // %x and %X follow LC_TIME, so the expected text holds only under a fixed locale.
    std::setlocale(LC_TIME, "C");
    // One day, one hour, two minutes and three seconds after the epoch. Both coordinates have six
    // significant digits, the stream's default precision, so they print in full.
    Cluster const cluster(
        std::vector<ClusterItem>{ClusterItem("ignored", 86400 + 3600 + 120 + 3,
                                             Geo::GeoPlace(42, "France", "Paris", Geo::GPSData(48.8566, 2.35222)))});
    std::ostringstream text;
    text << cluster;
    EXPECT_EQ(text.str(), "01/02/70 01:02:03 42 Paris France 48.8566 2.35222\n\n");
}

} // namespace
} // namespace Kelvor::Ambrel::Clusterization
