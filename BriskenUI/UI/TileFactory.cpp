/*
 * Chooses the flag words of a tile from its item type first and then, for photos and albums only,
 * from the screen. Places and persons get the same settings on every screen.
 */
#include "BriskenUI/UI/TileFactory.h"

namespace Kelvor::Brisken {
namespace {

TileSettings PhotoSettings(BriskenState state)
{
    switch (state) {
    case BriskenState::ViewPerson:
    case BriskenState::ViewPlace:
        return {72, 196, 197};
    case BriskenState::ViewSimilarPhotos:
        return {328, 454, 453};
    case BriskenState::ViewArchive:
        return {96, 224, 225};
    default:
        return DEFAULT_PHOTO_SETTINGS;
    }
}

TileSettings AlbumSettings(BriskenState state)
{
    // Screens that matter to photos need not matter here: on ViewPerson a photo gets {72, 196,
    // 197}, but an album falls through to its default.
    switch (state) {
    case BriskenState::ViewArchive:
        return {48, 48, 49};
    case BriskenState::ChoosePhotoOrAlbum:
        return {24, 22, 21};
    default:
        return DEFAULT_ALBUM_SETTINGS;
    }
}

} // namespace

std::optional<TileSettings> TileFactory::GetSettings(ItemType type, BriskenState state)
{
    switch (type) {
    case ItemType::Photo:
        return PhotoSettings(state);
    case ItemType::Album:
        return AlbumSettings(state);
    case ItemType::Place:
        return DEFAULT_PLACE_SETTINGS;
    case ItemType::Person:
        return DEFAULT_PERSON_SETTINGS;
    default:
        return std::nullopt;
    }
}

} // namespace Kelvor::Brisken
