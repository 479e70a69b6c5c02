#include "BriskenDataSource/DataSource/DataSourceImpl/DataBaseImpl/SectionPageReader.h"

#include "BriskenDataSource/DataSource/DataSourceImpl/DataBaseImpl/DataBaseImpl.h"
#include "BriskenDataSource/DataSource/DataSourceImpl/DataBaseImpl/PlaceNameReader.h"
#include "BriskenDataSource/DataSource/DataSourceImpl/DataBaseImpl/StoredDateTimeReader.h"
#include "BriskenDataSource/DatabaseArtifact/DatabaseArtifact.h"
#include "BriskenDataSource/ItemRowReader.h"
#include "BriskenDataSource/StoreFrame.h"

#include "BriskenInt/NaturalSortableName.h"
#include "BriskenInt/SystemID.h"

#include "DataBase/DateText.h"

#include <QStringList>

#include <algorithm>
#include <cstdint>
#include <limits>
#include <map>
#include <mutex>
#include <numeric>
#include <string_view>
#include <unordered_set>
#include <vector>

namespace Kelvor::Brisken {

namespace {

using Ambrel::QueryParameters;
using StoredValue = SectionPageReader::StoredValue;

// The columns of a grid record and the geo id; the names of the places are read apart, once per
// place (PlaceNameReader).
QString const RECORD_COLUMNS =
    QStringLiteral("SELECT d.ID ID, d.name NAME, d.type TYPE, d.path PATH, d.date_time DATE_TIME , d.file_size "
                   "FILE_SIZE, d.import_time IMPORT_DATE_TIME, d.geo_id GEO_ID");

// The folder's members, each found from its own memberships, so that the engine can walk the
// items in the order of the key's index and stop at the page's end.
QString const FOLDER_MEMBERS = QStringLiteral(
    "FROM data d WHERE d.is_deleted = :is_deleted AND EXISTS ( SELECT 1 FROM child c WHERE c.child = d.id AND "
    "c.id = :id )");

// The members without a day: no taken time, or one that is no valid date and time, even once the
// white space before it is trimmed (found from the index of the times of day). Found through the
// index by itself: as one OR beside a section's own terms, the engine walks every photo instead.
QString NoDayMembers()
{
    return QStringLiteral(" AND d.rowid IN ( SELECT rowid FROM data WHERE %1 IS NULL )")
        .arg(DatabaseArtifact::TimeOfDayOf(QStringLiteral("date_time")));
}

// The members whose taken time is a valid date and time only once the white space before it is
// trimmed, as the grid reads it: outside the texts that start with a digit, and so outside the days
// in the order of the index. Found from the ends of the index of taken times, where they stand. The
// lower end stops at '0-', as no valid time starts with a '0' and a character before '-': beside the
// column's numeric affinity, '0' itself would be compared as the number 0.
QString SpacedMembers()
{
    return QStringLiteral(" AND d.rowid IN ( SELECT rowid FROM data WHERE date_time < '0-' AND +( %1 ) IS NOT NULL "
                          "UNION SELECT rowid FROM data WHERE date_time >= ':' AND +( %1 ) IS NOT NULL )")
        .arg(DatabaseArtifact::TimeOfDayOf(QStringLiteral("date_time")));
}

// How one page order reads its pages: `key` is the indexed key of a member; a page holds the
// members past `before` from the key of the size-th one (its day for the taken time) on.
struct PageKey {
    QString key;
    // What a page holds of a member's key: its day ("yyyy-MM-dd") or the key itself.
    QString pageKey;
    bool descending;
    // The members without a key (no taken time) follow every key and are read with the last page.
    bool keyless;
    // With a key, the members whose key has a page key (a taken time that is a valid date and time
    // from its first character on); the others are the members without a key.
    QString keyed;

    QString Past() const { return QStringLiteral(" AND %1 %2 :before").arg(key, descending ? "<" : ">"); }

    // The rest of the section past `before`, in parts read one after the other: with the members
    // without a key, those with a day past `before` and those without a day.
    std::vector<QString> Rest(bool bounded) const
    {
        if (!bounded)
            return {QString()};
        if (!keyless)
            return {Past()};
        return {Past() + QStringLiteral(" AND ") + keyed, NoDayMembers()};
    }
};

// A taken time that the grid reads as a day and that stands among the days in the order of texts.
QString TakenDayKeyed()
{
    return QStringLiteral("( %1 IS NOT NULL AND d.date_time GLOB '[0-9]*' )")
        .arg(DatabaseArtifact::TimeOfDayOf(QStringLiteral("d.date_time")));
}

// The day of a member with one, as the grid reads it; null for the others, which the grid puts with
// the photos without a taken time.
QString TakenDayOf()
{
    return DatabaseArtifact::TakenDayOf(QStringLiteral("d.date_time"));
}

PageKey KeyOf(SectionPageOrder const&)
{
    return {QStringLiteral("d.date_time"), TakenDayOf(), true, true, TakenDayKeyed()};
}

// Binds the values [first, end) of a run of look-ups, each under a name of its own, and gives their
// names for an IN list.
template <typename Value>
QString BindRun(std::vector<Value> const& values, std::size_t first, std::size_t end, QueryParameters& parameters)
{
    QStringList names;
    for (std::size_t i = first; i < end; ++i) {
        names << QStringLiteral(":member_%1").arg(i - first);
        parameters.emplace_back(names.back(), values[i]);
    }
    return names.join(QStringLiteral(", "));
}

void AddRow(DataModels& records, ItemRowReader& row, unsigned long long geoId, PlaceNameReader::Names const& names)
{
    records.push_back(row.Item(geoId, names.place, names.country));
}

} // namespace

SectionPageReader::SectionPageReader(Ambrel::IDataBaseConnection const& connection, int localeId)
    : m_connection(connection), m_localeId(localeId)
{}

SectionPage SectionPageReader::Read(QString const& folderId, bool archive, QString const& before, int size,
                                    SectionPageOrder const& order) const
{
    // The photos in no album are no folder's members: they are found by their own memberships too.
    bool const unordered = folderId == SystemID::Unordered;
    QString const members =
        unordered ? QStringLiteral("FROM data d WHERE ") + DataBaseImpl::UnorderedCondition() : FOLDER_MEMBERS;
    QueryParameters parameters = unordered ? DataBaseImpl::UnorderedParameters()
                                           : QueryParameters{{":is_deleted", archive ? 1 : 0}, {":id", folderId}};
    if (order.key == SectionPageOrder::Name)
        return ReadByName(folderId, archive, members, parameters, before, size, order);
    if (order.key == SectionPageOrder::ArchiveTime && archive && !unordered) {
        if (order.archiveSecondsOf && (size > 0 || !before.isNull()))
            if (auto page = ReadArchiveInRuns(parameters, before, size, order))
                return std::move(*page);
        return ReadArchived(parameters);
    }
    if (order.key == SectionPageOrder::Folder || order.key == SectionPageOrder::Format ||
        order.key == SectionPageOrder::Camera)
        return ReadInRuns(members, parameters, before, size, order);
    if (order.key == SectionPageOrder::Place)
        return ReadByPlace(members, parameters, before, size, order.direction0);
    if (order.key == SectionPageOrder::ImportDay)
        return ReadByImportDay(members, parameters, before, size, order.direction0, order.sectionCount);
    if (order.key == SectionPageOrder::TakenDay && !order.direction0)
        return ReadByTakenDayForward(members, parameters, before, size);
    if (order.key == SectionPageOrder::TakenDay && order.walkOnce && !unordered && size > 0)
        if (auto page = ReadInOneWalk(members, parameters, before, size))
            return std::move(*page);
    bool const bounded = !before.isNull();
    if (bounded)
        parameters.emplace_back(":before", before);
    PageKey const key = KeyOf(order);
    QString const pageKey = QStringLiteral(", %1 PAGE_KEY ").arg(key.pageKey);
    SectionPage page;
    // One walk of the index: the page's members in the order, up to the end of the key of the size-th.
    // When fewer than a page are left, the members without a key follow.
    PageKeys keys;
    if (size > 0) {
        QString const walk = QStringLiteral(" AND %2 GLOB '[0-9]*'%1 ORDER BY %2 %3")
                                 .arg(bounded ? key.Past() : QString(), key.key, key.descending ? "DESC" : "ASC");
        if (ReadWholeKeys(pageKey + members + walk, parameters, size, page, keys)) {
            // The next page starts past the page's last key: its lowest when the order descends.
            page.next = key.descending ? keys.begin()->second.first : keys.rbegin()->second.first;
            if (page.next.isNull())
                page.next = QStringLiteral("");
            AddKeys(keys, ReadSpacedDays(members, parameters, page.next, before, page));
            KeepDayCounts(order, keys, page);
            return page;
        }
        AddKeys(keys, ReadRecords(pageKey + members + NoDayMembers(), parameters, page));
        AddKeys(keys, ReadSpacedDays(members, parameters, QString(), before, page));
    } else {
        for (QString const& part : key.Rest(bounded))
            AddKeys(keys, ReadRecords(pageKey + members + part, parameters, page));
        if (bounded)
            AddKeys(keys, ReadSpacedDays(members, parameters, QString(), before, page));
    }
    KeepDayCounts(order, keys, page);
    page.last = true;
    return page;
}

SectionPageReader::PageKeys SectionPageReader::ReadRecords(QString const& selection, QueryParameters const& parameters,
                                                           SectionPage& page) const
{
    auto reader = m_connection.Read(RECORD_COLUMNS + selection, true);
    reader->Exec(parameters);
    ItemRowReader row(*reader, "ID", true);
    PlaceNameReader places(m_connection, m_localeId);
    int const geoId = reader->IndexOf("GEO_ID", true);
    int const keyColumn = reader->IndexOf("PAGE_KEY", true);
    PageKeys keys;
    while (reader->Next()) {
        QVariant const geo = reader->Value(geoId);
        AddRow(page.records, row, geo.toULongLong(), places.Find(geo));
        QVariant const value = reader->Value(keyColumn);
        QString const text = value.isNull() ? QString() : value.toString();
        auto& entry = keys[{!value.isNull(), text.toUtf8()}];
        entry.first = text;
        ++entry.second;
    }
    return keys;
}

bool SectionPageReader::ReadWholeKeys(QString const& selection, QueryParameters const& parameters, int size,
                                      SectionPage& page, PageKeys& keys) const
{
    auto reader = m_connection.Read(RECORD_COLUMNS + selection, true);
    reader->Exec(parameters);
    ItemRowReader row(*reader, "ID", true);
    PlaceNameReader places(m_connection, m_localeId);
    int const geoId = reader->IndexOf("GEO_ID", true);
    int const keyColumn = reader->IndexOf("PAGE_KEY", true);
    int read = 0;
    QByteArray last;
    while (reader->Next()) {
        QVariant const value = reader->Value(keyColumn);
        // A member without a key (a taken time that is no valid date and time) comes with the last page.
        if (value.isNull())
            continue;
        QString const text = value.toString();
        QByteArray const bytes = text.toUtf8();
        // The walk stops at the first member past the key of the size-th.
        if (read >= size && bytes != last)
            return true;
        QVariant const geo = reader->Value(geoId);
        AddRow(page.records, row, geo.toULongLong(), places.Find(geo));
        auto& entry = keys[{true, bytes}];
        entry.first = text;
        ++entry.second;
        if (++read == size)
            last = bytes;
    }
    return read >= size;
}

void SectionPageReader::AddKeys(PageKeys& keys, PageKeys const& more)
{
    for (auto const& [key, entry] : more) {
        auto& kept = keys[key];
        kept.first = entry.first;
        kept.second += entry.second;
    }
}

SectionPageReader::PageKeys SectionPageReader::ReadSpacedDays(QString const& members, QueryParameters const& parameters,
                                                              QString const& from, QString const& to,
                                                              SectionPage& page) const
{
    QueryParameters withDays = parameters;
    QString range;
    if (!from.isNull()) {
        range += QStringLiteral(" AND %1 >= :spaced_from").arg(TakenDayOf());
        withDays.emplace_back(":spaced_from", from);
    }
    if (!to.isNull()) {
        range += QStringLiteral(" AND %1 < :spaced_to").arg(TakenDayOf());
        withDays.emplace_back(":spaced_to", to);
    }
    return ReadRecords(QStringLiteral(", %1 PAGE_KEY ").arg(TakenDayOf()) + members + SpacedMembers() + range, withDays,
                       page);
}

void SectionPageReader::KeepDayCounts(SectionPageOrder const& order, PageKeys const& keys, SectionPage& page)
{
    if (order.key != SectionPageOrder::TakenDay)
        return;
    for (auto const& entry : keys)
        page.dayCounts.push_back(entry.second);
}

std::optional<SectionPage> SectionPageReader::ReadInOneWalk(QString const& members, QueryParameters const& parameters,
                                                            QString const& before, int size) const
{
    QueryParameters withBound = parameters;
    QString past;
    if (!before.isNull()) {
        past = QStringLiteral(" AND d.date_time < :before");
        withBound.emplace_back(":before", before);
    }
    // The members from the latest taken time down, each with its day: a day's members follow one
    // another in the order of texts. The walk stops at the first day past the page, so that it meets
    // about as many photos as the page needs over the share of the catalogue that the folder is; the
    // index of taken times with the ids answers it without the items' rows.
    std::vector<QString> ids;
    {
        auto reader = m_connection.Read(QStringLiteral("SELECT d.id ID, %1 DAY ").arg(TakenDayOf()) + members + past +
                                            QStringLiteral(" ORDER BY d.date_time DESC"),
                                        true);
        reader->Exec(withBound);
        QString last;
        bool full = false;
        while (reader->Next()) {
            QVariant const day = reader->Value(1);
            // The members without a day come with the last page.
            if (day.isNull())
                continue;
            QString const text = day.toString();
            if (static_cast<int>(ids.size()) >= size && text != last) {
                full = true;
                break;
            }
            last = text;
            ids.push_back(reader->Value(0).toString());
        }
        // Fewer than a page are left: the last page holds them with the members without a day.
        if (!full)
            return std::nullopt;
    }
    SectionPage page;
    PageKeys const keys = ReadMembersById(members, parameters, ids, page);
    if (keys.empty())
        return std::nullopt;
    // The next page starts below the page's lowest day.
    page.next = keys.begin()->second.first;
    if (page.next.isNull())
        page.next = QStringLiteral("");
    KeepDayCounts(SectionPageOrder{}, keys, page);
    return page;
}

SectionPageReader::PageKeys SectionPageReader::ReadMembersById(QString const& members,
                                                               QueryParameters const& parameters,
                                                               std::vector<QString> const& ids, SectionPage& page) const
{
    // In runs that stay well inside the engine's limit on bound values; each id is looked up in the
    // index of ids, and its membership checked again.
    constexpr std::size_t RUN = 500;
    PageKeys keys;
    for (std::size_t first = 0; first < ids.size(); first += RUN) {
        std::size_t const end = std::min(ids.size(), first + RUN);
        QueryParameters withIds = parameters;
        QString const names = BindRun(ids, first, end, withIds);
        AddKeys(keys, ReadRecords(QStringLiteral(", %1 PAGE_KEY ").arg(TakenDayOf()) + members +
                                      QStringLiteral(" AND d.id IN ( %1 )").arg(names),
                                  withIds, page));
    }
    return keys;
}

SectionPage SectionPageReader::ReadArchived(QueryParameters const& parameters) const
{
    // The archive time is attribute 3 of an item. The literal term lets the engine walk the index of the
    // items that are not live; each is looked up in its memberships once, which the archive times read
    // apart would do a second time.
    auto reader = m_connection.Read(
        RECORD_COLUMNS +
            QStringLiteral(", a.id_data TIMED, a.value "
                           "ARCHIVE_TIME FROM data d LEFT JOIN data_attr a ON a.id_data = d.id AND a.id_attr = 3 WHERE "
                           "d.is_deleted = :is_deleted AND d.is_deleted != 0 AND EXISTS ( SELECT 1 FROM child c WHERE "
                           "c.child = d.id AND c.id = :id ) ORDER BY d.id"),
        true);
    reader->Exec(parameters);
    ItemRowReader row(*reader, "ID", true);
    PlaceNameReader places(m_connection, m_localeId);
    int const geoId = reader->IndexOf("GEO_ID", true);
    int const id = reader->IndexOf("ID", true);
    int const timed = reader->IndexOf("TIMED", true);
    int const archiveTime = reader->IndexOf("ARCHIVE_TIME", true);
    SectionPage page;
    while (reader->Next()) {
        QVariant const geo = reader->Value(geoId);
        AddRow(page.records, row, geo.toULongLong(), places.Find(geo));
        if (!reader->Value(timed).isNull())
            page.archiveTimes.emplace_back(reader->Value(id).toString(), reader->Value(archiveTime).toString());
    }
    page.last = true;
    return page;
}

// The archive times of the catalogue in the grid's order by archive time. Each time is a run of the
// photos archived at it, in the order of their ids; one run holds the photos that count as moved
// at the moment the grid was set up.
struct SectionArchiveOrder {
    struct Key {
        QString text;
        bool now = false;
    };
    std::vector<Key> keys;
    // The stored texts that count as that moment: those that are no time, and that moment itself.
    std::vector<QString> nowTexts;
};

namespace {

// The longest list of texts that count as the moment of the set-up, bound one by one.
constexpr std::size_t MAX_NOW_TEXTS = 400;

// Where a page by archive time starts: in the run `key`, past the photo with the id `after` (from
// its start when empty).
QString ArchiveCursor(std::size_t key, QString const& after)
{
    return QString::number(key) + QLatin1Char('|') + after;
}

std::pair<std::size_t, QString> ArchiveCursorOf(QString const& text)
{
    int const bar = text.indexOf(QLatin1Char('|'));
    if (bar < 0)
        return {0, QString()};
    return {text.left(bar).toULongLong(), text.mid(bar + 1)};
}

} // namespace

std::shared_ptr<SectionArchiveOrder> SectionPageReader::ArchiveOrderOf(SectionPageOrder const& order) const
{
    // Every archive time of the catalogue once, in the order of its stored text, from the index of
    // the archive times. A value that is no text, or whose bytes are no UTF-8, is compared by the
    // engine otherwise than the text the grid reads of it: the archive is then read whole.
    auto reader =
        m_connection.Read(QStringLiteral("SELECT DISTINCT value V, CAST(value AS BLOB) BYTES, typeof(value) = "
                                         "'text' IS_TEXT FROM data_attr WHERE id_attr = 3 ORDER BY value"),
                          true);
    reader->Exec({});
    std::vector<QString> texts;
    while (reader->Next()) {
        if (reader->Integer(2) == 0)
            return nullptr;
        texts.push_back(reader->Text(0));
        if (texts.back().toUtf8() != reader->Value(1).toByteArray())
            return nullptr;
    }
    std::vector<std::optional<std::int64_t>> const seconds = order.archiveSecondsOf(texts);
    if (seconds.size() != texts.size())
        return nullptr;
    auto times = std::make_shared<SectionArchiveOrder>();
    // The times before the moment of the set-up and those after it, in the order of their texts,
    // which must be the order of their seconds (it is not, across the hour that a daylight-saving
    // switch repeats, for a time that the grid reads otherwise).
    std::vector<SectionArchiveOrder::Key> earlier;
    std::vector<SectionArchiveOrder::Key> later;
    std::optional<std::int64_t> previous;
    for (std::size_t i = 0; i < texts.size(); ++i) {
        if (!seconds[i] || *seconds[i] == order.now) {
            times->nowTexts.push_back(texts[i]);
            continue;
        }
        if (previous && *seconds[i] <= *previous)
            return nullptr;
        previous = seconds[i];
        (*seconds[i] < order.now ? earlier : later).push_back({texts[i], false});
    }
    if (times->nowTexts.size() > MAX_NOW_TEXTS)
        return nullptr;
    // The latest move first in direction 0.
    if (order.direction0) {
        times->keys.assign(later.rbegin(), later.rend());
        times->keys.push_back({QString(), true});
        times->keys.insert(times->keys.end(), earlier.rbegin(), earlier.rend());
    } else {
        times->keys = std::move(earlier);
        times->keys.push_back({QString(), true});
        times->keys.insert(times->keys.end(), later.begin(), later.end());
    }
    return times;
}

int SectionPageReader::ReadArchiveTime(QueryParameters const& parameters, QString const& text, QString const& after,
                                       int limit, PlaceNameReader& places, SectionPage& page, QString& last) const
{
    // The run's entries of the index of archive times in the order of their ids, each looked up in
    // the items and in its memberships; the walk stops at the page's end.
    auto reader = m_connection.Read(RECORD_COLUMNS +
                                        QStringLiteral(
                                            ", a.value ARCHIVE_TIME FROM data_attr a CROSS JOIN data d ON d.id = "
                                            "a.id_data WHERE a.id_attr = 3 AND a.value = :archive_time AND a.id_data > "
                                            ":after AND d.is_deleted = :is_deleted AND EXISTS ( SELECT 1 FROM child c "
                                            "WHERE c.child = d.id AND c.id = :id ) ORDER BY a.id_data"),
                                    true);
    QueryParameters withTime = parameters;
    withTime.emplace_back(":archive_time", text);
    withTime.emplace_back(":after", after.isNull() ? QStringLiteral("") : after);
    reader->Exec(withTime);
    ItemRowReader row(*reader, "ID", true);
    int const geoId = reader->IndexOf("GEO_ID", true);
    int const id = reader->IndexOf("ID", true);
    int const archiveTime = reader->IndexOf("ARCHIVE_TIME", true);
    int read = 0;
    while ((limit < 0 || read < limit) && reader->Next()) {
        QVariant const geo = reader->Value(geoId);
        AddRow(page.records, row, geo.toULongLong(), places.Find(geo));
        last = reader->Value(id).toString();
        page.archiveTimes.emplace_back(last, reader->Value(archiveTime).toString());
        ++read;
    }
    return read;
}

int SectionPageReader::ReadArchivedNow(QueryParameters const& parameters, SectionArchiveOrder const& times,
                                       PlaceNameReader& places, SectionPage& page) const
{
    struct Found {
        QByteArray id;
        DataModel record;
        QVariant time;
    };
    std::vector<Found> found;
    auto const read = [&](QString const& statement, QueryParameters const& withTexts) {
        auto reader = m_connection.Read(statement, true);
        reader->Exec(withTexts);
        ItemRowReader row(*reader, "ID", true);
        int const geoId = reader->IndexOf("GEO_ID", true);
        int const id = reader->IndexOf("ID", true);
        int const archiveTime = reader->IndexOf("ARCHIVE_TIME", true);
        while (reader->Next()) {
            QVariant const geo = reader->Value(geoId);
            DataModels one;
            AddRow(one, row, geo.toULongLong(), places.Find(geo));
            QString const text = reader->Value(id).toString();
            found.push_back({text.toUtf8(), std::move(one.front()), reader->Value(archiveTime)});
        }
    };
    // The archive's own items without an archive time, each looked up in the index of the times;
    // the rows of those that have one are not read.
    read(RECORD_COLUMNS + QStringLiteral(", NULL ARCHIVE_TIME FROM data d WHERE d.is_deleted = :is_deleted AND "
                                         "d.is_deleted != 0 AND NOT EXISTS ( SELECT 1 FROM data_attr a WHERE "
                                         "a.id_data = d.id AND a.id_attr = 3 ) AND EXISTS ( SELECT 1 FROM child c "
                                         "WHERE c.child = d.id AND c.id = :id )"),
         parameters);
    if (!times.nowTexts.empty()) {
        QueryParameters withTexts = parameters;
        QString const names = BindRun(times.nowTexts, 0, times.nowTexts.size(), withTexts);
        read(RECORD_COLUMNS + QStringLiteral(", a.value ARCHIVE_TIME FROM data_attr a CROSS JOIN data d ON d.id = "
                                             "a.id_data WHERE a.id_attr = 3 AND a.value IN ( %1 ) AND d.is_deleted = "
                                             ":is_deleted AND EXISTS ( SELECT 1 FROM child c WHERE c.child = d.id AND "
                                             "c.id = :id )")
                                  .arg(names),
             withTexts);
    }
    // In the order of the ids' bytes, as the engine orders them.
    std::sort(found.begin(), found.end(), [](Found const& a, Found const& b) { return a.id < b.id; });
    for (auto& one : found) {
        if (!one.time.isNull())
            page.archiveTimes.emplace_back(one.record.id, one.time.toString());
        page.records.push_back(std::move(one.record));
    }
    return static_cast<int>(found.size());
}

std::optional<SectionPage> SectionPageReader::ReadArchiveInRuns(QueryParameters const& parameters,
                                                                QString const& before, int size,
                                                                SectionPageOrder const& order) const
{
    SectionPage page;
    page.byArchiveTime = !before.isNull() && order.byArchiveTime ? order.byArchiveTime : ArchiveOrderOf(order);
    if (!page.byArchiveTime)
        return std::nullopt;
    SectionArchiveOrder const& times = *page.byArchiveTime;
    auto [key, after] = before.isNull() ? std::pair<std::size_t, QString>{0, QString()} : ArchiveCursorOf(before);
    // One group in all: the pages after the first go on with it; the first counts it, from the
    // archive's own items, each looked up among its own memberships (from the index of memberships
    // by member, which the engine walks in less time than the folder's members).
    page.continued = !before.isNull();
    if (before.isNull()) {
        auto count =
            m_connection.Read(QStringLiteral("SELECT count(*) CNT FROM data d WHERE d.is_deleted = :is_deleted "
                                             "AND d.is_deleted != 0 AND EXISTS ( SELECT 1 FROM child c WHERE "
                                             "c.child = d.id AND +c.id = :id )"),
                              true);
        count->Exec(parameters);
        page.groupCounts.push_back(count->Next() ? static_cast<int>(count->Integer(0)) : 0);
    }
    PlaceNameReader places(m_connection, m_localeId);
    int read = 0;
    for (; key < times.keys.size(); ++key, after = QString()) {
        if (size > 0 && read >= size)
            break;
        if (times.keys[key].now) {
            read += ReadArchivedNow(parameters, times, places, page);
            continue;
        }
        int const limit = size > 0 ? size - read : -1;
        QString last = after;
        int const run = ReadArchiveTime(parameters, times.keys[key].text, after, limit, places, page, last);
        read += run;
        if (limit >= 0 && run >= limit) {
            // The run may go on past the page's end.
            page.next = ArchiveCursor(key, last);
            return page;
        }
    }
    page.last = key >= times.keys.size();
    if (!page.last)
        page.next = ArchiveCursor(key, QString());
    return page;
}

SectionPage SectionPageReader::ReadByTakenDayForward(QString const& members, QueryParameters const& parameters,
                                                     QString const& before, int size) const
{
    // The earliest day first, after the photos without a taken time, which the engine's order puts
    // first too: a page runs to the end of a day, and the next one from the start of the day after
    // it. A page of the undated photos alone (more of them than a page) is followed from "", before
    // every taken time.
    bool const bounded = !before.isNull();
    QString const past = QStringLiteral(" AND d.date_time >= :before");
    QueryParameters withBound = parameters;
    if (bounded)
        withBound.emplace_back(":before", before);
    QString bound;
    if (size > 0) {
        auto reader = m_connection.Read(
            QStringLiteral("SELECT CASE WHEN KEY IS NULL THEN '' ELSE date(KEY, '+1 day') END "
                           "FROM ( SELECT %1 KEY ")
                    .arg(TakenDayOf()) +
                members + (bounded ? past : QString()) +
                QStringLiteral(" AND ( d.date_time IS NULL OR %1 ) ORDER BY d.date_time ASC LIMIT 1 OFFSET :offset )")
                    .arg(TakenDayKeyed()),
            true);
        QueryParameters withOffset = withBound;
        withOffset.emplace_back(":offset", size - 1);
        reader->Exec(withOffset);
        // No row: fewer than a page are left. A taken time without a day: the rest is read at once.
        if (reader->Next() && !reader->Value(0).isNull())
            bound = reader->Value(0).toString();
    }
    SectionPage page;
    // The first page holds every member without a day: no taken time, or one that is no valid date
    // and time; the later pages the members with one.
    std::vector<QString> ranges{bounded ? past + QStringLiteral(" AND ") + TakenDayKeyed() : QString()};
    if (!bound.isNull()) {
        if (bounded)
            ranges.front() += QStringLiteral(" AND d.date_time < :bound");
        else
            ranges = {QStringLiteral(" AND d.date_time < :bound AND ") + TakenDayKeyed(), NoDayMembers()};
        withBound.emplace_back(":bound", bound);
        page.next = bound;
    } else {
        page.last = true;
    }
    PageKeys keys;
    for (QString const& range : ranges)
        AddKeys(keys,
                ReadRecords(QStringLiteral(", %1 PAGE_KEY ").arg(TakenDayOf()) + members + range, withBound, page));
    // The members whose taken time has a day once trimmed go with that day; every one of them is
    // in the range above when the page is the whole section.
    if (bounded || !bound.isNull())
        AddKeys(keys, ReadSpacedDays(members, parameters, before, bound, page));
    KeepDayCounts(SectionPageOrder{}, keys, page);
    return page;
}

std::vector<SectionPageReader::PlaceRun> SectionPageReader::PlacesInOrder(bool direction0) const
{
    std::map<QString, std::vector<qlonglong>> named;
    PlaceRun none;
    PlaceNameReader names(m_connection, m_localeId);
    // One look-up in the index of places per place, instead of a walk of every item.
    auto reader = m_connection.Read(QStringLiteral("SELECT min(geo_id) FROM data WHERE geo_id > :after"), true);
    for (qlonglong after = std::numeric_limits<qlonglong>::min();;) {
        reader->Exec({{":after", after}});
        if (!reader->Next() || reader->Value(0).isNull())
            break;
        after = reader->Value(0).toLongLong();
        auto const& place = names.Find(QVariant(after));
        if (place.country.isEmpty())
            none.geoIds.push_back(after);
        else
            named[place.country + QLatin1Char('|') + place.place].push_back(after);
    }
    none.title = QStringLiteral("");
    std::vector<PlaceRun> runs;
    runs.reserve(named.size() + 1);
    for (auto& [title, ids] : named)
        runs.push_back({title, std::move(ids)});
    if (direction0) {
        runs.push_back(std::move(none));
    } else {
        std::reverse(runs.begin(), runs.end());
        runs.insert(runs.begin(), std::move(none));
    }
    return runs;
}

SectionPage SectionPageReader::ReadByPlace(QString const& members, QueryParameters const& parameters,
                                           QString const& before, int size, bool direction0) const
{
    std::vector<PlaceRun> const runs = PlacesInOrder(direction0);
    // Past the place of the page before; when it is gone since, past where its title stood.
    auto const comesBefore = [direction0](QString const& a, QString const& b) {
        if (a.isEmpty() || b.isEmpty())
            return direction0 ? b.isEmpty() && !a.isEmpty() : a.isEmpty() && !b.isEmpty();
        return direction0 ? a < b : b < a;
    };
    std::size_t start = 0;
    if (!before.isNull())
        start =
            static_cast<std::size_t>(std::find_if(runs.begin(), runs.end(),
                                                  [&](PlaceRun const& run) { return comesBefore(before, run.title); }) -
                                     runs.begin());
    SectionPage page;
    std::size_t r = start;
    for (; r < runs.size() && (size == 0 || static_cast<int>(page.records.size()) < size); ++r) {
        PlaceRun const& run = runs[r];
        QueryParameters withIds = parameters;
        QStringList names;
        for (std::size_t i = 0; i < run.geoIds.size(); ++i) {
            names << QStringLiteral(":g%1").arg(i);
            withIds.emplace_back(names.back(), run.geoIds[i]);
        }
        QString const ids = QStringLiteral("d.geo_id IN ( %1 )").arg(names.join(QStringLiteral(", ")));
        QString condition;
        if (!run.title.isEmpty())
            condition = QStringLiteral(" AND ") + ids;
        else if (run.geoIds.empty())
            condition = QStringLiteral(" AND d.geo_id IS NULL");
        else
            condition = QStringLiteral(" AND ( d.geo_id IS NULL OR %1 )").arg(ids);
        ReadRecords(QStringLiteral(", NULL PAGE_KEY ") + members + condition, withIds, page);
        page.next = run.title;
    }
    page.last = r >= runs.size();
    if (page.last)
        page.next.clear();
    return page;
}

namespace {

// The camera model of a photo is its attribute 4.
QString const CAMERA_ATTRIBUTE = QStringLiteral("4");

QString TimeOfDay()
{
    return DatabaseArtifact::TimeOfDayOf(QStringLiteral("d.date_time"));
}

// The path as the grid orders it inside a group: by the bytes of the text that a listing reads of
// it, which for a path that is no UTF-8 are not the stored ones.
QString const PATH_KEY = QStringLiteral("text_as_read(coalesce(d.path, ''))");

// Bytes to bind: none of them is a null, which would bind as NULL.
QByteArray Bound(QByteArray const& bytes)
{
    return bytes.isNull() ? QByteArray("") : bytes;
}

// The values of an indexed key in the order of the index, one look-up each, as they are stored:
// a text that is no UTF-8, or a blob, is looked up again by its own bytes.
std::vector<StoredValue> DistinctValues(Ambrel::IDataBaseConnection const& connection, QString const& key,
                                        QString const& from, QString const& where)
{
    std::vector<StoredValue> values;
    QString const select = QStringLiteral("SELECT CAST(v AS BLOB), typeof(v) = 'blob', v, v IS NULL FROM ( SELECT "
                                          "min(%1) v %2%3 )");
    auto const read = [&](Ambrel::ISQLReader& reader) {
        if (!reader.Next() || reader.Value(3).toInt() != 0)
            return false;
        values.push_back(
            {Bound(reader.Value(0).toByteArray()), reader.Value(1).toInt() != 0, reader.Value(2).toString()});
        return true;
    };
    auto first = connection.Read(select.arg(key, from, where), true);
    first->Exec({});
    if (!read(*first))
        return values;
    auto next = connection.Read(
        select.arg(key, from,
                   (where.isEmpty() ? QStringLiteral(" WHERE 1") : where) +
                       QStringLiteral(" AND %1 > CASE WHEN :blob THEN :after ELSE CAST(:after AS TEXT) END").arg(key)),
        true);
    for (;;) {
        next->Exec({{":after", values.back().bytes}, {":blob", values.back().blob ? 1 : 0}});
        if (!read(*next))
            return values;
    }
}

// The placeholders of the values, each bound to its stored bytes.
QString Placeholders(std::vector<StoredValue> const& values, Ambrel::QueryParameters& parameters)
{
    QStringList names;
    for (std::size_t i = 0; i < values.size(); ++i) {
        QString const name = QStringLiteral(":run_%1").arg(i);
        names << (values[i].blob ? name : QStringLiteral("CAST(%1 AS TEXT)").arg(name));
        parameters.emplace_back(name, Bound(values[i].bytes));
    }
    return names.join(QStringLiteral(", "));
}

// A key of bytes as the key of its group, in the order of the bytes.
QString BytesKey(QByteArray const& bytes)
{
    return QString::fromLatin1(bytes.toHex());
}

} // namespace

std::vector<SectionPageReader::Run> SectionPageReader::RunsInOrder(SectionPageOrder const& order) const
{
    std::vector<Run> runs;
    // The grid reads a value that is no UTF-8 as the text that the engine makes of it: the values of
    // one such text form one group, whose order inside follows the texts too, and which is read whole.
    auto const makeRun = [](QByteArray const& bytes, std::vector<StoredValue> const& values, QString const& key) {
        Run run{BytesKey(bytes), values, {}, {}, {}, false};
        QString const list = Placeholders(values, run.parameters);
        run.condition = QStringLiteral("%1 IN ( %2 )").arg(key, list);
        run.filter = QStringLiteral("+%1 IN ( %2 )").arg(key, list);
        run.whole = std::any_of(values.begin(), values.end(),
                                [](StoredValue const& value) { return value.text.toUtf8() != value.bytes; });
        return run;
    };
    if (order.key == SectionPageOrder::Folder) {
        // Folders by their bytes, the last first in direction 0.
        std::map<std::string, std::vector<StoredValue>> folders;
        for (auto& value : DistinctValues(m_connection, DatabaseArtifact::FolderOfPath(QStringLiteral("path")),
                                          QStringLiteral("FROM data"), QString()))
            folders[value.text.toUtf8().toStdString()].push_back(std::move(value));
        QString const key = DatabaseArtifact::FolderOfPath(QStringLiteral("d.path"));
        for (auto const& [folder, values] : folders) {
            runs.push_back(makeRun(QByteArray::fromStdString(folder), values, key));
            // One stored folder: its photos stand in the index of folders in the order inside a group.
            runs.back().ordered = values.size() == 1;
        }
    } else if (order.key == SectionPageOrder::Format) {
        // The extensions of one format form its group; formats by the bytes of their descriptions.
        std::map<std::string, std::vector<StoredValue>> formats;
        for (auto& extension : DistinctValues(m_connection, DatabaseArtifact::ExtensionOfPath("path"),
                                              QStringLiteral("FROM data"), QString())) {
            std::string const text = extension.text.toUtf8().toStdString();
            formats[order.formatOf ? order.formatOf(text) : text].push_back(std::move(extension));
        }
        QString const key = DatabaseArtifact::ExtensionOfPath(QStringLiteral("d.path"));
        for (auto const& [description, extensions] : formats)
            runs.push_back(makeRun(QByteArray::fromStdString(description), extensions, key));
    } else {
        // Camera models by the texts that the grid reads of them (values of other bytes can read as
        // one text), the photos without one (or with one that reads empty) before them.
        std::map<QString, std::vector<StoredValue>> models;
        models[QString("")].push_back({QByteArray(""), false, QString("")});
        for (auto& value : DistinctValues(m_connection, QStringLiteral("value"), QStringLiteral("FROM data_attr"),
                                          QStringLiteral(" WHERE id_attr = ") + CAMERA_ATTRIBUTE))
            if (!value.text.isEmpty() || !value.bytes.isEmpty() || value.blob)
                models[value.text].push_back(std::move(value));
        for (auto& [model, values] : models) {
            Run run{model, values, {}, {}, {}, false};
            QString const list = Placeholders(values, run.parameters);
            if (model.isEmpty()) {
                run.condition = QStringLiteral("NOT EXISTS ( SELECT 1 FROM data_attr a WHERE a.id_data = d.id AND "
                                               "a.id_attr = %1 AND a.value NOT IN ( %2 ) )")
                                    .arg(CAMERA_ATTRIBUTE, list);
                run.filter = run.condition;
            } else {
                run.condition = QStringLiteral("d.id IN ( SELECT a.id_data FROM data_attr a WHERE a.id_attr = %1 AND "
                                               "a.value IN ( %2 ) )")
                                    .arg(CAMERA_ATTRIBUTE, list);
                run.filter = QStringLiteral("EXISTS ( SELECT 1 FROM data_attr a WHERE a.id_data = d.id AND a.id_attr "
                                            "= %1 AND a.value IN ( %2 ) )")
                                 .arg(CAMERA_ATTRIBUTE, list);
            }
            runs.push_back(std::move(run));
        }
    }
    // Direction 0 puts the larger key first.
    if (order.direction0)
        std::reverse(runs.begin(), runs.end());
    return runs;
}

std::size_t SectionPageReader::LargestRun(QString const& members, QueryParameters const& parameters,
                                          std::vector<Run> const& runs, SectionPageOrder const& order) const
{
    QString key;
    if (order.key == SectionPageOrder::Folder)
        key = DatabaseArtifact::FolderOfPath(QStringLiteral("d.path"));
    else if (order.key == SectionPageOrder::Format)
        key = DatabaseArtifact::ExtensionOfPath(QStringLiteral("d.path"));
    else
        key = QStringLiteral("coalesce(( SELECT a.value FROM data_attr a WHERE a.id_data = d.id AND a.id_attr = %1 ), "
                             "'')")
                  .arg(CAMERA_ATTRIBUTE);
    std::map<QByteArray, std::size_t> runOf;
    for (std::size_t r = 0; r < runs.size(); ++r)
        for (auto const& value : runs[r].values)
            runOf.emplace(value.bytes, r);
    // The photos of the latest times of day, from the index (the range lets the engine take it).
    int constexpr SAMPLE = 64;
    auto reader =
        m_connection.Read(QStringLiteral("SELECT CAST(%1 AS BLOB) ").arg(key) + members +
                              QStringLiteral(" AND %1 > '' ORDER BY %1 DESC LIMIT %2").arg(TimeOfDay()).arg(SAMPLE),
                          true);
    reader->Exec(parameters);
    std::map<std::size_t, int> counts;
    int read = 0;
    while (reader->Next()) {
        ++read;
        auto const found = runOf.find(reader->Value(0).toByteArray());
        if (found != runOf.end())
            ++counts[found->second];
    }
    if (read < SAMPLE)
        return runs.size();
    for (auto const& [run, count] : counts)
        if (2 * count > SAMPLE)
            return run;
    return runs.size();
}

int SectionPageReader::RunCount(QString const& members, QueryParameters const& parameters, Run const& run) const
{
    QueryParameters all = parameters;
    all.insert(all.end(), run.parameters.begin(), run.parameters.end());
    auto reader =
        m_connection.Read(QStringLiteral("SELECT count(*) ") + members + QStringLiteral(" AND ") + run.condition, true);
    reader->Exec(all);
    return reader->Next() ? reader->Value(0).toInt() : 0;
}

int SectionPageReader::ReadRun(QString const& members, QueryParameters const& parameters, Run const& run, bool largest,
                               int limit, RunCursor& cursor, SectionPage& page) const
{
    // The largest group is read by walking the index of the order inside a group; a smaller one from
    // its own index, in that order when the index holds it, else then sorted.
    bool const inOrder = largest || run.ordered;
    QString const time = inOrder ? TimeOfDay() : QStringLiteral("+") + TimeOfDay();
    QString const path = inOrder ? PATH_KEY : QStringLiteral("+") + PATH_KEY;
    QString const past = QStringLiteral("( %1, d.id ) > ( CAST(:past_path AS TEXT), :past_id )").arg(path);
    // Past the cursor: the rest of its time of day, then the earlier times, then the photos without one.
    // Each a range of the index, which the engine then walks rather than sorting the section.
    QStringList segments;
    if (!cursor.inside)
        segments << QStringLiteral(" AND %1 > ''").arg(time) << QStringLiteral(" AND %1 IS NULL").arg(time);
    else if (!cursor.timeOfDay.isNull())
        segments << QStringLiteral(" AND %1 = :past_time AND %2").arg(time, past)
                 << QStringLiteral(" AND %1 < :past_time").arg(time) << QStringLiteral(" AND %1 IS NULL").arg(time);
    else
        segments << QStringLiteral(" AND %1 IS NULL AND %2").arg(time, past);
    QueryParameters all = parameters;
    all.insert(all.end(), run.parameters.begin(), run.parameters.end());
    all.emplace_back(":past_time", cursor.timeOfDay.isNull() ? QVariant(QString("")) : cursor.timeOfDay);
    all.emplace_back(":past_path", Bound(QByteArray::fromHex(cursor.path.toLatin1())));
    all.emplace_back(":past_id", cursor.id);
    all.emplace_back(":limit", limit);
    PlaceNameReader places(m_connection, m_localeId);
    int read = 0;
    for (auto const& segment : segments) {
        if (limit >= 0 && read >= limit)
            break;
        all.back().second = limit < 0 ? -1 : limit - read;
        auto reader = m_connection.Read(
            RECORD_COLUMNS + QStringLiteral(", %1 TIME_OF_DAY, CAST(%2 AS BLOB) PATH_KEY ").arg(TimeOfDay(), PATH_KEY) +
                members + QStringLiteral(" AND ") + (largest ? run.filter : run.condition) + segment +
                QStringLiteral(" ORDER BY %1 DESC, %2, d.id LIMIT :limit").arg(time, path),
            true);
        reader->Exec(all);
        ItemRowReader row(*reader, "ID", true);
        int const geoId = reader->IndexOf("GEO_ID", true);
        int const id = reader->IndexOf("ID", true);
        int const timeOfDay = reader->IndexOf("TIME_OF_DAY", true);
        int const pathKey = reader->IndexOf("PATH_KEY", true);
        while (reader->Next()) {
            QVariant const geo = reader->Value(geoId);
            AddRow(page.records, row, geo.toULongLong(), places.Find(geo));
            ++read;
            QVariant const value = reader->Value(timeOfDay);
            cursor.timeOfDay = value.isNull() ? QVariant() : QVariant(value.toString());
            cursor.path = BytesKey(reader->Value(pathKey).toByteArray());
            cursor.id = reader->Value(id).toString();
        }
    }
    if (read > 0) {
        cursor.run = run.key;
        cursor.inside = true;
    }
    return read;
}

QString SectionPageReader::Encode(RunCursor const& cursor)
{
    QChar const separator(0x1f);
    // The group's key may hold the separator: it goes as the hex of its bytes.
    return QStringList{BytesKey(cursor.run.toUtf8()),
                       cursor.inside ? QStringLiteral("i") : QString(),
                       cursor.timeOfDay.isNull() ? QStringLiteral("n") : QStringLiteral("t"),
                       cursor.timeOfDay.toString(),
                       cursor.path,
                       cursor.id}
        .join(separator);
}

SectionPageReader::RunCursor SectionPageReader::Decode(QString const& text)
{
    QStringList const parts = text.split(QChar(0x1f));
    RunCursor cursor;
    if (parts.size() != 6)
        return cursor;
    cursor.run = QString::fromUtf8(QByteArray::fromHex(parts[0].toLatin1()));
    cursor.inside = !parts[1].isEmpty();
    if (parts[2] == QLatin1String("t"))
        cursor.timeOfDay = parts[3];
    cursor.path = parts[4];
    cursor.id = parts[5];
    return cursor;
}

SectionPage SectionPageReader::ReadInRuns(QString const& members, QueryParameters const& parameters,
                                          QString const& before, int size, SectionPageOrder const& order) const
{
    std::vector<Run> const runs = RunsInOrder(order);
    RunCursor cursor;
    std::size_t r = 0;
    if (!before.isNull()) {
        cursor = Decode(before);
        // The group of the page before, or where it stood when it is gone since.
        auto const found =
            std::find_if(runs.begin(), runs.end(), [&](Run const& run) { return run.key == cursor.run; });
        if (found != runs.end()) {
            r = static_cast<std::size_t>(found - runs.begin());
        } else {
            cursor.inside = false;
            bool const bytes = order.key != SectionPageOrder::Camera;
            auto const after = [&](QString const& a, QString const& b) {
                bool const less = bytes ? a.toUtf8() < b.toUtf8() : a < b;
                bool const greater = bytes ? b.toUtf8() < a.toUtf8() : b < a;
                return order.direction0 ? less : greater;
            };
            while (r < runs.size() && !after(runs[r].key, cursor.run))
                ++r;
        }
    }
    SectionPage page;
    std::size_t const largest = size > 0 ? LargestRun(members, parameters, runs, order) : runs.size();
    std::vector<int> counts(runs.size(), -1);
    auto const countOf = [&](std::size_t run) {
        if (counts[run] >= 0)
            return counts[run];
        if (run == largest && order.sectionCount >= 0) {
            // The largest group is what the others leave of the section.
            int others = 0;
            for (std::size_t o = 0; o < runs.size(); ++o)
                if (o != run)
                    others += counts[o] >= 0 ? counts[o] : (counts[o] = RunCount(members, parameters, runs[o]));
            counts[run] = std::max(0, order.sectionCount - others);
        } else {
            counts[run] = RunCount(members, parameters, runs[run]);
        }
        return counts[run];
    };
    for (bool first = true; r < runs.size(); ++r, first = false) {
        // A group read whole may leave the page past its size.
        int const left = size > 0 ? std::max(0, size - static_cast<int>(page.records.size())) : -1;
        if (left == 0)
            break;
        RunCursor at = first && cursor.inside ? cursor : RunCursor{};
        bool const continues = at.inside;
        std::size_t const had = page.records.size();
        int const read = ReadRun(members, parameters, runs[r], r == largest, runs[r].whole ? -1 : left, at, page);
        // By camera, the group of a record is its camera model.
        if (order.key == SectionPageOrder::Camera)
            for (std::size_t i = had; i < page.records.size(); ++i)
                page.cameras.emplace_back(page.records[i].id, runs[r].key);
        if (read == 0)
            continue;
        if (continues)
            page.continued = true;
        else
            page.groupCounts.push_back(countOf(r));
        cursor = at;
    }
    if (r >= runs.size() && (size <= 0 || static_cast<int>(page.records.size()) < size)) {
        page.last = true;
        return page;
    }
    page.next = Encode(cursor);
    return page;
}

namespace {

// The import times that start with a digit, from the first such text on and before the first past
// them. The start is no number, which the column's numeric affinity would compare as one.
char const* const DIGITS_START = "0-";
char const* const DIGITS_END = ":";

} // namespace

QString SectionPageReader::BoundOf(Run const& run, char const* name)
{
    for (auto const& [parameter, value] : run.parameters)
        if (parameter == QLatin1String(name))
            return value.toString();
    return QString();
}

SectionPageReader::Run SectionPageReader::NoImportTimeRun()
{
    // The import times that start with no digit (none, empty, or text of another kind), which the
    // grid reads as no date: found through the index by themselves, as one OR beside the members'
    // own terms makes the engine walk every photo instead.
    Run run;
    run.key = QStringLiteral("n");
    run.condition = QStringLiteral("d.rowid IN ( SELECT rowid FROM data WHERE import_time IS NULL UNION SELECT rowid "
                                   "FROM data WHERE import_time < '%1' UNION SELECT rowid FROM data WHERE import_time "
                                   ">= '%2' )")
                        .arg(DIGITS_START, DIGITS_END);
    run.filter = QStringLiteral("( d.import_time IS NULL OR +d.import_time < '%1' OR +d.import_time >= '%2' )")
                     .arg(DIGITS_START, DIGITS_END);
    return run;
}

SectionPageReader::Run SectionPageReader::ImportDayRun(QString const& start, QString const& end)
{
    Run run;
    run.key = QStringLiteral("d") + start + QLatin1Char('|') + end;
    run.condition = QStringLiteral("d.import_time >= :day_start AND d.import_time < :day_end");
    run.filter = QStringLiteral("+d.import_time >= :day_start AND +d.import_time < :day_end");
    run.parameters = {{":day_start", start}, {":day_end", end}};
    return run;
}

bool SectionPageReader::ImportDayRunOf(QString const& key, Run& run)
{
    if (key == QLatin1String("n")) {
        run = NoImportTimeRun();
        return true;
    }
    QStringList const bounds = key.mid(1).split(QLatin1Char('|'));
    if (!key.startsWith(QLatin1Char('d')) || bounds.size() != 2)
        return false;
    run = ImportDayRun(bounds[0], bounds[1]);
    return true;
}

bool SectionPageReader::HasOddImportTimes(QString const& members, QueryParameters const& parameters) const
{
    auto reader = m_connection.Read(QStringLiteral("SELECT 1 ") + members +
                                        QStringLiteral(" AND d.rowid IN ( SELECT rowid FROM data WHERE %1 ) LIMIT 1")
                                            .arg(DatabaseArtifact::OddImportTime(QStringLiteral("import_time"))),
                                    true);
    reader->Exec(parameters);
    return reader->Next();
}

void SectionPageReader::WithOddImportTimes(Run& run)
{
    // A photo belongs to the group of the time that the grid reads of its import time, which is the
    // stored text itself unless the text is odd: the odd ones are found from their own index, the
    // others from the range of their day, where odd texts that read as another day stand too.
    QString const odd = DatabaseArtifact::OddImportTime(QStringLiteral("import_time"));
    QString const read = DatabaseArtifact::ImportTimeOf(QStringLiteral("import_time"));
    QString const readOfMember = DatabaseArtifact::ImportTimeOf(QStringLiteral("d.import_time"));
    if (run.key == QLatin1String("n")) {
        run.condition = QStringLiteral("d.rowid IN ( SELECT rowid FROM data WHERE import_time IS NULL UNION SELECT "
                                       "rowid FROM data WHERE %1 AND %2 IS NULL )")
                            .arg(odd, read);
        run.filter = QStringLiteral("%1 IS NULL").arg(readOfMember);
        return;
    }
    QString const inDay = QStringLiteral("%1 >= :day_start AND %1 < :day_end");
    run.condition = QStringLiteral("d.rowid IN ( SELECT rowid FROM data WHERE import_time >= :day_start AND "
                                   "import_time < :day_end AND %1 UNION SELECT rowid FROM data WHERE %2 AND %1 )")
                        .arg(inDay.arg(read), odd);
    run.filter = inDay.arg(readOfMember);
}

QString SectionPageReader::NextImportDaysFrom(Run const* after, bool direction0, QueryParameters& parameters)
{
    // The days after `after` in the order: from its start down to the first import time, or from its
    // end up to the last (the whole range of the times that start with a digit without one).
    bool const bounded = after && after->key != QLatin1String("n");
    QString const from = bounded ? BoundOf(*after, direction0 ? ":day_start" : ":day_end")
                                 : QString(direction0 ? DIGITS_END : DIGITS_START);
    parameters.emplace_back(":day_lower", direction0 ? QString(DIGITS_START) : from);
    parameters.emplace_back(":day_upper", direction0 ? from : QString(DIGITS_END));
    return from;
}

bool SectionPageReader::NextOddImportDayRun(QString const& members, QueryParameters const& parameters, Run const* after,
                                            bool direction0, Run& next, bool& invalid) const
{
    invalid = false;
    bool const afterNone = after && after->key == QLatin1String("n");
    if (direction0 && afterNone)
        return false;
    if (!direction0 && !after) {
        next = NoImportTimeRun();
        WithOddImportTimes(next);
        return true;
    }
    // The next time that the grid reads, of the texts of the form written here from the index of
    // import times, and of the odd ones from theirs; the days follow one another without a gap, as
    // in NextImportDayRun.
    QueryParameters withBound = parameters;
    QString const from = NextImportDaysFrom(after, direction0, withBound);
    QString const read = DatabaseArtifact::ImportTimeOf(QStringLiteral("d.import_time"));
    auto plain = m_connection.Read(
        QStringLiteral("SELECT d.import_time ") + members +
            QStringLiteral(" AND d.import_time >= :day_lower AND d.import_time < :day_upper AND NOT ( %1 ) ORDER BY "
                           "d.import_time %2 LIMIT 1")
                .arg(DatabaseArtifact::OddImportTime(QStringLiteral("d.import_time")),
                     direction0 ? QStringLiteral("DESC") : QStringLiteral("ASC")),
        true);
    plain->Exec(withBound);
    QString found = plain->Next() ? plain->Value(0).toString() : QString();
    auto odd = m_connection.Read(
        QStringLiteral("SELECT %1(%2) ").arg(direction0 ? QStringLiteral("max") : QStringLiteral("min"), read) +
            members +
            QStringLiteral(" AND d.rowid IN ( SELECT rowid FROM data WHERE %1 ) AND %2 >= :day_lower AND %2 < "
                           ":day_upper")
                .arg(DatabaseArtifact::OddImportTime(QStringLiteral("import_time")), read),
        true);
    odd->Exec(withBound);
    if (odd->Next() && !odd->Value(0).isNull()) {
        QString const oddFound = odd->Value(0).toString();
        if (found.isNull() || (direction0 ? found < oddFound : oddFound < found))
            found = oddFound;
    }
    if (found.isNull()) {
        if (!direction0)
            return false;
        next = NoImportTimeRun();
        WithOddImportTimes(next);
        return true;
    }
    QDate const day = StoredDateTimeReader().UtcAsLocal(QVariant(found)).date();
    auto const start = [](QDate const& date) {
        return Ambrel::DateText::ToText(QDateTime(date, QTime(0, 0), Qt::LocalTime).toUTC());
    };
    if (day.isValid()) {
        if (direction0) {
            QString const dayStart = start(day);
            if (found >= dayStart && dayStart >= QLatin1String(DIGITS_START)) {
                next = ImportDayRun(dayStart, from);
                WithOddImportTimes(next);
                return true;
            }
        } else {
            QString const dayEnd = start(day.addDays(1));
            if (found < dayEnd && dayEnd < QLatin1String(DIGITS_END)) {
                next = ImportDayRun(from, dayEnd);
                WithOddImportTimes(next);
                return true;
            }
        }
    }
    invalid = true;
    return false;
}

bool SectionPageReader::NextImportDayRun(QString const& members, QueryParameters const& parameters, Run const* after,
                                         bool direction0, Run& next, bool& invalid) const
{
    invalid = false;
    bool const afterNone = after && after->key == QLatin1String("n");
    // The photos without a valid import time come last, or first backwards.
    if (direction0 && afterNone)
        return false;
    if (!direction0 && !after) {
        next = NoImportTimeRun();
        return true;
    }
    // The days hold the import times that start with a digit. They follow one another without a gap:
    // each runs up to the start of the one before it (or from the end of the one before backwards),
    // so that no stored time falls between two of them.
    QueryParameters withBound = parameters;
    QString const from = NextImportDaysFrom(after, direction0, withBound);
    auto reader = m_connection.Read(
        QStringLiteral("SELECT d.import_time ") + members +
            QStringLiteral(" AND d.import_time >= :day_lower AND d.import_time < :day_upper ORDER BY d.import_time %1 "
                           "LIMIT 1")
                .arg(direction0 ? QStringLiteral("DESC") : QStringLiteral("ASC")),
        true);
    reader->Exec(withBound);
    if (!reader->Next()) {
        if (!direction0)
            return false;
        next = NoImportTimeRun();
        return true;
    }
    // Import times are stored in UTC and grouped by their local day: a group runs from the UTC start
    // of a local day to the UTC start of the next.
    QVariant const value = reader->Value(0);
    QDate const day = StoredDateTimeReader().UtcAsLocal(value).date();
    auto const start = [](QDate const& date) {
        return Ambrel::DateText::ToText(QDateTime(date, QTime(0, 0), Qt::LocalTime).toUTC());
    };
    if (day.isValid() && value.type() == QVariant::String) {
        QByteArray const bytes = value.toString().toUtf8();
        if (direction0) {
            QString const dayStart = start(day);
            // The time read has to stand in its group, or the next read would find it again.
            if (bytes >= dayStart.toUtf8() && dayStart >= QLatin1String(DIGITS_START)) {
                next = ImportDayRun(dayStart, from);
                return true;
            }
        } else {
            QString const dayEnd = start(day.addDays(1));
            if (bytes < dayEnd.toUtf8() && dayEnd < QLatin1String(DIGITS_END)) {
                next = ImportDayRun(from, dayEnd);
                return true;
            }
        }
    }
    invalid = true;
    return false;
}

bool SectionPageReader::ImportDayIsLargest(QString const& members, QueryParameters const& parameters,
                                           Run const& day) const
{
    // The photos of the latest times of day, from the index (the range lets the engine take it).
    int constexpr SAMPLE = 64;
    QueryParameters all = parameters;
    all.insert(all.end(), day.parameters.begin(), day.parameters.end());
    auto reader =
        m_connection.Read(QStringLiteral("SELECT %1 ").arg(day.filter) + members +
                              QStringLiteral(" AND %1 > '' ORDER BY %1 DESC LIMIT %2").arg(TimeOfDay()).arg(SAMPLE),
                          true);
    reader->Exec(all);
    int read = 0;
    int inDay = 0;
    while (reader->Next()) {
        ++read;
        if (reader->Value(0).toInt() != 0)
            ++inDay;
    }
    return read == SAMPLE && 2 * inDay > SAMPLE;
}

int SectionPageReader::ImportDayCount(QString const& members, QueryParameters const& parameters, Run const& day,
                                      bool largest, int sectionCount) const
{
    if (!largest || sectionCount < 0)
        return RunCount(members, parameters, day);
    // The day is what the other days and the photos without an import time leave of the section.
    int others = RunCount(members, parameters, NoImportTimeRun());
    others += RunCount(members, parameters, ImportDayRun(DIGITS_START, BoundOf(day, ":day_start")));
    others += RunCount(members, parameters, ImportDayRun(BoundOf(day, ":day_end"), DIGITS_END));
    return std::max(0, sectionCount - others);
}

SectionPage SectionPageReader::ReadByImportDay(QString const& members, QueryParameters const& parameters,
                                               QString const& before, int size, bool direction0, int sectionCount) const
{
    SectionPage page;
    RunCursor cursor;
    Run run;
    bool have = false;
    bool invalid = false;
    // Import times in another form than the one written here put their photos in the groups of the
    // times that the grid reads of them, found apart.
    bool const odd = HasOddImportTimes(members, parameters);
    auto const nextRun = [&](Run const* after, Run& next) {
        return odd ? NextOddImportDayRun(members, parameters, after, direction0, next, invalid)
                   : NextImportDayRun(members, parameters, after, direction0, next, invalid);
    };
    if (!before.isNull()) {
        cursor = Decode(before);
        have = ImportDayRunOf(cursor.run, run);
        if (have && odd)
            WithOddImportTimes(run);
        if (!have)
            cursor = RunCursor{};
    }
    if (!have)
        have = nextRun(nullptr, run);
    // Whether a group was read from: the last one's bound is where the rest begins.
    bool const started = have;
    auto const full = [&] { return size > 0 && static_cast<int>(page.records.size()) >= size; };
    for (bool first = true; have && !full(); first = false) {
        int const left = size > 0 ? size - static_cast<int>(page.records.size()) : -1;
        RunCursor at = first && cursor.inside ? cursor : RunCursor{};
        bool const continues = at.inside;
        // A day that is most of the section is read by walking the index of the order inside a group.
        bool const largest = size > 0 && run.key != QLatin1String("n") && ImportDayIsLargest(members, parameters, run);
        int const read = ReadRun(members, parameters, run, largest, left, at, page);
        if (read > 0) {
            if (continues)
                page.continued = true;
            else
                page.groupCounts.push_back(ImportDayCount(members, parameters, run, largest && !odd, sectionCount));
            cursor = at;
        }
        if (full())
            break;
        Run next;
        have = nextRun(&run, next);
        if (have)
            run = next;
    }
    if (have || full()) {
        page.next = Encode(cursor);
        return page;
    }
    if (invalid) {
        // An import time that starts with a digit but is no valid date and time: the rest of the
        // section in one page, which the grid groups itself.
        bool const day = started && run.key != QLatin1String("n");
        QString const from = day ? BoundOf(run, direction0 ? ":day_start" : ":day_end")
                                 : QString(direction0 ? DIGITS_END : DIGITS_START);
        std::vector<Run> rest{direction0 ? ImportDayRun(DIGITS_START, from) : ImportDayRun(from, DIGITS_END)};
        if (direction0)
            rest.push_back(NoImportTimeRun());
        for (Run& part : rest) {
            if (odd)
                WithOddImportTimes(part);
            QueryParameters all = parameters;
            all.insert(all.end(), part.parameters.begin(), part.parameters.end());
            ReadRecords(QStringLiteral(", NULL PAGE_KEY ") + members + QStringLiteral(" AND ") + part.condition, all,
                        page);
        }
    }
    page.last = true;
    return page;
}

// The section's photos as its whole read gives them, their names' keys and, up to `sorted`, their
// positions in the grid's order by name.
struct SectionNameOrder {
    std::mutex mutex;
    bool direction0 = true;
    // The row of each photo in the catalogue's table; the names (UTF-8) one after the other, each
    // ending where the next begins.
    std::vector<qlonglong> rows;
    std::string names;
    std::vector<std::size_t> nameEnds;
    // The byte keys of the names when every name has one, else the keys themselves.
    std::string keys;
    std::vector<std::size_t> keyEnds;
    std::vector<NaturalSortableName> naturalNames;
    // Positions in the read, in the grid's order from the first to the `sorted`-th; the others
    // follow all of those, in no set order.
    std::vector<std::uint32_t> order;
    std::size_t sorted = 0;
    // The rows of the first page when it was found from the index of names: the order begins with
    // them, and the read (once `read`) holds the other photos of the section.
    std::vector<qlonglong> head;
    bool read = true;
    // The id of the last member read of a folder while it is read a run at a time.
    std::string readAfter;

    std::size_t Size() const { return rows.size(); }
    std::size_t Total() const { return head.size() + rows.size(); }
    // The row of the photo at this place of the order, once the order is sorted up to it.
    qlonglong RowAt(std::size_t i) const { return i < head.size() ? head[i] : rows[order[i - head.size()]]; }

    static std::string_view Part(std::string const& text, std::vector<std::size_t> const& ends, std::size_t i)
    {
        std::size_t const begin = i == 0 ? 0 : ends[i - 1];
        return std::string_view(text).substr(begin, ends[i] - begin);
    }

    void MakeKeys()
    {
        keys.reserve(names.size() * 2);
        keyEnds.reserve(Size());
        for (std::size_t i = 0; i < Size(); ++i) {
            if (!NaturalSortableName::AppendAsciiKey(Part(names, nameEnds, i), keys)) {
                // A name beyond ASCII: the keys themselves order every name.
                keys = std::string();
                keyEnds = std::vector<std::size_t>();
                naturalNames.reserve(Size());
                for (std::size_t n = 0; n < Size(); ++n) {
                    std::string_view const name = Part(names, nameEnds, n);
                    naturalNames.emplace_back(QString::fromUtf8(name.data(), static_cast<int>(name.size())));
                }
                break;
            }
            keyEnds.push_back(keys.size());
        }
        names = std::string();
        nameEnds = std::vector<std::size_t>();
    }

    // The grid's stable sort of the whole read by name: in direction 1 the larger name first; equal
    // names in the order of the read.
    bool Less(std::uint32_t a, std::uint32_t b) const
    {
        if (naturalNames.empty()) {
            std::string_view const first = Part(keys, keyEnds, a);
            std::string_view const second = Part(keys, keyEnds, b);
            if (first != second)
                return direction0 ? first < second : second < first;
        } else if (naturalNames[a] != naturalNames[b]) {
            return direction0 ? naturalNames[a] < naturalNames[b] : naturalNames[a] > naturalNames[b];
        }
        return a < b;
    }

    // Puts the first `count` photos of the order in their places: the first page alone, then all the
    // rest at once.
    void SortUpTo(std::size_t total)
    {
        if (total <= head.size())
            return;
        std::size_t const count = total - head.size();
        if (count <= sorted)
            return;
        auto const less = [this](std::uint32_t a, std::uint32_t b) { return Less(a, b); };
        auto const from = order.begin() + static_cast<std::ptrdiff_t>(sorted);
        if (sorted == 0 && count < Size() / 2) {
            auto const to = order.begin() + static_cast<std::ptrdiff_t>(count);
            std::nth_element(from, to, order.end(), less);
            std::sort(from, to, less);
            sorted = count;
            return;
        }
        std::sort(from, order.end(), less);
        sorted = Size();
        keys = std::string();
        keyEnds = std::vector<std::size_t>();
        naturalNames = std::vector<NaturalSortableName>();
    }
};

void SectionPageReader::ReadNames(QString const& folderId, bool archive, QString const& members,
                                  QueryParameters const& parameters, SectionNameOrder& names) const
{
    auto const textOf = [](Ambrel::ISQLReader const& reader, int column, std::string& text) {
        if (!reader.Utf8(column, text))
            text = reader.Text(column).toStdString();
    };
    if (!archive && folderId != SystemID::Unordered) {
        // The same photos in the same order as the section's whole read: the members of a live folder
        // in the order of the folder's index, which is that of their ids. The live items are walked in
        // the order of their ids beside them, from the index of ids and names, rather than looked up
        // one by one. The members are read a run at a time: a read that gives way to another thread
        // and is made again goes on from the last run read.
        constexpr int RUN = 65536;
        bool ended = false;
        while (!ended) {
            std::size_t const rowsBefore = names.rows.size();
            std::size_t const namesBefore = names.names.size();
            try {
                std::vector<std::string> run;
                run.reserve(RUN);
                {
                    bool const first = names.readAfter.empty();
                    auto membersRead =
                        m_connection.Read(QStringLiteral("SELECT c.child CHILD FROM child c WHERE c.id = :id") +
                                              (first ? QString() : QStringLiteral(" AND c.child > :after")) +
                                              QStringLiteral(" ORDER BY c.child LIMIT %1").arg(RUN),
                                          true);
                    QueryParameters runParameters{{":id", folderId}};
                    if (!first)
                        runParameters.emplace_back(":after", QString::fromStdString(names.readAfter));
                    membersRead->Exec(runParameters);
                    std::string member;
                    while (membersRead->Next()) {
                        textOf(*membersRead, 0, member);
                        run.push_back(member);
                    }
                }
                ended = run.size() < static_cast<std::size_t>(RUN);
                if (!run.empty()) {
                    auto items = m_connection.Read(
                        QStringLiteral("SELECT d.id ID, d.rowid ROW_ID, d.name NAME FROM data d WHERE d.is_deleted = "
                                       ":is_deleted AND d.id >= :first ORDER BY d.id"),
                        true);
                    items->Exec({{":is_deleted", 0}, {":first", QString::fromStdString(run.front())}});
                    int const id = items->IndexOf("ID", true);
                    int const row = items->IndexOf("ROW_ID", true);
                    int const name = items->IndexOf("NAME", true);
                    std::string item;
                    std::string text;
                    bool more = items->Next();
                    if (more)
                        textOf(*items, id, item);
                    for (std::string const& member : run) {
                        while (more && item < member) {
                            more = items->Next();
                            if (more)
                                textOf(*items, id, item);
                        }
                        if (!more)
                            break;
                        if (item != member)
                            continue;
                        names.rows.push_back(items->Integer(row));
                        textOf(*items, name, text);
                        names.names += text;
                        names.nameEnds.push_back(names.names.size());
                    }
                    names.readAfter = run.back();
                }
            } catch (...) {
                names.rows.resize(rowsBefore);
                names.names.resize(namesBefore);
                names.nameEnds.resize(rowsBefore);
                throw;
            }
        }
    } else {
        // A read cut short is made again from the start.
        names.rows.clear();
        names.names.clear();
        names.nameEnds.clear();
        auto reader = m_connection.Read(QStringLiteral("SELECT d.rowid ROW_ID, d.name NAME ") + members +
                                            QStringLiteral(" ORDER BY d.id"),
                                        true);
        reader->Exec(parameters);
        int const row = reader->IndexOf("ROW_ID", true);
        int const name = reader->IndexOf("NAME", true);
        std::string text;
        while (reader->Next()) {
            names.rows.push_back(reader->Integer(row));
            textOf(*reader, name, text);
            names.names += text;
            names.nameEnds.push_back(names.names.size());
        }
    }
    if (!names.head.empty()) {
        // The photos of the first page are in the order already.
        std::unordered_set<qlonglong> const shown(names.head.begin(), names.head.end());
        std::vector<qlonglong> rows;
        std::string kept;
        std::vector<std::size_t> keptEnds;
        for (std::size_t i = 0; i < names.Size(); ++i) {
            if (shown.count(names.rows[i]))
                continue;
            rows.push_back(names.rows[i]);
            kept += SectionNameOrder::Part(names.names, names.nameEnds, i);
            keptEnds.push_back(kept.size());
        }
        names.rows = std::move(rows);
        names.names = std::move(kept);
        names.nameEnds = std::move(keptEnds);
    }
    names.MakeKeys();
    names.order.resize(names.Size());
    std::iota(names.order.begin(), names.order.end(), 0U);
    names.sorted = 0;
    names.read = true;
}

namespace {

// The smallest key (direction 0) or one past the largest key (direction 1) that a name can have at
// the place of this one in the index of the names' first texts and numbers, for a name in that
// index's order: the key of its first text and number, or none for the empty name's place.
std::string NameBoundAt(std::string_view name, bool direction0)
{
    std::size_t const digit = name.find_first_of("0123456789");
    std::string_view const text = name.substr(0, std::min(digit, name.size()));
    unsigned long long number = 0;
    for (std::size_t i = digit; i < name.size() && name[i] >= '0' && name[i] <= '9'; ++i)
        number = number * 10 + static_cast<unsigned>(name[i] - '0');
    std::string bound;
    if (direction0 && text.empty() && number == 0)
        return bound;
    for (char const c : text)
        bound.push_back(c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c);
    bound.push_back('\0');
    for (int shift = 56; shift >= 0; shift -= 8)
        bound.push_back(static_cast<char>((number >> shift) & 0xff));
    if (!direction0)
        bound.push_back('\xff');
    return bound;
}

} // namespace

bool SectionPageReader::WalkFirstNames(QString const& members, QueryParameters const& parameters, int size,
                                       bool direction0, std::vector<qlonglong>& rows, bool& all) const
{
    auto indexes =
        m_connection.Read(QStringLiteral("SELECT count(*) CNT FROM sqlite_master WHERE type = 'index' AND name IN "
                                         "('data_name_order_index', 'data_name_out_of_order_index')"),
                          true);
    indexes->Exec({});
    if (!indexes->Next() || indexes->Integer(0) != 2)
        return false;
    indexes.reset();
    QString const name = QStringLiteral("d.name");
    {
        auto apart = m_connection.Read(QStringLiteral("SELECT 1 ONE ") + members + QStringLiteral(" AND ") +
                                           DatabaseArtifact::NameOutOfOrder(name) + QStringLiteral(" LIMIT 1"),
                                       true);
        apart->Exec(parameters);
        if (apart->Next())
            return false;
    }
    // The walk takes the index of names whatever the engine knows of the catalogue's statistics: a
    // plan that sorted the whole section first would read every name before the first row.
    QString const from = QStringLiteral("FROM data d WHERE ");
    if (!members.startsWith(from))
        return false;
    QString const byIndex =
        QStringLiteral("FROM data d INDEXED BY data_name_order_index WHERE ") + members.mid(from.size());
    QString const direction = direction0 ? QString() : QStringLiteral(" DESC");
    auto reader = m_connection.Read(QStringLiteral("SELECT d.rowid ROW_ID, d.id ID, d.name NAME ") + byIndex +
                                        QStringLiteral(" ORDER BY ") + DatabaseArtifact::NameTextOf(name) + direction +
                                        QStringLiteral(", ") + DatabaseArtifact::NameNumberOf(name) + direction,
                                    true);
    reader->Exec(parameters);
    int const rowColumn = reader->IndexOf("ROW_ID", true);
    int const idColumn = reader->IndexOf("ID", true);
    int const nameColumn = reader->IndexOf("NAME", true);
    struct Candidate {
        std::string key;
        std::string id;
        qlonglong row = 0;
    };
    // The grid's order: equal names in the order of their ids, as the whole read gives them.
    auto const before = [direction0](Candidate const& a, Candidate const& b) {
        if (a.key != b.key)
            return direction0 ? a.key < b.key : b.key < a.key;
        return a.id < b.id;
    };
    auto const textOf = [&reader](int column, std::string& text) {
        if (!reader->Utf8(column, text))
            text = reader->Text(column).toStdString();
    };
    // The page's photos so far, the last of them in the order first.
    std::vector<Candidate> page;
    page.reserve(static_cast<std::size_t>(size) + 1);
    // Many names alike (the same first text and number) are put in order more cheaply whole.
    std::size_t const most = 16 * static_cast<std::size_t>(size) + 1024;
    std::size_t walked = 0;
    bool stopped = false;
    std::string text;
    Candidate next;
    while (reader->Next()) {
        textOf(nameColumn, text);
        next.key.clear();
        if (++walked > most || !NaturalSortableName::AppendAsciiKey(text, next.key))
            return false;
        if (page.size() >= static_cast<std::size_t>(size)) {
            std::string const bound = NameBoundAt(text, direction0);
            std::string const& last = page.front().key;
            if (direction0 ? bound > last : bound < last) {
                stopped = true;
                break;
            }
        }
        textOf(idColumn, next.id);
        next.row = reader->Integer(rowColumn);
        if (page.size() < static_cast<std::size_t>(size)) {
            page.push_back(next);
            std::push_heap(page.begin(), page.end(), before);
        } else if (before(next, page.front())) {
            std::pop_heap(page.begin(), page.end(), before);
            page.back() = next;
            std::push_heap(page.begin(), page.end(), before);
        }
    }
    // The walk that ended past the page's size has left some photos out.
    if (!stopped && walked > static_cast<std::size_t>(size))
        return false;
    std::sort_heap(page.begin(), page.end(), before);
    rows.clear();
    for (Candidate const& candidate : page)
        rows.push_back(candidate.row);
    all = !stopped;
    return true;
}

void SectionPageReader::ReadRecordsByRows(QString const& members, QueryParameters const& parameters,
                                          std::vector<qlonglong> const& wanted, SectionPage& page) const
{
    std::map<qlonglong, std::size_t> positions;
    for (std::size_t i = 0; i < wanted.size(); ++i)
        positions.emplace(wanted[i], i);
    // A few hundred rows a statement, each looked up by its key.
    std::size_t constexpr CHUNK = 250;
    DataModels records;
    records.reserve(wanted.size());
    std::vector<qlonglong> rows;
    rows.reserve(wanted.size());
    PlaceNameReader places(m_connection, m_localeId);
    for (std::size_t first = 0; first < wanted.size(); first += CHUNK) {
        std::size_t const end = std::min(wanted.size(), first + CHUNK);
        QueryParameters withIds = parameters;
        QString const names = BindRun(wanted, first, end, withIds);
        auto reader = m_connection.Read(RECORD_COLUMNS + QStringLiteral(", d.rowid ROW_ID ") + members +
                                            QStringLiteral(" AND d.rowid IN ( %1 )").arg(names),
                                        true);
        reader->Exec(withIds);
        ItemRowReader row(*reader, "ID", true);
        int const geoId = reader->IndexOf("GEO_ID", true);
        int const rowId = reader->IndexOf("ROW_ID", true);
        while (reader->Next()) {
            QVariant const geo = reader->Value(geoId);
            AddRow(records, row, geo.toULongLong(), places.Find(geo));
            rows.push_back(reader->Integer(rowId));
        }
    }
    std::vector<std::pair<std::size_t, std::size_t>> at;
    at.reserve(records.size());
    for (std::size_t r = 0; r < records.size(); ++r) {
        auto const found = positions.find(rows[r]);
        at.emplace_back(found != positions.end() ? found->second : wanted.size(), r);
    }
    std::sort(at.begin(), at.end());
    page.records.reserve(page.records.size() + records.size());
    for (auto const& [position, r] : at)
        page.records.push_back(std::move(records[r]));
}

SectionPage SectionPageReader::ReadByName(QString const& folderId, bool archive, QString const& members,
                                          QueryParameters const& parameters, QString const& before, int size,
                                          SectionPageOrder const& order) const
{
    std::size_t const from = before.isNull() ? 0 : static_cast<std::size_t>(std::max(0LL, before.toLongLong()));
    SectionPage page;
    std::vector<qlonglong> rows;
    // The first page of All photos, which is most of the catalogue, from the index of names; the rest
    // of the order is read with the next page.
    bool all = false;
    if (before.isNull() && size > 0 && folderId == SystemID::AllPhotos && !archive &&
        WalkFirstNames(members, parameters, size, order.direction0, rows, all)) {
        page.byName = std::make_shared<SectionNameOrder>();
        page.byName->direction0 = order.direction0;
        page.byName->head = rows;
        page.byName->read = all;
        page.last = all;
        page.next = all ? QString() : QString::number(rows.size());
        ReadRecordsByRows(members, parameters, rows, page);
        return page;
    }
    if (!before.isNull() && order.byName) {
        page.byName = order.byName;
    } else {
        page.byName = std::make_shared<SectionNameOrder>();
        page.byName->direction0 = order.direction0;
        page.byName->read = false;
    }
    {
        SectionNameOrder& names = *page.byName;
        std::lock_guard<std::mutex> lock(names.mutex);
        if (!names.read)
            ReadNames(folderId, archive, members, parameters, names);
        std::size_t const end =
            size > 0 ? std::min(names.Total(), from + static_cast<std::size_t>(size)) : names.Total();
        names.SortUpTo(end);
        for (std::size_t i = std::min(from, end); i < end; ++i)
            rows.push_back(names.RowAt(i));
        page.last = end >= names.Total();
        page.next = page.last ? QString() : QString::number(end);
    }
    page.continued = from > 0;
    ReadRecordsByRows(members, parameters, rows, page);
    return page;
}

SectionPage DataBaseImpl::GetChildrenPage(QString const& id, bool archive, QString const& before, int size,
                                          SectionPageOrder const& order) const
{
    SectionPage page;
    StoreFrame::Read("DataBaseImpl: Get children page", [&] {
        page = SectionPageReader(*m_connection, m_localeId).Read(id, archive, before, size, order);
    });
    return page;
}

} // namespace Kelvor::Brisken
