#pragma once

#include <QString>
#include <QStringList>

namespace Kelvor::Brisken {

// Channels of the named signal bus that the models emit on; the rest of the user-interface library's
// channels are in Engine/Application/Stub.h, which includes this header. Each text equals the
// constant's name.
namespace IObjectsConnectorID {

extern QString const ADD_CHILD_TO_PARENT;
extern QString const AFTER_DATA_CHANGED;
extern QString const BEFORE_DATA_CHANGED;
extern QString const BRISKEN_NOTIFY;
extern QString const CREATE_NEW_TAG;
extern QString const DATA_WAS_CHANGED;
extern QString const DATA_WAS_RENAMED;
extern QString const GET_NEW_TAG_PARAMETERS;
extern QString const GET_PATH_FOR_COLLAGE_PREVIEW;
extern QString const SET_ICON_TAG;

} // namespace IObjectsConnectorID

// Drag-and-drop MIME keys and the text form of a dragged identifier list.
class ModelMimeDataConstant {
public:
    static QString const MODEL_TREE_ITEM_INDEX;
    static QString const MODEL_TREE_UNDER_MOUSE_ITEM_INDEX;
    static QString const MODEL_PREVIEW_ITEMS_IDS;

    // The identifiers joined by single blanks.
    static QString ListToStr(QStringList const& ids);
    // Split at every blank, empty parts kept.
    static QStringList StrToList(QString const& text);
};

} // namespace Kelvor::Brisken
