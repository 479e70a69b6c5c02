/*
 * Declares the interface that receives usage events, together with the vocabulary of texts an
 * event is made of. A caller picks one NAME_ text for the event, fills a map with KEY_ texts and
 * their values, and passes both to Event; the implementation decides what becomes of them. The
 * constants are inline static members, so including the header is enough and the whole program
 * shares one copy of each. The parameters are texts throughout, so counts have to be converted
 * before they go into the map.
 */
#pragma once

#include <map>
#include <string>

namespace Kelvor::Crestal {

// Receives usage-statistics events: an event name and a map of text keys to text values.
// The names, keys and values that callers use are the constants below.
class IStatisticsEventHandler {
public:
    // Lets an implementation be destroyed through a pointer to this interface.
    virtual ~IStatisticsEventHandler() = default;

    // The map holds each key once and iterates in key order, whatever the order of filling. A crop
    // event with KEY_RESULT set to VAL_RESULT_SUCCESS and KEY_ITEM_TYPE to VAL_ITEM_TYPE_PHOTO
    // carries item_type=photo, then result=success.
    virtual void Event(std::string const& name, std::map<std::string, std::string> const& params) = 0;

    // Event names, passed as the first argument. The text, not the identifier, is what a receiver
    // sees, so changing a text makes it a different event for whoever counts them.
    inline static std::string const NAME_ADD_ITEMS_TO_FAVORITE = "add_items_to_favorite";
    inline static std::string const NAME_REMOVE_ITEMS_FROM_FAVORITE = "remove_items_from_favorite";
    inline static std::string const NAME_ADD_NEW_ALBUM = "add_new_album";
    inline static std::string const NAME_ADD_PHOTO_TO_ALBUM = "add_photo_to_album";
    inline static std::string const NAME_ADD_NEW_TAG = "add_new_tag";
    inline static std::string const NAME_ADD_TAG_TO_ITEM = "add_tag_to_item";
    inline static std::string const NAME_REMOVE_TAG_FROM_ITEM = "remove_tag_from_item";
    inline static std::string const NAME_ADD_PHOTO_TO_BRISKEN = "add_photo_to_brisken";
    inline static std::string const NAME_CLUSTERIZE_PHOTOS = "clusterize_photos";
    // Plain and permanent deletion have separate names; they are not one name with a parameter.
    inline static std::string const NAME_DELETE_ITEMS = "delete_items";
    inline static std::string const NAME_DELETE_ITEMS_PERMANENTLY = "delete_items_permanently";
    inline static std::string const NAME_RESTORE_ITEMS = "restore_items";
    inline static std::string const NAME_FIND_DUPLICATES = "find_duplicates";
    inline static std::string const NAME_FIND_LOST_PHOTO = "find_lost_photo";
    inline static std::string const NAME_SELECT_FOUND_PHOTO = "select_found_photo";
    inline static std::string const NAME_RENAME_ITEMS = "rename_items";
    inline static std::string const NAME_EXPORT_ITEMS = "export_items";
    inline static std::string const NAME_SEARCH_ITEMS = "search_items";
    inline static std::string const NAME_OPEN_IN_VIEW_MODE = "open_in_view_mode";
    inline static std::string const NAME_VIEW_IN_FULL_SCREEN = "view_in_full_screen";
    inline static std::string const NAME_SAVE_CHANGES_IN_VIEW_MODE = "save_changes_in_view_mode";
    inline static std::string const NAME_OPEN_IN_MARBLEO = "open_in_marbleo";
    inline static std::string const NAME_EFFECT_FLIP = "effect_flip";
    inline static std::string const NAME_EFFECT_ROTATE = "effect_rotate";
    inline static std::string const NAME_MAGIC_ENHANCE = "magic_enhance";
    inline static std::string const NAME_ALIGNMENT_HORIZON = "alignment_horizon";
    inline static std::string const NAME_CROP = "crop";
    inline static std::string const NAME_RESIZE = "resize";

    // Map keys. input_items_count, output_items_count, name_section and tags_count have no
    // constants for their values below, so callers supply those texts themselves.
    inline static std::string const KEY_ITEM_TYPE = "item_type";
    inline static std::string const KEY_LAUNCH_MODE = "launch_mode";
    inline static std::string const KEY_RENAME_TYPE = "rename_type";
    inline static std::string const KEY_INPUT_ITEMS_COUNT = "input_items_count";
    inline static std::string const KEY_OUTPUT_ITEMS_COUNT = "output_items_count";
    inline static std::string const KEY_NAME_SECTION = "name_section";
    inline static std::string const KEY_RESULT = "result";
    inline static std::string const KEY_SELECT_FOUND_PHOTO_TYPE = "select_found_photo_type";
    inline static std::string const KEY_TAGS_COUNT = "tags_count";
    inline static std::string const KEY_SEARCH_MODE = "search_mode";

    // From here on the identifiers repeat the name of their key: a VAL_ITEM_TYPE_ text belongs
    // under KEY_ITEM_TYPE. The types do not enforce the pairing, since Event takes arbitrary text.
    inline static std::string const VAL_ITEM_TYPE_PHOTO = "photo";
    inline static std::string const VAL_ITEM_TYPE_TAG = "tag";
    inline static std::string const VAL_ITEM_TYPE_ALBUM = "album";
    inline static std::string const VAL_ITEM_TYPE_PLACE = "place";

    inline static std::string const VAL_LAUNCH_MODE_MAIN_MENU = "main_menu";
    inline static std::string const VAL_LAUNCH_MODE_CONTEXT_MENU = "context_menu";
    inline static std::string const VAL_LAUNCH_MODE_SHORTCUT = "shortcut";
    inline static std::string const VAL_LAUNCH_MODE_DIALOG = "dialog";
    inline static std::string const VAL_LAUNCH_MODE_DRAGNDROP = "drag_and_drop";
    inline static std::string const VAL_LAUNCH_MODE_EXTERNAL = "external";
    inline static std::string const VAL_LAUNCH_MODE_TILE_BUTTON = "tile_button";
    inline static std::string const VAL_LAUNCH_MODE_TILE_DOUBLE_CLICK = "tile_double_click";
    inline static std::string const VAL_LAUNCH_MODE_TOP_PANEL_BUTTON = "top_panel_button";
    inline static std::string const VAL_LAUNCH_MODE_BOTTOM_PANEL_BUTTON = "bottom_panel_button";
    inline static std::string const VAL_LAUNCH_MODE_SINGLE_PANEL_BUTTON = "single_panel_button";
    inline static std::string const VAL_LAUNCH_MODE_MULTIPLE_PANEL_BUTTON = "multiple_panel_button";
    inline static std::string const VAL_LAUNCH_MODE_FIRST_SCREEN_BUTTON = "first_screen_button";
    inline static std::string const VAL_LAUNCH_MODE_TREE_ITEM_LABEL_BUTTON = "tree_item_label_button";
    inline static std::string const VAL_LAUNCH_MODE_TREE_ITEM_DOUBLE_CLICK = "tree_item_double_click";
    inline static std::string const VAL_LAUNCH_MODE_CANCELL_ADD_ALBUM = "cancel_add_album";

    inline static std::string const VAL_RENAME_TYPE_TEXT = "text";
    inline static std::string const VAL_RENAME_TYPE_NUMBER = "number";
    inline static std::string const VAL_RENAME_TYPE_DATE = "date";
    inline static std::string const VAL_RENAME_TYPE_DATETIME = "date_time";

    // A cancelled operation has a value apart from a failed one.
    inline static std::string const VAL_RESULT_SUCCESS = "success";
    inline static std::string const VAL_RESULT_CANCEL = "cancel";
    inline static std::string const VAL_RESULT_FAILURE = "failure";

    inline static std::string const VAL_SELECT_FOUND_PHOTO_TYPE_AUTO = "auto";
    inline static std::string const VAL_SELECT_FOUND_PHOTO_TYPE_BROWSE = "browse";

    // The same text as VAL_RENAME_TYPE_DATE; only the key it stands under tells the two apart.
    inline static std::string const VAL_SEARCH_MODE_DATE = "date";
};

} // namespace Kelvor::Crestal
