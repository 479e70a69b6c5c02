#pragma once

#include "Clusterization/ClusterInfo.h"
#include "Clusterization/ClusterItem.h"

#include <cstddef>
#include <ostream>
#include <vector>

namespace Kelvor::Ambrel::Clusterization {

// One event: the items put together, in the order they were added.
class Cluster {
public:
    explicit Cluster(std::vector<ClusterItem>&& items);
    Cluster(Cluster&&) noexcept = default;
    Cluster& operator=(Cluster&&) noexcept = default;

    void AddItem(ClusterItem const& item);
    void AddItems(std::vector<ClusterItem> const& items);
    void SetItems(std::vector<ClusterItem> const& items);

    std::vector<ClusterItem> const& GetItems() const { return items; }
    // `index` must be below Size().
    ClusterItem const& GetItem(std::size_t index) const { return items[index]; }
    std::size_t Size() const { return items.size(); }
    ClusterInfo GetInfo() const;

private:
    std::vector<ClusterItem> items;
};

// The items' lines, then an empty line.
std::ostream& operator<<(std::ostream& stream, Cluster const& cluster);

} // namespace Kelvor::Ambrel::Clusterization
