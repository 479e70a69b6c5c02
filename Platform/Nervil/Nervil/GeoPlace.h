#pragma once

#include "Nervil/GPSData.h"

#include <cstdint>
#include <string>

namespace Kelvor::Ambrel::Geo {

// A populated place of the geo database: id (0 for none), country name, place name, coordinates.
struct GeoPlace {
    GeoPlace() = default;
    GeoPlace(std::uint64_t placeId, std::string countryName, std::string placeName, GPSData position);

    // Equal ids, texts, and coordinates within 1e-5 degrees.
    bool operator==(GeoPlace const& other) const;
    // By sector of the coordinates, then by place name; id, country and coordinates take no part.
    bool operator<(GeoPlace const& other) const;

    std::uint64_t id = 0;
    std::string country;
    std::string place;
    GPSData gps;
};

} // namespace Kelvor::Ambrel::Geo
