/*
 * Serves square face previews to requesters, from memory, from the data source's store, or by
 * cutting them out of the photo on worker threads. A request that the caches cannot settle is
 * entered in a registry, waits for a short delay and then goes to one of the workers in turn. The
 * worker's result comes back through a forwarder, fills the memory cache and reaches the requester
 * if it is still registered. New previews also gather in a pending list, which a timer writes to
 * the data source in batches. The registry and the pending list each have a mutex of their own.
 */
#include "BriskenUI/Engine/AsyncRequestManager/FacePreviewRequestManager.h"

#include "BriskenUI/Engine/Application/Stub.h"

#include "BriskenDataSource/DataSource/IDataSource.h"

#include "AmbrelInt/FormatHelper.h"
#include "AmbrelInt/ThreadWorker.h"

#include "Fetchwell/Fetchwell.h"

#include "Hastrel/CoreManager.h"

#include "Oskelt/FunctorExecutionForwarder.h"
#include "Oskelt/ObjectsConnector.h"

#include "SorventUtil/ImageCacheBudget.h"

#include "Zandry/PixelConversion.h"

#include <QFileInfo>
#include <QImage>
#include <QPixmap>
#include <QThread>
#include <QTimer>

#include <glog/logging.h>

#include <algorithm>
#include <cstring>
#include <list>
#include <map>
#include <mutex>

namespace Kelvor::Brisken {
namespace {

// The face previews kept in memory, charged to the budget they share with the thumbnails: the least
// recently used go first while the caches together hold more.
class FaceFrameCache {
public:
    FaceFrameCache() = default;
    ~FaceFrameCache() { Clear(); }
    FaceFrameCache(FaceFrameCache const&) = delete;
    FaceFrameCache& operator=(FaceFrameCache const&) = delete;

    SP<Proc::IDataVideo> Find(int faceId)
    {
        auto const found = m_index.find(faceId);
        if (found == m_index.end())
            return {};
        // Moves the entry to the front without copying it; the iterators in m_index stay valid, as
        // splicing a list does not invalidate them.
        m_entries.splice(m_entries.begin(), m_entries, found->second);
        return found->second->second;
    }

    void Insert(int faceId, SP<Proc::IDataVideo> const& frame)
    {
        // An old entry goes first, so that its bytes are released before the new ones are charged.
        // With a null frame the call therefore just removes the face.
        if (auto const found = m_index.find(faceId); found != m_index.end())
            Erase(found->second);
        if (!frame)
            return;
        m_entries.emplace_front(faceId, frame);
        m_index.emplace(faceId, m_entries.begin());
        Budget().Charge(BytesOf(*frame));
        // The newest entry stays even when the budget is still exceeded, since the other caches
        // that share the budget may be what fills it.
        while (Budget().IsOver() && m_entries.size() > 1)
            Erase(std::prev(m_entries.end()));
    }

    void Clear()
    {
        while (!m_entries.empty())
            Erase(m_entries.begin());
    }

private:
    using Entry = std::pair<int, SP<Proc::IDataVideo>>;

    static Sorvent::ImageCacheBudget& Budget() { return Sorvent::ImageCacheBudget::Instance(); }

    // Used for both charging and releasing, so a cached frame must keep its plane layout or the
    // shared budget drifts. A plane with a stride of 512 and 128 rows counts 65536 bytes; one with
    // a negative stride counts nothing.
    static std::size_t BytesOf(Proc::IDataVideo const& frame)
    {
        std::size_t bytes = 0;
        for (std::size_t i = 0; i < frame.GetPlaneCount(); ++i) {
            auto const plane = frame.GetPlane(i);
            bytes +=
                static_cast<std::size_t>(plane.stride > 0 ? plane.stride : 0) * static_cast<std::size_t>(plane.rows);
        }
        return bytes;
    }

    void Erase(std::list<Entry>::iterator entry)
    {
        Budget().Release(BytesOf(*entry->second));
        // The index entry goes first, because its key is read from the list entry that the next
        // line destroys.
        m_index.erase(entry->first);
        m_entries.erase(entry);
    }

    std::list<Entry> m_entries; // most recently used first
    std::map<int, std::list<Entry>::iterator> m_index;
};

using Mode = Ambrel::IPreviewRequester::Mode;
using FaceFrames = std::vector<std::pair<int, SP<Proc::IDataVideo>>>;

struct ThreadWorkerParameter {
    std::uint64_t requestId = 0;
    int faceId = 0;
    std::string path;
    Proc::CropInfo rectangle;
    int raw = 0;
};

struct ThreadWorkerResult {
    ThreadWorkerParameter request;
    QImage image;
    SP<Proc::IDataVideo> frame;
};

// What the GUI thread and the workers share.
struct SharedState {
    std::mutex registryMutex;
    // Requests still wanted, by requester id. Removing an entry is how a request is cancelled:
    // Dispatch, DequeueImpl and ProcessResult all look here before they go on.
    std::map<std::uint64_t, Ambrel::IPreviewRequester*> registry;
    std::mutex pendingMutex;
    // Previews made by the workers and not yet written to the data source.
    FaceFrames pending;
};

QImage ToImage(Proc::IDataVideo const& frame)
{
    auto const info = frame.GetFrameInfo();
    auto const plane = frame.GetPlane(0);
    QImage const view(plane.data, static_cast<int>(info.width), static_cast<int>(info.height),
                      static_cast<int>(plane.stride), QImage::Format_RGBA8888);
    // The view only points into the frame's memory, so a deep copy is needed for the image to
    // outlive the frame.
    return view.copy();
}

QImage FrameToImage(SP<Proc::IDataVideo> const& frame)
{
    if (frame->GetPixelFormat() == PIX_FMT_RGBA)
        return ToImage(*frame);
    auto const factory = Core::CoreManager::Instance().GetFrameFactory();
    return ToImage(*Proc::ConvertPixelFormat(frame, PIX_FMT_RGBA, Proc::Color::Black(), *factory));
}

SP<Proc::IDataVideo> ImageToFrame(QImage const& image)
{
    // Brings the bytes into the order of PIX_FMT_RGBA, so that the rows can be copied as they are.
    QImage const rgba = image.convertToFormat(QImage::Format_RGBA8888);
    Conf::FrameInfo info;
    info.width = static_cast<std::uint32_t>(rgba.width());
    info.height = static_cast<std::uint32_t>(rgba.height());
    info.aspectNumerator = 1;
    info.aspectDenominator = 1;
    auto frame = Core::CoreManager::Instance().GetFrameFactory()->CreateFrame(PIX_FMT_RGBA, info);
    Proc::Plane const plane = frame->GetPlane(0);
    // Copied row by row, because the image and the frame may pad their rows differently.
    for (int y = 0; y < plane.rows; ++y)
        std::memcpy(plane.GetOffsetPtr(0, y), rgba.constScanLine(y), static_cast<std::size_t>(plane.rowBytes));
    return frame;
}

// The face rectangle inside the image; empty when they do not meet.
QRect ClampedFace(Proc::CropInfo const& face, QSize const& size)
{
    // The right and bottom edges of the crop are exclusive, while a QRect built from two points
    // includes both: left 10 and right 30 give columns 10 to 29, a width of 20.
    QRect const wanted(QPoint(face.left, face.top), QPoint(face.right - 1, face.bottom - 1));
    return wanted.intersected(QRect(QPoint(0, 0), size));
}

// A square thumbnail filled from the middle of the face.
QImage Square(QImage const& face)
{
    int const side = FacePreviewRequestManager::THUMBNAIL_SIDE;
    // Expanding makes the shorter side fit exactly and lets the longer one stick out. For a side
    // of 100, a face of 50 by 80 becomes 100 by 160, and the copy below starts at row 30.
    QImage const scaled = face.scaled(side, side, Qt::KeepAspectRatioByExpanding, Qt::SmoothTransformation);
    return scaled.copy((scaled.width() - side) / 2, (scaled.height() - side) / 2, side, side);
}

bool IsRaw(std::string const& path)
{
    std::string const extension = QFileInfo(QString::fromStdString(path)).suffix().toStdString();
    return Ambrel::FormatHelper::GetFormatDescriptionForExtension(extension, false).name ==
           Ambrel::FormatHelper::FORMAT_RAW;
}

// One worker thread with its own queue and its own loader. The base class calls the overrides
// below to queue, fetch and process records.
class FacePreviewRequestManagerInternal final
    : private Ambrel::ThreadWorker<ThreadWorkerParameter, ThreadWorkerResult> {
public:
    using ResultCallback = std::function<void(ThreadWorkerResult const&)>;

    FacePreviewRequestManagerInternal(std::string const& name, SharedState& shared, ResultCallback callback)
        : ThreadWorker(name), m_shared(shared), m_callback(std::move(callback)),
          m_loader(m_timer, Proc::SettingsColorspaceConverter({PIX_FMT_RGBA}, true))
    {
        // Started in the constructor body, when all members that Work uses exist.
        WaitForStart(Priority::Normal);
    }
    // Stops the thread here and not in the base class, whose destructor runs only after the
    // members that the thread uses are gone.
    ~FacePreviewRequestManagerInternal() override { WaitForStop(); }

    using ThreadWorker::Enqueue;

private:
    void EnqueueImpl(std::unique_ptr<ThreadWorkerParameter>&& record) const override
    {
        // Records are taken from the back, so raw photos are kept at the front to be served after
        // the ordinary ones. A raw record takes the place of the first ordinary one, which moves
        // to the back: R1, A, B plus R2 becomes R1, R2, B, A.
        if (record->raw) {
            auto const ordinary =
                std::find_if(m_queue.begin(), m_queue.end(), [](auto const& queued) { return !queued->raw; });
            if (ordinary != m_queue.end()) {
                std::swap(*ordinary, record);
            }
        }
        m_queue.push_back(std::move(record));
    }

    void DequeueImpl(std::unique_ptr<ThreadWorkerParameter>& record) const override
    {
        if (m_queue.empty())
            return;
        // The newest record is taken first, so the latest ordinary request does not wait for older
        // ones.
        record = std::move(m_queue.back());
        m_queue.pop_back();
        std::lock_guard<std::mutex> lock(m_shared.registryMutex);
        // The request may have been withdrawn while it was queued; the record is then dropped
        // before the photo is loaded.
        if (!m_shared.registry.count(record->requestId))
            record.reset();
    }

    void ResetImpl() const override { m_queue.clear(); }
    bool IsReadyImpl() const override { return !m_queue.empty(); }

    ThreadWorkerResult Work(ThreadWorkerParameter const& record) const override
    {
        ThreadWorkerResult result{record, {}, {}};
        QImage const photo = Load(record.path);
        QRect const face = ClampedFace(record.rectangle, photo.size());
        // Also the way out for a photo that could not be loaded, since its size is empty. The
        // result then has no frame, which ProcessResult of the manager reports as MODE_NONE.
        if (face.isEmpty())
            return result;
        result.image = Square(photo.copy(face));
        result.frame = ImageToFrame(result.image);
        std::lock_guard<std::mutex> lock(m_shared.pendingMutex);
        // A deep clone keeps the pixels to be stored apart from the frame that goes into the
        // memory cache. It is queued before the result is forwarded, so it is already there when
        // the write timer is started for it.
        m_shared.pending.emplace_back(record.faceId, result.frame->Clone(Proc::IDataVideo::CloneDeep));
        return result;
    }

    // A photo that is gone or cannot be read gives an empty image.
    QImage Load(std::string const& path) const
    {
        ioPath const file(path);
        if (!file.exists())
            return {};
        try {
            SP<Conf::IFormatCodecVideo const> format;
            return FrameToImage(m_loader.LoadFrame({}, file, format, {}));
        } catch (std::exception const& e) {
            VLOG(20) << e.what();
        }
        return {};
    }

    void ProcessResult(ThreadWorkerResult&& result) override
    {
        // Not called directly from the worker, because the callback uses the memory cache, which
        // has no lock, as well as a timer and the requester. The result is moved into the functor
        // and so outlives this call.
        m_forwarder.Forward([this, result = std::move(result)] { m_callback(result); });
    }

    // The client is told that nothing could be made, which also ends its request.
    void ProcessError(std::unique_ptr<ThreadWorkerParameter>&& record, boost::exception_ptr) override
    {
        ProcessResult(ThreadWorkerResult{*record, {}, {}});
    }

    SharedState& m_shared;
    ResultCallback const m_callback;
    // Declared before m_loader, which is constructed with it.
    Core::PerformanceTimer m_timer;
    Ambrel::Fetchwell m_loader;
    mutable std::vector<std::unique_ptr<ThreadWorkerParameter>> m_queue;
    Util::FunctorExecutionForwarder m_forwarder;
};

} // namespace

class FacePreviewRequestManager::Impl {
public:
    Impl(std::shared_ptr<IDataSource> const& dataSource, Timing const& timing)
        : m_dataSource(dataSource), m_dispatchDelay(timing.dispatchDelay)
    {
        // A positive worker count from the timing wins over the one derived from the processors.
        int const count = timing.workers > 0 ? timing.workers : PoolSize(QThread::idealThreadCount());
        for (int i = 0; i < count; ++i)
            m_workers.push_back(
                std::make_unique<FacePreviewRequestManagerInternal>("Face preview requester #" + std::to_string(i),
                                                                    m_shared, [this](ThreadWorkerResult const& result) {
                                                                        ProcessResult(result);
                                                                    }));
        m_writeTimer.setSingleShot(true);
        m_writeTimer.setInterval(static_cast<int>(timing.writeDelay.count()));
        // The context object ties the connection to its own lifetime, as it does for the delayed
        // dispatches.
        QObject::connect(&m_writeTimer, &QTimer::timeout, &m_context, [this] { WritePending(); });
    }

    ~Impl() { m_writeTimer.stop(); }

    void RegisterRequest(Ambrel::IPreviewRequester* requester, int faceId, ioPath const& photo,
                         Proc::CropInfo const& rectangle)
    {
        if (SP<Proc::IDataVideo> const cached = Cached(faceId)) {
            // A requester that insists on a fresh preview gets the cached one as an interim
            // picture, and its request goes on; for the others the cached one is final.
            requester->SetPixmap(requester->NonCachedRequired() ? Ambrel::IPreviewRequester::MODE_INTERIM
                                                                : Ambrel::IPreviewRequester::MODE_FINAL,
                                 QPixmap::fromImage(FrameToImage(cached)));
            if (!requester->NonCachedRequired())
                return;
        }
        if (!photo.exists()) {
            VLOG(20) << photo.utf8string() << " not found";
            return;
        }
        std::uint64_t const id = requester->GetId();
        {
            std::lock_guard<std::mutex> lock(m_shared.registryMutex);
            // An id that is already registered keeps its running request, and the second one is
            // ignored.
            if (!m_shared.registry.emplace(id, requester).second)
                return;
        }
        // A request withdrawn during the delay never reaches a worker.
        QTimer::singleShot(m_dispatchDelay, &m_context,
                           [this, id, faceId, photo, rectangle] { Dispatch(id, faceId, photo, rectangle); });
    }

    // The registry holds plain pointers, so a requester has to be unregistered before it is
    // destroyed, unless its result has already arrived.
    void UnregisterRequest(Ambrel::IPreviewRequester* requester)
    {
        std::lock_guard<std::mutex> lock(m_shared.registryMutex);
        m_shared.registry.erase(requester->GetId());
    }

    void Reset() { m_memoryCache.Clear(); }

private:
    // Looks in memory first and then in the data source, whose answer is kept in memory for the
    // next time. A failed read counts as a miss, so the preview is made from the photo again.
    SP<Proc::IDataVideo> Cached(int faceId)
    {
        if (auto cached = m_memoryCache.Find(faceId))
            return cached;
        try {
            auto const stored = m_dataSource->GetFacePreviewCache({faceId});
            if (stored.empty())
                return {};
            m_memoryCache.Insert(faceId, stored.front().second);
            return stored.front().second;
        } catch (std::exception const& e) {
            LOG(WARNING) << "Face thumbnail cache not read: " << e.what();
        }
        return {};
    }

    void Dispatch(std::uint64_t id, int faceId, ioPath const& photo, Proc::CropInfo const& rectangle)
    {
        {
            std::lock_guard<std::mutex> lock(m_shared.registryMutex);
            if (!m_shared.registry.count(id))
                return;
        }
        // Hands out requests in turn: with three workers, turns 0, 1, 2, 3 go to workers 0, 1, 2,
        // 0. The pool has at least one worker, so the remainder is defined.
        auto& worker = *m_workers[m_turn++ % m_workers.size()];
        worker.Enqueue(std::make_unique<ThreadWorkerParameter>(
            ThreadWorkerParameter{id, faceId, photo.utf8string(), rectangle, IsRaw(photo.utf8string()) ? 1 : 0}));
    }

    void ProcessResult(ThreadWorkerResult const& result)
    {
        Ambrel::IPreviewRequester* requester = nullptr;
        {
            // The lock covers only the lookup. SetPixmap is called after it is released, because a
            // requester that registers or unregisters from there would lock the same mutex again.
            std::lock_guard<std::mutex> lock(m_shared.registryMutex);
            auto const found = m_shared.registry.find(result.request.requestId);
            if (found != m_shared.registry.end()) {
                requester = found->second;
                // Frees the id, so that the same requester can ask again.
                m_shared.registry.erase(found);
            }
        }
        if (!result.frame) {
            if (requester)
                requester->SetPixmap(Ambrel::IPreviewRequester::MODE_NONE, QPixmap());
            return;
        }
        // Kept even when the requester has gone, since the work is done and the face may be asked
        // for again.
        m_memoryCache.Insert(result.request.faceId, result.frame);
        // Starting a running timer restarts it, so the write waits for a pause in the results.
        // With a delay of 1000 ms, results at 0, 400 and 900 ms lead to one write at about 1900
        // ms.
        m_writeTimer.start();
        if (requester)
            requester->SetPixmap(Ambrel::IPreviewRequester::MODE_FINAL, QPixmap::fromImage(result.image));
    }

    void WritePending()
    {
        FaceFrames pending;
        {
            std::lock_guard<std::mutex> lock(m_shared.pendingMutex);
            // Takes the whole batch in one swap, so that the workers do not wait for the lock
            // while the data source writes.
            pending.swap(m_shared.pending);
        }
        try {
            m_dataSource->AddFacePreviewCache(pending);
        } catch (std::exception const& e) {
            LOG(WARNING) << "Face thumbnails not stored: " << e.what();
        }
    }

    std::shared_ptr<IDataSource> const m_dataSource;
    std::chrono::milliseconds const m_dispatchDelay;
    SharedState m_shared;
    FaceFrameCache m_memoryCache;
    std::uint64_t m_turn = 0;
    // Declared after the shared state and the memory cache, and so destroyed before them: a
    // worker's destructor waits for its thread, which may still be using m_shared.
    std::vector<std::unique_ptr<FacePreviewRequestManagerInternal>> m_workers;
    QTimer m_writeTimer;
    // Context of the timers: destroyed first, so that no timer reaches a half-destroyed manager.
    QObject m_context;
};

// Half of the processors, but at least one worker: 8 gives 4, and 1 gives 0, which is raised to 1.
int FacePreviewRequestManager::PoolSize(int processors)
{
    return std::max(1, processors / 2);
}

Ambrel::ICache* FacePreviewRequestManager::Create(std::shared_ptr<IDataSource> const& dataSource, QObject* parent)
{
    return Create(dataSource, parent, Timing{});
}

Ambrel::ICache* FacePreviewRequestManager::Create(std::shared_ptr<IDataSource> const& dataSource, QObject* parent,
                                                  Timing const& timing)
{
    // A parent, when given, owns the manager and deletes it, as usual for QObject.
    return new FacePreviewRequestManager(dataSource, parent, timing);
}

FacePreviewRequestManager::FacePreviewRequestManager(std::shared_ptr<IDataSource> const& dataSource, QObject* parent,
                                                     Timing const& timing)
    : QObject(parent), m_impl(std::make_unique<Impl>(dataSource, timing))
{
    using Util::ObjectsConnector;
    // SLOT turns the signature into text, so a changed parameter list of the slot has to be
    // repeated here by hand; the compiler does not compare them.
    ObjectsConnector::registerReceiver(IObjectsConnectorID::REGISTER_FACE_PREVIEW_REQUEST, this,
                                       SLOT(OnRegisterRequest(Ambrel::IPreviewRequester*, int, const ioPath&,
                                                              const Proc::CropInfo&)),
                                       false);
    ObjectsConnector::registerReceiver(IObjectsConnectorID::UNREGISTER_FACE_PREVIEW_REQUEST, this,
                                       SLOT(OnUnregisterRequest(Ambrel::IPreviewRequester*)), false);
}

// Defined here because deleting m_impl needs the complete Impl type.
FacePreviewRequestManager::~FacePreviewRequestManager() = default;

// Empties the memory cache only; previews in the data source and running requests are left alone.
void FacePreviewRequestManager::Reset()
{
    m_impl->Reset();
}

void FacePreviewRequestManager::OnRegisterRequest(Ambrel::IPreviewRequester* requester, int faceId, const ioPath& photo,
                                                  const Proc::CropInfo& rectangle)
{
    m_impl->RegisterRequest(requester, faceId, photo, rectangle);
}

void FacePreviewRequestManager::OnUnregisterRequest(Ambrel::IPreviewRequester* requester)
{
    m_impl->UnregisterRequest(requester);
}

} // namespace Kelvor::Brisken
