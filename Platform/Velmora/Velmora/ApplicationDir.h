#pragma once

#include "Velmora/Export.h"
#include "Velmora/ioPath.h"

namespace Kelvor::Core {

// The folder of the running program's executable, from the link /proc/self/exe.
// Throws Core::CoreException when the link cannot be read.
VELMORA_EXPORT ioPath GetApplicationDir();

} // namespace Kelvor::Core
