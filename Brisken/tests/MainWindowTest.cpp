/*
 * Tests the main window inside the test process: how it closes and saves its place, when its menus
 * are shut, what they hold, and how they follow the language. Close requests travel over the
 * BRISKEN_NOTIFY connection, where CloseAnswerer plays the interface and writes its answer into
 * the event. Most tests build a MainWindow on the shared shell fixture, call its slots or trigger
 * its actions, and then read the widgets or the stored settings. The last group needs only a plain
 * widget, because it tests BringToFront alone.
 */
#include "ShellFixture.h"

#include "Brisken/Engine/Application/Mediator.h"
#include "Brisken/Engine/Application/Resources.h"
#include "Brisken/Program.h"
#include "Brisken/UI/MainWindow.h"
#include "Brisken/UI/Ui_MainWindow.h"

#include "BriskenUI/Engine/Application/BriskenEvent.h"
#include "BriskenUI/Engine/Application/Stub.h"

#include "Quolm/Application.h"
#include "Quolm/LookAndFeelActionHandler.h"
#include "Quolm/LookAndFeelManager.h"

#include <ostream>

#include <QAction>
#include <QCoreApplication>
#include <QFile>
#include <QKeySequence>
#include <QMenu>
#include <QMenuBar>
#include <QSignalSpy>
#include <QTest>

#include <optional>

using namespace Kelvor;
using Brisken::BriskenEvent;
using Brisken::MainWindow;

namespace {

// The user interface's end of BRISKEN_NOTIFY: answers close requests as the test says.
class CloseAnswerer : public QObject {
    Q_OBJECT
public:
    // Building the object is enough to subscribe it. The tests that use it create it before they
    // show the window, so it also hears the events of showing.
    CloseAnswerer()
    {
        Util::ObjectsConnector::registerReceiver(Brisken::IObjectsConnectorID::BRISKEN_NOTIFY, this,
                                                 SLOT(OnNotify(BriskenEvent&)), false);
    }

    // Three answers are possible: true accepts, false refuses, and an empty value leaves the event
    // without an accept answer.
    std::optional<bool> accept;
    bool repeat = false;
    // Event types in order of arrival, so back() is the latest one.
    QList<int> events;

public slots:
    void OnNotify(BriskenEvent& event)
    {
        // Recorded before the type is checked, so that events which need no answer, such as
        // WindowHidden, are kept too.
        events << event.GetType();
        if (event.GetType() != BriskenEvent::CloseRequested)
            return;
        // The event comes in by reference, and the values set on it are how the answer gets back
        // to the sender.
        if (accept)
            event.SetValue(BriskenEvent::KEY_IS_ACCEPTED, QVariant(*accept));
        if (repeat)
            event.SetValue(BriskenEvent::KEY_NEED_REPEAT, QVariant(true));
    }
};

class MainWindowTest : public Brisken::Testing::ShellFixture {
protected:
    // The stored geometry key stands for the whole saved place: the tests look only at whether it
    // exists, not at its value.
    bool HasSavedPlace() const { return Stored(GeneralFile()).contains("MainWindow/Geometry"); }
};

TEST_F(MainWindowTest, ACloseTheInterfaceRefusesKeepsTheWindowAndSavesNothing)
{
    MainWindow window(nullptr, {});
    CloseAnswerer answerer;
    answerer.accept = false;
    window.show();
    window.close();
    EXPECT_TRUE(window.isVisible());
    EXPECT_FALSE(HasSavedPlace());
    // Shows that the window did ask. Without this, a window that ignored close() altogether would
    // pass the two checks above.
    EXPECT_TRUE(answerer.events.contains(BriskenEvent::CloseRequested));
}

TEST_F(MainWindowTest, AnAcceptedCloseHidesTheWindowAndSavesItsPlace)
{
    MainWindow window(nullptr, {});
    CloseAnswerer answerer;
    answerer.accept = true;
    window.show();
    window.close();
    EXPECT_FALSE(window.isVisible());
    EXPECT_TRUE(HasSavedPlace());
    // The hidden notice must be the last event, after the close request and its answer.
    EXPECT_EQ(answerer.events.back(), BriskenEvent::WindowHidden);
}

TEST_F(MainWindowTest, ACloseNobodyAnswersClosesTheWindow)
{
    MainWindow window(nullptr, {});
    // Nobody on the bus: no screen that could object to the close.
    Util::ObjectsConnector::Reset();
    window.show();
    window.close();
    // Silence counts as consent: with no receiver to answer, the close goes through.
    EXPECT_FALSE(window.isVisible());
}

TEST_F(MainWindowTest, ACloseAskedToRepeatHappensAtTheNextWindowStateChange)
{
    MainWindow window(nullptr, {});
    CloseAnswerer answerer;
    answerer.accept = true;
    answerer.repeat = true;
    window.show();
    window.close();
    // The close was accepted but also asked to repeat, so it is put off and the window stays up
    // for now.
    ASSERT_TRUE(window.isVisible());
    // Cleared before the state change, so that the request made then gets a plain yes rather than
    // another delay.
    answerer.repeat = false;
    window.setWindowState(Qt::WindowMaximized);
    EXPECT_FALSE(window.isVisible());
}

TEST_F(MainWindowTest, AMinimisedWindowSavesNothingWhenHidden)
{
    MainWindow window(nullptr, {});
    window.show();
    window.setWindowState(Qt::WindowMinimized);
    // Hides the window directly, without a close request, so the minimised state is what this case
    // tests.
    window.hide();
    EXPECT_FALSE(HasSavedPlace());
}

// Gathers the entries of all menus below the menu bar. findChildren searches the whole object tree
// by default, so nested menus count too, as do the entries that open them.
std::vector<QAction*> MenuActions(MainWindow const& window)
{
    std::vector<QAction*> actions;
    for (QMenu* menu : window.Ui().menubar->findChildren<QMenu*>())
        for (QAction* action : menu->actions())
            actions.push_back(action);
    return actions;
}

TEST_F(MainWindowTest, FullScreenAndTheTourDisableTheMenusUntilBothEnd)
{
    MainWindow window(nullptr, {});
    auto const& ui = window.Ui();
    // These entries are left out of the count, so a count of 0 means that all the others are
    // disabled, whatever state these four are in.
    std::vector<QAction*> const kept = {ui.actionHideApplication, ui.actionHideOthers, ui.actionQuit, ui.actionExit};
    auto enabledCount = [&] {
        int count = 0;
        for (QAction* action : MenuActions(window))
            if (action->isEnabled() && std::find(kept.begin(), kept.end(), action) == kept.end())
                ++count;
        return count;
    };
    // Measured before either mode starts, because some entries may be disabled from the outset.
    // The end of the test must come back to this number, not to the total.
    int const all = enabledCount();

    window.OnFullScreenActivated(true);
    EXPECT_EQ(enabledCount(), 0);
    EXPECT_TRUE(ui.actionExit->isEnabled());
    EXPECT_TRUE(ui.menubar->isEnabled());
    // The two modes overlap on purpose of the check: full screen starts first and ends first. The
    // tour shuts the menu bar itself, which full screen alone left enabled.
    window.OnDemoModeActivated(true);
    EXPECT_FALSE(ui.menubar->isEnabled());
    EXPECT_TRUE(ui.actionExit->isEnabled()) << "quitting is never shut";
    window.OnFullScreenActivated(false);
    EXPECT_TRUE(ui.menubar->isEnabled());
    // The tour still runs here, so the entries must stay disabled. Code that enabled them again
    // when the first mode ended would fail at this point.
    EXPECT_EQ(enabledCount(), 0);
    window.OnDemoModeActivated(false);
    EXPECT_EQ(enabledCount(), all);
    EXPECT_TRUE(ui.actionExit->isEnabled());
}

// While a tour runs, its menus shut, the quit shortcut still closes the window.
TEST_F(MainWindowTest, TheQuitShortcutClosesTheWindowWhileATourRuns)
{
    MainWindow window(nullptr, {});
    CloseAnswerer answerer;
    answerer.accept = true;
    auto const& ui = window.Ui();
    // As the platform and hotkey handlers leave them here: the other platform's Quit hidden, Exit on the
    // quit key.
    ui.actionQuit->setVisible(false);
    ui.actionExit->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Q));
    window.show();
    window.activateWindow();
    // A shortcut with Qt's default context answers only in the active window, so the key press
    // below needs the activation to have happened.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    window.OnDemoModeActivated(true);

    QTest::keyClick(&window, Qt::Key_Q, Qt::ControlModifier);

    EXPECT_FALSE(window.isVisible());
    EXPECT_TRUE(answerer.events.contains(BriskenEvent::CloseRequested));
}

struct HeaderCase {
    int storeType;
    char const* expected;
};

// GoogleTest finds this function by its argument's type and uses it to name the row in failure
// messages. It has to stay in the namespace of HeaderCase.
void PrintTo(HeaderCase const& row, std::ostream* out)
{
    *out << "store type " << row.storeType;
}

// MainWindowTest already brings in the GoogleTest base class, so only the parameter interface is
// added; TestWithParam would bring in a second copy of that base.
class MenuHeaderTest : public MainWindowTest, public ::testing::WithParamInterface<HeaderCase> {};

TEST_P(MenuHeaderTest, TheStoreTypeOrdersApplicationAndOrganisation)
{
    QString const file = Folder().File("custom.ini");
    {
        // The block around the file ends its life, and so flushes and closes it, before the
        // customization manager is given the path.
        QFile out(file);
        ASSERT_TRUE(out.open(QIODevice::WriteOnly));
        out.write(
            QStringLiteral("[Customization]\nOrganizationName=Org\nStoreType=%1\n").arg(GetParam().storeType).toUtf8());
    }
    App::Application::SetCustomizationManager(
        std::make_shared<Brisken::CustomizationBrisken>(ioPath(file.toStdString())));
    // The application name is global to the process, so it is kept here and put back once the
    // window is built. The text is read after that, which shows that the header was composed
    // during construction.
    QString const name = QCoreApplication::applicationName();
    QCoreApplication::setApplicationName("App");
    MainWindow window(nullptr, {});
    QCoreApplication::setApplicationName(name);
    EXPECT_EQ(window.Ui().actionHideApplication->text(), QString::fromLatin1(GetParam().expected));
}

// With App as application and Org as organisation, store type 1 puts the application first and 0
// puts the organisation first.
INSTANTIATE_TEST_SUITE_P(StoreTypes, MenuHeaderTest,
                         ::testing::Values(HeaderCase{1, "Hide App Org"}, HeaderCase{0, "Hide Org App"}));

TEST_F(MainWindowTest, TheMenusHoldTheirCommandsInOrder)
{
    MainWindow window(nullptr, {});
    auto const& ui = window.Ui();
    QStringList bar;
    // Each entry of the bar must open a menu, since its menu is used here without a check.
    for (QAction* action : ui.menubar->actions())
        bar << action->menu()->objectName();
    EXPECT_EQ(bar, (QStringList{"menuMac", "menuFile", "menuSettings", "menuAbout", "menuHelp"}));
    QList<QAction*> help = ui.menuHelp->actions();
    ASSERT_FALSE(help.isEmpty());
    EXPECT_EQ(help.back(), ui.menuKelvorSocial->menuAction());
    EXPECT_FALSE(ui.menuAbout->actions().contains(ui.menuKelvorSocial->menuAction()));
    EXPECT_EQ(ui.actionAddFiles->property("hotkeyTag").toString(), "open");
    EXPECT_EQ(window.windowTitle(), "Kelvor Brisken");
}

// The entries that have no counterpart in this build answer with a short notice, not with nothing: the
// shortcut editor, the update check, and the links that no web address of ours stands behind.
TEST_F(MainWindowTest, EntriesWithoutACounterpartSaySoInANotice)
{
    QStringList told;
    // Stands in for the person at the box: it notes the text of each notice and answers Ok.
    Util::AlertBox::SetAnswerProvider([&told](Util::AlertBox const& box) {
        told << box.GetText();
        return QMessageBox::Ok;
    });
    MainWindow window(nullptr, {});
    Brisken::Mediator mediator(0, nullptr);
    mediator.Initialize(&window);
    auto const& ui = window.Ui();
    ui.actionShortcuts->trigger();
    ui.actionCheckForUpdatesWin->trigger();
    for (QAction* link : {ui.actionHelpTopics, ui.actionContactSupport, ui.actionGetMoreWin}) {
        // The links are not triggered. The test checks that the tag leads to no address and then
        // hands the entry's text to the mediator, which builds the notice from it: "Get more"
        // becomes "Get more is not available in this build."
        EXPECT_TRUE(App::Application::GetLinkAddress(link->property("linkTag").toString()).isEmpty())
            << link->objectName().toStdString() << ": no service answers at a made-up address";
        mediator.HandleLinkUnavailable(link->text());
    }
    EXPECT_EQ(told, (QStringList{"The shortcut editor is not available in this build.",
                                 "Checking for updates is not available in this build.",
                                 "User Manual is not available in this build.",
                                 "Contact support is not available in this build.",
                                 "Get more is not available in this build."}));
}

TEST_F(MainWindowTest, TheMenusFollowTheInterfaceLanguage)
{
    Brisken::InitResources();
    MainWindow window(nullptr, {});
    App::LookAndFeelManager language(QString(), "ThemeName", {"Brisken"}, {});
    language.SetLocale("ru_RU");
    // Qt posts the language change to the top-level windows, so the menu texts follow only once
    // the waiting events are handled.
    QCoreApplication::processEvents();
    EXPECT_EQ(language.InstalledCatalogues(), 1);
    EXPECT_EQ(window.Ui().menuFile->title(), QStringLiteral("Файл"));
    EXPECT_EQ(window.Ui().actionAddFiles->text(), QStringLiteral("Добавить файлы..."));
    language.SetLocale("en_US");
    QCoreApplication::processEvents();
    EXPECT_EQ(window.Ui().menuFile->title(), "File");
}

TEST_F(MainWindowTest, TheEditorsLanguageRequestPicksTheLanguageEntryOnlyWhenItDiffers)
{
    Brisken::InitResources();
    MainWindow window(nullptr, {});
    App::LookAndFeelManager language(QString(), "ThemeName", {"Brisken"}, {});
    language.SetLocale("en_US");
    App::LookAndFeelActionHandler handler(language);
    // Ties the handler to the window's language menu, and must come before the requests below,
    // which work by picking an entry of that menu.
    handler.apply(*window.Ui().menuLanguageWin);
    QSignalSpy switched(&handler, &App::LookAndFeelActionHandler::localeChanged);

    // The first request names the current language and the second one that the menu does not
    // offer. Neither may switch, and as the spy is not cleared, the count of 1 after ru_RU covers
    // all three requests.
    window.OnLocaleChangeRequest("en_US");
    window.OnLocaleChangeRequest("xx_XX");
    EXPECT_EQ(switched.count(), 0);
    window.OnLocaleChangeRequest("ru_RU");
    QCoreApplication::processEvents();
    EXPECT_EQ(switched.count(), 1);
    EXPECT_EQ(language.locale(), "ru_RU");
    EXPECT_EQ(window.Ui().menuHelp->title(), QStringLiteral("Справка"));
    language.SetLocale("en_US");
    QCoreApplication::processEvents();
}

struct RaiseCase {
    char const* name;
    Qt::WindowStates before;
    Qt::WindowStates after;
};

class SecondStartRaiseTest : public ::testing::TestWithParam<RaiseCase> {};

TEST_P(SecondStartRaiseTest, ASecondStartBringsTheWindowBackInTheStateItHadBeforeItWasMinimised)
{
    QWidget window;
    window.resize(400, 300);
    window.show();
    window.setWindowState(GetParam().before);
    Brisken::BringToFront(&window);
    // Whether the window is active depends on the window system, so that flag is masked out and
    // only the minimised and maximised flags are compared.
    EXPECT_EQ(window.windowState() & ~Qt::WindowActive, GetParam().after);
    EXPECT_TRUE(window.isVisible());
}

// The third row is the telling one: minimised and maximised together must become maximised, so
// only the minimised flag may be dropped. The names become part of the test names, where
// GoogleTest allows no spaces.
INSTANTIATE_TEST_SUITE_P(States, SecondStartRaiseTest,
                         ::testing::Values(RaiseCase{"Normal", Qt::WindowNoState, Qt::WindowNoState},
                                           RaiseCase{"Minimised", Qt::WindowMinimized, Qt::WindowNoState},
                                           RaiseCase{"MinimisedFromMaximised",
                                                     Qt::WindowMinimized | Qt::WindowMaximized, Qt::WindowMaximized},
                                           RaiseCase{"Maximised", Qt::WindowMaximized, Qt::WindowMaximized}),
                         [](auto const& info) { return std::string(info.param.name); });

} // namespace

#include "MainWindowTest.moc"
