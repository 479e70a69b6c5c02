/*
 * Builds the main window's widgets, actions and menus and gives them their names, texts and tags.
 * setupUi drives it: actions first, then the central stack with the workspace page, then the menu
 * bar and its menus, which FillMenus joins to the actions, and last the texts and the by-name slot
 * connections. The steps share the public pointer members, so later steps rely on what earlier
 * ones have filled. Platform, link and hotkey are only marked with dynamic properties; nothing
 * here reads them, and the menus are added whatever the platform.
 */
#include "Brisken/UI/Ui_MainWindow.h"

// The workspace page keeps its controller behind a guarded pointer, which needs the full class.
#include "BriskenUI/UI/BriskenUiController/BriskenUiController.h"
#include "BriskenUI/UI/Workspace/WorkspaceWidget.h"

#include <QAction>
#include <QGridLayout>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QStackedWidget>

namespace Kelvor::Brisken {
namespace {

// With noRole the action stays in the menu it is put in. Without it Qt keeps the default role,
// which on macOS may move an action to the application menu judging by its text, such as About,
// Preferences or Quit.
QAction* MakeAction(QMainWindow* window, char const* name, bool noRole = false)
{
    auto* action = new QAction(window);
    action->setObjectName(QString::fromLatin1(name));
    if (noRole)
        action->setMenuRole(QAction::NoRole);
    return action;
}

// The parent only owns the menu. It shows up nowhere until FillMenus adds its menuAction() to the
// bar or to another menu.
QMenu* MakeMenu(QWidget* parent, char const* name)
{
    auto* menu = new QMenu(parent);
    menu->setObjectName(QString::fromLatin1(name));
    return menu;
}

} // namespace

// Meant to run once per object, on a live window, since a call makes new objects and overwrites
// the members.
void Ui_MainWindow::setupUi(QMainWindow* window)
{
    if (window->objectName().isEmpty())
        window->setObjectName(QStringLiteral("MainWindow"));
    window->resize(1224, 676);
    // The opening size is also the smallest one: the user can enlarge the window but not shrink it
    // below 1224 by 676.
    window->setMinimumSize(1224, 676);
    window->setWindowTitle(QStringLiteral("Kelvor Brisken"));
    // The actions have to exist before FillMenus puts them in menus and retranslateUi sets their
    // texts.
    CreateActions(window);

    centralwidget = new QWidget(window);
    centralwidget->setObjectName(QStringLiteral("centralwidget"));
    gridLayout = new QGridLayout(centralwidget);
    gridLayout->setObjectName(QStringLiteral("gridLayout"));
    gridLayout->setSpacing(0);
    // With no spacing and no margins the stack fills the central area edge to edge.
    gridLayout->setContentsMargins(0, 0, 0, 0);
    workspaces = new QStackedWidget(centralwidget);
    workspaces->setObjectName(QStringLiteral("workspaces"));
    // Made without a parent; addWidget below reparents it to the stack, which then owns and
    // deletes it.
    briskenUI = new WorkspaceWidget(nullptr, {});
    briskenUI->setObjectName(QStringLiteral("briskenUI"));
    workspaces->addWidget(briskenUI);
    gridLayout->addWidget(workspaces, 0, 0, 1, 1);
    window->setCentralWidget(centralwidget);

    menubar = new QMenuBar(window);
    menubar->setObjectName(QStringLiteral("menubar"));
    menubar->setGeometry(QRect(0, 0, 1224, 22));
    // The window takes ownership of the bar and lays it out, so the geometry set above is only a
    // starting value.
    window->setMenuBar(menubar);
    // CreateMenus uses menubar as a parent and FillMenus adds to it, so both need the bar made
    // above.
    CreateMenus(window);
    FillMenus();

    retranslateUi(window);
    workspaces->setCurrentIndex(0);
    // Comes last because it sees only children that exist and are named by now. It would link a
    // window slot called on_actionAddFiles_triggered to the triggered signal of actionAddFiles;
    // changing that object name cuts such a link without a compile error.
    QMetaObject::connectSlotsByName(window);
}

// Makes the actions with their names and most of their tags; the texts follow in retranslateUi.
// Several commands exist twice, such as actionPreferences for menuMac and actionPreferencesWin for
// menuSettings, so a handler has to be tied to both objects to serve both menus.
void Ui_MainWindow::CreateActions(QMainWindow* window)
{
    actionAbout = MakeAction(window, "actionAbout", true);
    actionPreferences = MakeAction(window, "actionPreferences", true);
    actionCheckForUpdates = MakeAction(window, "actionCheckForUpdates");
    actionHideOthers = MakeAction(window, "actionHideOthers");
    actionHideOthers->setProperty("macSpecificTag", QStringLiteral("hideOther"));
    actionQuit = MakeAction(window, "actionQuit", true);
    actionQuit->setProperty("platformTag", QStringLiteral("mac"));
    actionQuit->setProperty("hotkeyTag", QStringLiteral("quit"));
    actionAddFiles = MakeAction(window, "actionAddFiles");
    actionAddFiles->setProperty("hotkeyTag", QStringLiteral("open"));
    actionExit = MakeAction(window, "actionExit");
    actionExit->setProperty("platformTag", QStringLiteral("win"));
    // actionQuit carries the same hotkeyTag and differs in platformTag, so a search by hotkey tag
    // alone finds two actions for "quit".
    actionExit->setProperty("hotkeyTag", QStringLiteral("quit"));
    actionPreferencesWin = MakeAction(window, "actionPreferencesWin");
    actionCheckForUpdatesWin = MakeAction(window, "actionCheckForUpdatesWin");
    actionVkontakte = MakeAction(window, "actionVkontakte");
    // The tag holds a key rather than a web address, so its reader has to turn it into one.
    actionVkontakte->setProperty("linkTag", QStringLiteral("VKONTAKTE_URL_menu"));
    actionOdnoklassniki = MakeAction(window, "actionOdnoklassniki");
    actionOdnoklassniki->setProperty("linkTag", QStringLiteral("ODNOKLASSNIKI_URL_menu"));
    actionFacebook = MakeAction(window, "actionFacebook");
    actionFacebook->setProperty("linkTag", QStringLiteral("FACEBOOK_URL_menu"));
    actionInstagram = MakeAction(window, "actionInstagram");
    actionInstagram->setProperty("linkTag", QStringLiteral("INSTAGRAM_URL_menu"));
    actionYoutube = MakeAction(window, "actionYoutube");
    actionYoutube->setProperty("linkTag", QStringLiteral("YOU_TUBE_URL_menu"));
    actionAboutWin = MakeAction(window, "actionAboutWin");
    actionHelpTopics = MakeAction(window, "actionHelpTopics");
    actionHelpTopics->setProperty("linkTag", QStringLiteral("HELP_URL_menu"));
    actionHelpTopics->setProperty("hotkeyTag", QStringLiteral("help"));
    actionContactSupport = MakeAction(window, "actionContactSupport");
    actionContactSupport->setProperty("linkTag", QStringLiteral("CONTACT_SUPPORT_menu"));
    actionHideApplication = MakeAction(window, "actionHideApplication");
    actionHideApplication->setProperty("macSpecificTag", QStringLiteral("hide"));
    actionGetMore = MakeAction(window, "actionGetMore");
    actionGetMoreWin = MakeAction(window, "actionGetMoreWin");
    actionSendFeedbackWin = MakeAction(window, "actionSendFeedbackWin");
    actionSendFeedback = MakeAction(window, "actionSendFeedback");
    actionShortcuts = MakeAction(window, "actionShortcuts");
    actionShortcuts->setEnabled(true);
    // Differs from actionShortcuts only by the underscore: this one goes into menuMac, the other
    // into menuSettings.
    action_Shortcuts = MakeAction(window, "action_Shortcuts");
    action_Shortcuts->setProperty("hotkeyTag", QStringLiteral("Shortcuts"));
    actionAbout_AppStore = MakeAction(window, "actionAbout_AppStore", true);
    actionReshowDemo = MakeAction(window, "actionReshowDemo");
}

// Parents follow the nesting: a submenu is a child of the menu it appears in and is deleted with
// it.
void Ui_MainWindow::CreateMenus(QMainWindow*)
{
    menuMac = MakeMenu(menubar, "menuMac");
    menuLanguage = MakeMenu(menuMac, "menuLanguage");
    menuLanguage->setToolTip(QString());
    // Both language menus carry this same lafMenu value. The class adds no entries to either, so
    // these have to come from outside it.
    menuLanguage->setProperty("lafMenu", QStringLiteral("locale"));
    menuFile = MakeMenu(menubar, "menuFile");
    menuSettings = MakeMenu(menubar, "menuSettings");
    menuSettings->setProperty("platformTag", QStringLiteral("win"));
    menuLanguageWin = MakeMenu(menuSettings, "menuLanguageWin");
    menuLanguageWin->setProperty("lafMenu", QStringLiteral("locale"));
    menuAbout = MakeMenu(menubar, "menuAbout");
    menuAbout->setProperty("platformTag", QStringLiteral("win"));
    menuKelvorSocial = MakeMenu(menuAbout, "menuKelvorSocial");
    menuHelp = MakeMenu(menubar, "menuHelp");
}

// The order of the calls is the order on screen. Each action goes into exactly one menu, and
// submenus enter through their menuAction(). The menus tagged mac and win are both added; choosing
// between them is left to a reader of platformTag.
void Ui_MainWindow::FillMenus()
{
    menubar->addAction(menuMac->menuAction());
    menubar->addAction(menuFile->menuAction());
    menubar->addAction(menuSettings->menuAction());
    menubar->addAction(menuAbout->menuAction());
    menubar->addAction(menuHelp->menuAction());

    menuMac->addActions({actionAbout, actionAbout_AppStore});
    menuMac->addSeparator();
    menuMac->addAction(menuLanguage->menuAction());
    menuMac->addActions({actionPreferences, action_Shortcuts});
    menuMac->addSeparator();
    menuMac->addAction(actionCheckForUpdates);
    menuMac->addSeparator();
    menuMac->addAction(actionGetMore);
    menuMac->addSeparator();
    menuMac->addActions({actionHideApplication, actionHideOthers});
    menuMac->addSeparator();
    menuMac->addAction(actionQuit);

    menuFile->addAction(actionAddFiles);
    menuFile->addSeparator();
    menuFile->addAction(actionExit);

    menuSettings->addAction(menuLanguageWin->menuAction());
    menuSettings->addActions({actionPreferencesWin, actionShortcuts});

    menuAbout->addActions({actionSendFeedbackWin, actionCheckForUpdatesWin});
    menuAbout->addSeparator();
    menuAbout->addAction(actionGetMoreWin);
    menuAbout->addSeparator();
    menuAbout->addSeparator();
    menuAbout->addAction(actionAboutWin);
    menuAbout->addAction(menuKelvorSocial->menuAction());

    menuKelvorSocial->addActions(
        {actionVkontakte, actionOdnoklassniki, actionFacebook, actionInstagram, actionYoutube});

    menuHelp->addAction(actionHelpTopics);
    menuHelp->addSeparator();
    // actionSendFeedback is the counterpart of actionSendFeedbackWin, but sits here and not in
    // menuAbout.
    menuHelp->addActions({actionContactSupport, actionSendFeedback, actionReshowDemo});
}

// Can be called again after a language change, as it only sets texts and properties and creates
// nothing. Some tags are set here and not at creation, so code that reads tags has to run after
// the first call.
void Ui_MainWindow::retranslateUi(QMainWindow*)
{
    actionAbout->setText(tr("About..."));
    actionAbout->setToolTip(tr("About product"));
    actionPreferences->setText(tr("Preferences..."));
    actionCheckForUpdates->setText(tr("Check for updates..."));
    actionHideOthers->setText(tr("Hide others"));
    actionQuit->setText(tr("Quit"));
    actionAddFiles->setText(tr("Add files..."));
    actionExit->setText(tr("Exit"));
    actionPreferencesWin->setText(tr("Preferences..."));
    actionCheckForUpdatesWin->setText(tr("Check for updates..."));
    actionVkontakte->setText(tr("Vkontakte"));
    actionOdnoklassniki->setText(tr("Odnoklassniki"));
    actionFacebook->setText(tr("Facebook"));
    actionInstagram->setText(tr("Instagram"));
    actionYoutube->setText(tr("Youtube"));
    actionAboutWin->setText(tr("About..."));
    actionHelpTopics->setText(tr("User Manual"));
    actionContactSupport->setText(tr("Contact support"));
    actionHideApplication->setText(QString());
    // The pattern is kept in a property with %1 unfilled, while the visible text is emptied above.
    // Each call therefore wipes a finished label, and whoever fills in the pattern must do so
    // again afterwards.
    actionHideApplication->setProperty("actionText", tr("Hide %1"));
    actionGetMore->setText(tr("Get more..."));
    actionGetMore->setProperty("linkTag", QStringLiteral("GET_MORE_menu"));
    actionGetMoreWin->setText(tr("Get more..."));
    actionGetMoreWin->setProperty("linkTag", QStringLiteral("GET_MORE_menu"));
    actionSendFeedbackWin->setText(tr("Leave feedback"));
    // Differs from the text above in the case of one letter, which makes them two source strings,
    // each with its own translation.
    actionSendFeedback->setText(tr("Leave Feedback"));
    actionSendFeedback->setProperty("platformTag", QStringLiteral("mac"));
    actionShortcuts->setText(tr("Shortcut"));
    actionShortcuts->setProperty("hotkeyTag", QStringLiteral("Shortcuts"));
    action_Shortcuts->setText(tr("Shortcuts"));
    actionAbout_AppStore->setText(tr("About AppStore..."));
    actionAbout_AppStore->setToolTip(tr("About product"));
    actionReshowDemo->setText(tr("Reshow demo"));
    menubar->setProperty("platformTag", QString());
    menuMac->setTitle(tr("MacOSMenu"));
    // menuMac gets its platformTag only here, while menuSettings and menuAbout have theirs from
    // CreateMenus.
    menuMac->setProperty("platformTag", QStringLiteral("mac"));
    menuLanguage->setTitle(tr("Language"));
    menuFile->setTitle(tr("File"));
    menuSettings->setTitle(tr("Settings"));
    menuLanguageWin->setTitle(tr("Language"));
    menuAbout->setTitle(tr("About"));
    menuKelvorSocial->setTitle(tr("Kelvor social"));
    menuHelp->setTitle(tr("Help"));
}

} // namespace Kelvor::Brisken
