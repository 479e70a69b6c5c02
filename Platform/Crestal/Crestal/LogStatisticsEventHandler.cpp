/*
 * Writes each usage event to glog as a single text line; Event does the logging, and Format builds
 * the line without side effects.
 */
#include "Crestal/LogStatisticsEventHandler.h"

#include <glog/logging.h>

namespace Kelvor::Crestal {

std::unique_ptr<LogStatisticsEventHandler> LogStatisticsEventHandler::Create()
{
    return std::make_unique<LogStatisticsEventHandler>();
}

void LogStatisticsEventHandler::Event(std::string const& name, std::map<std::string, std::string> const& params)
{
    LOG(INFO) << Format(name, params);
}

std::string LogStatisticsEventHandler::Format(std::string const& name, std::map<std::string, std::string> const& params)
{
    std::string line = "Statistics event " + name;
    // With no parameters the line ends after the name.
    for (auto const& [key, value] : params)
        line += " " + key + "=" + value;
    return line;
}

} // namespace Kelvor::Crestal
