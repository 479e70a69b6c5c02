#include "Elvask/MatchTemplate.h"

#include <opencv2/core.hpp>
#include <opencv2/imgproc.hpp>

#include <algorithm>
#include <cmath>

namespace Kelvor::Elvask {

namespace {

constexpr float NOTHING_COMPARED = -1.0f;

// The one position of two vectors of one length: their correlation coefficient, the same value
// TM_CCOEFF_NORMED gives there, without the cost of a general template search for every pair.
float Correlation(std::vector<float> const& a, std::vector<float> const& b)
{
    auto const n = static_cast<double>(a.size());
    double sumA = 0.0, sumB = 0.0;
    for (std::size_t k = 0; k < a.size(); ++k) {
        sumA += a[k];
        sumB += b[k];
    }
    double const meanA = sumA / n, meanB = sumB / n;
    double product = 0.0, squaresA = 0.0, squaresB = 0.0;
    for (std::size_t k = 0; k < a.size(); ++k) {
        double const da = a[k] - meanA, db = b[k] - meanB;
        product += da * db;
        squaresA += da * da;
        squaresB += db * db;
    }
    double const norm = std::sqrt(squaresA * squaresB);
    if (!(norm > 0.0))
        return 0.0f;
    return static_cast<float>(std::max(-1.0, std::min(1.0, product / norm)));
}

} // namespace

float MatchTemplate(std::vector<float> const& image, std::vector<float> const& templ)
{
    if (image.empty() || templ.empty() || templ.size() > image.size())
        return NOTHING_COMPARED;
    if (templ.size() == image.size())
        return Correlation(image, templ);

    // OpenCV only reads through these headers; the data stays where the vectors keep it.
    cv::Mat const imageRow(1, static_cast<int>(image.size()), CV_32F, const_cast<float*>(image.data()));
    cv::Mat const templRow(1, static_cast<int>(templ.size()), CV_32F, const_cast<float*>(templ.data()));
    cv::Mat scores;
    cv::matchTemplate(imageRow, templRow, scores, cv::TM_CCOEFF_NORMED);
    double best = 0.0;
    cv::minMaxLoc(scores, nullptr, &best);
    return static_cast<float>(best);
}

} // namespace Kelvor::Elvask
