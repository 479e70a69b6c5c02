/*
 * Translates between program ids, launch ids and connect ids, remembers executable names, and
 * works out where a program's socket lies. MakeConnectId builds an id that ConnectIdPattern
 * accepts, and GetSocketPath checks an id against that pattern before using it as a file name in
 * the socket folder. Executable names are shared state behind a mutex and read as empty until
 * UpdateExecutableBaseName sets them.
 */
#include "Lusko/AppManager.h"

#include "Lusko/RuntimeFolder.h"

#include <QDir>
#include <QMutex>
#include <QMutexLocker>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QUuid>

#include <glog/logging.h>

#include <stdexcept>

namespace Kelvor::App {

// A launch id here must consist of the letters a to z in lower case, or the connect ids made from
// it fail ConnectIdPattern.
std::map<AppManager::AppID, QString> const g_appManagerProdAppId = {
    {AppManager::MARBLEO, QStringLiteral("marbleo")},
    {AppManager::BRISKEN, QStringLiteral("brisken")},
};

std::map<AppManager::AppID, std::string> const g_mapAppId = {
    {AppManager::MARBLEO, "marbleo"},
    {AppManager::BRISKEN, "brisken"},
};

namespace {

QMutex g_namesMutex;
std::map<AppManager::AppID, QString> g_executableNames;

QString const SOCKET_FOLDER_NAME = QStringLiteral("kelvor-ipc");

QRegularExpression const& ConnectIdPattern()
{
    // Group 1 captures the launch id. The pattern admits no slash, so a matching id stays a single
    // file name.
    static QRegularExpression const pattern(QStringLiteral("^([a-z]+)\\.[0-9a-f]{32}$"));
    return pattern;
}

} // namespace

QString AppManager::MakeConnectId(AppID app)
{
    auto const found = g_appManagerProdAppId.find(app);
    if (found == g_appManagerProdAppId.end())
        throw std::logic_error("unknown program id");
    // Id128 writes the UUID as 32 lower-case hex digits without braces or dashes, as the pattern
    // demands; "brisken" gives 7 + 1 + 32 = 40 characters.
    return found->second + QLatin1Char('.') + QUuid::createUuid().toString(QUuid::Id128);
}

QString AppManager::GetCurrentConnectId(std::shared_ptr<ICustomizationManager> const&)
{
    static QString const id = MakeConnectId(BRISKEN);
    return id;
}

bool AppManager::IsValidConnectId(QString const& connectId)
{
    auto const match = ConnectIdPattern().match(connectId);
    if (!match.hasMatch())
        return false;
    for (auto const& [app, launchId] : g_appManagerProdAppId)
        if (launchId == match.captured(1))
            return true;
    return false;
}

AppManager::AppID AppManager::GetAppIdFromConnectID(QString const& connectId)
{
    auto const match = ConnectIdPattern().match(connectId);
    if (!match.hasMatch())
        throw std::logic_error("malformed connect id");
    for (auto const& [app, launchId] : g_appManagerProdAppId)
        if (launchId == match.captured(1))
            return app;
    throw std::logic_error("connect id of an unknown program");
}

void AppManager::UpdateExecutableBaseName(AppID app, QString const& name)
{
    QMutexLocker lock(&g_namesMutex);
    g_executableNames[app] = name;
}

QString AppManager::GetExecutableBaseName(AppID app)
{
    QMutexLocker lock(&g_namesMutex);
    auto const found = g_executableNames.find(app);
    return found == g_executableNames.end() ? QString() : found->second;
}

QString AppManager::GetSocketFolder()
{
    QString const base = UserRuntimeFolder();
    if (base.isEmpty())
        return {};
    QString const folder = QDir(base).filePath(SOCKET_FOLDER_NAME);
    if (!MakeUserOnlyFolder(folder)) {
        LOG(WARNING) << "IPC socket folder is not usable: " << folder.toStdString();
        // An empty folder name means failure; GetSocketPath passes it on as an empty path.
        return {};
    }
    return folder;
}

QString AppManager::GetSocketPath(QString const& connectId)
{
    // Checked first, so that a malformed id does not even cause the folder to be created.
    if (!IsValidConnectId(connectId))
        return {};
    QString const folder = GetSocketFolder();
    if (folder.isEmpty())
        return {};
    return QDir(folder).filePath(connectId);
}

} // namespace Kelvor::App
