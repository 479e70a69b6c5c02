#include "DataBase/YieldingReads.h"

namespace Kelvor::Ambrel {

namespace {

thread_local YieldingReads* t_current = nullptr;

} // namespace

YieldingReads::YieldingReads() : m_outer(t_current)
{
    t_current = this;
}

YieldingReads::YieldingReads(std::atomic<bool> const& abandoned) : m_outer(t_current), m_abandoned(&abandoned)
{
    t_current = this;
}

YieldingReads::~YieldingReads()
{
    t_current = m_outer;
}

bool YieldingReads::Yielded() const
{
    return m_yielded;
}

void YieldingReads::Clear()
{
    m_yielded = false;
}

bool YieldingReads::Active()
{
    return t_current != nullptr;
}

bool YieldingReads::Abandoned()
{
    for (YieldingReads const* guard = t_current; guard; guard = guard->m_outer)
        if (guard->m_abandoned && guard->m_abandoned->load())
            return true;
    return false;
}

void YieldingReads::NoteYield()
{
    // Every guard of the thread learns of it: an outer one may hold the result of an inner read.
    for (YieldingReads* guard = t_current; guard; guard = guard->m_outer)
        guard->m_yielded = true;
}

} // namespace Kelvor::Ambrel
