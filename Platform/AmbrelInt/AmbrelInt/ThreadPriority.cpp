#include "AmbrelInt/ThreadPriority.h"

#include <sched.h>
#include <sys/resource.h>
#include <sys/syscall.h>
#include <unistd.h>

namespace Kelvor::Ambrel {

bool SetThreadLowPriority(pthread_t thread, pid_t tid)
{
    sched_param param{};
    param.sched_priority = 0;
    if (pthread_setschedparam(thread, SCHED_IDLE, &param) == 0)
        return true;
    return tid > 0 && setpriority(PRIO_PROCESS, static_cast<id_t>(tid), 19) == 0;
}

pid_t CurrentThreadId()
{
    return static_cast<pid_t>(syscall(SYS_gettid));
}

} // namespace Kelvor::Ambrel
