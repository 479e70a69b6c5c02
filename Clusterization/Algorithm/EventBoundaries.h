#pragma once

#include <cstddef>
#include <utility>
#include <vector>

namespace Kelvor::Ambrel::Clusterization::Algorithm {

// Cuts a time range (minutes, ascending, more than ten of them) where the rhythm of shooting
// changes. Returns consecutive (first, end) index pairs, end exclusive, covering the range.
//
// Candidate cuts are the strong peaks of a checkerboard-kernel novelty curve over the time
// self-similarity at up to five scales; among the candidates, the segmentation of least summed
// in-group variance is found for every number of groups, and the number of groups is taken at
// the largest relative drop of that cost. Work grows with the range and the square of the
// number of candidates; memory with the square of the number of candidates.
std::vector<std::pair<std::size_t, std::size_t>> FindEventBoundaries(std::vector<double> const& minutes);

} // namespace Kelvor::Ambrel::Clusterization::Algorithm
