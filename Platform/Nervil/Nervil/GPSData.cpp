/*
 * Validates coordinates, measures the distance between two of them and maps a position to its
 * one-degree cell. GetSector floors the coordinates and leaves clamping and wrapping to SectorOf,
 * which also accepts cells beyond the poles or the date line.
 */
#include "Nervil/GPSData.h"

#include <cmath>

namespace Kelvor::Ambrel::Geo {

namespace {

constexpr double EARTH_RADIUS_M = 6371008.8;
constexpr double PI = 3.14159265358979323846;

double Radians(double degrees)
{
    return degrees * PI / 180.0;
}

} // namespace

GPSData::GPSData(double latitude, double longitude) : m_latitude(latitude), m_longitude(longitude)
{}

bool GPSData::IsValid() const
{
    return std::isfinite(m_latitude) && std::isfinite(m_longitude) && std::fabs(m_latitude) <= 90.0 &&
           std::fabs(m_longitude) <= 180.0;
}

double GPSData::DistanceTo(GPSData const& other) const
{
    double const dLat = Radians(other.m_latitude - m_latitude);
    double const dLon = Radians(other.m_longitude - m_longitude);
    double const a = std::sin(dLat / 2) * std::sin(dLat / 2) + std::cos(Radians(m_latitude)) *
                                                                   std::cos(Radians(other.m_latitude)) *
                                                                   std::sin(dLon / 2) * std::sin(dLon / 2);
    // Rounding can lift a slightly above 1 for opposite points, where asin would return NaN.
    return 2 * EARTH_RADIUS_M * std::asin(std::sqrt(std::fmin(1.0, a)));
}

std::uint64_t GPSData::SectorOf(int latitudeCell, int longitudeCell)
{
    int lat = latitudeCell < -90 ? -90 : (latitudeCell > 90 ? 90 : latitudeCell);
    // The second + 360 is needed because % keeps the sign: -181 gives -1, then 359, then 179. 180
    // becomes -180.
    int lon = ((longitudeCell + 180) % 360 + 360) % 360 - 180;
    return static_cast<std::uint64_t>(lat + 90) * 360 + static_cast<std::uint64_t>(lon + 180);
}

std::uint64_t GPSData::GetSector() const
{
    // floor rather than a plain cast, which rounds towards zero: -0.5 belongs to cell -1, not 0.
    return SectorOf(static_cast<int>(std::floor(m_latitude)), static_cast<int>(std::floor(m_longitude)));
}

} // namespace Kelvor::Ambrel::Geo
