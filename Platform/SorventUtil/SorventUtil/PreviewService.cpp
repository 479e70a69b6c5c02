#include "SorventUtil/PreviewService.h"

#include "Fenwarp/PixFmt.h"
#include "Hastrel/CoreManager.h"
#include "Oskelt/FunctorExecutionForwarder.h"
#include "Oskelt/HandedOverRunnable.h"
#include "SorventUtil/PreviewCache.h"
#include "SorventUtil/ThumbnailDecoder.h"
#include "Velmora/Exception.h"
#include "Wendrik/DecodeLimits.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QFileInfo>
#include <QImage>
#include <QPixmap>
#include <QSet>
#include <QThreadPool>

#include <glog/logging.h>

#include <atomic>
#include <cstring>
#include <mutex>
#include <unordered_map>
#include <unordered_set>

namespace Kelvor::Sorvent {
namespace {

using Mode = Ambrel::IPreviewRequester::Mode;
using Alive = std::shared_ptr<std::atomic<bool>>;

// Files that failed to decode are remembered up to this many, so a screen full of them is not decoded again
// at every request; beyond it the oldest knowledge is dropped and those files are tried again.
constexpr std::size_t MAX_REMEMBERED_FAILURES = 100000;

qint64 ModifiedOf(ioPath const& path)
{
    QFileInfo const info(path.toQString());
    return info.exists() ? info.lastModified().toMSecsSinceEpoch() : -1;
}

QImage DecodeOrNull(ioPath const& path, QSize const& size)
{
    try {
        return DecodeThumbnail(path, size);
    } catch (Exception const& e) {
        LOG(WARNING) << "No thumbnail of " << path.utf8string() << ": " << GetDescription(e);
    } catch (std::exception const& e) {
        LOG(WARNING) << "No thumbnail of " << path.utf8string() << ": " << e.what();
    } catch (...) {
        LOG(WARNING) << "No thumbnail of " << path.utf8string();
    }
    return {};
}

// The thumbnail as the store keeps it: a frame in Qt's 32-bit byte order (blue, green, red, alpha).
SP<Proc::IDataVideo> FrameOf(QImage const& image)
{
    QImage const argb = image.convertToFormat(QImage::Format_ARGB32);
    Conf::FrameInfo info;
    info.width = static_cast<std::uint32_t>(argb.width());
    info.height = static_cast<std::uint32_t>(argb.height());
    auto frame = Core::CoreManager::Instance().GetFrameFactory()->CreateFrameUnfilled(PIX_FMT_BGRA, info);
    auto const plane = frame->GetPlane(0);
    for (int y = 0; y < plane.rows; ++y)
        std::memcpy(plane.data + y * plane.stride, argb.constScanLine(y), static_cast<std::size_t>(plane.rowBytes));
    return frame;
}

// A stored thumbnail at `size` (scaled down when it is larger); null when it is of another kind or too
// small for the size, so that the photo is decoded again at the size now asked.
QImage ImageOf(Proc::IDataVideo const& frame, QSize const& size)
{
    auto const info = frame.GetFrameInfo();
    if (frame.GetPixelFormat() != PIX_FMT_BGRA || info.width == 0 || info.height == 0)
        return {};
    auto const plane = frame.GetPlane(0);
    QImage const view(plane.data, static_cast<int>(info.width), static_cast<int>(info.height),
                      static_cast<int>(plane.stride), QImage::Format_ARGB32);
    QSize const fit = view.size().scaled(size, Qt::KeepAspectRatio);
    if (fit.width() > view.width() || fit.height() > view.height())
        return {};
    if (fit == view.size())
        return view.convertToFormat(QImage::Format_RGBA8888);
    return view.scaled(size, Qt::KeepAspectRatio, Qt::SmoothTransformation);
}

void Answer(Ambrel::IPreviewRequester* client, Mode mode, QPixmap const& pixmap)
{
    try {
        client->SetPixmap(mode, pixmap);
    } catch (std::exception const& e) {
        LOG(ERROR) << "A thumbnail client failed to take its thumbnail: " << e.what();
    } catch (...) {
        LOG(ERROR) << "A thumbnail client failed to take its thumbnail";
    }
}

} // namespace

struct PreviewService::Impl {
    QThreadPool pool;
    PreviewCache cache{DEFAULT_CACHE_BUDGET};
    // The keys whose decode failed: the same file, unchanged, at the same size is not decoded again.
    std::unordered_set<PreviewKey, PreviewKeyHash> failed;
    Util::FunctorExecutionForwarder forwarder;
    // The one unanswered request of each client; its flag is cleared when it is withdrawn.
    std::unordered_map<Ambrel::IPreviewRequester*, Alive> pending;
    std::atomic<int> outstanding{0};
    std::mutex observerMutex;
    std::function<void(ioPath const&)> observer;
    // Held by every call of the store, so that a store taken away is no longer called.
    std::mutex storeMutex;
    std::shared_ptr<Ambrel::IPreviewSimpleSource const> store;
    bool down = false;

    // The stored thumbnail of an unchanged file, at the size; null when there is none.
    QImage Stored(ioPath const& path, QSize const& size)
    {
        try {
            std::lock_guard<std::mutex> lock(storeMutex);
            if (!store)
                return {};
            for (auto const& stored : store->GetPreviewCache({path}))
                if (stored.frame && stored.path == path &&
                    stored.fileTime == static_cast<std::int64_t>(path.last_write_time()))
                    return ImageOf(*stored.frame, size);
        } catch (std::exception const& e) {
            LOG(WARNING) << "No stored thumbnail of " << path.utf8string() << ": " << DescriptionOrDefault(e);
        }
        return {};
    }

    void Keep(QString const& id, ioPath const& path, QImage const& image)
    {
        try {
            std::lock_guard<std::mutex> lock(storeMutex);
            if (store)
                store->AddPreviewCache({Ambrel::IPreviewSimpleSource::CacheItem{id, path, FrameOf(image)}});
        } catch (std::exception const& e) {
            LOG(WARNING) << "The thumbnail of " << path.utf8string() << " is not stored: " << DescriptionOrDefault(e);
        }
    }

    void Unstore(std::vector<ioPath> const& paths)
    {
        try {
            std::lock_guard<std::mutex> lock(storeMutex);
            if (store)
                store->DeletePreviewCache(paths);
        } catch (std::exception const& e) {
            LOG(WARNING) << "Stored thumbnails are not deleted: " << DescriptionOrDefault(e);
        }
    }

    std::function<void(ioPath const&)> Observer()
    {
        std::lock_guard<std::mutex> lock(observerMutex);
        return observer;
    }

    void Start(Ambrel::IPreviewRequester* client, PreviewKey const& key, ioPath const& path, QSize const& size,
               QString const& id)
    {
        auto const alive = std::make_shared<std::atomic<bool>>(true);
        pending[client] = alive;
        ++outstanding;
        Util::HandedOverRunnable::Start(pool, [this, client, alive, key, path, size, id, observer = Observer()] {
            if (!*alive) {
                --outstanding;
                return;
            }
            // Moved on to the pixmap, so that the pixmap takes the decoded pixels instead of a copy.
            QImage image = Stored(path, size);
            bool costly = false;
            if (image.isNull()) {
                if (observer)
                    observer(path);
                Media::TakeLargestDecodeShare();
                image = DecodeOrNull(path, size);
                costly = !image.isNull() && Media::TakeLargestDecodeShare() >= STORED_DECODE_BYTES;
            }
            forwarder.Forward([this, client, alive, key, path, id, costly, image = std::move(image)]() mutable {
                --outstanding;
                if (costly && !down)
                    Keep(id, path, image);
                Deliver(client, alive, key, std::move(image));
            });
        });
    }

    // Answered with no thumbnail from the event loop, as a failed decode is, without a decode.
    void Refuse(Ambrel::IPreviewRequester* client, PreviewKey const& key)
    {
        auto const alive = std::make_shared<std::atomic<bool>>(true);
        pending[client] = alive;
        ++outstanding;
        forwarder.Forward([this, client, alive, key] {
            --outstanding;
            Deliver(client, alive, key, QImage());
        });
    }

    void Deliver(Ambrel::IPreviewRequester* client, Alive const& alive, PreviewKey const& key, QImage&& image)
    {
        QPixmap pixmap;
        bool const decoded = !image.isNull();
        if (decoded) {
            pixmap = QPixmap::fromImage(std::move(image));
            cache.Insert(key, pixmap);
            failed.erase(key);
        } else if (!down) {
            if (failed.size() >= MAX_REMEMBERED_FAILURES)
                failed.clear();
            failed.insert(key);
        }
        auto const found = pending.find(client);
        if (!*alive || found == pending.end() || found->second != alive)
            return;
        pending.erase(found);
        *alive = false;
        Answer(client, decoded ? Mode::MODE_FINAL : Mode::MODE_NONE, pixmap);
    }

    void Withdraw(Ambrel::IPreviewRequester* client)
    {
        auto const found = pending.find(client);
        if (found == pending.end())
            return;
        *found->second = false;
        pending.erase(found);
    }

    void ShutDown()
    {
        down = true;
        for (auto& [client, alive] : pending)
            *alive = false;
        pending.clear();
        pool.clear();
        pool.waitForDone();
        cache.Clear();
        failed.clear();
    }
};

PreviewService& PreviewService::Instance()
{
    static PreviewService service;
    return service;
}

PreviewService::PreviewService() : m_impl(std::make_unique<Impl>())
{
    // Runs while the application object still exists, so no pixmap outlives it and no decode runs on.
    qAddPostRoutine([] { Instance().m_impl->ShutDown(); });
}

PreviewService::~PreviewService()
{
    m_impl->ShutDown();
}

void PreviewService::Request(Ambrel::IPreviewRequester* client, ioPath const& path, int width, int height,
                             QString const& id)
{
    if (!client || m_impl->down)
        return;
    m_impl->Withdraw(client);
    if (width <= 0 || height <= 0) {
        Answer(client, Mode::MODE_NONE, QPixmap());
        return;
    }
    PreviewKey const key{path.toQString(), width, height, ModifiedOf(path)};
    // A missing file has nothing to decode; a file that failed, unchanged since, fails again.
    if (key.modified < 0 || m_impl->failed.count(key) != 0) {
        m_impl->Refuse(client, key);
        return;
    }
    if (!client->NonCachedRequired()) {
        auto const cached = m_impl->cache.Find(key);
        if (!cached.isNull()) {
            Answer(client, Mode::MODE_FINAL, cached);
            return;
        }
    }
    m_impl->Start(client, key, path, QSize(width, height), id);
}

void PreviewService::Withdraw(Ambrel::IPreviewRequester* client)
{
    m_impl->Withdraw(client);
}

void PreviewService::SetStore(std::shared_ptr<Ambrel::IPreviewSimpleSource const> store)
{
    std::lock_guard<std::mutex> lock(m_impl->storeMutex);
    m_impl->store = std::move(store);
}

void PreviewService::SetCacheBudget(std::size_t bytes)
{
    m_impl->cache.SetBudget(bytes);
}

void PreviewService::ClearCache()
{
    m_impl->cache.Clear();
    m_impl->failed.clear();
}

void PreviewService::Forget(std::vector<ioPath> const& paths)
{
    QSet<QString> names;
    for (auto const& path : paths) {
        QString const name = path.toQString();
        m_impl->cache.Forget(name);
        names.insert(name);
    }
    m_impl->Unstore(paths);
    // One pass over the remembered failures, however many files are forgotten.
    for (auto failure = m_impl->failed.begin(); failure != m_impl->failed.end();)
        failure = names.contains(failure->path) ? m_impl->failed.erase(failure) : std::next(failure);
}

std::size_t PreviewService::GetCachedCount() const
{
    return m_impl->cache.GetCount();
}

void PreviewService::SetMaxThreadCount(int count)
{
    m_impl->pool.setMaxThreadCount(count > 0 ? count : 1);
}

bool PreviewService::IsIdle() const
{
    return m_impl->outstanding.load() == 0;
}

void PreviewService::SetDecodeObserver(std::function<void(ioPath const&)> observer)
{
    std::lock_guard<std::mutex> lock(m_impl->observerMutex);
    m_impl->observer = std::move(observer);
}

} // namespace Kelvor::Sorvent
