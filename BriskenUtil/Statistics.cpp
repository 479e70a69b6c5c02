/*
 * Translates enum values and counts into the key and value strings of a statistics event. Each
 * enum has a table from its values to the handler's string constants, and a value missing from its
 * table leaves the map unchanged. The overloads with counts add their own entry and pass the map
 * on to the next simpler overload, which ends in the one that adds the launch mode.
 */
#include "BriskenUtil/Statistics.h"

#include "Crestal/IStatisticsEventHandler.h"

namespace Kelvor::Brisken {
namespace {

using Handler = Crestal::IStatisticsEventHandler;

// Null stands for a value that is not in the table; AddIfValue relies on this to skip the entry.
template <typename Key>
std::string const* Find(std::map<Key, std::string const*> const& table, Key key)
{
    auto const found = table.find(key);
    return found == table.end() ? nullptr : found->second;
}

std::string const* ItemTypeValue(ItemType type)
{
    // The table holds addresses of the handler's constants, not copies of their text, and is built
    // once, at the first call.
    static std::map<ItemType, std::string const*> const table{
        {ItemType::Photo, &Handler::VAL_ITEM_TYPE_PHOTO},
        {ItemType::Tag, &Handler::VAL_ITEM_TYPE_TAG},
        {ItemType::Album, &Handler::VAL_ITEM_TYPE_ALBUM},
        {ItemType::Place, &Handler::VAL_ITEM_TYPE_PLACE},
    };
    return Find(table, type);
}

std::string const* RenameValue(Sorvent::RenameSettingsMode mode)
{
    using Mode = Sorvent::RenameSettingsMode;
    static std::map<Mode, std::string const*> const table{
        {Mode::Text, &Handler::VAL_RENAME_TYPE_TEXT},
        {Mode::Number, &Handler::VAL_RENAME_TYPE_NUMBER},
        {Mode::Date, &Handler::VAL_RENAME_TYPE_DATE},
        {Mode::DateTime, &Handler::VAL_RENAME_TYPE_DATETIME},
    };
    return Find(table, mode);
}

std::string const* LaunchModeValue(LaunchMode mode)
{
    // A launch mode added to the enum is left out of the statistics until it gets a row here.
    static std::map<LaunchMode, std::string const*> const table{
        {LaunchMode::MainMenu, &Handler::VAL_LAUNCH_MODE_MAIN_MENU},
        {LaunchMode::ContextMenu, &Handler::VAL_LAUNCH_MODE_CONTEXT_MENU},
        {LaunchMode::Shortcut, &Handler::VAL_LAUNCH_MODE_SHORTCUT},
        {LaunchMode::Dialog, &Handler::VAL_LAUNCH_MODE_DIALOG},
        {LaunchMode::DragAndDrop, &Handler::VAL_LAUNCH_MODE_DRAGNDROP},
        {LaunchMode::External, &Handler::VAL_LAUNCH_MODE_EXTERNAL},
        {LaunchMode::TileButton, &Handler::VAL_LAUNCH_MODE_TILE_BUTTON},
        {LaunchMode::TileDoubleClick, &Handler::VAL_LAUNCH_MODE_TILE_DOUBLE_CLICK},
        {LaunchMode::TopPanelButton, &Handler::VAL_LAUNCH_MODE_TOP_PANEL_BUTTON},
        {LaunchMode::BottomPanelButton, &Handler::VAL_LAUNCH_MODE_BOTTOM_PANEL_BUTTON},
        {LaunchMode::SinglePanelButton, &Handler::VAL_LAUNCH_MODE_SINGLE_PANEL_BUTTON},
        {LaunchMode::MultiplePanelButton, &Handler::VAL_LAUNCH_MODE_MULTIPLE_PANEL_BUTTON},
        {LaunchMode::FirstScreenButton, &Handler::VAL_LAUNCH_MODE_FIRST_SCREEN_BUTTON},
        {LaunchMode::TreeItemLabelButton, &Handler::VAL_LAUNCH_MODE_TREE_ITEM_LABEL_BUTTON},
        {LaunchMode::TreeItemDoubleClick, &Handler::VAL_LAUNCH_MODE_TREE_ITEM_DOUBLE_CLICK},
        {LaunchMode::CancelAddAlbum, &Handler::VAL_LAUNCH_MODE_CANCELL_ADD_ALBUM},
    };
    return Find(table, mode);
}

// Moves the map out and leaves the argument empty, whatever the library's moved-from state.
StatParams Take(StatParams& params)
{
    StatParams result = std::move(params);
    params.clear();
    return result;
}

// Because emplace never overwrites, a value the caller has already put under the key wins over the
// one given here.
void AddIfValue(StatParams& params, std::string const& key, std::string const* value)
{
    if (value)
        params.emplace(key, *value);
}

} // namespace

StatParams UpdateStat(ItemType type, StatParams&& params)
{
    AddIfValue(params, Handler::KEY_ITEM_TYPE, ItemTypeValue(type));
    return Take(params);
}

StatParams UpdateStat(Sorvent::RenameSettingsMode mode, StatParams&& params)
{
    AddIfValue(params, Handler::KEY_RENAME_TYPE, RenameValue(mode));
    return Take(params);
}

StatParams UpdateStat(LaunchMode mode, StatParams&& params)
{
    AddIfValue(params, Handler::KEY_LAUNCH_MODE, LaunchModeValue(mode));
    return Take(params);
}

// The count is written even when it is zero or when the mode has no statistics value.
StatParams UpdateStat(LaunchMode mode, unsigned long inputCount, StatParams&& params)
{
    params.emplace(Handler::KEY_INPUT_ITEMS_COUNT, std::to_string(inputCount));
    return UpdateStat(mode, std::move(params));
}

// Adds the output count and leaves the rest to the overload above. With MainMenu, 12 and 10 on an
// empty map, the result has three entries: output count "10", input count "12" and the main menu's
// launch mode.
StatParams UpdateStat(LaunchMode mode, unsigned long inputCount, unsigned long outputCount, StatParams&& params)
{
    params.emplace(Handler::KEY_OUTPUT_ITEMS_COUNT, std::to_string(outputCount));
    return UpdateStat(mode, inputCount, std::move(params));
}

} // namespace Kelvor::Brisken
