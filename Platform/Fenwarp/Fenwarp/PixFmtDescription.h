#pragma once

#include "Fenwarp/PixFmt.h"

#include <vector>

namespace Kelvor {

// How the pixels of one format lie in memory.
struct PixFmtDescription {
    PixFmt format = PIX_FMT_NONE;
    char const* name = "";
    int planeCount = 0;
    // Bytes per pixel of each plane (plane 0 first); a palette plane counts 4 per entry.
    int bytesPerPixel[4] = {0, 0, 0, 0};
    int log2ChromaW = 0; // chroma planes are width >> log2ChromaW wide (rounded up)
    int log2ChromaH = 0;
    bool hasAlpha = false;
    bool hasPalette = false;
    bool isPlanarYuv = false;
    // Byte positions of red, green, blue and alpha within a packed pixel; -1 when absent.
    int red = -1, green = -1, blue = -1, alpha = -1;

    // The description of the format, or null for a format that is not known.
    static PixFmtDescription const* Find(PixFmt format);
    static std::vector<PixFmt> const& AllFormats();

    // Width and height of plane `index` of a frame of the given size.
    int PlaneWidth(int index, int width) const;
    int PlaneHeight(int index, int height) const;
};

} // namespace Kelvor
