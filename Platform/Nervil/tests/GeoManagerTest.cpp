/*
 * Tests the coordinate and place types on their own, then the place look-up on a generated geo
 * database, and last the sharing of reads between threads. The database tests go through a small
 * Qt SQLite connection, and one manager serves all tests of a suite, so its cached sectors and its
 * last position carry over from test to test. Tests that count reads or need an untouched manager
 * create their own. The threading test uses a row source written in place, which needs no database
 * and can be made slow or failing.
 */
#include "Nervil/GeoManager.h"

#include "TestSupport/GeoDatabasePath.h"

#include <QFile>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <mutex>
#include <thread>
#include <vector>

namespace Kelvor::Ambrel::Geo {

namespace {

// A connection of the shape GeoManager::Create expects, over Qt's SQLite driver.
class GeoConnection : public RefCounted<IRefCountable> {
public:
    class Reader {
    public:
        explicit Reader(QSqlQuery query) : m_query(std::move(query)) {}
        Reader& Exec(GeoManager::Parameters const& parameters)
        {
            for (auto const& [name, value] : parameters)
                m_query.bindValue(name, value);
            // A failed statement becomes an exception, which leaves through the look-up that asked
            // for the rows.
            if (!m_query.exec())
                throw std::runtime_error(m_query.lastError().text().toStdString());
            return *this;
        }
        bool Next() { return m_query.next(); }
        QVariant Value(int column) const { return m_query.value(column); }

    private:
        QSqlQuery m_query;
    };

    // Qt registers connections by name and replaces an earlier one of the same name, so only one
    // GeoConnection may exist at a time.
    explicit GeoConnection(QString const& path) : m_database(QSqlDatabase::addDatabase("QSQLITE", "NervilTestGeo"))
    {
        m_database.setDatabaseName(path);
        // Opened read-only, SQLite reports a missing file as an error instead of creating an empty
        // database.
        m_database.setConnectOptions("QSQLITE_OPEN_READONLY");
        if (!m_database.open())
            throw std::runtime_error(m_database.lastError().text().toStdString());
    }
    ~GeoConnection() override
    {
        m_database.close();
        // The member has to let go of the connection first: removeDatabase warns and leaves
        // queries unusable while a QSqlDatabase still refers to it.
        m_database = QSqlDatabase();
        QSqlDatabase::removeDatabase("NervilTestGeo");
    }

    std::unique_ptr<Reader> Read(QString const& statement, bool forwardOnly) const
    {
        QSqlQuery query(m_database);
        // Qt wants the forward-only mode set before the query is prepared.
        query.setForwardOnly(forwardOnly);
        if (!query.prepare(statement))
            throw std::runtime_error(query.lastError().text().toStdString());
        return std::make_unique<Reader>(std::move(query));
    }

private:
    QSqlDatabase m_database;
};

class GeoManagerTest : public ::testing::Test {
protected:
    // Runs once for each suite built on this fixture, so GeoLookupTest gets a connection and a
    // manager of its own.
    static void SetUpTestSuite()
    {
        ASSERT_TRUE(QFile::exists(Kelvor::TestSupport::GeneratedGeoDatabase()))
            << Kelvor::TestSupport::GeneratedGeoDatabase().toStdString();
        s_connection = new SP<GeoConnection>(new GeoConnection(Kelvor::TestSupport::GeneratedGeoDatabase()));
        s_manager = new SP<IGeoManager>(GeoManager::Create(*s_connection));
    }
    static void TearDownTestSuite()
    {
        // The manager's row source holds a reference to the connection, so the database closes
        // only when both are gone.
        delete s_manager;
        delete s_connection;
    }
    IGeoManager const& Manager() const { return **s_manager; }

    static SP<GeoConnection>* s_connection;
    static SP<IGeoManager>* s_manager;
};

SP<GeoConnection>* GeoManagerTest::s_connection = nullptr;
SP<IGeoManager>* GeoManagerTest::s_manager = nullptr;

} // namespace

TEST(GPSDataTest, ValidityDistanceAndSector)
{
    EXPECT_FALSE(GPSData().IsValid());
    // The limits themselves are valid; the default position fails because its latitude of 100 is
    // above 90.
    EXPECT_TRUE(GPSData(-90, 180).IsValid());
    EXPECT_FALSE(GPSData(0, 180.5).IsValid());
    // Paris to London, 343.5 km by the haversine on the mean radius.
    EXPECT_NEAR(GPSData(48.8566, 2.3522).DistanceTo(GPSData(51.5074, -0.1278)), 343556, 500);
    EXPECT_DOUBLE_EQ(GPSData(10, 20).DistanceTo(GPSData(10, 20)), 0.0);
    EXPECT_EQ(GPSData(48.8566, 2.3522).GetSector(), (48u + 90u) * 360u + (2u + 180u));
    // Both coordinates floor to -1, which gives row 89 and column 179: 89 * 360 + 179 = 32219.
    EXPECT_EQ(GPSData(-0.5, -0.5).GetSector(), (89u) * 360u + 179u);
    // Cell 180 wraps to -180, so both positions give 100 * 360 + 0 = 36000.
    EXPECT_EQ(GPSData(10, 180).GetSector(), GPSData(10, -180).GetSector());
}

TEST(GeoPlaceTest, EqualityAndOrder)
{
    GeoPlace const a(1, "France", "Paris", GPSData(48.8566, 2.3522));
    // The latitudes differ by 0.000005 degrees, within the tolerance of 0.00001; in the next check
    // they differ by 0.00002.
    EXPECT_TRUE(a == GeoPlace(1, "France", "Paris", GPSData(48.856605, 2.3522)));
    EXPECT_FALSE(a == GeoPlace(1, "France", "Paris", GPSData(48.85662, 2.3522)));
    // Both positions lie in cell 48, 2 and the names match, so neither place sorts before the
    // other although id and country differ.
    GeoPlace const sameKey(2, "Other", "Paris", GPSData(48.1, 2.9));
    EXPECT_FALSE(a < sameKey);
    EXPECT_FALSE(sameKey < a);
    // The sector decides before the name: 100 * 360 + 180 = 36180 comes before 36540, although Zz
    // sorts after Aa.
    EXPECT_TRUE(GeoPlace(3, "", "Zz", GPSData(10, 0)) < GeoPlace(4, "", "Aa", GPSData(11, 0)));
}

struct LookupCase {
    char const* locale;
    char const* country;
};

// WithParamInterface adds only the parameter; TestWithParam would bring in a second
// ::testing::Test base.
class GeoLookupTest : public GeoManagerTest, public ::testing::WithParamInterface<LookupCase> {};

TEST_P(GeoLookupTest, ParisInTheLocaleCountryName)
{
    GeoPlace const place = Manager().FindPlace(GPSData(48.8566, 2.3522), GetParam().locale);
    // The place name is expected to be the same in all three locales; only the country name
    // changes.
    EXPECT_EQ(place.place, "Paris");
    EXPECT_EQ(place.country, GetParam().country);
    EXPECT_LT(GPSData(48.8566, 2.3522).DistanceTo(place.gps), 1000);
    // Reads the coordinates again by id, a path that uses neither the sector cache nor the last
    // position.
    GPSData const back = Manager().GetPlaceCoordinates(place.id);
    EXPECT_NEAR(back.GetLatitude(), place.gps.GetLatitude(), 1e-9);
    EXPECT_NEAR(back.GetLongitude(), place.gps.GetLongitude(), 1e-9);
}

INSTANTIATE_TEST_SUITE_P(Locales, GeoLookupTest,
                         ::testing::Values(LookupCase{"en_US", "France"}, LookupCase{"ru_RU", "Франция"},
                                           LookupCase{"de_DE", "Frankreich"}));

TEST_F(GeoManagerTest, StoredNamesWithoutLocale)
{
    GeoPlace const place = Manager().FindPlace(GPSData(48.8566, 2.3522));
    EXPECT_EQ(place.place, "Paris");
    EXPECT_EQ(place.country, "France");
    EXPECT_NE(place.id, 0u);
}

// Photos of one region are looked up from sectors read once; each locale keeps its own names.
TEST_F(GeoManagerTest, ARegionIsReadOnceAndEachLocaleKeepsItsNames)
{
    int statements = 0;
    auto const connection = *s_connection;
    auto const counting =
        GeoManager::Create([&statements, connection](QString const& statement, GeoManager::Parameters const& parameters,
                                                     auto const& onRow) {
            // The manager runs one statement for each sector it reads, so this counts sector
            // reads.
            ++statements;
            auto reader = connection->Read(statement, true);
            reader->Exec(parameters);
            GeoManager::RowValue const value = [&reader](int column) { return reader->Value(column); };
            while (reader->Next())
                onRow(value);
        });
    EXPECT_EQ(counting->FindPlace(GPSData(48.8566, 2.3522)).country, "France");
    int const firstRead = statements;
    EXPECT_GT(firstRead, 0);
    // A slightly different position, so that the kept last position cannot answer. Its radius
    // covers the same 12 cells, latitudes 47 to 49 by longitudes 0 to 3, and all of them come from
    // the cache.
    EXPECT_EQ(counting->FindPlace(GPSData(48.86, 2.35)).country, "France");
    EXPECT_EQ(statements, firstRead);
    EXPECT_EQ(counting->FindPlace(GPSData(48.8566, 2.3522), "ru_RU").country, "Франция");
    EXPECT_EQ(counting->FindPlace(GPSData(48.8566, 2.3522), "de_DE").country, "Frankreich");
    // The last position now holds German names, and the locale is part of its match, so the answer
    // comes from the sectors cached under the plain names.
    EXPECT_EQ(counting->FindPlace(GPSData(48.8566, 2.3522)).country, "France");
}

TEST_F(GeoManagerTest, OpenSeaGivesNoPlace)
{
    EXPECT_EQ(Manager().FindPlace(GPSData(0.0, -30.0)).id, 0u);
    EXPECT_EQ(Manager().FindPlace(GPSData(-50.0, -140.0), "en_US").id, 0u);
}

TEST_F(GeoManagerTest, SeaNearTheCoastGivesTheNearestPlace)
{
    // 20 km off Marseille, in the Mediterranean.
    GPSData const offshore(43.12, 5.30);
    GeoPlace const place = Manager().FindPlace(offshore);
    ASSERT_NE(place.id, 0u);
    EXPECT_EQ(place.country, "France");
    EXPECT_LT(offshore.DistanceTo(place.gps), GeoManager::SEARCH_RADIUS_M);
}

TEST_F(GeoManagerTest, InvalidPositionAndUnknownIds)
{
    // An invalid position returns before any sector is read. Below, id 0 also returns without a
    // statement, while the unknown id runs one that yields no row and leaves the default
    // coordinates.
    EXPECT_EQ(Manager().FindPlace(GPSData()).id, 0u);
    EXPECT_FALSE(Manager().GetPlaceCoordinates(0).IsValid());
    EXPECT_FALSE(Manager().GetPlaceCoordinates(999999999).IsValid());
}

TEST_F(GeoManagerTest, NearTheDateLineAndThePole)
{
    // Suva, Fiji lies at 178.44 E; a point just across the date line still finds it.
    GeoPlace const place = Manager().FindPlace(GPSData(-18.14, 178.44));
    EXPECT_NE(place.id, 0u);
    // So close to the pole the radius spans all 360 longitudes in the latitude cells 89 and 90.
    // These 720 sectors exceed the 512 the cache holds, so it is emptied on the way.
    EXPECT_EQ(Manager().FindPlace(GPSData(89.9, 10)).id, 0u);
}

// The look-up passes over places by their latitude and keeps the place of the last position: on
// every odd position, and on a position asked for again in another locale, it gives what a walk over
// every place of the database and a manager that has looked up nothing before give.
TEST_F(GeoManagerTest, TheLookUpGivesTheNearestOfEveryPlace)
{
    std::vector<std::pair<double, double>> places;
    std::vector<std::uint64_t> ids;
    // The join on the country matches the one in the manager's statement, so places without a
    // country row are left out on both sides.
    auto reader = (*s_connection)
                      ->Read("SELECT p.id, p.latitude, p.longitude FROM Place p JOIN Place c ON c.id = "
                             "p.country",
                             true);
    reader->Exec({});
    while (reader->Next()) {
        ids.push_back(reader->Value(0).toULongLong());
        places.emplace_back(reader->Value(1).toDouble(), reader->Value(2).toDouble());
    }
    ASSERT_FALSE(places.empty());
    struct Case {
        GPSData position;
        char const* locale;
    };
    // The order of the cases matters, because the shared manager keeps the last position. A repeat
    // in the same locale is answered from it, a change of locale must not be, and 180 and -180
    // count as different positions although they are the same meridian.
    for (auto const& c :
         {Case{GPSData(), "en_US"}, Case{GPSData(48.0, 2.0), "en_US"}, Case{GPSData(48.8566, 2.3522), "en_US"},
          Case{GPSData(48.8566, 2.3522), "en_US"}, Case{GPSData(48.8566, 2.3522), "ru_RU"},
          Case{GPSData(48.8566, 2.3522), ""}, Case{GPSData(-18.14, 180.0), "en_US"},
          Case{GPSData(-18.14, -180.0), "en_US"}, Case{GPSData(-18.14, 179.9999), "de_DE"},
          Case{GPSData(-18.14, -179.9999), "de_DE"}, Case{GPSData(43.12, 5.30), "en_US"},
          Case{GPSData(52.0, 13.0), "en_US"}, Case{GPSData(0.0, 0.0), "en_US"}}) {
        SCOPED_TRACE(std::to_string(c.position.GetLatitude()) + " " + std::to_string(c.position.GetLongitude()) + " " +
                     c.locale);
        std::string const locale = c.locale;
        // An empty locale in a case selects the overload for the stored names.
        GeoPlace const place =
            locale.empty() ? Manager().FindPlace(c.position) : Manager().FindPlace(c.position, locale);
        // A new manager has neither cached sectors nor a last position, so its answer comes from
        // the database alone.
        auto const fresh = GeoManager::Create(*s_connection);
        GeoPlace const first = locale.empty() ? fresh->FindPlace(c.position) : fresh->FindPlace(c.position, locale);
        EXPECT_EQ(place.id, first.id);
        EXPECT_EQ(place.place, first.place);
        EXPECT_EQ(place.country, first.country);
        double best = GeoManager::SEARCH_RADIUS_M;
        std::uint64_t nearest = 0;
        // For an invalid position the loop does not run, and nearest stays 0 as the look-up must
        // report.
        for (std::size_t i = 0; c.position.IsValid() && i < places.size(); ++i) {
            double const distance = c.position.DistanceTo(GPSData(places[i].first, places[i].second));
            // A place at exactly the search radius counts, as it does in the manager. Of several
            // equally near places this walk keeps the first, while the manager takes the last it
            // meets, so the check below compares distances and not ids.
            if (distance < best || (distance == best && nearest == 0)) {
                best = distance;
                nearest = ids[i];
            }
        }
        EXPECT_EQ(place.id == 0, nearest == 0);
        if (nearest != 0) {
            EXPECT_EQ(c.position.DistanceTo(place.gps), best);
        }
    }
}

// Threads that look up photos of one sector at once read it once; a failed read reaches every thread
// that waited for it, and is not kept: the next look-up reads the sector again.
TEST(GeoManagerSharedReadTest, ThreadsAskingForOneSectorAtOnceReadItOnce)
{
    // Atomic because the manager calls the row source on whichever thread reads a sector.
    std::atomic<int> reads{0};
    std::atomic<bool> failing{true};
    auto const manager = GeoManager::Create([&](QString const& statement, GeoManager::Parameters const&,
                                                std::function<void(GeoManager::RowValue const&)> const& onRow) {
        // The first read of a round is slow, so that every thread asks while it runs.
        if (reads++ == 0)
            std::this_thread::sleep_for(std::chrono::milliseconds(300));
        // Thrown after the pause, so that the other threads are already waiting on this read and
        // receive its exception.
        if (failing)
            throw std::runtime_error("the geo database is gone");
        if (!statement.contains("sector"))
            return;
        // The values follow the column order of the sector statement: id, name, latitude,
        // longitude, country. Each sector returns this same row, at distance 0 from the position
        // asked for.
        QVariantList const row{7u, "Somewhere", 10.5, 20.5, "Country"};
        onRow([&row](int column) { return row[column]; });
    });
    auto const lookUps = [&](int threads, std::vector<std::uint64_t>& ids, std::atomic<int>& failures) {
        std::vector<std::thread> running;
        std::mutex mutex;
        // Holds the threads back until all have been started, so that their look-ups begin
        // together.
        std::atomic<bool> go{false};
        for (int i = 0; i < threads; ++i)
            running.emplace_back([&] {
                while (!go)
                    std::this_thread::yield();
                try {
                    // The look-up runs before the lock is taken; under the lock the threads would
                    // ask one after another and never share a read.
                    auto const id = manager->FindPlace(GPSData(10.5, 20.5)).id;
                    std::lock_guard<std::mutex> lock(mutex);
                    ids.push_back(id);
                } catch (std::exception const&) {
                    // An exception that left the thread function would end the whole program.
                    ++failures;
                }
            });
        go = true;
        for (auto& thread : running)
            thread.join();
    };
    std::vector<std::uint64_t> ids;
    std::atomic<int> failures{0};
    lookUps(8, ids, failures);
    EXPECT_EQ(failures.load(), 8);
    // All threads walk the sectors in the same ascending order, so they meet at the first one. Its
    // failure ends each look-up before a second sector is asked for.
    EXPECT_EQ(reads.load(), 1) << "the threads waited for the one read of the first sector";

    failing = false;
    // Back to zero, so that the first read of this round is slow again.
    reads = 0;
    failures = 0;
    lookUps(8, ids, failures);
    EXPECT_EQ(failures.load(), 0);
    ASSERT_EQ(ids.size(), 8u);
    for (auto const id : ids)
        EXPECT_EQ(id, 7u);
    int const sectors = reads.load();
    EXPECT_GT(sectors, 0);
    // A radius of about 0.9 degrees around 10.5, 20.5 touches latitude cells 9 to 11 and longitude
    // cells 19 to 21, which makes 9 sectors. The one that failed before is among them and is read
    // anew.
    EXPECT_LE(sectors, 9) << "each sector around the position once, not once per thread";
    EXPECT_EQ(manager->FindPlace(GPSData(10.5, 20.5)).id, 7u);
    // The same position again is answered from the kept last place, without a read.
    EXPECT_EQ(reads.load(), sectors);
}

} // namespace Kelvor::Ambrel::Geo
