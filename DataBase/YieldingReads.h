#pragma once

#include <atomic>

namespace Kelvor::Ambrel {

// Marks the reads of the current thread, for the guard's life, as background reads: they give way
// to any other thread that waits for a shared connection. A statement of theirs that is running
// when another thread asks for the connection is interrupted; Yielded() then tells the caller to
// drop what it read and to ask again. A statement inside a transaction is never interrupted.
class YieldingReads {
public:
    YieldingReads();
    // Besides, a read of this thread stops as soon as `abandoned` is set: nobody waits for its result.
    explicit YieldingReads(std::atomic<bool> const& abandoned);
    ~YieldingReads();

    YieldingReads(YieldingReads const&) = delete;
    YieldingReads& operator=(YieldingReads const&) = delete;

    // True when a read of this thread was interrupted since the guard was made or last cleared.
    bool Yielded() const;
    void Clear();

    // True while the current thread holds a guard.
    static bool Active();
    // True when a guard of the current thread was given a flag that is now set.
    static bool Abandoned();
    // Called by the connection when it interrupts a read of the current thread.
    static void NoteYield();

private:
    YieldingReads* const m_outer;
    std::atomic<bool> const* const m_abandoned = nullptr;
    bool m_yielded = false;
};

} // namespace Kelvor::Ambrel
