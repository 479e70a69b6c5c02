#pragma once

#include <atomic>
#include <memory>
#include <thread>

namespace Kelvor::Brisken {

// Owns the search threads whose dialogs have gone, so that closing a dialog never waits for its
// search; each thread is joined once it has ended, at the latest by JoinAll.
class SearchThreadKeeper {
public:
    // `done` turns true as the thread's last step.
    static void Adopt(std::thread&& thread, std::shared_ptr<std::atomic<bool>> done);
    // Waits for every adopted thread; the owner of what the threads use calls it before it goes.
    static void JoinAll();
    static std::size_t GetCount();
};

} // namespace Kelvor::Brisken
