#include "Velmora/Logging.h"

#include <glog/logging.h>

#include <atomic>
#include <cstdlib>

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

bool ResetLogLevelToEnvironment()
{
    if (!IsSet("GLOG_minloglevel") && !IsSet("BRISKEN_LOG_LEVEL"))
        return false;
    g_level = IsSet("BRISKEN_LOG_LEVEL") ? std::atoi(std::getenv("BRISKEN_LOG_LEVEL")) : 0;
    return true;
}

} // namespace Kelvor::Logging
