/*
 * Correlates the leading values of two signatures, then uses the trailing colour values to veto a
 * likeness that is not high enough to stand alone.
 */
#include "BriskenUtil/Util/ColouredSignatureMatch.h"

#include "Elvask/MatchTemplate.h"

#include <algorithm>
#include <cmath>

namespace Kelvor::Brisken {
namespace {

constexpr double PI = 3.14159265358979323846;

// Whether the clear colours of the two frames' cells differ in hue by more than the limit.
bool HuesApart(float const* a, float const* b, std::size_t values)
{
    double weighed = 0;
    double weights = 0;
    for (std::size_t k = 0; k + 1 < values; k += 2) {
        double const chroma = std::min(std::hypot(a[k], a[k + 1]), std::hypot(b[k], b[k + 1]));
        if (!(chroma >= CLEAR_CHROMA))
            continue;
        double apart = std::abs(std::atan2(a[k + 1], a[k]) - std::atan2(b[k + 1], b[k]));
        // Angles wrap around: hues of 170 and -170 degrees subtract to 340 but lie 20 apart.
        apart = std::min(apart, 2 * PI - apart);
        weighed += chroma * apart * 180 / PI;
        weights += chroma;
    }
    // Without a shared clear colour the weights are 0, and testing them first avoids 0/0. Chromas
    // 20 and 60 with hues 30 and 10 degrees apart average (600 + 600) / 80 = 15, within the limit.
    return weights > 0 && weighed / weights > HUE_LIMIT;
}

} // namespace

float MatchColouredSignatures(std::vector<float> const& a, std::vector<float> const& b, std::size_t colourValues)
{
    // Past this guard the subtraction below cannot wrap, and one offset serves both vectors.
    if (colourValues == 0 || a.size() != b.size() || a.size() <= colourValues)
        return Elvask::MatchTemplate(a, b);
    std::size_t const correlated = a.size() - colourValues;
    float const likeness = Elvask::MatchTemplate(std::vector<float>(a.begin(), a.begin() + correlated),
                                                 std::vector<float>(b.begin(), b.begin() + correlated));
    if (likeness < COLOURS_CHECKED_BELOW && HuesApart(&a[correlated], &b[correlated], colourValues))
        return 0.0f;
    return likeness;
}

} // namespace Kelvor::Brisken
