#include "Ombral/DeepNeuralModel.h"

#include "Ombral/ImageSignature.h"
#include "Ombral/TurnedCorners.h"

#include "Velmora/Exception.h"
#include "Velmora/Interruption.h"
#include "Velmora/ModelManifest.h"
#include "Velmora/ioPath.h"

#include <opencv2/core.hpp>
#include <opencv2/dnn.hpp>
#include <opencv2/imgproc.hpp>
#include <opencv2/ml.hpp>
#include <opencv2/quality/qualitybrisque.hpp>

#include <glog/logging.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <filesystem>
#include <functional>
#include <iterator>
#include <limits>
#include <list>
#include <mutex>
#include <numeric>
#include <optional>
#include <sstream>
#include <vector>

namespace Kelvor::Neural {
namespace {

std::string Lower(std::string text)
{
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
    return text;
}

[[noreturn]] void Fail(std::string const& what, std::string const& path)
{
    VELMORA_THROW(Core::CoreException, what + ": " + path, path);
}

// The checked bytes of the companion file of that extension, when there is one.
std::vector<char> Companion(ioPath const& path, char const* extension)
{
    ioPath companion = path;
    companion.replace_extension(ioPath(extension));
    if (!companion.exists())
        return {};
    return Core::ModelManifest::ReadChecked(companion);
}

cv::dnn::Net ReadNet(ioPath const& path)
{
    std::string const extension = Lower(path.extension().utf8string());
    if (extension != ".onnx" && extension != ".dat" && extension != ".pb" && extension != ".prototxt")
        Fail("Model file of an unknown kind", path.utf8string());
    // The readers get exactly the bytes that were checked; they never open the files themselves.
    std::vector<char> const model = Core::ModelManifest::ReadChecked(path);
    if (extension == ".onnx" || extension == ".dat")
        return cv::dnn::readNetFromONNX(model.data(), model.size());
    if (extension == ".pb") {
        auto const config = Companion(path, ".pbtxt");
        return cv::dnn::readNetFromTensorflow(model.data(), model.size(), config.empty() ? nullptr : config.data(),
                                              config.size());
    }
    auto const weights = Companion(path, ".caffemodel");
    return cv::dnn::readNetFromCaffe(model.data(), model.size(), weights.empty() ? nullptr : weights.data(),
                                     weights.size());
}

std::vector<double> Numbers(std::string const& text, std::string const& path)
{
    std::vector<double> values;
    std::stringstream stream(text);
    std::string item;
    while (std::getline(stream, item, ',')) {
        try {
            std::size_t used = 0;
            values.push_back(std::stod(item, &used));
            if (used != item.size())
                throw std::invalid_argument(item);
        } catch (std::exception const&) {
            Fail("Model manifest entry holds a bad number '" + item + "'", path);
        }
    }
    return values;
}

// The size and modification time of a file, or nothing when it is absent.
std::string FileStamp(ioPath const& path)
{
    std::error_code error;
    auto const size = std::filesystem::file_size(path.utf8string(), error);
    if (error)
        return "-";
    auto const time = std::filesystem::last_write_time(path.utf8string(), error).time_since_epoch().count();
    return std::to_string(size) + "@" + std::to_string(time);
}

// What a loaded network was read from: the files as they were, their listed digest and the input size.
std::string NetKey(ioPath const& path, std::string const& sha256, int width, int height)
{
    std::string key = path.utf8string() + "|" + FileStamp(path) + "|" + sha256;
    for (char const* extension : {".pbtxt", ".caffemodel"})
        key += "|" + FileStamp(ioPath(path).replace_extension(ioPath(extension)));
    return key + "|" + std::to_string(width) + "x" + std::to_string(height);
}

// Networks of models that went, kept per file and input size for the next model of the same, so that a
// caller switching between a few input sizes reads and checks each file once. A network belongs to one
// model at a time: it is taken out while in use.
class IdleNets {
public:
    static IdleNets& Instance()
    {
        static IdleNets nets;
        return nets;
    }

    std::optional<cv::dnn::Net> Take(std::string const& key)
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        auto const found = std::find_if(m_nets.begin(), m_nets.end(), [&](auto const& n) { return n.first == key; });
        if (found == m_nets.end())
            return std::nullopt;
        cv::dnn::Net net = found->second;
        m_nets.erase(found);
        return net;
    }

    void Give(std::string const& key, cv::dnn::Net const& net)
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_nets.emplace_front(key, net);
        if (m_nets.size() > LIMIT)
            m_nets.pop_back();
    }

private:
    static constexpr std::size_t LIMIT = 8;
    std::mutex m_mutex;
    std::list<std::pair<std::string, cv::dnn::Net>> m_nets; // the most recent first
};

// The file of a companion that a manifest entry names: a bare file name beside the model, never a path.
ioPath Beside(ioPath const& model, std::string const& name)
{
    if (name.empty() || name.find('/') != std::string::npos || name == "." || name == "..")
        Fail("Model manifest entry names a bad companion file '" + name + "'", model.utf8string());
    return model.parent_path() / ioPath(name);
}

// BRISQUE from its checked support-vector model and its checked feature ranges (entry option "range").
cv::Ptr<cv::quality::QualityBRISQUE> ReadBrisque(ioPath const& path, Core::ModelManifest::Entry const& entry)
{
    ioPath const rangePath = Beside(path, entry.Option("range"));
    std::vector<char> const model = Core::ModelManifest::ReadChecked(path);
    std::vector<char> const range = Core::ModelManifest::ReadChecked(rangePath);
    cv::Ptr<cv::ml::SVM> svm;
    cv::Mat ranges;
    try {
        cv::FileStorage modelText(std::string(model.begin(), model.end()),
                                  cv::FileStorage::READ | cv::FileStorage::MEMORY);
        svm = cv::ml::SVM::create();
        svm->read(modelText.getFirstTopLevelNode());
        cv::FileStorage rangeText(std::string(range.begin(), range.end()),
                                  cv::FileStorage::READ | cv::FileStorage::MEMORY);
        rangeText["range"] >> ranges;
    } catch (cv::Exception const& e) {
        Fail(std::string("Model file cannot be read as a BRISQUE model (") + e.what() + ")", path.utf8string());
    }
    if (!svm->isTrained() || svm->getVarCount() <= 0)
        Fail("Model file holds no trained BRISQUE model", path.utf8string());
    if (ranges.type() != CV_32F || ranges.rows != 2 || ranges.cols != svm->getVarCount())
        Fail("Range file does not fit its BRISQUE model", rangePath.utf8string());
    return cv::quality::QualityBRISQUE::create(svm, ranges);
}

// Immerkaer's estimate of the noise sigma from the mean absolute response to the difference of two
// Laplacians, over the 16 x 16 blocks of the frame: their tenth percentile (the floor, in the flattest
// parts, where only noise shows) and their ninetieth (the edges, which blur lowers).
struct FineDetail {
    double mean = 0;
    double floor = 0;
    double edges = 0;
};

FineDetail MeasureFineDetail(cv::Mat const& gray)
{
    FineDetail detail;
    if (gray.cols < 3 || gray.rows < 3)
        return detail;
    // The difference of the two Laplacians, [1 -2 1; -2 4 -2; 1 -2 1], is [1 -2 1] across and down.
    cv::Mat const taps = (cv::Mat_<float>(3, 1) << 1, -2, 1);
    constexpr int BLOCK = 16;
    // The response inside the frame's outer pixels, a strip of block rows at a time (each strip read with
    // the rows beside it that the filter reaches), so that a large photo needs a few megabytes instead of a
    // plane of floats of its size: the blocks' means and the sum over the whole inside.
    int const width = gray.cols - 2, height = gray.rows - 2;
    int const across = width / BLOCK, down = height / BLOCK;
    constexpr int STRIP = 16 * BLOCK;
    double const toSigma = std::sqrt(CV_PI / 2) / 6.0;
    double sum = 0;
    std::vector<float> blocks;
    blocks.reserve(static_cast<std::size_t>(across) * down);
    cv::Mat response, means;
    for (int top = 0; top < height; top += STRIP) {
        Core::CheckInterruption();
        int const rows = std::min(STRIP, height - top);
        // Rows top .. top + rows + 1 of the frame hold the strip's inside rows and the rows beside them.
        cv::sepFilter2D(gray(cv::Rect(0, top, gray.cols, rows + 2)), response, CV_32F, taps, taps);
        cv::Mat inner = response(cv::Rect(1, 1, width, rows));
        cv::absdiff(inner, cv::Scalar::all(0), inner);
        sum += cv::sum(inner)[0];
        int const blockRows = rows / BLOCK;
        if (across == 0 || blockRows == 0)
            continue;
        // The area resize by a whole factor averages each block.
        cv::resize(inner(cv::Rect(0, 0, across * BLOCK, blockRows * BLOCK)), means, cv::Size(across, blockRows), 0, 0,
                   cv::INTER_AREA);
        blocks.insert(blocks.end(), means.begin<float>(), means.end<float>());
    }
    detail.mean = sum / (static_cast<double>(width) * height) * toSigma;
    if (across == 0 || down == 0)
        return detail;
    // The floor leaves out the blocks clipped at white (by the sensor or a brighter copy), which show no
    // detail however noisy the photo, unless nothing else is left. (A black surround stays: a crop that
    // leaves some of it out must not pass for a cleaner photo.)
    cv::Mat levels;
    cv::resize(gray(cv::Rect(1, 1, across * BLOCK, down * BLOCK)), levels, cv::Size(across, down), 0, 0,
               cv::INTER_AREA);
    levels.convertTo(levels, CV_32F);
    std::vector<float> unclipped;
    unclipped.reserve(blocks.size());
    for (std::size_t i = 0; i < blocks.size(); ++i) {
        float const level = levels.at<float>(static_cast<int>(i / across), static_cast<int>(i % across));
        if (level < 247)
            unclipped.push_back(blocks[i]);
    }
    auto& floorBlocks = unclipped.empty() ? blocks : unclipped;
    auto const tenth = floorBlocks.begin() + static_cast<std::ptrdiff_t>(floorBlocks.size() / 10);
    std::nth_element(floorBlocks.begin(), tenth, floorBlocks.end());
    detail.floor = *tenth * toSigma;
    auto const ninetieth = blocks.begin() + static_cast<std::ptrdiff_t>(blocks.size() * 9 / 10);
    std::nth_element(blocks.begin(), ninetieth, blocks.end());
    detail.edges = *ninetieth * toSigma;
    return detail;
}

// The frame's centre, at most `side` square, on the frame's own 8 x 8 grid.
cv::Mat CentreWindow(cv::Mat const& frame, int side)
{
    if (side <= 0 || (frame.cols <= side && frame.rows <= side))
        return frame;
    int const width = std::min(side, frame.cols);
    int const height = std::min(side, frame.rows);
    return frame(cv::Rect((frame.cols - width) / 2 / 8 * 8, (frame.rows - height) / 2 / 8 * 8, width, height));
}

// The middle band of a frame, the difference of its luma blurred with sigmas of 1 and 2: the lower
// frequencies of an 8 x 8 block, which a camera's quantisation still passes where it has zeroed the
// highest (which the second difference of MeasureFineDetail sees), and which a turn's interpolation
// barely touches. Measured over the 16 x 16 blocks of the frame: `noise`, the
// median deviation of the band over the tenth of the blocks that are flattest by the gradient of a copy
// blurred with a sigma of 4 (taken at half the scale; noise does not reach it, so that a noisier shot is
// judged on the same parts of the scene as a clean one, where what shows is the noise the compression has
// kept; a block whose mean is within 8 of black or white, where the sensor clipped, is not among them);
// `edges`, the band's 99th percentile over all blocks.
struct MiddleBand {
    double noise = 0;
    double edges = 0;
    // The finest band, the luma less its blur of sigma 0.7: its median deviation over the same flattest
    // blocks, and its 99th percentile over the blocks that are not clipped and lie inside the frame's outer
    // 8 % on each side, where a turn's corners and seams fall.
    double fineNoise = 0;
    double fineEdges = 0;
};

// The value `numerator / denominator` of the way up the values (which it reorders).
float Quantile(std::vector<float>& values, std::size_t numerator, std::size_t denominator)
{
    auto const at = values.begin() +
                    static_cast<std::ptrdiff_t>(std::min(values.size() - 1, values.size() * numerator / denominator));
    std::nth_element(values.begin(), at, values.end());
    return *at;
}

// The median deviation of the flattest tenth of the blocks, each a (slope, deviation); reorders them.
float FlattestMedian(std::vector<std::pair<float, float>>& blocks)
{
    auto const flattest = blocks.begin() + static_cast<std::ptrdiff_t>(std::max<std::size_t>(1, blocks.size() / 10));
    std::nth_element(blocks.begin(), flattest - 1, blocks.end());
    std::vector<float> deviations;
    deviations.reserve(static_cast<std::size_t>(flattest - blocks.begin()));
    std::transform(blocks.begin(), flattest, std::back_inserter(deviations), [](auto const& b) { return b.second; });
    return Quantile(deviations, 1, 2);
}

MiddleBand MeasureMiddleBand(cv::Mat const& gray)
{
    MiddleBand band;
    constexpr int BLOCK = 16;
    int const across = gray.cols / BLOCK, down = gray.rows / BLOCK;
    if (across == 0 || down == 0)
        return band;
    std::vector<std::pair<float, float>> blocks; // (slope, deviation of the band)
    std::vector<std::pair<float, float>> fine; // (slope, deviation of the finest band)
    std::vector<float> inside; // the finest band's deviation inside the border
    int const borderX = std::max(1, across * 8 / 100), borderY = std::max(1, down * 8 / 100);
    blocks.reserve(static_cast<std::size_t>(across) * down);
    fine.reserve(blocks.capacity());
    // A strip of block rows at a time, with rows of the frame above and below it beyond the reach of the
    // blurs and the gradient, so that a large photo needs a few megabytes instead of several copies of
    // itself, and each block's values are those of the whole frame.
    constexpr int STRIP = 16 * BLOCK;
    constexpr int MARGIN = 24;
    int const width = across * BLOCK;
    cv::Mat luma, blurred, wider, half, smooth, dx, dy, power, slope, level, finest, finePower;
    for (int top = 0; top < down * BLOCK; top += STRIP) {
        Core::CheckInterruption();
        int const bottom = std::min(top + STRIP, down * BLOCK);
        int const from = std::max(top - MARGIN, 0), to = std::min(bottom + MARGIN, gray.rows / 2 * 2);
        gray(cv::Rect(0, from, width, to - from)).convertTo(luma, CV_32F);
        cv::GaussianBlur(luma, blurred, cv::Size(), 1.0, 0.0, cv::BORDER_REFLECT_101);
        cv::GaussianBlur(luma, wider, cv::Size(), 2.0, 0.0, cv::BORDER_REFLECT_101);
        cv::GaussianBlur(luma, finest, cv::Size(), 0.7, 0.0, cv::BORDER_REFLECT_101);
        int const rows = (bottom - top) / BLOCK;
        cv::Rect const inner(0, top - from, width, bottom - top);
        cv::Mat difference = blurred(inner) - wider(inner);
        difference = difference.mul(difference);
        // The area resize by a whole factor averages each block (and each 2 x 2 square for the half scale).
        cv::resize(difference, power, cv::Size(across, rows), 0, 0, cv::INTER_AREA);
        cv::Mat fineDifference = luma(inner) - finest(inner);
        fineDifference = fineDifference.mul(fineDifference);
        cv::resize(fineDifference, finePower, cv::Size(across, rows), 0, 0, cv::INTER_AREA);
        cv::resize(luma(inner), level, cv::Size(across, rows), 0, 0, cv::INTER_AREA);
        cv::resize(luma, half, cv::Size(width / 2, (to - from) / 2), 0, 0, cv::INTER_AREA);
        cv::GaussianBlur(half, smooth, cv::Size(), 2.0, 0.0, cv::BORDER_REFLECT_101);
        cv::Sobel(smooth, dx, CV_32F, 1, 0);
        cv::Sobel(smooth, dy, CV_32F, 0, 1);
        cv::Rect const halfInner(0, (top - from) / 2, width / 2, (bottom - top) / 2);
        cv::magnitude(dx(halfInner), dy(halfInner), smooth);
        cv::resize(smooth, slope, cv::Size(across, rows), 0, 0, cv::INTER_AREA);
        // Where the sensor clipped (or a brighter copy did) no noise shows: such a block is never taken for a
        // flat one.
        for (int y = 0; y < rows; ++y)
            for (int x = 0; x < across; ++x) {
                float const mean = level.at<float>(y, x);
                bool const clipped = mean <= 8 || mean >= 247;
                float const key = clipped ? std::numeric_limits<float>::infinity() : slope.at<float>(y, x);
                blocks.emplace_back(key, std::sqrt(std::max(power.at<float>(y, x), 0.0f)));
                float const fineDeviation = std::sqrt(std::max(finePower.at<float>(y, x), 0.0f));
                fine.emplace_back(key, fineDeviation);
                int const row = top / BLOCK + y;
                if (!clipped && x >= borderX && x < across - borderX && row >= borderY && row < down - borderY)
                    inside.push_back(fineDeviation);
            }
    }
    band.noise = FlattestMedian(blocks);
    band.fineNoise = FlattestMedian(fine);
    if (inside.empty())
        std::transform(fine.begin(), fine.end(), std::back_inserter(inside), [](auto const& b) { return b.second; });
    band.fineEdges = Quantile(inside, 99, 100);
    std::vector<float> deviations;
    deviations.reserve(blocks.size());
    std::transform(blocks.begin(), blocks.end(), std::back_inserter(deviations),
                   [](auto const& b) { return b.second; });
    band.edges = Quantile(deviations, 99, 100);
    return band;
}

// The sigma of the white noise in a frame: a block's noise estimate halves at half the scale, a texture's
// keeps up, so twice what the floor loses at half the scale is the noise.
double NoiseSigma(cv::Mat const& gray, FineDetail const& detail)
{
    if (gray.cols < 2 || gray.rows < 2)
        return 0;
    cv::Mat half;
    cv::resize(gray, half, cv::Size(gray.cols / 2, gray.rows / 2), 0, 0, cv::INTER_AREA);
    return std::max(0.0, 2 * (detail.floor - MeasureFineDetail(half).floor));
}

// The side of the small copy in which a turn's corners are looked for, as the image signature looks for them.
constexpr int TURN_SIDE = 512;

// The share of the frame that is white in one of its colours: its brightest colour, as a mean over 9 x 9
// pixels (so that highlights that a noisier shot's noise breaks up, or a turn's interpolation softens,
// still count), at 245 or more.
double WhiteShare(cv::Mat const& frame)
{
    constexpr int SIDE = 9;
    constexpr double WHITE = 245;
    // The mean is taken a strip of rows at a time (each strip's border read from the rows beside it), so
    // that a large photo needs one plane of its size beside the frame, not several.
    constexpr int STRIP = 256;
    cv::Mat bytes = frame;
    if (frame.depth() != CV_8U)
        frame.convertTo(bytes, CV_8U, frame.depth() == CV_16U ? 1.0 / 257 : 1.0);
    int const channels = bytes.channels(), colours = std::min(channels, 3);
    cv::Mat brightest(bytes.size(), CV_8U);
    for (int y = 0; y < bytes.rows; ++y) {
        if (y % STRIP == 0)
            Core::CheckInterruption();
        unsigned char const* in = bytes.ptr<unsigned char>(y);
        unsigned char* out = brightest.ptr<unsigned char>(y);
        for (int x = 0; x < bytes.cols; ++x, in += channels) {
            unsigned char most = in[0];
            for (int c = 1; c < colours; ++c)
                most = std::max(most, in[c]);
            out[x] = most;
        }
    }
    std::size_t white = 0;
    cv::Mat mean;
    for (int top = 0; top < brightest.rows; top += STRIP) {
        Core::CheckInterruption();
        cv::blur(brightest(cv::Rect(0, top, brightest.cols, std::min(STRIP, brightest.rows - top))), mean,
                 cv::Size(SIDE, SIDE));
        white += static_cast<std::size_t>(cv::countNonZero(mean >= WHITE));
    }
    return static_cast<double>(white) / static_cast<double>(brightest.total());
}

// The part of the quality score that the pixels answer to, lower is better, in hundredths of BRISQUE's
// scale (README, "Models"; the file's own part is added by the analysis): 0.7 of BRISQUE's score on the
// centre window at the frame's own scale, so that noise and blur of a large photo are not scaled away (and
// so that the texture it takes noise for on a smooth scene does not outweigh the noise measured below); 60
// for every halving of the pixel count below 100 million, so that a smaller copy, whose faults scaling has
// hidden, never passes for the photo; 20 for every halving of the sharpness, the finest band's edges inside
// the frame's border less its noise in the flattest parts (in quadrature) taken against the photo's
// contrast (so that a brighter copy, whose every difference grows with it, the corners and seams of a
// turned one, and a noisier shot, whose noise is in its edges as in its flat parts, gain nothing), and 20
// for every halving of the middle band's sharpness, its edges less its noise (in quadrature) taken against
// the contrast; 10 for each step of white-noise sigma, 20 for every doubling of the floor, the detail in
// the flattest parts, where a clean photo shows none, and 30 for every doubling of the middle band's noise
// as a share of its edges above 0.01 (a share, so that a blurred shot, which has less of both, does not
// pass for a cleaner one), which shows the noise a camera's compression has smoothed where the second
// difference no longer does; 100 for the black corners a turn uncovers; and 5 for every doubling of the
// share of the frame at white above 0.01: highlights that a brighter copy clipped where its photo held them.
float BrisqueQuality(cv::quality::QualityBRISQUE& model, cv::Mat const& frame, int side, std::string const& path)
{
    cv::Mat const window = CentreWindow(frame, side);
    double brisque = 100;
    try {
        brisque = model.compute(window)[0];
    } catch (cv::Exception const& e) {
        Fail(std::string("The BRISQUE model failed to run (") + e.what() + ")", path);
    }
    if (!std::isfinite(brisque))
        Fail("The BRISQUE model gave no score", path);
    // Detail and noise of the whole frame: a copy may differ from its photo anywhere.
    Core::CheckInterruption();
    cv::Mat gray;
    cv::cvtColor(frame, gray, cv::COLOR_BGR2GRAY);
    auto const detail = MeasureFineDetail(gray);
    Core::CheckInterruption();
    double const noise = NoiseSigma(gray, detail);
    auto const band = MeasureMiddleBand(gray);
    cv::Scalar mean, deviation;
    cv::meanStdDev(gray, mean, deviation);
    // Sharpness as in a photo of a usual contrast, a luma deviation of 50.
    constexpr double USUAL_CONTRAST = 50;
    constexpr double LEAST = 0.05;
    constexpr double LEAST_SHARE = 0.01;
    constexpr double NOISE_SHARE = 0.01;
    double const contrast = std::max(deviation[0], 1.0);
    double const sharpness =
        std::sqrt(std::max(band.fineEdges * band.fineEdges - band.fineNoise * band.fineNoise, 0.0)) * USUAL_CONTRAST /
        contrast;
    double const bandSharpness =
        std::sqrt(std::max(band.edges * band.edges - band.noise * band.noise, 0.0)) * USUAL_CONTRAST / contrast;
    double const noiseShare = band.noise / std::max(band.edges, LEAST);
    double const pixels = static_cast<double>(frame.cols) * frame.rows;
    // The black corners of a turn, which a camera's own frame never shows: a turned copy, whose interpolation
    // and corners the measures above can take for a cleaner or sharper photo.
    Core::CheckInterruption();
    cv::Mat small;
    cv::resize(gray, small, cv::Size(TURN_SIDE, TURN_SIDE), 0, 0, cv::INTER_AREA);
    double const turned = FindTurnedCorners(small) ? 1 : 0;
    constexpr double WHITE_SHARE = 0.01;
    double const white = WhiteShare(frame);
    double const points =
        0.7 * std::clamp(brisque, 0.0, 100.0) + 60 * std::log2(100e6 / pixels) -
        20 * std::log2(std::max(sharpness, LEAST) / LEAST) - 20 * std::log2(std::max(bandSharpness, LEAST) / LEAST) +
        10 * noise + 20 * std::log2(std::max(detail.floor / std::max(detail.mean, LEAST), LEAST_SHARE) / LEAST_SHARE) +
        30 * std::log2(1 + noiseShare / NOISE_SHARE) + 100 * turned + 5 * std::log2(1 + white / WHITE_SHARE);
    return static_cast<float>(points / 100);
}

constexpr int DEFAULT_FRAME_SIDE = 1024;

// The longer side of the frames a runner that is not a network takes at their own aspect; 0 for the
// frames of the loading size.
int OwnAspectSide(Core::ModelManifest::Entry const& entry, std::string const& kind, std::string const& path)
{
    std::string const aspect = entry.Option("aspect", "model");
    if (aspect == "model")
        return 0;
    if (aspect != "own")
        Fail("Model manifest entry has an unknown aspect '" + aspect + "'", path);
    if (kind == "dnn")
        Fail("A network takes frames of its own input size only", path);
    auto const side = Numbers(entry.Option("longerSide"), path);
    if (side.empty())
        return DEFAULT_FRAME_SIDE;
    if (side.size() != 1 || side.front() < 1 || side.front() > 16384 || side.front() != std::floor(side.front()))
        Fail("Model manifest entry has a bad longer side", path);
    return static_cast<int>(side.front());
}

} // namespace

struct DeepNeuralModel::Impl {
    ~Impl()
    {
        if (!net.empty())
            IdleNets::Instance().Give(key, net);
    }

    std::string path;
    int channels = 0;
    int width = 0;
    int height = 0;
    bool swapRedBlue = false;
    bool channelsLast = false;
    double scale = 1.0;
    cv::Scalar mean;
    std::string key;
    mutable cv::dnn::Net net;
    mutable cv::Ptr<cv::quality::QualityBRISQUE> brisque;
    std::unique_ptr<ImageSignature> signature;
    int frameSide = 0;
    std::vector<std::string> outputs;

    void ReadOptions(Core::ModelManifest::Entry const& entry, bool modelFlag)
    {
        std::string const order = entry.Option("channelOrder", "BGR");
        if (order != "BGR" && order != "RGB")
            Fail("Model manifest entry has an unknown channel order '" + order + "'", path);
        swapRedBlue = channels == 3 && order == "RGB";
        std::string const layout = entry.Option("layout", "NCHW");
        if (layout != "NCHW" && layout != "NHWC")
            Fail("Model manifest entry has an unknown layout '" + layout + "'", path);
        channelsLast = layout == "NHWC";
        scale = modelFlag ? 1.0 / 255 : 1.0;
        if (auto const given = Numbers(entry.Option("scale"), path); !given.empty())
            scale = given.front();
        auto const means = Numbers(entry.Option("mean"), path);
        for (std::size_t i = 0; i < means.size() && i < 4; ++i)
            mean[static_cast<int>(i)] = means[i];
        if (means.size() == 1)
            mean = cv::Scalar::all(means.front());
    }

    // The frame as the network's input: (value - mean) x scale, in the model's channel order and layout.
    cv::Mat Blob(cv::Mat const& frame) const
    {
        if (!channelsLast)
            return cv::dnn::blobFromImage(frame, scale, cv::Size(), mean, swapRedBlue, false, CV_32F);
        cv::Mat ordered = frame;
        if (swapRedBlue)
            cv::cvtColor(frame, ordered, cv::COLOR_BGR2RGB);
        cv::Mat values;
        ordered.convertTo(values, CV_32F);
        values -= mean;
        values *= scale;
        int const dims[] = {1, height, width, frame.channels()};
        return cv::Mat(4, dims, CV_32F, values.data).clone();
    }
};

DeepNeuralModel::DeepNeuralModel(std::string const& path, int channels, int width, int height, bool modelFlag)
    : m_impl(std::make_unique<Impl>())
{
    m_impl->path = path;
    m_impl->channels = channels == 3 ? 3 : 1;
    m_impl->width = width;
    m_impl->height = height;
    if (width <= 0 || height <= 0)
        Fail("A model needs an input size above zero", path);
    auto const entry = Core::ModelManifest::Find(ioPath(path));
    std::string const kind = entry.Option("kind", "dnn");
    if (kind != "dnn" && kind != "brisque" && kind != "signature")
        Fail("Model file of kind '" + kind + "' is not read by the model runner", path);
    m_impl->frameSide = OwnAspectSide(entry, kind, path);
    ioPath const file(path);
    if (!file.exists())
        Fail("Model file is missing", path);
    if (file.file_size() != entry.size)
        Fail("Model file differs in size from the one listed", path);
    if (kind == "brisque") {
        m_impl->brisque = ReadBrisque(file, entry);
        LOG(INFO) << "Loaded the BRISQUE model " << path << " for " << width << "x" << height;
        return;
    }
    if (kind == "signature") {
        if (m_impl->channels != 1)
            Fail("An image signature is made from a one-channel frame", path);
        m_impl->signature = std::make_unique<ImageSignature>(Core::ModelManifest::ReadChecked(file), path);
        if (entry.Option("colourValues", "0") != std::to_string(m_impl->signature->ColourValues()))
            Fail("The image signature's colour values differ from its manifest entry's", path);
        m_impl->channels = m_impl->signature->Channels();
        LOG(INFO) << "Loaded the image signature " << path << " for " << width << "x" << height;
        return;
    }
    m_impl->ReadOptions(entry, modelFlag);
    m_impl->key = NetKey(file, entry.sha256, width, height);
    if (auto idle = IdleNets::Instance().Take(m_impl->key)) {
        m_impl->net = *idle;
        m_impl->outputs = m_impl->net.getUnconnectedOutLayersNames();
        VLOG(1) << "Reused the network of " << path << " for " << width << "x" << height;
        return;
    }
    try {
        m_impl->net = ReadNet(file);
    } catch (cv::Exception const& e) {
        Fail(std::string("Model file cannot be read as a network (") + e.what() + ")", path);
    }
    if (m_impl->net.empty())
        Fail("Model file holds no network", path);
    m_impl->net.setPreferableBackend(cv::dnn::DNN_BACKEND_OPENCV);
    m_impl->net.setPreferableTarget(cv::dnn::DNN_TARGET_CPU);
    m_impl->outputs = m_impl->net.getUnconnectedOutLayersNames();
    LOG(INFO) << "Loaded the model " << path << " for " << width << "x" << height << "x" << m_impl->channels;
}

DeepNeuralModel::~DeepNeuralModel() = default;

int DeepNeuralModel::FrameSide() const
{
    return m_impl->frameSide;
}

bool DeepNeuralModel::TakesWholeFrames() const
{
    return m_impl->brisque && m_impl->frameSide > 0;
}

int DeepNeuralModel::FrameChannels() const
{
    return m_impl->channels;
}

std::vector<std::vector<float>> DeepNeuralModel::Predict(unsigned char const* data, unsigned long stride,
                                                         std::vector<unsigned long> const& shape) const
{
    return Predict(data, stride, m_impl->width, m_impl->height, shape);
}

std::vector<std::vector<float>> DeepNeuralModel::Predict(unsigned char const* data, unsigned long stride, int width,
                                                         int height, std::vector<unsigned long> const& shape) const
{
    auto const& m = *m_impl;
    if (!data)
        Fail("A model runs on a frame", m.path);
    bool const loadingSize = width == m.width && height == m.height;
    bool const whole = m.brisque && m.frameSide > 0 && width > 0 && height > 0;
    bool const ownAspect =
        whole || (m.frameSide > 0 && width > 0 && height > 0 && std::max(width, height) <= m.frameSide);
    if (!loadingSize && !ownAspect)
        Fail("The model runs on " + std::to_string(m.width) + "x" + std::to_string(m.height) + " frames, not " +
                 std::to_string(width) + "x" + std::to_string(height),
             m.path);
    cv::Mat const frame(height, width, CV_8UC(m.channels), const_cast<unsigned char*>(data), stride);
    Core::CheckInterruption();
    if (m.brisque)
        return {{BrisqueQuality(*m.brisque, frame, m.frameSide, m.path)}};
    if (m.signature)
        return {{0.0f}, m.signature->Compute(frame.data, stride, width, height, m.channels)};
    cv::Mat blob = m.Blob(frame);
    if (!shape.empty()) {
        auto const count = std::accumulate(shape.begin(), shape.end(), 1ul, std::multiplies<unsigned long>());
        if (count != blob.total())
            Fail("The input shape holds " + std::to_string(count) + " values where the frame gives " +
                     std::to_string(blob.total()),
                 m.path);
        std::vector<int> const dims(shape.begin(), shape.end());
        blob = blob.reshape(1, dims);
    }
    std::vector<cv::Mat> results;
    Core::CheckInterruption();
    try {
        m.net.setInput(blob);
        m.net.forward(results, m.outputs);
    } catch (cv::Exception const& e) {
        Fail(std::string("The model failed to run (") + e.what() + ")", m.path);
    }
    std::vector<std::vector<float>> outputs;
    for (auto const& result : results) {
        cv::Mat values;
        result.convertTo(values, CV_32F);
        values = values.reshape(1, 1);
        outputs.emplace_back(values.begin<float>(), values.end<float>());
    }
    return outputs;
}

} // namespace Kelvor::Neural
