#pragma once

#include <vector>

namespace Kelvor::Elvask {

// Similarity of two feature vectors, from -1 (opposite) to 1 (alike): their Pearson correlation. A
// vector without variation scores 0, and so do vectors of different lengths: they come from different
// kinds of feature (an image signature and a network's vector, say), which never match. When either
// vector is empty nothing can be compared and the score is -1.
float MatchTemplate(std::vector<float> const& image, std::vector<float> const& templ);

} // namespace Kelvor::Elvask
