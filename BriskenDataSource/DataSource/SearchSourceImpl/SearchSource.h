/*
 * Declares a data source that turns calls with plain arguments into calls of the store it owns.
 * Folder contents and suggestions take the same way through that store, and the locale is passed
 * on to it as well, so it affects later reads.
 */
#pragma once

#include "BriskenDataSource/DataSource/DataSourceBase.h"
#include "BriskenDataSource/DataSource/SearchSourceImpl/SearchImpl/SearchImpl.h"

#include <memory>

namespace Kelvor::Brisken {

// The catalogue source of the search folders and of the search suggestions, over the search store.
class SearchSource : public DataSourceBase {
public:
    // Takes over the store, which must not be null, as the methods use it without a check.
    static std::unique_ptr<IDataSource> Create(std::unique_ptr<SearchImpl>&& store);
    explicit SearchSource(std::unique_ptr<SearchImpl>&& store);
    ~SearchSource() override;

    DataModels GetChildDataSimple(QString const& id, bool archive) const override;
    DataModels GetChildrenWithGeo(QString const& id, bool archive) const override;
    ItemType GetType(QString const& id) const override;
    void SetLocale(std::string const& locale) override;

    std::vector<SearchInfoRecord> SearchPhotos(QString const& text) const override;
    std::vector<SearchInfoRecord> SearchAlbums(QString const& text) const override;
    std::vector<SearchInfoRecord> SearchTags(QString const& parentId, QString const& text) const override;
    std::vector<SearchInfoRecord> SearchCities(QString const& text) const override;
    std::vector<SearchInfoRecord> SearchCountries(QString const& text) const override;
    std::vector<SearchInfoRecord> SearchPhotoByDate(QDate const& from, QDate const& to) const override;

private:
    // Runs one of the store's text searches, given as a member pointer, and returns its
    // suggestions.
    std::vector<SearchInfoRecord> SearchText(QString const& text,
                                             void (SearchImpl::*search)(ISearchBaseContainer&) const) const;

    std::unique_ptr<SearchImpl> m_store;
};

} // namespace Kelvor::Brisken
