#pragma once

#include "BriskenInt/Album.h"
#include "BriskenInt/DataModel.h"

#include <functional>
#include <vector>

namespace Kelvor::Util {

// Proposes an album for each holiday of the interface locale and each weekend that holds at
// least 20 of the photos (only their ids and dates are read). Returns at once; `callback`, which
// must not be empty, is called once, later, from the calling thread's event loop, with the albums
// in ascending order of their names. The holiday calendar is the downloadable "HolidayEvents",
// or the copy shipped with the application when the download fails.
void GenerateHolidayAlbums(std::vector<Brisken::DataModel>&& photos,
                           std::function<void(std::vector<Brisken::Album> const&)> callback);

} // namespace Kelvor::Util
