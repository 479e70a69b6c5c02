#pragma once

#include <algorithm>
#include <mutex>
#include <vector>

namespace Kelvor::Core {

// What an observable object offers its observers: registration and its removal.
template <class Handler>
class EventPublisher {
public:
    virtual ~EventPublisher() = default;
    virtual void RegisterEventHandler(Handler* handler) = 0;
    virtual void UnregisterEventHandler(Handler* handler) = 0;
};

// Handlers run on the notifying thread, before the notification returns.
struct SyncExecutePolicy {
    template <class Call>
    static void Execute(Call&& call)
    {
        call();
    }
};

// A list of non-owned handlers in registration order. A pass works on a copy of the list taken under
// the list lock, so handlers may register, unregister or notify again from inside a pass (the locks
// are recursive); passes from different threads are kept apart by the execution lock.
template <class Handler, class Policy = SyncExecutePolicy>
class EventHandlerList : public virtual EventPublisher<Handler> {
public:
    void RegisterEventHandler(Handler* handler) override
    {
        if (!handler)
            return;
        std::lock_guard<std::recursive_mutex> lock(m_listLock);
        if (std::find(m_handlers.begin(), m_handlers.end(), handler) == m_handlers.end())
            m_handlers.push_back(handler);
    }

    void UnregisterEventHandler(Handler* handler) override
    {
        if (!handler)
            return;
        std::lock_guard<std::recursive_mutex> lock(m_listLock);
        m_handlers.erase(std::remove(m_handlers.begin(), m_handlers.end(), handler), m_handlers.end());
    }

protected:
    // Calls `notify(handler)` on every handler registered when the pass starts. A handler's exception
    // ends the pass and leaves this call.
    template <class Notify>
    void PerformForEachEventHandler(Notify&& notify) const
    {
        std::vector<Handler*> handlers;
        {
            std::lock_guard<std::recursive_mutex> lock(m_listLock);
            handlers = m_handlers;
        }
        std::lock_guard<std::recursive_mutex> running(m_executionLock);
        Policy::Execute([&] {
            for (auto* handler : handlers)
                notify(*handler);
        });
    }

private:
    std::vector<Handler*> m_handlers;
    mutable std::recursive_mutex m_listLock;
    mutable std::recursive_mutex m_executionLock;
};

} // namespace Kelvor::Core
