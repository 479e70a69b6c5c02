#include "BriskenDataSource/DataSource/DataSourceImpl/DataBaseImpl/SectionPageReader.h"

#include "BriskenDataSource/DataSource/DataSourceImpl/DataBaseImpl/DataBaseImpl.h"
#include "BriskenDataSource/DataSource/DataSourceImpl/DataBaseImpl/PlaceNameReader.h"
#include "BriskenDataSource/ItemRowReader.h"
#include "BriskenDataSource/StoreFrame.h"

#include "BriskenInt/SystemID.h"

namespace Kelvor::Brisken {

namespace {

using Ambrel::QueryParameters;

// The folder's members, each found from its own memberships, so that the engine can walk the
// items in the order of the taken-time index and stop at the page's end.
QString const FOLDER_MEMBERS = QStringLiteral(
    "FROM data d WHERE d.is_deleted = :is_deleted AND EXISTS ( SELECT 1 FROM child c WHERE c.child = d.id AND "
    "c.id = :id )");

QString const BEFORE = QStringLiteral(" AND d.date_time < :before");
QString const FROM = QStringLiteral(" AND d.date_time >= :from");
// The rest of a section: the photos without a taken time sort below every day.
QString const REST_BEFORE = QStringLiteral(" AND ( d.date_time < :before OR d.date_time IS NULL )");

bool IsDigit(QChar c)
{
    return c >= QLatin1Char('0') && c <= QLatin1Char('9');
}

// The "yyyy-MM-dd" that starts a stored taken time; null for a text of another form, which the page
// cut cannot bound by its day.
QString DayOf(QString const& taken)
{
    if (taken.size() < 10 || taken[4] != QLatin1Char('-') || taken[7] != QLatin1Char('-'))
        return {};
    for (int i : {0, 1, 2, 3, 5, 6, 8, 9})
        if (!IsDigit(taken[i]))
            return {};
    return taken.left(10);
}

void AddRow(DataModels& records, ItemRowReader& row, unsigned long long geoId, PlaceNameReader::Names const& names)
{
    records.push_back(row.Item(geoId, names.place, names.country));
}

} // namespace

SectionPageReader::SectionPageReader(Ambrel::IDataBaseConnection const& connection, int localeId)
    : m_connection(connection), m_localeId(localeId)
{}

SectionPage SectionPageReader::Read(QString const& folderId, bool archive, QString const& before, int size) const
{
    // The photos in no album are no folder's members: they are found by their own memberships too.
    bool const unordered = folderId == SystemID::Unordered;
    QString const members =
        unordered ? QStringLiteral("FROM data d WHERE ") + DataBaseImpl::UnorderedCondition() : FOLDER_MEMBERS;
    QueryParameters parameters = unordered ? DataBaseImpl::UnorderedParameters()
                                           : QueryParameters{{":is_deleted", archive ? 1 : 0}, {":id", folderId}};
    bool const bounded = !before.isNull();
    if (bounded)
        parameters.emplace_back(":before", before);
    SectionPage page;
    QString const day = size > 0 ? DayOf(Boundary(members, parameters, bounded, size)) : QString();
    QString range;
    if (day.isNull()) {
        range = bounded ? REST_BEFORE : QString();
        page.last = true;
    } else {
        range = (bounded ? BEFORE : QString()) + FROM;
        parameters.emplace_back(":from", day);
        page.next = day;
    }
    ReadRecords(members + range, parameters, page);
    ReadDayCounts(members + range, parameters, page);
    return page;
}

QString SectionPageReader::Boundary(QString const& members, QueryParameters const& parameters, bool bounded,
                                    int size) const
{
    auto reader =
        m_connection.Read(QStringLiteral("SELECT d.date_time DATE_TIME ") + members + (bounded ? BEFORE : QString()) +
                              QStringLiteral(" ORDER BY d.date_time DESC LIMIT 1 OFFSET :offset"),
                          true);
    QueryParameters withOffset = parameters;
    withOffset.emplace_back(":offset", size - 1);
    reader->Exec(withOffset);
    if (!reader->Next())
        return {};
    QVariant const value = reader->Value(0);
    return value.isNull() ? QString() : value.toString();
}

void SectionPageReader::ReadRecords(QString const& selection, QueryParameters const& parameters,
                                    SectionPage& page) const
{
    auto reader = m_connection.Read(
        QStringLiteral("SELECT d.ID ID, d.name NAME, d.type TYPE, d.path PATH, d.date_time DATE_TIME , d.file_size "
                       "FILE_SIZE, d.import_time IMPORT_DATE_TIME, d.geo_id GEO_ID ") +
            selection,
        true);
    reader->Exec(parameters);
    ItemRowReader row(*reader, "ID", true);
    PlaceNameReader places(m_connection, m_localeId);
    int const geoId = reader->IndexOf("GEO_ID", true);
    while (reader->Next()) {
        QVariant const geo = reader->Value(geoId);
        AddRow(page.records, row, geo.toULongLong(), places.Find(geo));
    }
}

void SectionPageReader::ReadDayCounts(QString const& selection, QueryParameters const& parameters,
                                      SectionPage& page) const
{
    auto reader = m_connection.Read(QStringLiteral("SELECT substr(d.date_time, 1, 10) DAY, count(*) CNT ") + selection +
                                        QStringLiteral(" GROUP BY 1"),
                                    true);
    reader->Exec(parameters);
    while (reader->Next()) {
        QVariant const day = reader->Value(0);
        page.dayCounts.emplace_back(day.isNull() ? QString() : day.toString(), reader->Value(1).toInt());
    }
}

SectionPage DataBaseImpl::GetChildrenPage(QString const& id, bool archive, QString const& before, int size) const
{
    SectionPage page;
    StoreFrame::Read("DataBaseImpl: Get children page",
                     [&] { page = SectionPageReader(*m_connection, m_localeId).Read(id, archive, before, size); });
    return page;
}

} // namespace Kelvor::Brisken
