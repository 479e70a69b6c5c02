/*
 * Holds the items of one event, appends or replaces them, and summarises or prints them on
 * request; GetInfo builds a new summary on each call.
 */
#include "Clusterization/Cluster.h"

#include <utility>

namespace Kelvor::Ambrel::Clusterization {

Cluster::Cluster(std::vector<ClusterItem>&& items) : items(std::move(items))
{}

void Cluster::AddItem(ClusterItem const& item)
{
    items.push_back(item);
}

void Cluster::AddItems(std::vector<ClusterItem> const& added)
{
    // Inserting a vector's own range into itself is undefined, because growth can invalidate the
    // source iterators, so the items are copied first.
    if (&added == &items) {
        std::vector<ClusterItem> const copy = added;
        items.insert(items.end(), copy.begin(), copy.end());
        return;
    }
    items.insert(items.end(), added.begin(), added.end());
}

void Cluster::SetItems(std::vector<ClusterItem> const& replacement)
{
    if (&replacement != &items)
        items = replacement;
}

ClusterInfo Cluster::GetInfo() const
{
    return ClusterInfo(items);
}

std::ostream& operator<<(std::ostream& stream, Cluster const& cluster)
{
    for (ClusterItem const& item : cluster.GetItems())
        stream << item;
    stream << std::endl;
    return stream;
}

} // namespace Kelvor::Ambrel::Clusterization
