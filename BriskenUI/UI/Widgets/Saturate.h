#pragma once

#include <algorithm>

namespace Kelvor::Brisken {

// `value` kept within low..high.
template <typename T>
T Saturate(T value, T low, T high)
{
    if (value < low)
        return low;
    return std::min(value, high);
}

} // namespace Kelvor::Brisken
