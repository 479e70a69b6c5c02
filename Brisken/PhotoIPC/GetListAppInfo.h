#pragma once

#include "Lusko/AppManager.h"
#include "Lusko/ICustomizationManager.h"
#include "Lusko/ProductAppID.h"

#include <QString>

#include <map>
#include <memory>
#include <utility>

namespace Kelvor::PhotoIPC {

extern QString const Path;
extern QString const AppVersion;
extern QString const BundleVersion;
extern QString const INFO_PLIST_PATH_FROM_APP;
extern QString const BINARY_PATH_FROM_APP;
// The maker's prefix of preference file names, "<prefix>.<launch id>*.conf" in the configuration folder.
extern QString const PREFERENCES_PREFIX;
// Keys of an editor's desktop entry in the applications folder: the executable's folder and the version.
extern QString const DESKTOP_PATH;
extern QString const DESKTOP_VERSION;

// Orders entries by their identifier text.
struct ListAppInfoSorter {
    bool operator()(App::ProductAppID const& a, App::ProductAppID const& b) const
    {
        return a.GetIdText() < b.GetIdText();
    }
};

using AppInfoMap = std::map<App::ProductAppID, QString, ListAppInfoSorter>;

QString const& GetExecutableName(App::AppManager::AppID app);
App::AppManager::AppID GetAppId(QString const& launchId);

// Offers the edition in `folder` to the map when its executable ("<name> <major version>") is there
// and may be started.
bool CheckPath(AppInfoMap& map, QString const& folder, QString const& versionText, QString const& organizationId,
               std::pair<App::AppManager::AppID, QString> const& program);

// The installed editions of a program, from preference files first, then desktop entries.
App::AppManager::AppInfoList GetListAppInfo(App::AppManager::AppID app,
                                            std::shared_ptr<App::ICustomizationManager> const& customization);

std::shared_ptr<App::AppManager::GetListAppInfoFunction> CreateGetListAppInfoFunction();

} // namespace Kelvor::PhotoIPC
