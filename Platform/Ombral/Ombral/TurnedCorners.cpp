#include "Ombral/TurnedCorners.h"

#include <algorithm>

namespace Kelvor::Neural {

std::optional<CornerWedges> FindTurnedCorners(cv::Mat const& grey)
{
    constexpr int DARK = 24;
    int const w = grey.cols;
    int const h = grey.rows;
    CornerWedges legs{};
    int found = 0;
    // Corners where the frame's own dark meets the wedge (a dark foreground, a night sky along one side):
    // the dark runs on along a side past any wedge, so the corner tells nothing of a turn either way.
    int merged = 0;
    for (int corner = 0; corner < 4; ++corner) {
        auto const column = [&](int x) { return (corner & 1) != 0 ? w - 1 - x : x; };
        auto const row = [&](int y) { return (corner & 2) != 0 ? h - 1 - y : y; };
        auto const dark = [&](int x, int y) { return grey.at<unsigned char>(row(y), column(x)) <= DARK; };
        int a = 0;
        while (a < w && dark(a, 0))
            ++a;
        int b = 0;
        while (b < h && dark(0, b))
            ++b;
        // A turn's wedge is long and thin: one leg up to about half its side, the other at most a quarter of
        // it and an eighth of its own side.
        if (a * 5 > w * 3 || b * 5 > h * 3) {
            merged += 1;
            continue;
        }
        if (a < 3 || b < 3 || std::min(a * h, b * w) * 8 > w * h || std::max(a, b) < 4 * std::min(a, b))
            continue;
        int inside = 0;
        int darkInside = 0;
        for (int y = 0; y < b; ++y)
            for (int x = 0; x < a * (b - y) / b; ++x) {
                ++inside;
                darkInside += dark(x, y) ? 1 : 0;
            }
        if (darkInside * 10 < inside * 9)
            continue;
        legs[static_cast<std::size_t>(corner)] = {a, b};
        ++found;
    }
    // Opposite corners long along the same side, neighbouring ones along the other.
    int along[2] = {0, 0};
    for (int corner = 0; corner < 4; ++corner) {
        auto const [a, b] = legs[static_cast<std::size_t>(corner)];
        if (a != 0)
            along[(corner == 0 || corner == 3) == (a > b) ? 0 : 1] += 1;
    }
    if ((found < 3 && (found < 2 || merged < 2)) || (along[0] != 0 && along[1] != 0))
        return std::nullopt;
    return legs;
}

cv::Mat WithoutTurnedCorners(cv::Mat const& grey)
{
    auto const wedges = FindTurnedCorners(grey);
    if (!wedges)
        return grey;
    // The anti-aliased pixels along a wedge's long side are filled too.
    constexpr int EDGE = 2;
    int const w = grey.cols;
    int const h = grey.rows;
    cv::Mat filled = grey.clone();
    for (int corner = 0; corner < 4; ++corner) {
        auto const [a, b] = (*wedges)[static_cast<std::size_t>(corner)];
        if (a == 0)
            continue;
        auto const column = [&](int x) { return (corner & 1) != 0 ? w - 1 - x : x; };
        auto const row = [&](int y) { return (corner & 2) != 0 ? h - 1 - y : y; };
        for (int y = 0; y < std::min(h, b + EDGE); ++y) {
            int const edge = std::min(w / 2, (a * std::max(0, b - y) + b - 1) / b + EDGE);
            for (int x = 0; x < edge; ++x)
                filled.at<unsigned char>(row(y), column(x)) =
                    grey.at<unsigned char>(row(y), column(std::min(w - 1, 2 * edge - x)));
        }
    }
    return filled;
}

} // namespace Kelvor::Neural
