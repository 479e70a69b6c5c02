/*
 * Runs the catalogue's search statements and puts their rows into the caller's container. There
 * are two kinds of request: GetChildData lists the items of a virtual search folder, whose id
 * carries the search key in front of a fixed GUID, and the Search methods produce suggestions with
 * names and counts for a typed text or a date interval. Folder requests add item rows to the
 * container, while suggestions are gathered in a vector and handed over at once. Each query runs
 * inside Frame::Read under its own label.
 */
#include "BriskenDataSource/DataSource/SearchSourceImpl/SearchImpl/SearchImpl.h"

#include "BriskenDataSource/DatabaseArtifact/DatabaseArtifact.h"
#include "BriskenDataSource/StoreFrame.h"

#include "BriskenInt/SystemID.h"
#include "BriskenUtil/SearchHelper.h"

namespace Kelvor::Brisken {

namespace {

namespace Frame = StoreFrame;

// Values bound to the ":type" parameter, by which one shared statement serves both the photo and
// the album folder.
constexpr int PHOTO_TYPE = 0;
constexpr int ALBUM_TYPE = 2;

// The search key: the characters of the folder id in front of the first occurrence of the GUID.
QString SearchKey(ISearchBaseContainer const& container, QString const& guid)
{
    // For an id made of "beach" and the GUID, indexOf gives 5 and left(5) gives "beach". Without
    // the GUID indexOf gives -1, and left then returns the whole id; GetChildData rules this out
    // by testing for the GUID before it picks a method.
    QString const& id = container.GetId();
    return id.left(id.indexOf(guid));
}

// One suggestion statement: one record a row, handed to the carrier after the last row, so that a
// failure leaves the carrier without any.
template <class MakeRecord>
void Suggest(Ambrel::IDataBaseConnection& connection, char const* label, QString const& statement,
             Ambrel::QueryParameters const& parameters, ISearchBaseContainer& container, MakeRecord&& makeRecord)
{
    Frame::Read(label, [&] {
        // Kept outside the container until the loop is done. A statement without rows still hands
        // over an empty vector.
        std::vector<SearchInfoRecord> records;
        auto reader = connection.Read(statement, true);
        reader->Exec(parameters);
        // Works in two stages: makeRecord looks up the column indexes once after Exec and returns
        // a second function, which is then called for each row. This avoids a lookup by name per
        // row.
        auto const record = makeRecord(*reader);
        while (reader->Next())
            records.push_back(record(*reader));
        container.SetSearchInfo(std::move(records));
    });
}

// Records of "NAME" and "CNT" of the given type.
auto NameCount(SearchInfoRecord::RecordType type)
{
    // The type is captured by value in both lambdas, and the indexes in the inner one, because
    // each outlives the call that made it. Id, place id and dates stay empty in these records.
    return [type](Ambrel::ISQLReader const& reader) {
        int const name = reader.IndexOf("NAME", true);
        int const count = reader.IndexOf("CNT", true);
        return [=](Ambrel::ISQLReader const& row) {
            return SearchInfoRecord(row.Value(name).toString(), type, row.Value(count).toInt(), QString(), 0, {});
        };
    };
}

// Records of a place: "ID" is its geo place id.
auto PlaceRecord(Ambrel::ISQLReader const& reader)
{
    // Already has the form that Suggest expects of makeRecord, so it is passed by address, whereas
    // NameCount has to be called with a type first.
    int const id = reader.IndexOf("ID", true);
    int const name = reader.IndexOf("NAME", true);
    int const count = reader.IndexOf("CNT", true);
    return [=](Ambrel::ISQLReader const& row) {
        return SearchInfoRecord(row.Value(name).toString(), SearchInfoRecord::Place, row.Value(count).toInt(),
                                QString(), row.Value(id).toULongLong(), {});
    };
}

} // namespace

// Shares ownership of the connection with the caller.
std::unique_ptr<SearchImpl> SearchImpl::Create(SP<Ambrel::IDataBaseConnection> const& connection)
{
    return std::make_unique<SearchImpl>(connection);
}

SearchImpl::SearchImpl(SP<Ambrel::IDataBaseConnection> const& connection) : DatabaseUser(connection)
{}

SearchImpl::~SearchImpl() = default;

void SearchImpl::GetChildData(ISearchBaseContainer& container) const
{
    QString const& id = container.GetId();
    // The first GUID found in the id decides. An id with none of them runs no query and leaves the
    // container as it was.
    if (id.contains(SystemID::SearchPhotos))
        GetSearchPhotos(container);
    else if (id.contains(SystemID::SearchAlbums))
        GetSearchAlbums(container);
    else if (id.contains(SystemID::SearchPlaces))
        GetSearchPlaces(container);
    else if (id.contains(SystemID::SearchPhotosByDate))
        GetSearchPhotosByDate(container);
}

void SearchImpl::GetSearchPhotos(ISearchBaseContainer& container) const
{
    Frame::Read("SearchImpl: Get search photos", [&] {
        auto reader = m_connection->Read(DatabaseArtifact::SelectSingleDataByNameAndType, true);
        // The place and country names are looked up under separate parameters, but both get the
        // current locale.
        reader->Exec({{":name", SearchKey(container, SystemID::SearchPhotos)},
                      {":type", PHOTO_TYPE},
                      {":id_locale_place", m_localeId},
                      {":id_locale_country", m_localeId}});
        Frame::AddItemRows(*reader, container, "GEO_PLACE_NAME", "GEO_COUNTRY_NAME");
    });
}

void SearchImpl::GetSearchAlbums(ISearchBaseContainer& container) const
{
    Frame::Read("SearchImpl: Get search albums", [&] {
        auto reader = m_connection->Read(DatabaseArtifact::SelectSingleDataByNameAndType, true);
        // The same statement as for photos; only the GUID that ends the key and the type differ.
        reader->Exec({{":name", SearchKey(container, SystemID::SearchAlbums)},
                      {":type", ALBUM_TYPE},
                      {":id_locale_place", m_localeId},
                      {":id_locale_country", m_localeId}});
        reader->IndexOf("GEO_ID", true);
        Frame::AddItemRows(*reader, container, QString(), QString());
    });
}

// Here the key is a number, the geo place id that PlaceRecord put into the suggestion, and not a
// text.
void SearchImpl::GetSearchPlaces(ISearchBaseContainer& container) const
{
    Frame::Read("SearchImpl: Get search place data", [&] {
        bool isNumber = false;
        qlonglong const place = SearchKey(container, SystemID::SearchPlaces).toLongLong(&isNumber);
        // A key of "42" binds 42. A key that is no number binds 0, and both statements still run.
        Ambrel::QueryParameters const parameters = {{":id_place", isNumber ? place : 0}, {":id_locale", m_localeId}};
        // The id may denote a city or a country, so both statements are tried with the same
        // parameters. Their rows go into the same container, those of the city first.
        for (QString const* statement : {&DatabaseArtifact::SelectDataByCity, &DatabaseArtifact::SelectDataByCountry}) {
            auto reader = m_connection->Read(*statement, true);
            reader->Exec(parameters);
            Frame::AddItemRows(*reader, container, "PLACE_NAME", "COUNTRY_NAME");
        }
    });
}

void SearchImpl::GetSearchPhotosByDate(ISearchBaseContainer& container) const
{
    Frame::Read("DataBaseImpl: Search by date", [&] {
        // The key is a text of dates, which is parsed first and then widened to an interval of
        // date-times for the comparison in the statement.
        auto const interval = SearchHelper::ToDateTimeInterval(
            SearchHelper::StrToDates(SearchKey(container, SystemID::SearchPhotosByDate)));
        // Leaves only the lambda: for a text that yields no valid interval nothing is queried and
        // no item is added.
        if (!interval.first.isValid() || !interval.second.isValid())
            return;
        auto reader = m_connection->Read(DatabaseArtifact::SelectPhotoByDate, true);
        reader->Exec({{":from_date", interval.first},
                      {":to_date", interval.second},
                      {":id_locale_place", m_localeId},
                      {":id_locale_country", m_localeId}});
        Frame::AddItemRows(*reader, container, "GEO_PLACE_NAME", "GEO_COUNTRY_NAME");
    });
}

void SearchImpl::SearchPhotos(ISearchBaseContainer& container) const
{
    // The records carry the name and the count of each row. The locale is not bound, unlike in the
    // suggestions for tags and places.
    Suggest(*m_connection, "SearchImpl: SearchPhotos", DatabaseArtifact::SelectSearchPhotos,
            {{":search_str", container.GetSearchStr()}}, container, NameCount(SearchInfoRecord::Photo));
}

void SearchImpl::SearchAlbums(ISearchBaseContainer& container) const
{
    Suggest(*m_connection, "SearchImpl: SearchAlbums", DatabaseArtifact::SelectSearchAlbums,
            {{":search_str", container.GetSearchStr()}}, container, NameCount(SearchInfoRecord::Album));
}

void SearchImpl::SearchTags(ISearchBaseContainer& container) const
{
    // The container's id serves as the parent id here, not as a folder id with a search key.
    Suggest(*m_connection, "SearchImpl: SearchTags", DatabaseArtifact::SelectSearchTags,
            {{":search_str", container.GetSearchStr()}, {":id_locale", m_localeId}, {":id_parent", container.GetId()}},
            container, [](Ambrel::ISQLReader const& reader) {
                // Uses its own record function because the rows are read without a count. The
                // count is therefore 0, and the tag's id goes into the text id, where places use
                // the numeric one.
                int const id = reader.IndexOf("ID", true);
                int const name = reader.IndexOf("NAME", true);
                return [=](Ambrel::ISQLReader const& row) {
                    return SearchInfoRecord(row.Value(name).toString(), SearchInfoRecord::Tag, 0,
                                            row.Value(id).toString(), 0, {});
                };
            });
}

void SearchImpl::SearchCities(ISearchBaseContainer& container) const
{
    // The city's id travels in the numeric place field of the record. SearchCountries differs only
    // in its statement.
    Suggest(*m_connection, "SearchImpl: SearchCities", DatabaseArtifact::SelectSearchCities,
            {{":search_str", container.GetSearchStr()}, {":id_locale", m_localeId}}, container, &PlaceRecord);
}

void SearchImpl::SearchCountries(ISearchBaseContainer& container) const
{
    Suggest(*m_connection, "SearchImpl: SearchCountries", DatabaseArtifact::SelectSearchCountries,
            {{":search_str", container.GetSearchStr()}, {":id_locale", m_localeId}}, container, &PlaceRecord);
}

void SearchImpl::SearchPhotoByDate(ISearchBaseContainer& container) const
{
    Frame::Read("SearchImpl: Search by date", [&] {
        auto const& interval = container.GetSearchDates();
        std::vector<SearchInfoRecord> records;
        // An invalid start or end skips the query, but the container still receives an empty list
        // below. GetSearchPhotosByDate, in contrast, does not touch its container then.
        if (interval.first.isValid() && interval.second.isValid()) {
            auto reader = m_connection->Read(DatabaseArtifact::SelectSearchPhotoByDate, true);
            reader->Exec({{":from_date", interval.first}, {":to_date", interval.second}});
            int const count = reader->IndexOf("CNT", true);
            while (reader->Next()) {
                int const photos = reader->Value(count).toInt();
                // A count of 0 must not become a suggestion. A row with 12 gives one record
                // "Photo" with 12 photos; a row with 0 gives none and ends the loop, so later rows
                // are not read.
                if (photos <= 0)
                    break;
                // The record keeps only the calendar dates; the times of day served the query
                // alone.
                records.emplace_back("Photo", SearchInfoRecord::Photo, photos, QString(), 0,
                                     std::make_pair(interval.first.date(), interval.second.date()));
            }
        }
        container.SetSearchInfo(std::move(records));
    });
}

} // namespace Kelvor::Brisken
