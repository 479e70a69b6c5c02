/*
 * Groups photos into events: sorts them by time, cuts the sorted list into pieces, links nearby
 * pieces whose places agree, and writes each linked group as one cluster. Clusterize drives the
 * steps, and they must run in this order because they hand over positions only: SplitByTime
 * returns half-open ranges of the sorted items, while MakeLinks and MakeGroups speak of indexes
 * into the pieces. Reordering items or pieces between steps would make those positions name other
 * photos.
 */
#include "Clusterization/Algorithm/TemporalSpatial.h"

#include "Clusterization/Algorithm/EventBoundaries.h"
#include "Clusterization/ClusterInfo.h"

#include <algorithm>
#include <cstdint>
#include <set>
#include <utility>

namespace Kelvor::Ambrel::Clusterization::Algorithm {

namespace {

constexpr double SECONDS_PER_MINUTE = 60.0;
// 28 days of 24 hours, in minutes: 28 * 24 * 60 = 40320.
constexpr double MIN_PER_MONTH = 40320.0;
constexpr std::size_t SMALL_RANGE = 10;
constexpr std::int64_t JOIN_SECONDS = 259200;
constexpr double JOIN_DISTANCE = 10000.0;

using Range = std::pair<std::size_t, std::size_t>;
using LinkSet = std::set<std::size_t>;

std::vector<Range> SplitByTime(std::vector<ClusterItem> const& items)
{
    std::vector<double> minutes(items.size());
    for (std::size_t k = 0; k < items.size(); ++k)
        minutes[k] = static_cast<double>(items[k].GetDateTime()) / SECONDS_PER_MINUTE;

    std::vector<Range> result;
    std::size_t first = 0;
    // The extra pass with k equal to the size closes the last range; the size test stands first so
    // that minutes[k] is not read there. A gap of exactly 40320 minutes does not cut.
    for (std::size_t k = 1; k <= items.size(); ++k) {
        if (k < items.size() && minutes[k] - minutes[k - 1] <= MIN_PER_MONTH)
            continue;
        if (k - first <= SMALL_RANGE) {
            result.emplace_back(first, k);
        } else {
            std::vector<double> const range(minutes.begin() + first, minutes.begin() + k);
            // Boundaries count from the start of the copied range, so first is added back: with
            // first = 12, a part {0, 8} becomes {12, 20}.
            for (Range const& part : FindEventBoundaries(range))
                result.emplace_back(first + part.first, first + part.second);
        }
        first = k;
    }
    return result;
}

Geo::GeoPlace const* LastPlaced(Cluster const& cluster)
{
    auto const& items = cluster.GetItems();
    for (auto it = items.rbegin(); it != items.rend(); ++it) {
        if (it->GetGeoPlace().id != 0)
            return &it->GetGeoPlace();
    }
    return nullptr;
}

Geo::GeoPlace const* FirstPlaced(Cluster const& cluster)
{
    for (ClusterItem const& item : cluster.GetItems()) {
        if (item.GetGeoPlace().id != 0)
            return &item.GetGeoPlace();
    }
    return nullptr;
}

bool HaveCommonPlace(ClusterInfo const& a, ClusterInfo const& b)
{
    auto left = a.places.begin();
    auto right = b.places.begin();
    while (left != a.places.end() && right != b.places.end()) {
        if (*left < *right)
            ++left;
        else if (*right < *left)
            ++right;
        else
            return true;
    }
    return false;
}

bool AllPlacesNear(ClusterInfo const& a, ClusterInfo const& b)
{
    // Stays 0 when either set is empty, which would count as near; PlacesAgree gets here only
    // after finding a place on both sides.
    double largest = 0.0;
    for (Geo::GeoPlace const& p : a.places) {
        for (Geo::GeoPlace const& q : b.places)
            largest = std::max(largest, p.gps.DistanceTo(q.gps));
    }
    return largest < JOIN_DISTANCE;
}

bool PlacesAgree(Cluster const& earlier, ClusterInfo const& earlierInfo, Cluster const& later,
                 ClusterInfo const& laterInfo)
{
    Geo::GeoPlace const* a = LastPlaced(earlier);
    Geo::GeoPlace const* b = FirstPlaced(later);
    if (a == nullptr && b == nullptr)
        return true;
    if (a == nullptr || b == nullptr)
        return false;
    // Covers places too rare to be main ones: a place on 1 photo beside another on 20 is missing
    // from ClusterInfo::places, yet still joins here.
    if (*a == *b)
        return true;
    if (HaveCommonPlace(earlierInfo, laterInfo))
        return true;
    return AllPlacesNear(earlierInfo, laterInfo);
}

// Clusters come in time order, so a later cluster never starts before an earlier one does and the
// scan for partners of cluster i can stop at the first one more than three days after it.
std::vector<LinkSet> MakeLinks(std::vector<Cluster> const& clusters)
{
    std::vector<ClusterInfo> infos;
    infos.reserve(clusters.size());
    for (Cluster const& cluster : clusters)
        infos.push_back(cluster.GetInfo());

    std::vector<LinkSet> links(clusters.size());
    for (std::size_t i = 0; i < clusters.size(); ++i) {
        for (std::size_t j = i + 1; j < clusters.size(); ++j) {
            if (infos[j].firstDateTime - infos[i].lastDateTime > JOIN_SECONDS)
                break;
            if (PlacesAgree(clusters[i], infos[i], clusters[j], infos[j]))
                links[i].insert(j);
        }
    }
    return links;
}

bool Intersect(LinkSet const& a, LinkSet const& b)
{
    auto left = a.begin();
    auto right = b.begin();
    while (left != a.end() && right != b.end()) {
        if (*left < *right)
            ++left;
        else if (*right < *left)
            ++right;
        else
            return true;
    }
    return false;
}

// Returns the heads in order; each head's link set then names every cluster placed with it.
// Link members of j lie after j, so once j passes the largest member of i's set nothing more
// can join or be placed with i.
std::vector<std::size_t> MakeGroups(std::vector<LinkSet>& links)
{
    std::vector<bool> placed(links.size(), false);
    std::vector<std::size_t> heads;
    for (std::size_t i = 0; i < links.size(); ++i) {
        if (placed[i])
            continue;
        heads.push_back(i);
        // The bound is read afresh on every pass, since a merge can raise the largest member: {1,
        // 2} merged with {2, 5} makes the walk go on to 5.
        for (std::size_t j = i + 1; j < links.size() && !links[i].empty() && j <= *links[i].rbegin(); ++j) {
            if (placed[j])
                continue;
            // Shared partners join two clusters that are not linked themselves: with 0 and 1 both
            // linked to 2, cluster 1 enters the set of 0. A mere link, tested second, places j
            // without taking over its links, so 0 to 1 and 1 to 2 alone leave 2 as a head.
            if (Intersect(links[i], links[j])) {
                links[i].insert(j);
                links[i].insert(links[j].begin(), links[j].end());
                links[j].clear();
                placed[j] = true;
            } else if (links[i].count(j) != 0) {
                placed[j] = true;
            }
        }
    }
    return heads;
}

} // namespace

void TemporalSpatial::SetData(std::vector<ClusterItem> const& data)
{
    if (&data != &items)
        items = data;
}

bool TemporalSpatial::IsEmpty() const
{
    return items.empty();
}

std::vector<Cluster> TemporalSpatial::Clusterize()
{
    if (items.empty())
        return {};

    // Ids break ties, so photos with equal times and different ids get the same order whatever the
    // input order was.
    std::sort(items.begin(), items.end(), [](ClusterItem const& a, ClusterItem const& b) {
        if (a.GetDateTime() != b.GetDateTime())
            return a.GetDateTime() < b.GetDateTime();
        return a.GetId() < b.GetId();
    });

    std::vector<Cluster> pieces;
    for (Range const& range : SplitByTime(items))
        pieces.emplace_back(std::vector<ClusterItem>(items.begin() + range.first, items.begin() + range.second));

    std::vector<LinkSet> links = MakeLinks(pieces);
    // Extends the link sets, so links[head] may be read for output only after this call.
    std::vector<std::size_t> const heads = MakeGroups(links);

    std::vector<bool> written(pieces.size(), false);
    std::vector<Cluster> result;
    result.reserve(heads.size());
    for (std::size_t head : heads) {
        Cluster cluster(std::vector<ClusterItem>(pieces[head].GetItems()));
        written[head] = true;
        // Members come in ascending order, which keeps the cluster in time order. One may already
        // belong to an earlier head: links 0:{3}, 1:{4}, 2:{3, 4} give head 0 the set {2, 3, 4},
        // and head 1 still lists 4.
        for (std::size_t member : links[head]) {
            if (written[member])
                continue;
            cluster.AddItems(pieces[member].GetItems());
            written[member] = true;
        }
        result.push_back(std::move(cluster));
    }
    return result;
}

} // namespace Kelvor::Ambrel::Clusterization::Algorithm
