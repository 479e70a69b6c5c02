/*
 * Turns one item of a model row into the matching tile widget, set up for the current screen.
 * Create reads the row from the model, looks up the settings by item type and application state,
 * and passes both on to MakeTile. GetSettings and MakeTile each switch over the item type and have
 * to cover the same types, or Create returns null for a type that does have settings.
 */
#include "BriskenUI/UI/Tiles/TileFactory.h"

#include "BriskenUI/Model/IItemModelRow.h"
#include "BriskenUI/Model/ModelPreviewRoles.h"
#include "BriskenUI/UI/Tiles/TileAlbumButton.h"
#include "BriskenUI/UI/Tiles/TilePersonButton.h"
#include "BriskenUI/UI/Tiles/TilePhotoButton.h"
#include "BriskenUI/UI/Tiles/TilePlaceButton.h"

#include "BriskenInt/IUIController.h"

namespace Kelvor::Brisken {
namespace {

TileSettings PhotoSettings(BriskenState state)
{
    // A state not listed here gets the default photo settings, so a new screen works without an
    // entry of its own.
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
        // Places and persons look the same in every state; photos and albums depend on it.
        return DEFAULT_PLACE_SETTINGS;
    case ItemType::Person:
        return DEFAULT_PERSON_SETTINGS;
    default:
        return std::nullopt;
    }
}

static TileButtonBase* MakeTile(ItemType type, int tileIndex, TileSettings const& settings, QWidget* parent)
{
    switch (type) {
    case ItemType::Photo:
        return new TilePhotoButton(tileIndex, settings, parent);
    case ItemType::Album:
        return new TileAlbumButton(tileIndex, settings, parent);
    case ItemType::Place:
        return new TilePlaceButton(tileIndex, settings, parent);
    case ItemType::Person:
        return new TilePersonButton(tileIndex, settings, parent);
    default:
        return nullptr;
    }
}

QPointer<TileButtonBase> TileFactory::Create(IUIController const& controller, QModelIndex const& index, int tileIndex,
                                             QWidget* parent)
{
    auto const* row = index.data(RoleItemRow).value<IItemModelRow::Ptr>();
    // With five items in the row, indexes 0 to 4 pass. The sign is tested before the cast, which
    // would turn a negative index into a huge one.
    if (!row || tileIndex < 0 || static_cast<std::size_t>(tileIndex) >= row->GetCount())
        return nullptr;
    ItemType const type = row->GetItemType(static_cast<std::size_t>(tileIndex));
    auto const settings = GetSettings(type, controller.GetCurrentState());
    if (!settings)
        return nullptr;
    // The parent deletes the tile; the returned QPointer then becomes null by itself instead of
    // dangling.
    return MakeTile(type, tileIndex, *settings, parent);
}

} // namespace Kelvor::Brisken
