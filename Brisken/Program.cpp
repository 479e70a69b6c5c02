/*
 * Builds the running program step by step, runs its event loop and takes it apart again. StartUp
 * creates the application object, makes sure no other copy runs, then creates the mediator and the
 * main window and connects them, so each step can use what the earlier ones made. Exec runs the
 * loop and then dismantles everything through TearDown. The helpers in between decide how the
 * program ends: on a termination request, or when the main window has really closed.
 */
#include "Brisken/Program.h"

#include "Brisken/BriskenMain.h"
#include "Brisken/Engine/Application/Application.h"
#include "Brisken/Engine/Application/Mediator.h"
#include "Brisken/UI/MainWindow.h"

#include "Quolm/Application.h"
#include "Quolm/TestOptions.h"

#include "Varnett/SingleInstance.h"
#include "Varnett/TerminationWatcher.h"

#include "Crestal/WindowSettings.h"
#include "Oskelt/AlertBox.h"
#include "Ulmast/OglManager.h"
#include "Velmora/Exception.h"

#include <QApplication>
#include <QTimer>

#include <glog/logging.h>

#include <chrono>
#include <cstdlib>
#include <stdexcept>

namespace Kelvor::Brisken {

void BringToFront(QWidget* window)
{
    if (!window)
        return;
    // Only the minimised flag goes: a maximised or full-screen window comes back as it was.
    if (window->isMinimized())
        window->setWindowState(window->windowState() & ~Qt::WindowMinimized);
    // A hidden window cannot be raised or activated, so it is shown first.
    window->show();
    window->raise();
    window->activateWindow();
    VLOG(30) << "Main window brought to the front";
}

namespace {

// The window is the context object of the connection, so the captured reference is not used after
// the window is gone. TearDown destroys the window before the application object that owns the
// watcher.
void QuitOnTermination(Application& application, MainWindow& window)
{
    auto* termination = new App::TerminationWatcher(&application);
    QObject::connect(termination, &App::TerminationWatcher::terminationRequested, &window, [&window] {
        VLOG(30) << "Termination requested";
        window.SaveSettings();
        QCoreApplication::quit();
    });
}

// Closing the main window ends the program, whatever helper window (a tip, a notice, a balloon)
// is still on screen: Qt would wait for every such window before it quits.
class QuitWithMainWindow : public QObject {
public:
    // The window becomes the parent, so the filter is deleted with it and the bare new in StartUp
    // needs no matching delete.
    explicit QuitWithMainWindow(QWidget& window) : QObject(&window), m_window(window)
    {
        window.installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // The filter sees the close event before the window does, and closeEvent may still refuse
        // it. The zero timer puts the check off until the window has answered.
        if (watched == &m_window && event->type() == QEvent::Close)
            QTimer::singleShot(0, this, [this] { QuitIfClosed(); });
        // False passes the event on; true would swallow the close.
        return false;
    }

private:
    void QuitIfClosed() const
    {
        // Still visible means the close was refused or put off, so the program goes on.
        if (m_window.isVisible())
            return;
        VLOG(30) << "Main window closed; the program ends";
        for (QWidget* other : QApplication::topLevelWidgets())
            if (other != &m_window && other->isVisible())
                other->hide();
        QCoreApplication::quit();
    }

    QWidget& m_window;
};

// Told once, when the window is up: a folder that takes no file would lose every setting at exit.
void TellIfSettingsAreNotKept(QWidget* window, bool unattended)
{
    QString why;
    // The first store that gives a reason wins; the second is then not asked.
    for (auto const& store : {App::Application::GetSettingsManager(), App::Application::GetProductSettingsManager()})
        if (store && why.isEmpty())
            why = store->WhyNotKept();
    if (why.isEmpty())
        return;
    LOG(WARNING) << "The settings will not be kept: " << why.toStdString();
    // The box waits for the first turn of the event loop, so StartUp can finish. With the window
    // as context, the call is dropped if the window is destroyed before.
    QTimer::singleShot(0, window, [window, why, unattended] {
        if (unattended) {
            // In a test start nobody can click, so a provider answers OK. It is removed after this
            // box, so that later boxes are not answered by it.
            Util::AlertBox::SetAnswerProvider([](Util::AlertBox const& box) {
                LOG(WARNING) << "Alert box answered with OK: " << box.GetText().toStdString();
                return QMessageBox::Ok;
            });
        }
        auto tr = [](char const* text) { return QCoreApplication::translate("Kelvor::Brisken::Program", text); };
        Util::AlertBox box(Util::AlertBox::Information, tr("Settings will not be kept"),
                           tr("Brisken cannot keep its settings: %1.\n\nChanges to the settings and the window's "
                              "place last only until Brisken closes. Free space on that disk or make the folder "
                              "writable to keep them.")
                               .arg(why),
                           QMessageBox::Ok, window);
        box.Exec();
        if (unattended)
            Util::AlertBox::SetAnswerProvider({});
    });
}

} // namespace

Program::Program() = default;

Program::~Program()
{
    TearDown();
}

void Program::StartUp(int& argc, char** argv)
{
    // RunBrisken has asked whether an installer of the program runs before this; the steps here start
    // from the application object.
    auto const started = std::chrono::steady_clock::now();
    // Qt reads both attributes while the application object is constructed; set later, they would
    // have no effect.
    QCoreApplication::setAttribute(Qt::AA_EnableHighDpiScaling);
    QCoreApplication::setAttribute(Qt::AA_UseDesktopOpenGL);
    m_application = std::make_unique<Application>(argc, argv);
    App::Application::GetProductSettingsManager()->Write(Crestal::Settings::PATH,
                                                         QCoreApplication::applicationDirPath());
    QPointer<App::SingleInstance> guard = CreateSingleInstance(m_application.get(), IsRestart(argc, argv));
    if (!guard)
        throw OtherInstanceRunning("Another application instance is already running.\n" + GetCallStack());
    VLOG(30) << "Application is single";
    m_mediator = std::make_unique<Mediator>(argc, argv);
    VLOG(30) << "Mediator created";
    {
        // Polishes a plain widget with the style sheet before the first real window exists.
        QWidget probe;
        probe.ensurePolished();
        m_window = std::make_unique<MainWindow>(nullptr, Qt::WindowFlags());
    }
    VLOG(30) << "Main window created";
    m_mediator->Initialize(m_window.get());
    VLOG(30) << "Mediator initialized";
    // Connected only now because the slot needs the finished window.
    QObject::connect(guard, &App::SingleInstance::activationRequested, m_window.get(),
                     [window = m_window.get()] { BringToFront(window); });
    QuitOnTermination(*m_application, *m_window);
    new QuitWithMainWindow(*m_window);
    m_window->show();
    VLOG(30) << "Main window is shown";
    TellIfSettingsAreNotKept(m_window.get(), m_application->IsTestOptionSet(QA::OptionTypes::TestQuitAfterStart));
    Ogl::OglManager::GetInstance()->Initialize(nullptr);
    VLOG(30) << "Ogl initialized, version = " << Ogl::OglManager::GetInstance()->GetOglVersion();
    auto const elapsed =
        std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - started);
    VLOG(30) << "Application init time: " << elapsed.count() << "ms";
}

int Program::Exec()
{
    // The test run closes the window in the loop's first turn, so it ends by way of closeEvent and
    // the filter, as a click on the close button would.
    if (m_application->IsTestOptionSet(QA::OptionTypes::TestQuitAfterStart))
        QTimer::singleShot(0, m_window.get(), &QWidget::close);
    // A failure told while starting (before the loop ran) would otherwise be lost to QApplication::exit.
    int const code = m_endWithFailure ? EXIT_FAILURE : QApplication::exec();
    // Done while the window and the application object still exist; TearDown destroys both.
    Ogl::OglManager::GetInstance()->Deinitialize();
    TearDown();
    return code;
}

void Program::EndWithFailure()
{
    m_endWithFailure = true;
    QCoreApplication::exit(EXIT_FAILURE);
}

// Resetting an empty pointer does nothing, so this may run again: Exec calls it and the destructor
// repeats it. After a StartUp that threw half way it frees just the parts already built.
void Program::TearDown()
{
    m_window.reset();
    m_mediator.reset();
    m_application.reset();
}

} // namespace Kelvor::Brisken
