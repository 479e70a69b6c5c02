/*
 * Keeps running threads in one mutex-guarded list until they can be joined. Adopting or counting
 * first sweeps out the threads whose flag is set, while JoinAll empties the list and waits for
 * whatever it held.
 */
#include "BriskenUI/Engine/Application/SearchThreadKeeper.h"

#include <mutex>
#include <vector>

namespace Kelvor::Brisken {
namespace {

struct Adopted {
    std::thread thread;
    std::shared_ptr<std::atomic<bool>> done;
};

// Joins what is left when the process ends, so that a thread still running never ends the process.
struct Adoptions {
    ~Adoptions()
    {
        for (auto& adopted : list)
            adopted.thread.join();
    }
    std::vector<Adopted> list;
};

std::mutex g_mutex;
std::vector<Adopted>& Threads()
{
    static Adoptions adoptions;
    return adoptions.list;
}

// Called under the lock.
void JoinFinished()
{
    auto& threads = Threads();
    for (auto it = threads.begin(); it != threads.end();) {
        // An unset flag means that a join could block while the lock is held, so the thread stays
        // for a later sweep.
        if (!it->done->load()) {
            ++it;
            continue;
        }
        it->thread.join();
        it = threads.erase(it);
    }
}

} // namespace

void SearchThreadKeeper::Adopt(std::thread&& thread, std::shared_ptr<std::atomic<bool>> done)
{
    std::lock_guard<std::mutex> lock(g_mutex);
    JoinFinished();
    if (thread.joinable())
        Threads().push_back({std::move(thread), std::move(done)});
}

void SearchThreadKeeper::JoinAll()
{
    std::vector<Adopted> threads;
    {
        std::lock_guard<std::mutex> lock(g_mutex);
        // Taking the list out under the lock lets the joins below run without it, so Adopt and
        // GetCount need not wait for them.
        threads.swap(Threads());
    }
    for (auto& adopted : threads)
        adopted.thread.join();
}

std::size_t SearchThreadKeeper::GetCount()
{
    std::lock_guard<std::mutex> lock(g_mutex);
    JoinFinished();
    return Threads().size();
}

} // namespace Kelvor::Brisken
