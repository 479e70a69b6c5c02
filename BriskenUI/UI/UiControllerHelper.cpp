/*
 * Defines the shared names and style pairs as static objects built at run time, in the order
 * written here. Code that runs during static initialisation in another source file must not read
 * them, because the language sets no order between files.
 */
#include "BriskenUI/UI/UiControllerHelper.h"

namespace Kelvor::Brisken {

QString const UiControllerHelper::TOP_PANEL_OBJECT_NAME = QStringLiteral("topPanelWidget");
QString const UiControllerHelper::SELECTED_TOP_PANEL_OBJECT_NAME = QStringLiteral("selectedTopPanelWidget");
QString const UiControllerHelper::SUB_TOP_PANEL_OBJECT_NAME = QStringLiteral("subTopPanelWidget");
QString const UiControllerHelper::CHOOSE_PHOTO_SUB_TOP_PANEL_OBJECT_NAME =
    QStringLiteral("choosePhotoSubTopPanelWidget");
QString const UiControllerHelper::TOP_PANEL_NAME_LABEL_OBJECT_NAME = QStringLiteral("nameLabel");
QString const UiControllerHelper::SUB_TOP_PANEL_DATE_LABEL_OBJECT_NAME = QStringLiteral("dateLabel");
QString const UiControllerHelper::SUB_TOP_PANEL_SEARCH_LABEL_OBJECT_NAME = QStringLiteral("searchLabel");
QString const UiControllerHelper::BACK_BTN_WIDGET_OBJECT_NAME = QStringLiteral("backButtonWidget");

// Default construction leaves both strings empty, which by the header's rule means no style for
// the control.
std::pair<QString, QString> const UiControllerHelper::PROPERTY_EMPTY;
std::pair<QString, QString> const UiControllerHelper::PROPERTY_BLUE_BUTTON_ON_BLUE_PANEL = {
    QStringLiteral("styleTag"), QStringLiteral("blueButtonOnBluePanel")};

} // namespace Kelvor::Brisken
