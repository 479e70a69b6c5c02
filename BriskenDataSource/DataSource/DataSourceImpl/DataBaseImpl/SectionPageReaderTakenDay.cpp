#include "BriskenDataSource/DataSource/DataSourceImpl/DataBaseImpl/SectionPageReader.h"

#include "BriskenDataSource/DataSource/DataSourceImpl/DataBaseImpl/PlaceNameReader.h"
#include "BriskenDataSource/DataSource/DataSourceImpl/DataBaseImpl/SectionPageReaderCore.h"

#include <optional>
#include <vector>

namespace Kelvor::Brisken {

using namespace SectionPageCore;

namespace {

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

} // namespace

SectionPage SectionPageReader::ReadByTakenDay(QString const& members, QueryParameters parameters, QString const& before,
                                              int size, SectionPageOrder const& order) const
{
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

} // namespace Kelvor::Brisken
