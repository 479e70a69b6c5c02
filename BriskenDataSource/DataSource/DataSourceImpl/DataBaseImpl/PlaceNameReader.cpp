/*
 * Finds names for geo ids from the cheapest source to the dearest: the slot of recent ids, the map
 * of ids already seen, then a query whose result goes into the map. An id that names no place is
 * kept as well, so it is not queried again. The references that Find returns point into the reader
 * and must not outlive it.
 */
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

qulonglong PlaceNameReader::IdOf(QVariant const& geoId)
{
    // The engine gives integers as qlonglong, which toULongLong casts.
    if (geoId.userType() == QMetaType::LongLong)
        return static_cast<qulonglong>(*static_cast<qlonglong const*>(geoId.constData()));
    return geoId.toULongLong();
}

PlaceNameReader::Names const& PlaceNameReader::Find(QVariant const& geoId)
{
    if (geoId.isNull())
        return m_none;
    qulonglong const id = IdOf(geoId);
    // Ids 1000 and 1512 share slot 488 and displace each other there, but both stay in the map.
    Recent& recent = m_recent[id % RECENT];
    // An unused slot has id 0, so the null pointer is what keeps it from answering for a real id
    // 0.
    if (recent.names && recent.id == id)
        return *recent.names;
    auto const found = m_names.find(id);
    Names const& names = found != m_names.end() ? found->second : LookUp(id);
    // The map's elements stay where they are while it grows.
    recent = {id, &names};
    return names;
}

PlaceNameReader::Names const& PlaceNameReader::LookUp(qulonglong geoId)
{
    if (!m_reader)
        m_reader = m_connection.Read(PLACE_NAMES, true);
    // The cast undoes the one in IdOf: a stored -1 is bound as -1 again, not as a huge unsigned
    // number.
    m_reader->Exec({{":geo_id", static_cast<qlonglong>(geoId)},
                    {":id_locale_place", m_localeId},
                    {":id_locale_country", m_localeId}});
    Names names;
    if (m_reader->Next()) {
        names.place = m_reader->Text(0);
        names.country = m_reader->Text(1);
    }
    // Find calls this only after the map's search failed, so the emplace adds a new element.
    return m_names.emplace(geoId, std::move(names)).first->second;
}

} // namespace Kelvor::Brisken
