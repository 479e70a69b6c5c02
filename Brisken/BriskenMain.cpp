#include "Brisken/BriskenMain.h"

#include "Brisken/Engine/Application/Application.h"
#include "Brisken/Engine/Application/Mediator.h"
#include "Brisken/UI/MainWindow.h"

#include "Quolm/Application.h"
#include "Quolm/TestOptions.h"

#include "Varnett/OtherInstancesHandler.h"
#include "Varnett/SingleInstance.h"
#include "Varnett/TerminationWatcher.h"

#include "Crestal/WindowSettings.h"
#include "Ulmast/OglManager.h"
#include "Velmora/Exception.h"

#include <QTimer>

#include <boost/exception/diagnostic_information.hpp>
#include <glog/logging.h>

#include <chrono>
#include <cstring>
#include <memory>
#include <stdexcept>

namespace Kelvor::Brisken {
namespace {

constexpr char RESTART_SWITCH[] = "--restart";
constexpr qint64 NORMAL_WAIT_MS = 1000;
constexpr qint64 RESTART_WAIT_MS = 10000;
constexpr int OTHER_INSTANCE_FLAGS = App::OtherInstancesHandler::Activate | App::OtherInstancesHandler::Report;

void BringToFront(QWidget* window)
{
    if (!window)
        return;
    if (window->isMinimized())
        window->showNormal();
    window->raise();
    window->activateWindow();
    VLOG(30) << "Main window brought to the front";
}

struct Objects {
    std::unique_ptr<Application> application;
    std::unique_ptr<Mediator> mediator;
    std::unique_ptr<MainWindow> window;

    void TearDown()
    {
        window.reset();
        mediator.reset();
        application.reset();
    }
};

int Run(int& argc, char** argv, Objects& objects)
{
    auto const started = std::chrono::steady_clock::now();
    QCoreApplication::setAttribute(Qt::AA_EnableHighDpiScaling);
    QCoreApplication::setAttribute(Qt::AA_UseDesktopOpenGL);
    objects.application = std::make_unique<Application>(argc, argv);
    App::Application::GetProductSettingsManager()->Write(Crestal::Settings::PATH,
                                                         QCoreApplication::applicationDirPath());
    QPointer<App::SingleInstance> guard = CreateSingleInstance(objects.application.get(), IsRestart(argc, argv));
    if (!guard)
        throw std::logic_error("Another application instance is already running.\n" + GetCallStack());
    VLOG(30) << "Application is single";
    objects.mediator = std::make_unique<Mediator>(argc, argv);
    VLOG(30) << "Mediator created";
    {
        QWidget probe;
        probe.ensurePolished();
        objects.window = std::make_unique<MainWindow>(nullptr, Qt::WindowFlags());
    }
    VLOG(30) << "Main window created";
    objects.mediator->Initialize(objects.window.get());
    VLOG(30) << "Mediator initialized";
    QObject::connect(guard, &App::SingleInstance::activationRequested, objects.window.get(),
                     [window = objects.window.get()] { BringToFront(window); });
    auto* termination = new App::TerminationWatcher(objects.application.get());
    QObject::connect(termination, &App::TerminationWatcher::terminationRequested, objects.window.get(),
                     [window = objects.window.get()] {
                         VLOG(30) << "Termination requested";
                         window->SaveSettings();
                         QCoreApplication::quit();
                     });
    objects.window->show();
    VLOG(30) << "Main window is shown";
    Ogl::OglManager::GetInstance()->Initialize(nullptr);
    VLOG(30) << "Ogl initialized, version = " << Ogl::OglManager::GetInstance()->GetOglVersion();
    guard.clear();
    auto const elapsed =
        std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - started);
    VLOG(30) << "Application init time: " << elapsed.count() << "ms";
    if (objects.application->IsTestOptionSet(QA::OptionTypes::TestQuitAfterStart))
        QTimer::singleShot(0, objects.window.get(), &QWidget::close);
    int const code = QApplication::exec();
    Ogl::OglManager::GetInstance()->Deinitialize();
    objects.TearDown();
    return code;
}

} // namespace

bool IsRestart(int argc, char** argv)
{
    for (int i = 0; i < argc; ++i)
        if (argv[i] && std::strcmp(argv[i], RESTART_SWITCH) == 0) {
            VLOG(30) << "Restart mode";
            return true;
        }
    return false;
}

QPointer<App::SingleInstance> CreateSingleInstance(Application* application, bool restart)
{
    qint64 const wait = restart ? RESTART_WAIT_MS : NORMAL_WAIT_MS;
    QString const id = QString::fromStdString(App::Application::GetCustomizationManager()->GetSingleInstanceId());
    auto* guard = new App::SingleInstance(id, application);
    if (!guard->IsOtherRunning())
        return guard;
    VLOG(30) << "Another application instance is already running. Waiting started.";
    App::OtherInstancesHandler handler(id, nullptr);
    if (guard->waitForOtherInstance(wait)) {
        VLOG(30) << "Another application instance stopped.";
        return guard;
    }
    VLOG(30) << "Another application instance is already running. Waiting timeout expired.";
    handler.processInstances(OTHER_INSTANCE_FLAGS);
    return nullptr;
}

int RunBrisken(int& argc, char** argv)
{
    Objects objects;
    try {
        return Run(argc, argv, objects);
    } catch (Kelvor::Exception const& e) {
        objects.TearDown();
        std::string const description = GetDescription(e);
        LOG(ERROR) << "A Kelvor::Exception-based exception has been caught: "
                   << (description.empty() ? std::string() : description + "\n")
                   << boost::diagnostic_information(e);
    } catch (std::exception const& e) {
        objects.TearDown();
        LOG(ERROR) << "An std::exception-based exception has been caught: " << e.what() << "\n"
                   << boost::diagnostic_information(e);
    } catch (...) {
        objects.TearDown();
        std::string const information = boost::current_exception_diagnostic_information();
        LOG(ERROR) << "An unknown exception has been caught: " << (information.empty() ? "<empty>" : information);
    }
    return 1;
}

} // namespace Kelvor::Brisken
