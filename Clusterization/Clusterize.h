#pragma once

#include "Clusterization/Cluster.h"
#include "Clusterization/ClusterItem.h"

#include <vector>

namespace Kelvor::Ambrel::Clusterization {

// Splits photos into events by time and place; every item ends up in exactly one cluster.
// An empty list gives no clusters.
std::vector<Cluster> Clusterize(std::vector<ClusterItem> const& items);

} // namespace Kelvor::Ambrel::Clusterization
