/*
 * Runs the conversation with the photo editor. OnOpenWithEditor records the paths it hands over,
 * then either sends them to a connected editor or keeps them pending and starts one, in which case
 * OnNewApplication delivers them when the editor reports in. Later messages from the editor are
 * checked against the recorded paths before they reach the callback. OnFileOpened closes a request
 * by clearing its pending state, while the record of handed paths stays.
 */
#include "Brisken/Engine/Application/IPCControllerImpl.h"

#include "Brisken/Engine/Application/GetListAppInfoFunction.h"

#include "BriskenUtil/Statistics.h"

#include "Crestal/IStatisticsEventHandler.h"

#include "Oskelt/AlertBox.h"

#include "Quolm/Application.h"

#include "SorventUtil/StyleAlertBox.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QMimeDatabase>
#include <QTimer>
#include <QWidget>

#include <glog/logging.h>

#include <stdexcept>

namespace Kelvor::Brisken {

namespace {

constexpr App::AppManager::AppID MARBLEO = App::AppManager::MARBLEO;

QString Translate(char const* text)
{
    return QCoreApplication::translate("Kelvor::Brisken::IPCController", text);
}

Qt::WindowStates MainWindowState()
{
    QWidget* window = App::Application::GetMainWindow();
    // Without a main window no flag is set, so such a state counts as not minimised.
    return window ? window->windowState() : Qt::WindowStates();
}

std::string CurrentLocale()
{
    auto* lookAndFeel = App::Application::GetLookAndFeel();
    return lookAndFeel ? lookAndFeel->locale() : std::string();
}

std::shared_ptr<App::AppManager::GetListAppInfoFunction> OrChooser(
    std::shared_ptr<App::AppManager::GetListAppInfoFunction> listAppInfo)
{
    // A function given by the caller wins; otherwise the chooser that picks a single edition is
    // created.
    return listAppInfo ? listAppInfo : std::make_shared<GetListAppInfoFunction>();
}

void WarnCannotStart()
{
    Util::AlertBox box(Util::AlertBox::Question, Translate("Warning"), Translate("Cannot start Kelvor Marbleo!"),
                       QMessageBox::Ok, App::Application::GetMainWindow());
    Sorvent::StyleAlertBox(box, {}, QMessageBox::NoButton);
    box.Exec();
}

} // namespace

IPCController::Impl::Impl(std::shared_ptr<PhotoIPC::PhotoProtocol> const& protocol, IPCControllerCallback& callback,
                          std::shared_ptr<App::ICustomizationManager> customization,
                          std::shared_ptr<App::AppManager::GetListAppInfoFunction> listAppInfo)
    : App::IPCController(customization, {}, QString(), OrChooser(std::move(listAppInfo)), protocol),
      m_protocol(protocol), m_callback(callback), m_customization(std::move(customization))
{
    // The cast selects the events-handler base of this object; the destructor must pass the same
    // pointer to take the registration back.
    GetProtocol()->RegisterEventHandler(static_cast<PhotoIPC::PhotoProtocolEventsHandler*>(this));
}

IPCController::Impl::~Impl()
{
    GetProtocol()->UnregisterEventHandler(static_cast<PhotoIPC::PhotoProtocolEventsHandler*>(this));
}

void IPCController::Impl::OnOpenWithEditor(LaunchMode launchMode, QStringList const& files, QString const& file,
                                           bool warnOnFailure)
{
    // Taken before the editor can appear; OnNewApplication compares against it to see whether the
    // window was changed meanwhile.
    m_windowState = MainWindowState();
    bool failed = false;
    if (!IsAvailable(MARBLEO)) {
        LOG(WARNING) << "Check Marbleo Availability"
                     << " failed";
        failed = true;
    } else {
        m_requestedFile = file;
        m_launchMode = launchMode;
        // Must come before anything is sent: the editor's answers about a path not yet in the
        // record would be refused.
        Hand(files, file);
        if (IsConnected(MARBLEO)) {
            SendFiles(files);
            if (auto protocol = m_protocol.lock())
                Send(protocol->OpenFile(file));
        } else {
            // A new editor cannot receive messages yet, so the list waits for OnNewApplication;
            // only the file to open travels on the command line.
            m_pendingFiles = files;
            QStringList const arguments = {
                QStringLiteral("--started-from=%1").arg(App::AppManager::GetCurrentConnectId(m_customization)),
                QStringLiteral("--i=%1").arg(file)};
            Run(
                MARBLEO, arguments, {},
                [&failed] {
                    LOG(WARNING) << "Run Marbleo"
                                 << " failed";
                    failed = true;
                },
                [](App::AppManager::AppID, auto const&) { return true; });
        }
    }
    if (failed && warnOnFailure)
        WarnCannotStart();
}

void IPCController::Impl::Hand(QStringList const& files, QString const& file)
{
    for (auto const& path : files)
        m_handedFiles.insert(path);
    m_handedFiles.insert(file);
}

void IPCController::Impl::Send(QByteArray const& message)
{
    SendIPCMessage(MARBLEO, message, {}, {});
}

void IPCController::Impl::SendFiles(QStringList const& files)
{
    Send(App::DefaultProtocol::AddFiles(files));
}

void IPCController::Impl::SendLocale()
{
    Send(App::DefaultProtocol::ChangeLocale(QString::fromStdString(CurrentLocale())));
}

void IPCController::Impl::LocaleChanged()
{
    // Nothing is lost without a connection, since OnNewApplication sends the locale before the
    // pending files.
    if (IsConnected(MARBLEO))
        SendLocale();
}

bool IPCController::Impl::IsFromEditor(QString const& connectId) const
{
    // A connect id that cannot be read raises a logic_error; it is treated as some other
    // application, not as a failure.
    try {
        return App::AppManager::GetAppIdFromConnectID(connectId) == MARBLEO;
    } catch (std::logic_error const&) {
        return false;
    }
}

void IPCController::Impl::OnNewApplication(QString const& connectId)
{
    // With nothing pending, this editor was not started for a request that is still open, so the
    // main window is left alone.
    if (!IsFromEditor(connectId) || m_pendingFiles.isEmpty())
        return;
    SendLocale();
    SendFiles(m_pendingFiles);
    Qt::WindowStates const recorded = m_windowState;
    IPCControllerCallback* callback = &m_callback;
    // The m_lifetime context cancels the timer when this object is destroyed, so `callback` is not
    // used afterwards. A window maximised at the request and still maximised after the delay is
    // minimised; one that changed in between is left as it is.
    QTimer::singleShot(m_minimizeDelay, &m_lifetime, [callback, recorded] {
        if (MainWindowState() == recorded)
            callback->ShowMainWindow(false);
    });
}

void IPCController::Impl::OnApplicationQuit(QString const& connectId)
{
    // Brings the window back only if it is minimised now; a window the user has already restored
    // is not touched.
    if (IsFromEditor(connectId) && MainWindowState().testFlag(Qt::WindowMinimized))
        m_callback.ShowMainWindow(true);
}

void IPCController::Impl::OnAddFiles(QStringList const& files)
{
    if (files.isEmpty())
        return;
    // The first entry is the photo that was handed over and the last is the result: for
    // "/p/a.jpg", "/p/b.jpg" the callback gets a.jpg as source and b.jpg as file. The result may
    // be new, so it needs only to be an image, not a recorded path.
    QString const& source = files.first();
    QString const& file = files.last();
    if (!IsHandedFile(source, "file list"))
        return;
    if (!IsImageFile(file)) {
        LOG(WARNING) << "Refused a file from Marbleo that is not an image file: " << file.toStdString();
        return;
    }
    m_callback.AddFile(source, file);
}

void IPCController::Impl::OnChangedLocale(QString const& locale)
{
    // Ends the echo between both programs: after a switch to "de" here, the editor's own report of
    // "de" equals the current locale and goes no further.
    if (locale.toStdString() != CurrentLocale())
        m_callback.OnLocaleChanged(locale);
}

void IPCController::Impl::OnFileOpened(QString const& path)
{
    if (IsHandedFile(path, "FILE_OPENED")) {
        m_callback.OpenFile(path);
        // Statistics count the requested file once. They must be sent before the lines below,
        // which reset the launch mode they report; a second message for the same path finds
        // m_requestedFile empty.
        if (path == m_requestedFile)
            SendOpenedStatistics();
    }
    // Runs for refused paths too, so an old list is not sent to an editor that starts later.
    m_pendingFiles.clear();
    m_requestedFile.clear();
    m_launchMode = LaunchMode::Undefined;
}

void IPCController::Impl::SendOpenedStatistics()
{
    IUIController* ui = GetUIController();
    Crestal::IStatisticsEventHandler* handler = ui ? ui->GetStatisticsEventHandler() : nullptr;
    if (handler)
        handler->Event(Crestal::IStatisticsEventHandler::NAME_OPEN_IN_MARBLEO, UpdateStat(m_launchMode, {}));
}

void IPCController::Impl::OnFileSaved(QString const& path)
{
    if (IsHandedFile(path, "FILE_SAVED"))
        m_callback.FileSaved(path);
}

void IPCController::Impl::OnRemoveGPSInfo(QString const& path)
{
    if (IsHandedFile(path, "REMOVE_GPS_INFO"))
        m_callback.RemoveGPSInfo(path);
}

bool IPCController::Impl::IsHandedFile(QString const& path, char const* command) const
{
    // Paths are compared as text, so another spelling of the same file does not match. The file is
    // examined again as well: one deleted since it was handed over is refused.
    if (m_handedFiles.contains(path) && IsImageFile(path))
        return true;
    LOG(WARNING) << "Refused " << command << " from Marbleo for a file it was not given: " << path.toStdString();
    return false;
}

bool IPCController::Impl::IsImageFile(QString const& path)
{
    QFileInfo const info(path);
    // Relative paths are turned away, as they would depend on the current folder; isFile() is
    // false for folders and missing files.
    if (!info.isAbsolute() || !info.isFile())
        return false;
    // Any type in the image group passes, such as "image/png"; "application/pdf" does not.
    return QMimeDatabase().mimeTypeForFile(info).name().startsWith(QLatin1String("image/"));
}

} // namespace Kelvor::Brisken
