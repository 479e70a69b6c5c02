#include "BriskenDataSource/DataSource/DataSourceImpl/DataBaseImpl/SectionPageReader.h"

#include "BriskenDataSource/DataSource/DataSourceImpl/DataBaseImpl/DataBaseImpl.h"
#include "BriskenDataSource/DataSource/DataSourceImpl/DataBaseImpl/PlaceNameReader.h"
#include "BriskenDataSource/DataSource/DataSourceImpl/DataBaseImpl/SectionPageReaderCore.h"
#include "BriskenDataSource/ItemRowReader.h"
#include "BriskenDataSource/StoreFrame.h"

#include "BriskenInt/SystemID.h"

#include <QStringList>

#include <algorithm>
#include <stdexcept>
#include <string>

namespace Kelvor::Brisken {

using namespace SectionPageCore;

namespace {

// The folder's members, each found from its own memberships, so that the engine can walk the
// items in the order of the key's index and stop at the page's end.
QString const FOLDER_MEMBERS = QStringLiteral(
    "FROM data d WHERE d.is_deleted = :is_deleted AND EXISTS ( SELECT 1 FROM child c WHERE c.child = d.id AND "
    "c.id = :id )");

// The path as the grid orders it inside a group: by the bytes of the text that a listing reads of
// it, which for a path that is no UTF-8 are not the stored ones.
QString const PATH_KEY = QStringLiteral("text_as_read(coalesce(d.path, ''))");

// The path as the index of the order inside a group holds it: its stored bytes.
QString const STORED_PATH = QStringLiteral("coalesce(d.path, '')");

// A path of ASCII characters other than NUL, which a listing reads as it is stored. Such a path
// stands in the order of stored bytes where it stands in the order of the texts read: another
// path, whatever the text read of it, differs from it at a byte that is ASCII in both or beyond
// ASCII in itself, where its text read is beyond ASCII as well.
bool IsPlain(QByteArray const& bytes)
{
    return std::all_of(bytes.begin(), bytes.end(), [](char c) {
        auto const byte = static_cast<unsigned char>(c);
        return byte != 0 && byte < 0x80;
    });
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
    // A switch without a default: a new key that is given no read here fails to compile.
    switch (order.key) {
    case SectionPageOrder::Name:
        return ReadByName(folderId, archive, members, parameters, before, size, order);
    case SectionPageOrder::ArchiveTime:
        // Outside the archive, by taken day from the newest on.
        if (!archive || unordered)
            return ReadByTakenDay(members, parameters, before, size, order);
        if (order.archiveSecondsOf && (size > 0 || !before.isNull()))
            if (auto page = ReadArchiveInRuns(parameters, before, size, order))
                return std::move(*page);
        return ReadArchived(parameters);
    case SectionPageOrder::Folder:
    case SectionPageOrder::Format:
    case SectionPageOrder::Camera:
        return ReadInRuns(members, parameters, before, size, order);
    case SectionPageOrder::Place:
        return ReadByPlace(members, parameters, before, size, order.direction0);
    case SectionPageOrder::ImportDay:
        return ReadByImportDay(members, parameters, before, size, order.direction0, order.sectionCount);
    case SectionPageOrder::TakenDay:
        return ReadByTakenDayOrder(members, parameters, before, size, order, unordered);
    case SectionPageOrder::Cluster:
        // Pages by cluster are the similar-photo store's; the catalogue has no clusters to cut at.
        throw std::invalid_argument("The catalogue reads no page by similar-photo cluster");
    }
    throw std::invalid_argument("No page order has the key " + std::to_string(static_cast<int>(order.key)));
}

SectionPage SectionPageReader::ReadByTakenDayOrder(QString const& members, QueryParameters const& parameters,
                                                   QString const& before, int size, SectionPageOrder const& order,
                                                   bool unordered) const
{
    if (!order.direction0)
        return ReadByTakenDayForward(members, parameters, before, size);
    if (order.walkOnce && !unordered && size > 0)
        if (auto page = ReadInOneWalk(members, parameters, before, size))
            return std::move(*page);
    return ReadByTakenDay(members, parameters, before, size, order);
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

int SectionPageReader::RunCount(QString const& members, QueryParameters const& parameters, Run const& run) const
{
    QueryParameters all = parameters;
    all.insert(all.end(), run.parameters.begin(), run.parameters.end());
    auto reader =
        m_connection.Read(QStringLiteral("SELECT count(*) ") + members + QStringLiteral(" AND ") + run.condition, true);
    reader->Exec(all);
    return reader->Next() ? reader->Value(0).toInt() : 0;
}

int SectionPageReader::ReadPlainPaths(QString const& members, QueryParameters const& parameters, Run const& run,
                                      int limit, RunCursor& cursor, SectionPage& page) const
{
    if (cursor.inside && (cursor.timeOfDay.isNull() || !IsPlain(QByteArray::fromHex(cursor.path.toLatin1()))))
        return 0;
    // Past the cursor: the rest of its time of day from its path on, then the earlier times; each a
    // range of the index, whose order the engine keeps but for the ids of a path. Within one time of
    // day the time is left out of the order, and the path is bound as the text it is: the engine
    // sorts the whole time of day otherwise.
    QString const order = QStringLiteral(" ORDER BY %1 DESC, %2, d.id LIMIT :limit").arg(TimeOfDay(), STORED_PATH);
    std::vector<std::pair<QString, QString>> segments;
    if (!cursor.inside) {
        segments.emplace_back(QStringLiteral(" AND %1 > ''").arg(TimeOfDay()), order);
    } else {
        segments.emplace_back(QStringLiteral(" AND %1 = :past_time AND %2 >= :past_path AND ( %2 > :past_path OR "
                                             "d.id > :past_id )")
                                  .arg(TimeOfDay(), STORED_PATH),
                              QStringLiteral(" ORDER BY %1, d.id LIMIT :limit").arg(STORED_PATH));
        segments.emplace_back(QStringLiteral(" AND %1 < :past_time").arg(TimeOfDay()), order);
    }
    QueryParameters all = parameters;
    all.insert(all.end(), run.parameters.begin(), run.parameters.end());
    all.emplace_back(":past_time", cursor.timeOfDay.isNull() ? QVariant(QString("")) : cursor.timeOfDay);
    all.emplace_back(":past_path", QString::fromLatin1(QByteArray::fromHex(cursor.path.toLatin1())));
    all.emplace_back(":past_id", cursor.id);
    all.emplace_back(":limit", limit);
    // A path stored as bytes follows every text of its time of day in the index, whatever the text
    // that a listing reads of it: the last path of the time of day tells whether it holds one.
    auto lastPath = m_connection.Read(
        QStringLiteral("SELECT typeof(coalesce(path, '')) FROM data WHERE %1 = :time ORDER BY coalesce(path, '') "
                       "DESC LIMIT 1")
            .arg(DatabaseArtifact::TimeOfDayOf(QStringLiteral("date_time"))),
        true);
    QString checked;
    PlaceNameReader places(m_connection, m_localeId);
    int read = 0;
    for (auto const& [segment, segmentOrder] : segments) {
        if (limit >= 0 && read >= limit)
            break;
        all.back().second = limit < 0 ? -1 : limit - read;
        auto reader = m_connection.Read(RECORD_COLUMNS +
                                            QStringLiteral(", %1 TIME_OF_DAY, CAST(%2 AS BLOB) PATH_KEY, typeof(%2) "
                                                           "PATH_TYPE ")
                                                .arg(TimeOfDay(), STORED_PATH) +
                                            members + QStringLiteral(" AND ") + run.filter + segment + segmentOrder,
                                        true);
        reader->Exec(all);
        ItemRowReader row(*reader, "ID", true);
        int const geoId = reader->IndexOf("GEO_ID", true);
        int const id = reader->IndexOf("ID", true);
        int const timeOfDay = reader->IndexOf("TIME_OF_DAY", true);
        int const pathKey = reader->IndexOf("PATH_KEY", true);
        int const pathType = reader->IndexOf("PATH_TYPE", true);
        while (reader->Next()) {
            QString const time = reader->Value(timeOfDay).toString();
            if (time != checked) {
                lastPath->Exec({{":time", time}});
                if (!lastPath->Next() || lastPath->Text(0) != QLatin1String("text"))
                    return read;
                checked = time;
            }
            QByteArray const bytes = reader->Value(pathKey).toByteArray();
            if (reader->Text(pathType) != QLatin1String("text") || !IsPlain(bytes))
                return read;
            QVariant const geo = reader->Value(geoId);
            AddRow(page.records, row, geo.toULongLong(), places.Find(geo));
            ++read;
            cursor.run = run.key;
            cursor.inside = true;
            cursor.timeOfDay = time;
            cursor.path = BytesKey(bytes);
            cursor.id = reader->Value(id).toString();
        }
    }
    return read;
}

int SectionPageReader::ReadRun(QString const& members, QueryParameters const& parameters, Run const& run, bool largest,
                               int size, RunCursor& cursor, SectionPage& page) const
{
    int const plain = largest && size != 0 ? ReadPlainPaths(members, parameters, run, size, cursor, page) : 0;
    if (size >= 0 && plain >= size)
        return plain;
    int const limit = size < 0 ? -1 : size - plain;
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
    return plain + read;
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
