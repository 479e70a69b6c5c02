/*
 * Declares const queries that return lists of SearchInfoRecord; IDataSource inherits them and
 * MetaDataSource forwards them to its search source.
 */
#pragma once

#include "BriskenInt/SearchInfoRecord.h"

#include <QDate>
#include <QString>

#include <vector>

namespace Kelvor::Brisken {

// Search suggestions by name, place and date.
class ISearchSource {
public:
    virtual ~ISearchSource() = default;
    virtual std::vector<SearchInfoRecord> SearchPhotos(QString const& text) const = 0;
    virtual std::vector<SearchInfoRecord> SearchAlbums(QString const& text) const = 0;
    // The one text search that also takes a parent id.
    virtual std::vector<SearchInfoRecord> SearchTags(QString const& parentId, QString const& text) const = 0;
    virtual std::vector<SearchInfoRecord> SearchCities(QString const& text) const = 0;
    virtual std::vector<SearchInfoRecord> SearchCountries(QString const& text) const = 0;
    // Takes a pair of dates instead of a text.
    virtual std::vector<SearchInfoRecord> SearchPhotoByDate(QDate const& from, QDate const& to) const = 0;
};

} // namespace Kelvor::Brisken
