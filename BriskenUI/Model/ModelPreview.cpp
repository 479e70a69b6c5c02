#include "BriskenUI/Model/ModelPreview.h"

#include "BriskenUI/Model/IItemModelRow.h"
#include "BriskenUI/Model/ModelChannels.h"
#include "BriskenUI/Model/ModelMetaTypes.h"
#include "BriskenUI/Model/SectionPageLoader.h"

#include "BriskenDataSource/DataSource/DataSourceType.h"
#include "BriskenDataSource/DataSource/IDataSource.h"

#include "BriskenInt/SystemID.h"

#include "Oskelt/ObjectsConnector.h"

#include <QDate>
#include <QDateTime>
#include <QElapsedTimer>
#include <QSet>
#include <QTime>
#include <QTimer>

#include <glog/logging.h>

#include <algorithm>
#include <climits>
#include <iterator>
#include <optional>
#include <unordered_map>

namespace Kelvor::Brisken {
namespace {

constexpr DataAttributeId ARCHIVE_TIME_ATTRIBUTE = 3;
constexpr DataAttributeId CAMERA_MODEL_ATTRIBUTE = 4;
constexpr DataAttributeId NEW_PHOTO_ATTRIBUTE = 5;
constexpr DataAttributeId SIMILAR_MARK_ATTRIBUTE = 6;

// The first page covers the first screen of the largest grid with room to scroll; the later ones
// are small enough that adding one to the grid does not hold up the GUI thread, nor a section left
// during its load the next one.
int g_firstPageSize = 300;
int g_pageSize = 1000;
// The rest waits this long, so that the first screen is painted and the work that a new screen
// starts on the catalogue is done before.
int g_restDelayMs = 250;

struct FetchRule {
    QString parent;
    bool archive;
};

// The system folders whose children are asked of another parent or in the archive.
std::map<QString, FetchRule> const& SystemFetchTable()
{
    static std::map<QString, FetchRule> const table = {
        {SystemID::AllPhotos, {SystemID::AllPhotos, false}},
        {SystemID::Unordered, {SystemID::Unordered, false}},
        {SystemID::ArchivePhotos, {SystemID::AllPhotos, true}},
    };
    return table;
}

QString FirstValue(IDataSource::Attributes const& attributes)
{
    return attributes.empty() ? QString() : attributes.front().second;
}

// The number written by the digits of text[from, from + count); -1 when one is not a digit.
int Digits(QString const& text, int from, int count)
{
    int value = 0;
    for (int i = from; i < from + count; ++i) {
        int const digit = text.at(i).unicode() - '0';
        if (digit < 0 || digit > 9)
            return -1;
        value = value * 10 + digit;
    }
    return value;
}

// The seconds since the epoch of stored archive times, local clock times "yyyy-MM-dd HH:mm:ss". The form
// the store writes is read by hand and the local UTC offset is worked out once per day: the format
// parser and the C library's zone look-up of every row cost more than the rest of a screen of archived
// photos. A day with a daylight-saving switch, and any other text, take the way of the parser as before.
class ArchiveTimes {
public:
    std::optional<qint64> SecondsOf(QString const& text)
    {
        static QString const FORMAT = QStringLiteral("yyyy-MM-dd HH:mm:ss");
        bool const written = text.size() == FORMAT.size() && text.at(4) == '-' && text.at(7) == '-' &&
                             text.at(10) == ' ' && text.at(13) == ':' && text.at(16) == ':';
        if (written) {
            int const fields[] = {Digits(text, 0, 4),  Digits(text, 5, 2),  Digits(text, 8, 2),
                                  Digits(text, 11, 2), Digits(text, 14, 2), Digits(text, 17, 2)};
            if (std::none_of(std::begin(fields), std::end(fields), [](int field) { return field < 0; })) {
                QDate const date(fields[0], fields[1], fields[2]);
                QTime const time(fields[3], fields[4], fields[5]);
                if (date.isValid() && time.isValid())
                    return Seconds(date, time);
            }
        }
        QDateTime const parsed = QDateTime::fromString(text, FORMAT);
        if (!parsed.isValid())
            return std::nullopt;
        if (QDateTime(parsed.date(), QTime(0, 0)).offsetFromUtc() !=
            QDateTime(parsed.date(), QTime(23, 59, 59)).offsetFromUtc())
            m_steady = false;
        return parsed.toSecsSinceEpoch();
    }

    // No time converted so far is on a day with a daylight-saving switch, whose repeated hour the C
    // library resolves after the times converted before it.
    bool Steady() const { return m_steady; }

private:
    std::optional<qint64> Seconds(QDate const& date, QTime const& time)
    {
        auto found = m_dayOffsets.find(date.toJulianDay());
        if (found == m_dayOffsets.end()) {
            int const first = QDateTime(date, QTime(0, 0)).offsetFromUtc();
            int const last = QDateTime(date, QTime(23, 59, 59)).offsetFromUtc();
            found = m_dayOffsets.emplace(date.toJulianDay(), first == last ? std::optional<int>(first) : std::nullopt)
                        .first;
        }
        if (!found->second)
            m_steady = false;
        QDateTime const moved =
            found->second ? QDateTime(date, time, Qt::OffsetFromUTC, *found->second) : QDateTime(date, time);
        if (!moved.isValid())
            return std::nullopt;
        return moved.toSecsSinceEpoch();
    }

    std::unordered_map<qint64, std::optional<int>> m_dayOffsets;
    bool m_steady = true;
};

// The seconds of stored archive times as the grid reads them, for the pages of the archive; none
// when a time is on a day with a daylight-saving switch, whose seconds depend on the order of the
// conversions (the archive is then read whole).
std::vector<std::optional<std::int64_t>> ArchiveSecondsOf(std::vector<QString> const& texts)
{
    ArchiveTimes times;
    std::vector<std::optional<std::int64_t>> seconds;
    seconds.reserve(texts.size());
    for (auto const& text : texts)
        seconds.push_back(times.SecondsOf(text));
    if (!times.Steady())
        return {};
    return seconds;
}

std::set<QString> IdSet(DataModels const& records)
{
    std::set<QString> ids;
    for (auto const& record : records)
        ids.insert(record.id);
    return ids;
}

// The page order of a section read in pages under the sort, when it has one: whole taken days,
// import days, folders or places in the direction of the sort, or runs of the order by name.
std::optional<SectionPageOrder> PageOrderOf(SortCommand const& sort)
{
    bool const direction0 = sort.direction == SortCommand::Direction0;
    if (sort.sortType == SortCommand::SortPath)
        return SectionPageOrder{SectionPageOrder::Folder, direction0};
    if (sort.sortType == SortCommand::SortDateImported)
        return SectionPageOrder{SectionPageOrder::ImportDay, direction0};
    if (sort.sortType == SortCommand::SortLocation)
        return SectionPageOrder{SectionPageOrder::Place, direction0};
    if (sort.sortType == SortCommand::SortDateTaken)
        return SectionPageOrder{SectionPageOrder::TakenDay, direction0};
    if (sort.sortType == SortCommand::SortSimilar)
        return SectionPageOrder{SectionPageOrder::Cluster, direction0};
    if (sort.sortType == SortCommand::SortFormat) {
        SectionPageOrder order{SectionPageOrder::Format, direction0};
        order.formatOf = &ModelPreview::FormatGroupOf;
        return order;
    }
    if (sort.sortType == SortCommand::SortCameraModel)
        return SectionPageOrder{SectionPageOrder::Camera, direction0};
    if (sort.sortType == SortCommand::SortName)
        return SectionPageOrder{SectionPageOrder::Name, direction0};
    if (sort.sortType == SortCommand::SortType4) {
        SectionPageOrder order{SectionPageOrder::ArchiveTime, direction0};
        order.archiveSecondsOf = &ArchiveSecondsOf;
        return order;
    }
    return std::nullopt;
}

} // namespace

ModelPreview::ModelPreview(std::shared_ptr<IDataSource> const& dataSource, QString const& modelId, int tilesPerRow,
                           SortCommand const& sortCommand, bool showNew, QObject* parent)
    : QAbstractListModel(parent), m_dataSource(dataSource), m_modelId(modelId), m_tilesPerRow(std::max(1, tilesPerRow)),
      m_sortCommand(sortCommand), m_store(std::make_unique<TileRecordStore>()),
      m_selectedInfoCache(std::make_unique<SelectedInfoCache>(m_items)), m_showNew(showNew)
{
    RegisterModelMetaTypes();
    Refresh(Reload, {}, NewDataIfShown());
    connect(m_selectedInfoCache.get(), &SelectedInfoCache::selectionChanged, this, &ModelPreview::OnSelectionChanged);
    RegisterEmitters();
}

void ModelPreview::SetPageSizes(int first, int next)
{
    g_firstPageSize = std::max(0, first);
    g_pageSize = std::max(1, next);
}

void ModelPreview::SetRestDelay(int milliseconds)
{
    g_restDelayMs = std::max(0, milliseconds);
}

ModelPreview::~ModelPreview()
{
    m_loader.reset();
    ClearGrid();
}

void ModelPreview::RegisterEmitters()
{
    using Util::ObjectsConnector;
    ObjectsConnector::registerEmitter(IObjectsConnectorID::DATA_WAS_CHANGED, this, "2dataWasChanged(int)", false);
    ObjectsConnector::registerEmitter(IObjectsConnectorID::DATA_WAS_RENAMED, this,
                                      "2dataWasRenamed(LaunchMode, const DataModel&, const DataModel&)", false);
    ObjectsConnector::registerEmitter(IObjectsConnectorID::BEFORE_DATA_CHANGED, this,
                                      "2beforeDataChanged(ModelPreviewRoles)", false);
    ObjectsConnector::registerEmitter(IObjectsConnectorID::AFTER_DATA_CHANGED, this,
                                      "2afterDataChanged(ModelPreviewRoles)", false);
}

void ModelPreview::ClearGrid(bool keepTexts)
{
    // Rows first: they point into the group lists.
    while (!m_items.empty())
        m_items.pop_back();
    m_groups.clear();
    if (!keepTexts)
        m_store->Clear();
}

// During a regroup the records to drop are those taken out of the grid, found by their packed ids.
void ModelPreview::DropIds(DataModels& records, std::set<QString> const& ids)
{
    if (ids.empty())
        return;
    if (!m_takenWhole) {
        records.erase(std::remove_if(records.begin(), records.end(),
                                     [&ids](DataModel const& record) { return ids.count(record.id) != 0; }),
                      records.end());
        return;
    }
    TileIdSet keys;
    for (auto const& id : ids) {
        TileId key;
        if (m_store->KeyOf(id, key))
            keys.insert(key);
    }
    if (keys.empty())
        return;
    m_taken.erase(std::remove_if(m_taken.begin(), m_taken.end(),
                                 [&keys](TileRecord const& record) {
                                     return keys.count(TileRecordStore::Key(record)) != 0;
                                 }),
                  m_taken.end());
}

DataModels ModelPreview::SplitNewAndOldData() const
{
    std::set<QString> newIds;
    for (auto const& [id, attributes] :
         m_dataSource->GetChildDataAttributes(SystemID::AllPhotos, NEW_PHOTO_ATTRIBUTE, false))
        if (FirstValue(attributes) == QLatin1String("1"))
            newIds.insert(id);
    if (newIds.empty())
        return {};
    DataModels photos = m_dataSource->GetChildrenWithGeo(SystemID::AllPhotos, false);
    photos.erase(std::remove_if(photos.begin(), photos.end(),
                                [&newIds](DataModel const& photo) { return newIds.count(photo.id) == 0; }),
                 photos.end());
    return photos;
}

DataModels ModelPreview::NewDataIfShown() const
{
    return m_showNew ? SplitNewAndOldData() : DataModels();
}

DataModels ModelPreview::Fetch() const
{
    auto const& table = SystemFetchTable();
    auto const found = table.find(m_modelId);
    if (found != table.end())
        return m_dataSource->GetChildrenWithGeo(found->second.parent, found->second.archive);
    if (m_modelId == SystemID::ArchiveAlbums)
        return m_dataSource->GetChildDataSimple(SystemID::AllAlbums, true);
    if (m_dataSource->GetType(m_modelId) == ItemType::Album)
        return m_dataSource->GetChildrenWithGeo(m_modelId, false);
    return m_dataSource->GetChildDataSimple(m_modelId, false);
}

void ModelPreview::TakeRecords()
{
    // The rows point into the group lists, so they go before the records are moved out.
    while (!m_items.empty())
        m_items.pop_back();
    std::size_t total = 0;
    for (auto const& group : m_groups)
        total += group.size();
    m_taken.clear();
    m_taken.reserve(total);
    for (auto const& group : m_groups)
        m_taken.insert(m_taken.end(), group.begin(), group.end());
    m_takenWhole = true;
    // The store keeps the texts of the taken records.
    m_groups.clear();
}

DataModels ModelPreview::FetchArchiveWithTimes()
{
    auto whole = m_dataSource->GetChildrenPage(SystemID::AllPhotos, true, QString(), 0,
                                               SectionPageOrder{SectionPageOrder::ArchiveTime});
    if (!whole)
        return Fetch();
    m_archiveTimes.clear();
    KeepArchiveTimes(whole->archiveTimes);
    m_archiveTimesRead = true;
    return std::move(whole->records);
}

DataModels ModelPreview::GatherRecords(RefreshMode mode, DataModels const& removed)
{
    // The archive by archive time is ordered by what the catalogue keeps beside each photo: both are
    // read at once, each photo looked up in the catalogue once.
    if (mode == Reload && m_modelId == SystemID::ArchivePhotos && m_sortCommand.sortType == SortCommand::SortType4)
        return FetchArchiveWithTimes();
    if (mode == Reload)
        return Fetch();
    if (mode != Regroup && mode != Remove)
        return {};
    TakeRecords();
    DataModels none;
    if (mode == Remove)
        DropIds(none, IdSet(removed));
    return none;
}

bool ModelPreview::ReadsInPages(RefreshMode mode, DataModels const& newData) const
{
    if (mode != Reload || !newData.empty() || g_firstPageSize == 0 || !PageOrderOf(m_sortCommand))
        return false;
    // By cluster, the similar photos only.
    if (m_sortCommand.sortType == SortCommand::SortSimilar)
        return m_modelId == SystemID::SimilarPhotos;
    // By archive time, the archived photos only.
    if (m_sortCommand.sortType == SortCommand::SortType4)
        return m_modelId == SystemID::ArchivePhotos;
    // By import day, folder or place, All photos only.
    if (m_sortCommand.sortType != SortCommand::SortDateTaken)
        return m_modelId == SystemID::AllPhotos;
    if (m_modelId == SystemID::AllPhotos || m_modelId == SystemID::Unordered)
        return true;
    // Besides the two large sections, a large folder of photos of the catalogue (an album, the
    // favourites, a tag's photos). Only the catalogue tree counts and pages a folder: search results
    // (by text or by date), persons and places are answered by sources that do neither.
    return SystemFetchTable().count(m_modelId) == 0 && GetDataSourceType(m_modelId) == DataSourceType::Catalogue &&
           m_dataSource->GetType(m_modelId) == ItemType::Album && PagesPay();
}

bool ModelPreview::PagesPay() const
{
    // A folder's first page walks the catalogue by taken time until it has met enough members, about
    // (photos / members) x page rows; reading the folder whole costs about its members, each made into
    // a record, which costs several times a row walked past. A folder below a share of the catalogue is
    // therefore read whole.
    constexpr double WALKED_ROWS_PER_RECORD = 4;
    double const members = m_dataSource->GetChildrenCount(m_modelId);
    double const photos = std::max(1, m_dataSource->GetChildrenCount(SystemID::AllPhotos));
    return members * members * WALKED_ROWS_PER_RECORD >= static_cast<double>(g_firstPageSize) * photos;
}

DataModels ModelPreview::FetchFirstPage()
{
    SectionPageOrder order = *PageOrderOf(m_sortCommand);
    // The orders whose groups run on across pages count the largest group from the section's count.
    bool const runsOn = order.key == SectionPageOrder::Folder || order.key == SectionPageOrder::Format ||
                        order.key == SectionPageOrder::Camera || order.key == SectionPageOrder::ImportDay;
    if (runsOn)
        order.sectionCount = m_dataSource->GetChildrenCount(m_modelId);
    // A folder (an album, the favourites, a tag's photos) is a share of the catalogue: its page is
    // found in one walk of the taken times, and only the page's photos are read whole.
    order.walkOnce = order.key == SectionPageOrder::TakenDay && order.direction0 && m_modelId != SystemID::AllPhotos &&
                     m_modelId != SystemID::Unordered;
    // The archive's photos are the archived members of All photos.
    bool const archive = order.key == SectionPageOrder::ArchiveTime;
    QString const parent = archive ? SystemID::AllPhotos : m_modelId;
    if (archive)
        order.now = QDateTime::currentDateTime().toSecsSinceEpoch();
    auto first =
        m_dataSource->GetChildrenPage(parent, archive, QString(), std::max(g_firstPageSize, m_firstPageAtLeast), order);
    if (!first)
        return Fetch();
    if (archive) {
        // The times of the whole section come with its pages; the photos without one count as moved
        // at the same moment on every page.
        m_archiveTimes.clear();
        KeepArchiveTimes(first->archiveTimes);
        m_archiveTimesRead = true;
        m_archiveNow = order.now;
        order.byArchiveTime = first->byArchiveTime;
    }
    KeepDayCounts(*first);
    if (order.key == SectionPageOrder::Cluster) {
        m_similarClusters.clear();
        KeepClusters(*first);
        m_clustersFromPages = true;
    }
    if (order.key == SectionPageOrder::Camera) {
        m_cameraModels.clear();
        KeepCameras(*first);
        m_camerasFromPages = true;
    }
    m_groupCounts = first->groupCounts;
    // By name, the pages after the first go on in the order it was read in.
    order.byName = first->byName;
    if (!first->last) {
        // The archive's photos are counted by its first page.
        m_sectionCount = runsOn                                   ? order.sectionCount
                         : archive && !first->groupCounts.empty() ? first->groupCounts.front()
                                                                  : m_dataSource->GetChildrenCount(m_modelId);
        m_loader = std::make_unique<SectionPageLoader>(
            m_dataSource, parent, archive, order, first->next, g_pageSize,
            [this](SectionPage&& page) {
                AppendPage(std::move(page));
                // What the whole section has not brought is no longer in it.
                if (!Loading())
                    m_pendingSelected.clear();
            },
            nullptr);
        QTimer::singleShot(g_restDelayMs, m_loader.get(), &SectionPageLoader::Start);
    }
    return std::move(first->records);
}

void ModelPreview::KeepDayCounts(SectionPage const& page)
{
    for (auto const& [day, count] : page.dayCounts)
        m_dayCounts[day] = count;
}

void ModelPreview::KeepClusters(SectionPage const& page)
{
    for (auto const& [id, cluster] : page.clusters)
        m_similarClusters[id] = cluster;
}

void ModelPreview::KeepCameras(SectionPage const& page)
{
    // The photos without a model are left out, as when the models are read whole.
    for (auto const& [id, model] : page.cameras)
        if (!model.isEmpty())
            m_cameraModels[id] = model;
}

void ModelPreview::FinishLoad()
{
    if (!Loading())
        return;
    for (auto& page : m_loader->Finish())
        AppendPage(std::move(page));
    m_pendingSelected.clear();
}

bool ModelPreview::Loading() const
{
    return m_loader && !m_loader->Done();
}

void ModelPreview::ChangeSort(SortCommand const& sort)
{
    m_showNew = false;
    SortCommand const before = m_sortCommand;
    m_sortCommand = sort;
    // A section held whole in no more records than a first page is regrouped where it is: reading it
    // again would gain nothing.
    if (ReadsInPages(Reload, {}) && (Loading() || HeldCount() > static_cast<std::size_t>(g_firstPageSize))) {
        // The records loaded in the old order are dropped: the first page in the new order is read
        // now and the rest after the paint, as when the section is opened in this order.
        Refresh(Reload, {}, {});
        return;
    }
    // The pages still to come are grouped as the ones shown, before the whole section is regrouped.
    m_sortCommand = before;
    FinishLoad();
    m_sortCommand = sort;
    Refresh(Regroup, {}, {});
}

void ModelPreview::RemoveRecords(DataModels const& removed)
{
    DataModels newData = NewDataIfShown();
    // The photos have already left the catalogue: a section still being read in pages is read again
    // up to as many photos as it held, which keeps the rows shown and costs far less than reading the
    // rest of it to regroup every photo; the rest follows in pages.
    if (newData.empty() && Loading() && ReadsInPages(Reload, {})) {
        m_firstPageAtLeast = static_cast<int>(HeldCount());
        try {
            Refresh(Reload, {}, {});
        } catch (...) {
            m_firstPageAtLeast = 0;
            throw;
        }
        m_firstPageAtLeast = 0;
        return;
    }
    if (newData.empty() && DropInPlace(removed))
        return;
    Refresh(Remove, removed, std::move(newData));
}

std::size_t ModelPreview::HeldCount() const
{
    std::size_t total = 0;
    for (auto const& group : m_groups)
        total += group.size();
    return total;
}

void ModelPreview::ChangeTileCount(int count)
{
    m_tilesPerRow = count;
    // The groups and their order stay: during a load the rows are made again over the records read
    // so far and the pages to come follow them.
    if (Loading() && !m_showNew)
        Retile();
    else
        Refresh(Regroup, {}, NewDataIfShown());
}

void ModelPreview::Refresh(RefreshMode mode, DataModels const& removed, DataModels&& newData)
{
    // The ids selected among the photos still to come stay selected across a reload.
    QSet<QString> pending;
    if (mode == Reload) {
        if (Loading())
            pending.swap(m_pendingSelected);
        m_loader.reset();
    } else {
        FinishLoad();
    }
    m_pendingSelected.clear();
    std::vector<QString> selected = SelectedIds();
    selected.insert(selected.end(), pending.begin(), pending.end());
    pending.clear();
    m_selectedInfoCache->Clear();
    m_dayCounts.clear();
    m_groupCounts.clear();
    m_taken.clear();
    m_takenWhole = false;
    m_archiveTimesRead = false;
    m_archiveNow.reset();
    if (mode == Reload) {
        m_clustersFromPages = false;
        m_camerasFromPages = false;
    }
    beginResetModel();
    try {
        DataModels records = ReadsInPages(mode, newData) ? FetchFirstPage() : GatherRecords(mode, removed);
        m_showNew = !newData.empty();
        if (m_showNew)
            DropIds(records, IdSet(newData));
        // The clusters of a section read in pages come with its pages.
        if (mode == Reload)
            m_similarClustersRead = m_clustersFromPages;
        UpdateAttributes(mode != Regroup);
        Setup(std::move(records), std::move(newData));
        m_groupCounts.clear();
    } catch (...) {
        m_loader.reset();
        m_taken = TileGroup();
        m_takenWhole = false;
        ClearGrid();
        endResetModel();
        emit dataWasChanged(0);
        throw;
    }
    endResetModel();
    if (!selected.empty()) {
        m_selectedInfoCache->SelectBatch(IdsToIndexRanges(selected));
        // Those not in the rows read so far are selected when their pages arrive.
        if (Loading()) {
            auto const shown = SelectedIds();
            QSet<QString> const found(shown.begin(), shown.end());
            for (auto const& id : selected)
                if (!found.contains(id))
                    m_pendingSelected.insert(id);
        }
    }
    emit dataWasChanged(data(QModelIndex(), RoleTotalCount).toInt());
}

void ModelPreview::Setup(DataModels&& data, DataModels&& newData)
{
    VLOG(30) << "Preview setup started";
    QElapsedTimer timer;
    timer.start();
    SetupImpl(std::move(data), std::move(newData));
    VLOG(30) << "Preview setup done for " << timer.elapsed() << " ms";
}

void ModelPreview::UpdateAttributes(bool reload)
{
    switch (m_sortCommand.sortType) {
    case SortCommand::SortType4:
        if (reload && !m_archiveTimesRead)
            ReadArchiveTimes();
        break;
    case SortCommand::SortDateCreated:
    case SortCommand::SortFirstName:
        if (reload) {
            ReadNewAlbumIds();
            ReadArchiveTimes();
        }
        break;
    case SortCommand::SortCameraModel:
        // A section just read in pages by camera has the models of its photos with its pages; any
        // later refresh reads them again.
        if (!m_camerasFromPages)
            ReadCameraModels();
        m_camerasFromPages = false;
        break;
    case SortCommand::SortSimilar:
        // The clusters are read once per reload, by the first grouping that needs them.
        if (!m_similarClustersRead) {
            m_similarClusters = m_dataSource->GetSimilarPhotoId();
            m_similarClustersRead = true;
        }
        if (reload)
            ReadSimilarMarks();
        break;
    default:
        break;
    }
}

void ModelPreview::ReadNewAlbumIds()
{
    m_newAlbumIds.clear();
    for (auto const& entry : m_dataSource->GetChildDataAttributes(m_modelId, NEW_ALBUM_ATTRIBUTE, false))
        m_newAlbumIds.insert(entry.first);
}

void ModelPreview::ReadArchiveTimes()
{
    m_archiveTimes.clear();
    QString parent = m_modelId;
    if (m_modelId == SystemID::ArchivePhotos)
        parent = SystemID::AllPhotos;
    else if (m_modelId == SystemID::ArchiveAlbums)
        parent = SystemID::AllAlbums;
    std::vector<std::pair<QString, QString>> texts;
    for (auto const& [id, attributes] : m_dataSource->GetChildDataAttributes(parent, ARCHIVE_TIME_ATTRIBUTE, true))
        texts.emplace_back(id, FirstValue(attributes));
    KeepArchiveTimes(texts);
}

void ModelPreview::KeepArchiveTimes(std::vector<std::pair<QString, QString>> const& texts)
{
    // The items archived together share their time: each text is parsed once.
    ArchiveTimes times;
    std::map<QString, std::optional<qint64>> parsed;
    for (auto const& [id, text] : texts) {
        auto found = parsed.find(text);
        if (found == parsed.end())
            found = parsed.emplace(text, times.SecondsOf(text)).first;
        if (found->second)
            m_archiveTimes[id] = *found->second;
    }
}

void ModelPreview::ReadCameraModels()
{
    m_cameraModels.clear();
    for (auto const& [id, attributes] : m_dataSource->GetChildDataAttributes(m_modelId, CAMERA_MODEL_ATTRIBUTE, false))
        m_cameraModels[id] = FirstValue(attributes);
}

void ModelPreview::ReadSimilarMarks()
{
    m_similarMarks.clear();
    for (auto const& [id, attributes] :
         m_dataSource->GetChildDataAttributes(SystemID::AllPhotos, SIMILAR_MARK_ATTRIBUTE, false))
        m_similarMarks[id] = FirstValue(attributes).toDouble();
}

bool ModelPreview::CheckNeedRefresh(DataModel const& before, DataModel const& after) const
{
    switch (m_sortCommand.sortType) {
    case SortCommand::SortDateTaken:
    case SortCommand::SortDateCreated:
        return before.date_time != after.date_time;
    case SortCommand::SortDateImported:
        return before.import_time != after.import_time;
    case SortCommand::SortLocation:
        return before.geo.geo_id != after.geo.geo_id;
    case SortCommand::SortFirstName:
    case SortCommand::SortName:
        return before.name != after.name;
    case SortCommand::SortFormat:
    case SortCommand::SortPath:
        return before.path != after.path;
    default:
        return false;
    }
}

void ModelPreview::EmitRowRuns(std::vector<int> const& rows)
{
    std::size_t i = 0;
    while (i < rows.size()) {
        std::size_t j = i;
        while (j + 1 < rows.size() && rows[j + 1] == rows[j] + 1)
            ++j;
        emit dataChanged(index(rows[i]), index(rows[j]));
        i = j + 1;
    }
}

void ModelPreview::UpdateData(DataModels const& updated)
{
    FinishLoad();
    std::unordered_map<TileId, DataModel const*, TileIdHash> byId;
    for (auto const& record : updated) {
        TileId key;
        if (m_store->KeyOf(record.id, key))
            byId.emplace(key, &record);
    }
    bool needRefresh = false;
    std::vector<int> changedRows;
    for (int r = 0; r < rowCount(); ++r) {
        auto& item = *m_items[static_cast<std::size_t>(r)];
        if (!item.CheckType(IItemModelPreview::Row))
            continue;
        auto* row = item.GetItemModelRow();
        bool changed = false;
        for (std::size_t i = 0; i < row->GetCount(); ++i) {
            auto const found = byId.find(TileRecordStore::Key(row->GetRecord(i)));
            if (found == byId.end())
                continue;
            if (!needRefresh)
                needRefresh = CheckNeedRefresh(row->GetData(i), *found->second);
            row->SetData(i, *found->second);
            changed = true;
        }
        if (changed)
            changedRows.push_back(r);
    }
    EmitRowRuns(changedRows);
    if (needRefresh)
        Refresh(Regroup, {}, {});
}

void ModelPreview::UpdateView(std::vector<QString> const& ids)
{
    TileIdSet pending;
    for (auto const& id : ids) {
        TileId key;
        if (m_store->KeyOf(id, key))
            pending.insert(key);
    }
    std::vector<int> rows;
    for (int r = 0; r < rowCount() && !pending.empty(); ++r) {
        auto const& item = *m_items[static_cast<std::size_t>(r)];
        if (!item.CheckType(IItemModelPreview::Row))
            continue;
        auto const* row = item.GetItemModelRow();
        std::size_t first = 0;
        while (first < row->GetCount() && pending.count(TileRecordStore::Key(row->GetRecord(first))) == 0)
            ++first;
        if (first == row->GetCount())
            continue;
        rows.push_back(r);
        for (std::size_t i = first; i < row->GetCount(); ++i)
            pending.erase(TileRecordStore::Key(row->GetRecord(i)));
    }
    EmitRowRuns(rows);
}

std::set<std::pair<int, int>> ModelPreview::IdsToIndexRanges(std::vector<QString> const& ids) const
{
    // The ids are packed once, so that the tiles are compared by their keys without making their texts.
    TileIdSet wanted;
    for (auto const& id : ids) {
        TileId key;
        if (m_store->KeyOf(id, key))
            wanted.insert(key);
    }
    std::set<std::pair<int, int>> found;
    if (wanted.empty())
        return found;
    for (int r = 0; r < rowCount(); ++r) {
        auto const& item = *m_items[static_cast<std::size_t>(r)];
        if (!item.CheckType(IItemModelPreview::Row))
            continue;
        auto const* row = item.GetItemModelRow();
        for (std::size_t i = 0; i < row->GetCount(); ++i)
            if (wanted.count(TileRecordStore::Key(row->GetRecord(i))) != 0)
                found.emplace_hint(found.end(), r, static_cast<int>(i));
    }
    return found;
}

void ModelPreview::SelectItems(std::vector<QString> const& ids, bool replace)
{
    FinishLoad();
    auto const wanted = IdsToIndexRanges(ids);
    if (replace) {
        std::set<std::pair<int, int>> others;
        for (auto const& pair : m_selectedInfoCache->GetSelectedItems())
            if (wanted.count(pair) == 0)
                others.insert(pair);
        m_selectedInfoCache->UnselectBatch(others);
    }
    m_selectedInfoCache->SelectBatch(wanted);
}

void ModelPreview::UnSelectItems(std::vector<QString> const& ids)
{
    int const pending = m_pendingSelected.size();
    for (auto const& id : ids)
        m_pendingSelected.remove(id);
    auto const ranges = IdsToIndexRanges(ids);
    m_selectedInfoCache->UnselectBatch(ranges);
    // The selection changed among the photos still to come only: the count is told all the same.
    if (ranges.empty() && pending != m_pendingSelected.size())
        OnSelectionChanged({0, 0}, RoleUnselectBatch);
}

void ModelPreview::UnselectAllBut(std::vector<QString> keep)
{
    // The selection of the rows read so far, and of the photos still to come.
    std::vector<QString> selected = SelectedIds();
    std::sort(selected.begin(), selected.end());
    std::sort(keep.begin(), keep.end());
    std::vector<QString> dropped;
    std::set_difference(selected.begin(), selected.end(), keep.begin(), keep.end(), std::back_inserter(dropped));
    int const pending = m_pendingSelected.size();
    if (!m_pendingSelected.isEmpty()) {
        QSet<QString> kept;
        for (auto const& id : keep)
            if (m_pendingSelected.contains(id))
                kept.insert(id);
        m_pendingSelected.swap(kept);
    }
    auto const ranges = IdsToIndexRanges(dropped);
    m_selectedInfoCache->UnselectBatch(ranges);
    if (ranges.empty() && pending != m_pendingSelected.size())
        OnSelectionChanged({0, 0}, RoleUnselectBatch);
}

void ModelPreview::SelectArrived(int firstRow)
{
    if (m_pendingSelected.isEmpty())
        return;
    std::set<std::pair<int, int>> found;
    for (int r = std::max(0, firstRow); r < rowCount(); ++r) {
        auto const& item = *m_items[static_cast<std::size_t>(r)];
        if (!item.CheckType(IItemModelPreview::Row))
            continue;
        auto const* row = item.GetItemModelRow();
        for (std::size_t i = 0; i < row->GetCount(); ++i)
            if (m_pendingSelected.remove(row->GetId(i)))
                found.emplace_hint(found.end(), r, static_cast<int>(i));
    }
    if (!found.empty())
        m_selectedInfoCache->SelectBatch(found);
}

void ModelPreview::OnSelectionChanged(const std::pair<int, int>& rows, ModelPreviewRoles role)
{
    int first = INT_MAX;
    int last = INT_MIN;
    for (int r = 0; r < rowCount(); ++r) {
        auto& item = *m_items[static_cast<std::size_t>(r)];
        if (item.CheckType(IItemModelPreview::Group)) {
            auto* header = item.GetItemModelGroup();
            bool const selected = m_selectedInfoCache->IsGroupSelected(r);
            if (selected == header->IsSelected())
                continue;
            header->SetSelected(selected);
            auto const range = m_selectedInfoCache->GetGroupIndexRange(r);
            first = std::min(first, range.first);
            last = range.second;
        } else if (item.CheckType(IItemModelPreview::Row)) {
            item.GetItemModelRow()->SetSelectedIndices(m_selectedInfoCache->GetSelectedIdForRow(r));
        }
    }
    emit beforeDataChanged(role);
    int const from = std::max(0, std::min(rows.first, first));
    int const to = std::min(rowCount() - 1, std::max(rows.second, last));
    if (from <= to)
        emit dataChanged(index(from), index(to), {role});
    emit afterDataChanged(role);
}

bool ModelPreview::Rename(int row, ItemRenameInfo const& info)
{
    auto& item = *m_items[static_cast<std::size_t>(row)];
    if (!item.CheckType(IItemModelPreview::Row) || info.index < 0 ||
        static_cast<std::size_t>(info.index) >= item.GetCount())
        return false;
    auto* tiles = item.GetItemModelRow();
    auto const tile = static_cast<std::size_t>(info.index);
    DataModel record = tiles->GetData(tile);
    if (record.name == info.name)
        return false;
    try {
        m_dataSource->UdpateDataName({{record.id, info.name}});
    } catch (std::exception const& e) {
        LOG(WARNING) << "Rename of " << record.id.toStdString() << " failed: " << e.what();
        return false;
    }
    DataModel const before = record;
    record.name = info.name;
    tiles->SetData(tile, record);
    UpdateView({record.id});
    emit dataWasRenamed(info.launchMode, before, record);
    if (CheckNeedRefresh(before, record))
        RegroupLater();
    return true;
}

void ModelPreview::RegroupLater()
{
    QTimer::singleShot(0, this, [this] {
        try {
            Refresh(Regroup, {}, {});
        } catch (std::exception const& e) {
            LOG(ERROR) << "Re-sort of the tile grid after a rename failed: " << e.what();
        }
    });
}

} // namespace Kelvor::Brisken
