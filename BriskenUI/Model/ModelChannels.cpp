/*
 * Defines the channel names of the signal bus and the text form in which dragged identifiers
 * travel.
 */
#include "BriskenUI/Model/ModelChannels.h"

namespace Kelvor::Brisken {

namespace IObjectsConnectorID {

// The header's extern declarations give these constants external linkage; a const at namespace
// scope would otherwise be local to this file.
QString const ADD_CHILD_TO_PARENT = QStringLiteral("ADD_CHILD_TO_PARENT");
QString const AFTER_DATA_CHANGED = QStringLiteral("AFTER_DATA_CHANGED");
QString const BEFORE_DATA_CHANGED = QStringLiteral("BEFORE_DATA_CHANGED");
QString const BRISKEN_NOTIFY = QStringLiteral("BRISKEN_NOTIFY");
QString const CREATE_NEW_TAG = QStringLiteral("CREATE_NEW_TAG");
QString const DATA_WAS_CHANGED = QStringLiteral("DATA_WAS_CHANGED");
QString const DATA_WAS_RENAMED = QStringLiteral("DATA_WAS_RENAMED");
QString const GET_NEW_TAG_PARAMETERS = QStringLiteral("GET_NEW_TAG_PARAMETERS");
QString const GET_PATH_FOR_COLLAGE_PREVIEW = QStringLiteral("GET_PATH_FOR_COLLAGE_PREVIEW");
QString const SET_ICON_TAG = QStringLiteral("SET_ICON_TAG");

} // namespace IObjectsConnectorID

QString const ModelMimeDataConstant::MODEL_TREE_ITEM_INDEX = QStringLiteral("modelTree/row");
QString const ModelMimeDataConstant::MODEL_TREE_UNDER_MOUSE_ITEM_INDEX = QStringLiteral("modelTree/rowUnderMouse");
QString const ModelMimeDataConstant::MODEL_PREVIEW_ITEMS_IDS = QStringLiteral("modelPreview/ids");

QString ModelMimeDataConstant::ListToStr(QStringList const& ids)
{
    // The separator is not escaped, so an identifier containing a blank would come back from
    // StrToList as two.
    return ids.join(QLatin1Char(' '));
}

QStringList ModelMimeDataConstant::StrToList(QString const& text)
{
    // An empty text gives a list with one empty string, not an empty list, so an empty list does
    // not survive the round trip.
    return text.split(QLatin1Char(' '), Qt::KeepEmptyParts, Qt::CaseSensitive);
}

} // namespace Kelvor::Brisken
