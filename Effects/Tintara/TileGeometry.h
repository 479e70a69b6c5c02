#pragma once

#include "Trivane/EffectException.h"

#include <string>

namespace Kelvor::Proc {

// The smallest length not below `size` that a row of tiles of length `tile`, each overlapping the one before
// by `overlap`, covers exactly. Needs 0 <= overlap < tile.
inline unsigned int GetMultiSize(unsigned int size, unsigned int tile, int overlap)
{
    if (size < tile)
        return tile;
    unsigned int const step = tile - static_cast<unsigned int>(overlap);
    unsigned int const excess = size - tile;
    if (excess % step == 0)
        return size;
    return (excess / step + 1) * step + tile;
}

// Refuses a tile layout that the cutter and the stitcher cannot walk: a tile of no pixels, an overlap
// outside 0..tile - 1, or an overlap on one axis only (the joins blend across both).
inline void CheckTileLayout(int tileWidth, int tileHeight, int overlapX, int overlapY, bool bothAxes = true)
{
    if (tileWidth <= 0 || tileHeight <= 0)
        VELMORA_THROW(EffectException, "Tiles need a positive width and height, not " + std::to_string(tileWidth) +
                                           " x " + std::to_string(tileHeight));
    if (overlapX < 0 || overlapY < 0 || overlapX >= tileWidth || overlapY >= tileHeight)
        VELMORA_THROW(EffectException, "A tile overlap must lie from 0 to the tile size less one");
    if (bothAxes && (overlapX == 0) != (overlapY == 0))
        VELMORA_THROW(EffectException, "Tiles overlap on both axes or on neither");
}

} // namespace Kelvor::Proc
