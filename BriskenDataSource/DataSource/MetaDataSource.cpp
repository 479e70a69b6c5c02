/*
 * Puts six specialised data sources behind one IDataSource and forwards calls to them. Many reads
 * of the item tree pick their source from the ending of the id through GetDataSourceType; other
 * calls name a fixed source, mostly the catalogue. Create builds the sources on one shared
 * connection with the catalogue first, because the constructor takes the front entry as the source
 * of icons. The nested IconProvider caches icons and icon paths under its own mutex, and a write
 * of the icon attribute empties that cache. The forwarding methods catch nothing, so an exception
 * of a source reaches the caller.
 */
#include "BriskenDataSource/DataSource/MetaDataSource.h"

#include "BriskenDataSource/DataSource/DataSourceImpl/DataBaseImpl/DataBaseImpl.h"
#include "BriskenDataSource/DataSource/DataSourceImpl/DataSourceDataBaseSpecial.h"
#include "BriskenDataSource/DataSource/FaceSourceImpl/FaceSource.h"
#include "BriskenDataSource/DataSource/PlaceSourceImpl/PlaceSource.h"
#include "BriskenDataSource/DataSource/PreviewSourceImpl/PreviewSource.h"
#include "BriskenDataSource/DataSource/SearchSourceImpl/SearchSource.h"
#include "BriskenDataSource/DataSource/SimilarDataSourceImpl/SimilarDataSource.h"

#include "BriskenInt/SystemID.h"

#include <stdexcept>

namespace Kelvor::Brisken {

namespace {

// SetDataAttributes compares written attribute ids with this one to decide whether the cached
// icons are stale.
constexpr DataAttributeId ICON_ATTRIBUTE = 2;

} // namespace

// The first match wins and an id that matches nothing belongs to the catalogue. Most tests look at
// the end of the id, so an id with other text in front of the system id still reaches the special
// source.
DataSourceType GetDataSourceType(QString const& id)
{
    if (id.endsWith(SystemID::Persons))
        return DataSourceType::Faces;
    if (id.endsWith(SystemID::Places))
        return DataSourceType::Places;
    // Here the whole id must match: with text in front of it, it would fall through to the
    // catalogue.
    if (id == SystemID::SimilarPhotos)
        return DataSourceType::Similar;
    // The list holds pointers so that no QString is copied for the test.
    for (QString const* search : {&SystemID::SearchPhotos, &SystemID::SearchPhotosByDate, &SystemID::SearchAlbums,
                                  &SystemID::SearchPlaces, &SystemID::SearchTags})
        if (id.endsWith(*search))
            return DataSourceType::Search;
    return DataSourceType::Catalogue;
}

// Keeps only a reference, so the source must outlive the provider; the MetaDataSource destructor
// sees to that.
MetaDataSource::IconProvider::IconProvider(IDataSource const& source) : m_source(source)
{}

// Looks in the map, asks the source on a miss and stores the answer. Whatever the source returns
// is kept, a null pixmap too, so it is not asked again for that key until Clear; if it throws,
// nothing is stored.
QPixmap MetaDataSource::IconProvider::GetIcon(QString const& id, StyleType style) const
{
    // The style is part of the key: one id asked for in two styles takes two entries.
    auto const key = std::make_pair(id, style);
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        auto const found = m_icons.find(key);
        if (found != m_icons.end())
            return found->second;
    }
    // Asked without the map's lock: the source takes the catalogue's lock, which another thread may hold.
    QPixmap const icon = m_source.GetIcon(id, style);
    std::lock_guard<std::mutex> lock(m_mutex);
    // Two threads may miss the same key and both ask the source. emplace does not overwrite, so
    // the later one drops its own pixmap and returns the one stored first.
    return m_icons.emplace(key, icon).first->second;
}

// Works as GetIcon does, with the lock released around the call of the source, but is keyed by the
// id alone because the path does not depend on a style.
QString MetaDataSource::IconProvider::GetIconPath(QString const& id) const
{
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        auto const found = m_iconPaths.find(id);
        if (found != m_iconPaths.end())
            return found->second;
    }
    QString const path = m_source.GetIconPath(id);
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_iconPaths.emplace(id, path).first->second;
}

// Empties both maps whole rather than by id; the next request for each icon or path goes to the
// source again.
void MetaDataSource::IconProvider::Clear()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_icons.clear();
    m_iconPaths.clear();
}

// Each source gets its own store object over the same connection, and the handler is passed on as
// just the callback part that the source calls. The order of the entries matters: it is the order
// of SetLocale and, reversed, that of destruction.
std::unique_ptr<IDataSource> MetaDataSource::Create(SP<Ambrel::IDataBaseConnection> const& connection,
                                                    ISourceEventHandler& handler)
{
    Sources sources;
    // Must stay the first entry, since the constructor binds the icon provider to the front one.
    sources.emplace_back(DataSourceType::Catalogue,
                         DataSourceDataBaseSpecial::Create(
                             DataBaseImpl::Create(connection, static_cast<IDataSourceCheckHandler const&>(handler)),
                             static_cast<IDataSourceEventHandler&>(handler)));
    sources.emplace_back(DataSourceType::Faces, FaceSource::Create(FaceBaseImpl::Create(connection)));
    sources.emplace_back(DataSourceType::Places, PlaceSource::Create(PlaceImpl::Create(connection)));
    sources.emplace_back(DataSourceType::Previews,
                         PreviewSource::Create(PreviewImpl::Create(connection),
                                               static_cast<IPreviewSourceEventHandler&>(handler)));
    sources.emplace_back(DataSourceType::Search, SearchSource::Create(SearchImpl::Create(connection)));
    // The similar photos source gets a DataBaseImpl of its own, a second object beside the one of
    // the catalogue source but on the same connection.
    sources.emplace_back(DataSourceType::Similar,
                         SimilarDataSource::Create(
                             SimilarDataImpl::Create(connection),
                             DataBaseImpl::Create(connection, static_cast<IDataSourceCheckHandler const&>(handler))));
    return std::make_unique<MetaDataSource>(std::move(sources));
}

// Only an empty list is refused here. A list that lacks one type is accepted, and the gap shows
// later as std::out_of_range from GetDataSource.
MetaDataSource::MetaDataSource(Sources&& sources) : m_sources(std::move(sources))
{
    // The check reads the member because the parameter has already been moved from.
    if (m_sources.empty())
        throw std::invalid_argument("MetaDataSource needs at least the catalogue source");
    // The provider refers to the source object itself, not to the list entry that points to it.
    m_iconProvider = std::make_unique<IconProvider>(*m_sources.front().second);
}

// The icon provider goes first because it refers to the front source. The sources then go from
// last to first, so the catalogue, registered first by Create, is destroyed last; the loop spells
// this order out instead of leaving it to the container.
MetaDataSource::~MetaDataSource()
{
    m_iconProvider.reset();
    while (!m_sources.empty())
        m_sources.pop_back();
}

// Scans the few entries in order and returns the first with the key. The reference is not const
// although the method is, which lets const methods of this class call the writing methods of a
// source.
IDataSource& MetaDataSource::GetDataSource(DataSourceType key) const
{
    for (auto const& [type, source] : m_sources)
        if (type == key)
            return *source;
    throw std::out_of_range("No data source is registered under key " + std::to_string(static_cast<int>(key)));
}

void MetaDataSource::AddDataToParent(QString const& parentId, DataModel const& item, Attributes const& attributes)
{
    // Wraps the one item into a batch, with its attributes filed under the item's id. The explicit
    // DataModels and AttributeMap types select the list overload, and the list of ids it returns
    // is dropped.
    AddDataToParent(parentId, DataModels{item}, AttributeMap{{item.id, attributes}});
}

void MetaDataSource::SetDataAttributes(AttributeMap const& attributes, bool insert) const
{
    // The write comes before the clearing: the other way round, a reader could fill the cache
    // again with the old icon in between. If the write throws, the cache stays as it was.
    GetDataSource(DataSourceType::Catalogue).SetDataAttributes(attributes, insert);
    for (auto const& entry : attributes)
        for (auto const& pair : entry.second)
            if (pair.first == ICON_ATTRIBUTE) {
                // One hit is enough, as Clear drops the icons of all items. With attributes 1 and
                // 2 on the first item, the second pair clears the cache and the remaining items
                // are not looked at.
                m_iconProvider->Clear();
                return;
            }
}

void MetaDataSource::SetLocale(std::string const& locale)
{
    // Unlike the forwarding methods this reaches every source, in order of registration; if one
    // throws, those after it are not told.
    for (auto const& entry : m_sources)
        entry.second->SetLocale(locale);
}

// The id is not used to choose a source: icons of persons and places also come from the front
// source, through the cache.
QPixmap MetaDataSource::GetIcon(QString const& id, StyleType style) const
{
    return m_iconProvider->GetIcon(id, style);
}

QString MetaDataSource::GetIconPath(QString const& id) const
{
    return m_iconProvider->GetIconPath(id);
}

// Face calls go to the faces source whatever ids the face carries. On a catalogue without face
// tables the write fails, and the error passes through here.
void MetaDataSource::AddFace(FaceDataModel const& face)
{
    GetDataSource(DataSourceType::Faces).AddFace(face);
}

void MetaDataSource::UpdatePersonName(FaceDataModel const& face)
{
    GetDataSource(DataSourceType::Faces).UpdatePersonName(face);
}

std::vector<FaceDataModel> MetaDataSource::GetAllFaces() const
{
    return GetDataSource(DataSourceType::Faces).GetAllFaces();
}

// A person without a cover face gives a record with face and person id -1 rather than an
// exception, so callers must test for it.
FaceDataModel MetaDataSource::GetPreviewFaceData(QString const& personId) const
{
    return GetDataSource(DataSourceType::Faces).GetPreviewFaceData(personId);
}

int MetaDataSource::GetFacePersonId(FaceDataModel const& face) const
{
    return GetDataSource(DataSourceType::Faces).GetFacePersonId(face);
}

bool MetaDataSource::KeepsFaces() const
{
    return GetDataSource(DataSourceType::Faces).KeepsFaces();
}

// The parent id does not choose the source: adds go to the catalogue source, which Create gave the
// handler that is asked before an add and told after it.
MetaDataSource::IdList MetaDataSource::AddDataToParent(QString const& parentId, DataModels const& items,
                                                       AttributeMap const& attributes)
{
    return GetDataSource(DataSourceType::Catalogue).AddDataToParent(parentId, items, attributes);
}

MetaDataSource::ChildrenList MetaDataSource::AddChildrenToParents(ChildrenList const& links)
{
    return GetDataSource(DataSourceType::Catalogue).AddChildrenToParents(links);
}

// Routed by id, so the children of the persons or places folder are looked up in the source that
// knows them and not among the catalogue's links.
bool MetaDataSource::HasChildren(QString const& id) const
{
    return GetDataSource(GetDataSourceType(id)).HasChildren(id);
}

MetaDataSource::IdList MetaDataSource::IsChildrenOf(QString const& id, IdList&& ids) const
{
    // A named rvalue reference is an lvalue, so std::move is needed to hand the list on; callers
    // should treat it as used up.
    return GetDataSource(GetDataSourceType(id)).IsChildrenOf(id, std::move(ids));
}

DataModels MetaDataSource::GetChildDataSimple(QString const& id, bool archive) const
{
    return GetDataSource(GetDataSourceType(id)).GetChildDataSimple(id, archive);
}

DataModels MetaDataSource::GetChildDataPaths(QString const& id, bool archive) const
{
    return GetDataSource(GetDataSourceType(id)).GetChildDataPaths(id, archive);
}

// The count is a wish, not a guarantee: the interface's default ignores it and returns every live
// child.
DataModels MetaDataSource::GetChildDataPathsSample(QString const& id, int count) const
{
    return GetDataSource(GetDataSourceType(id)).GetChildDataPathsSample(id, count);
}

// Goes to the catalogue even for an id that the neighbouring reads would route to another source.
DataModels MetaDataSource::GetChildrenByNames(QString const& id, std::vector<QString> const& names, ItemType type) const
{
    return GetDataSource(DataSourceType::Catalogue).GetChildrenByNames(id, names, type);
}

DataModels MetaDataSource::GetChildrenWithGeo(QString const& id, bool archive) const
{
    return GetDataSource(GetDataSourceType(id)).GetChildrenWithGeo(id, archive);
}

// An empty optional means that the source cannot page, not that the folder is empty; the caller
// then has to read the members another way, such as GetChildrenWithGeo.
std::optional<SectionPage> MetaDataSource::GetChildrenPage(QString const& id, bool archive, QString const& before,
                                                           int size, SectionPageOrder const& order) const
{
    return GetDataSource(GetDataSourceType(id)).GetChildrenPage(id, archive, before, size, order);
}

DataModels MetaDataSource::GetChildrenTyped(QString const& id, ItemType type) const
{
    return GetDataSource(GetDataSourceType(id)).GetChildrenTyped(id, type);
}

QString MetaDataSource::GetDataAttribute(QString const& id, DataAttributeId const& attribute) const
{
    return GetDataSource(DataSourceType::Catalogue).GetDataAttribute(id, attribute);
}

MetaDataSource::AttributeMap MetaDataSource::GetChildDataAttributes(QString const& id, DataAttributeId const& attribute,
                                                                    bool archive) const
{
    // A country's photos are its members by their place, not by the catalogue's links.
    DataSourceType const type =
        GetDataSourceType(id) == DataSourceType::Places ? DataSourceType::Places : DataSourceType::Catalogue;
    // An id of the persons folder yields Faces above, which is not Places, so its attributes are
    // read from the catalogue.
    return GetDataSource(type).GetChildDataAttributes(id, attribute, archive);
}

DataModel MetaDataSource::GetData(QString const& id) const
{
    return GetDataSource(GetDataSourceType(id)).GetData(id);
}

// Unlike the overload for one id, this does not route: the list is not split by source and goes
// whole to the catalogue.
DataModels MetaDataSource::GetData(IdList&& ids) const
{
    return GetDataSource(DataSourceType::Catalogue).GetData(std::move(ids));
}

DataModels MetaDataSource::GetDataByPath(DataModels const& items) const
{
    return GetDataSource(DataSourceType::Catalogue).GetDataByPath(items);
}

DataModel MetaDataSource::GetParentData(QString const& id) const
{
    return GetDataSource(DataSourceType::Catalogue).GetParentData(id);
}

DataModels MetaDataSource::GetLastImportedNonAlbumedPhoto(QDateTime const& importTime) const
{
    return GetDataSource(DataSourceType::Catalogue).GetLastImportedNonAlbumedPhoto(importTime);
}

ItemType MetaDataSource::GetType(QString const& id) const
{
    return GetDataSource(GetDataSourceType(id)).GetType(id);
}

// Routed in the same way as GetChildDataSimple, so the count and the list of children come from
// the same source.
int MetaDataSource::GetChildrenCount(QString const& id) const
{
    return GetDataSource(GetDataSourceType(id)).GetChildrenCount(id);
}

// Calls the catalogue source only; DeletePreviewCache and ClearDeletedSimilarPhoto are separate
// calls for the caller to make.
void MetaDataSource::DeleteData(IdList const& ids)
{
    GetDataSource(DataSourceType::Catalogue).DeleteData(ids);
}

void MetaDataSource::DeleteDataPermanently(IdList const& ids)
{
    GetDataSource(DataSourceType::Catalogue).DeleteDataPermanently(ids);
}

void MetaDataSource::RestoreData(IdList const& ids)
{
    GetDataSource(DataSourceType::Catalogue).RestoreData(ids);
}

void MetaDataSource::UpdateData(DataModels const& items) const
{
    GetDataSource(DataSourceType::Catalogue).UpdateData(items);
}

MetaDataSource::IdList MetaDataSource::RemoveChildren(QString const& parentId, IdList const& ids) const
{
    return GetDataSource(DataSourceType::Catalogue).RemoveChildren(parentId, ids);
}

// Only the catalogue source is asked to clean up, here and in CleanupOnStart.
void MetaDataSource::CleanupOnExit() const
{
    GetDataSource(DataSourceType::Catalogue).CleanupOnExit();
}

void MetaDataSource::CleanupOnStart() const
{
    GetDataSource(DataSourceType::Catalogue).CleanupOnStart();
}

MetaDataSource::Permutation MetaDataSource::GetChildPermutation(QString const& id) const
{
    return GetDataSource(DataSourceType::Catalogue).GetChildPermutation(id);
}

void MetaDataSource::UpdateChildPermutation(QString const& id, Permutation const& positions) const
{
    GetDataSource(DataSourceType::Catalogue).UpdateChildPermutation(id, positions);
}

QString MetaDataSource::GetNameUnlocalized(QString const& name) const
{
    return GetDataSource(DataSourceType::Catalogue).GetNameUnlocalized(name);
}

int MetaDataSource::RemoveTagsFromData(IdList const& ids, IdList const& tags) const
{
    return GetDataSource(DataSourceType::Catalogue).RemoveTagsFromData(ids, tags);
}

// The name must stay spelled as in IDataSource, or the pure virtual method would be left without
// an implementation.
void MetaDataSource::UdpateDataName(std::vector<std::pair<QString, QString>> const& idNames) const
{
    GetDataSource(DataSourceType::Catalogue).UdpateDataName(idNames);
}

void MetaDataSource::EraseGPSInfo(std::vector<ioPath> const& paths) const
{
    GetDataSource(DataSourceType::Catalogue).EraseGPSInfo(paths);
}

bool MetaDataSource::CheckTagged(IdList const& ids) const
{
    return GetDataSource(DataSourceType::Catalogue).CheckTagged(ids);
}

int MetaDataSource::AddTags(IdList const& ids, IdList const& tags) const
{
    return GetDataSource(DataSourceType::Catalogue).AddTags(ids, tags);
}

MetaDataSource::IdList MetaDataSource::GetTags(IdList const& ids) const
{
    return GetDataSource(DataSourceType::Catalogue).GetTags(ids);
}

QString MetaDataSource::GetConstant(QString const& key) const
{
    return GetDataSource(DataSourceType::Catalogue).GetConstant(key);
}

void MetaDataSource::SetConstant(QString const& key, QString const& value)
{
    GetDataSource(DataSourceType::Catalogue).SetConstant(key, value);
}

void MetaDataSource::CopyParents(QString const& id, DataModels const& items)
{
    GetDataSource(DataSourceType::Catalogue).CopyParents(id, items);
}

std::vector<ProcessQueueItem> MetaDataSource::GetProcessQueue(int count) const
{
    return GetDataSource(DataSourceType::Catalogue).GetProcessQueue(count);
}

// To walk the queue, pass the position of the last entry received. With entries at 3, 7 and 9 and
// a count of 2, position 0 gives 3 and 7, then position 7 gives 9.
std::vector<ProcessQueueItem> MetaDataSource::GetProcessQueueAfter(std::int64_t position, int count) const
{
    return GetDataSource(DataSourceType::Catalogue).GetProcessQueueAfter(position, count);
}

std::vector<ProcessQueueItem> MetaDataSource::GetProcessed(IdList&& ids) const
{
    return GetDataSource(DataSourceType::Catalogue).GetProcessed(std::move(ids));
}

void MetaDataSource::EnqueueProcess(std::vector<ProcessQueueItem>&& items) const
{
    GetDataSource(DataSourceType::Catalogue).EnqueueProcess(std::move(items));
}

void MetaDataSource::SetQueueProcessed(std::vector<ProcessQueueItem>&& items) const
{
    GetDataSource(DataSourceType::Catalogue).SetQueueProcessed(std::move(items));
}

// Goes to the previews source, which holds the handler that is told of the cached thumbnails.
void MetaDataSource::AddPreviewCache(std::vector<CacheItem> const& items) const
{
    GetDataSource(DataSourceType::Previews).AddPreviewCache(items);
}

// Paths without a thumbnail are left out, so the result can be shorter than the request and must
// not be matched to it by index.
std::vector<MetaDataSource::StoredPreview> MetaDataSource::GetPreviewCache(std::vector<ioPath> const& paths) const
{
    return GetDataSource(DataSourceType::Previews).GetPreviewCache(paths);
}

void MetaDataSource::DeletePreviewCache(std::vector<ioPath> const& paths) const
{
    GetDataSource(DataSourceType::Previews).DeletePreviewCache(paths);
}

void MetaDataSource::AddFacePreviewCache(std::vector<std::pair<int, SP<Proc::IDataVideo>>> const& faces) const
{
    GetDataSource(DataSourceType::Previews).AddFacePreviewCache(faces);
}

// Match the result by face id: a request for 4, 5 and 6 where 5 has no usable thumbnail gives the
// pairs for 4 and 6.
std::vector<std::pair<int, SP<Proc::IDataVideo>>> MetaDataSource::GetFacePreviewCache(
    std::vector<int> const& faceIds) const
{
    return GetDataSource(DataSourceType::Previews).GetFacePreviewCache(faceIds);
}

void MetaDataSource::DeleteFacePreviewCache(std::vector<int> const& faceIds) const
{
    GetDataSource(DataSourceType::Previews).DeleteFacePreviewCache(faceIds);
}

DataModels MetaDataSource::GetCollagePreviewData(QString const& parentId) const
{
    return GetDataSource(DataSourceType::Previews).GetCollagePreviewData(parentId);
}

void MetaDataSource::RemoveCollagePreviewIds(std::vector<QString> const& itemIds)
{
    GetDataSource(DataSourceType::Previews).RemoveCollagePreviewIds(itemIds);
}

// Each choice pairs a parent's id with the ids of the photos picked for its collage.
void MetaDataSource::AddCollagePreviewIds(std::vector<std::pair<QString, std::vector<QString>>> const& choices) const
{
    GetDataSource(DataSourceType::Previews).AddCollagePreviewIds(choices);
}

// The search methods name their source directly; ids that end in one of the search system ids
// reach the same source through the routed reads.
std::vector<SearchInfoRecord> MetaDataSource::SearchPhotos(QString const& text) const
{
    return GetDataSource(DataSourceType::Search).SearchPhotos(text);
}

std::vector<SearchInfoRecord> MetaDataSource::SearchAlbums(QString const& text) const
{
    return GetDataSource(DataSourceType::Search).SearchAlbums(text);
}

std::vector<SearchInfoRecord> MetaDataSource::SearchTags(QString const& parentId, QString const& text) const
{
    // The parent id is a search argument here and does not choose the source.
    return GetDataSource(DataSourceType::Search).SearchTags(parentId, text);
}

std::vector<SearchInfoRecord> MetaDataSource::SearchCities(QString const& text) const
{
    return GetDataSource(DataSourceType::Search).SearchCities(text);
}

std::vector<SearchInfoRecord> MetaDataSource::SearchCountries(QString const& text) const
{
    return GetDataSource(DataSourceType::Search).SearchCountries(text);
}

std::vector<SearchInfoRecord> MetaDataSource::SearchPhotoByDate(QDate const& from, QDate const& to) const
{
    return GetDataSource(DataSourceType::Search).SearchPhotoByDate(from, to);
}

std::vector<Cluster> MetaDataSource::GetAllClusters() const
{
    return GetDataSource(DataSourceType::Similar).GetAllClusters();
}

int MetaDataSource::AddNewCluster(Cluster const& cluster, std::vector<QString> const& photoIds)
{
    return GetDataSource(DataSourceType::Similar).AddNewCluster(cluster, photoIds);
}

void MetaDataSource::UpdateCluster(Cluster const& cluster, std::vector<QString> const& photoIds)
{
    GetDataSource(DataSourceType::Similar).UpdateCluster(cluster, photoIds);
}

std::map<QString, std::int64_t> MetaDataSource::GetSimilarPhotoId() const
{
    return GetDataSource(DataSourceType::Similar).GetSimilarPhotoId();
}

std::set<QString> MetaDataSource::GetGroupedPhotos(std::vector<QString> const& photoIds) const
{
    return GetDataSource(DataSourceType::Similar).GetGroupedPhotos(photoIds);
}

void MetaDataSource::ClearDeletedSimilarPhoto(std::vector<QString> const& photoIds)
{
    GetDataSource(DataSourceType::Similar).ClearDeletedSimilarPhoto(photoIds);
}

bool MetaDataSource::KeepSignatureVersion(QString const& version, std::function<bool()> const& stopped)
{
    // The callback is passed on by reference, so it must stay valid until the call returns.
    return GetDataSource(DataSourceType::Similar).KeepSignatureVersion(version, stopped);
}

// Although it comes from the catalogue source, the transaction can span writes of several sources:
// Create puts them all on one connection, and a feature store write joins a transaction that is
// already open. The caller owns the result and has to commit it.
std::unique_ptr<Ambrel::ISQLTransaction> MetaDataSource::Start(std::string const& name)
{
    return GetDataSource(DataSourceType::Catalogue).Start(name);
}
} // namespace Kelvor::Brisken
