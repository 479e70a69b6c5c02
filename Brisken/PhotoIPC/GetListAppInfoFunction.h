#pragma once

#include "Lusko/AppManager.h"

#include <utility>
#include <vector>

namespace Kelvor::PhotoIPC {

// The installed editions per program, searched once per program for the life of the object.
// Not locked: its callers are on the GUI thread.
class GetListAppInfoFunction : public App::AppManager::GetListAppInfoFunction {
public:
    App::AppManager::AppInfoList operator()(App::AppManager::AppID app,
                                            std::shared_ptr<App::ICustomizationManager> const& customization) override;

private:
    std::vector<std::pair<App::AppManager::AppID, App::AppManager::AppInfoList>> m_cache;
};

} // namespace Kelvor::PhotoIPC
