#pragma once

#include "BriskenUI/UI/Navigation/Initializer.h"

namespace Kelvor::Brisken {

// The build functions of the screens, one per state that can be entered; each runs on a torn-down
// workspace (the direct one on top of album creation) and ends by completing the transition.
class IScreenBuilder {
public:
    virtual ~IScreenBuilder() = default;

    virtual void AddAlbumToAddAlbumChoosePhoto(Initializer const& init) = 0;

    virtual void DefaultToAddNewAlbum(Initializer const& init) = 0;
    virtual void DefaultToSearchAlbums(Initializer const& init) = 0;
    virtual void DefaultToSearchPhotos(Initializer const& init) = 0;
    virtual void DefaultToSearchPlaces(Initializer const& init) = 0;
    virtual void DefaultToSearchTags(Initializer const& init) = 0;
    virtual void DefaultToViewAlbum(Initializer const& init) = 0;
    virtual void DefaultToViewAllAlbums(Initializer const& init) = 0;
    virtual void DefaultToViewAllPersons(Initializer const& init) = 0;
    virtual void DefaultToViewAllPhoto(Initializer const& init) = 0;
    virtual void DefaultToViewAllPlaces(Initializer const& init) = 0;
    virtual void DefaultToViewArchive(Initializer const& init) = 0;
    virtual void DefaultToViewArchivePhoto(Initializer const& init) = 0;
    virtual void DefaultToViewFavorites(Initializer const& init) = 0;
    virtual void DefaultToViewPerson(Initializer const& init) = 0;
    virtual void DefaultToViewPersonPhoto(Initializer const& init) = 0;
    virtual void DefaultToViewPhoto(Initializer const& init) = 0;
    virtual void DefaultToViewPhotoAddedToAlbum(Initializer const& init) = 0;
    virtual void DefaultToViewPhotoInFullScreen(Initializer const& init) = 0;
    virtual void DefaultToViewPlace(Initializer const& init) = 0;
    virtual void DefaultToViewPlacePhoto(Initializer const& init) = 0;
    virtual void DefaultToViewSimilarPhoto(Initializer const& init) = 0;
    virtual void DefaultToViewSimilarPhotos(Initializer const& init) = 0;
    virtual void DefaultToViewTag(Initializer const& init) = 0;
    virtual void DefaultToViewUnorderedPhoto(Initializer const& init) = 0;
    virtual void DefaultToEmptyState(Initializer const& init) = 0;
    virtual void DefaultToChoosePhotoOrAlbum(Initializer const& init) = 0;
};

} // namespace Kelvor::Brisken
