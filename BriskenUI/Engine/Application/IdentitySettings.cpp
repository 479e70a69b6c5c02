/*
 * Answers fixed per-screen and per-folder questions from constants alone: a sort type looked up by
 * catalogue id, a default tree item, and yes/no answers by state. The functions keep nothing
 * between calls, so they can be called in any order. The three state checks are written as lists
 * of exceptions, so a state added to BriskenState gets true from each of them until it is listed
 * here.
 */
#include "BriskenUI/Engine/Application/IdentitySettings.h"

#include "BriskenInt/SystemID.h"

#include <algorithm>
#include <initializer_list>
#include <utility>

namespace Kelvor::Brisken {
namespace {

int const SORT_NONE = 0;
int const SORT_DATE_TAKEN = 2;
int const SORT_TYPE_4 = 4;
int const SORT_DATE_CREATED = 6;
int const SORT_NAME = 8;
int const SORT_SIMILAR = 12;

// Built on the first call, not while this file's globals are initialised.
std::vector<std::pair<QString, int>> const& SortTable()
{
    static std::vector<std::pair<QString, int>> const table = {
        {SystemID::AllAlbums, SORT_DATE_CREATED},
        {SystemID::AllPhotos, SORT_DATE_TAKEN},
        {SystemID::ArchiveAlbums, SORT_TYPE_4},
        {SystemID::ArchivePhotos, SORT_TYPE_4},
        {SystemID::FavoritesAlbums, SORT_DATE_CREATED},
        {SystemID::FavoritesPhotos, SORT_DATE_TAKEN},
        {SystemID::Places, SORT_NAME},
        {SystemID::Unordered, SORT_DATE_TAKEN},
        {SystemID::SimilarPhotos, SORT_SIMILAR},
    };
    return table;
}

using State = BriskenState;

bool IsOneOf(BriskenState state, std::initializer_list<BriskenState> states)
{
    return std::find(states.begin(), states.end(), state) != states.end();
}

} // namespace

// The items are checked before the table, so SystemID::Places gives 8 only if no item has that id,
// and 2 otherwise. An id found in neither place gives SORT_NONE.
int IdentitySettings::GetSortingPreviewItemType(QString const& id, std::vector<DataModel>&& items)
{
    auto const sameId = [&id](DataModel const& item) { return item.id == id; };
    if (std::any_of(items.begin(), items.end(), sameId))
        return SORT_DATE_TAKEN;
    for (auto const& entry : SortTable())
        if (entry.first == id)
            return entry.second;
    return SORT_NONE;
}

QString IdentitySettings::GetDefaultIDForSelectPhoto()
{
    return SystemID::Unordered;
}

bool IdentitySettings::SearchIsEnable(BriskenState state)
{
    return !IsOneOf(state, {State::ViewPhoto, State::ChoosePhotoOrAlbum, State::AddNewAlbum, State::ViewArchive,
                            State::ViewArchivePhoto, State::ViewPhotoAddedToAlbum, State::ViewPlacePhoto,
                            State::ViewPersonPhoto, State::ViewSimilarPhoto, State::EmptyState});
}

// Exempts the same states as SearchIsEnable, less ChoosePhotoOrAlbum and ViewArchive: there the
// search is off but the tile count can still change.
bool IdentitySettings::TilesCountChangesIsEnable(BriskenState state)
{
    return !IsOneOf(state, {State::ViewPhoto, State::AddNewAlbum, State::ViewArchivePhoto, State::ViewPhotoAddedToAlbum,
                            State::ViewPlacePhoto, State::ViewPersonPhoto, State::ViewSimilarPhoto, State::EmptyState});
}

bool IdentitySettings::ScrollBarResetIsRequired(BriskenState state)
{
    return !IsOneOf(state, {State::ViewPhoto, State::ViewArchivePhoto, State::ViewPhotoInFullScreen,
                            State::ViewPlacePhoto, State::ViewPersonPhoto, State::EmptyState});
}

} // namespace Kelvor::Brisken
