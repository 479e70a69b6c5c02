#pragma once

#include "BriskenUtil/UI/UIControllerUser.h"

#include <QMainWindow>

#include <functional>
#include <memory>
#include <vector>

class QAction;

namespace Kelvor::Brisken {

class BriskenEvent;
class Ui_MainWindow;

// The program's only top-level window: hosts the catalogue workspace, carries the menus, keeps its
// geometry and state across starts and reports showing, hiding and closing to the user interface.
class MainWindow : public QMainWindow, public UIControllerUser {
    Q_OBJECT
public:
    MainWindow(QWidget* parent, Qt::WindowFlags flags);
    ~MainWindow() override;

    // Hands the menu bar and the window's buttons to the parsers.
    void ParseControls();
    void UpdateWindowTitle();
    void UpdateControls();
    void UpdateMenuHeaders();
    // Counts per action, so that overlapping callers do not enable each other's entries.
    void EnableMenu(bool enable, std::vector<QAction*> const& exceptions);

    void LoadSettings();
    void SaveSettings() const;

    Ui_MainWindow& Ui() const;

signals:
    void notify(BriskenEvent& event);
    void localeChanged();
    void showPreferencesDialog();
    void showShortcutDialog();
    void showAbout();
    void showUpdatesDialog();
    void showFeedbackDialog();
    void showNPSDialog();
    void activateFullScreenMode(bool activated);

public slots:
    void OnFullScreenActivated(bool activated);
    void OnDemoModeActivated(bool active);
    void OnLocaleChangeRequest(QString const& locale);
    void OnShowMainWindow(bool show);

protected:
    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void RegisterOnBus();
    void ConfigureFileMenu();
    void ConfigureSettingsMenu();
    void ConfigureHelpMenu();
    void ConfigureAboutMenu();
    void ShowStoredState();
    void RestoreFromMinimised();

    std::unique_ptr<Ui_MainWindow> m_ui;
    bool m_maximized = false;
    bool m_fullScreen = false;
    bool m_fullScreenModeActive = false;
    std::function<void()> m_pendingAction;
    bool m_showing = false;
    bool m_shownOnce = false;
};

} // namespace Kelvor::Brisken
