#pragma once

#include <vector>

namespace Kelvor::Elvask {

// Similarity of two feature vectors, from -1 (opposite) to 1 (alike): the normalised correlation
// coefficient of `templ` slid along `image`, best position taken; for vectors of one length, their
// Pearson correlation. A vector without variation scores 0. When either vector is empty or
// `templ` is the longer one nothing can be compared and the score is -1.
float MatchTemplate(std::vector<float> const& image, std::vector<float> const& templ);

} // namespace Kelvor::Elvask
