#include "Ombral/ImageSignature.h"

#include "Ombral/TurnedCorners.h"

#include "Velmora/Exception.h"

#include <opencv2/core.hpp>
#include <opencv2/imgproc.hpp>

#include <algorithm>
#include <cmath>
#include <numeric>
#include <utility>

namespace Kelvor::Neural {
namespace {

constexpr int SMALLEST_SIDE = 8;
constexpr int LARGEST_SIDE = 512;
constexpr int MOST_PARTS = 16;
// Keeps a frame of one grey level (no spread) from a division by zero; its measures are then all zero.
constexpr double LEAST_SPREAD = 1e-3;

[[noreturn]] void Fail(std::string const& what, std::string const& path)
{
    VELMORA_THROW(Core::CoreException, what + ": " + path, path);
}

// The a and b of the CIE Lab colour (D65 white) of an sRGB colour in blue, green, red order, each channel
// from 0 to 1. Worked out here for the few cells a signature has: OpenCV's own conversion first builds
// tables for every colour, which takes a starved low-priority thread seconds.
std::pair<float, float> LabChroma(cv::Vec3f const& bgr)
{
    auto const linear = [](double c) { return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4); };
    double const b = linear(bgr[0]), g = linear(bgr[1]), r = linear(bgr[2]);
    double const x = (0.412453 * r + 0.357580 * g + 0.180423 * b) / 0.950456;
    double const y = 0.212671 * r + 0.715160 * g + 0.072169 * b;
    double const z = (0.019334 * r + 0.119193 * g + 0.950227 * b) / 1.088754;
    auto const f = [](double t) { return t > 0.008856 ? std::cbrt(t) : 7.787 * t + 16.0 / 116; };
    return {static_cast<float>(500 * (f(x) - f(y))), static_cast<float>(200 * (f(y) - f(z)))};
}

struct Parameters {
    int side = 0;
    int frequencies = 0;
    int spectrumSide = 0;
    int bands = 0;
    int orientations = 0;
    double whitening = 0;
    double highest = 0;
    double spectrumBlur = 0;
    int edgeSide = 0;
    double edgeBlur = 0;
    int cells = 0;
    int bins = 0;
    int structureCells = 0;
    double structureContrast = 0;
    double layoutWeight = 0;
    double edgeWeight = 0;
    double structureWeight = 0;
    double agreement = 0;
    double threshold = 0;
    int colourCells = 0;
};

char const* const KEYS[] = {
    "side",           "frequencies",       "spectrumSide", "bands",      "orientations",    "whitening",
    "highest",        "spectrumBlur",      "edgeSide",     "edgeBlur",   "cells",           "bins",
    "structureCells", "structureContrast", "layoutWeight", "edgeWeight", "structureWeight", "agreement",
    "threshold"};

Parameters Read(std::vector<char> const& bytes, std::string const& path)
{
    Parameters p;
    try {
        cv::FileStorage file(std::string(bytes.begin(), bytes.end()), cv::FileStorage::READ | cv::FileStorage::MEMORY);
        for (char const* key : KEYS)
            if (file[key].empty())
                Fail(std::string("Signature parameters need ") + key, path);
        p.side = static_cast<int>(file["side"]);
        p.frequencies = static_cast<int>(file["frequencies"]);
        p.spectrumSide = static_cast<int>(file["spectrumSide"]);
        p.bands = static_cast<int>(file["bands"]);
        p.orientations = static_cast<int>(file["orientations"]);
        p.whitening = static_cast<double>(file["whitening"]);
        p.highest = static_cast<double>(file["highest"]);
        p.spectrumBlur = static_cast<double>(file["spectrumBlur"]);
        p.edgeSide = static_cast<int>(file["edgeSide"]);
        p.edgeBlur = static_cast<double>(file["edgeBlur"]);
        p.cells = static_cast<int>(file["cells"]);
        p.bins = static_cast<int>(file["bins"]);
        p.structureCells = static_cast<int>(file["structureCells"]);
        p.structureContrast = static_cast<double>(file["structureContrast"]);
        p.layoutWeight = static_cast<double>(file["layoutWeight"]);
        p.edgeWeight = static_cast<double>(file["edgeWeight"]);
        p.structureWeight = static_cast<double>(file["structureWeight"]);
        p.agreement = static_cast<double>(file["agreement"]);
        p.threshold = static_cast<double>(file["threshold"]);
        if (!file["colourCells"].empty())
            p.colourCells = static_cast<int>(file["colourCells"]);
    } catch (cv::Exception const& e) {
        Fail(std::string("Signature parameters cannot be read (") + e.what() + ")", path);
    }
    // The DCT of OpenCV takes even sizes only.
    for (int const side : {p.side, p.spectrumSide, p.edgeSide})
        if (side < SMALLEST_SIDE || side > LARGEST_SIDE || side % 2 != 0)
            Fail("Signature sides must be even and from 8 to 512", path);
    if (p.frequencies < 2 || p.frequencies > p.side)
        Fail("Signature frequencies must be from 2 to the side", path);
    if (p.bands < 1 || p.bands > MOST_PARTS || p.orientations < 1 || p.orientations > MOST_PARTS)
        Fail("Signature bands and orientations must be from 1 to 16", path);
    if (!std::isfinite(p.whitening) || p.whitening < 0 || p.whitening > 2)
        Fail("Signature whitening must be from 0 to 2", path);
    // The lowest band starts below 1 cycle across the copy; the highest ends at half the sampling rate at most.
    if (!std::isfinite(p.highest) || p.highest * p.spectrumSide <= 1 || p.highest > 0.5)
        Fail("Signature highest frequency must lie above one cycle across the spectrum's copy and be 0.5 at most",
             path);
    for (double const blur : {p.spectrumBlur, p.edgeBlur})
        if (!std::isfinite(blur) || blur < 0 || blur > 4)
            Fail("Signature blurs must be from 0 to 4", path);
    if (p.cells < 1 || p.cells > MOST_PARTS || p.cells * 4 > p.edgeSide || p.bins < 2 || p.bins > MOST_PARTS)
        Fail("Signature cells must be from 1 to 16 and a quarter of the edge side, bins from 2 to 16", path);
    if (p.structureCells < 1 || p.structureCells > MOST_PARTS || p.structureCells * 4 > p.edgeSide)
        Fail("Signature structure cells must be from 1 to 16 and a quarter of the edge side", path);
    if (!std::isfinite(p.structureContrast) || p.structureContrast <= 0 || p.structureContrast > 4)
        Fail("Signature structure contrast must lie above 0 and be 4 at most", path);
    for (double const weight : {p.layoutWeight, p.edgeWeight, p.structureWeight})
        if (!std::isfinite(weight) || weight < 0 || weight > 4)
            Fail("Signature weights must be from 0 to 4", path);
    if (!std::isfinite(p.threshold) || p.threshold <= 0 || p.threshold >= 1)
        Fail("Signature threshold must lie between 0 and 1", path);
    if (!std::isfinite(p.agreement) || p.agreement < 0 || p.agreement > p.threshold)
        Fail("Signature agreement must be from 0 to the threshold", path);
    if (p.colourCells < 0 || p.colourCells > 4)
        Fail("Signature colour cells must be from 0 to 4", path);
    return p;
}

// The frame at side x side, its mean 0 and its spread 1.
cv::Mat Standardised(cv::Mat const& frame, int side)
{
    cv::Mat small;
    cv::resize(frame, small, cv::Size(side, side), 0, 0, cv::INTER_AREA);
    small.convertTo(small, CV_32F);
    cv::Scalar mean, spread;
    cv::meanStdDev(small, mean, spread);
    return (small - mean[0]) / (spread[0] + LEAST_SPREAD);
}

// The frequency, in cycles a pixel, of the DFT's k-th row or column of n.
double Frequency(int k, int n)
{
    return (k < n / 2 ? k : k - n) / static_cast<double>(n);
}

// Makes the values from `begin` on mean 0 and of length `length` (left at 0 when they do not vary).
void Unit(std::vector<double>& values, std::size_t begin, double length = 1)
{
    auto const first = values.begin() + static_cast<std::ptrdiff_t>(begin);
    double const mean = std::accumulate(first, values.end(), 0.0) / static_cast<double>(values.size() - begin);
    double squares = 0;
    for (auto it = first; it != values.end(); ++it) {
        *it -= mean;
        squares += *it * *it;
    }
    double const scale = squares > 0 ? length / std::sqrt(squares) : 0;
    for (auto it = first; it != values.end(); ++it)
        *it *= scale;
}

// The spread of the values from `begin` on against their mean (0 when their mean is not above 0).
double Contrast(std::vector<double> const& values, std::size_t begin)
{
    auto const first = values.begin() + static_cast<std::ptrdiff_t>(begin);
    double const count = static_cast<double>(values.size() - begin);
    double const mean = std::accumulate(first, values.end(), 0.0) / count;
    if (!(mean > 0))
        return 0;
    double squares = 0;
    for (auto it = first; it != values.end(); ++it)
        squares += (*it - mean) * (*it - mean);
    return std::sqrt(squares / count) / mean;
}

// For each pixel of a side x side copy, its cell of a cells x cells grid.
std::vector<int> CellsOf(int side, int cells)
{
    double const cell = static_cast<double>(side) / cells;
    std::vector<int> cellOf(static_cast<std::size_t>(side * side));
    for (int y = 0; y < side; ++y)
        for (int x = 0; x < side; ++x)
            cellOf[static_cast<std::size_t>(y * side + x)] = std::min(static_cast<int>(y / cell), cells - 1) * cells +
                                                             std::min(static_cast<int>(x / cell), cells - 1);
    return cellOf;
}

} // namespace

ImageSignature::ImageSignature(std::vector<char> const& parameters, std::string const& path)
{
    Parameters const p = Read(parameters, path);
    m_side = p.side;
    m_frequencies = p.frequencies;
    m_spectrumSide = p.spectrumSide;
    m_bands = p.bands;
    m_orientations = p.orientations;
    m_spectrumBlur = p.spectrumBlur;
    m_edgeSide = p.edgeSide;
    m_edgeBlur = p.edgeBlur;
    m_cells = p.cells;
    m_bins = p.bins;
    m_structureCells = p.structureCells;
    m_structureContrast = p.structureContrast;
    m_layoutWeight = p.layoutWeight;
    m_edgeWeight = p.edgeWeight;
    m_structureWeight = p.structureWeight;
    m_colourCells = p.colourCells;
    // The rest of two signatures correlates by r; with the shared values of weight s they correlate by
    // (r + s^2) / (1 + s^2), which passes the threshold just where r passes the agreement.
    m_shared = std::sqrt((p.threshold - p.agreement) / (1 - p.threshold));

    // Bands of equal ratio from below the lowest frequency to the highest, each weighted by its middle
    // frequency to the power of the whitening; orientations over half a turn.
    int const n = m_spectrumSide;
    double const low = 0.75 / n, high = p.highest;
    std::vector<double> edges(static_cast<std::size_t>(m_bands) + 1);
    for (int b = 0; b <= m_bands; ++b)
        edges[static_cast<std::size_t>(b)] = low * std::pow(high / low, static_cast<double>(b) / m_bands);
    for (int b = 0; b < m_bands; ++b)
        for (int o = 0; o < m_orientations; ++o)
            m_bandWeight.push_back(std::pow(std::sqrt(edges[b] * edges[b + 1]) * n, p.whitening));
    m_bandOf.assign(static_cast<std::size_t>(n * n), -1);
    for (int y = 0; y < n; ++y)
        for (int x = 0; x < n; ++x) {
            double const fy = Frequency(y, n), fx = Frequency(x, n);
            double const radius = std::hypot(fx, fy);
            auto const band = std::upper_bound(edges.begin(), edges.end(), radius) - edges.begin() - 1;
            if (band < 0 || band >= m_bands)
                continue;
            double angle = std::atan2(fy, fx);
            if (angle < 0)
                angle += CV_PI;
            int const orientation = std::min(static_cast<int>(angle / CV_PI * m_orientations), m_orientations - 1);
            m_bandOf[static_cast<std::size_t>(y * n + x)] = static_cast<int>(band) * m_orientations + orientation;
        }

    m_cellOf = CellsOf(m_edgeSide, m_cells);
    m_structureCellOf = CellsOf(m_edgeSide, m_structureCells);
    m_structureCount.assign(static_cast<std::size_t>(m_structureCells * m_structureCells), 0);
    for (int const cell : m_structureCellOf)
        ++m_structureCount[static_cast<std::size_t>(cell)];
}

std::size_t ImageSignature::Length() const
{
    std::size_t const layout = static_cast<std::size_t>(m_frequencies * (m_frequencies + 1) / 2 - 1);
    return layout + m_bandWeight.size() + static_cast<std::size_t>(m_cells * m_cells * m_bins) +
           m_structureCount.size() + 2 + ColourValues();
}

std::size_t ImageSignature::ColourValues() const
{
    return static_cast<std::size_t>(2 * m_colourCells * m_colourCells);
}

int ImageSignature::Channels() const
{
    return m_colourCells > 0 ? 3 : 1;
}

std::vector<float> ImageSignature::Compute(unsigned char const* data, unsigned long stride, int width, int height,
                                           int channels) const
{
    if (channels != 1 && channels != 3)
        VELMORA_THROW(Core::CoreException, "An image signature is made from a grey or a BGR frame");
    cv::Mat const given(height, width, CV_8UC(channels), const_cast<unsigned char*>(data), stride);
    cv::Mat grey = given;
    if (channels == 3)
        cv::cvtColor(given, grey, cv::COLOR_BGR2GRAY);
    cv::Mat const frame = WithoutTurnedCorners(grey);
    std::vector<double> values;
    values.reserve(Length());

    // The layout: the DCT scaled so that the squares of all its coefficients add up to the spread.
    cv::Mat cosines;
    cv::dct(Standardised(frame, m_side), cosines);
    for (int v = 0; v < m_frequencies; ++v)
        for (int u = 0; u + v < m_frequencies; ++u)
            if (u != 0 || v != 0)
                values.push_back(cosines.at<float>(v, u) / m_side * m_layoutWeight);

    // The spectrum, the frame's edges faded out so that it follows the scene rather than where it is cut;
    // square roots of the magnitudes, so that the strongest frequencies do not decide alone. The copy is
    // blurred a little first and the bands stop below half the sampling rate, so that noise, which
    // lifts every frequency alike, and a slight blur, which lowers the highest, count little.
    std::size_t const spectrum = values.size();
    {
        cv::Mat window;
        cv::createHanningWindow(window, cv::Size(m_spectrumSide, m_spectrumSide), CV_32F);
        cv::Mat copy = Standardised(frame, m_spectrumSide);
        if (m_spectrumBlur > 0)
            cv::GaussianBlur(copy.clone(), copy, cv::Size(), m_spectrumBlur);
        cv::Mat const faded = copy.mul(window);
        cv::Mat planes[] = {faded, cv::Mat::zeros(faded.size(), CV_32F)};
        cv::Mat complex;
        cv::merge(planes, 2, complex);
        cv::dft(complex, complex);
        cv::split(complex, planes);
        cv::Mat magnitudes;
        cv::magnitude(planes[0], planes[1], magnitudes);
        std::vector<double> sums(m_bandWeight.size(), 0.0);
        std::vector<int> counts(m_bandWeight.size(), 0);
        for (int y = 0; y < m_spectrumSide; ++y)
            for (int x = 0; x < m_spectrumSide; ++x)
                if (int const bin = m_bandOf[static_cast<std::size_t>(y * m_spectrumSide + x)]; bin >= 0) {
                    sums[static_cast<std::size_t>(bin)] += std::sqrt(magnitudes.at<float>(y, x));
                    ++counts[static_cast<std::size_t>(bin)];
                }
        for (std::size_t bin = 0; bin < sums.size(); ++bin)
            values.push_back(counts[bin] > 0 ? sums[bin] / counts[bin] * m_bandWeight[bin] : 0.0);
    }
    Unit(values, spectrum);

    // The edges: in each cell, the gradients' strength by orientation over half a turn, each gradient
    // shared between its two nearest bins; square roots, so that one strong edge does not decide alone.
    // The copy is blurred first, so that the finest texture (brush strokes, gravel), which a crop moves
    // and a resize changes, does not count. The structure: the mean strength of the gradients in each
    // cell of a finer grid, its square root, which places what the frame holds (a moon, a hill's outline,
    // a chart's bars) against its plain areas; it counts by its contrast, fully where the structure is
    // gathered in a few places and little where it is spread evenly (a texture, whose fine detail a crop
    // moves).
    std::size_t const edges = values.size();
    std::vector<double> structure(m_structureCount.size(), 0.0);
    {
        cv::Mat copy = Standardised(frame, m_edgeSide);
        if (m_edgeBlur > 0)
            cv::GaussianBlur(copy.clone(), copy, cv::Size(), m_edgeBlur);
        cv::Mat dx, dy;
        cv::Sobel(copy, dx, CV_32F, 1, 0);
        cv::Sobel(copy, dy, CV_32F, 0, 1);
        std::vector<double> histogram(static_cast<std::size_t>(m_cells * m_cells * m_bins), 0.0);
        for (int y = 0; y < m_edgeSide; ++y)
            for (int x = 0; x < m_edgeSide; ++x) {
                double const gx = dx.at<float>(y, x), gy = dy.at<float>(y, x);
                double angle = std::atan2(gy, gx);
                if (angle < 0)
                    angle += CV_PI;
                double const position = angle / CV_PI * m_bins;
                double const below = std::floor(position);
                double const share = position - below;
                int const bin = static_cast<int>(below) % m_bins;
                double const strength = std::hypot(gx, gy);
                std::size_t const cell =
                    static_cast<std::size_t>(m_cellOf[static_cast<std::size_t>(y * m_edgeSide + x)] * m_bins);
                histogram[cell + static_cast<std::size_t>(bin)] += strength * (1 - share);
                histogram[cell + static_cast<std::size_t>((bin + 1) % m_bins)] += strength * share;
                structure[static_cast<std::size_t>(m_structureCellOf[static_cast<std::size_t>(y * m_edgeSide + x)])] +=
                    strength;
            }
        for (double const h : histogram)
            values.push_back(std::sqrt(h));
    }
    Unit(values, edges, m_edgeWeight);
    std::size_t const structured = values.size();
    for (std::size_t cell = 0; cell < structure.size(); ++cell)
        values.push_back(std::sqrt(structure[cell] / m_structureCount[cell]));
    double const contrast = Contrast(values, structured);
    Unit(values, structured, m_structureWeight * std::min(1.0, contrast / m_structureContrast));
    Unit(values, 0);

    std::vector<float> signature(values.begin(), values.end());
    signature.push_back(static_cast<float>(m_shared / std::sqrt(2.0)));
    signature.push_back(static_cast<float>(-m_shared / std::sqrt(2.0)));

    // The colour: the a and b of the CIE Lab colour of each cell's mean, row by row; a grey frame has
    // none (0).
    if (m_colourCells > 0) {
        std::size_t const first = signature.size();
        signature.resize(first + ColourValues(), 0.0f);
        if (channels == 3) {
            cv::Mat shares, cells;
            given.convertTo(shares, CV_32FC3, 1.0 / 255);
            cv::resize(shares, cells, cv::Size(m_colourCells, m_colourCells), 0, 0, cv::INTER_AREA);
            std::size_t k = first;
            for (int y = 0; y < m_colourCells; ++y)
                for (int x = 0; x < m_colourCells; ++x) {
                    auto const [a, b] = LabChroma(cells.at<cv::Vec3f>(y, x));
                    signature[k++] = a;
                    signature[k++] = b;
                }
        }
    }
    return signature;
}

} // namespace Kelvor::Neural
