#pragma once

#include "Clusterization/IClusteringAlgorithm.h"

#include <vector>

namespace Kelvor::Ambrel::Clusterization::Algorithm {

// Cuts the items by time (long gaps, then changes of shooting rhythm) and joins neighbouring
// clusters within three days whose places agree or which both lack a place.
class TemporalSpatial : public IClusteringAlgorithm {
public:
    TemporalSpatial() = default;
    ~TemporalSpatial() override = default;

    void SetData(std::vector<ClusterItem> const& data) override;
    // Sorts the stored items by date-time, then id; gives the same result when called again.
    std::vector<Cluster> Clusterize() override;
    bool IsEmpty() const override;

private:
    std::vector<ClusterItem> items;
};

} // namespace Kelvor::Ambrel::Clusterization::Algorithm
