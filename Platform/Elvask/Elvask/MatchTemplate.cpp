#include "Elvask/MatchTemplate.h"

#include <opencv2/core.hpp>
#include <opencv2/imgproc.hpp>

namespace Kelvor::Elvask {

namespace {

constexpr float NOTHING_COMPARED = -1.0f;

} // namespace

float MatchTemplate(std::vector<float> const& image, std::vector<float> const& templ)
{
    if (image.empty() || templ.empty() || templ.size() > image.size())
        return NOTHING_COMPARED;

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
