#pragma once

#include "BriskenUI/Engine/AsyncRequestManager/IProcessDataManagerCallBack.h"

#include <QImage>

#include <algorithm>
#include <cmath>
#include <random>
#include <string>
#include <utility>
#include <vector>

namespace Kelvor::Brisken::Test {

// The analysis tests' queue mode of every step.
constexpr int ALL_STEPS = -1;
// A real network of Debian's libonnx-testdata that the stand-in tagger is given as its model.
inline std::string const TAGGER_STAND_IN_MODEL =
    "/usr/share/libonnx-testdata/data/node/test_globalaveragepool/model.onnx";

class NoAnalysisCallBack : public IProcessDataManagerCallBack {
public:
    void SimilarPhotoUpdated() override {}
};

// Every byte of a three-bytes-a-pixel photo times numerator / denominator, rounded and kept below 256.
inline QImage Gained(QImage image, int numerator, int denominator)
{
    for (int y = 0; y < image.height(); ++y) {
        uchar* line = image.scanLine(y);
        for (int x = 0; x < image.width() * 3; ++x)
            line[x] = static_cast<uchar>(std::min(255, (line[x] * numerator + denominator / 2) / denominator));
    }
    return image;
}

// Every byte of a three-bytes-a-pixel photo 10 % brighter.
inline QImage Brightened(QImage image)
{
    return Gained(std::move(image), 11, 10);
}

// Blurred with a Gaussian of that sigma, row then column; the border repeats the edge pixel.
inline QImage Blurred(QImage const& image, double sigma = 2)
{
    int const radius = static_cast<int>(std::ceil(3 * sigma));
    std::vector<double> weights;
    double total = 0;
    for (int i = -radius; i <= radius; ++i)
        total += weights.emplace_back(std::exp(-i * i / (2 * sigma * sigma)));
    auto pass = [&](QImage const& from, bool rows) {
        QImage to = from;
        for (int y = 0; y < from.height(); ++y)
            for (int x = 0; x < from.width(); ++x)
                for (int c = 0; c < 3; ++c) {
                    double sum = 0;
                    for (int i = -radius; i <= radius; ++i) {
                        int const sx = rows ? std::clamp(x + i, 0, from.width() - 1) : x;
                        int const sy = rows ? y : std::clamp(y + i, 0, from.height() - 1);
                        sum += weights[i + radius] * from.constScanLine(sy)[sx * 3 + c];
                    }
                    to.scanLine(y)[x * 3 + c] = static_cast<uchar>(std::lround(sum / total));
                }
        return to;
    };
    return pass(pass(image, true), false);
}

// Under Gaussian noise of that sigma in every channel.
inline QImage Noisy(QImage image, double sigma = 25, unsigned seed = 25)
{
    std::mt19937 random(seed);
    std::normal_distribution<double> noise(0, sigma);
    for (int y = 0; y < image.height(); ++y) {
        uchar* line = image.scanLine(y);
        for (int x = 0; x < image.width() * 3; ++x)
            line[x] = static_cast<uchar>(std::clamp<long>(std::lround(line[x] + noise(random)), 0, 255));
    }
    return image;
}

} // namespace Kelvor::Brisken::Test
