/*
 * Tests how refresh requests for photos turn into batches of reread rows. A request reaches the
 * manager over the bus, through the tile's signal, or by a direct call to OnRegisterRequest. The
 * batches come back over the bus into the tile's two lists, which the tests wait on and inspect.
 * One catalogue serves the whole suite, while the locker, the manager and the tile are made anew
 * for each test.
 */
#include "GeoCatalogue.h"

#include "BriskenUI/Engine/Application/Stub.h"
#include "BriskenUI/Engine/AsyncRequestManager/UpdateFilesManager.h"

#include "BriskenInt/IObjectsConnectorID.h"
#include "BriskenInt/SystemID.h"

#include "BriskenUtil/Util/FileAccessLocker.h"

#include "Oskelt/ObjectsConnector.h"

#include <QFile>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

namespace Kelvor::Brisken::Test {
namespace {

using namespace std::chrono_literals;

// A photo tile's side of the bus: asks for refreshes and sees both signals.
class TileOnBus : public QObject {
    Q_OBJECT
public:
    // The signal and the slots are named as text, so a change to a signature below must be
    // repeated here; the compiler does not compare them.
    TileOnBus()
    {
        using Util::ObjectsConnector;
        ObjectsConnector::registerEmitter(IObjectsConnectorID::REGISTER_UPDATE_REQUEST, this,
                                          SIGNAL(registerUpdateRequest(const DataModel&)), false);
        ObjectsConnector::registerReceiver(BriskenInt::IObjectsConnectorID::BEFORE_DATA_UPDATED, this,
                                           SLOT(OnBeforeDataUpdated(const DataModels&)), false);
        ObjectsConnector::registerReceiver(BriskenInt::IObjectsConnectorID::DATA_UPDATED, this,
                                           SLOT(OnDataUpdated(const DataModels&)), false);
    }

    // One entry for each signal received: before[0][0] is the first item of the first batch.
    std::vector<DataModels> before;
    std::vector<DataModels> after;

signals:
    void registerUpdateRequest(const DataModel& item);

public slots:
    void OnBeforeDataUpdated(const DataModels& items) { before.push_back(items); }
    void OnDataUpdated(const DataModels& items) { after.push_back(items); }
};

class UpdateFilesManagerTest : public ::testing::Test {
protected:
    // Built once for the suite and not reset between tests, so a test that adds rows should use
    // ids of its own.
    static void SetUpTestSuite() { s_catalogue = new GeoCatalogue; }
    static void TearDownTestSuite()
    {
        delete s_catalogue;
        s_catalogue = nullptr;
    }

    UpdateFilesManagerTest()
    {
        // The bus is reached through static calls and outlives a fixture, so it is reset before
        // the manager and the tile are built and again after both are gone.
        Util::ObjectsConnector::Reset();
        locker = FileAccessLocker::Create();
        manager = std::make_unique<UpdateFilesManager>(*s_catalogue->geoManager, *locker, 20ms);
        tile = std::make_unique<TileOnBus>();
    }
    ~UpdateFilesManagerTest() override
    {
        // The tile and the manager go while the locker, which the manager was given by reference,
        // is still alive.
        tile.reset();
        manager.reset();
        Util::ObjectsConnector::Reset();
    }

    // Fills the row with values that differ from what the file would give (name, date, size 1,
    // place 123), so a test can tell a reread field from one left as it was.
    DataModel Item(QString const& id, QString const& path)
    {
        DataModel item("registered name", id, ItemType::Photo);
        item.path = FromQString(path);
        item.date_time = QDateTime(QDate(2000, 1, 1), QTime(0, 0));
        item.file_size = 1;
        item.geo = DataModel::GeoInfo(123, "Old place", "Old country");
        return item;
    }

    // Runs the event loop until at least count batches have arrived, and gives false after five
    // seconds.
    bool WaitForBatches(size_t count)
    {
        return QTest::qWaitFor([&] { return tile->after.size() >= count; }, 5000);
    }

    static inline GeoCatalogue* s_catalogue = nullptr;
    PhotoFolder photos;
    SP<IFileAccessLocker> locker;
    std::unique_ptr<UpdateFilesManager> manager;
    std::unique_ptr<TileOnBus> tile;
};

TEST_F(UpdateFilesManagerTest, ARewrittenCaptureDateReachesTheRowInOneBeforeAfterBatch)
{
    auto const path = photos.Photo("tile.jpg", {{"Photo", "DateTimeOriginal", "2020:01:02 03:04:05"}});
    auto item = Item("00000000-0000-4000-8000-000000000001", path);
    // The row starts with the date the file has now, so after the rewrite only the file knows the
    // 2023 date.
    item.date_time = QDateTime(QDate(2020, 1, 2), QTime(3, 4, 5));
    s_catalogue->source->AddDataToParent(SystemID::AllPhotos, DataModels{item}, {});

    TestSupport::WriteExif(path, {{"Photo", "DateTimeOriginal", "2023:05:06 07:08:09"}});
    // Goes over the bus; the other tests call the manager directly.
    emit tile->registerUpdateRequest(item);
    ASSERT_TRUE(WaitForBatches(1));
    ASSERT_EQ(tile->before.size(), 1u);
    ASSERT_EQ(tile->after.size(), 1u);
    ASSERT_EQ(tile->after[0].size(), 1u);
    // The before signal already carries the refreshed item, not the old row.
    EXPECT_EQ(tile->before[0][0].date_time, tile->after[0][0].date_time);
    auto const& refreshed = tile->after[0][0];
    EXPECT_EQ(refreshed.date_time, QDateTime(QDate(2023, 5, 6), QTime(7, 8, 9)));
    EXPECT_EQ(refreshed.name, "tile");
    EXPECT_EQ(refreshed.file_size, static_cast<unsigned long long>(QFileInfo(path).size()));

    // The test stands in for a receiver here: it writes the batch to the catalogue and reads the
    // row back by id.
    s_catalogue->source->UpdateData(tile->after[0]);
    EXPECT_EQ(s_catalogue->source->GetData(item.id).date_time, refreshed.date_time);
}

TEST_F(UpdateFilesManagerTest, RequestsOfOneBurstGoOutOnceSortedAndARepeatedOneOnlyOnce)
{
    std::vector<DataModel> items;
    // Counts down, so the requests arrive from id-9 to id-0 and the ascending order checked below
    // must come from sorting.
    for (int i = 9; i >= 0; --i)
        items.push_back(Item(QString("id-%1").arg(i), photos.Photo(QString("p%1.jpg").arg(i), {})));
    for (auto const& item : items)
        manager->OnRegisterRequest(item);
    // The front item is id-9, asked for a second time: eleven requests must give ten rows.
    manager->OnRegisterRequest(items.front());
    ASSERT_TRUE(WaitForBatches(1));
    ASSERT_EQ(tile->after.size(), 1u);
    ASSERT_EQ(tile->after[0].size(), 10u);
    for (size_t i = 0; i < 10; ++i)
        EXPECT_EQ(tile->after[0][i].id, QString("id-%1").arg(i));
}

TEST_F(UpdateFilesManagerTest, PlaceNamesFollowTheNewPlaceOrAreCleared)
{
    auto const paris = Item("id-paris", photos.Photo("paris.jpg", ParisGps()));
    auto const nowhere = Item("id-nowhere", photos.Photo("nowhere.jpg", {}));
    manager->OnRegisterRequest(paris);
    manager->OnRegisterRequest(nowhere);
    ASSERT_TRUE(WaitForBatches(1));
    // Keyed by id, so the checks do not depend on the order within the batch.
    std::map<QString, DataModel> byId;
    for (auto const& item : tile->after[0])
        byId[item.id] = item;
    // The new place must be neither none (0) nor the one the row was registered with (123).
    EXPECT_NE(byId["id-paris"].geo.geo_id, 0u);
    EXPECT_NE(byId["id-paris"].geo.geo_id, 123u);
    EXPECT_FALSE(byId["id-paris"].geo.place.isEmpty());
    EXPECT_NE(byId["id-paris"].geo.place, "Old place");
    // A photo without a position loses the old place instead of keeping it.
    EXPECT_EQ(byId["id-nowhere"].geo.geo_id, 0u);
    EXPECT_TRUE(byId["id-nowhere"].geo.place.isEmpty());
    EXPECT_TRUE(byId["id-nowhere"].geo.country.isEmpty());
}

TEST_F(UpdateFilesManagerTest, AMissingFileGoesOutAsRegistered)
{
    auto const path = photos.Photo("gone.jpg", {});
    // The file is gone before the request, so nothing can be reread; the row must still go out,
    // with its registered name and place.
    ASSERT_TRUE(QFile::remove(path));
    auto const item = Item("id-gone", path);
    manager->OnRegisterRequest(item);
    ASSERT_TRUE(WaitForBatches(1));
    ASSERT_EQ(tile->after[0].size(), 1u);
    EXPECT_EQ(tile->after[0][0].name, "registered name");
    EXPECT_EQ(tile->after[0][0].geo.geo_id, 123u);
}

TEST_F(UpdateFilesManagerTest, AReceiverMayAskForAnotherRefreshFromInsideTheSignal)
{
    auto const first = Item("id-first", photos.Photo("first.jpg", {}));
    auto const second = Item("id-second", photos.Photo("second.jpg", {}));
    bool asked = false;
    QObject::connect(manager.get(), &UpdateFilesManager::dataUpdated, manager.get(), [&](DataModels const&) {
        // Exchange returns the old value: the first batch finds false and asks for the second
        // photo, the second batch finds true and stops. Without this each batch would ask for
        // another.
        if (std::exchange(asked, true))
            return;
        manager->OnRegisterRequest(second);
    });
    manager->OnRegisterRequest(first);
    // Two batches of their own: the nested request is neither lost nor mixed into the batch being
    // sent.
    ASSERT_TRUE(WaitForBatches(2));
    EXPECT_EQ(tile->after[0][0].id, "id-first");
    EXPECT_EQ(tile->after[1][0].id, "id-second");
    EXPECT_EQ(tile->after[1][0].name, "second");
}

} // namespace
} // namespace Kelvor::Brisken::Test

#include "UpdateFilesManagerTest.moc"
