/*
 * Shows a folder through a chain of fallbacks: an installed handler replaces everything else, then
 * a D-Bus call asks the file manager to select the files, then the desktop's URL opener opens the
 * folder itself. ExploreFile logs and reports to the user only when the chain ends in failure.
 */
#include "BriskenUI/Engine/Application/FileExplorer.h"

#include "Oskelt/AlertBox.h"

#include "Quolm/Application.h"

#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDesktopServices>
#include <QUrl>

#include <glog/logging.h>

namespace Kelvor::Brisken {
namespace {

constexpr int DBusTimeoutMs = 3000;

FileExplorer::Handler& CurrentHandler()
{
    // One handler for the whole process, built on first use and so independent of the order in
    // which static objects are initialised.
    static FileExplorer::Handler handler;
    return handler;
}

bool ShowItemsOverDBus(QStringList const& files)
{
    auto bus = QDBusConnection::sessionBus();
    if (!bus.isConnected())
        return false;
    QStringList uris;
    for (auto const& file : files)
        uris << QUrl::fromLocalFile(file).toString();
    auto message = QDBusMessage::createMethodCall("org.freedesktop.FileManager1", "/org/freedesktop/FileManager1",
                                                  "org.freedesktop.FileManager1", "ShowItems");
    // ShowItems takes the URIs and a startup id, so the second argument must be sent even with
    // nothing to put in it.
    message << uris << QString();
    // Blocks the calling thread for up to 3 seconds; a timeout comes back as an error message and
    // leads to the folder fallback.
    auto const reply = bus.call(message, QDBus::Block, DBusTimeoutMs);
    if (reply.type() != QDBusMessage::ErrorMessage)
        return true;
    VLOG(1) << "The file manager did not show the files: " << reply.errorMessage().toStdString();
    return false;
}

bool Show(QString const& folder, QStringList const& files)
{
    // The handler's answer is final: false does not fall through to the desktop, but makes
    // ExploreFile show its notice.
    if (CurrentHandler())
        return CurrentHandler()(folder, files);
    if (!files.isEmpty() && ShowItemsOverDBus(files))
        return true;
    return QDesktopServices::openUrl(QUrl::fromLocalFile(folder));
}

} // namespace

bool FileExplorer::ExploreFile(QString const& folder, QStringList const& files)
{
    if (Show(folder, files))
        return true;
    LOG(WARNING) << "The folder " << folder.toStdString() << " could not be opened";
    QString const text =
        QCoreApplication::translate("Kelvor::Brisken::FileExplorer",
                                    "The folder %1 could not be opened: no file manager was found on this computer.");
    Util::AlertBox(Util::AlertBox::Information,
                   QCoreApplication::translate("Kelvor::Brisken::FileExplorer", "Show in folder"), text.arg(folder),
                   QMessageBox::Ok, App::Application::GetMainWindow())
        .Exec();
    return false;
}

void FileExplorer::SetHandler(Handler handler)
{
    CurrentHandler() = std::move(handler);
}

} // namespace Kelvor::Brisken
