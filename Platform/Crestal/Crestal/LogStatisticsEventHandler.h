#pragma once

#include "Crestal/IStatisticsEventHandler.h"

#include <memory>

namespace Kelvor::Crestal {

// The statistics sink of this build: every event is written to the log (at INFO) and sent nowhere.
class LogStatisticsEventHandler : public IStatisticsEventHandler {
public:
    static std::unique_ptr<LogStatisticsEventHandler> Create();

    void Event(std::string const& name, std::map<std::string, std::string> const& params) override;

    // The log line of one event: the name, then "key=value" pairs in key order.
    static std::string Format(std::string const& name, std::map<std::string, std::string> const& params);
};

} // namespace Kelvor::Crestal
