#pragma once

#include <cstdint>
#include <functional>

namespace Kelvor::Proc {

// Maps an effect's running time figure onto a progress from 0 to 1.
struct TimeToProgress {
    using Mapping = std::function<double(std::int64_t t, std::int64_t start, std::int64_t end)>;

    static double Linear(std::int64_t t, std::int64_t start, std::int64_t end)
    {
        return static_cast<double>(t - start) / static_cast<double>(end - start);
    }

    std::int64_t start = 0;
    std::int64_t end = 1000000;
    Mapping mapping = &TimeToProgress::Linear;
};

} // namespace Kelvor::Proc
