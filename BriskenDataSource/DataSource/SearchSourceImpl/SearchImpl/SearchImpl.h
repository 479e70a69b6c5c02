#pragma once

#include "BriskenDataSource/DataSource/SearchSourceImpl/ISearchBaseContainer.h"
#include "BriskenDataSource/DatabaseUser.h"

#include <memory>

namespace Kelvor::Brisken {

// The search store: the contents of the virtual search folders (photos or albums of one name,
// photos of a place, photos of a range of days) and the suggestions for a typed text or a date
// range. It only reads; the search text reaches SQL only as a bound value.
class SearchImpl : public DatabaseUser {
public:
    static std::unique_ptr<SearchImpl> Create(SP<Ambrel::IDataBaseConnection> const& connection);
    explicit SearchImpl(SP<Ambrel::IDataBaseConnection> const& connection);
    ~SearchImpl() override;

    // The contents of the search folder whose id the carrier holds; nothing for other ids.
    void GetChildData(ISearchBaseContainer& container) const;
    void GetSearchPhotos(ISearchBaseContainer& container) const;
    void GetSearchAlbums(ISearchBaseContainer& container) const;
    void GetSearchPlaces(ISearchBaseContainer& container) const;
    void GetSearchPhotosByDate(ISearchBaseContainer& container) const;

    void SearchPhotos(ISearchBaseContainer& container) const;
    void SearchAlbums(ISearchBaseContainer& container) const;
    void SearchTags(ISearchBaseContainer& container) const;
    void SearchCities(ISearchBaseContainer& container) const;
    void SearchCountries(ISearchBaseContainer& container) const;
    void SearchPhotoByDate(ISearchBaseContainer& container) const;
};

} // namespace Kelvor::Brisken
