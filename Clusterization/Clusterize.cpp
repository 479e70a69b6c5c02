/*
 * Runs one TemporalSpatial per call; it sorts its own copy, so the caller's list keeps its order.
 */
#include "Clusterization/Clusterize.h"

#include "Clusterization/Algorithm/TemporalSpatial.h"

namespace Kelvor::Ambrel::Clusterization {

std::vector<Cluster> Clusterize(std::vector<ClusterItem> const& items)
{
    Algorithm::TemporalSpatial algorithm;
    algorithm.SetData(items);
    return algorithm.Clusterize();
}

} // namespace Kelvor::Ambrel::Clusterization
