#pragma once

#include <memory>
#include <utility>
#include <vector>

namespace Kelvor::Ambrel {

// Work queue that hands out the newest record first, so the latest request is served before stale ones.
template <typename Parameter>
class LifoQueue {
public:
    void Push(std::unique_ptr<Parameter>&& record) { m_items.push_back(std::move(record)); }

    // Leaves record untouched when the queue is empty.
    void Pop(std::unique_ptr<Parameter>& record)
    {
        if (m_items.empty())
            return;
        record = std::move(m_items.back());
        m_items.pop_back();
    }

    void Clear() { m_items.clear(); }
    bool Empty() const { return m_items.empty(); }

private:
    std::vector<std::unique_ptr<Parameter>> m_items;
};

} // namespace Kelvor::Ambrel
