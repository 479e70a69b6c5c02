#pragma once

#include "Nervil/GeoPlace.h"

#include <cstdint>
#include <set>
#include <vector>

namespace Kelvor::Ambrel::Clusterization {

class ClusterItem;

// Summary of an item list: its main places and its first and last date-time.
// The items must not be empty (Core::CoreException otherwise).
struct ClusterInfo {
    explicit ClusterInfo(std::vector<ClusterItem> const& items);

    std::set<Geo::GeoPlace> places;
    std::int64_t firstDateTime = 0;
    std::int64_t lastDateTime = 0;
};

} // namespace Kelvor::Ambrel::Clusterization
