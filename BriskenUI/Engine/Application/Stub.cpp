/*
 * Holds the fixed texts and lookup tables of the user interface: signal-channel names,
 * image-processing action names, state and item words, and the button rows of the selection bars.
 * The tables are vectors of key and value pairs that one linear search, Find, reads; the getters
 * turn a miss into a static fallback, so they hand out a reference in either case. The button
 * tables hold pointers to shared rows, so several states can show one row. The state predicates
 * use no table: each lists its states in place. Nothing here changes after static initialization,
 * so later reads need no lock, but an initializer of a static object in another source file may
 * run before these are built.
 */
#include "BriskenUI/Engine/Application/Stub.h"

#include <algorithm>
#include <initializer_list>

namespace Kelvor::Brisken {
namespace IObjectsConnectorID {

// A const at namespace scope is local to its source file unless an extern declaration is seen
// first. The header supplies it, so a new channel needs a line there as well as here, or other
// files cannot link to it.
QString const ADD_BRISKEN_EVENT_HANLDER = QStringLiteral("ADD_BRISKEN_EVENT_HANLDER");
QString const ADD_DATA_TO_TAG_DIALOG = QStringLiteral("ADD_DATA_TO_TAG_DIALOG");
QString const ADD_PHOTO_TO_ALBUM = QStringLiteral("ADD_PHOTO_TO_ALBUM");
QString const ADD_SELECTED_DATA_TO_TAG_DIALOG = QStringLiteral("ADD_SELECTED_DATA_TO_TAG_DIALOG");
QString const ADD_SELECTED_PHOTO_TO_ALBUM = QStringLiteral("ADD_SELECTED_PHOTO_TO_ALBUM");
QString const APPLICATION_STARTED = QStringLiteral("APPLICATION_STARTED");
QString const ARCHIVE_STORAGE_DURATION_CHANGED = QStringLiteral("ARCHIVE_STORAGE_DURATION_CHANGED");
QString const BRISKEN_STATE_CHANGE_REQUEST = QStringLiteral("BRISKEN_STATE_CHANGE_REQUEST");
QString const CHECK_CONTAINS_ALBUMS_ON_DATA_BY_NAMES = QStringLiteral("CHECK_CONTAINS_ALBUMS_ON_DATA_BY_NAMES");
// The text begins with IS_, not CHECK_, so code that spells the channel out instead of using the
// constant must write the text as it stands here.
QString const CHECK_CONTAINS_TAGS_ON_DATA = QStringLiteral("IS_CONTAINS_TAGS_ON_DATA");
QString const CLUSTERIZE_SELECTED = QStringLiteral("CLUSTERIZE_SELECTED");
QString const DATA_COUNT_WAS_CHANGED = QStringLiteral("DATA_COUNT_WAS_CHANGED");
QString const DATASOURCE_REQUEST_IS_CHILD_OF_CACHE_RESET = QStringLiteral("DATASOURCE_REQUEST_IS_CHILD_OF_CACHE_RESET");
QString const DELETE_BRISKEN_EVENT_HANDLER = QStringLiteral("DELETE_BRISKEN_EVENT_HANDLER");
QString const DELETE_DUPLICATED_DATA = QStringLiteral("DELETE_DUPLICATED_DATA");
QString const DELETE_SELECTED_DATA = QStringLiteral("DELETE_SELECTED_DATA");
QString const DELETE_SELECTED_DATA_PERMANENTLY = QStringLiteral("DELETE_SELECTED_DATA_PERMANENTLY");
QString const FULL_SCREEN_MODE_ACTIVATED = QStringLiteral("FULL_SCREEN_MODE_ACTIVATED");
QString const EXPLORE_DATA = QStringLiteral("EXPLORE_DATA");
QString const EXPLORE_SELECTED_DATA = QStringLiteral("EXPLORE_SELECTED_DATA");
QString const EXPORT_DATA = QStringLiteral("EXPORT_DATA");
QString const EXPORT_DATA_REQUEST = QStringLiteral("EXPORT_DATA_REQUEST");
QString const EXPORT_SELECTED_DATA = QStringLiteral("EXPORT_SELECTED_DATA");
QString const FIND_FILE = QStringLiteral("FIND_FILE");
QString const GET_DATA_FOR_FACE_PREVIEW = QStringLiteral("GET_DATA_FOR_FACE_PREVIEW");
QString const GET_FILE_WATCHER = QStringLiteral("GET_FILE_WATCHER");
QString const INVERT_FAVORITE_FOR_SELECTED = QStringLiteral("INVERT_FAVORITE_FOR_SELECTED");
QString const IS_FAVORITE = QStringLiteral("IS_FAVORITE");
QString const LOAD_PHOTOS = QStringLiteral("LOAD_PHOTOS");
QString const MODEL_PREVIEW_WAS_CHANGED = QStringLiteral("MODEL_PREVIEW_WAS_CHANGED");
QString const NOTIFY_DATA_RECEIVED = QStringLiteral("NOTIFY_DATA_RECEIVED");
QString const OPEN_FILES = QStringLiteral("OPEN_FILES");
QString const OPEN_FILES_WITH_EDITOR = QStringLiteral("OPEN_FILES_WITH_EDITOR");
QString const OPEN_SELECTED_WITH_EDITOR = QStringLiteral("OPEN_SELECTED_WITH_EDITOR");
QString const OPEN_WITH_EDITOR_IPC = QStringLiteral("OPEN_WITH_EDITOR_IPC");
QString const OPENED_WITH_EDITOR = QStringLiteral("OPENED_WITH_EDITOR");
QString const PROCESS_DATA = QStringLiteral("PROCESS_DATA");
QString const PROCESS_SELECTED_DATA = QStringLiteral("PROCESS_SELECTED_DATA");
QString const REGISTER_DATASOURCE_REQUEST_CHILDREN_COUNT = QStringLiteral("REGISTER_DATASOURCE_REQUEST_CHILDREN_COUNT");
QString const REGISTER_DATASOURCE_REQUEST_DAYS_LEFT = QStringLiteral("REGISTER_DATASOURCE_REQUEST_DAYS_LEFT");
QString const REGISTER_DATASOURCE_REQUEST_IS_CHILD_OF = QStringLiteral("REGISTER_DATASOURCE_REQUEST_IS_CHILD_OF");
QString const REGISTER_FACE_PREVIEW_REQUEST = QStringLiteral("REGISTER_FACE_PREVIEW_REQUEST");
QString const REGISTER_UPDATE_REQUEST = QStringLiteral("REGISTER_UPDATE_REQUEST");
QString const REMOVE_TAG_FROM_DATA = QStringLiteral("REMOVE_TAG_FROM_DATA");
QString const REMOVE_TAG_FROM_SELECTED_DATA = QStringLiteral("REMOVE_TAG_FROM_SELECTED_DATA");
QString const RENAME_DATA = QStringLiteral("RENAME_DATA");
QString const RENAME_SELECTED_DATA = QStringLiteral("RENAME_SELECTED_DATA");
QString const RESET_UNDO = QStringLiteral("RESET_UNDO");
QString const RESTORE_SELECTED_DATA = QStringLiteral("RESTORE_SELECTED_DATA");
QString const SET_FAVORITE = QStringLiteral("SET_FAVORITE");
QString const SET_SELECTED_FAVORITE = QStringLiteral("SET_SELECTED_FAVORITE");
QString const SHOW_ALBUM_INFO = QStringLiteral("SHOW_ALBUM_INFO");
QString const SHOW_DATA_INFO = QStringLiteral("SHOW_DATA_INFO");
QString const SHOW_DUPLICATE_DIALOG_SELECTED = QStringLiteral("SHOW_DUPLICATE_DIALOG_SELECTED");
QString const SHOW_DUPLICATE_DIALOG_SINGLE = QStringLiteral("SHOW_DUPLICATE_DIALOG_SINGLE");
QString const SHOW_MAIN_WINDOW = QStringLiteral("SHOW_MAIN_WINDOW");
QString const SHOW_PHOTO_NAME_CHANGED = QStringLiteral("SHOW_PHOTO_NAME_CHANGED");
QString const SORT_MODEL_BY_CHANGE_DONE = QStringLiteral("SORT_MODEL_BY_CHANGE_DONE");
QString const SORT_MODEL_BY_CHANGE_REQUEST = QStringLiteral("SORT_MODEL_BY_CHANGE_REQUEST");
QString const SORT_MODEL_BY_CHECK = QStringLiteral("SORT_MODEL_BY_CHECK");
QString const UNREGISTER_DATASOURCE_REQUEST = QStringLiteral("UNREGISTER_DATASOURCE_REQUEST");
QString const UNREGISTER_FACE_PREVIEW_REQUEST = QStringLiteral("UNREGISTER_FACE_PREVIEW_REQUEST");
QString const UPDATE_NEW_ALBUM_STATE = QStringLiteral("UPDATE_NEW_ALBUM_STATE");
QString const SHOW_DEMO = QStringLiteral("SHOW_DEMO");
// The text puts the verb first, ACTIVATE_DEMO_MODE, unlike the constant; a search for one spelling
// does not find the other.
QString const DEMO_MODE_ACTIVATED = QStringLiteral("ACTIVATE_DEMO_MODE");
QString const RESET_DEMO_MODE = QStringLiteral("RESET_DEMO_MODE");
QString const DEMO_FINISHED = QStringLiteral("DEMO_FINISHED");

} // namespace IObjectsConnectorID

// These texts are not the constants' names, and they are case-sensitive: "flipH" stands for
// FLIP_HOR. Whatever compares an action name should use the constant.
QString const ImageProcessingHelper::FLIP_HOR = QStringLiteral("flipH");
QString const ImageProcessingHelper::FLIP_VERT = QStringLiteral("flipV");
QString const ImageProcessingHelper::TRANSPOSE_LEFT = QStringLiteral("transposeLeft");
QString const ImageProcessingHelper::TRANSPOSE_RIGHT = QStringLiteral("transposeRight");
QString const ImageProcessingHelper::RESIZE = QStringLiteral("resize");
QString const ImageProcessingHelper::AUTO_ENHANCE = QStringLiteral("autoEnhance");
// The text has no "auto" prefix, unlike "autoEnhance" above.
QString const ImageProcessingHelper::AUTO_ALIGN = QStringLiteral("align");

namespace {

using State = BriskenState;
using Batch = BatchManipulationType;
using Single = SingleManipulationType;

// The getters return references, so their fallbacks must outlive the call; a temporary made in the
// return statement would leave the caller with a dangling reference.
QString const EMPTY_STRING;
std::pair<QString, QString> const EMPTY_WORDS;
// Serves both as the fallback for a state without a batch entry and as the row that
// ChoosePhotoOrAlbum names outright.
std::vector<Batch> const EMPTY_BATCH;

// A state missing here has an empty name: SearchPhotos and ViewArchive, for example, have button
// rows below but no name. Callers therefore cannot tell two such states apart by their text.
std::vector<std::pair<State, QString>> const STATE_NAMES = {
    {State::AddNewAlbum, QStringLiteral("AddNewAlbum")},
    {State::ChoosePhotoOrAlbum, QStringLiteral("ChoosePhotoOrAlbum")},
    {State::Default, QStringLiteral("Default")},
    {State::ViewAlbum, QStringLiteral("ViewAlbum")},
    {State::ViewAllAlbums, QStringLiteral("ViewAllAlbums")},
    {State::ViewAllPersons, QStringLiteral("ViewAllPersons")},
    {State::ViewAllPhoto, QStringLiteral("ViewAllPhoto")},
    {State::ViewAllPlaces, QStringLiteral("ViewAllPlaces")},
    {State::ViewFavorites, QStringLiteral("ViewFavorites")},
    {State::ViewFavoritesAlbums, QStringLiteral("ViewFavoritesAlbums")},
    {State::ViewFavoritesPhoto, QStringLiteral("ViewFavoritesPhoto")},
    {State::ViewPerson, QStringLiteral("ViewPerson")},
    {State::ViewPhoto, QStringLiteral("ViewPhoto")},
    {State::ViewPlace, QStringLiteral("ViewPlace")},
    {State::ViewTag, QStringLiteral("ViewTag")},
    {State::ViewTagAlbums, QStringLiteral("ViewTagAlbums")},
    {State::ViewTagPhoto, QStringLiteral("ViewTagPhoto")},
    {State::ViewUnorderedPhoto, QStringLiteral("ViewUnorderedPhoto")},
    {State::EmptyState, QStringLiteral("EmptyState")},
};

// The first word is the singular, the second the plural. They are plain literals that do not pass
// through translation here.
std::vector<std::pair<ItemType, std::pair<QString, QString>>> const ITEM_TYPE_WORDS = {
    {ItemType::Photo, {QStringLiteral("photo"), QStringLiteral("photos")}},
    {ItemType::Album, {QStringLiteral("album"), QStringLiteral("albums")}},
    {ItemType::Place, {QStringLiteral("place"), QStringLiteral("places")}},
    {ItemType::Person, {QStringLiteral("person"), QStringLiteral("persons")}},
};

// The order of the elements is the order on the bar. Six states share this row, so an edit shows
// in all of them; a state that needs a different bar needs a row of its own.
std::vector<Batch> const BATCH_PHOTOS = {Batch::Rename,     Batch::Favorite, Batch::Tags,  Batch::Duplicates,
                                         Batch::AddToAlbum, Batch::Export,   Batch::Delete};
std::vector<Batch> const BATCH_ALBUMS = {Batch::Favorite, Batch::Tags, Batch::Export, Batch::Delete};
// The photo row without Delete.
std::vector<Batch> const BATCH_PLACE = {Batch::Rename,     Batch::Favorite,   Batch::Tags,
                                        Batch::Duplicates, Batch::AddToAlbum, Batch::Export};
std::vector<Batch> const BATCH_PERSON = {Batch::Rename, Batch::Favorite, Batch::Tags, Batch::AddToAlbum, Batch::Export};
std::vector<Batch> const BATCH_EXPORT_ONLY = {Batch::Export};
// Spacer is an element like the others, so this row has a size of three but only two actions.
std::vector<Batch> const BATCH_ARCHIVE = {Batch::DeletePermanently, Batch::Spacer, Batch::Restore};

// The table stores addresses and owns no row, so each row must be an object of static lifetime.
// The entry for ChoosePhotoOrAlbum gives the same result as having none, but states the choice.
std::vector<std::pair<State, std::vector<Batch> const*>> const BATCH_CONTROLS = {
    {State::ViewAllPhoto, &BATCH_PHOTOS},       {State::ViewAlbum, &BATCH_PHOTOS},
    {State::ViewFavoritesPhoto, &BATCH_PHOTOS}, {State::ViewTagPhoto, &BATCH_PHOTOS},
    {State::SearchPhotos, &BATCH_PHOTOS},       {State::ViewUnorderedPhoto, &BATCH_PHOTOS},
    {State::ViewAllAlbums, &BATCH_ALBUMS},      {State::ViewFavoritesAlbums, &BATCH_ALBUMS},
    {State::ViewTagAlbums, &BATCH_ALBUMS},      {State::SearchAlbums, &BATCH_ALBUMS},
    {State::ViewPlace, &BATCH_PLACE},           {State::ViewPerson, &BATCH_PERSON},
    {State::SearchPlaces, &BATCH_PERSON},       {State::ViewAllPersons, &BATCH_EXPORT_ONLY},
    {State::ViewAllPlaces, &BATCH_EXPORT_ONLY}, {State::ViewArchive, &BATCH_ARCHIVE},
    {State::ChoosePhotoOrAlbum, &EMPTY_BATCH},
};

// An empty row is not the same as no entry: a state that should show no single-photo buttons must
// point here, since a missing entry brings the full default row.
std::vector<Single> const SINGLE_NONE;
std::vector<Single> const SINGLE_PHOTO = {Single::Favorite,       Single::Tags,   Single::AddToAlbum,
                                          Single::OpenWithEditor, Single::Export, Single::Delete};
// The photo row without Delete, as in the batch row for places.
std::vector<Single> const SINGLE_PLACE = {Single::Favorite, Single::Tags, Single::AddToAlbum, Single::OpenWithEditor,
                                          Single::Export};
std::vector<Single> const SINGLE_ARCHIVE = {Single::DeletePermanently, Single::Spacer, Single::Restore};
// The same six actions as SINGLE_PHOTO in another order. Delete is among them, so a new state in
// which a photo must not be deleted needs its own entry in the table below.
std::vector<Single> const SINGLE_DEFAULT = {Single::Favorite,   Single::Delete, Single::OpenWithEditor,
                                            Single::AddToAlbum, Single::Tags,   Single::Export};

std::vector<std::pair<State, std::vector<Single> const*>> const SINGLE_CONTROLS = {
    {State::ViewPhotoAddedToAlbum, &SINGLE_NONE}, {State::ViewPhoto, &SINGLE_PHOTO},
    {State::ViewSimilarPhoto, &SINGLE_PHOTO},     {State::ViewPlacePhoto, &SINGLE_PLACE},
    {State::ViewArchivePhoto, &SINGLE_ARCHIVE},
};

bool IsOneOf(BriskenState state, std::initializer_list<BriskenState> states)
{
    return std::find(states.begin(), states.end(), state) != states.end();
}

// Returns a pointer into the table, valid as long as the table lives, so pass only the static
// tables and not a temporary. The first match wins; a second entry with the same key would never
// be reached. Key is deduced from both arguments, so the key must have exactly the table's key
// type.
template <class Key, class Value>
Value const* Find(std::vector<std::pair<Key, Value>> const& table, Key key)
{
    for (auto const& entry : table)
        if (entry.first == key)
            return &entry.second;
    return nullptr;
}

} // namespace

// SearchTags counts as a search state but has no batch entry, so its multi-selection bar is empty,
// unlike those of the other three.
bool IsSearchState(BriskenState state)
{
    return IsOneOf(state, {State::SearchPhotos, State::SearchAlbums, State::SearchTags, State::SearchPlaces});
}
// ViewPhotoInFullScreen is the one state of this group without an entry in SINGLE_CONTROLS, so it
// gets the default row.
bool IsViewPhotoState(BriskenState state)
{
    return IsOneOf(state, {State::ViewPhoto, State::ViewArchivePhoto, State::ViewPhotoAddedToAlbum,
                           State::ViewPhotoInFullScreen, State::ViewPlacePhoto, State::ViewSimilarPhoto});
}
// Lists states one by one, with no rule for related ones: ViewTag is in, while ViewTagPhoto and
// ViewTagAlbums are not.
bool NeedsEmptyState(BriskenState state)
{
    return IsOneOf(state, {State::ViewAllPhoto, State::ViewAllAlbums, State::ViewFavorites, State::ViewSimilarPhotos,
                           State::ViewTag, State::ViewArchive, State::ViewUnorderedPhoto});
}
// The groups overlap: ViewArchivePhoto is also a view-photo state, so a caller that tests both
// must choose the order of its tests.
bool IsArchiveState(BriskenState state)
{
    return IsOneOf(state, {State::ViewArchive, UNENTERED_ARCHIVE_STATE_25, UNENTERED_ARCHIVE_STATE_26,
                           State::ViewArchivePhoto});
}
// Overlaps two other groups: SearchPlaces is also a search state, and ViewPlacePhoto also a
// view-photo state.
bool IsPlaceState(BriskenState state)
{
    return IsOneOf(state, {State::ViewAllPlaces, State::ViewPlace, State::SearchPlaces, State::ViewPlacePhoto});
}
// For both states the bars are empty by explicit entry: ChoosePhotoOrAlbum in the batch table,
// ViewPhotoAddedToAlbum in the single one.
bool IsAddItemToParentState(BriskenState state)
{
    return IsOneOf(state, {State::ChoosePhotoOrAlbum, State::ViewPhotoAddedToAlbum});
}

QString const& BriskenStateToString(BriskenState state)
{
    auto const* name = Find(STATE_NAMES, state);
    return name ? *name : EMPTY_STRING;
}

std::pair<QString, QString> const& ItemTypeToString(ItemType type)
{
    auto const* words = Find(ITEM_TYPE_WORDS, type);
    return words ? *words : EMPTY_WORDS;
}

std::vector<BatchManipulationType> const& GetBatchManipulationTypesControlsForState(BriskenState state)
{
    auto const* controls = Find(BATCH_CONTROLS, state);
    // Find yields the address of the table's value, which is itself a pointer to a row, hence two
    // dereferences. For ViewAlbum the first gives &BATCH_PHOTOS and the second the row of seven
    // buttons.
    return controls ? **controls : EMPTY_BATCH;
}

std::vector<SingleManipulationType> const& GetSingleManipulationTypesControlsForState(BriskenState state)
{
    auto const* controls = Find(SINGLE_CONTROLS, state);
    // The fallback differs from the batch getter's: Default has no entry in either table, so it
    // gets six buttons here and none there.
    return controls ? **controls : SINGLE_DEFAULT;
}

} // namespace Kelvor::Brisken
