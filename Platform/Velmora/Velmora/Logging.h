#pragma once

#include "Velmora/Export.h"

namespace Kelvor::Logging {

// The framework's own logging level, beside glog's: 0 logs the essentials, larger values more.
VELMORA_EXPORT void SetLogLevel(int level);
VELMORA_EXPORT int GetLogLevel();
// glog's buffering: lines at or below this severity are buffered; -1 writes every line at once.
VELMORA_EXPORT void SetLogBufLevel(int level);
// True when the environment fixes the logging level (GLOG_minloglevel or BRISKEN_LOG_LEVEL, or a log asked
// for on the terminal: GLOG_logtostderr, GLOG_alsologtostderr, GLOG_v); the
// framework level then takes BRISKEN_LOG_LEVEL (0 when unset) and nobody else should change it.
VELMORA_EXPORT bool ResetLogLevelToEnvironment();

} // namespace Kelvor::Logging
