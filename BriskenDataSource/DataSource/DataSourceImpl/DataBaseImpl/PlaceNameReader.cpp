#include "BriskenDataSource/DataSource/DataSourceImpl/DataBaseImpl/PlaceNameReader.h"

namespace Kelvor::Brisken {

namespace {

// The place columns of the listings of the schema, for one place.
QString const PLACE_NAMES = QStringLiteral(
    "SELECT COALESCE(t.description, p.name) GEO_PLACE_NAME, COALESCE(t1.description, p1.name) GEO_COUNTRY_NAME "
    "FROM Place p LEFT JOIN Place p1 ON p1.id = p.country LEFT JOIN Translation t on t.placeId = p.id AND "
    "t.localeId = :id_locale_place LEFT JOIN Translation t1 on t1.placeId = p1.id AND t1.localeId = "
    ":id_locale_country WHERE p.id = :geo_id");

} // namespace

PlaceNameReader::PlaceNameReader(Ambrel::IDataBaseConnection const& connection, int localeId)
    : m_connection(connection), m_localeId(localeId)
{}

PlaceNameReader::~PlaceNameReader() = default;

PlaceNameReader::Names const& PlaceNameReader::Find(QVariant const& geoId)
{
    if (geoId.isNull())
        return m_none;
    qulonglong const id = geoId.toULongLong();
    auto const found = m_names.find(id);
    if (found != m_names.end())
        return found->second;
    return LookUp(id);
}

PlaceNameReader::Names const& PlaceNameReader::LookUp(qulonglong geoId)
{
    if (!m_reader)
        m_reader = m_connection.Read(PLACE_NAMES, true);
    m_reader->Exec({{":geo_id", static_cast<qlonglong>(geoId)},
                    {":id_locale_place", m_localeId},
                    {":id_locale_country", m_localeId}});
    Names names;
    if (m_reader->Next()) {
        names.place = m_reader->Text(0);
        names.country = m_reader->Text(1);
    }
    return m_names.emplace(geoId, std::move(names)).first->second;
}

} // namespace Kelvor::Brisken
