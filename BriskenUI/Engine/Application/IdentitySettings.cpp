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

bool IsOneOf(BriskenState state, std::initializer_list<int> values)
{
    return std::find(values.begin(), values.end(), static_cast<int>(state)) != values.end();
}

} // namespace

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
    return !IsOneOf(state, {15, 16, 17, 24, 27, 28, 30, 31, 32, 34});
}

bool IdentitySettings::TilesCountChangesIsEnable(BriskenState state)
{
    return !IsOneOf(state, {15, 17, 27, 28, 30, 31, 32, 34});
}

bool IdentitySettings::ScrollBarResetIsRequired(BriskenState state)
{
    return !IsOneOf(state, {15, 27, 29, 30, 31, 34});
}

} // namespace Kelvor::Brisken
