#pragma once

#include "BriskenInt/IUndo.h"
#include "BriskenInt/ItemType.h"

#include <QString>

namespace Kelvor::Brisken {

// Fixed identifiers of the system items of the navigation tree, and keys of stored values.
namespace SystemID {

extern QString const Root;
extern QString const Gallery;
extern QString const Tags;
extern QString const TagsAuto;
extern QString const AllPhotos;
extern QString const AllAlbums;
extern QString const Favorites;
extern QString const FavoritesPhotos;
extern QString const FavoritesAlbums;
extern QString const Places;
extern QString const Unordered;
extern QString const Persons;
extern QString const SimilarPhotos;
extern QString const Family;
extern QString const FamilyPhotos;
extern QString const FamilyAlbums;
extern QString const Travel;
extern QString const TravelPhotos;
extern QString const TravelAlbums;
extern QString const Hobby;
extern QString const HobbyPhotos;
extern QString const HobbyAlbums;
extern QString const Landscapes;
extern QString const LandscapesPhotos;
extern QString const LandscapesAlbums;
extern QString const Garbage;
extern QString const Archive;
extern QString const ArchivePhotos;
extern QString const ArchiveAlbums;
extern QString const SearchPhotos;
extern QString const SearchPhotosByDate;
extern QString const SearchAlbums;
extern QString const SearchPlaces;
extern QString const SearchTags;
extern QString const SearchTagsPhotos;
extern QString const SearchTagsAlbums;

extern QString const DataBaseVersion;
extern QString const ArchiveStorageDuration;
extern QString const ResetUndoOnExit;
extern QString const ShowPhotoName;

} // namespace SystemID

// Icon states, named in icon resource names.
enum class StyleType : int { Normal = 0, Hover = 1, Selected = 2 };

// True when the identifier contains the GUID of a search-result folder (photos, albums, places, tags).
bool IsSearchID(QString const& id);
// True when the identifier contains the GUID of the garbage or an archive folder.
bool IsGarbageID(QString const& id);
// Target kind of an undo step started in a folder: photos, albums or tags; none otherwise.
IUndo::Target GetUndoTarget(QString const& folderId);
IUndo::Target GetUndoTarget(ItemType type);

namespace IconHelper {
QString TypeToString(StyleType style);
} // namespace IconHelper

} // namespace Kelvor::Brisken
