#include "Elvask/MatchTemplate.h"

#include <algorithm>
#include <cmath>

namespace Kelvor::Elvask {

namespace {

constexpr float NOTHING_COMPARED = -1.0f;
constexpr float DIFFERENT_KINDS = 0.0f;

// The correlation coefficient of two vectors of one length, the value TM_CCOEFF_NORMED gives at its one
// position, without the cost of a general template search for every pair. Four lanes of sums, so that the additions need not wait for each other.
float Correlation(std::vector<float> const& a, std::vector<float> const& b)
{
    constexpr std::size_t LANES = 4;
    std::size_t const size = a.size();
    std::size_t const whole = size - size % LANES;

    double sumA[LANES] = {}, sumB[LANES] = {};
    for (std::size_t k = 0; k < whole; k += LANES) {
        for (std::size_t lane = 0; lane < LANES; ++lane) {
            sumA[lane] += a[k + lane];
            sumB[lane] += b[k + lane];
        }
    }
    for (std::size_t k = whole; k < size; ++k) {
        sumA[0] += a[k];
        sumB[0] += b[k];
    }
    auto const n = static_cast<double>(size);
    double const meanA = ((sumA[0] + sumA[1]) + (sumA[2] + sumA[3])) / n;
    double const meanB = ((sumB[0] + sumB[1]) + (sumB[2] + sumB[3])) / n;

    double product[LANES] = {}, squaresA[LANES] = {}, squaresB[LANES] = {};
    auto add = [&](std::size_t lane, std::size_t k) {
        double const da = a[k] - meanA, db = b[k] - meanB;
        product[lane] += da * db;
        squaresA[lane] += da * da;
        squaresB[lane] += db * db;
    };
    for (std::size_t k = 0; k < whole; k += LANES) {
        for (std::size_t lane = 0; lane < LANES; ++lane)
            add(lane, k + lane);
    }
    for (std::size_t k = whole; k < size; ++k)
        add(0, k);
    auto total = [](double const* lanes) { return (lanes[0] + lanes[1]) + (lanes[2] + lanes[3]); };
    double const norm = std::sqrt(total(squaresA) * total(squaresB));
    if (!(norm > 0.0))
        return 0.0f;
    return static_cast<float>(std::max(-1.0, std::min(1.0, total(product) / norm)));
}

} // namespace

float MatchTemplate(std::vector<float> const& image, std::vector<float> const& templ)
{
    if (image.empty() || templ.empty())
        return NOTHING_COMPARED;
    if (templ.size() != image.size())
        return DIFFERENT_KINDS;
    return Correlation(image, templ);
}

} // namespace Kelvor::Elvask
