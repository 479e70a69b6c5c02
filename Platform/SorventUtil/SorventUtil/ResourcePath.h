#pragma once

#include "Velmora/ioPath.h"

#include <QString>

namespace Kelvor::Sorvent {

// A file in the program's writable per-user resource folder (BRISKEN_DATA_DIR overrides the folder).
ioPath GetResourcePath(QString const& name);
// A file among the read-only resources installed with the program.
ioPath GetBundleResourcePath(QString const& name);

} // namespace Kelvor::Sorvent
