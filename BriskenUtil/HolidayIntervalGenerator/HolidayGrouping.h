#pragma once

#include "BriskenInt/Album.h"
#include "BriskenInt/DataModel.h"
#include "BriskenUtil/HolidayIntervalGenerator/HolidayEvent.h"

#include <vector>

namespace Kelvor::Util {

// Sorts photos into the holidays of a calendar and into weekends, and proposes an album for
// each group of at least 20 photos.
class HolidayGrouping {
public:
    static constexpr std::size_t MIN_ALBUM_SIZE = 20;

    // Albums in ascending order of their names ("<holiday or Weekend>\n<interval text>"), each
    // with its photos in input order. A photo taken on 29 February belongs to the holidays that
    // run over the end of February; a photo without a valid date belongs to no group.
    static std::vector<Brisken::Album> MakeAlbums(std::vector<Brisken::DataModel> const& photos,
                                                  std::vector<HolidayEvent> const& calendar);
};

} // namespace Kelvor::Util
