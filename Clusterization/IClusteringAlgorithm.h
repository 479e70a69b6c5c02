#pragma once

#include "Clusterization/Cluster.h"
#include "Clusterization/ClusterItem.h"

#include <vector>

namespace Kelvor::Ambrel::Clusterization {

// A way of splitting items into clusters.
class IClusteringAlgorithm {
public:
    virtual ~IClusteringAlgorithm() = default;
    virtual void SetData(std::vector<ClusterItem> const& items) = 0;
    virtual std::vector<Cluster> Clusterize() = 0;
    virtual bool IsEmpty() const = 0;
};

} // namespace Kelvor::Ambrel::Clusterization
