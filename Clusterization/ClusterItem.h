#pragma once

#include "Nervil/GeoPlace.h"

#include <cstdint>
#include <ostream>
#include <string>

namespace Kelvor::Ambrel::Clusterization {

// One photo to be clustered: its id text, its date-time in seconds since the epoch (UTC) and its place.
class ClusterItem {
public:
    ClusterItem(std::string id, std::int64_t dateTime, Geo::GeoPlace geoPlace);
    ClusterItem(ClusterItem const&) = default;
    ClusterItem(ClusterItem&&) noexcept = default;
    ClusterItem& operator=(ClusterItem const&) = default;
    ClusterItem& operator=(ClusterItem&&) noexcept = default;

    std::string const& GetId() const { return id; }
    std::int64_t GetDateTime() const { return dateTime; }
    Geo::GeoPlace const& GetGeoPlace() const { return geoPlace; }

    void SetDateTime(long value) { dateTime = value; }
    void SetGeoPlace(Geo::GeoPlace const& value) { geoPlace = value; }

private:
    std::string id;
    std::int64_t dateTime = 0;
    Geo::GeoPlace geoPlace;
};

// Diagnostic line: UTC date and time in the locale's form, place id, place, country, coordinates.
std::ostream& operator<<(std::ostream& stream, ClusterItem const& item);

} // namespace Kelvor::Ambrel::Clusterization
