#pragma once

#include <QString>

#include <utility>

namespace Kelvor::Brisken {

// Object names and style properties of the workspace panels.
class UiControllerHelper {
public:
    static QString const TOP_PANEL_OBJECT_NAME;
    static QString const SELECTED_TOP_PANEL_OBJECT_NAME;
    static QString const SUB_TOP_PANEL_OBJECT_NAME;
    static QString const CHOOSE_PHOTO_SUB_TOP_PANEL_OBJECT_NAME;
    static QString const TOP_PANEL_NAME_LABEL_OBJECT_NAME;
    static QString const SUB_TOP_PANEL_DATE_LABEL_OBJECT_NAME;
    static QString const SUB_TOP_PANEL_SEARCH_LABEL_OBJECT_NAME;
    static QString const BACK_BTN_WIDGET_OBJECT_NAME;

    // (tag, style name); a control gets a style only when both are non-empty.
    static std::pair<QString, QString> const PROPERTY_EMPTY;
    static std::pair<QString, QString> const PROPERTY_BLUE_BUTTON_ON_BLUE_PANEL;
};

} // namespace Kelvor::Brisken
