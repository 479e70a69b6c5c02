#pragma once

#include "Velmora/ioPath.h"

#include <QDateTime>

#include <cstdint>
#include <string>

namespace Kelvor::Brisken {

// One photo of a batch rename. In an item reported back to the host, path is the path the file was given.
struct RenameItem {
    std::string id; // catalogue identifier, UTF-8
    ioPath path; // full path of the photo file
    QDateTime date; // the date taken, as the catalogue holds it
    std::uint64_t geoPlaceId = 0; // 0 for none
};

} // namespace Kelvor::Brisken
