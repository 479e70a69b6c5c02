/*
 * Reads countries and their photos from the catalogue database and puts the rows into the carrier
 * of the call. The carrier's id selects what is read: SystemID::Places itself stands for the
 * folder, while a country id is a decimal number followed by that same text. AddCountryRows builds
 * such ids and GetPlaceId takes them apart, so the two must keep the same format. Queries that
 * return names also bind the current locale, which has to be set before the call.
 */
#include "BriskenDataSource/DataSource/PlaceSourceImpl/PlaceImpl/PlaceImpl.h"

#include "BriskenDataSource/DatabaseArtifact/DatabaseArtifact.h"
#include "BriskenDataSource/StoreFrame.h"

#include "BriskenInt/SystemID.h"

namespace Kelvor::Brisken {

namespace {

namespace Frame = StoreFrame;

constexpr int PLACE_TYPE = 3;
constexpr int PLACES_FOLDER_TYPE = 4;

// The geo place id in front of the Places GUID; 0 for text that is no number.
qlonglong GetPlaceId(IPlaceBaseContainer const& container)
{
    // Only the length of the suffix is used: for the id made of 57 and the Places text, cutting
    // that many characters off the end leaves "57", which gives 57.
    QString const& id = container.GetId();
    bool ok = false;
    qlonglong const place = id.left(id.size() - SystemID::Places.size()).toLongLong(&ok);
    return ok ? place : 0;
}

void AddCountryRows(Ambrel::ISQLReader& reader, IPlaceBaseContainer& container)
{
    // Taken once before the loop, so all countries of one call carry the same date.
    QDateTime const callTime = QDateTime::currentDateTime();
    // Column positions are the same for each row, so they are looked up once, ahead of the loop.
    int const id = reader.IndexOf("ID", true);
    int const name = reader.IndexOf("NAME", true);
    while (reader.Next())
        container.AddData(QString::number(reader.Value(id).toLongLong()) + SystemID::Places,
                          reader.Value(name).toString(), PLACE_TYPE, QString(), callTime, 0, QDateTime(), 0, QString(),
                          QString());
}

} // namespace

std::unique_ptr<PlaceImpl> PlaceImpl::Create(SP<Ambrel::IDataBaseConnection> const& connection)
{
    return std::make_unique<PlaceImpl>(connection);
}

PlaceImpl::PlaceImpl(SP<Ambrel::IDataBaseConnection> const& connection) : DatabaseUser(connection)
{}

PlaceImpl::~PlaceImpl() = default;

void PlaceImpl::GetChildData(IPlaceBaseContainer& container) const
{
    // The comparison is exact. A country id merely ends with the Places text, so it goes to the
    // other branch.
    if (container.GetId() == SystemID::Places)
        GetPlaces(container);
    else
        GetPlaceData(container);
}

void PlaceImpl::GetPlaces(IPlaceBaseContainer& container) const
{
    Frame::Read("PlaceImpl: Get places", [&] {
        auto reader = m_connection->Read(DatabaseArtifact::SelectAllCountries, true);
        reader->Exec({{":id_locale", m_localeId}});
        AddCountryRows(*reader, container);
    });
}

void PlaceImpl::GetPlaceData(IPlaceBaseContainer& container) const
{
    Frame::Read("PlaceImpl: Get place data", [&] {
        auto reader = m_connection->Read(DatabaseArtifact::SelectDataByCountry, true);
        // An id without a leading number binds 0 here; the query still runs and its result decides
        // what is added.
        reader->Exec({{":id_place", GetPlaceId(container)}, {":id_locale", m_localeId}});
        Frame::AddItemRows(*reader, container, "PLACE_NAME", "COUNTRY_NAME");
    });
}

void PlaceImpl::GetChildrenCount(IPlaceBaseContainer& container) const
{
    Frame::Read("PlaceImpl: Get children count", [&] {
        auto reader = m_connection->Read(DatabaseArtifact::SelectCountryChildrenCount, true);
        reader->Exec({{":id_place", GetPlaceId(container)}});
        // When no row comes back the carrier keeps the count it had, which is 0 for a new
        // PlaceIntermediary.
        if (reader->Next())
            container.SetChildrenCount(reader->Value(0).toInt());
    });
}

void PlaceImpl::GetChildDataAttributes(IPlaceBaseContainer& container, int attribute,
                                       std::map<QString, QString>& values) const
{
    Frame::Read("PlaceImpl: Get children attributes", [&] {
        auto reader = m_connection->Read(DatabaseArtifact::SelectCountryDataAttribute, true);
        reader->Exec({{":id_place", GetPlaceId(container)}, {":id_attr", attribute}});
        int const id = reader->IndexOf("ID_DATA", true);
        int const value = reader->IndexOf("VALUE", true);
        // The map is keyed by photo id, so if an id came back in several rows, the value of the
        // last row would stand.
        while (reader->Next())
            values[reader->Value(id).toString()] = reader->Value(value).toString();
    });
}

void PlaceImpl::GetData(IPlaceBaseContainer& container) const
{
    // The folder has no row of its own to read: its item is put together below without a query.
    if (container.GetId() != SystemID::Places) {
        GetPlace(container);
        return;
    }
    container.AddData(SystemID::Places, "Places", PLACES_FOLDER_TYPE, QString(), QDateTime::currentDateTime(), 0,
                      QDateTime(), 0, QString(), QString());
}

void PlaceImpl::GetPlace(IPlaceBaseContainer& container) const
{
    Frame::Read("PlaceImpl: Get place", [&] {
        auto reader = m_connection->Read(DatabaseArtifact::SelectCountry, true);
        reader->Exec({{":id_place", GetPlaceId(container)}, {":id_locale", m_localeId}});
        // Using the same row code as the country list gives a single country the same id and type
        // as its entry in that list. If no row matches, nothing is added, and PlaceSource::GetData
        // turns the empty carrier into an exception.
        AddCountryRows(*reader, container);
    });
}

} // namespace Kelvor::Brisken
