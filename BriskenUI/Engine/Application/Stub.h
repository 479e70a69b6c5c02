#pragma once

#include "BriskenUI/Engine/Application/BatchManipulationType.h"
#include "BriskenUI/Engine/Application/BriskenState.h"
#include "BriskenUI/Engine/Application/SingleManipulationType.h"
#include "BriskenUI/Model/ModelChannels.h"

#include "BriskenInt/ItemType.h"

#include <QString>
#include <QStringList>

#include <utility>
#include <vector>

namespace Kelvor::Brisken {

// Channels of the named signal bus that the user-interface library defines (those the models emit on
// are in ModelChannels.h). Each text equals the constant's name, except CHECK_CONTAINS_TAGS_ON_DATA and
// DEMO_MODE_ACTIVATED.
namespace IObjectsConnectorID {

extern QString const ADD_BRISKEN_EVENT_HANLDER;
extern QString const ADD_DATA_TO_TAG_DIALOG;
extern QString const ADD_PHOTO_TO_ALBUM;
extern QString const ADD_SELECTED_DATA_TO_TAG_DIALOG;
extern QString const ADD_SELECTED_PHOTO_TO_ALBUM;
extern QString const APPLICATION_STARTED;
extern QString const ARCHIVE_STORAGE_DURATION_CHANGED;
extern QString const BRISKEN_STATE_CHANGE_REQUEST;
extern QString const CHECK_CONTAINS_ALBUMS_ON_DATA_BY_NAMES;
extern QString const CHECK_CONTAINS_TAGS_ON_DATA;
extern QString const CLUSTERIZE_SELECTED;
extern QString const DATA_COUNT_WAS_CHANGED;
extern QString const DATASOURCE_REQUEST_IS_CHILD_OF_CACHE_RESET;
extern QString const DELETE_BRISKEN_EVENT_HANDLER;
extern QString const DELETE_DUPLICATED_DATA;
extern QString const DELETE_SELECTED_DATA;
extern QString const DELETE_SELECTED_DATA_PERMANENTLY;
extern QString const FULL_SCREEN_MODE_ACTIVATED;
extern QString const EXPLORE_DATA;
extern QString const EXPLORE_SELECTED_DATA;
extern QString const EXPORT_DATA;
extern QString const EXPORT_DATA_REQUEST;
extern QString const EXPORT_SELECTED_DATA;
extern QString const FIND_FILE;
extern QString const GET_DATA_FOR_FACE_PREVIEW;
extern QString const GET_FILE_WATCHER;
extern QString const INVERT_FAVORITE_FOR_SELECTED;
extern QString const IS_FAVORITE;
extern QString const LOAD_PHOTOS;
extern QString const MODEL_PREVIEW_WAS_CHANGED;
extern QString const NOTIFY_DATA_RECEIVED;
extern QString const OPEN_FILES;
extern QString const OPEN_FILES_WITH_EDITOR;
extern QString const OPEN_SELECTED_WITH_EDITOR;
extern QString const OPEN_WITH_EDITOR_IPC;
extern QString const OPENED_WITH_EDITOR;
extern QString const PROCESS_DATA;
extern QString const PROCESS_SELECTED_DATA;
extern QString const REGISTER_DATASOURCE_REQUEST_CHILDREN_COUNT;
extern QString const REGISTER_DATASOURCE_REQUEST_DAYS_LEFT;
extern QString const REGISTER_DATASOURCE_REQUEST_IS_CHILD_OF;
extern QString const REGISTER_FACE_PREVIEW_REQUEST;
extern QString const REGISTER_UPDATE_REQUEST;
extern QString const REMOVE_TAG_FROM_DATA;
extern QString const REMOVE_TAG_FROM_SELECTED_DATA;
extern QString const RENAME_DATA;
extern QString const RENAME_SELECTED_DATA;
extern QString const RESET_UNDO;
extern QString const RESTORE_SELECTED_DATA;
extern QString const SET_FAVORITE;
extern QString const SET_SELECTED_FAVORITE;
extern QString const SHOW_ALBUM_INFO;
extern QString const SHOW_DATA_INFO;
extern QString const SHOW_DUPLICATE_DIALOG_SELECTED;
extern QString const SHOW_DUPLICATE_DIALOG_SINGLE;
extern QString const SHOW_MAIN_WINDOW;
extern QString const SHOW_PHOTO_NAME_CHANGED;
extern QString const SORT_MODEL_BY_CHANGE_DONE;
extern QString const SORT_MODEL_BY_CHANGE_REQUEST;
extern QString const SORT_MODEL_BY_CHECK;
extern QString const UNREGISTER_DATASOURCE_REQUEST;
extern QString const UNREGISTER_FACE_PREVIEW_REQUEST;
extern QString const UPDATE_NEW_ALBUM_STATE;
extern QString const SHOW_DEMO;
extern QString const DEMO_MODE_ACTIVATED;
extern QString const RESET_DEMO_MODE;
// A tour ended: its name and the answer that a caller in start mode AtOnce waits for.
extern QString const DEMO_FINISHED;

} // namespace IObjectsConnectorID

bool IsSearchState(BriskenState state);
bool IsViewPhotoState(BriskenState state);
bool NeedsEmptyState(BriskenState state);
bool IsArchiveState(BriskenState state);
bool IsPlaceState(BriskenState state);
bool IsAddItemToParentState(BriskenState state);

// The state's name; empty for a state without one.
QString const& BriskenStateToString(BriskenState state);
// Singular and plural word of an item type; two empty words for a type without an entry.
std::pair<QString, QString> const& ItemTypeToString(ItemType type);
// The buttons of the multi-selection bar of a state, in bar order; empty for most states.
std::vector<BatchManipulationType> const& GetBatchManipulationTypesControlsForState(BriskenState state);
// The buttons of the single-photo bar of a state, in bar order; the default row for states without one.
std::vector<SingleManipulationType> const& GetSingleManipulationTypesControlsForState(BriskenState state);

// Names of the image-processing actions, carried by the effect buttons and the processing commands.
class ImageProcessingHelper {
public:
    static QString const FLIP_HOR;
    static QString const FLIP_VERT;
    static QString const TRANSPOSE_LEFT;
    static QString const TRANSPOSE_RIGHT;
    static QString const RESIZE;
    static QString const AUTO_ENHANCE;
    static QString const AUTO_ALIGN;
};

} // namespace Kelvor::Brisken
