#pragma once

// Tells ThreadSanitizer of the order a hand-off between threads gives when the hand-off goes through a
// library it does not see into: Qt's queued calls and thread pools synchronise inside code that is not
// instrumented. The thread that hands work over marks the work's own address before it lets go, the
// thread that takes it marks the same address before it runs it, so the work is ordered after what was
// done before the hand-off and nothing else is (each piece of work has an address of its own). Outside
// the ThreadSanitizer build both marks are empty.

#if defined(__SANITIZE_THREAD__)
extern "C" void __tsan_acquire(void* address);
extern "C" void __tsan_release(void* address);
extern "C" void AnnotateIgnoreWritesBegin(char const* file, int line);
extern "C" void AnnotateIgnoreWritesEnd(char const* file, int line);
#endif

namespace Kelvor::Core {

inline void HandOverWork([[maybe_unused]] void const* work)
{
#if defined(__SANITIZE_THREAD__)
    __tsan_release(const_cast<void*>(work));
#endif
}

inline void TakeOverWork([[maybe_unused]] void const* work)
{
#if defined(__SANITIZE_THREAD__)
    __tsan_acquire(const_cast<void*>(work));
#endif
}

// While it lives, ThreadSanitizer records no write of this thread: for the copies a library makes of
// work already handed over, into objects of its own that it reads again before the receiver takes the
// work over (Qt's queued calls, which its event filters see first).
class UnrecordedWrites {
public:
    UnrecordedWrites()
    {
#if defined(__SANITIZE_THREAD__)
        AnnotateIgnoreWritesBegin(__FILE__, __LINE__);
#endif
    }
    ~UnrecordedWrites()
    {
#if defined(__SANITIZE_THREAD__)
        AnnotateIgnoreWritesEnd(__FILE__, __LINE__);
#endif
    }
    UnrecordedWrites(UnrecordedWrites const&) = delete;
    UnrecordedWrites& operator=(UnrecordedWrites const&) = delete;
};

} // namespace Kelvor::Core
