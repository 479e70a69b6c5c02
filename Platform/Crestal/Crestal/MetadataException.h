#pragma once

#include "Velmora/Exception.h"

namespace Kelvor::Crestal {

// The photo core could not read or write a file's metadata.
class MetadataException : public Exception {};

} // namespace Kelvor::Crestal
