#include "Tintara/Pnet.h"

#include <cstdint>
#include <stdexcept>

namespace Kelvor::Proc::Pnet {

Conf::FrameInfo CalculateSize(Conf::FrameInfo const& info, int kernel, int stride)
{
    if (stride <= 0)
        throw std::invalid_argument("A convolution's stride must be positive");
    auto const k = static_cast<std::uint32_t>(kernel);
    auto const s = static_cast<std::uint32_t>(stride);
    Conf::FrameInfo result = info;
    result.width = (info.width - k) / s + 1;
    result.height = (info.height - k) / s + 1;
    return result;
}

Conf::FrameInfo CalculatePNetFrameInfo(Conf::FrameInfo const& info)
{
    Conf::FrameInfo result = info;
    result.width = ((info.width - 4u) >> 1) - 3u;
    result.height = ((info.height - 4u) >> 1) - 3u;
    return result;
}

} // namespace Kelvor::Proc::Pnet
