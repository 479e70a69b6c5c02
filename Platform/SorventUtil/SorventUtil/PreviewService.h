#pragma once

#include "AmbrelInt/IPreviewRequester.h"
#include "SorventUtil/IPreviewSimpleSource.h"
#include "SorventUtil/ImageCacheBudget.h"
#include "Velmora/ioPath.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace Kelvor::Sorvent {

// The thumbnail service behind every PreviewRequester: decodes on a thread pool, keeps the
// thumbnails made in a cache and answers its clients on the GUI thread. One request a client:
// a new one replaces the old, and a withdrawn request is never answered nor, if still queued, decoded.
// A missing file is answered with no thumbnail without a decode, and so is a file whose decode failed
// until it changes (its modification time), is forgotten or the cache is cleared; like every failure,
// that answer comes from the event loop, never inside the request.
// Given the catalogue's thumbnail store, it keeps there each thumbnail whose decode held a large share of
// the decode budget (a photo decoded whole for its thumbnail) and looks there before it decodes, so that
// such a photo is decoded once, not at every start.
// Used from the GUI thread only.
class PreviewService {
public:
    // The thumbnails alone may take the whole of the budget they share with the face previews.
    static constexpr std::size_t DEFAULT_CACHE_BUDGET = ImageCacheBudget::DEFAULT_BYTES;

    static PreviewService& Instance();
    ~PreviewService();
    PreviewService(PreviewService const&) = delete;
    PreviewService& operator=(PreviewService const&) = delete;

    // A decode that holds at least this much of the decode budget for a thumbnail is kept in the store.
    static constexpr std::uint64_t STORED_DECODE_BYTES = 32ull << 20;

    // `id` names the catalogue item the thumbnail is for, as the store is told.
    void Request(Ambrel::IPreviewRequester* client, ioPath const& path, int width, int height,
                 QString const& id = QString());
    void Withdraw(Ambrel::IPreviewRequester* client);

    // The catalogue's thumbnail store; null for none. Returns once no call of the old store runs.
    void SetStore(std::shared_ptr<Ambrel::IPreviewSimpleSource const> store);

    void SetCacheBudget(std::size_t bytes);
    // Drops every cached thumbnail and every remembered failure.
    void ClearCache();
    // Drops the cached and stored thumbnails and remembered failures of these files, for a change that
    // kept their modification time.
    void Forget(std::vector<ioPath> const& paths);
    std::size_t GetCachedCount() const;
    void SetMaxThreadCount(int count);
    // True when no decode runs or waits.
    bool IsIdle() const;
    // Test seam: runs on the pool thread just before each decode starts.
    void SetDecodeObserver(std::function<void(ioPath const&)> observer);

private:
    PreviewService();
    struct Impl;
    std::unique_ptr<Impl> m_impl;
};

} // namespace Kelvor::Sorvent
