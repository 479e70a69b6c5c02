/*
 * Decides which context menu entries an item offers on a given screen, in menu order.
 * GetContextActions picks a table by state, a list in it by item type, and then removes what does
 * not apply. GetContextActionsLost has fixed lists for missing files instead. Both use Filter for
 * the exclusions per screen, so a rule added to g_excluded reaches the ordinary menus as well as
 * the general one for missing files.
 */
#include "BriskenUI/UI/ContextMenu/ContextActions.h"

#include <algorithm>
#include <utility>

namespace Kelvor::Brisken {
namespace {

using namespace ContextMenu;
using Actions = std::vector<ContextAction>;
using ItemTypeActions = std::vector<std::pair<ItemType, Actions const*>>;

// The order within each list is the order of the returned entries; removals keep it.
Actions const g_actionsEmpty;
Actions const g_actionsPhotoAll = {
    ViewPhoto,     ViewPhotoInFullscreen, RotateLeft,      RotateRight, FlipVertically, FlipHorizontally, Resize,
    AutoAlign,     AutoEnhance,           OpenWithMarbleo, AddToAlbum,  Clusterize,     AddTags,          RemoveTags,
    AddToFavorite, RemoveFromFavorite,    Duplicate,       Export,      Rename,         Explore,          Delete,
    Properties};
Actions const g_actionsAlbumAll = {ViewContents, AddTags,     RemoveTags, AddToFavorite,  RemoveFromFavorite,
                                   Export,       RenameAlbum, Delete,     AlbumProperties};
Actions const g_actionsPhotoArchive = {ViewPhoto, ViewPhotoInFullscreen, Restore, DeletePermanently, Explore,
                                       Properties};
Actions const g_actionsAlbumArchive = {Restore, DeletePermanently, AlbumProperties};
Actions const g_actionsPlace = {Export};
Actions const g_actionsViewPhotoOnly = {ViewPhoto};

// The tables point to the lists above, which are never changed; each request filters its own copy.
ItemTypeActions const g_itemTypeActionsDefault = {{ItemType::Photo, &g_actionsPhotoAll},
                                                  {ItemType::Album, &g_actionsAlbumAll},
                                                  {ItemType::Place, &g_actionsPlace}};
ItemTypeActions const g_itemTypeActionsArchive = {{ItemType::Photo, &g_actionsPhotoArchive},
                                                  {ItemType::Album, &g_actionsAlbumArchive}};
// While photos are being chosen, albums and places have no row and so get no entries.
ItemTypeActions const g_itemTypeActionsChoose = {{ItemType::Photo, &g_actionsViewPhotoOnly}};

// Only screens that depart from the default table are listed; TableOf returns the default for the
// rest.
std::vector<std::pair<BriskenState, ItemTypeActions const*>> const g_stateToItemTypeActions = {
    {BriskenState::ViewArchive, &g_itemTypeActionsArchive},
    {BriskenState::ChoosePhotoOrAlbum, &g_itemTypeActionsChoose},
};

// Each pair takes one action from one screen; a screen may appear in several pairs. Excluding an
// action that a list does not hold has no effect.
std::vector<std::pair<BriskenState, ContextAction>> const g_excluded = {
    {BriskenState::ViewAlbum, Clusterize},
    {BriskenState::ViewPlace, Delete},
    // The Delete key does nothing among the photos of a searched place: the menu offers no Delete either.
    {BriskenState::SearchPlaces, Delete},
    {BriskenState::ViewTag, Clusterize},
};

ItemTypeActions const& TableOf(BriskenState state)
{
    for (auto const& [key, table] : g_stateToItemTypeActions) {
        if (key == state)
            return *table;
    }
    return g_itemTypeActionsDefault;
}

// A type without a row, such as a place in the archive, gets the empty list and not an error.
Actions const& ListOf(ItemTypeActions const& table, ItemType type)
{
    for (auto const& [key, list] : table) {
        if (key == type)
            return *list;
    }
    return g_actionsEmpty;
}

void RemoveAll(Actions& actions, ContextAction action)
{
    // std::remove only moves the kept entries forward; erase cuts off the rest. Nothing happens if
    // the action is absent.
    actions.erase(std::remove(actions.begin(), actions.end(), action), actions.end());
}

void Filter(BriskenState state, Actions& actions)
{
    for (auto const& [key, action] : g_excluded) {
        if (key == state)
            RemoveAll(actions, action);
    }
}

} // namespace

std::vector<ContextAction> GetContextActions(BriskenState state, DataModel const& item)
{
    // Copies the list, since the removals below must not touch the shared one. A photo starts with
    // 22 entries; if it is lost and shown in ViewAlbum, OpenWithMarbleo and Clusterize go and 20
    // remain.
    Actions actions = ListOf(TableOf(state), item.type);
    if (item.IsLost())
        RemoveAll(actions, OpenWithMarbleo);
    Filter(state, actions);
    return actions;
}

// The item type plays no part here. The choosing and archive screens return their lists
// unfiltered, so an exclusion added for either of them would not take effect in this function.
std::vector<ContextAction> GetContextActionsLost(BriskenState state)
{
    static Actions const choose = {Find};
    static Actions const archive = {Find, DeletePermanently, Properties};
    static Actions const others = {AddToAlbum,         AddTags, RemoveTags, AddToFavorite,
                                   RemoveFromFavorite, Find,    Delete,     Properties};
    if (state == BriskenState::ChoosePhotoOrAlbum)
        return choose;
    if (state == BriskenState::ViewArchive)
        return archive;
    // A screen that takes an entry from every menu takes it from that of missing files too.
    Actions actions = others;
    // In ViewPlace this takes Delete out and leaves 7 of the 8 entries; in ViewTag it changes
    // nothing, as Clusterize is not among them.
    Filter(state, actions);
    return actions;
}

} // namespace Kelvor::Brisken
