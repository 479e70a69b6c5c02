/*
 * Builds search hits, compares them and maps their record type to folder names and icon keys. The
 * natural-order key is derived from the name once, at construction, and both mappings send a type
 * without a case of its own to the photo folder.
 */
#include "BriskenInt/SearchInfoRecord.h"

namespace Kelvor::Brisken {

// Inside the initializers `name` is the parameter, so the sort key is made from the argument
// itself.
SearchInfoRecord::SearchInfoRecord(QString const& name, RecordType type, int count, QString const& id,
                                   unsigned long long geoId, std::pair<QDate, QDate> const& dates)
    : name(name), type(type), count(count), id(id), geo_id(geoId), dates(dates), sort_name(name)
{}

bool SearchInfoRecord::operator==(SearchInfoRecord const& other) const
{
    // The sort key is left out because it follows from the name. It would also be looser: "File2"
    // and "file2" have equal keys but are different records here.
    return name == other.name && type == other.type && count == other.count && id == other.id &&
           geo_id == other.geo_id && dates == other.dates;
}

// Persons are never search hits; they fall back to the photo folder.
QString SearchInfoRecord::TypeToString() const
{
    switch (type) {
    case Album:
        return QStringLiteral("AllAlbums");
    case Tag:
        return QStringLiteral("Tags");
    case Place:
        return QStringLiteral("Places");
    default:
        return QStringLiteral("AllPhotos");
    }
}

QString RecordTypeToFolderString(SearchInfoRecord::RecordType type)
{
    switch (type) {
    case SearchInfoRecord::Album:
        return QStringLiteral("ItemIcon/AllAlbums");
    case SearchInfoRecord::Tag:
        return QStringLiteral("IconTag/tag");
    case SearchInfoRecord::Place:
        return QStringLiteral("ItemIcon/Places");
    // Photo and Person both end here.
    default:
        return QStringLiteral("ItemIcon/AllPhotos");
    }
}

} // namespace Kelvor::Brisken
