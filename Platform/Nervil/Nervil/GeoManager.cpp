#include "Nervil/GeoManager.h"

#include "Velmora/Exception.h"

#include <QStringList>

#include <cmath>
#include <set>

namespace Kelvor::Ambrel::Geo {

namespace {

constexpr double METRES_PER_DEGREE = 111195.0;

std::set<std::uint64_t> SectorsAround(GPSData const& position, double radius)
{
    double const dLat = radius / METRES_PER_DEGREE;
    int const latFrom = static_cast<int>(std::floor(position.GetLatitude() - dLat));
    int const latTo = static_cast<int>(std::floor(position.GetLatitude() + dLat));
    double const farthestLat = std::fmin(89.9, std::fabs(position.GetLatitude()) + dLat);
    double const dLon = std::fmin(180.0, dLat / std::cos(farthestLat * 3.14159265358979323846 / 180.0));
    int const lonFrom = static_cast<int>(std::floor(position.GetLongitude() - dLon));
    int const lonTo = static_cast<int>(std::floor(position.GetLongitude() + dLon));
    std::set<std::uint64_t> sectors;
    for (int lat = latFrom; lat <= latTo; ++lat)
        for (int lon = lonFrom; lon <= lonTo && lon < lonFrom + 360; ++lon)
            sectors.insert(GPSData::SectorOf(lat, lon));
    return sectors;
}

class GeoManagerImpl : public RefCounted<IGeoManager> {
public:
    explicit GeoManagerImpl(GeoManager::RowSource rows) : m_rows(std::move(rows)) {}

    GeoPlace FindPlace(GPSData const& position) const override { return Find(position, nullptr); }

    GeoPlace FindPlace(GPSData const& position, std::string const& locale) const override
    {
        return Find(position, &locale);
    }

    GPSData GetPlaceCoordinates(std::uint64_t placeId) const override
    {
        if (placeId == 0)
            return GPSData();
        GPSData coordinates;
        m_rows("SELECT latitude LAT, longitude LON FROM Place WHERE id = :id",
               {{":id", static_cast<qulonglong>(placeId)}}, [&coordinates](GeoManager::RowValue const& value) {
                   coordinates = GPSData(value(0).toDouble(), value(1).toDouble());
               });
        return coordinates;
    }

private:
    GeoPlace Find(GPSData const& position, std::string const* locale) const
    {
        if (!position.IsValid())
            return GeoPlace();
        std::set<std::uint64_t> const sectors = SectorsAround(position, GeoManager::SEARCH_RADIUS_M);
        GeoManager::Parameters parameters;
        QStringList placeholders;
        for (std::uint64_t sector : sectors) {
            QString const name = QString(":s%1").arg(placeholders.size());
            placeholders << name;
            parameters.emplace_back(name, static_cast<qulonglong>(sector));
        }
        QString statement =
            locale ? "SELECT p.id ID, COALESCE(tp.description, p.name) NAME, p.latitude LAT, p.longitude LON, "
                     "COALESCE(tc.description, c.name) COUNTRY FROM Place p JOIN Place c ON c.id = p.country "
                     "LEFT JOIN Translation tp ON tp.placeId = p.id AND tp.localeId = (SELECT id FROM Locale WHERE "
                     "locale = :locale) "
                     "LEFT JOIN Translation tc ON tc.placeId = c.id AND tc.localeId = (SELECT id FROM Locale WHERE "
                     "locale = :locale) "
                     "WHERE p.sector IN (%1)"
                   : "SELECT p.id ID, p.name NAME, p.latitude LAT, p.longitude LON, c.name COUNTRY "
                     "FROM Place p JOIN Place c ON c.id = p.country WHERE p.sector IN (%1)";
        if (locale)
            parameters.emplace_back(":locale", QString::fromStdString(*locale));
        GeoPlace nearest;
        double best = GeoManager::SEARCH_RADIUS_M;
        m_rows(statement.arg(placeholders.join(", ")), parameters, [&](GeoManager::RowValue const& value) {
            GPSData const candidate(value(2).toDouble(), value(3).toDouble());
            double const distance = position.DistanceTo(candidate);
            if (distance > best)
                return;
            best = distance;
            nearest = GeoPlace(value(0).toULongLong(), value(4).toString().toStdString(),
                               value(1).toString().toStdString(), candidate);
        });
        return nearest;
    }

    GeoManager::RowSource m_rows;
};

} // namespace

SP<IGeoManager> GeoManager::Create(RowSource rows)
{
    if (!rows)
        VELMORA_THROW(Core::CoreException, "No database connection for the geo manager");
    return SP<IGeoManager>(new GeoManagerImpl(std::move(rows)));
}

} // namespace Kelvor::Ambrel::Geo
