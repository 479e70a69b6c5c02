#pragma once

#include "Velmora/Exception.h"
#include "Velmora/Export.h"

#include <atomic>

namespace Kelvor::Core {

// Thrown by CheckInterruption: the work of the thread was asked to stop, and what it made so far is to
// be dropped.
class VELMORA_EXPORT WorkInterrupted : public CoreException {};

// Marks the work of the current thread, for the guard's life, as work that may stop part way once
// `stop` is set. Long computations call CheckInterruption between their parts (a band of rows, a stage),
// so that a thread of low priority, which a busy system may leave without a processor for minutes, can
// be stopped after a part instead of after the whole. Threads that the work starts make their own guard
// over the same flag.
class VELMORA_EXPORT InterruptibleWork {
public:
    explicit InterruptibleWork(std::atomic<bool> const& stop);
    ~InterruptibleWork();

    InterruptibleWork(InterruptibleWork const&) = delete;
    InterruptibleWork& operator=(InterruptibleWork const&) = delete;

    // True when CheckInterruption threw on this thread while the guard was made.
    bool Interrupted() const;

private:
    friend void CheckInterruption();
    InterruptibleWork* const m_outer;
    std::atomic<bool> const& m_stop;
    bool m_interrupted = false;
};

// Throws WorkInterrupted when a guard of the current thread was given a flag that is now set; costs a
// thread-local read where no guard is made.
VELMORA_EXPORT void CheckInterruption();

} // namespace Kelvor::Core
