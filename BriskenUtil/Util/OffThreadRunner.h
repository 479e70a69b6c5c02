#pragma once

#include <functional>

namespace Kelvor::Util {

// Runs a long piece of work on a helper thread while the GUI thread keeps painting and
// running its timers (user input waits until it is done). Called off the GUI thread, or
// without an application, the work runs in place. An exception of the work reaches the caller.
class OffThreadRunner {
public:
    static void Run(std::function<void()> const& work);
};

} // namespace Kelvor::Util
