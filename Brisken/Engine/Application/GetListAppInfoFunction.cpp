/*
 * Narrows the installed Marbleo editions to at most one and sets the executable name to start it
 * by. The call operator runs Choose once; Choose gets the full list from the PhotoIPC function and
 * hands it to PickMarbleo, while lists for other applications pass unchanged.
 */
#include "Brisken/Engine/Application/GetListAppInfoFunction.h"

#include "Brisken/PhotoIPC/GetListAppInfo.h"

#include <glog/logging.h>

#include <algorithm>
#include <utility>

namespace Kelvor::Brisken {

// The position in this list decides between equal versions, so reordering it changes which edition
// is started.
QStringList const GetListAppInfoFunction::ACCEPTED_LAUNCH_IDS = {QStringLiteral("marbleo"),
                                                                 QStringLiteral("marbleosteam")};

namespace {

int Priority(App::ProductAppID const& id)
{
    // Gives 0 for "marbleo", 1 for "marbleosteam" and 2, the list's size, for an id not listed,
    // which therefore sorts last.
    int const index = GetListAppInfoFunction::ACCEPTED_LAUNCH_IDS.indexOf(id.GetLaunchId());
    return index < 0 ? GetListAppInfoFunction::ACCEPTED_LAUNCH_IDS.size() : index;
}

bool Before(App::AppManager::AppInfo const& a, App::AppManager::AppInfo const& b)
{
    // Version outranks edition: store 6.0 comes before regular 5.1, and only at equal versions
    // does the regular edition win.
    if (a.first.GetVersion() != b.first.GetVersion())
        return a.first.GetVersion() > b.first.GetVersion();
    return Priority(a.first) < Priority(b.first);
}

} // namespace

App::AppManager::AppInfoList GetListAppInfoFunction::operator()(
    App::AppManager::AppID app, std::shared_ptr<App::ICustomizationManager> const& customization)
{
    // Concurrent first callers wait for one search. If Choose throws, call_once does not count the
    // call as done and the next caller tries again.
    std::call_once(m_once, [&] { m_result = Choose(app, customization); });
    return m_result;
}

App::AppManager::AppInfoList GetListAppInfoFunction::Choose(
    App::AppManager::AppID app, std::shared_ptr<App::ICustomizationManager> const& customization)
{
    App::AppManager::AppInfoList list = (*PhotoIPC::CreateGetListAppInfoFunction())(app, customization);
    if (app != App::AppManager::MARBLEO)
        return list;
    return PickMarbleo(std::move(list));
}

App::AppManager::AppInfoList GetListAppInfoFunction::PickMarbleo(App::AppManager::AppInfoList list)
{
    list.erase(std::remove_if(list.begin(), list.end(),
                              [](auto const& entry) {
                                  return !ACCEPTED_LAUNCH_IDS.contains(entry.first.GetLaunchId());
                              }),
               list.end());
    if (list.empty()) {
        LOG(WARNING) << "Marbleo IPC to use not found";
        return {};
    }
    std::sort(list.begin(), list.end(), Before);
    // The list is known not to be empty here, so begin() + 1 is valid.
    list.erase(list.begin() + 1, list.end());
    auto const& [id, folder] = list.front();
    // Only the newest edition is left, so when its major version is 2 or less no other accepted
    // edition could pass either.
    if (id.GetVersion().Major() <= 2) {
        LOG(WARNING) << "Marbleo IPC to use not found";
        return {};
    }
    // Appends the major version to the name: version 5.1 adds a space and "5".
    App::AppManager::UpdateExecutableBaseName(App::AppManager::MARBLEO,
                                              PhotoIPC::GetExecutableName(App::AppManager::MARBLEO) + QLatin1Char(' ') +
                                                  QString::number(id.GetVersion().Major()));
    VLOG(30) << "Marbleo IPC to use: " << id.GetIdText().toStdString() << " (" << folder.toStdString() << ")";
    return list;
}

} // namespace Kelvor::Brisken
