#pragma once

#include <cstddef>
#include <vector>

namespace Kelvor::Brisken {

// The likeness of two image signatures whose last `colourValues` values are the a and b of the CIE Lab
// colour of each cell's mean, cell by cell: the correlation of the values before them
// (Elvask::MatchTemplate), unless that correlation falls short of COLOURS_CHECKED_BELOW and the cells
// that hold a clear colour in both frames (a chroma of CLEAR_CHROMA at least) differ in hue by more than
// HUE_LIMIT degrees on average, each cell weighed by the lesser of its two chromas. Such frames show the
// same grey shapes in other colours (a blue sky over a hill and a violet one) and score 0. A copy keeps
// its photo's hues: a grey copy or a pale cell has no clear colour to compare, and a copy close enough
// to correlate above the check's band is left to its correlation, as a toned one is. With no colour
// values the likeness is the correlation alone; vectors of other lengths, or no longer than their
// colours, score as MatchTemplate scores them (0, or -1 when one is empty).
float MatchColouredSignatures(std::vector<float> const& a, std::vector<float> const& b, std::size_t colourValues);

// The check's parameters.
constexpr float COLOURS_CHECKED_BELOW = 0.97f;
constexpr double CLEAR_CHROMA = 12;
constexpr double HUE_LIMIT = 24;

} // namespace Kelvor::Brisken
