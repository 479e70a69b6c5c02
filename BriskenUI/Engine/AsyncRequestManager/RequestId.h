#pragma once

#include <cstdint>

namespace Kelvor::Brisken {

// A process-wide unique, non-zero id for a request client; safe from any thread.
std::uint64_t GenerateRequestId();

} // namespace Kelvor::Brisken
