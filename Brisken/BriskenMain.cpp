/*
 * Takes the program from its first check to its exit code. RunBrisken owns the Program object and
 * runs start-up and the event loop inside one try block, while CreateSingleInstance waits for an
 * earlier instance to end, longer when told of a restart. A failure that escapes as an exception
 * follows a fixed order: TellUser shows it, TearDown follows, then the log entry is written and
 * the result is 1.
 */
#include "Brisken/BriskenMain.h"

#include "Brisken/Engine/Application/Application.h"
#include "Brisken/Program.h"

#include "BriskenUI/Engine/Application/CatalogueOpenException.h"
#include "BriskenUI/Engine/Application/StartPrepare.h"

#include "Oskelt/AlertBox.h"

#include "Quolm/Application.h"
#include "Quolm/TestOptions.h"

#include "Varnett/InstanceAddress.h"
#include "Varnett/OtherInstancesHandler.h"
#include "Varnett/RuntimeFolderException.h"
#include "Varnett/SingleInstance.h"

#include "Velmora/Exception.h"

#include <boost/exception/diagnostic_information.hpp>
#include <glog/logging.h>

#include <cstdlib>
#include <cstring>

namespace Kelvor::Brisken {
namespace {

constexpr char RESTART_SWITCH[] = "--restart";
constexpr qint64 NORMAL_WAIT_MS = 1000;
constexpr qint64 RESTART_WAIT_MS = 10000;
constexpr int OTHER_INSTANCE_FLAGS = App::OtherInstancesHandler::Activate | App::OtherInstancesHandler::Report;

QString Tr(char const* text)
{
    return QCoreApplication::translate("Kelvor::Brisken", text);
}

// The box of a failure of no kind the start knows better: what failed, the file when the failure
// names one, and what to do.
QString StartFailureText(std::exception const* e)
{
    // The text grows line by line. With the description "disk full" and the file "/a/b" it reads
    // "Brisken cannot start:", "disk full", "/a/b", a blank line and the advice; without a file
    // the third line is left out.
    QString text = Tr("Brisken cannot start:");
    std::string const description = e ? DescriptionOrDefault(*e) : std::string();
    text += "\n" + (description.empty() ? Tr("an unexpected error stopped it.") : QString::fromStdString(description));
    // This is a cast across to a sibling base: it succeeds only when the thrown object also
    // derives from boost::exception, and a null `e` gives null.
    auto const* tagged = dynamic_cast<boost::exception const*>(e);
    std::string const file = tagged ? GetFilename(*tagged) : std::string();
    if (!file.empty())
        text += "\n" + QString::fromStdString(file);
    return text + "\n\n" +
           Tr("Make sure that the disk of Brisken's data folder has free space and that your user can write "
              "there, then start Brisken again. The log holds the details.");
}

// Every failure before the window shows is told in a box before the program ends; a run under the
// test option that closes the window at once answers the box itself and logs its text instead of
// waiting.
void TellUser(Program const& objects, std::exception const* e, bool windowShown = false)
{
    // A box needs a live QApplication, so a failure before it exists goes to the log alone.
    // OtherInstanceRunning gets no box either.
    if (!QApplication::instance() || dynamic_cast<OtherInstanceRunning const*>(e))
        return;
    // `e` is null for an exception of unknown type. All three casts then give null, and the
    // general text is used.
    auto const* problem = dynamic_cast<CatalogueOpenException const*>(e);
    auto const* folder = dynamic_cast<App::InstanceFolderException const*>(e);
    auto const* runtime = dynamic_cast<App::RuntimeFolderException const*>(e);
    // Once the window has shown, only a catalogue problem still gets a box; other failures of the
    // event loop are just logged by RunBrisken.
    if (windowShown && !problem)
        return;
    Application const* application = objects.GetApplication();
    bool const unattended = application && application->IsTestOptionSet(QA::OptionTypes::TestQuitAfterStart);
    // The provider has to be in place before either kind of box opens, or an unattended run would
    // stop there waiting for a click.
    if (unattended) {
        Util::AlertBox::SetAnswerProvider([](Util::AlertBox const& box) {
            LOG(WARNING) << "Alert box answered with Quit: " << box.GetText().toStdString();
            return QMessageBox::Close;
        });
    }
    if (problem) {
        ShowCatalogueProblem(*problem);
    } else {
        QString const text = folder ? folder->UserText() : runtime ? runtime->UserText() : StartFailureText(e);
        Util::AlertBox box(Util::AlertBox::Critical, Tr("Brisken cannot start"), text, QMessageBox::Close, nullptr);
        box.Exec();
    }
    // Takes the automatic answer away again, so that it covers this one failure and not boxes
    // opened afterwards.
    if (unattended)
        Util::AlertBox::SetAnswerProvider({});
}

} // namespace

bool IsRestart(int argc, char** argv)
{
    // The whole argument must match: "--restart=1" or "--Restart" does not count. Null entries are
    // skipped because strcmp must not be given one.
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
    // The application is passed as parent and owns the guard; callers get a QPointer, which turns
    // null by itself when the guard is deleted.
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
    // Reached only after the full wait, 1000 or 10000 ms, has run out with the other instance
    // still there.
    handler.processInstances(OTHER_INSTANCE_FLAGS);
    return nullptr;
}

int RunBrisken(int& argc, char** argv)
{
    // Nothing is made and nothing is logged while an installer replaces the program's files.
    if (App::Application::CheckRunnedInstaller())
        return 0;
    Program objects;
    // Declared after `objects`, so it is destroyed first: the handler below, which holds a
    // reference to `objects`, is gone before `objects` is.
    struct HandlerReset {
        ~HandlerReset() { SetLateCatalogueProblemHandler({}); }
    } const handlerReset;
    // Damage that the full check finds after the first screen ends the program as damage found before.
    SetLateCatalogueProblemHandler([&objects](CatalogueOpenException const& e) {
        TellUser(objects, &e);
        LOG(ERROR) << "The catalogue is damaged: " << GetDescription(e);
        objects.EndWithFailure();
    });
    bool windowShown = false;
    try {
        objects.StartUp(argc, argv);
        // Set only when StartUp has returned, so an exception from StartUp is told with false and
        // one from Exec with true.
        windowShown = true;
        return objects.Exec();
    } catch (Kelvor::Exception const& e) {
        // Kelvor::Exception converts to std::exception, so this handler must stay ahead of the
        // next one, which would otherwise take its exceptions. TellUser comes before TearDown
        // because it asks `objects` for the application.
        TellUser(objects, &e, windowShown);
        objects.TearDown();
        std::string const description = GetDescription(e);
        LOG(ERROR) << "A Kelvor::Exception-based exception has been caught: "
                   << (description.empty() ? std::string() : description + "\n") << boost::diagnostic_information(e);
    } catch (std::exception const& e) {
        TellUser(objects, &e, windowShown);
        objects.TearDown();
        LOG(ERROR) << "An std::exception-based exception has been caught: " << e.what() << "\n"
                   << boost::diagnostic_information(e);
    } catch (...) {
        TellUser(objects, nullptr, windowShown);
        objects.TearDown();
        std::string const information = boost::current_exception_diagnostic_information();
        LOG(ERROR) << "An unknown exception has been caught: " << (information.empty() ? "<empty>" : information);
    }
    // Only the three handlers lead here; a normal end has already returned the event loop's code.
    return 1;
}

} // namespace Kelvor::Brisken
