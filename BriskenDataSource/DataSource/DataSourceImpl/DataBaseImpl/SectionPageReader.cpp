#include "BriskenDataSource/DataSource/DataSourceImpl/DataBaseImpl/SectionPageReader.h"

#include "BriskenDataSource/DataSource/DataSourceImpl/DataBaseImpl/DataBaseImpl.h"
#include "BriskenDataSource/DataSource/DataSourceImpl/DataBaseImpl/PlaceNameReader.h"
#include "BriskenDataSource/DataSource/DataSourceImpl/DataBaseImpl/StoredDateTimeReader.h"
#include "BriskenDataSource/DatabaseArtifact/DatabaseArtifact.h"
#include "BriskenDataSource/ItemRowReader.h"
#include "BriskenDataSource/StoreFrame.h"

#include "BriskenInt/SystemID.h"

#include "DataBase/DateText.h"

#include <QStringList>

#include <algorithm>
#include <limits>
#include <map>
#include <vector>

namespace Kelvor::Brisken {

namespace {

using Ambrel::QueryParameters;

// The folder's members, each found from its own memberships, so that the engine can walk the
// items in the order of the key's index and stop at the page's end.
QString const FOLDER_MEMBERS = QStringLiteral(
    "FROM data d WHERE d.is_deleted = :is_deleted AND EXISTS ( SELECT 1 FROM child c WHERE c.child = d.id AND "
    "c.id = :id )");

// The members without a day: no taken time, or one that is no valid date and time (found from the
// index of the times of day), or a text before or after every date. Found through the indexes by
// themselves: as one OR beside a section's own terms, the engine walks every photo instead.
QString NoDayMembers()
{
    return QStringLiteral(" AND d.rowid IN ( SELECT rowid FROM data WHERE date_time < '0' UNION SELECT rowid FROM "
                          "data WHERE date_time >= ':' UNION SELECT rowid FROM data WHERE %1 IS NULL )")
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

    // The bound of the page, read with the page itself: the page key of the size-th member past
    // `before`; null when there are fewer, or when its taken time has no day.
    QString From(QString const& members, bool bounded) const
    {
        QString const only = keyed.isEmpty() ? QString() : QStringLiteral(" AND ") + keyed;
        QString const nth = QStringLiteral("SELECT %1 KEY %2%3%4 ORDER BY %1 %5 LIMIT 1 OFFSET :offset")
                                .arg(key, members, bounded ? Past() : QString(), only, descending ? "DESC" : "ASC");
        QString const bound =
            keyless ? QStringLiteral("( SELECT CASE WHEN KEY GLOB '[0-9][0-9][0-9][0-9]-[0-9][0-9]-[0-9][0-9]*' THEN "
                                     "substr(KEY, 1, 10) END FROM ( %1 ) )")
                          .arg(nth)
                    : QStringLiteral("( %1 )").arg(nth);
        return (bounded ? Past() : QString()) +
               QStringLiteral(" AND %1 %2 %3").arg(key, descending ? ">=" : "<=", bound) + only;
    }
};

// A taken time that the grid reads as a day and that stands among the days in the order of texts.
QString TakenDayKeyed()
{
    return QStringLiteral("( %1 IS NOT NULL AND d.date_time GLOB '[0-9]*' )")
        .arg(DatabaseArtifact::TimeOfDayOf(QStringLiteral("d.date_time")));
}

// The day of a member with one; null for the others, which the grid puts with the photos without a
// taken time.
QString TakenDayOf()
{
    return QStringLiteral("CASE WHEN %1 THEN substr(d.date_time, 1, 10) END").arg(TakenDayKeyed());
}

PageKey KeyOf(SectionPageOrder const&)
{
    return {QStringLiteral("d.date_time"), TakenDayOf(), true, true, TakenDayKeyed()};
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
    if (order.key == SectionPageOrder::ArchiveTime && archive && !unordered)
        return ReadArchived(parameters);
    if (order.key == SectionPageOrder::Folder || order.key == SectionPageOrder::Format ||
        order.key == SectionPageOrder::Camera)
        return ReadInRuns(members, parameters, before, size, order);
    if (order.key == SectionPageOrder::Place)
        return ReadByPlace(members, parameters, before, size, order.direction0);
    if (order.key == SectionPageOrder::ImportDay)
        return ReadByImportDay(members, parameters, before, size, order.direction0);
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
    // Mostly one statement: the page with its bound. None of it when fewer than a page are left.
    if (size > 0) {
        QueryParameters withOffset = parameters;
        withOffset.emplace_back(":offset", size - 1);
        PageKeys const keys = ReadRecords(pageKey + members + key.From(members, bounded), withOffset, page);
        if (!keys.empty()) {
            // The next page starts past the page's last key: its lowest when the order descends.
            page.next = key.descending ? keys.begin()->second.first : keys.rbegin()->second.first;
            if (page.next.isNull())
                page.next = QStringLiteral("");
            KeepDayCounts(order, keys, page);
            return page;
        }
    }
    PageKeys keys;
    for (QString const& part : key.Rest(bounded))
        AddKeys(keys, ReadRecords(pageKey + members + part, parameters, page));
    KeepDayCounts(order, keys, page);
    page.last = true;
    return page;
}

SectionPageReader::PageKeys SectionPageReader::ReadRecords(QString const& selection, QueryParameters const& parameters,
                                                           SectionPage& page) const
{
    auto reader = m_connection.Read(
        QStringLiteral("SELECT d.ID ID, d.name NAME, d.type TYPE, d.path PATH, d.date_time DATE_TIME , d.file_size "
                       "FILE_SIZE, d.import_time IMPORT_DATE_TIME, d.geo_id GEO_ID") +
            selection,
        true);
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

void SectionPageReader::AddKeys(PageKeys& keys, PageKeys const& more)
{
    for (auto const& [key, entry] : more) {
        auto& kept = keys[key];
        kept.first = entry.first;
        kept.second += entry.second;
    }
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
        QStringList names;
        for (std::size_t i = first; i < end; ++i) {
            names << QStringLiteral(":member_%1").arg(i - first);
            withIds.emplace_back(names.back(), ids[i]);
        }
        AddKeys(keys, ReadRecords(QStringLiteral(", %1 PAGE_KEY ").arg(TakenDayOf()) + members +
                                      QStringLiteral(" AND d.id IN ( %1 )").arg(names.join(QStringLiteral(", "))),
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
        QStringLiteral("SELECT d.ID ID, d.name NAME, d.type TYPE, d.path PATH, d.date_time DATE_TIME , d.file_size "
                       "FILE_SIZE, d.import_time IMPORT_DATE_TIME, d.geo_id GEO_ID, a.id_data TIMED, a.value "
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

SectionPage SectionPageReader::ReadByImportDay(QString const& members, QueryParameters const& parameters,
                                               QString const& before, int size, bool direction0) const
{
    // Import times are stored in UTC and grouped by their local day: a page runs from the UTC start
    // of a local day, so that it holds whole days as the grid shows them.
    bool const bounded = !before.isNull();
    QString const past =
        direction0 ? QStringLiteral(" AND d.import_time < :before") : QStringLiteral(" AND d.import_time >= :before");
    QueryParameters withBound = parameters;
    if (bounded)
        withBound.emplace_back(":before", before);
    QString bound;
    if (size > 0) {
        auto reader = m_connection.Read(
            QStringLiteral("SELECT d.import_time ") + members + (bounded ? past : QString()) +
                QStringLiteral(" ORDER BY d.import_time %1 LIMIT 1 OFFSET :offset").arg(direction0 ? "DESC" : "ASC"),
            true);
        QueryParameters withOffset = withBound;
        withOffset.emplace_back(":offset", size - 1);
        reader->Exec(withOffset);
        if (reader->Next()) {
            QVariant const value = reader->Value(0);
            // The photos without an import time come last, or first backwards: that first page holds
            // them all, and the last page the rest.
            QDate const day = StoredDateTimeReader().UtcAsLocal(value).date();
            if (value.isNull() && !direction0)
                bound = QStringLiteral("");
            else if (day.isValid())
                bound = Ambrel::DateText::ToText(
                    QDateTime(direction0 ? day : day.addDays(1), QTime(0, 0), Qt::LocalTime).toUTC());
        }
    }
    SectionPage page;
    QString range = bounded ? past : QString();
    if (!bound.isNull()) {
        range += direction0 ? QStringLiteral(" AND d.import_time >= :bound")
                            : QStringLiteral(" AND ( d.import_time < :bound OR d.import_time IS NULL )");
        withBound.emplace_back(":bound", bound);
        page.next = bound;
    } else {
        // The rest: the photos without an import time last.
        if (bounded && direction0)
            range = QStringLiteral(" AND ( d.import_time < :before OR d.import_time IS NULL )");
        page.last = true;
    }
    ReadRecords(QStringLiteral(", NULL PAGE_KEY ") + members + range, withBound, page);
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
    // and time, or a text before or after every date; the later pages the members with one.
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

QString const PATH_KEY = QStringLiteral("coalesce(d.path, '')");

// The values of an indexed key in the order of the index, one look-up each.
QStringList DistinctValues(Ambrel::IDataBaseConnection const& connection, QString const& key, QString const& from,
                           QString const& where)
{
    QStringList values;
    auto first = connection.Read(QStringLiteral("SELECT min(%1) %2%3").arg(key, from, where), true);
    first->Exec({});
    if (!first->Next() || first->Value(0).isNull())
        return values;
    values << first->Value(0).toString();
    auto next = connection.Read(
        QStringLiteral("SELECT min(%1) %2%3 AND %1 > :after").arg(key, from, where.isEmpty() ? " WHERE 1" : where),
        true);
    for (;;) {
        next->Exec({{":after", values.back()}});
        if (!next->Next() || next->Value(0).isNull())
            return values;
        values << next->Value(0).toString();
    }
}

QString Placeholders(QStringList const& values, Ambrel::QueryParameters& parameters)
{
    QStringList names;
    for (int i = 0; i < values.size(); ++i) {
        names << QStringLiteral(":run_%1").arg(i);
        parameters.emplace_back(names.back(), values[i]);
    }
    return names.join(QStringLiteral(", "));
}

} // namespace

std::vector<SectionPageReader::Run> SectionPageReader::RunsInOrder(SectionPageOrder const& order) const
{
    std::vector<Run> runs;
    if (order.key == SectionPageOrder::Folder) {
        // Folders by their bytes, the last first in direction 0.
        QString const folder = DatabaseArtifact::FolderOfPath(QStringLiteral("path"));
        QString const key = DatabaseArtifact::FolderOfPath(QStringLiteral("d.path"));
        for (auto const& value : DistinctValues(m_connection, folder, QStringLiteral("FROM data"), QString()))
            runs.push_back({value,
                            {value},
                            key + QStringLiteral(" = :run_0"),
                            QStringLiteral("+") + key + QStringLiteral(" = :run_0"),
                            {{":run_0", value}}});
    } else if (order.key == SectionPageOrder::Format) {
        // The extensions of one format form its group; formats by the bytes of their descriptions.
        std::map<std::string, QStringList> formats;
        for (auto const& extension : DistinctValues(m_connection, DatabaseArtifact::ExtensionOfPath("path"),
                                                    QStringLiteral("FROM data"), QString())) {
            std::string const utf8 = extension.toStdString();
            formats[order.formatOf ? order.formatOf(utf8) : utf8] << extension;
        }
        QString const key = DatabaseArtifact::ExtensionOfPath(QStringLiteral("d.path"));
        for (auto& [description, extensions] : formats) {
            Run run{QString::fromStdString(description), extensions, {}, {}, {}};
            QString const list = Placeholders(extensions, run.parameters);
            run.condition = QStringLiteral("%1 IN ( %2 )").arg(key, list);
            run.filter = QStringLiteral("+%1 IN ( %2 )").arg(key, list);
            runs.push_back(std::move(run));
        }
    } else {
        // Camera models as texts, the photos without one (or with an empty one) before them.
        QStringList models = DistinctValues(m_connection, QStringLiteral("value"), QStringLiteral("FROM data_attr"),
                                            QStringLiteral(" WHERE id_attr = ") + CAMERA_ATTRIBUTE);
        models.removeAll(QString(""));
        std::sort(models.begin(), models.end());
        models.erase(std::unique(models.begin(), models.end()), models.end());
        QString const none = QStringLiteral("NOT EXISTS ( SELECT 1 FROM data_attr a WHERE a.id_data = d.id AND "
                                            "a.id_attr = %1 AND a.value != '' )")
                                 .arg(CAMERA_ATTRIBUTE);
        runs.push_back({QString(""), {QString("")}, none, none, {}});
        for (auto const& model : models)
            runs.push_back({model,
                            {model},
                            QStringLiteral("d.id IN ( SELECT a.id_data FROM data_attr a WHERE a.id_attr = %1 AND "
                                           "a.value = :run_0 )")
                                .arg(CAMERA_ATTRIBUTE),
                            QStringLiteral("EXISTS ( SELECT 1 FROM data_attr a WHERE a.id_data = d.id AND a.id_attr "
                                           "= %1 AND a.value = :run_0 )")
                                .arg(CAMERA_ATTRIBUTE),
                            {{":run_0", model}}});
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
    std::map<QString, std::size_t> runOf;
    for (std::size_t r = 0; r < runs.size(); ++r)
        for (auto const& value : runs[r].values)
            runOf.emplace(value, r);
    // The photos of the latest times of day, from the index (the range lets the engine take it).
    int constexpr SAMPLE = 64;
    auto reader =
        m_connection.Read(QStringLiteral("SELECT %1 ").arg(key) + members +
                              QStringLiteral(" AND %1 > '' ORDER BY %1 DESC LIMIT %2").arg(TimeOfDay()).arg(SAMPLE),
                          true);
    reader->Exec(parameters);
    std::map<std::size_t, int> counts;
    int read = 0;
    while (reader->Next()) {
        ++read;
        auto const found = runOf.find(reader->Value(0).toString());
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
    // its own index, then sorted.
    QString const time = largest ? TimeOfDay() : QStringLiteral("+") + TimeOfDay();
    QString const path = largest ? PATH_KEY : QStringLiteral("+") + PATH_KEY;
    QString const past = QStringLiteral("( %1, d.id ) > ( :past_path, :past_id )").arg(path);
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
    all.emplace_back(":past_path", cursor.path);
    all.emplace_back(":past_id", cursor.id);
    all.emplace_back(":limit", limit);
    PlaceNameReader places(m_connection, m_localeId);
    int read = 0;
    for (auto const& segment : segments) {
        if (limit >= 0 && read >= limit)
            break;
        all.back().second = limit < 0 ? -1 : limit - read;
        auto reader = m_connection.Read(
            QStringLiteral("SELECT d.ID ID, d.name NAME, d.type TYPE, d.path PATH, d.date_time DATE_TIME , d.file_size "
                           "FILE_SIZE, d.import_time IMPORT_DATE_TIME, d.geo_id GEO_ID, %1 TIME_OF_DAY, %2 PATH_KEY ")
                    .arg(TimeOfDay(), PATH_KEY) +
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
            cursor.path = reader->Value(pathKey).toString();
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
    return QStringList{cursor.run,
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
    cursor.run = parts[0];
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
        int const left = size > 0 ? size - static_cast<int>(page.records.size()) : -1;
        if (left == 0)
            break;
        RunCursor at = first && cursor.inside ? cursor : RunCursor{};
        bool const continues = at.inside;
        int const read = ReadRun(members, parameters, runs[r], r == largest, left, at, page);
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
