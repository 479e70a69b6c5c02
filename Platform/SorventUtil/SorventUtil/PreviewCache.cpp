/*
 * Keeps pixmaps in a recency list with an index of iterators into it, so lookup and reordering
 * need no search. Each kept byte is counted both in m_used and in the shared ImageCacheBudget, and
 * the two must change together. Insert charges and then evicts from the tail; Erase and Clear give
 * the bytes back.
 */
#include "SorventUtil/PreviewCache.h"

#include "SorventUtil/ImageCacheBudget.h"

#include <iterator>

namespace Kelvor::Sorvent {

PreviewCache::PreviewCache(std::size_t budgetBytes) : m_budget(budgetBytes)
{}

PreviewCache::~PreviewCache()
{
    // Without this the shared budget would go on counting pixmaps that are gone.
    Clear();
}

std::size_t PreviewCache::BytesOf(QPixmap const& pixmap)
{
    auto const depth = static_cast<std::size_t>(pixmap.depth() > 0 ? pixmap.depth() : 32);
    // A 200 x 100 pixmap at 32 bits counts as 80000 bytes.
    return static_cast<std::size_t>(pixmap.width()) * static_cast<std::size_t>(pixmap.height()) * depth / 8;
}

QPixmap PreviewCache::Find(PreviewKey const& key)
{
    auto const found = m_index.find(key);
    if (found == m_index.end())
        return {};
    // splice moves the node without invalidating iterators, so the index stays correct.
    m_entries.splice(m_entries.begin(), m_entries, found->second);
    return found->second->second;
}

void PreviewCache::Insert(PreviewKey const& key, QPixmap const& pixmap)
{
    // The old entry goes even when the new pixmap is then refused as null or too large.
    if (auto const found = m_index.find(key); found != m_index.end())
        Erase(found->second);
    auto const bytes = BytesOf(pixmap);
    if (pixmap.isNull() || bytes > m_budget)
        return;
    m_entries.emplace_front(key, pixmap);
    m_index.emplace(key, m_entries.begin());
    m_used += bytes;
    ImageCacheBudget::Instance().Charge(bytes);
    EvictOverBudget();
}

void PreviewCache::Clear()
{
    ImageCacheBudget::Instance().Release(m_used);
    m_entries.clear();
    m_index.clear();
    m_used = 0;
}

void PreviewCache::Forget(QString const& path)
{
    for (auto entry = m_entries.begin(); entry != m_entries.end();) {
        auto const next = std::next(entry);
        if (entry->first.path == path)
            Erase(entry);
        entry = next;
    }
}

void PreviewCache::SetBudget(std::size_t budgetBytes)
{
    m_budget = budgetBytes;
    EvictOverBudget();
}

void PreviewCache::Erase(std::list<Entry>::iterator entry)
{
    auto const bytes = BytesOf(entry->second);
    m_used -= bytes;
    ImageCacheBudget::Instance().Release(bytes);
    // The index goes first, because the key passed to it lives in the list entry.
    m_index.erase(entry->first);
    m_entries.erase(entry);
}

// The thumbnail just put in stays: the caches that share the budget drop their own oldest.
void PreviewCache::EvictOverBudget()
{
    auto const& shared = ImageCacheBudget::Instance();
    while ((m_used > m_budget || shared.IsOver()) && m_entries.size() > 1)
        Erase(std::prev(m_entries.end()));
    // A lone entry is dropped only for exceeding this cache's own budget, as after SetBudget
    // lowers it; shared excess alone leaves it.
    if (m_used > m_budget && !m_entries.empty())
        Erase(std::prev(m_entries.end()));
}

} // namespace Kelvor::Sorvent
