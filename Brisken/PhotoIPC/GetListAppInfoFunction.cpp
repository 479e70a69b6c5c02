/*
 * Answers from a per-program cache and searches only on a program's first request.
 */
#include "Brisken/PhotoIPC/GetListAppInfoFunction.h"

#include "Brisken/PhotoIPC/GetListAppInfo.h"

namespace Kelvor::PhotoIPC {

App::AppManager::AppInfoList GetListAppInfoFunction::operator()(
    App::AppManager::AppID app, std::shared_ptr<App::ICustomizationManager> const& customization)
{
    // The program alone is the key: a different customisation later still gets the first list,
    // even an empty one.
    for (auto const& [cached, list] : m_cache)
        if (cached == app)
            return list;
    m_cache.emplace_back(app, GetListAppInfo(app, customization));
    return m_cache.back().second;
}

} // namespace Kelvor::PhotoIPC
