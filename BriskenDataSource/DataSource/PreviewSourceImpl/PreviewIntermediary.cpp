/*
 * Holds the input and output of one thumbnail store call in plain vectors behind a private struct.
 * The overrides of the base container append single entries or read them by index, while the
 * remaining methods replace or return whole lists. The lists are independent of each other: a call
 * fills those it needs and the rest stay empty. The indexed getters do not check their index, so
 * callers have to stay below the matching size.
 */
#include "BriskenDataSource/DataSource/PreviewSourceImpl/PreviewIntermediary.h"

namespace Kelvor::Brisken {

// Defined here and not in the header, so its fields can change without recompiling the users of
// the class.
struct PreviewIntermediary::Impl {
    DataModels items;
    QString id;
    std::vector<int> faceIds;
    // Filled in two ways: as a whole by SetPreviewCacheData, or entry by entry by
    // AddPreviewCacheData.
    std::vector<PreviewCacheData> previews;
    ChildrenData children;
    std::vector<FacePreviewCacheData> facePreviews;
};

PreviewIntermediary::PreviewIntermediary() : m_impl(std::make_unique<Impl>())
{}

// Delegates to the default constructor first, because the body already needs m_impl to exist.
PreviewIntermediary::PreviewIntermediary(std::vector<QString> const& ids) : PreviewIntermediary()
{
    m_impl->items = DataModel::FromId(ids);
}

// Defaulted here, where Impl is a complete type; unique_ptr could not delete it from the header.
PreviewIntermediary::~PreviewIntermediary() = default;

void PreviewIntermediary::AddData(QString const& id, QString const& name, int type, ioPath const& path,
                                  QDateTime const& dateTime, unsigned long long fileSize, QDateTime const& importTime,
                                  unsigned long long geoId, QString const& placeName, QString const& countryName)
{
    // The item takes the name before the id and the import time last, unlike the parameters of
    // this method. Both leading values are strings, so the compiler would not notice a swap. The
    // type number is cast without a range check.
    m_impl->items.emplace_back(name, id, static_cast<ItemType>(type), path, dateTime, fileSize,
                               DataModel::GeoInfo(geoId, placeName, countryName), importTime);
}

QString const& PreviewIntermediary::GetId() const
{
    return m_impl->id;
}

// The reference points into the list of items, so a later AddData or SetData may leave it
// dangling.
QString const& PreviewIntermediary::GetDataId(int index) const
{
    return m_impl->items[index].id;
}

ioPath const& PreviewIntermediary::GetDataPath(int index) const
{
    return m_impl->items[index].path;
}

int PreviewIntermediary::GetSizeData() const
{
    return static_cast<int>(m_impl->items.size());
}

int PreviewIntermediary::GetFaceId(int index) const
{
    return m_impl->faceIds[index];
}

int PreviewIntermediary::GetSizeFaceIds() const
{
    return static_cast<int>(m_impl->faceIds.size());
}

std::pair<QString, std::vector<QString>> const& PreviewIntermediary::GetChildrenData(unsigned long index) const
{
    return m_impl->children[index];
}

unsigned long PreviewIntermediary::GetChildrenDataSize() const
{
    return m_impl->children.size();
}

// Path and time are copied, but the blob is moved in, so the caller's vector should not be relied
// on afterwards.
void PreviewIntermediary::AddPreviewCacheData(ioPath const& path, long fileTime, std::vector<unsigned char>&& blob)
{
    m_impl->previews.push_back(PreviewCacheData{path, fileTime, std::move(blob)});
}

unsigned long PreviewIntermediary::GetPreviewCacheSize() const
{
    return m_impl->previews.size();
}

ioPath const& PreviewIntermediary::GetPreviewCachePath(unsigned long index) const
{
    return m_impl->previews[index].path;
}

long PreviewIntermediary::GetPreviewCacheTime(unsigned long index) const
{
    return m_impl->previews[index].fileTime;
}

// Returns a copy of the whole blob on each call, which stays valid when the list changes. The
// overload without an index avoids the copy.
std::vector<unsigned char> PreviewIntermediary::GetPreviewCacheData(unsigned long index) const
{
    return m_impl->previews[index].blob;
}

void PreviewIntermediary::AddFacePreviewCacheData(int faceId, std::vector<unsigned char>&& blob)
{
    m_impl->facePreviews.push_back(FacePreviewCacheData{faceId, std::move(blob)});
}

unsigned long PreviewIntermediary::GetFacePreviewCacheSize() const
{
    return m_impl->facePreviews.size();
}

int PreviewIntermediary::GetFacePreviewFaceId(unsigned long index) const
{
    return m_impl->facePreviews[index].faceId;
}

std::vector<unsigned char> PreviewIntermediary::GetFacePreviewCacheData(unsigned long index) const
{
    return m_impl->facePreviews[index].blob;
}

DataModels const& PreviewIntermediary::GetData() const
{
    return m_impl->items;
}

// Replaces the items gathered so far, whereas AddData appends to them.
void PreviewIntermediary::SetData(DataModels const& items)
{
    m_impl->items = items;
}

void PreviewIntermediary::SetId(QString const& id)
{
    m_impl->id = id;
}

void PreviewIntermediary::SetFaceIds(std::vector<int> const& faceIds)
{
    m_impl->faceIds = faceIds;
}

void PreviewIntermediary::SetChildrenData(ChildrenData const& entries)
{
    m_impl->children = entries;
}

PreviewIntermediary::ChildrenData const& PreviewIntermediary::GetChildrenData() const
{
    return m_impl->children;
}

// Copies the entries including their blobs, so the caller's list stays usable.
void PreviewIntermediary::SetPreviewCacheData(std::vector<PreviewCacheData> const& entries)
{
    m_impl->previews = entries;
}

// Gives the list itself without copying; the reference lives no longer than the carrier.
std::vector<PreviewCacheData> const& PreviewIntermediary::GetPreviewCacheData() const
{
    return m_impl->previews;
}

void PreviewIntermediary::SetFacePreviewCacheData(std::vector<FacePreviewCacheData> const& entries)
{
    m_impl->facePreviews = entries;
}

std::vector<FacePreviewCacheData> const& PreviewIntermediary::GetFacePreviewCacheData() const
{
    return m_impl->facePreviews;
}

} // namespace Kelvor::Brisken
