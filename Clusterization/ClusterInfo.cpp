/*
 * Reduces an item list to its time limits and main places, counting photos per place and keeping
 * places above a tenth of the largest count.
 */
#include "Clusterization/ClusterInfo.h"

#include "Clusterization/ClusterItem.h"
#include "Velmora/Exception.h"

#include <algorithm>
#include <map>

namespace Kelvor::Ambrel::Clusterization {

namespace {

constexpr double MAIN_PLACE_SHARE = 0.1;

} // namespace

ClusterInfo::ClusterInfo(std::vector<ClusterItem> const& items)
{
    // Must come before front(), which is undefined on an empty vector.
    if (items.empty())
        VELMORA_THROW(Core::CoreException, "A summary of an empty item list has no date-times");

    std::map<Geo::GeoPlace, unsigned> counts;
    firstDateTime = items.front().GetDateTime();
    lastDateTime = firstDateTime;
    for (ClusterItem const& item : items) {
        firstDateTime = std::min(firstDateTime, item.GetDateTime());
        lastDateTime = std::max(lastDateTime, item.GetDateTime());
        // emplace keeps an equal key already present, so the first of equal places in list order
        // represents them.
        if (item.GetGeoPlace().id != 0)
            ++counts.emplace(item.GetGeoPlace(), 0u).first->second;
    }
    if (counts.empty())
        return;

    unsigned largest = 0;
    for (auto const& entry : counts)
        largest = std::max(largest, entry.second);
    // The share is truncated: 9 gives 0, so a single photo counts; 20 gives 2, so a place needs 3.
    auto const threshold = static_cast<unsigned>(largest * MAIN_PLACE_SHARE);
    for (auto const& entry : counts) {
        if (entry.second > threshold)
            places.insert(places.end(), entry.first);
    }
}

} // namespace Kelvor::Ambrel::Clusterization
