#pragma once

#include <map>
#include <string>
#include <vector>

namespace Kelvor::Crestal {

// The usage-statistics record of a package: the event it reports when applied.
struct StatisticSettings {
    void AddSetting(std::string const& key, std::string const& value) { settings[key] = value; }

    std::string name;
    std::string text;
    std::map<std::string, std::string> settings;
    // The event is counted once per session.
    bool trackOnce = false;
    // The event waits to be merged with the next package's; cleared for a package that reports alone.
    bool accumulate = true;
    std::vector<std::string> texts;
};

} // namespace Kelvor::Crestal
