/*
 * Answers the catalogue's search requests by running one store method per request. Each request
 * builds a fresh carrier, sets its inputs, passes it to the store and returns a copy of what the
 * store left in it, so requests share nothing but the store and the locale set on it. Inputs must
 * be set before the store call, since the store reads them from the carrier.
 */
#include "BriskenDataSource/DataSource/SearchSourceImpl/SearchSource.h"

#include "BriskenDataSource/DataSource/SearchSourceImpl/SearchIntermediary.h"

#include "BriskenInt/SystemID.h"
#include "BriskenUtil/SearchHelper.h"

namespace Kelvor::Brisken {

std::unique_ptr<IDataSource> SearchSource::Create(std::unique_ptr<SearchImpl>&& store)
{
    return std::make_unique<SearchSource>(std::move(store));
}

SearchSource::SearchSource(std::unique_ptr<SearchImpl>&& store) : m_store(std::move(store))
{}

SearchSource::~SearchSource() = default;

DataModels SearchSource::GetChildDataSimple(QString const& id, bool) const
{
    SearchIntermediary carrier;
    carrier.SetId(id);
    m_store->GetChildData(carrier);
    return carrier.GetData();
}

DataModels SearchSource::GetChildrenWithGeo(QString const& id, bool archive) const
{
    return GetChildDataSimple(id, archive);
}

// Only the end of the id is compared, so an id with any prefix before the album search suffix
// still counts; all other ids give Album.
ItemType SearchSource::GetType(QString const& id) const
{
    return id.endsWith(SystemID::SearchAlbums) ? ItemType::Tag : ItemType::Album;
}

void SearchSource::SetLocale(std::string const& locale)
{
    m_store->SetLocale(locale);
}

// The shared path of the searches that need a text alone; `search` picks the store method to run
// on the carrier.
std::vector<SearchInfoRecord> SearchSource::SearchText(QString const& text,
                                                       void (SearchImpl::*search)(ISearchBaseContainer&) const) const
{
    SearchIntermediary carrier;
    carrier.SetSearchStr(text);
    ((*m_store).*search)(carrier);
    return carrier.GetSearchInfo();
}

std::vector<SearchInfoRecord> SearchSource::SearchPhotos(QString const& text) const
{
    return SearchText(text, &SearchImpl::SearchPhotos);
}

std::vector<SearchInfoRecord> SearchSource::SearchAlbums(QString const& text) const
{
    return SearchText(text, &SearchImpl::SearchAlbums);
}

// Does not go through SearchText, because the store needs the parent id beside the text.
std::vector<SearchInfoRecord> SearchSource::SearchTags(QString const& parentId, QString const& text) const
{
    SearchIntermediary carrier;
    carrier.SetId(parentId);
    carrier.SetSearchStr(text);
    m_store->SearchTags(carrier);
    return carrier.GetSearchInfo();
}

std::vector<SearchInfoRecord> SearchSource::SearchCities(QString const& text) const
{
    return SearchText(text, &SearchImpl::SearchCities);
}

std::vector<SearchInfoRecord> SearchSource::SearchCountries(QString const& text) const
{
    return SearchText(text, &SearchImpl::SearchCountries);
}

// The carrier holds date-times, so the two days are first turned into an interval.
std::vector<SearchInfoRecord> SearchSource::SearchPhotoByDate(QDate const& from, QDate const& to) const
{
    auto const interval = SearchHelper::ToDateTimeInterval({from, to});
    SearchIntermediary carrier;
    carrier.SetSearchDates(interval.first, interval.second);
    m_store->SearchPhotoByDate(carrier);
    return carrier.GetSearchInfo();
}

} // namespace Kelvor::Brisken
