/*
 * Answers requests for thumbnails by packing their arguments into a PreviewIntermediary, passing
 * it to the store and unpacking what the store left in it. A fresh carrier is made for each call,
 * so nothing carries over between calls. Frames are converted to blobs before the store is called
 * and back to frames after it returns. Only the storing of file thumbnails also notifies the
 * handler, once the store has returned.
 */
#include "BriskenDataSource/DataSource/PreviewSourceImpl/PreviewSource.h"

#include "BriskenDataSource/DataSource/PreviewSourceImpl/PreviewImpl/ThumbnailBlob.h"
#include "BriskenDataSource/DataSource/PreviewSourceImpl/PreviewIntermediary.h"

#include "Velmora/Exception.h"

#include <glog/logging.h>

namespace Kelvor::Brisken {

namespace {

// The frame of a stored blob, or null when the blob is refused (logged).
SP<Proc::IDataVideo> FrameOf(std::vector<unsigned char> const& blob, std::string const& what)
{
    // Caught per blob, so one corrupt entry costs only its own thumbnail and the loop of the
    // caller goes on with the next.
    try {
        return Uint8ToIDataVideo(blob);
    } catch (Exception const& e) {
        LOG(ERROR) << "The thumbnail of " << what << " is left out: " << DescriptionOrDefault(e);
        return {};
    }
}

} // namespace

// Takes over the store; the handler is kept only as a reference.
std::unique_ptr<IDataSource> PreviewSource::Create(std::unique_ptr<PreviewImpl>&& store,
                                                   IPreviewSourceEventHandler& handler)
{
    return std::make_unique<PreviewSource>(std::move(store), handler);
}

PreviewSource::PreviewSource(std::unique_ptr<PreviewImpl>&& store, IPreviewSourceEventHandler& handler)
    : m_store(std::move(store)), m_handler(handler)
{}

PreviewSource::~PreviewSource() = default;

void PreviewSource::SetLocale(std::string const& locale)
{
    m_store->SetLocale(locale);
}

void PreviewSource::AddPreviewCache(std::vector<CacheItem> const& items) const
{
    std::vector<PreviewCacheData> entries;
    entries.reserve(items.size());
    // All frames are converted before the store is called. If one is null or of an unknown format,
    // IDataVideoToUint8 throws and none of the items is stored.
    for (CacheItem const& item : items) {
        // The time is read from the file now and stored with the blob; GetPreviewCache returns it
        // along with the frame.
        long const fileTime = static_cast<long>(item.path.last_write_time());
        entries.push_back(PreviewCacheData{item.path, fileTime, IDataVideoToUint8(item.frame)});
    }
    PreviewIntermediary carrier;
    carrier.SetPreviewCacheData(entries);
    m_store->AddPreviewCache(carrier);

    std::vector<std::pair<QString, ioPath>> cached;
    cached.reserve(items.size());
    for (CacheItem const& item : items)
        cached.emplace_back(item.id, item.path);
    // Reached only when the store call did not throw, so no thumbnail is announced that failed to
    // be stored. An empty list of items is announced too, as an empty list.
    m_handler.OnPreviewCached(cached);
}

// The result may be shorter than the list of paths, so callers must match by the path in each
// entry and not by position.
std::vector<PreviewSource::StoredPreview> PreviewSource::GetPreviewCache(std::vector<ioPath> const& paths) const
{
    PreviewIntermediary carrier;
    carrier.SetData(DataModel::FromPath(paths));
    m_store->GetPreviewCache(carrier);
    std::vector<StoredPreview> found;
    for (PreviewCacheData const& entry : carrier.GetPreviewCacheData()) {
        SP<Proc::IDataVideo> frame = FrameOf(entry.blob, entry.path.utf8string());
        // Null stands for a refused blob and also for an empty one; both are left out, but only
        // the refused one is logged.
        if (frame)
            found.push_back(StoredPreview{entry.path, entry.fileTime, std::move(frame)});
    }
    return found;
}

void PreviewSource::DeletePreviewCache(std::vector<ioPath> const& paths) const
{
    PreviewIntermediary carrier;
    carrier.SetData(DataModel::FromPath(paths));
    m_store->DeletePreviewCache(carrier);
}

void PreviewSource::AddFacePreviewCache(std::vector<std::pair<int, SP<Proc::IDataVideo>>> const& faces) const
{
    std::vector<FacePreviewCacheData> entries;
    entries.reserve(faces.size());
    // As with files, a frame that cannot be converted throws here, before any face is stored.
    for (auto const& [faceId, frame] : faces)
        entries.push_back(FacePreviewCacheData{faceId, IDataVideoToUint8(frame)});
    PreviewIntermediary carrier;
    carrier.SetFacePreviewCacheData(entries);
    m_store->AddFacePreviewCache(carrier);
}

std::vector<std::pair<int, SP<Proc::IDataVideo>>> PreviewSource::GetFacePreviewCache(
    std::vector<int> const& faceIds) const
{
    PreviewIntermediary carrier;
    carrier.SetFaceIds(faceIds);
    m_store->GetFacePreviewCache(carrier);
    std::vector<std::pair<int, SP<Proc::IDataVideo>>> found;
    // Each frame is paired with the face id from its own entry, so left-out faces do not shift the
    // others.
    for (FacePreviewCacheData const& entry : carrier.GetFacePreviewCacheData()) {
        SP<Proc::IDataVideo> frame = FrameOf(entry.blob, "face " + std::to_string(entry.faceId));
        if (frame)
            found.emplace_back(entry.faceId, std::move(frame));
    }
    return found;
}

void PreviewSource::DeleteFacePreviewCache(std::vector<int> const&) const
{}

DataModels PreviewSource::GetCollagePreviewData(QString const& parentId) const
{
    PreviewIntermediary carrier;
    carrier.SetId(parentId);
    m_store->GetAlbumPreviewData(carrier);
    // Returned by value, because the carrier and its items end with this call.
    return carrier.GetData();
}

void PreviewSource::RemoveCollagePreviewIds(std::vector<QString> const& itemIds)
{
    // Only the ids are filled in; the other fields of these items carry no information for the
    // store.
    PreviewIntermediary carrier(itemIds);
    m_store->RemoveCollagePreviewIds(carrier);
}

void PreviewSource::AddCollagePreviewIds(std::vector<std::pair<QString, std::vector<QString>>> const& choices) const
{
    PreviewIntermediary carrier;
    // Each pair holds one id and the list of ids that belong to it; the carrier keeps a copy.
    carrier.SetChildrenData(choices);
    m_store->AddAlbumPreviewIds(carrier);
}

} // namespace Kelvor::Brisken
