#include "Velmora/Logging.h"

#include <glog/logging.h>

#include <atomic>
#include <cstdlib>
#include <string>

namespace Kelvor::Logging {
namespace {

std::atomic<int> g_level{0};

bool IsSet(char const* name)
{
    char const* value = std::getenv(name);
    return value && *value;
}

} // namespace

void SetLogLevel(int level)
{
    g_level = level;
}

int GetLogLevel()
{
    return g_level;
}

void SetLogBufLevel(int level)
{
    FLAGS_logbuflevel = level;
}

// A log asked for on the terminal, or with glog's verbose steps, is a level set by the environment too:
// the person wants to read the warnings.
bool IsOn(char const* name)
{
    char const* value = std::getenv(name);
    return value && *value && std::string(value) != "0" && std::string(value) != "false";
}

bool ResetLogLevelToEnvironment()
{
    bool const terminal = IsOn("GLOG_logtostderr") || IsOn("GLOG_alsologtostderr") || IsSet("GLOG_v");
    if (!IsSet("GLOG_minloglevel") && !IsSet("BRISKEN_LOG_LEVEL") && !terminal)
        return false;
    g_level = IsSet("BRISKEN_LOG_LEVEL") ? std::atoi(std::getenv("BRISKEN_LOG_LEVEL")) : 0;
    return true;
}

} // namespace Kelvor::Logging
