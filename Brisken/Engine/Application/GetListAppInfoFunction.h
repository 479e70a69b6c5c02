#pragma once

#include "Lusko/AppManager.h"

#include <QStringList>

#include <mutex>

namespace Kelvor::Brisken {

// Picks the one installed photo editor that the link starts: an accepted edition, the newest
// version first, the regular edition before the store edition, version 3 or later. Worked out on
// the first call and kept.
class GetListAppInfoFunction : public App::AppManager::GetListAppInfoFunction {
public:
    // Accepted launch ids, in priority order.
    static QStringList const ACCEPTED_LAUNCH_IDS;

    App::AppManager::AppInfoList operator()(App::AppManager::AppID app,
                                            std::shared_ptr<App::ICustomizationManager> const& customization) override;

    // The chooser's rule over a list of Marbleo editions; names the executable to start when one is kept.
    static App::AppManager::AppInfoList PickMarbleo(App::AppManager::AppInfoList list);

private:
    static App::AppManager::AppInfoList Choose(App::AppManager::AppID app,
                                               std::shared_ptr<App::ICustomizationManager> const& customization);

    std::once_flag m_once;
    App::AppManager::AppInfoList m_result;
};

} // namespace Kelvor::Brisken
