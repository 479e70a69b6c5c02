#pragma once

#include <cstdint>

namespace Kelvor::Proc {

// Lets a test make the matting repeatable: both of its random generators are seeded from `seed` instead of the
// system's random device. The program never calls it.
class IMattingSeed {
public:
    virtual ~IMattingSeed() = default;
    virtual void SetSeed(std::uint32_t seed) = 0;
};

} // namespace Kelvor::Proc
