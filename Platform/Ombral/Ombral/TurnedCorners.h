#pragma once

#include <opencv2/core.hpp>

#include <array>
#include <optional>
#include <utility>

namespace Kelvor::Neural {

// The black corners an editor's turn uncovers, as the legs (along the row, along the column) of the wedge at
// each corner of a grey frame, in the order top left, top right, bottom left, bottom right; (0, 0) where a
// corner holds none.
using CornerWedges = std::array<std::pair<int, int>, 4>;

// The wedges of a turn: a long, thin black wedge at three or four corners, opposite wedges long along the
// same side and neighbouring ones along the other; or at two corners where the frame's own dark (dark
// ground, a night sky) runs on from the other two along a side, so that those tell nothing, and (0, 0)
// there. Nothing for a frame whose dark reaches further along the sides at more corners (a moon on
// black) or whose dark corners are not those of a turn. A wedge is the widest dark one within the dark runs
// along its two sides that ends in the picture, and where the photo's own dark runs on along one side past
// the wedge's tip, the longest one up to that limit, so that the photo's own dark beside it (a wall, a
// shadow, a dark edge) does not hide it. A camera's own frame has none.
std::optional<CornerWedges> FindTurnedCorners(cv::Mat const& grey);

// The grey frame with the wedges filled with the picture beside them, mirrored along each row, so that a
// turned copy is compared by what it shows rather than by its corners; the frame itself without a turn's
// corners.
cv::Mat WithoutTurnedCorners(cv::Mat const& grey);

} // namespace Kelvor::Neural
