#include "BriskenUI/Model/GroupTitles.h"
#include "BriskenUI/Model/ItemModelGroup.h"
#include "BriskenUI/Model/ItemModelRow.h"
#include "BriskenUI/Model/ModelPreview.h"
#include "BriskenUI/Model/SectionPageLoader.h"
#include "BriskenUI/Model/SortingHelper.h"

#include "AmbrelInt/FormatHelper.h"

#include <QDateTime>
#include <QObject>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <iterator>
#include <map>
#include <optional>
#include <string>

namespace Kelvor::Brisken {
namespace {

using Items = std::vector<std::unique_ptr<IItemModelPreview>>;

// One group of the grid before its records are copied out: its title and its sorted records.
struct Bucket {
    QString title;
    std::vector<SortEntry> entries;
};

void CreateTileRows(int tilesPerRow, Items& items, TileRecordStore& store, TileGroup& group, int groupIndex)
{
    std::size_t const step = static_cast<std::size_t>(std::max(1, tilesPerRow));
    for (std::size_t start = 0; start < group.size(); start += step) {
        std::size_t const end = std::min(group.size(), start + step);
        items.push_back(std::make_unique<ItemModelRow>(groupIndex, store, &group[start], end - start));
    }
}

IItemModelPreview::Type HeaderType(TileRecordStore const& store, TileGroup const& group)
{
    bool const withPlace =
        std::any_of(group.begin(), group.end(), [&store](TileRecord const& r) { return store.Geo(r).geo_id != 0; });
    return withPlace ? static_cast<IItemModelPreview::Type>(IItemModelPreview::Group | IItemModelPreview::WithPlace)
                     : IItemModelPreview::Group;
}

TileGroup KeepAll(TileRecordStore& store, DataModels&& records)
{
    TileGroup group;
    group.reserve(records.size());
    for (auto const& record : records)
        group.push_back(store.Keep(record));
    records = DataModels();
    return group;
}

// The group of a record under one sort kind; each kind fills the fields it groups by.
struct GroupKey {
    QDate day;
    QString text; // place or camera model, ordered as text
    std::string bytes; // format description or folder, ordered by its bytes
    long long number = 0; // new-album mark or similar-photo cluster
};

// What the keys of one run read besides the records.
struct RunContext {
    std::set<QString> const& newAlbumIds;
    std::map<QString, std::int64_t> const& archiveTimes;
    std::map<QString, QString> const& cameraModels;
    std::map<QString, std::int64_t> const& similarClusters;
    std::map<QString, double> const& similarMarks;
    // Every record without an archive time counts as moved at this one moment.
    std::int64_t now = 0;
    // One format look-up per distinct extension of the run.
    std::map<std::string, std::string> descriptions;
};

// One sort kind of the grid. The orders take the direction at run time, true for direction 0;
// `key` also fills what the inner order reads of the entry.
struct SortKind {
    int sortType;
    GroupKey (*key)(SortEntry& entry, RunContext& context);
    QString (*title)(GroupKey const& key);
    bool (*keyLess)(GroupKey const& a, GroupKey const& b, bool direction0);
    bool (*innerLess)(SortEntry const& a, SortEntry const& b, bool direction0);
    // A lone group without new photos shows its tiles without a header.
    bool mayOmitHeader;
};

// Keys.

QString IdOf(SortEntry const& e)
{
    return e.store->Id(*e.tile);
}

GroupKey TakenDay(SortEntry& e, RunContext&)
{
    return {e.tile->date_time.date(), {}, {}, 0};
}

GroupKey ImportDay(SortEntry& e, RunContext&)
{
    return {e.tile->import_time.date(), {}, {}, 0};
}

QString PlaceText(DataModel::GeoInfo const& geo)
{
    if (geo.country.isEmpty())
        return {};
    return geo.country + QLatin1Char('|') + geo.place;
}

GroupKey PlaceAndDay(SortEntry& e, RunContext&)
{
    return {e.tile->date_time.date(), PlaceText(e.store->Geo(*e.tile)), {}, 0};
}

GroupKey ArchiveTime(SortEntry& e, RunContext& context)
{
    auto const found = context.archiveTimes.find(IdOf(e));
    e.archived = found != context.archiveTimes.end() ? found->second : context.now;
    return {};
}

GroupKey NewAlbum(SortEntry const& e, RunContext const& context)
{
    return {{}, {}, {}, context.newAlbumIds.count(IdOf(e)) != 0 ? 1 : 0};
}

GroupKey NewAlbumByDate(SortEntry& e, RunContext& context)
{
    e.FillTaken();
    e.FillName();
    return NewAlbum(e, context);
}

GroupKey NewAlbumByName(SortEntry& e, RunContext& context)
{
    e.FillName();
    e.lowerName = e.Name().toLower();
    return NewAlbum(e, context);
}

GroupKey NaturalName(SortEntry& e, RunContext&)
{
    e.FillName();
    e.naturalName.emplace(e.Name());
    return {};
}

std::string FormatDescription(std::string const& extension)
{
    std::string name = Ambrel::FormatHelper::GetFormatDescriptionForExtension(extension, true).name;
    if (!name.empty())
        return name;
    // A format the helper does not know is described by its extension, one text for every case.
    return QString::fromStdString(extension).toUpper().toStdString();
}

GroupKey Format(SortEntry& e, RunContext& context)
{
    std::string const extension = e.store->Path(*e.tile).extension().utf8string();
    auto found = context.descriptions.find(extension);
    if (found == context.descriptions.end())
        found = context.descriptions.emplace(extension, FormatDescription(extension)).first;
    return {{}, {}, found->second, 0};
}

GroupKey Folder(SortEntry& e, RunContext&)
{
    return {{}, {}, e.store->Path(*e.tile).parent_path().utf8string(), 0};
}

GroupKey CameraModel(SortEntry& e, RunContext& context)
{
    auto const found = context.cameraModels.find(IdOf(e));
    return {{}, found != context.cameraModels.end() ? found->second : QString(), {}, 0};
}

// Photos outside every cluster form one group, numbered below every cluster.
GroupKey SimilarCluster(SortEntry& e, RunContext& context)
{
    QString const id = IdOf(e);
    e.FillName();
    auto const mark = context.similarMarks.find(id);
    if (mark != context.similarMarks.end())
        e.mark = mark->second;
    auto const found = context.similarClusters.find(id);
    return {{}, {}, {}, found != context.similarClusters.end() ? static_cast<long long>(found->second) : -1LL};
}

// Titles.

QString DayTitle(GroupKey const& key)
{
    return GetLocalizedGroupTitle(key.day);
}

QString NoTitle(GroupKey const&)
{
    return {};
}

QString AlbumsTitle(GroupKey const& key)
{
    return key.number != 0 ? QObject::tr("New albums") : QObject::tr("All albums");
}

QString BytesTitle(GroupKey const& key)
{
    return QString::fromUtf8(key.bytes.c_str());
}

QString CameraTitle(GroupKey const& key)
{
    return key.text.isEmpty() ? GroupTitles::Translate(GroupTitles::NO_CAMERA_INFO) : key.text;
}

QString SimilarTitle(GroupKey const&)
{
    return GroupTitles::Translate(GroupTitles::SIMILAR_PHOTO);
}

// Orders of the groups: direction 0 puts the larger key first unless said otherwise.

template <class T>
bool Directed(T const& a, T const& b, bool direction0)
{
    return direction0 ? b < a : a < b;
}

bool OneGroup(GroupKey const&, GroupKey const&, bool)
{
    return false;
}

bool DayOrder(GroupKey const& a, GroupKey const& b, bool direction0)
{
    return Directed(a.day, b.day, direction0);
}

// Places ascending with the empty place last and later days first (direction 0), or places
// descending with the empty place first and earlier days first (direction 1).
bool PlaceDayOrder(GroupKey const& a, GroupKey const& b, bool direction0)
{
    if (a.text != b.text) {
        if (a.text.isEmpty() || b.text.isEmpty())
            return direction0 ? b.text.isEmpty() : a.text.isEmpty();
        return Directed(a.text, b.text, !direction0);
    }
    return Directed(a.day, b.day, direction0);
}

// The new albums come first in both directions.
bool NewFirstOrder(GroupKey const& a, GroupKey const& b, bool)
{
    return a.number > b.number;
}

bool BytesOrder(GroupKey const& a, GroupKey const& b, bool direction0)
{
    return Directed(a.bytes, b.bytes, direction0);
}

bool TextOrder(GroupKey const& a, GroupKey const& b, bool direction0)
{
    return Directed(a.text, b.text, direction0);
}

bool NumberOrder(GroupKey const& a, GroupKey const& b, bool direction0)
{
    return Directed(a.number, b.number, direction0);
}

// Orders inside a group.

bool DefaultOrder(SortEntry const& a, SortEntry const& b, bool)
{
    return DefaultInnerLess(a, b);
}

bool SimilarOrder(SortEntry const& a, SortEntry const& b, bool)
{
    return SimilarLess(a, b);
}

// The latest move to the archive first in direction 0.
bool ArchiveOrder(SortEntry const& a, SortEntry const& b, bool direction0)
{
    return direction0 ? DateTimeDeletedLess<std::greater<void>>(a, b) : DateTimeDeletedLess<std::less<void>>(a, b);
}

// The latest date taken first in direction 0.
bool AlbumDateOrder(SortEntry const& a, SortEntry const& b, bool direction0)
{
    return direction0 ? NewFirstDateLess<std::greater<void>>(a, b) : NewFirstDateLess<std::less<void>>(a, b);
}

bool AlbumNameOrder(SortEntry const& a, SortEntry const& b, bool direction0)
{
    return direction0 ? NewFirstNameLess<std::less<void>>(a, b) : NewFirstNameLess<std::greater<void>>(a, b);
}

bool NaturalNameOrder(SortEntry const& a, SortEntry const& b, bool direction0)
{
    return direction0 ? NameLess<std::less<void>>(a, b) : NameLess<std::greater<void>>(a, b);
}

// clang-format off
SortKind const SORT_KINDS[] = {
    // sort type                    key              title          group order      inner order        may omit header
    {SortCommand::SortDateTaken,    &TakenDay,       &DayTitle,     &DayOrder,       &DefaultOrder,     false},
    {SortCommand::SortDateImported, &ImportDay,      &DayTitle,     &DayOrder,       &DefaultOrder,     false},
    {SortCommand::SortType4,        &ArchiveTime,    &NoTitle,      &OneGroup,       &ArchiveOrder,     true},
    {SortCommand::SortLocation,     &PlaceAndDay,    &DayTitle,     &PlaceDayOrder,  &DefaultOrder,     false},
    {SortCommand::SortDateCreated,  &NewAlbumByDate, &AlbumsTitle,  &NewFirstOrder,  &AlbumDateOrder,   true},
    {SortCommand::SortFirstName,    &NewAlbumByName, &AlbumsTitle,  &NewFirstOrder,  &AlbumNameOrder,   true},
    {SortCommand::SortName,         &NaturalName,    &NoTitle,      &OneGroup,       &NaturalNameOrder, true},
    {SortCommand::SortFormat,       &Format,         &BytesTitle,   &BytesOrder,     &DefaultOrder,     false},
    {SortCommand::SortPath,         &Folder,         &BytesTitle,   &BytesOrder,     &DefaultOrder,     false},
    {SortCommand::SortCameraModel,  &CameraModel,    &CameraTitle,  &TextOrder,      &DefaultOrder,     false},
    {SortCommand::SortSimilar,      &SimilarCluster, &SimilarTitle, &NumberOrder,    &SimilarOrder,     false},
};
// clang-format on

SortKind const* FindSortKind(int sortType)
{
    for (auto const& kind : SORT_KINDS)
        if (kind.sortType == sortType)
            return &kind;
    return nullptr;
}

// Puts every entry under its key (computed once per record), orders the keys and the records of
// each key in the direction; records that the inner order finds equal keep their given order.
std::vector<Bucket> Group(SortKind const& kind, bool direction0, std::vector<SortEntry>&& entries, RunContext& context)
{
    auto const keyLess = [&kind, direction0](GroupKey const& a, GroupKey const& b) {
        return kind.keyLess(a, b, direction0);
    };
    auto const innerLess = [&kind, direction0](SortEntry const& a, SortEntry const& b) {
        return kind.innerLess(a, b, direction0);
    };
    std::map<GroupKey, std::vector<SortEntry>, decltype(keyLess)> buckets(keyLess);
    for (auto& entry : entries) {
        GroupKey key = kind.key(entry, context);
        buckets[std::move(key)].push_back(std::move(entry));
    }
    std::vector<Bucket> result;
    result.reserve(buckets.size());
    for (auto& [key, list] : buckets) {
        std::stable_sort(list.begin(), list.end(), innerLess);
        result.push_back({kind.title(key), std::move(list)});
    }
    return result;
}

std::vector<SortEntry> EntriesOf(TileGroup const& records, TileRecordStore const& store)
{
    std::vector<SortEntry> entries;
    entries.reserve(records.size());
    for (auto const& record : records)
        entries.emplace_back(&record, &store);
    return entries;
}

// Keeps the records of the buckets, in their order, as new groups of the grid.
void TakeGroups(std::vector<Bucket>&& buckets, std::vector<TileGroup>& groups, std::vector<QString>& titles)
{
    groups.reserve(groups.size() + buckets.size());
    titles.reserve(titles.size() + buckets.size());
    for (auto& bucket : buckets) {
        TileGroup list;
        list.reserve(bucket.entries.size());
        for (auto const& entry : bucket.entries)
            list.push_back(*entry.tile);
        groups.push_back(std::move(list));
        titles.push_back(std::move(bucket.title));
    }
    buckets.clear();
}

} // namespace

void ModelPreview::SetupImpl(DataModels&& data, DataModels&& newData)
{
    // A regroup hands the records taken out of the grid, whose texts the store still keeps.
    bool const reuse = m_takenWhole;
    TileGroup records = std::move(m_taken);
    m_taken = TileGroup();
    m_takenWhole = false;
    ClearGrid(reuse);
    TileGroup fresh = KeepAll(*m_store, std::move(newData));
    if (!reuse)
        records = KeepAll(*m_store, std::move(data));
    data = DataModels();
    if (m_sortCommand.sortType == SortCommand::SortNone) {
        // The new photos, when there are any, come first and in their order.
        fresh.reserve(fresh.size() + records.size());
        fresh.insert(fresh.end(), records.begin(), records.end());
        m_groups.push_back(std::move(fresh));
        CreateTileRows(m_tilesPerRow, m_items, *m_store, m_groups[0], 0);
        return;
    }
    SortKind const* const kind = FindSortKind(m_sortCommand.sortType);
    if (!kind)
        return;

    RunContext context{m_newAlbumIds,
                       m_archiveTimes,
                       m_cameraModels,
                       m_similarClusters,
                       m_similarMarks,
                       m_archiveNow.value_or(QDateTime::currentDateTime().toSecsSinceEpoch()),
                       {}};
    std::vector<Bucket> buckets =
        Group(*kind, m_sortCommand.direction == SortCommand::Direction0, EntriesOf(records, *m_store), context);

    bool const hasNew = !fresh.empty();
    std::vector<QString> titles;
    if (hasNew) {
        m_groups.push_back(std::move(fresh));
        titles.push_back(QObject::tr("New photos"));
    }
    TakeGroups(std::move(buckets), m_groups, titles);
    records = TileGroup();

    if (kind->mayOmitHeader && !hasNew && m_groups.size() == 1) {
        CreateTileRows(m_tilesPerRow, m_items, *m_store, m_groups[0], 0);
        return;
    }
    AddGroupItems(0, titles, m_items);
}

// What a drop in place works from: the removed records, and per group what happens to it.
struct ModelPreview::DropPlan {
    bool unsorted = false;
    SortKind const* kind = nullptr;
    // The keys of the removed records, with one bit per hash value: nearly every record stays, and
    // the bit table, small enough to stay in the first-level cache, settles most of them without a
    // look-up in the set.
    TileIdSet keys;
    std::vector<std::uint64_t> filter = std::vector<std::uint64_t>(1024, 0);
    TileIdHash hash;
    // Per group: whether any of its records goes, and the key of those that stay.
    std::vector<char> touched;
    std::vector<std::optional<GroupKey>> groupKeys;
    // Where each group's header is among the old items, and whether they are headed that way at all.
    std::vector<std::size_t> heads;
    bool headed = false;
    // Per group: whether its old rows are kept.
    std::vector<char> keepRows;
    // The title and the old group of each group that stays.
    std::vector<QString> titles;
    std::vector<std::size_t> from;

    bool Goes(TileRecord const& record) const
    {
        TileId const key = TileRecordStore::Key(record);
        std::size_t const bit = hash(key) & 0xFFFF;
        return ((filter[bit >> 6] >> (bit & 63)) & 1) != 0 && keys.count(key) != 0;
    }
    // Where the old items of group `g` end.
    std::size_t GroupEnd(std::size_t g, Items const& old) const
    {
        return g + 1 < heads.size() ? heads[g + 1] : old.size();
    }
};

bool ModelPreview::DropInPlace(DataModels const& removed)
{
    // By day taken or imported a photo's group and its place in it follow from its own fields, and
    // the unsorted grid keeps its order: the photos that stay keep their groups and their order, so
    // regrouping them would give the grid back without the removed ones. The grid is checked to be
    // in that order (a record changed in place may have left it), which reads each record once and
    // copies none; a grid out of order is regrouped instead.
    DropPlan plan;
    if (!DropInPlaceApplies(plan))
        return false;
    MarkRemovedKeys(removed, plan);
    if (!StayingGroupsInOrder(plan))
        return false;

    std::vector<QString> const selected = SelectedIds();
    ResetBeforeRegroup();
    beginResetModel();
    try {
        // The rows of the groups that lose no record keep pointing at their records, whose lists stay
        // where they are: those rows are kept. The rows of the other groups go before their records move.
        Items old;
        old.swap(m_items);
        FindOldGroupHeads(old, plan);
        ChooseKeptRows(old, plan);
        CompactGroups(plan);
        RebuildItems(old, plan);
        old.clear();
    } catch (...) {
        // As a failed regroup leaves it: an empty grid, its reset ended.
        ClearGrid();
        endResetModel();
        emit dataWasChanged(0);
        throw;
    }
    endResetModel();
    if (!selected.empty())
        m_selectedInfoCache->SelectBatch(IdsToIndexRanges(selected));
    emit dataWasChanged(data(QModelIndex(), RoleTotalCount).toInt());
    return true;
}

bool ModelPreview::DropInPlaceApplies(DropPlan& plan) const
{
    int const sortType = m_sortCommand.sortType;
    plan.unsorted = sortType == SortCommand::SortNone;
    if (Loading() || m_showNew || !m_taken.empty())
        return false;
    if (!plan.unsorted && sortType != SortCommand::SortDateTaken && sortType != SortCommand::SortDateImported)
        return false;
    plan.kind = plan.unsorted ? nullptr : FindSortKind(sortType);
    return !((!plan.unsorted && !plan.kind) || (plan.unsorted && m_groups.size() > 1));
}

void ModelPreview::MarkRemovedKeys(DataModels const& removed, DropPlan& plan) const
{
    for (auto const& record : removed) {
        TileId key;
        if (m_store->KeyOf(record.id, key) && plan.keys.insert(key).second) {
            std::size_t const bit = plan.hash(key) & 0xFFFF;
            plan.filter[bit >> 6] |= std::uint64_t{1} << (bit & 63);
        }
    }
}

bool ModelPreview::StayingGroupsInOrder(DropPlan& plan) const
{
    RunContext context{m_newAlbumIds,
                       m_archiveTimes,
                       m_cameraModels,
                       m_similarClusters,
                       m_similarMarks,
                       m_archiveNow.value_or(QDateTime::currentDateTime().toSecsSinceEpoch()),
                       {}};
    bool const direction0 = m_sortCommand.direction == SortCommand::Direction0;
    SortKind const* const kind = plan.kind;
    plan.touched.assign(m_groups.size(), 0);
    plan.groupKeys.assign(m_groups.size(), std::nullopt);
    std::optional<GroupKey> lastKey;
    for (std::size_t g = 0; g < m_groups.size(); ++g) {
        std::optional<SortEntry> previous;
        for (auto const& record : m_groups[g]) {
            if (!plan.keys.empty() && plan.Goes(record)) {
                plan.touched[g] = 1;
                continue;
            }
            if (plan.unsorted)
                continue;
            SortEntry entry(&record, m_store.get());
            GroupKey key = kind->key(entry, context);
            auto& groupKey = plan.groupKeys[g];
            if (!groupKey) {
                // The groups that stay follow each other in the order of their keys.
                if (lastKey && !kind->keyLess(*lastKey, key, direction0))
                    return false;
                groupKey = key;
            } else if (kind->keyLess(*groupKey, key, direction0) || kind->keyLess(key, *groupKey, direction0)) {
                return false;
            }
            if (previous && kind->innerLess(entry, *previous, direction0))
                return false;
            previous = std::move(entry);
        }
        if (plan.groupKeys[g])
            lastKey = plan.groupKeys[g];
    }
    return true;
}

void ModelPreview::ResetBeforeRegroup()
{
    // What a regroup does before it groups again.
    m_pendingSelected.clear();
    m_selectedInfoCache->Clear();
    m_dayCounts.clear();
    m_groupCounts.clear();
    m_archiveTimesRead = false;
    m_archiveNow.reset();
}

void ModelPreview::FindOldGroupHeads(Items const& old, DropPlan& plan) const
{
    bool headed = !plan.unsorted;
    for (std::size_t i = 0; headed && i < old.size(); ++i) {
        if (!old[i]->CheckType(IItemModelPreview::Group))
            continue;
        headed = old[i]->GetItemModelGroup()->GetGroupRowIndex() == static_cast<int>(plan.heads.size());
        plan.heads.push_back(i);
    }
    plan.headed = headed && plan.heads.size() == m_groups.size() && (plan.heads.empty() || plan.heads.front() == 0);
}

bool ModelPreview::OldRowsFit(Items const& old, DropPlan const& plan, std::size_t g) const
{
    // Whether the old rows of a group that loses nothing still cut it as a new cut would.
    if (!plan.headed || plan.touched[g])
        return false;
    std::size_t const step = static_cast<std::size_t>(std::max(1, m_tilesPerRow));
    std::size_t const last = plan.GroupEnd(g, old);
    TileGroup const& group = m_groups[g];
    std::size_t start = 0;
    for (std::size_t i = plan.heads[g] + 1; i < last; ++i, start += step) {
        IItemModelRow const* row = old[i]->CheckType(IItemModelPreview::Row) ? old[i]->GetItemModelRow() : nullptr;
        if (!row || start >= group.size() || row->GetCount() != std::min(step, group.size() - start) ||
            &row->GetRecord(0) != &group[start])
            return false;
    }
    return start >= group.size();
}

void ModelPreview::ChooseKeptRows(Items& old, DropPlan& plan) const
{
    plan.keepRows.assign(m_groups.size(), 0);
    for (std::size_t g = 0; g < m_groups.size(); ++g)
        plan.keepRows[g] = OldRowsFit(old, plan, g);
    for (std::size_t g = 0; g < m_groups.size(); ++g) {
        if (plan.keepRows[g])
            continue;
        std::size_t const first = plan.headed ? plan.heads[g] : 0;
        std::size_t const last = plan.headed ? plan.GroupEnd(g, old) : old.size();
        for (std::size_t i = first; i < last; ++i)
            old[i].reset();
        if (!plan.headed)
            break;
    }
}

void ModelPreview::CompactGroups(DropPlan& plan)
{
    auto const goes = [&plan](TileRecord const& record) { return plan.Goes(record); };
    for (std::size_t g = 0; g < m_groups.size(); ++g) {
        TileGroup& group = m_groups[g];
        if (plan.touched[g])
            group.erase(std::remove_if(group.begin(), group.end(), goes), group.end());
        if (!plan.unsorted && group.empty())
            continue;
        if (!plan.unsorted)
            plan.titles.push_back(plan.kind->title(*plan.groupKeys[g]));
        plan.from.push_back(g);
        if (plan.from.size() - 1 != g)
            m_groups[plan.from.size() - 1] = std::move(group);
    }
    m_groups.resize(plan.from.size());
}

void ModelPreview::RebuildItems(Items& old, DropPlan const& plan)
{
    if (plan.unsorted) {
        // The unsorted grid is one group, empty or not.
        if (m_groups.empty())
            m_groups.emplace_back();
        CreateTileRows(m_tilesPerRow, m_items, *m_store, m_groups[0], 0);
        return;
    }
    if (plan.kind->mayOmitHeader && m_groups.size() == 1) {
        CreateTileRows(m_tilesPerRow, m_items, *m_store, m_groups[0], 0);
        return;
    }
    m_items.reserve(old.size());
    for (std::size_t k = 0; k < m_groups.size(); ++k) {
        TileGroup& group = m_groups[k];
        std::size_t const g = plan.from[k];
        int const groupIndex = static_cast<int>(m_items.size());
        // A group that lost nothing has the records, and so the place mark, of its old header.
        auto const type = plan.keepRows[g] ? old[plan.heads[g]]->GetType() : HeaderType(*m_store, group);
        m_items.push_back(
            std::make_unique<ItemModelGroup>(plan.titles[k], groupIndex, static_cast<int>(k), group.size(), type));
        if (!plan.keepRows[g]) {
            CreateTileRows(m_tilesPerRow, m_items, *m_store, group, groupIndex);
            continue;
        }
        MoveKeptRows(old, plan.heads[g] + 1, plan.GroupEnd(g, old), groupIndex);
    }
}

void ModelPreview::MoveKeptRows(Items& old, std::size_t first, std::size_t last, int groupIndex)
{
    for (std::size_t i = first; i < last; ++i) {
        IItemModelRow* row = old[i]->GetItemModelRow();
        row->SetGroupIndex(groupIndex);
        if (!row->GetSelectedIndices().empty())
            row->SetSelectedIndices({});
        m_items.push_back(std::move(old[i]));
    }
}

void ModelPreview::AddGroupItems(std::size_t firstGroup, std::vector<QString> const& titles, Items& items)
{
    // The rows made here follow the rows of the grid that are already there.
    std::size_t const base = &items == &m_items ? 0 : m_items.size();
    bool const daysCounted = m_sortCommand.sortType == SortCommand::SortDateTaken && !m_dayCounts.empty();
    for (std::size_t i = firstGroup; i < m_groups.size(); ++i) {
        auto& group = m_groups[i];
        int const groupIndex = static_cast<int>(base + items.size());
        auto const type = HeaderType(*m_store, group);
        std::size_t count = group.size();
        std::size_t const counted = i - firstGroup;
        if (counted < m_groupCounts.size() && m_groupCounts[counted] >= 0) {
            // The group may run on in the pages to come: room is kept for all of it, so that its rows
            // keep pointing at its records.
            count = static_cast<std::size_t>(m_groupCounts[counted]);
            group.reserve(std::max(count, group.size()));
        }
        if (daysCounted) {
            QDate const day = group.front().date_time.date();
            auto const found = day.isValid() ? m_dayCounts.find(day.toString(Qt::ISODate)) : m_dayCounts.end();
            if (found != m_dayCounts.end())
                count = static_cast<std::size_t>(found->second);
        }
        items.push_back(
            std::make_unique<ItemModelGroup>(titles[i - firstGroup], groupIndex, static_cast<int>(i), count, type));
        CreateTileRows(m_tilesPerRow, items, *m_store, group, groupIndex);
    }
}

void ModelPreview::Retile()
{
    std::vector<QString> const selected = SelectedIds();
    m_selectedInfoCache->Clear();
    beginResetModel();
    // The headers keep their titles, counts and look; rows before the first header are those of
    // the first group, shown without one.
    struct Header {
        QString title;
        int ordinal;
        std::size_t count;
        IItemModelPreview::Type type;
    };
    std::vector<Header> headers;
    bool const leadingRows = !m_items.empty() && !m_items.front()->CheckType(IItemModelPreview::Group);
    for (auto const& item : m_items)
        if (item->CheckType(IItemModelPreview::Group)) {
            auto const* header = item->GetItemModelGroup();
            headers.push_back({header->GetGroupName(), header->GetGroupRowIndex(), item->GetCount(), item->GetType()});
        }
    while (!m_items.empty())
        m_items.pop_back();
    if (leadingRows && !m_groups.empty())
        CreateTileRows(m_tilesPerRow, m_items, *m_store, m_groups[0], 0);
    for (auto const& header : headers) {
        int const groupIndex = static_cast<int>(m_items.size());
        m_items.push_back(
            std::make_unique<ItemModelGroup>(header.title, groupIndex, header.ordinal, header.count, header.type));
        CreateTileRows(m_tilesPerRow, m_items, *m_store, m_groups[static_cast<std::size_t>(header.ordinal)],
                       groupIndex);
    }
    endResetModel();
    if (!selected.empty())
        m_selectedInfoCache->SelectBatch(IdsToIndexRanges(selected));
    emit dataWasChanged(data(QModelIndex(), RoleTotalCount).toInt());
}

std::string ModelPreview::FormatGroupOf(std::string const& extension)
{
    return FormatDescription(extension);
}

void ModelPreview::ContinueLastGroup(TileGroup const& records, Items& items)
{
    TileGroup& group = m_groups.back();
    auto& lastItem = *m_items.back();
    int const groupIndex = lastItem.GetGroupIndex();
    std::size_t const step = static_cast<std::size_t>(std::max(1, m_tilesPerRow));
    std::size_t const before = group.size();
    TileRecord const* const oldData = group.data();
    group.insert(group.end(), records.begin(), records.end());
    if (group.data() != oldData) {
        // More records than the catalogue counted: the group's rows are pointed at its new place.
        std::size_t start = before;
        for (std::size_t r = m_items.size(); r-- > 0 && start > 0;) {
            auto& item = m_items[r];
            if (!item->CheckType(IItemModelPreview::Row) || item->GetGroupIndex() != groupIndex)
                break;
            start -= item->GetCount();
            auto flags = item->GetItemModelRow()->GetSelectedIndices();
            item = std::make_unique<ItemModelRow>(groupIndex, *m_store, &group[start], item->GetCount());
            item->GetItemModelRow()->SetSelectedIndices(std::move(flags));
        }
    }
    // The header tells whether the group has a photo with a place, which the new records may have.
    auto const at = static_cast<std::size_t>(groupIndex);
    if (at < m_items.size() && m_items[at]->CheckType(IItemModelPreview::Group) &&
        !m_items[at]->CheckType(IItemModelPreview::WithPlace) &&
        std::any_of(records.begin(), records.end(),
                    [this](TileRecord const& r) { return m_store->Geo(r).geo_id != 0; })) {
        auto const* header = m_items[at]->GetItemModelGroup();
        auto withPlace = std::make_unique<ItemModelGroup>(header->GetGroupName(), groupIndex,
                                                          header->GetGroupRowIndex(), header->GetCount(),
                                                          static_cast<IItemModelPreview::Type>(
                                                              IItemModelPreview::Group | IItemModelPreview::WithPlace));
        withPlace->SetSelected(header->IsSelected());
        withPlace->SetSelectable(header->IsSelectable());
        m_items[at] = std::move(withPlace);
        emit dataChanged(index(groupIndex), index(groupIndex));
    }
    // The last row fills up to a whole row, as the section read whole shows it.
    std::size_t const lastCount = m_items.back()->GetCount();
    std::size_t const lastStart = before - lastCount;
    std::size_t const grown = std::min(step, group.size() - lastStart);
    if (lastCount > 0 && grown > lastCount) {
        int const row = static_cast<int>(m_items.size()) - 1;
        auto flags = m_items.back()->GetItemModelRow()->GetSelectedIndices();
        flags.resize(grown, false);
        m_items.back() = std::make_unique<ItemModelRow>(groupIndex, *m_store, &group[lastStart], grown);
        m_items.back()->GetItemModelRow()->SetSelectedIndices(std::move(flags));
        emit dataChanged(index(row), index(row));
    }
    std::size_t const rest = lastCount > 0 ? lastStart + grown : before;
    for (std::size_t start = rest; start < group.size(); start += step)
        items.push_back(
            std::make_unique<ItemModelRow>(groupIndex, *m_store, &group[start], std::min(step, group.size() - start)));
}

void ModelPreview::AppendPage(SectionPage&& page)
{
    int const shown = rowCount();
    KeepDayCounts(page);
    KeepClusters(page);
    KeepCameras(page);
    // A page holds whole groups of the section (days, folders), in the order of the sort, or its
    // first records continue the last group of the grid.
    KeepArchiveTimes(page.archiveTimes);
    RunContext context{
        m_newAlbumIds, m_archiveTimes, m_cameraModels, m_similarClusters, m_similarMarks, m_archiveNow.value_or(0), {}};
    TileGroup const records = KeepAll(*m_store, std::move(page.records));
    std::vector<Bucket> buckets =
        Group(*FindSortKind(m_sortCommand.sortType), m_sortCommand.direction == SortCommand::Direction0,
              EntriesOf(records, *m_store), context);
    Items items;
    if (page.continued && !buckets.empty() && !m_groups.empty() && !m_items.empty() &&
        m_items.back()->CheckType(IItemModelPreview::Row)) {
        TileGroup continuing;
        continuing.reserve(buckets.front().entries.size());
        for (auto const& entry : buckets.front().entries)
            continuing.push_back(*entry.tile);
        buckets.erase(buckets.begin());
        ContinueLastGroup(continuing, items);
    }
    std::size_t const firstGroup = m_groups.size();
    std::vector<QString> titles;
    TakeGroups(std::move(buckets), m_groups, titles);
    m_groupCounts = std::move(page.groupCounts);
    AddGroupItems(firstGroup, titles, items);
    m_groupCounts.clear();
    if (!items.empty()) {
        int const first = rowCount();
        beginInsertRows(QModelIndex(), first, first + static_cast<int>(items.size()) - 1);
        std::move(items.begin(), items.end(), std::back_inserter(m_items));
        endInsertRows();
    }
    // The photos selected before a reload of the section are selected as they arrive; the last row
    // shown may have grown.
    SelectArrived(shown - 1);
    int const total = data(QModelIndex(), RoleTotalCount).toInt();
    if (m_loader->Done() && total != m_sectionCount)
        emit dataWasChanged(total);
}

} // namespace Kelvor::Brisken
