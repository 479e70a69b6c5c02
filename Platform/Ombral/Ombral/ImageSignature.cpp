#include "Ombral/ImageSignature.h"

#include "Velmora/Exception.h"

#include <opencv2/core.hpp>
#include <opencv2/imgproc.hpp>

#include <cmath>

namespace Kelvor::Neural {
namespace {

constexpr int SMALLEST_SIDE = 8;
constexpr int LARGEST_SIDE = 256;
constexpr double LARGEST_SPECTRUM_WEIGHT = 100;

[[noreturn]] void Fail(std::string const& what, std::string const& path)
{
    VELMORA_THROW(Core::CoreException, what + ": " + path, path);
}

struct Parameters {
    int side = 0;
    int frequencies = 0;
    double exponent = 0;
    int spectrum = 0;
    double spectrumWeight = 0;
};

Parameters Read(std::vector<char> const& bytes, std::string const& path)
{
    Parameters p;
    try {
        cv::FileStorage file(std::string(bytes.begin(), bytes.end()), cv::FileStorage::READ | cv::FileStorage::MEMORY);
        for (char const* key : {"side", "frequencies", "exponent", "spectrum", "spectrumWeight"})
            if (file[key].empty())
                Fail("Signature parameters need side, frequencies, exponent, spectrum and spectrumWeight", path);
        p.side = static_cast<int>(file["side"]);
        p.frequencies = static_cast<int>(file["frequencies"]);
        p.exponent = static_cast<double>(file["exponent"]);
        p.spectrum = static_cast<int>(file["spectrum"]);
        p.spectrumWeight = static_cast<double>(file["spectrumWeight"]);
    } catch (cv::Exception const& e) {
        Fail(std::string("Signature parameters cannot be read (") + e.what() + ")", path);
    }
    // The DCT of OpenCV takes even sizes only.
    if (p.side < SMALLEST_SIDE || p.side > LARGEST_SIDE || p.side % 2 != 0)
        Fail("Signature side must be even and from 8 to 256", path);
    if (p.frequencies < 2 || p.frequencies > p.side)
        Fail("Signature frequencies must be from 2 to the side", path);
    if (!std::isfinite(p.exponent) || p.exponent < 0 || p.exponent > 4)
        Fail("Signature exponent must be from 0 to 4", path);
    if (p.spectrum < 0 || p.spectrum >= p.side / 2)
        Fail("Signature spectrum must be from 0 to below half the side", path);
    if (!std::isfinite(p.spectrumWeight) || p.spectrumWeight < 0 || p.spectrumWeight > LARGEST_SPECTRUM_WEIGHT)
        Fail("Signature spectrum weight must be from 0 to 100", path);
    return p;
}

} // namespace

ImageSignature::ImageSignature(std::vector<char> const& parameters, std::string const& path)
{
    Parameters const p = Read(parameters, path);
    m_side = p.side;
    // The frequencies u + v below the limit: a shift of the scene turns the phase of a frequency in
    // proportion to it, so the higher ones of a square would part a trimmed copy from its original.
    for (int v = 0; v < p.frequencies; ++v)
        for (int u = 0; u + v < p.frequencies; ++u)
            if (u != 0 || v != 0)
                m_cosines.push_back({u, v, static_cast<float>(std::pow(u * u + v * v, p.exponent / 2))});
    // Half of the disc of radius `spectrum` without the mean: the magnitudes of a real frame's spectrum
    // are symmetric about the origin.
    int const r = p.spectrum;
    for (int v = 0; v <= r; ++v)
        for (int u = -r; u <= r; ++u)
            if (u * u + v * v <= r * r && (v > 0 || u > 0))
                m_spectrum.push_back({u, v, static_cast<float>(p.spectrumWeight)});
}

std::size_t ImageSignature::Length() const
{
    return m_cosines.size() + m_spectrum.size();
}

std::vector<float> ImageSignature::Compute(unsigned char const* data, unsigned long stride, int width, int height) const
{
    cv::Mat const frame(height, width, CV_8UC1, const_cast<unsigned char*>(data), stride);
    cv::Mat small;
    cv::resize(frame, small, cv::Size(m_side, m_side), 0, 0, cv::INTER_AREA);
    cv::Mat values;
    small.convertTo(values, CV_32F, 1.0 / 255);

    std::vector<float> signature;
    signature.reserve(Length());
    cv::Mat cosines;
    cv::dct(values, cosines);
    for (auto const& c : m_cosines)
        signature.push_back(cosines.at<float>(c.v, c.u) * c.weight);
    if (m_spectrum.empty())
        return signature;

    // The frame's edges faded out, so that the magnitudes follow the scene rather than where it is cut.
    cv::Mat window;
    cv::createHanningWindow(window, values.size(), CV_32F);
    cv::Mat const faded = (values - cv::mean(values)[0]).mul(window);
    cv::Mat planes[] = {faded, cv::Mat::zeros(faded.size(), CV_32F)};
    cv::Mat complex;
    cv::merge(planes, 2, complex);
    cv::dft(complex, complex);
    cv::split(complex, planes);
    cv::Mat magnitudes;
    cv::magnitude(planes[0], planes[1], magnitudes);
    // Square roots, so that the strongest frequencies do not decide every comparison alone.
    for (auto const& c : m_spectrum)
        signature.push_back(std::sqrt(magnitudes.at<float>(c.v, (c.u + m_side) % m_side)) * c.weight);
    return signature;
}

} // namespace Kelvor::Neural
