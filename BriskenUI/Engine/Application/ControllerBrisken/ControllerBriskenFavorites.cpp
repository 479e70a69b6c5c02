/*
 * Adds items to the favourites, removes them and tells whether items are in there. Favourites are
 * two system folders, one for photos and one for albums, so marking an item means linking it to
 * the matching folder. The slots lead through OnSetFavorite to SetFavoriteDataSource, which writes
 * the links and updates the preview, and the data-updated signal follows last.
 */
#include "BriskenUI/Engine/Application/ControllerBrisken/ControllerBrisken.h"

#include "BriskenUI/Engine/Application/ControllerBrisken/ControllerBriskenImpl.h"
#include "BriskenUI/Model/ModelPreviewRoles.h"

#include "BriskenUtil/Statistics.h"

#include "BriskenInt/SystemID.h"

#include "Crestal/IStatisticsEventHandler.h"

#include <algorithm>

namespace Kelvor::Brisken {
namespace {

QString FavoritesFolderOf(ItemType type)
{
    return type == ItemType::Photo ? SystemID::FavoritesPhotos : SystemID::FavoritesAlbums;
}

} // namespace

void ControllerBrisken::OnSetFavorite(LaunchMode mode, DataModels const& items, bool favorite)
{
    if (items.empty())
        return;
    auto const ids = DataModel::ToIds(items);
    // The first item's type picks the folder for the whole list, so a list should hold either
    // photos or albums, not both.
    SetFavoriteDataSource(mode, FavoritesFolderOf(items.front().type), ids, items.front().type, favorite);
    EmitDataUpdated(favorite ? CheckStateReason::AddedToFavorites : CheckStateReason::RemovedFromFavorites, ids);
}

// The ids must not be empty, because the toast reads the first one; OnSetFavorite checks this.
void ControllerBrisken::SetFavoriteDataSource(LaunchMode mode, QString const& folder, std::vector<QString> const& ids,
                                              ItemType type, bool favorite)
{
    emit dataSourceRequestIsChildOfCacheReset({{folder, ids}});
    auto& source = *m_impl->dataSource;
    std::vector<QString> changed;
    if (favorite) {
        auto const linked = source.AddChildrenToParents({{folder, ids}});
        // One folder was passed in, so the first entry, if there is one, holds the ids linked to
        // it.
        if (!linked.empty())
            changed = linked.front().second;
    } else {
        changed = source.RemoveChildren(folder, ids);
    }
    if (m_impl->previewModel) {
        SetPreviewData(QVariant::fromValue(changed), RoleUpdateView);
        RefreshIfNewAlbumAmong(ids);
    }
    // The statistics count the items requested, while the toast below counts those the data source
    // reports as changed.
    SendStatistics(favorite ? Crestal::IStatisticsEventHandler::NAME_ADD_ITEMS_TO_FAVORITE
                            : Crestal::IStatisticsEventHandler::NAME_REMOVE_ITEMS_FROM_FAVORITE,
                   UpdateStat(type, UpdateStat(mode, ids.size(), {})));
    if (mode == LaunchMode::TileButton)
        return;
    ShowNotification(favorite ? NotificationType::AddedToFavorites : NotificationType::RemovedFromFavorites, type,
                     source.GetData(ids.front()).name, changed.size(), favorite ? SystemID::Favorites : QString(),
                     type == ItemType::Photo ? SystemID::FavoritesPhotos : SystemID::FavoritesAlbums, changed);
}

void ControllerBrisken::OnSetSelectedFavorite(LaunchMode mode, bool favorite)
{
    auto const selection = GetSelectedData(false);
    if (selection.empty())
        return;
    OnSetFavorite(mode, selection, favorite);
}

void ControllerBrisken::OnInvertFavoriteForSelectedData(LaunchMode mode)
{
    // A mixed selection becomes all favourite: with 1 of 3 marked the state is 2, so the rest are
    // added. Only when all 3 are marked, state 1, are they removed.
    OnSetSelectedFavorite(mode, GetSelectedFavoriteState() != 1);
}

// Returns 0 for none or an empty selection, 1 for all and 2 for some. The folder follows from the
// type of the open view, not from the selected items.
int ControllerBrisken::GetSelectedFavoriteState() const
{
    auto selected = GetSelectedIds();
    if (selected.empty())
        return 0;
    auto const viewType = static_cast<ItemType>(GetDataType(GetCurrentIDModelPreview()));
    bool const photoView = viewType == ItemType::Album || viewType == ItemType::Place || viewType == ItemType::Person;
    QString const folder = photoView ? SystemID::FavoritesPhotos : SystemID::FavoritesAlbums;
    // The total is taken first because the list is moved into the query below.
    std::size_t const total = selected.size();
    std::size_t const favorites = m_impl->dataSource->IsChildrenOf(folder, std::move(selected)).size();
    if (favorites == 0)
        return 0;
    return favorites == total ? 1 : 2;
}

void ControllerBrisken::OnIsFavorite(QString const& id, bool& out)
{
    auto const folder = FavoritesFolderOf(m_impl->dataSource->GetType(id));
    auto const children = m_impl->dataSource->GetChildDataSimple(folder, false);
    // The whole folder is fetched and searched for one id, so the cost grows with the number of
    // favourites.
    out = std::any_of(children.begin(), children.end(), [&](DataModel const& child) { return child.id == id; });
}

} // namespace Kelvor::Brisken
