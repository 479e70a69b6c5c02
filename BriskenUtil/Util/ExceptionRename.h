#pragma once

#include "Velmora/Exception.h"

namespace Kelvor::Util {

// A file could not be renamed; TagFilename holds the source path.
class ExceptionRename : public Exception {};

} // namespace Kelvor::Util
