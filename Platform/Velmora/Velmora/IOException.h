#pragma once

#include "Velmora/Exception.h"

namespace Kelvor::Core {

// A file or folder operation of the runtime failed; the description says which.
class VELMORA_EXPORT IOException : public CoreException {};

} // namespace Kelvor::Core
