#include "Nervil/GeoManager.h"

#include "Velmora/Exception.h"

#include <QStringList>

#include <cmath>
#include <future>
#include <map>
#include <memory>
#include <mutex>
#include <set>
#include <string>
#include <vector>

namespace Kelvor::Ambrel::Geo {

namespace {

// A little less than a degree of the meridian on the mean radius of the distances (111 195.08 m).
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
    // One place of a sector as the look-up needs it.
    struct PlaceRow {
        std::uint64_t id = 0;
        std::string name;
        GPSData position;
        std::string country;
    };
    using SectorRows = std::shared_ptr<std::vector<PlaceRow> const>;
    // A sector and the locale of its names ("-" for the plain names, which no locale is called).
    using SectorKey = std::pair<std::uint64_t, std::string>;
    // Imports look up many photos of one region: its sectors are read once. The geo database never
    // changes while the program runs.
    static constexpr std::size_t CACHED_SECTORS = 512;

    // The photos of an import are taken at a few places: the place of the last position asked for is
    // kept, with the locale of its names.
    struct LastLookUp {
        bool held = false;
        double latitude = 0;
        double longitude = 0;
        std::string locale;
        GeoPlace place;
    };

    GeoPlace Find(GPSData const& position, std::string const* locale) const
    {
        if (!position.IsValid())
            return GeoPlace();
        std::string const localeKey = locale ? *locale : std::string("-");
        {
            std::lock_guard<std::mutex> lock(m_lastMutex);
            if (m_last.held && m_last.latitude == position.GetLatitude() &&
                m_last.longitude == position.GetLongitude() && m_last.locale == localeKey)
                return m_last.place;
        }
        GeoPlace const nearest = Nearest(position, locale);
        std::lock_guard<std::mutex> lock(m_lastMutex);
        m_last = LastLookUp{true, position.GetLatitude(), position.GetLongitude(), localeKey, nearest};
        return nearest;
    }

    GeoPlace Nearest(GPSData const& position, std::string const* locale) const
    {
        GeoPlace nearest;
        double best = GeoManager::SEARCH_RADIUS_M;
        for (std::uint64_t sector : SectorsAround(position, GeoManager::SEARCH_RADIUS_M)) {
            auto const rows = Rows(sector, locale);
            for (auto const& row : *rows) {
                // No distance is shorter than the one along the meridian: a place farther north or south
                // than the nearest so far is passed over without its distance.
                double const alongMeridian =
                    METRES_PER_DEGREE * std::fabs(row.position.GetLatitude() - position.GetLatitude());
                if (alongMeridian > best * (1 + 1e-6))
                    continue;
                double const distance = position.DistanceTo(row.position);
                if (distance > best)
                    continue;
                best = distance;
                nearest = GeoPlace(row.id, row.country, row.name, row.position);
            }
        }
        return nearest;
    }

    // A sector is read once: threads that ask for it while it is being read wait for that read.
    SectorRows Rows(std::uint64_t sector, std::string const* locale) const
    {
        SectorKey key(sector, locale ? *locale : std::string("-"));
        std::promise<SectorRows> reading;
        std::shared_future<SectorRows> known;
        {
            std::lock_guard<std::mutex> lock(m_cacheMutex);
            auto const cached = m_cache.find(key);
            if (cached != m_cache.end()) {
                known = cached->second;
            } else {
                if (m_cache.size() >= CACHED_SECTORS)
                    m_cache.clear();
                m_cache.emplace(key, reading.get_future().share());
            }
        }
        if (known.valid())
            return known.get();
        try {
            auto rows = ReadSector(sector, locale);
            reading.set_value(rows);
            return rows;
        } catch (...) {
            // A failed read is not kept: the next look-up reads the sector again.
            {
                std::lock_guard<std::mutex> lock(m_cacheMutex);
                m_cache.erase(key);
            }
            reading.set_exception(std::current_exception());
            throw;
        }
    }

    SectorRows ReadSector(std::uint64_t sector, std::string const* locale) const
    {
        GeoManager::Parameters parameters{{":sector", static_cast<qulonglong>(sector)}};
        QString const statement =
            locale ? "SELECT p.id ID, COALESCE(tp.description, p.name) NAME, p.latitude LAT, p.longitude LON, "
                     "COALESCE(tc.description, c.name) COUNTRY FROM Place p JOIN Place c ON c.id = p.country "
                     "LEFT JOIN Translation tp ON tp.placeId = p.id AND tp.localeId = (SELECT id FROM Locale WHERE "
                     "locale = :locale) "
                     "LEFT JOIN Translation tc ON tc.placeId = c.id AND tc.localeId = (SELECT id FROM Locale WHERE "
                     "locale = :locale) "
                     "WHERE p.sector = :sector"
                   : "SELECT p.id ID, p.name NAME, p.latitude LAT, p.longitude LON, c.name COUNTRY "
                     "FROM Place p JOIN Place c ON c.id = p.country WHERE p.sector = :sector";
        if (locale)
            parameters.emplace_back(":locale", QString::fromStdString(*locale));
        auto rows = std::make_shared<std::vector<PlaceRow>>();
        m_rows(statement, parameters, [&rows](GeoManager::RowValue const& value) {
            rows->push_back(PlaceRow{value(0).toULongLong(), value(1).toString().toStdString(),
                                     GPSData(value(2).toDouble(), value(3).toDouble()),
                                     value(4).toString().toStdString()});
        });
        return rows;
    }

    mutable std::mutex m_cacheMutex;
    mutable std::map<SectorKey, std::shared_future<SectorRows>> m_cache;
    mutable std::mutex m_lastMutex;
    mutable LastLookUp m_last;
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
