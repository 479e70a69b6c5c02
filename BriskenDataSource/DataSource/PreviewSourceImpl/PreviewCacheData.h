#pragma once

#include "Velmora/ioPath.h"

#include <vector>

namespace Kelvor::Brisken {

// One thumbnail of a file: its path, the file time stored with it and its blob.
struct PreviewCacheData {
    ioPath path;
    long fileTime = 0;
    std::vector<unsigned char> blob;
};

} // namespace Kelvor::Brisken
