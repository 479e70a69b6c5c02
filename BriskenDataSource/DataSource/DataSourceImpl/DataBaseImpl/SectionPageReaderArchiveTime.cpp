#include "BriskenDataSource/DataSource/DataSourceImpl/DataBaseImpl/SectionPageReader.h"

#include "BriskenDataSource/DataSource/DataSourceImpl/DataBaseImpl/PlaceNameReader.h"
#include "BriskenDataSource/DataSource/DataSourceImpl/DataBaseImpl/SectionPageReaderCore.h"

#include <algorithm>
#include <cstdint>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

namespace Kelvor::Brisken {

using namespace SectionPageCore;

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

} // namespace Kelvor::Brisken
