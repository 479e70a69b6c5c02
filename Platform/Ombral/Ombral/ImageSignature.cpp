#include "Ombral/ImageSignature.h"

#include "Velmora/Exception.h"

#include <opencv2/core.hpp>
#include <opencv2/imgproc.hpp>

#include <cmath>

namespace Kelvor::Neural {
namespace {

constexpr int SMALLEST_SIDE = 8;
constexpr int LARGEST_SIDE = 256;

[[noreturn]] void Fail(std::string const& what, std::string const& path)
{
    VELMORA_THROW(Core::CoreException, what + ": " + path, path);
}

} // namespace

ImageSignature::ImageSignature(std::vector<char> const& parameters, std::string const& path)
{
    double exponent = 0;
    try {
        cv::FileStorage file(std::string(parameters.begin(), parameters.end()),
                             cv::FileStorage::READ | cv::FileStorage::MEMORY);
        if (file["side"].empty() || file["frequencies"].empty() || file["exponent"].empty())
            Fail("Signature parameters need side, frequencies and exponent", path);
        m_side = static_cast<int>(file["side"]);
        m_frequencies = static_cast<int>(file["frequencies"]);
        exponent = static_cast<double>(file["exponent"]);
    } catch (cv::Exception const& e) {
        Fail(std::string("Signature parameters cannot be read (") + e.what() + ")", path);
    }
    // The DCT of OpenCV takes even sizes only.
    if (m_side < SMALLEST_SIDE || m_side > LARGEST_SIDE || m_side % 2 != 0)
        Fail("Signature side must be even and from 8 to 256", path);
    if (m_frequencies < 2 || m_frequencies > m_side)
        Fail("Signature frequencies must be from 2 to the side", path);
    if (!std::isfinite(exponent) || exponent < 0 || exponent > 4)
        Fail("Signature exponent must be from 0 to 4", path);
    m_weights.reserve(static_cast<std::size_t>(m_frequencies * m_frequencies));
    for (int v = 0; v < m_frequencies; ++v)
        for (int u = 0; u < m_frequencies; ++u)
            m_weights.push_back(u == 0 && v == 0 ? 0.0f : static_cast<float>(std::pow(u * u + v * v, exponent / 2)));
}

std::size_t ImageSignature::Length() const
{
    return m_weights.size() - 1;
}

std::vector<float> ImageSignature::Compute(unsigned char const* data, unsigned long stride, int width, int height) const
{
    cv::Mat const frame(height, width, CV_8UC1, const_cast<unsigned char*>(data), stride);
    cv::Mat small;
    cv::resize(frame, small, cv::Size(m_side, m_side), 0, 0, cv::INTER_AREA);
    cv::Mat values;
    small.convertTo(values, CV_32F, 1.0 / 255);
    cv::Mat frequencies;
    cv::dct(values, frequencies);
    std::vector<float> signature;
    signature.reserve(Length());
    for (int v = 0; v < m_frequencies; ++v) {
        float const* row = frequencies.ptr<float>(v);
        for (int u = 0; u < m_frequencies; ++u)
            if (u != 0 || v != 0)
                signature.push_back(row[u] * m_weights[static_cast<std::size_t>(v * m_frequencies + u)]);
    }
    return signature;
}

} // namespace Kelvor::Neural
