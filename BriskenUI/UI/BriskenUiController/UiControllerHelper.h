#pragma once

#include <QMargins>
#include <QString>

#include <utility>

class QStackedWidget;
class QWidget;

namespace Kelvor::Brisken {

class IDataInfoProvider;

// The texts of one empty screen: picture, explanation, footnote and the add button's text (empty: no button),
// and the number that the explanation counts (%n; -1: it counts nothing).
struct EmptyDataWidgetParameters {
    QString iconPath;
    QString mainText;
    QString footnoteText;
    QString addButtonText;
    int count = -1;
};

// Object names, margins and style properties of the workspace panels, and the helpers the screens share.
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

    static QMargins const TOP_PANEL_MARGINS;
    static QMargins const TOP_PANEL_SEARCH_MARGINS;
    static QMargins const SUB_TOP_PANEL_MARGINS;
    static QMargins const UNDER_SUB_TOP_PANEL_MARGINS;

    // (tag, style name); a control gets a style only when both are non-empty.
    static std::pair<QString, QString> const PROPERTY_EMPTY;
    static std::pair<QString, QString> const PROPERTY_BLUE_BUTTON_ON_BLUE_PANEL;

    // A title label ("nameLabel") with the text translated in the data-name context; the caller owns it.
    static QWidget* CreateTopPanelTitleLabel(QString const& text, QWidget* tracked);
    // A title label with the name of the item.
    static QWidget* CreateTopPanelTitleLabel(IDataInfoProvider const& provider, QString const& id, QWidget* tracked);
    // Leaves exactly `keep` (current) in the stack, or no page when `keep` is null.
    static void ClearStackedWidget(QStackedWidget* stack, QWidget* keep);
    // The empty screen of the item; a row of empty texts for an item without one.
    static EmptyDataWidgetParameters const& GetEmptyDataParameters(QString const& key);
    // The same, with the archive's retention period in days filled into its explanation.
    static EmptyDataWidgetParameters GetEmptyDataParameters(QString const& key, int archiveStorageDays);
};

} // namespace Kelvor::Brisken
