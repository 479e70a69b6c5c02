/*
 * Builds place records and compares them, with a small tolerance on the coordinates for equality
 * and a coarser key for ordering.
 */
#include "Nervil/GeoPlace.h"

#include <utility>

namespace Kelvor::Ambrel::Geo {

namespace {

bool Near(double a, double b)
{
    return a >= b - 1e-5 && b + 1e-5 >= a;
}

} // namespace

GeoPlace::GeoPlace(std::uint64_t placeId, std::string countryName, std::string placeName, GPSData position)
    : id(placeId), country(std::move(countryName)), place(std::move(placeName)), gps(position)
{}

bool GeoPlace::operator==(GeoPlace const& other) const
{
    return id == other.id && country == other.country && place == other.place &&
           Near(gps.GetLatitude(), other.gps.GetLatitude()) && Near(gps.GetLongitude(), other.gps.GetLongitude());
}

bool GeoPlace::operator<(GeoPlace const& other) const
{
    std::uint64_t const mine = gps.GetSector();
    std::uint64_t const theirs = other.gps.GetSector();
    if (mine != theirs)
        return mine < theirs;
    // Places of one cell with the same name are equivalent here even where == tells them apart, so
    // a std::set would keep only one of them.
    return place < other.place;
}

} // namespace Kelvor::Ambrel::Geo
