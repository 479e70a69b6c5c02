#pragma once

#include <cstdint>

namespace Kelvor::Ambrel::Geo {

// A coordinate pair in degrees, latitude then longitude, south and west negative.
// The default value (latitude 100) is the no-position value.
class GPSData {
public:
    GPSData() = default;
    GPSData(double latitude, double longitude);

    double GetLatitude() const { return m_latitude; }
    double GetLongitude() const { return m_longitude; }

    bool IsValid() const;
    // Great-circle distance in metres (haversine on the mean Earth radius).
    double DistanceTo(GPSData const& other) const;
    // The one-degree cell that holds the position, as the geo database's `sector` column numbers it:
    // (floor(latitude) + 90) * 360 + (floor(longitude) + 180), longitude 180 taken as -180.
    std::uint64_t GetSector() const;
    static std::uint64_t SectorOf(int latitudeCell, int longitudeCell);

    static constexpr double NO_LATITUDE = 100.0;

private:
    double m_latitude = NO_LATITUDE;
    double m_longitude = 0.0;
};

} // namespace Kelvor::Ambrel::Geo
