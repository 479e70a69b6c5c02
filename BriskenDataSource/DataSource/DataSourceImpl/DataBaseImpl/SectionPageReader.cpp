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

namespace Kelvor::Brisken {

namespace {

using Ambrel::QueryParameters;

// The folder's members, each found from its own memberships, so that the engine can walk the
// items in the order of the key's index and stop at the page's end.
QString const FOLDER_MEMBERS = QStringLiteral(
    "FROM data d WHERE d.is_deleted = :is_deleted AND EXISTS ( SELECT 1 FROM child c WHERE c.child = d.id AND "
    "c.id = :id )");

// How one page order reads its pages: `key` is the indexed key of a member; a page holds the
// members past `before` from the key of the size-th one (its day for the taken time) on.
struct PageKey {
    QString key;
    // What a page holds of a member's key: its day ("yyyy-MM-dd") or the key itself.
    QString pageKey;
    bool descending;
    // The members without a key (no taken time) follow every key and are read with the last page.
    bool keyless;

    QString Past() const { return QStringLiteral(" AND %1 %2 :before").arg(key, descending ? "<" : ">"); }

    QString Rest(bool bounded) const
    {
        if (!bounded)
            return {};
        if (!keyless)
            return Past();
        return QStringLiteral(" AND ( %1 %2 :before OR %1 IS NULL )").arg(key, descending ? "<" : ">");
    }

    // The bound of the page, read with the page itself: the page key of the size-th member past
    // `before`; null when there are fewer, or when its taken time has no day.
    QString From(QString const& members, bool bounded) const
    {
        QString const nth = QStringLiteral("SELECT %1 KEY %2%3 ORDER BY %1 %4 LIMIT 1 OFFSET :offset")
                                .arg(key, members, bounded ? Past() : QString(), descending ? "DESC" : "ASC");
        QString const bound =
            keyless ? QStringLiteral("( SELECT CASE WHEN KEY GLOB '[0-9][0-9][0-9][0-9]-[0-9][0-9]-[0-9][0-9]*' THEN "
                                     "substr(KEY, 1, 10) END FROM ( %1 ) )")
                          .arg(nth)
                    : QStringLiteral("( %1 )").arg(nth);
        return (bounded ? Past() : QString()) +
               QStringLiteral(" AND %1 %2 %3").arg(key, descending ? ">=" : "<=", bound);
    }
};

PageKey KeyOf(SectionPageOrder const& order)
{
    if (order.key == SectionPageOrder::Folder) {
        QString const folder = DatabaseArtifact::FolderOfPath(QStringLiteral("d.path"));
        return {folder, folder, order.direction0, false};
    }
    return {QStringLiteral("d.date_time"), QStringLiteral("substr(d.date_time, 1, 10)"), true, true};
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
    if (order.key == SectionPageOrder::Place)
        return ReadByPlace(members, parameters, before, size, order.direction0);
    if (order.key == SectionPageOrder::ImportDay)
        return ReadByImportDay(members, parameters, before, size, order.direction0);
    if (order.key == SectionPageOrder::TakenDay && !order.direction0)
        return ReadByTakenDayForward(members, parameters, before, size);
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
    KeepDayCounts(order, ReadRecords(pageKey + members + key.Rest(bounded), parameters, page), page);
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

void SectionPageReader::KeepDayCounts(SectionPageOrder const& order, PageKeys const& keys, SectionPage& page)
{
    if (order.key != SectionPageOrder::TakenDay)
        return;
    for (auto const& entry : keys)
        page.dayCounts.push_back(entry.second);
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
            QStringLiteral("SELECT CASE WHEN KEY IS NULL THEN '' WHEN KEY GLOB "
                           "'[0-9][0-9][0-9][0-9]-[0-9][0-9]-[0-9][0-9]*' THEN date(substr(KEY, 1, 10), '+1 day') END "
                           "FROM ( SELECT d.date_time KEY ") +
                members + (bounded ? past : QString()) +
                QStringLiteral(" ORDER BY d.date_time ASC LIMIT 1 OFFSET :offset )"),
            true);
        QueryParameters withOffset = withBound;
        withOffset.emplace_back(":offset", size - 1);
        reader->Exec(withOffset);
        // No row: fewer than a page are left. A taken time without a day: the rest is read at once.
        if (reader->Next() && !reader->Value(0).isNull())
            bound = reader->Value(0).toString();
    }
    SectionPage page;
    QString range = bounded ? past : QString();
    if (!bound.isNull()) {
        range += bounded ? QStringLiteral(" AND d.date_time < :bound")
                         : QStringLiteral(" AND ( d.date_time < :bound OR d.date_time IS NULL )");
        withBound.emplace_back(":bound", bound);
        page.next = bound;
    } else {
        page.last = true;
    }
    PageKeys const keys =
        ReadRecords(QStringLiteral(", substr(d.date_time, 1, 10) PAGE_KEY ") + members + range, withBound, page);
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
