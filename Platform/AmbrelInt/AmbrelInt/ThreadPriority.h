#pragma once

#include <sys/types.h>

#include <pthread.h>

namespace Kelvor::Ambrel {

// Moves a thread to the idle scheduling class; where that is refused, gives the thread nice 19.
// `tid` is the thread's kernel id, used for the fallback. False when neither could be set.
bool SetThreadLowPriority(pthread_t thread, pid_t tid);

// The calling thread's kernel id.
pid_t CurrentThreadId();

} // namespace Kelvor::Ambrel
