#pragma once

// The copies a person makes of a photo (smaller, re-saved, cropped, turned, brighter or darker, grey,
// blurred, noisier) and flat frames made from a photo that hold little but one bright blob or a few
// plain areas (a disc or crescent on black, a false-colour frame like a thermal camera's, a pale sky over
// a dark hill, a chart on white, a dark frame), for the similar-photo tests and benchmarks. Every image
// is an 8-bit, three-channel RGB cv::Mat. Header-only: a program that includes it links OpenCV's core,
// imgproc and imgcodecs.

#include <opencv2/core.hpp>
#include <opencv2/imgcodecs.hpp>
#include <opencv2/imgproc.hpp>

#include <functional>
#include <random>
#include <vector>

namespace Kelvor::TestSupport {

struct PhotoCopyKind {
    char const* name;
    std::function<cv::Mat(cv::Mat const&)> make;
};

struct FlatFrameKind {
    char const* name;
    // The frame made from a photo; k picks among the places, sizes and colours a kind has.
    std::function<cv::Mat(cv::Mat const&, int)> make;
};

namespace PhotoCopyDetail {

inline cv::Mat Encoded(cv::Mat const& rgb, char const* extension, int flag, int quality)
{
    cv::Mat bgr;
    cv::cvtColor(rgb, bgr, cv::COLOR_RGB2BGR);
    std::vector<uchar> bytes;
    cv::imencode(extension, bgr, bytes, {flag, quality});
    cv::cvtColor(cv::imdecode(bytes, cv::IMREAD_COLOR), bgr, cv::COLOR_BGR2RGB);
    return bgr;
}

inline cv::Mat Gained(cv::Mat const& rgb, double gain)
{
    cv::Mat out;
    rgb.convertTo(out, -1, gain, 0);
    return out;
}

// Trimmed by `fraction` of the width and of the height, half on each side or all at the top left.
inline cv::Mat Cropped(cv::Mat const& rgb, double fraction, bool even)
{
    int const dx = static_cast<int>(rgb.cols * fraction), dy = static_cast<int>(rgb.rows * fraction);
    return rgb(cv::Rect(even ? dx / 2 : dx, even ? dy / 2 : dy, rgb.cols - dx, rgb.rows - dy)).clone();
}

// Turned about its centre; the corners the turn uncovers keep the photo as it was.
inline cv::Mat Turned(cv::Mat const& rgb, double degrees)
{
    cv::Mat out = rgb.clone();
    cv::warpAffine(rgb, out, cv::getRotationMatrix2D(cv::Point2f(rgb.cols / 2.0f, rgb.rows / 2.0f), degrees, 1),
                   rgb.size(), cv::INTER_LINEAR, cv::BORDER_TRANSPARENT);
    return out;
}

// Turned about its centre as an editor turns a photo without trimming it: the uncovered corners are black.
inline cv::Mat TurnedOnBlack(cv::Mat const& rgb, double degrees)
{
    cv::Mat out;
    cv::warpAffine(rgb, out, cv::getRotationMatrix2D(cv::Point2f(rgb.cols / 2.0f, rgb.rows / 2.0f), degrees, 1),
                   rgb.size(), cv::INTER_LINEAR, cv::BORDER_CONSTANT, cv::Scalar::all(0));
    return out;
}

inline cv::Mat Grey(cv::Mat const& rgb)
{
    cv::Mat grey, out;
    cv::cvtColor(rgb, grey, cv::COLOR_RGB2GRAY);
    cv::cvtColor(grey, out, cv::COLOR_GRAY2RGB);
    return out;
}

inline cv::Mat Noisier(cv::Mat const& rgb)
{
    std::mt19937 random(static_cast<unsigned>(rgb.cols * 31 + rgb.rows));
    std::normal_distribution<float> noise(0, 15);
    cv::Mat out = rgb.clone();
    for (int y = 0; y < out.rows; ++y) {
        uchar* row = out.ptr<uchar>(y);
        for (int x = 0; x < out.cols * 3; ++x)
            row[x] = cv::saturate_cast<uchar>(row[x] + noise(random));
    }
    return out;
}

inline cv::Mat Fitted(cv::Mat const& rgb)
{
    cv::Mat out;
    cv::resize(rgb, out, cv::Size(1600, 1200), 0, 0, cv::INTER_AREA);
    return out;
}

// A bright disc (or crescent) on black, at one of 80 places (a grid of 40 and the same grid moved by
// half a step) and in one of 3 sizes.
inline cv::Mat Disc(cv::Mat const& photo, int k, bool crescent)
{
    cv::Mat const source = Fitted(photo);
    int const radius = static_cast<int>(source.rows * (0.07 + 0.04 * (k % 3)));
    int const moved = (k / 40) % 2;
    cv::Point const centre(static_cast<int>(source.cols * (0.12 + 0.108 * (k % 8) + 0.054 * moved)),
                           static_cast<int>(source.rows * (0.2 + 0.15 * ((k / 8) % 5) + 0.075 * moved)));
    cv::Mat mask = cv::Mat::zeros(source.size(), CV_8U);
    cv::circle(mask, centre, radius, 255, -1);
    if (crescent)
        cv::circle(mask, centre + cv::Point(radius / 2, -radius / 4), radius, 0, -1);
    cv::Mat grey, bright;
    cv::cvtColor(source, grey, cv::COLOR_RGB2GRAY);
    grey.convertTo(grey, -1, 0.5, 140);
    cv::cvtColor(grey, bright, cv::COLOR_GRAY2RGB);
    cv::Mat out = cv::Mat::zeros(source.size(), CV_8UC3);
    bright.copyTo(out, mask);
    return out;
}

// The photo's light, blurred to a thermal camera's blobs, in false colours.
inline cv::Mat Thermal(cv::Mat const& photo, int k)
{
    cv::Mat grey, blurred, coloured, out;
    cv::cvtColor(Fitted(photo), grey, cv::COLOR_RGB2GRAY);
    cv::GaussianBlur(grey, blurred, cv::Size(), 25);
    cv::normalize(blurred, grey, 0, 255, cv::NORM_MINMAX);
    cv::ColormapTypes const maps[] = {cv::COLORMAP_JET, cv::COLORMAP_INFERNO, cv::COLORMAP_HOT};
    cv::applyColorMap(grey, coloured, maps[k % 3]);
    cv::cvtColor(coloured, out, cv::COLOR_BGR2RGB);
    return out;
}

// A pale sky (the photo's upper half, faint) over a dark hill whose outline follows the photo's columns.
inline cv::Mat Sky(cv::Mat const& photo, int k)
{
    cv::Mat const source = Fitted(photo);
    int const h = source.rows, w = source.cols;
    cv::Mat grey, columns, smooth;
    cv::cvtColor(source, grey, cv::COLOR_RGB2GRAY);
    cv::reduce(grey, columns, 0, cv::REDUCE_AVG, CV_32F);
    cv::GaussianBlur(columns, smooth, cv::Size(), w / 40.0);
    cv::normalize(smooth, columns, 0, 1, cv::NORM_MINMAX);
    double const low = 0.03 + 0.03 * (k % 4), high = 0.15 + 0.1 * (k % 4) + 0.05 * ((k / 4) % 3);
    cv::Mat top;
    cv::resize(source(cv::Rect(0, 0, w, h / 2)), top, source.size(), 0, 0, cv::INTER_AREA);
    cv::Vec3d const tint(205 - 20 * (k % 3), 222 - 10 * (k % 3), 240);
    cv::Mat out(source.size(), CV_8UC3);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            bool const land = y >= static_cast<int>(h * (1 - low - (high - low) * columns.at<float>(0, x)));
            for (int c = 0; c < 3; ++c)
                out.at<cv::Vec3b>(y, x)[c] =
                    cv::saturate_cast<uchar>(land ? source.at<cv::Vec3b>(y, x)[c] * 0.3
                                                  : tint[c] * 0.8 + top.at<cv::Vec3b>(y, x)[c] * 0.2 - 35.0 * y / h);
        }
    return out;
}

// An area, bar or line chart on white of the photo's column (or row) means, its axes placed by k.
inline cv::Mat Chart(cv::Mat const& photo, int k)
{
    cv::Mat grey, means, profile;
    cv::cvtColor(Fitted(photo), grey, cv::COLOR_RGB2GRAY);
    cv::reduce(grey, means, k % 2 == 0 ? 0 : 1, cv::REDUCE_AVG, CV_32F);
    cv::normalize(means.reshape(1, 1), profile, 0, 255, cv::NORM_MINMAX);
    int const w = grey.cols, h = grey.rows;
    cv::Mat out(h, w, CV_8UC3, cv::Scalar(255, 255, 255));
    int const x0 = static_cast<int>(w * (0.06 + 0.03 * (k % 4))),
              x1 = static_cast<int>(w * (0.94 - 0.03 * ((k / 4) % 3)));
    int const y0 = static_cast<int>(h * (0.1 + 0.04 * (k % 3))), y1 = static_cast<int>(h * (0.9 - 0.03 * (k % 5)));
    cv::line(out, {x0, y1}, {x1, y1}, cv::Scalar(0, 0, 0), 3);
    cv::line(out, {x0, y0}, {x0, y1}, cv::Scalar(0, 0, 0), 3);
    std::vector<cv::Point> points;
    for (int i = 0; i < 60; ++i) {
        float const value = profile.at<float>(0, i * (profile.cols - 1) / 59);
        points.emplace_back(x0 + (x1 - x0) * i / 59, static_cast<int>(y1 - (y1 - y0) * value / 255));
    }
    if (k % 3 == 0) {
        std::vector<cv::Point> area = points;
        area.emplace_back(x1, y1);
        area.emplace_back(x0, y1);
        cv::fillPoly(out, std::vector<std::vector<cv::Point>>{area}, cv::Scalar(90, 160, 230));
    } else if (k % 3 == 1) {
        for (std::size_t i = 0; i < points.size(); i += 5)
            cv::rectangle(out, points[i], {points[i].x + (x1 - x0) / 16, y1}, cv::Scalar(200, 120, 60), -1);
    }
    cv::polylines(out, points, false, cv::Scalar(30, 80, 200), 6);
    return out;
}

} // namespace PhotoCopyDetail

inline std::vector<PhotoCopyKind> const& PhotoCopyKinds()
{
    using namespace PhotoCopyDetail;
    static std::vector<PhotoCopyKind> const kinds{
        {"60 %",
         [](cv::Mat const& i) {
             cv::Mat out;
             cv::resize(i, out, cv::Size(i.cols * 6 / 10, i.rows * 6 / 10), 0, 0, cv::INTER_AREA);
             return out;
         }},
        {"JPEG 40", [](cv::Mat const& i) { return Encoded(i, ".jpg", cv::IMWRITE_JPEG_QUALITY, 40); }},
        {"JPEG 60", [](cv::Mat const& i) { return Encoded(i, ".jpg", cv::IMWRITE_JPEG_QUALITY, 60); }},
        {"JPEG 75", [](cv::Mat const& i) { return Encoded(i, ".jpg", cv::IMWRITE_JPEG_QUALITY, 75); }},
        {"JPEG 95", [](cv::Mat const& i) { return Encoded(i, ".jpg", cv::IMWRITE_JPEG_QUALITY, 95); }},
        {"WebP 50", [](cv::Mat const& i) { return Encoded(i, ".webp", cv::IMWRITE_WEBP_QUALITY, 50); }},
        {"10 % even crop", [](cv::Mat const& i) { return Cropped(i, 0.10, true); }},
        {"5 % corner crop", [](cv::Mat const& i) { return Cropped(i, 0.05, false); }},
        {"3 degree turn", [](cv::Mat const& i) { return Turned(i, 3); }},
        {"3 degree turn on black", [](cv::Mat const& i) { return TurnedOnBlack(i, 3); }},
        {"brightness +10 %", [](cv::Mat const& i) { return Gained(i, 1.1); }},
        {"brightness -10 %", [](cv::Mat const& i) { return Gained(i, 0.9); }},
        {"brightness +30 %", [](cv::Mat const& i) { return Gained(i, 1.3); }},
        {"brightness -30 %", [](cv::Mat const& i) { return Gained(i, 0.7); }},
        {"grey", Grey},
        {"blur 1.5",
         [](cv::Mat const& i) {
             cv::Mat out;
             cv::GaussianBlur(i, out, cv::Size(), 1.5);
             return out;
         }},
        {"noise 15", Noisier}};
    return kinds;
}

inline std::vector<FlatFrameKind> const& FlatFrameKinds()
{
    using namespace PhotoCopyDetail;
    static std::vector<FlatFrameKind> const kinds{
        {"disc", [](cv::Mat const& i, int k) { return Disc(i, k, false); }},
        {"crescent", [](cv::Mat const& i, int k) { return Disc(i, k, true); }},
        {"thermal", Thermal},
        {"sky", Sky},
        {"chart", Chart},
        {"dark", [](cv::Mat const& i, int k) { return Gained(Fitted(i), 0.06 + 0.02 * (k % 3)); }}};
    return kinds;
}

} // namespace Kelvor::TestSupport
