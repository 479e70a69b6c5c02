#pragma once

#include "Nervil/GeoPlace.h"

#include "Velmora/RefCount.h"

#include <cstdint>
#include <string>

namespace Kelvor::Ambrel {

// Place look-up over the geo database attached to the catalogue connection.
class IGeoManager : public virtual IRefCountable {
public:
    // The nearest populated place within GeoManager::SEARCH_RADIUS_M of the position, with the
    // stored place and country names; a place with id 0 when there is none or the position is invalid.
    virtual Geo::GeoPlace FindPlace(Geo::GPSData const& position) const = 0;
    // As FindPlace, with the names of the given locale ("ru_RU") where the geo database has them.
    virtual Geo::GeoPlace FindPlace(Geo::GPSData const& position, std::string const& locale) const = 0;
    // The coordinates of a place id; the no-position value for 0 or an unknown id.
    virtual Geo::GPSData GetPlaceCoordinates(std::uint64_t placeId) const = 0;
};

} // namespace Kelvor::Ambrel
