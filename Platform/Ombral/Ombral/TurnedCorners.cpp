#include "Ombral/TurnedCorners.h"

#include <algorithm>

namespace Kelvor::Neural {

std::optional<CornerWedges> FindTurnedCorners(cv::Mat const& grey)
{
    constexpr int DARK = 24;
    // The picture past a wedge is looked at this many pixels beyond its long side, at points that part it
    // into this many pieces.
    constexpr int RIM = 3;
    constexpr int RIM_SAMPLES = 10;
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
        auto const thin = [&](int along, int down) {
            return std::min(along * h, down * w) * 8 <= w * h && std::max(along, down) >= 4 * std::min(along, down);
        };
        // Nine in ten of the pixels of the wedge with these legs are dark.
        auto const filled = [&](int along, int down) {
            int inside = 0;
            int darkInside = 0;
            for (int y = 0; y < down; ++y)
                for (int x = 0; x < along * (down - y) / down; ++x) {
                    ++inside;
                    darkInside += dark(x, y) ? 1 : 0;
                }
            return darkInside * 10 >= inside * 9;
        };
        // At least half of the picture just past the wedge's long side is not dark: the wedge ends there.
        auto const bordered = [&](int along, int down) {
            int samples = 0;
            int lit = 0;
            for (int step = 1; step < RIM_SAMPLES; ++step) {
                int const x =
                    along >= down ? along * step / RIM_SAMPLES : along * (RIM_SAMPLES - step) / RIM_SAMPLES + RIM;
                int const y =
                    along >= down ? down * (RIM_SAMPLES - step) / RIM_SAMPLES + RIM : down * step / RIM_SAMPLES;
                if (x < w && y < h) {
                    ++samples;
                    lit += dark(x, y) ? 0 : 1;
                }
            }
            return lit * 2 >= samples;
        };
        // A turn's wedge is long and thin: one leg up to about half its side, the other at most a quarter of
        // it and an eighth of its own side.
        if (a * 5 > w * 3 || b * 5 > h * 3) {
            // The photo's own dark may run on along one side past the wedge's tip (a dark painting's edge,
            // the shadow of a wall): the wedge is then the longest one up to the limit, of the other run's
            // width, that is dark and ends in the picture. Otherwise the corner tells nothing.
            int longest = 0;
            if (a * 5 > w * 3 && b * 5 <= h * 3 && b >= 3)
                for (int along = w * 3 / 5; along >= 4 * b && longest == 0; --along)
                    longest = thin(along, b) && filled(along, b) && bordered(along, b) ? along : 0;
            else if (b * 5 > h * 3 && a * 5 <= w * 3 && a >= 3)
                for (int down = h * 3 / 5; down >= 4 * a && longest == 0; --down)
                    longest = thin(a, down) && filled(a, down) && bordered(a, down) ? down : 0;
            if (longest == 0) {
                merged += 1;
                continue;
            }
            legs[static_cast<std::size_t>(corner)] = a * 5 > w * 3 ? std::pair{longest, b} : std::pair{a, longest};
            ++found;
            continue;
        }
        if (a < 3 || b < 3)
            continue;
        if (thin(a, b) && filled(a, b)) {
            legs[static_cast<std::size_t>(corner)] = {a, b};
            ++found;
            continue;
        }
        // The photo's own dark beside the wedge's short leg (a dark wall, a shadow along the side) lengthens
        // that leg's dark run, even past the long one: the wedge is the widest one within the runs that is
        // dark and ends in the picture, its long leg along the longer run if it has one there.
        for (bool const alongRow : {a >= b, a < b}) {
            int shorter = std::min(alongRow ? b - 1 : a - 1, alongRow ? a : b);
            for (; shorter >= 3; --shorter) {
                int const along = alongRow ? a : shorter;
                int const down = alongRow ? shorter : b;
                if (thin(along, down) && filled(along, down) && bordered(along, down)) {
                    legs[static_cast<std::size_t>(corner)] = {along, down};
                    break;
                }
            }
            if (shorter >= 3) {
                ++found;
                break;
            }
        }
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
