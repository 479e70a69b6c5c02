#pragma once

#include <atomic>
#include <cstddef>

namespace Kelvor::Sorvent {

// The one byte budget of the images kept in memory to be shown again: the tiles' thumbnails and the
// face previews. Each cache charges what it keeps and drops its least recently used images while the
// caches together hold more than the budget, so a long session levels at the budget. Safe on any thread.
class ImageCacheBudget {
public:
    static constexpr std::size_t DEFAULT_BYTES = 64u * 1024u * 1024u;

    static ImageCacheBudget& Instance();

    void SetLimit(std::size_t bytes) { m_limit = bytes; }
    std::size_t GetLimit() const { return m_limit; }
    std::size_t GetUsed() const { return m_used; }
    bool IsOver() const { return m_used > m_limit; }

    void Charge(std::size_t bytes) { m_used += bytes; }
    void Release(std::size_t bytes) { m_used -= bytes; }

private:
    ImageCacheBudget() = default;

    std::atomic<std::size_t> m_limit{DEFAULT_BYTES};
    std::atomic<std::size_t> m_used{0};
};

} // namespace Kelvor::Sorvent
