/*
 * Defines the names, margins and style properties shared by the workspace panels and looks up the
 * texts of empty screens. The texts sit untranslated in one table keyed by item id, and both
 * GetEmptyDataParameters overloads read it, the second adding a number to a copy. The title label
 * factories differ in where the text comes from and share their final setup in Named.
 */
#include "BriskenUI/UI/BriskenUiController/UiControllerHelper.h"

#include "BriskenUI/Engine/Application/IDataInfoProvider.h"
#include "BriskenUI/UI/Labels/LabelWithTranslatableText.h"
#include "BriskenUI/UI/Labels/Shortener.h"
#include "BriskenUI/UI/Navigation/ScreenStateMachine.h"

#include "BriskenInt/SystemID.h"

#include <QCoreApplication>
#include <QLabel>

#include <vector>

namespace Kelvor::Brisken {
namespace {

// The texts of each empty page, translated by the page in its own context; the archive's counts the
// days it keeps what was removed (%n).
std::vector<std::pair<QString const*, EmptyDataWidgetParameters>> const& StateParameters()
{
    // Built once, on the first call. The rows point to the SystemID constants instead of copying
    // them, so the ids are read only at lookup. Fields follow the struct's order: picture,
    // explanation, footnote, button text. The last field, count, is left out and stays -1.
    static std::vector<std::pair<QString const*, EmptyDataWidgetParameters>> const g_stateParameters = {
        {&SystemID::AllAlbums,
         {":/BriskenUI/IconLogo/cross.png",
          QT_TRANSLATE_NOOP("Kelvor::Brisken::EmptyDataWidget",
                            "Here you can create new albums, as well as edit, export and delete existing ones."),
          "", QT_TRANSLATE_NOOP("Kelvor::Brisken::EmptyDataWidget", "CreateAlbum")}},
        {&SystemID::AllPhotos,
         {":/BriskenUI/IconLogo/arrow.png",
          QT_TRANSLATE_NOOP("Kelvor::Brisken::EmptyDataWidget", "All photos added to the Brisken are stored here."), "",
          QT_TRANSLATE_NOOP("Kelvor::Brisken::EmptyDataWidget", "LoadPhotos")}},
        {&SystemID::Archive,
         {":/BriskenUI/IconLogo/trash.png",
          QT_TRANSLATE_NOOP(
              "Kelvor::Brisken::EmptyDataWidget",
              "In the \"Archive\" for %n** days stored photos and albums that have been removed from the Brisken."),
          QT_TRANSLATE_NOOP(
              "Kelvor::Brisken::EmptyDataWidget",
              "**The retention period for files in the archive can be set in the \u201cSettings\u201d section."),
          ""}},
        {&SystemID::Favorites,
         {":/BriskenUI/IconLogo/like.png",
          QT_TRANSLATE_NOOP("Kelvor::Brisken::EmptyDataWidget",
                            "Check the photos you like the most and they\u2019ll go right there."),
          "", ""}},
        {&SystemID::Persons,
         {":/BriskenUI/IconLogo/face.png",
          QT_TRANSLATE_NOOP(
              "Kelvor::Brisken::EmptyDataWidget",
              "As soon as the Brisken completes the indexing of the downloaded files, all the people found on your "
              "photos will appear here."),
          "", ""}},
        {&SystemID::Places,
         {":/BriskenUI/IconLogo/geo.png",
          QT_TRANSLATE_NOOP("Kelvor::Brisken::EmptyDataWidget",
                            "Here all your photos that have geolocation will be sorted by country."),
          "", ""}},
        {&SystemID::Unordered,
         {":/BriskenUI/IconLogo/arrow.png",
          QT_TRANSLATE_NOOP(
              "Kelvor::Brisken::EmptyDataWidget",
              "Here are stored photos that have not been added to albums or tags, so that you have quick access to "
              "those photos that need to be organized"),
          "", QT_TRANSLATE_NOOP("Kelvor::Brisken::EmptyDataWidget", "Load photos")}},
        {&SystemID::SimilarPhotos,
         {":/BriskenUI/IconLogo/loupe.png",
          QT_TRANSLATE_NOOP(
              "Kelvor::Brisken::EmptyDataWidget",
              "As soon as the Brisken completes the indexing of the downloaded\n files, groups of similar photos will "
              "appear here."),
          "", ""}},
        {&SystemID::Tags,
         {":/BriskenUI/IconLogo/tag.png",
          QT_TRANSLATE_NOOP("Kelvor::Brisken::EmptyDataWidget",
                            "Assign tags to photos and albums - it will be even easier to find them"),
          "", ""}},
    };
    return g_stateParameters;
}

// Gives both kinds of title label the object name by which they can be found or styled. The indent
// of 0 replaces QLabel's default of -1, under which a framed label may indent its text by itself.
QLabel* Named(QLabel* label)
{
    label->setObjectName(UiControllerHelper::TOP_PANEL_NAME_LABEL_OBJECT_NAME);
    label->setIndent(0);
    return label;
}

} // namespace

// The strings, margins and pairs here are built at program start, so static initialisers in other
// source files must not read them.
QString const UiControllerHelper::TOP_PANEL_OBJECT_NAME = QStringLiteral("topPanelWidget");
QString const UiControllerHelper::SELECTED_TOP_PANEL_OBJECT_NAME = QStringLiteral("selectedTopPanelWidget");
QString const UiControllerHelper::SUB_TOP_PANEL_OBJECT_NAME = QStringLiteral("subTopPanelWidget");
QString const UiControllerHelper::CHOOSE_PHOTO_SUB_TOP_PANEL_OBJECT_NAME =
    QStringLiteral("choosePhotoSubTopPanelWidget");
QString const UiControllerHelper::TOP_PANEL_NAME_LABEL_OBJECT_NAME = QStringLiteral("nameLabel");
QString const UiControllerHelper::SUB_TOP_PANEL_DATE_LABEL_OBJECT_NAME = QStringLiteral("dateLabel");
QString const UiControllerHelper::SUB_TOP_PANEL_SEARCH_LABEL_OBJECT_NAME = QStringLiteral("searchLabel");
QString const UiControllerHelper::BACK_BTN_WIDGET_OBJECT_NAME = QStringLiteral("backButtonWidget");

// QMargins takes left, top, right, bottom: 19 pixels on the left and 12 on the right, none above
// or below.
QMargins const UiControllerHelper::TOP_PANEL_MARGINS(19, 0, 12, 0);
QMargins const UiControllerHelper::TOP_PANEL_SEARCH_MARGINS(17, 0, 12, 0);
QMargins const UiControllerHelper::SUB_TOP_PANEL_MARGINS(18, 0, 30, 0);
QMargins const UiControllerHelper::UNDER_SUB_TOP_PANEL_MARGINS(18, 10, 30, 0);

// Both strings are empty, which marks a control as having no style.
std::pair<QString, QString> const UiControllerHelper::PROPERTY_EMPTY;
std::pair<QString, QString> const UiControllerHelper::PROPERTY_BLUE_BUTTON_ON_BLUE_PANEL = {
    QStringLiteral("styleTag"), QStringLiteral("blueButtonOnBluePanel")};

// The text is a key translated in the "BriskenDataName" context. The label owns its Shortener,
// which is given the tracked widget, and has no parent yet.
QWidget* UiControllerHelper::CreateTopPanelTitleLabel(QString const& text, QWidget* tracked)
{
    return Named(new LabelWithTranslatableText(text, QStringLiteral("BriskenDataName"),
                                               std::make_unique<Shortener>(tracked), nullptr));
}

// Takes the name from the provider by id instead of translating a fixed text.
QWidget* UiControllerHelper::CreateTopPanelTitleLabel(IDataInfoProvider const& provider, QString const& id,
                                                      QWidget* tracked)
{
    return Named(new LabelWithTranslatableText(provider, id, std::make_unique<Shortener>(tracked), nullptr));
}

void UiControllerHelper::ClearStackedWidget(QStackedWidget* stack, QWidget* keep)
{
    ScreenStateMachine::ClearStackedWidget(stack, keep);
}

// Searches the rows in order and compares ids by value. The reference stays valid for the rest of
// the run, also for an unknown key, which gets the shared empty row with count -1.
EmptyDataWidgetParameters const& UiControllerHelper::GetEmptyDataParameters(QString const& key)
{
    static EmptyDataWidgetParameters const none;
    for (auto const& [id, parameters] : StateParameters()) {
        if (*id == key)
            return parameters;
    }
    return none;
}

// Works on a copy because the table is shared and constant. With 30 days, Archive gets count 30,
// while Favorites keeps -1 and the number is ignored.
EmptyDataWidgetParameters UiControllerHelper::GetEmptyDataParameters(QString const& key, int archiveStorageDays)
{
    EmptyDataWidgetParameters parameters = GetEmptyDataParameters(key);
    if (key == SystemID::Archive)
        parameters.count = archiveStorageDays;
    return parameters;
}

} // namespace Kelvor::Brisken
