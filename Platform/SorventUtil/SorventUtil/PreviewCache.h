#pragma once

#include "SorventUtil/PreviewKey.h"

#include <QPixmap>

#include <cstddef>
#include <list>
#include <unordered_map>
#include <utility>

namespace Kelvor::Sorvent {

// Thumbnails by key, the least recently used dropped first once their bytes pass the budget, or
// once the caches sharing ImageCacheBudget together pass it. GUI thread only, as pixmaps are.
class PreviewCache {
public:
    explicit PreviewCache(std::size_t budgetBytes);
    ~PreviewCache();
    PreviewCache(PreviewCache const&) = delete;
    PreviewCache& operator=(PreviewCache const&) = delete;

    // The cached thumbnail, made the most recently used; a null pixmap when absent.
    QPixmap Find(PreviewKey const& key);
    // A thumbnail larger than the whole budget is not kept.
    void Insert(PreviewKey const& key, QPixmap const& pixmap);
    void Clear();
    // Drops the thumbnails of the file at every size.
    void Forget(QString const& path);
    void SetBudget(std::size_t budgetBytes);
    std::size_t GetUsedBytes() const { return m_used; }
    std::size_t GetCount() const { return m_entries.size(); }

    static std::size_t BytesOf(QPixmap const& pixmap);

private:
    using Entry = std::pair<PreviewKey, QPixmap>;

    void Erase(std::list<Entry>::iterator entry);
    void EvictOverBudget();

    std::size_t m_budget;
    std::size_t m_used = 0;
    std::list<Entry> m_entries; // most recently used first
    std::unordered_map<PreviewKey, std::list<Entry>::iterator, PreviewKeyHash> m_index;
};

} // namespace Kelvor::Sorvent
