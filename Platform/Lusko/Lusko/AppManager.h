#pragma once

#include "Lusko/ICustomizationManager.h"
#include "Lusko/ProductAppID.h"

#include <QString>

#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace Kelvor::App {

// Knows the maker's programs: their launch ids, connect ids and executable names.
class AppManager {
public:
    // Of a fixed type: a number read from elsewhere that names no program is still a value to refuse.
    enum AppID : int { MARBLEO = 0, BRISKEN = 1 };

    using AppInfo = std::pair<ProductAppID, QString>;
    using AppInfoList = std::vector<AppInfo>;

    // Lists the installed editions of a program; each entry names the folder of its executable.
    class GetListAppInfoFunction {
    public:
        virtual ~GetListAppInfoFunction() = default;
        virtual AppInfoList operator()(AppID app, std::shared_ptr<ICustomizationManager> const& customization) = 0;
    };

    // This process's connect id ("<launch id>.<32 hex digits>"), made once per start.
    static QString GetCurrentConnectId(std::shared_ptr<ICustomizationManager> const& customization);
    static QString MakeConnectId(AppID app);
    // Throws std::logic_error for a connect id that is malformed or names no known program.
    static AppID GetAppIdFromConnectID(QString const& connectId);
    static bool IsValidConnectId(QString const& connectId);

    static void UpdateExecutableBaseName(AppID app, QString const& name);
    static QString GetExecutableBaseName(AppID app);

    // The user-only folder that holds the programs' sockets, created with mode 0700 when missing.
    static QString GetSocketFolder();
    static QString GetSocketPath(QString const& connectId);
};

extern std::map<AppManager::AppID, QString> const g_appManagerProdAppId;
extern std::map<AppManager::AppID, std::string> const g_mapAppId;

} // namespace Kelvor::App
