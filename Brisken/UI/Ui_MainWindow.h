/*
 * Holds the pointers to the main window's widgets, actions and menus, with one call that builds
 * them and one that sets their texts. A caller runs setupUi once, then works with the public
 * members and calls retranslateUi when the language changes. The members own nothing: the objects
 * hang below the window as Qt children and are deleted with it.
 */
#pragma once

#include <QCoreApplication>

class QAction;
class QGridLayout;
class QMainWindow;
class QMenu;
class QMenuBar;
class QStackedWidget;
class QWidget;

namespace Kelvor::Brisken {

class WorkspaceWidget;

// The widgets, actions and menus of the main window.
class Ui_MainWindow {
    // Provides tr() without deriving from QObject. Translations are looked up under MainWindow,
    // not under the class name.
    Q_DECLARE_TR_FUNCTIONS(MainWindow)
public:
    // The pointers below are null until this has run.
    void setupUi(QMainWindow* window);
    void retranslateUi(QMainWindow* window);

    QWidget* centralwidget = nullptr;
    QGridLayout* gridLayout = nullptr;
    QStackedWidget* workspaces = nullptr;
    // The one page setupUi puts in workspaces, at index 0.
    WorkspaceWidget* briskenUI = nullptr;
    QMenuBar* menubar = nullptr;

    QAction* actionAbout = nullptr;
    QAction* actionPreferences = nullptr;
    QAction* actionCheckForUpdates = nullptr;
    QAction* actionHideOthers = nullptr;
    QAction* actionQuit = nullptr;
    QAction* actionAddFiles = nullptr;
    QAction* actionExit = nullptr;
    QAction* actionPreferencesWin = nullptr;
    QAction* actionCheckForUpdatesWin = nullptr;
    QAction* actionVkontakte = nullptr;
    QAction* actionOdnoklassniki = nullptr;
    QAction* actionFacebook = nullptr;
    QAction* actionInstagram = nullptr;
    QAction* actionYoutube = nullptr;
    QAction* actionAboutWin = nullptr;
    QAction* actionHelpTopics = nullptr;
    QAction* actionContactSupport = nullptr;
    QAction* actionHideApplication = nullptr;
    QAction* actionGetMore = nullptr;
    QAction* actionGetMoreWin = nullptr;
    QAction* actionSendFeedbackWin = nullptr;
    QAction* actionSendFeedback = nullptr;
    QAction* actionShortcuts = nullptr;
    QAction* action_Shortcuts = nullptr;
    QAction* actionAbout_AppStore = nullptr;
    QAction* actionReshowDemo = nullptr;

    QMenu* menuMac = nullptr;
    QMenu* menuLanguage = nullptr;
    QMenu* menuFile = nullptr;
    QMenu* menuSettings = nullptr;
    QMenu* menuLanguageWin = nullptr;
    QMenu* menuAbout = nullptr;
    QMenu* menuKelvorSocial = nullptr;
    QMenu* menuHelp = nullptr;

private:
    // setupUi calls these three in this order, and sets menubar before the second.
    void CreateActions(QMainWindow* window);
    void CreateMenus(QMainWindow* window);
    void FillMenus();
};

} // namespace Kelvor::Brisken
