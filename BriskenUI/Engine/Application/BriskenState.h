#pragma once

#include <QMetaType>

#include <cstdint>

namespace Kelvor::Brisken {

// The screen state of the workspace; 21, 22, 25 and 26 are never entered.
enum class BriskenState : std::int32_t {
    Default = 0,
    ViewAllPhoto = 1,
    ViewAllAlbums = 2,
    ViewAlbum = 3,
    ViewFavorites = 4,
    ViewFavoritesAlbums = 5,
    ViewFavoritesPhoto = 6,
    ViewAllPersons = 7,
    ViewPerson = 8,
    ViewAllPlaces = 9,
    ViewPlace = 10,
    ViewSimilarPhotos = 11,
    ViewTag = 12,
    ViewTagAlbums = 13,
    ViewTagPhoto = 14,
    ViewPhoto = 15,
    ChoosePhotoOrAlbum = 16,
    AddNewAlbum = 17,
    SearchPhotos = 18,
    SearchAlbums = 19,
    SearchTags = 20,
    SearchPlaces = 23,
    ViewArchive = 24,
    ViewArchivePhoto = 27,
    ViewPhotoAddedToAlbum = 28,
    ViewPhotoInFullScreen = 29,
    ViewPlacePhoto = 30,
    ViewPersonPhoto = 31,
    ViewSimilarPhoto = 32,
    ViewUnorderedPhoto = 33,
    EmptyState = 34,
};

// Two values inside the archive range that no screen enters; IsArchiveState keeps them.
inline constexpr BriskenState UNENTERED_ARCHIVE_STATE_25 = static_cast<BriskenState>(25);
inline constexpr BriskenState UNENTERED_ARCHIVE_STATE_26 = static_cast<BriskenState>(26);

} // namespace Kelvor::Brisken

Q_DECLARE_METATYPE(Kelvor::Brisken::BriskenState)
