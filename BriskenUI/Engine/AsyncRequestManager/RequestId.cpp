/*
 * Draws request ids from one shared atomic counter.
 */
#include "BriskenUI/Engine/AsyncRequestManager/RequestId.h"

#include <atomic>

namespace Kelvor::Brisken {

std::uint64_t GenerateRequestId()
{
    static std::atomic<std::uint64_t> last{0};
    // Pre-increment makes the first id 1.
    return ++last;
}

} // namespace Kelvor::Brisken
