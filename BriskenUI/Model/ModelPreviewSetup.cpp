#include "BriskenUI/Model/ItemModelGroup.h"
#include "BriskenUI/Model/ItemModelRow.h"
#include "BriskenUI/Model/ModelPreview.h"
#include "BriskenUI/Model/SectionPageLoader.h"
#include "BriskenUI/Model/SortingHelper.h"
#include "BriskenUI/UI/Retranslatable.h"

#include "AmbrelInt/FormatHelper.h"

#include <QDateTime>
#include <QObject>

#include <algorithm>
#include <functional>
#include <map>
#include <string>

namespace Kelvor::Brisken {
namespace {

using Items = std::vector<std::unique_ptr<IItemModelPreview>>;

// One group of the grid before its records are copied out: its title and its sorted records.
struct Bucket {
    QString title;
    std::vector<SortEntry> entries;
};

void CreateTileRows(int tilesPerRow, Items& items, DataModels& group, int groupIndex)
{
    std::size_t const step = static_cast<std::size_t>(std::max(1, tilesPerRow));
    for (std::size_t start = 0; start < group.size(); start += step) {
        std::size_t const end = std::min(group.size(), start + step);
        std::vector<DataModel*> tiles;
        tiles.reserve(end - start);
        for (std::size_t i = start; i < end; ++i)
            tiles.push_back(&group[i]);
        items.push_back(std::make_unique<ItemModelRow>(groupIndex, std::move(tiles)));
    }
}

// Puts every entry under its key (computed once per record), orders the keys by `less` and the
// records of each key by `inner`; records that `inner` finds equal keep their given order.
template <class Key, class Less>
std::vector<Bucket> BucketBy(std::vector<SortEntry>&& entries, std::function<Key(SortEntry const&)> const& keyOf,
                             Less less, InnerComparer const& inner,
                             std::function<QString(Key const&, SortEntry const&)> const& titleOf)
{
    std::map<Key, std::vector<SortEntry>, Less> buckets(less);
    for (auto& entry : entries) {
        Key key = keyOf(entry);
        buckets[std::move(key)].push_back(std::move(entry));
    }
    std::vector<Bucket> result;
    result.reserve(buckets.size());
    for (auto& [key, list] : buckets) {
        std::stable_sort(list.begin(), list.end(), inner);
        result.push_back({titleOf(key, list.front()), std::move(list)});
    }
    return result;
}

template <class Compare>
struct DirectedLess {
    template <class T>
    bool operator()(T const& a, T const& b) const
    {
        return Compare()(a, b);
    }
};

struct PlaceDay {
    QString place;
    QDate day;
};

// Places ascending with the empty place last and later days first (direction 0), or places
// descending with the empty place first and earlier days first (direction 1).
struct PlaceDayLess {
    bool direction0;
    bool operator()(PlaceDay const& a, PlaceDay const& b) const
    {
        if (a.place != b.place) {
            if (a.place.isEmpty() || b.place.isEmpty())
                return direction0 ? b.place.isEmpty() : a.place.isEmpty();
            return direction0 ? a.place < b.place : b.place < a.place;
        }
        return direction0 ? b.day < a.day : a.day < b.day;
    }
};

QString PlaceText(DataModel const& record)
{
    if (record.geo.country.isEmpty())
        return {};
    return record.geo.country + QLatin1Char('|') + record.geo.place;
}

std::string FormatDescription(std::string const& extension)
{
    std::string name = Ambrel::FormatHelper::GetFormatDescriptionForExtension(extension, true).name;
    if (!name.empty())
        return name;
    // A format the helper does not know is described by its extension, one text for every case.
    return QString::fromStdString(extension).toUpper().toStdString();
}

QString NoTitle(SortEntry const&)
{
    return {};
}

template <class Key>
std::function<QString(Key const&, SortEntry const&)> Untitled()
{
    return [](Key const&, SortEntry const& first) { return NoTitle(first); };
}

std::function<QString(QDate const&, SortEntry const&)> DayTitle()
{
    return [](QDate const& day, SortEntry const&) { return GetLocalizedGroupTitle(day); };
}

template <class Compare>
std::vector<Bucket> ByDay(std::vector<SortEntry>&& entries, bool imported)
{
    return BucketBy<QDate>(
        std::move(entries),
        [imported](SortEntry const& e) { return (imported ? e.record->import_time : e.record->date_time).date(); },
        DirectedLess<Compare>(), &DefaultInnerLess, DayTitle());
}

} // namespace

void ModelPreview::SetupImpl(DataModels&& data, DataModels&& newData)
{
    ClearGrid();
    int const sortType = m_sortCommand.sortType;
    bool const direction0 = m_sortCommand.direction == SortCommand::Direction0;

    if (sortType == SortCommand::SortNone) {
        // The new photos, when there are any, come first and in their order.
        DataModels group = std::move(newData);
        group.reserve(group.size() + data.size());
        std::move(data.begin(), data.end(), std::back_inserter(group));
        m_groups.push_back(std::move(group));
        CreateTileRows(m_tilesPerRow, m_items, m_groups[0], 0);
        return;
    }
    if (sortType < SortCommand::SortDateTaken || sortType > SortCommand::SortSimilar)
        return;

    std::vector<SortEntry> entries;
    entries.reserve(data.size());
    for (auto& record : data)
        entries.emplace_back(&record);

    std::vector<Bucket> buckets;
    switch (sortType) {
    case SortCommand::SortDateTaken:
        buckets = direction0 ? ByDay<std::greater<void>>(std::move(entries), false)
                             : ByDay<std::less<void>>(std::move(entries), false);
        break;
    case SortCommand::SortDateImported:
        buckets = direction0 ? ByDay<std::greater<void>>(std::move(entries), true)
                             : ByDay<std::less<void>>(std::move(entries), true);
        break;
    case SortCommand::SortType4: {
        // Every record without an archive time counts as moved at one and the same moment.
        std::int64_t const now = QDateTime::currentDateTime().toSecsSinceEpoch();
        for (auto& e : entries) {
            auto const found = m_archiveTimes.find(e.record->id);
            e.archived = found != m_archiveTimes.end() ? found->second : now;
        }
        InnerComparer const inner = direction0 ? InnerComparer(&DateTimeDeletedLess<std::greater<void>>)
                                               : InnerComparer(&DateTimeDeletedLess<std::less<void>>);
        buckets = BucketBy<int>(
            std::move(entries), [](SortEntry const&) { return 0; }, std::less<int>(), inner, Untitled<int>());
        break;
    }
    case SortCommand::SortLocation:
        buckets = BucketBy<PlaceDay>(
            std::move(entries),
            [](SortEntry const& e) {
                return PlaceDay{PlaceText(*e.record), e.record->date_time.date()};
            },
            PlaceDayLess{direction0}, &DefaultInnerLess,
            [](PlaceDay const& key, SortEntry const&) { return GetLocalizedGroupTitle(key.day); });
        break;
    case SortCommand::SortDateCreated:
    case SortCommand::SortFirstName: {
        bool const byName = sortType == SortCommand::SortFirstName;
        for (auto& e : entries) {
            if (byName)
                e.lowerName = e.record->name.toLower();
            else
                e.FillTaken();
        }
        InnerComparer inner;
        if (byName)
            inner = direction0 ? InnerComparer(&NewFirstNameLess<std::less<void>>)
                               : InnerComparer(&NewFirstNameLess<std::greater<void>>);
        else
            inner = direction0 ? InnerComparer(&NewFirstDateLess<std::greater<void>>)
                               : InnerComparer(&NewFirstDateLess<std::less<void>>);
        buckets = BucketBy<bool>(
            std::move(entries), [this](SortEntry const& e) { return m_newAlbumIds.count(e.record->id) != 0; },
            std::greater<bool>(), inner,
            [](bool const& isNew, SortEntry const&) {
                return isNew ? QObject::tr("New albums") : QObject::tr("All albums");
            });
        break;
    }
    case SortCommand::SortName: {
        for (auto& e : entries)
            e.naturalName.emplace(e.record->name);
        InnerComparer const inner =
            direction0 ? InnerComparer(&NameLess<std::less<void>>) : InnerComparer(&NameLess<std::greater<void>>);
        buckets = BucketBy<int>(
            std::move(entries), [](SortEntry const&) { return 0; }, std::less<int>(), inner, Untitled<int>());
        break;
    }
    case SortCommand::SortFormat: {
        // One look-up per distinct extension of the run.
        std::map<std::string, std::string> descriptions;
        auto const keyOf = [&descriptions](SortEntry const& e) {
            std::string const extension = e.record->path.extension().utf8string();
            auto found = descriptions.find(extension);
            if (found == descriptions.end())
                found = descriptions.emplace(extension, FormatDescription(extension)).first;
            return found->second;
        };
        auto const titleOf = [](std::string const& description, SortEntry const&) {
            return QString::fromUtf8(description.c_str());
        };
        buckets = direction0 ? BucketBy<std::string>(std::move(entries), keyOf, std::greater<std::string>(),
                                                     &DefaultInnerLess, titleOf)
                             : BucketBy<std::string>(std::move(entries), keyOf, std::less<std::string>(),
                                                     &DefaultInnerLess, titleOf);
        break;
    }
    case SortCommand::SortPath: {
        auto const keyOf = [](SortEntry const& e) { return e.record->path.parent_path().utf8string(); };
        auto const titleOf = [](std::string const& folder, SortEntry const&) {
            return QString::fromUtf8(folder.c_str());
        };
        buckets = direction0 ? BucketBy<std::string>(std::move(entries), keyOf, std::greater<std::string>(),
                                                     &DefaultInnerLess, titleOf)
                             : BucketBy<std::string>(std::move(entries), keyOf, std::less<std::string>(),
                                                     &DefaultInnerLess, titleOf);
        break;
    }
    case SortCommand::SortCameraModel: {
        auto const keyOf = [this](SortEntry const& e) {
            auto const found = m_cameraModels.find(e.record->id);
            return found != m_cameraModels.end() ? found->second : QString();
        };
        auto const titleOf = [](QString const& camera, SortEntry const&) {
            return camera.isEmpty() ? Retranslatable::Translate(Retranslatable::NO_CAMERA_INFO) : camera;
        };
        buckets =
            direction0
                ? BucketBy<QString>(std::move(entries), keyOf, std::greater<QString>(), &DefaultInnerLess, titleOf)
                : BucketBy<QString>(std::move(entries), keyOf, std::less<QString>(), &DefaultInnerLess, titleOf);
        break;
    }
    case SortCommand::SortSimilar: {
        for (auto& e : entries) {
            auto const found = m_similarMarks.find(e.record->id);
            if (found != m_similarMarks.end())
                e.mark = found->second;
        }
        // Photos outside every cluster form one group after the clusters (direction 0) or before them.
        auto const keyOf = [this](SortEntry const& e) {
            auto const found = m_similarClusters.find(e.record->id);
            return found != m_similarClusters.end() ? static_cast<long long>(found->second) : -1LL;
        };
        auto const titleOf = [](long long const&, SortEntry const&) {
            return Retranslatable::Translate(Retranslatable::SIMILAR_PHOTO);
        };
        buckets = direction0
                      ? BucketBy<long long>(std::move(entries), keyOf, std::greater<long long>(), &SimilarLess, titleOf)
                      : BucketBy<long long>(std::move(entries), keyOf, std::less<long long>(), &SimilarLess, titleOf);
        break;
    }
    default:
        break;
    }

    bool const hasNew = !newData.empty();
    std::vector<QString> titles;
    m_groups.reserve(buckets.size() + 1);
    titles.reserve(buckets.size() + 1);
    if (hasNew) {
        m_groups.push_back(std::move(newData));
        titles.push_back(QObject::tr("New photos"));
    }
    for (auto& bucket : buckets) {
        DataModels list;
        list.reserve(bucket.entries.size());
        for (auto const& entry : bucket.entries)
            list.push_back(std::move(*entry.record));
        m_groups.push_back(std::move(list));
        titles.push_back(std::move(bucket.title));
    }
    buckets.clear();

    bool const mayOmitHeader = sortType == SortCommand::SortType4 || sortType == SortCommand::SortDateCreated ||
                               sortType == SortCommand::SortFirstName || sortType == SortCommand::SortName;
    if (mayOmitHeader && !hasNew && m_groups.size() == 1) {
        CreateTileRows(m_tilesPerRow, m_items, m_groups[0], 0);
        return;
    }
    AddGroupItems(0, titles, m_items);
}

void ModelPreview::AddGroupItems(std::size_t firstGroup, std::vector<QString> const& titles, Items& items)
{
    // The rows made here follow the rows of the grid that are already there.
    std::size_t const base = &items == &m_items ? 0 : m_items.size();
    bool const daysCounted = m_sortCommand.sortType == SortCommand::SortDateTaken && !m_dayCounts.empty();
    for (std::size_t i = firstGroup; i < m_groups.size(); ++i) {
        auto& group = m_groups[i];
        int const groupIndex = static_cast<int>(base + items.size());
        bool const withPlace =
            std::any_of(group.begin(), group.end(), [](DataModel const& record) { return record.geo.geo_id != 0; });
        auto const type =
            withPlace ? static_cast<IItemModelPreview::Type>(IItemModelPreview::Group | IItemModelPreview::WithPlace)
                      : IItemModelPreview::Group;
        std::size_t count = group.size();
        if (daysCounted) {
            QDate const day = group.front().date_time.date();
            auto const found = day.isValid() ? m_dayCounts.find(day.toString(Qt::ISODate)) : m_dayCounts.end();
            if (found != m_dayCounts.end())
                count = static_cast<std::size_t>(found->second);
        }
        items.push_back(
            std::make_unique<ItemModelGroup>(titles[i - firstGroup], groupIndex, static_cast<int>(i), count, type));
        CreateTileRows(m_tilesPerRow, items, group, groupIndex);
    }
}

void ModelPreview::AppendPage(SectionPage&& page)
{
    KeepDayCounts(page);
    std::vector<SortEntry> entries;
    entries.reserve(page.records.size());
    for (auto& record : page.records)
        entries.emplace_back(&record);
    std::vector<Bucket> buckets = ByDay<std::greater<void>>(std::move(entries), false);
    std::size_t const firstGroup = m_groups.size();
    std::vector<QString> titles;
    titles.reserve(buckets.size());
    for (auto& bucket : buckets) {
        DataModels list;
        list.reserve(bucket.entries.size());
        for (auto const& entry : bucket.entries)
            list.push_back(std::move(*entry.record));
        m_groups.push_back(std::move(list));
        titles.push_back(std::move(bucket.title));
    }
    Items items;
    AddGroupItems(firstGroup, titles, items);
    if (!items.empty()) {
        int const first = rowCount();
        beginInsertRows(QModelIndex(), first, first + static_cast<int>(items.size()) - 1);
        std::move(items.begin(), items.end(), std::back_inserter(m_items));
        endInsertRows();
    }
    int const total = data(QModelIndex(), RoleTotalCount).toInt();
    if (m_loader->Done() && total != m_sectionCount)
        emit dataWasChanged(total);
}

} // namespace Kelvor::Brisken
