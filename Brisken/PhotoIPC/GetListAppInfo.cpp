/*
 * Finds the installed editions of a program from INI-style files in the user's configuration and
 * applications folders. Each reader extracts a folder and a version text and hands them to
 * CheckPath, the one place that adds to the map. The map is keyed by identifier text, so an
 * edition found twice is listed once, with the folder found first. GetListAppInfo runs the two
 * readers in order and returns the map as a list.
 */
#include "Brisken/PhotoIPC/GetListAppInfo.h"

#include "Brisken/PhotoIPC/GetListAppInfoFunction.h"

#include "Lusko/TrustedExecutable.h"

#include <QDir>
#include <QFileInfo>
#include <QSettings>
#include <QStandardPaths>

#include <glog/logging.h>

namespace Kelvor::PhotoIPC {

// The extern declarations in the header give these constants external linkage; without that
// include, const would keep them private to this source.
QString const Path = QStringLiteral("Path");
QString const AppVersion = QStringLiteral("AppVersion");
QString const BundleVersion = QStringLiteral("CFBundleVersion");
QString const INFO_PLIST_PATH_FROM_APP = QStringLiteral("Contents/Info.plist");
QString const BINARY_PATH_FROM_APP = QStringLiteral("Contents/MacOS");
QString const PREFERENCES_PREFIX = QStringLiteral("com.kelvor");
// QSettings reads the slash as group and key: this is the key Path in the section [Desktop Entry].
QString const DESKTOP_PATH = QStringLiteral("Desktop Entry/Path");
QString const DESKTOP_VERSION = QStringLiteral("Desktop Entry/X-Kelvor-Version");

namespace {

// Reads at most four parts: "12.1.3" sets 12, 1 and 3 and leaves the fourth at its default. A part
// that is not a whole number counts as 0, and an empty text gives a default version.
Core::Version ParseVersion(QString const& text)
{
    Core::Version version;
    if (text.isEmpty())
        return version;
    QStringList const parts = text.split(QLatin1Char('.'));
    for (int i = 0; i < 4 && i < parts.size(); ++i)
        version.parts[static_cast<size_t>(i)] = parts.at(i).toInt();
    return version;
}

// Looks only at the first location, which in Qt is the user's own writable one. If that is not a
// folder the result is empty, and the system-wide locations after it are not tried.
QString FirstExistingFolder(QStandardPaths::StandardLocation location)
{
    QStringList const folders = QStandardPaths::standardLocations(location);
    if (folders.isEmpty() || !QFileInfo(folders.first()).isDir())
        return {};
    return folders.first();
}

std::unique_ptr<QSettings> OpenIni(QString const& path)
{
    auto settings = std::make_unique<QSettings>(path, QSettings::IniFormat);
    // Must come before the first value is read. Without it Qt 5 does not decode the file as UTF-8,
    // and a folder name with accented letters would not match the disk.
    settings->setIniCodec("UTF-8");
    return settings;
}

void ReadPreferenceFiles(AppInfoMap& map, QString const& organizationId,
                         std::pair<App::AppManager::AppID, QString> const& program)
{
    QString const folder = FirstExistingFolder(QStandardPaths::ConfigLocation);
    if (folder.isEmpty())
        return;
    QDir const dir(folder);
    // For the launch id "abc" the part after the prefix is ".abc*.conf", so ".abc.conf" and
    // ".abc12.conf" both match and one program can yield several editions.
    QString const pattern = PREFERENCES_PREFIX + QStringLiteral(".%1*.conf").arg(program.second);
    for (QString const& name : dir.entryList({pattern}, QDir::Files, QDir::Unsorted)) {
        auto const settings = OpenIni(dir.filePath(name));
        // A file without the key is skipped, as a missing value would become an empty folder,
        // which QDir takes for the current one.
        if (!settings->contains(Path))
            continue;
        CheckPath(map, settings->value(Path).toString(), settings->value(AppVersion).toString(), organizationId,
                  program);
    }
}

void ReadDesktopEntries(AppInfoMap& map, QString const& organizationId,
                        std::pair<App::AppManager::AppID, QString> const& program)
{
    QString const folder = FirstExistingFolder(QStandardPaths::ApplicationsLocation);
    if (folder.isEmpty())
        return;
    QDir const dir(folder);
    // The space before the star requires the full executable name followed by a suffix, such as a
    // version number.
    QString const pattern = GetExecutableName(program.first) + QStringLiteral(" *.desktop");
    for (QString const& name : dir.entryList({pattern}, QDir::Files, QDir::Unsorted)) {
        auto const settings = OpenIni(dir.filePath(name));
        if (!settings->contains(DESKTOP_PATH))
            continue;
        CheckPath(map, settings->value(DESKTOP_PATH).toString(), settings->value(DESKTOP_VERSION).toString(),
                  organizationId, program);
    }
}

} // namespace

// Returns a reference, so both the table and the empty fallback for an unknown program are static
// and outlive the call.
QString const& GetExecutableName(App::AppManager::AppID app)
{
    static std::map<App::AppManager::AppID, QString> const names = {
        {App::AppManager::MARBLEO, QStringLiteral("Kelvor Marbleo")},
        {App::AppManager::BRISKEN, QStringLiteral("Kelvor Brisken")},
    };
    static QString const none;
    auto const found = names.find(app);
    return found == names.end() ? none : found->second;
}

App::AppManager::AppID GetAppId(QString const& launchId)
{
    // Built anew on each call. If two programs share an id, the later one in the loop wins. An
    // unknown id gives a value-initialised AppID, because operator[] inserts one.
    std::map<std::string, App::AppManager::AppID> reverse;
    for (auto const& [app, id] : App::g_mapAppId)
        reverse[id] = app;
    return reverse[launchId.toStdString()];
}

bool CheckPath(AppInfoMap& map, QString const& folder, QString const& versionText, QString const& organizationId,
               std::pair<App::AppManager::AppID, QString> const& program)
{
    Core::Version const version = ParseVersion(versionText);
    // A version text of "12.1" asks for a file named with the executable name, a space and 12; the
    // minor parts play no role in the file name.
    QString const executable =
        QDir(folder).filePath(GetExecutableName(program.first) + QLatin1Char(' ') + QString::number(version.Major()));
    // Tested first, so leftovers of a removed edition are passed over quietly, and only a file
    // that is present but refused gets a warning.
    if (!QFileInfo::exists(executable))
        return false;
    QString reason;
    if (!App::IsTrustedExecutable(executable, &reason)) {
        LOG(WARNING) << "Refused the editor " << executable.toStdString() << ": it " << reason.toStdString();
        return false;
    }
    // emplace keeps an entry that is already there, so for the same identifier the preference
    // file's folder wins over the desktop entry's. The result is true in that case as well.
    map.emplace(App::ProductAppID(organizationId, program.second, version, program.second), folder);
    return true;
}

App::AppManager::AppInfoList GetListAppInfo(App::AppManager::AppID app,
                                            std::shared_ptr<App::ICustomizationManager> const& customization)
{
    // A null customisation is accepted: the search still runs, with an empty organisation id in
    // the identifiers.
    QString const organizationId =
        customization ? QString::fromStdString(customization->GetOrganizationId()) : QString();
    auto const found = App::g_appManagerProdAppId.find(app);
    if (found == App::g_appManagerProdAppId.end())
        return {};
    std::pair<App::AppManager::AppID, QString> const program{app, found->second};
    AppInfoMap map;
    ReadPreferenceFiles(map, organizationId, program);
    ReadDesktopEntries(map, organizationId, program);
    // The list follows the map's order, which compares identifiers as text and not by version
    // number.
    App::AppManager::AppInfoList const list(map.begin(), map.end());
    VLOG(30) << "Found IPC: " << list.size();
    for (auto const& [id, folder] : list)
        VLOG(30) << id.GetIdText().toStdString() << " (" << folder.toStdString() << ")";
    return list;
}

std::shared_ptr<App::AppManager::GetListAppInfoFunction> CreateGetListAppInfoFunction()
{
    // Each call makes an object with its own empty cache, so callers must share one pointer to
    // reuse its results.
    return std::make_shared<GetListAppInfoFunction>();
}

} // namespace Kelvor::PhotoIPC
