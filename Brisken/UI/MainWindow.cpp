/*
 * Runs the main window: it connects the menu actions to signals and to the shared connector, keeps
 * geometry and state in the settings, and answers show, hide, close and state-change events.
 * Showing and closing are reported through notify with a BriskenEvent, and for a close the answer
 * is read back from that same event. Work that must wait for the window to change state is parked
 * in m_pendingAction, which changeEvent runs once. Menu entries are shut and opened by counting,
 * so the full-screen mode and the tour can overlap.
 */
#include "Brisken/UI/MainWindow.h"

#include "Brisken/Engine/Application/Application.h"
#include "Brisken/Engine/Application/EditorLinkChannels.h"
#include "Brisken/UI/Ui_MainWindow.h"

#include "BriskenUI/Engine/Application/BriskenEvent.h"
#include "BriskenUI/Engine/Application/Stub.h"

#include "Quolm/Application.h"
#include "Quolm/ConfigurableApplication.h"

#include "AmbrelInt/Settings.h"
#include "Crestal/WindowSettings.h"
#include "Oskelt/ObjectsConnector.h"
#include "Varnett/ActionParser.h"
#include "Varnett/WidgetControlsParser.h"

#include <QAbstractButton>
#include <QAction>
#include <QCloseEvent>
#include <QMenu>
#include <QMenuBar>
#include <QTimer>

#include <algorithm>

#include <glog/logging.h>

namespace Kelvor::Brisken {
namespace {

namespace Id = IObjectsConnectorID;
// Dynamic property on each action holding how many disable calls are still open; an action without
// it reads as 0.
char const* const DISABLE_COUNT = "TemporarilyDisabled";

// The window's object name is part of the key, so renaming the window would leave its saved values
// unfound.
QString Key(QObject const& window, char const* constant)
{
    return QString::fromStdString(Ambrel::Settings::Name(window.objectName().toStdString(), constant, ""));
}

// Null when there is no application object or it is of another type, so callers check the result.
App::ConfigurableApplication* FrameworkApplication()
{
    return qobject_cast<App::ConfigurableApplication*>(QCoreApplication::instance());
}

std::shared_ptr<App::ICustomizationManager> Customization()
{
    return App::Application::GetCustomizationManager();
}

QString DescribeGeometry(QWidget const& window)
{
    QRect const frame = window.geometry();
    return QStringLiteral("%1,%2 %3x%4 maximized=%5")
        .arg(frame.x())
        .arg(frame.y())
        .arg(frame.width())
        .arg(frame.height())
        .arg(window.isMaximized() ? 1 : 0);
}

void CountDisable(QAction& action)
{
    action.setProperty(DISABLE_COUNT, action.property(DISABLE_COUNT).toInt() + 1);
    action.setEnabled(false);
}

// Undoes one CountDisable. After two disables the count is 2: the first enable leaves 1 and the
// action stays off, the second reaches 0 and turns it on.
void CountEnable(QAction& action)
{
    int const count = action.property(DISABLE_COUNT).toInt();
    // No open disable: the action is left as it is, so an enable without its disable neither
    // drives the count below zero nor switches on an entry shut for another reason.
    if (count <= 0)
        return;
    action.setProperty(DISABLE_COUNT, count - 1);
    action.setEnabled(count - 1 == 0);
}

} // namespace

MainWindow::MainWindow(QWidget* parent, Qt::WindowFlags flags)
    : QMainWindow(parent, flags), m_ui(std::make_unique<Ui_MainWindow>())
{
    m_ui->setupUi(this);
    // Only restores the geometry and remembers the maximised and full-screen flags;
    // ShowStoredState applies those at the first show.
    LoadSettings();
    RegisterOnBus();
    // The macOS application menu is hidden here; its commands still reach the same handlers.
    m_ui->actionAbout_AppStore->setVisible(false);
    connect(m_ui->actionAbout, &QAction::triggered, this, &MainWindow::showAbout);
    connect(m_ui->actionPreferences, &QAction::triggered, this, &MainWindow::showPreferencesDialog);
    connect(m_ui->actionCheckForUpdates, &QAction::triggered, this, &MainWindow::showUpdatesDialog);
    // Quit goes through close(), so closeEvent can still ask whether the window may go.
    connect(m_ui->actionQuit, &QAction::triggered, this, &QWidget::close);
    // Quitting is never shut with the menu bar: the window itself carries its shortcut too.
    addActions({m_ui->actionQuit, m_ui->actionExit});
    connect(m_ui->action_Shortcuts, &QAction::triggered, this, &MainWindow::showShortcutDialog);
    ConfigureFileMenu();
    ConfigureHelpMenu();
    ConfigureSettingsMenu();
    ConfigureAboutMenu();
    UpdateControls();
    UpdateMenuHeaders();
}

MainWindow::~MainWindow() = default;

Ui_MainWindow& MainWindow::Ui() const
{
    return *m_ui;
}

// The SIGNAL and SLOT texts are matched at run time, so a changed signature must be changed here
// by hand; the compiler will not notice. The window is both emitter and receiver for
// FULL_SCREEN_MODE_ACTIVATED, and m_fullScreenModeActive changes only in the receiving slot,
// OnFullScreenActivated.
void MainWindow::RegisterOnBus()
{
    using Util::ObjectsConnector;
    ObjectsConnector::registerEmitter(Id::BRISKEN_NOTIFY, this, SIGNAL(notify(BriskenEvent&)), false);
    ObjectsConnector::registerEmitter(EditorLinkChannels::LOCALE_CHANGED, this, SIGNAL(localeChanged()), false);
    ObjectsConnector::registerEmitter(Id::FULL_SCREEN_MODE_ACTIVATED, this, SIGNAL(activateFullScreenMode(bool)),
                                      false);
    ObjectsConnector::registerReceiver(Id::SHOW_MAIN_WINDOW, this, SLOT(OnShowMainWindow(bool)), false);
    ObjectsConnector::registerReceiver(EditorLinkChannels::LOCALE_CHANGE_REQUEST, this,
                                       SLOT(OnLocaleChangeRequest(const QString&)), false);
    ObjectsConnector::registerReceiver(Id::FULL_SCREEN_MODE_ACTIVATED, this, SLOT(OnFullScreenActivated(bool)), false);
    ObjectsConnector::registerReceiver(Id::DEMO_MODE_ACTIVATED, this, SLOT(OnDemoModeActivated(bool)), false);
}

void MainWindow::ConfigureFileMenu()
{
    Util::ObjectsConnector::registerEmitter(Id::OPEN_FILES, m_ui->actionAddFiles, SIGNAL(triggered()), false);
    connect(m_ui->actionExit, &QAction::triggered, this, &QWidget::close);
}

void MainWindow::ConfigureHelpMenu()
{
    // Moves the social submenu from the About menu to the end of Help, behind a separator. The
    // submenu itself is kept; just its entry changes place.
    m_ui->menuAbout->removeAction(m_ui->menuKelvorSocial->menuAction());
    m_ui->menuHelp->addSeparator();
    m_ui->menuHelp->addAction(m_ui->menuKelvorSocial->menuAction());
    connect(m_ui->actionSendFeedback, &QAction::triggered, this, &MainWindow::showFeedbackDialog);
    Util::ObjectsConnector::registerEmitter(Id::RESET_DEMO_MODE, m_ui->actionReshowDemo, SIGNAL(triggered()), false);
}

void MainWindow::ConfigureSettingsMenu()
{
    connect(m_ui->actionPreferencesWin, &QAction::triggered, this, &MainWindow::showPreferencesDialog);
    connect(m_ui->actionShortcuts, &QAction::triggered, this, &MainWindow::showShortcutDialog);
}

void MainWindow::ConfigureAboutMenu()
{
    connect(m_ui->actionAboutWin, &QAction::triggered, this, &MainWindow::showAbout);
    connect(m_ui->actionCheckForUpdatesWin, &QAction::triggered, this, &MainWindow::showUpdatesDialog);
    connect(m_ui->actionSendFeedbackWin, &QAction::triggered, this, &MainWindow::showFeedbackDialog);
}

void MainWindow::ParseControls()
{
    Application* application = Application::Instance();
    if (!application)
        return;
    application->actionParser()->parseMenuBar(m_ui->menubar);
    application->controlsParser()->parse<QAbstractButton>(this);
}

void MainWindow::UpdateWindowTitle()
{
    auto const customization = Customization();
    if (!customization)
        return;
    QString const icon = QString::fromStdString(customization->GetApplicationIconFilename());
    if (!icon.isEmpty())
        setWindowIcon(QIcon(icon));
    QString const title = QString::fromStdString(customization->GetApplicationTitle());
    // An unchanged title is not set again.
    if (title != windowTitle())
        setWindowTitle(title);
}

void MainWindow::UpdateControls()
{
    if (auto const customization = Customization()) {
        customization->UpdateControls(window());
        customization->UpdateControls(m_ui->menubar);
    }
    QString const locale = QString::fromStdString(App::Application::GetLookAndFeel()->locale());
    // The break leaves the inner loop only, so the matching entry is ticked in both language
    // menus. If no entry carries the locale, the ticks stay as they are.
    for (QMenu* menu : {m_ui->menuLanguage, m_ui->menuLanguageWin})
        for (QAction* action : menu->actions())
            if (action->data().toString() == locale) {
                action->setChecked(true);
                break;
            }
}

void MainWindow::UpdateMenuHeaders()
{
    auto const customization = Customization();
    if (!customization)
        return;
    // Store type 1 puts the application name first: organisation A and application B give "B A",
    // otherwise "A B".
    QString const pattern = customization->GetStoreType() == 1 ? QStringLiteral("%2 %1") : QStringLiteral("%1 %2");
    QString const title =
        pattern.arg(QString::fromStdString(customization->GetOrganizationName()), QCoreApplication::applicationName());
    // The template comes from the property and not from the action's text, because the text has
    // lost its placeholder after the first run. That lets changeEvent repeat this for each
    // language change.
    QString const text = m_ui->actionHideApplication->property("actionText").toString().arg(title);
    m_ui->actionHideApplication->setText(text);
    m_ui->actionHideApplication->setIconText(text);
    m_ui->actionHideApplication->setToolTip(text);
}

void MainWindow::LoadSettings()
{
    auto const settings = App::Application::GetSettingsManager();
    QByteArray const geometry = settings->Read(Key(*this, Crestal::Settings::GEOMETRY), QByteArray()).toByteArray();
    // An empty array means nothing was stored, and the window keeps the geometry it has.
    if (!geometry.isEmpty())
        restoreGeometry(geometry);
    // The window's present state is the fallback, so this read comes after restoreGeometry, which
    // may have changed it.
    m_maximized = settings->Read(Key(*this, Crestal::Settings::MAXIMIZED), isMaximized()).toBool();
    m_fullScreen = settings->Read(Key(*this, Crestal::Settings::FULLSCREEN), isFullScreen()).toBool();
    QByteArray const state = settings->Read(Key(*this, Crestal::Settings::STATE), QByteArray()).toByteArray();
    // The version 0 must match the one given to saveState in SaveSettings, or Qt refuses the
    // stored state.
    if (!state.isEmpty())
        restoreState(state, 0);
}

void MainWindow::SaveSettings() const
{
    // With just the minimised flag set nothing is written, so the values saved earlier survive.
    // OnShowMainWindow relies on this order and saves right before it minimises.
    if (windowState() == Qt::WindowMinimized)
        return;
    auto const settings = App::Application::GetSettingsManager();
    settings->Write(Key(*this, Crestal::Settings::GEOMETRY), saveGeometry());
    settings->Write(Key(*this, Crestal::Settings::STATE), saveState(0));
    settings->Write(Key(*this, Crestal::Settings::MAXIMIZED), isMaximized());
    settings->Write(Key(*this, Crestal::Settings::FULLSCREEN), isFullScreen());
}

void MainWindow::closeEvent(QCloseEvent* event)
{
    // A close that arrives while showEvent is still on the stack is refused and tried again from
    // the event loop, so the window is not closed in the middle of being shown.
    if (m_showing) {
        event->ignore();
        QTimer::singleShot(0, this, &QWidget::close);
        return;
    }
    BriskenEvent request(BriskenEvent::CloseRequested);
    emit notify(request);
    // Nobody answering (no screen that could object) lets the window close.
    if (request.GetBoolValue(BriskenEvent::KEY_IS_ACCEPTED) == 0) {
        event->ignore();
        return;
    }
    // The close is to be tried again later: it waits for the next window state change, when
    // changeEvent calls close() and the question is asked anew.
    if (request.GetBoolValue(BriskenEvent::KEY_NEED_REPEAT) == 1) {
        event->ignore();
        m_pendingAction = [this] { close(); };
        return;
    }
    event->accept();
}

void MainWindow::showEvent(QShowEvent* event)
{
    // Showing maximised or full screen can lead back into this handler. Restoring the earlier
    // value keeps the flag set until the outermost call is done.
    bool const wasShowing = m_showing;
    m_showing = true;
    QMainWindow::showEvent(event);
    auto* application = FrameworkApplication();
    // The first show starts the application framework. m_showing is already set, so a close coming
    // during Start is put off.
    if (application && !application->IsStarted()) {
        VLOG(30) << "Trying to start kelvorApp...";
        application->Start();
        VLOG(30) << "kelvorApp started";
    }
    if (!m_shownOnce) {
        // Set before the call, so that a nested show event does not apply the stored state a
        // second time.
        m_shownOnce = true;
        ShowStoredState();
    }
    BriskenEvent shown(BriskenEvent::WindowShown);
    emit notify(shown);
    m_showing = wasShowing;
}

void MainWindow::ShowStoredState()
{
    // Maximised wins when both flags are stored; with neither, the window stays at its restored
    // geometry.
    if (m_maximized)
        showMaximized();
    else if (m_fullScreen)
        showFullScreen();
    VLOG(30) << "Main window shown at " << DescribeGeometry(*this).toStdString();
}

// Listeners hear of the hiding before the settings are written, so a change they make to the
// window is saved too.
void MainWindow::hideEvent(QHideEvent* event)
{
    BriskenEvent hidden(BriskenEvent::WindowHidden);
    emit notify(hidden);
    SaveSettings();
    QMainWindow::hideEvent(event);
}

void MainWindow::changeEvent(QEvent* event)
{
    QMainWindow::changeEvent(event);
    if (event->type() == QEvent::WindowStateChange && m_pendingAction) {
        // The action is taken out and the member cleared before the call. The action may change
        // the window state again or park a new action; clearing afterwards would run it twice or
        // lose the new one.
        auto const action = std::move(m_pendingAction);
        m_pendingAction = nullptr;
        action();
        return;
    }
    if (event->type() != QEvent::LanguageChange)
        return;
    // The generated texts come first, since the customised controls, the filled-in menu title and
    // the window title are laid over them. localeChanged goes out when the window's own texts are
    // ready.
    m_ui->retranslateUi(this);
    UpdateControls();
    UpdateMenuHeaders();
    UpdateWindowTitle();
    emit localeChanged();
    activateWindow();
}

void MainWindow::RestoreFromMinimised()
{
    // Drops only the minimised flag: minimised and maximised together become maximised and active.
    setWindowState((windowState() & ~Qt::WindowMinimized) | Qt::WindowActive);
}

void MainWindow::OnShowMainWindow(bool show)
{
    // Outside the full-screen mode the window can be restored or minimised at once.
    if (!m_fullScreenModeActive) {
        if (show) {
            LoadSettings();
            RestoreFromMinimised();
            return;
        }
        SaveSettings();
        setWindowState(Qt::WindowMinimized);
        return;
    }
    // The mode has to be left first. The rest is parked in m_pendingAction for the next state
    // change, replacing an action still waiting there.
    emit activateFullScreenMode(false);
    if (!show) {
        m_pendingAction = [this] {
            SaveSettings();
            setWindowState(Qt::WindowMinimized);
        };
        return;
    }
    m_pendingAction = [this] {
        LoadSettings();
        RestoreFromMinimised();
        // LoadSettings only reads these flags, so the stored state is applied here by hand;
        // maximised again goes before full screen.
        if (m_maximized)
            showMaximized();
        else if (m_fullScreen)
            showFullScreen();
    };
}

// Triggers the menu entry instead of setting the language directly, so a request takes the same
// path as a click. A locale that is already ticked or not in the menu changes nothing.
void MainWindow::OnLocaleChangeRequest(QString const& locale)
{
    for (QAction* action : m_ui->menuLanguageWin->actions()) {
        if (action->data().toString() != locale)
            continue;
        if (!action->isChecked())
            action->activate(QAction::Trigger);
        return;
    }
}

void MainWindow::OnFullScreenActivated(bool activated)
{
    m_fullScreenModeActive = activated;
    // Hiding and quitting must stay within reach while the mode is on, so these entries are left
    // out of the counting.
    std::vector<QAction*> const exceptions = {m_ui->actionHideApplication, m_ui->actionHideOthers, m_ui->actionQuit,
                                              m_ui->actionExit};
    EnableMenu(!activated, exceptions);
}

// The tour shuts the menus, but not quitting: Quit and Exit stay enabled, and their shortcut works
// through the window while the menu bar is disabled.
void MainWindow::OnDemoModeActivated(bool active)
{
    // EnableMenu leaves the bar enabled because there are exceptions; the next line then shuts it
    // for the tour. If full screen is on as well, a normal entry has count 2 and stays off at 1
    // when the tour ends.
    EnableMenu(!active, {m_ui->actionQuit, m_ui->actionExit});
    m_ui->menubar->setEnabled(!active);
}

// Each disable needs a later enable with the same exceptions; with another list some counts would
// stay above zero and their entries off. Submenus are found too, as findChildren searches the
// whole tree below the bar.
void MainWindow::EnableMenu(bool enable, std::vector<QAction*> const& exceptions)
{
    // A disabled bar would block the exceptions as well, so it is shut only when there are none.
    m_ui->menubar->setEnabled(enable || !exceptions.empty());
    for (QMenu* menu : m_ui->menubar->findChildren<QMenu*>()) {
        for (QAction* action : menu->actions()) {
            if (std::find(exceptions.begin(), exceptions.end(), action) != exceptions.end())
                continue;
            if (enable)
                CountEnable(*action);
            else
                CountDisable(*action);
        }
    }
}

} // namespace Kelvor::Brisken
