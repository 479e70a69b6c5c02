/*
 * Stores one photo's id, time and place, and prints them, without the photo's id, as a line of
 * text.
 */
#include "Clusterization/ClusterItem.h"

#include <ctime>
#include <utility>

namespace Kelvor::Ambrel::Clusterization {

ClusterItem::ClusterItem(std::string id, std::int64_t dateTime, Geo::GeoPlace geoPlace)
    : id(std::move(id)), dateTime(dateTime), geoPlace(std::move(geoPlace))
{}

std::ostream& operator<<(std::ostream& stream, ClusterItem const& item)
{
    char buffer[50] = {};
    std::time_t const time = static_cast<std::time_t>(item.GetDateTime());
    std::tm brokenDown{};
    // The buffer starts zeroed, so a time that gmtime_r cannot convert prints as empty text and
    // the place fields still follow.
    if (gmtime_r(&time, &brokenDown) != nullptr)
        std::strftime(buffer, sizeof buffer, "%x %X", &brokenDown);
    Geo::GeoPlace const& place = item.GetGeoPlace();
    stream << buffer << ' ' << place.id << ' ' << place.place << ' ' << place.country << ' ' << place.gps.GetLatitude()
           << ' ' << place.gps.GetLongitude() << std::endl;
    return stream;
}

} // namespace Kelvor::Ambrel::Clusterization
