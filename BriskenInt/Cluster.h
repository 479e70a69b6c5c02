#pragma once

#include <vector>

namespace Kelvor::Brisken {

// A stored group of similar photos: its feature vector and member count; id 0 until stored.
struct Cluster {
    Cluster(std::vector<float> const& descriptor, int count);
    Cluster(long long id, std::vector<float>&& descriptor, int count);
    Cluster(Cluster const&) = default;
    Cluster(Cluster&&) noexcept = default;
    Cluster& operator=(Cluster const&) = default;
    Cluster& operator=(Cluster&&) noexcept = default;

    long long id = 0;
    std::vector<float> descriptor;
    int count = 0;
};

inline Cluster::Cluster(std::vector<float> const& descriptor, int count) : descriptor(descriptor), count(count)
{}

inline Cluster::Cluster(long long id, std::vector<float>&& descriptor, int count)
    : id(id), descriptor(std::move(descriptor)), count(count)
{}

} // namespace Kelvor::Brisken
