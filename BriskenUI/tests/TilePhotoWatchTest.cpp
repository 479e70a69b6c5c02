/*
 * Checks that a photo tile watches the file of its item: a rewritten file leads to an update
 * request for that record, and the watch ends with the tile. The controller hands out a real
 * FileWatcher, and a receiver on the objects connector collects the ids of the requests. The
 * watcher must be set in the controller before a tile is filled.
 */
#include "ControllerAnswerer.h"
#include "PhotoCatalogue.h"
#include "TestUIController.h"

#include "BriskenUI/Engine/Application/Stub.h"
#include "BriskenUI/Engine/AsyncRequestManager/FileWatcher.h"
#include "BriskenUI/UI/Tiles/TilePhotoButton.h"

#include "Oskelt/ObjectsConnector.h"

#include "SorventUtil/PreviewService.h"

#include <QImage>
#include <QTest>

#include <gtest/gtest.h>

#include <chrono>

namespace Kelvor::Brisken::Test {
namespace {

using namespace std::chrono_literals;

constexpr int WAIT_MS = 5000;

// The update manager's side: the records whose files changed on disk.
class UpdateRequests : public QObject {
    Q_OBJECT
public:
    UpdateRequests()
    {
        Util::ObjectsConnector::registerReceiver(IObjectsConnectorID::REGISTER_UPDATE_REQUEST, this,
                                                 SLOT(OnRequest(const DataModel&)), false);
    }
    std::vector<QString> ids;
public slots:
    void OnRequest(DataModel const& item) { ids.push_back(item.id); }
};

class TilePhotoWatchTest : public testing::Test {
protected:
    void SetUp() override
    {
        Util::ObjectsConnector::Reset();
        watcher = FileWatcher::Create({100, 50ms});
        controller.watcher = watcher.get();
        answerer = std::make_unique<ControllerAnswerer>(&controller);
        requests = std::make_unique<UpdateRequests>();
        photo = catalogue.AddPhoto("P", "one.jpg", QDateTime(QDate(2021, 3, 1), QTime(8, 0)));
    }
    void TearDown() override
    {
        // Previews still being read must finish before the receiver and the catalogue's files go
        // away.
        EXPECT_TRUE(QTest::qWaitFor([] { return Sorvent::PreviewService::Instance().IsIdle(); }, WAIT_MS));
        requests.reset();
        Util::ObjectsConnector::Reset();
    }

    PhotoCatalogue catalogue;
    TestUIController controller;
    std::unique_ptr<FileWatcher> watcher;
    std::unique_ptr<ControllerAnswerer> answerer;
    std::unique_ptr<UpdateRequests> requests;
    DataModel photo;
};

TEST_F(TilePhotoWatchTest, APhotoRewrittenOnDiskAsksForItsUpdate)
{
    TilePhotoButton tile(0, DEFAULT_PHOTO_SETTINGS, nullptr);
    tile.resize(200, 150);
    tile.SetData(photo);
    QImage bigger(640, 480, QImage::Format_RGB32);
    bigger.fill(Qt::darkCyan);
    // Written over the same path, so the record stays the same and only the file behind it
    // changes.
    ASSERT_TRUE(bigger.save(photo.path.toQString(), "JPEG"));
    ASSERT_TRUE(QTest::qWaitFor([this] { return !requests->ids.empty(); }, WAIT_MS));
    // One rewrite may be noticed more than once, so only the first request is looked at and their
    // number is left open.
    EXPECT_EQ(requests->ids.front(), photo.id);
}

TEST_F(TilePhotoWatchTest, RefillingATileWithTheSameItemKeepsOneWatchAndItsEndRemovesIt)
{
    {
        // The inner scope ends the tile's life before the final count.
        TilePhotoButton tile(0, DEFAULT_PHOTO_SETTINGS, nullptr);
        tile.SetData(photo);
        tile.SetData(photo);
        EXPECT_EQ(watcher->WatchedCount(), 1u);
    }
    // Watched and polled files are added up, so a watch that had merely moved from one kind to the
    // other would still show.
    EXPECT_EQ(watcher->WatchedCount() + watcher->PolledCount(), 0u);
}

} // namespace
} // namespace Kelvor::Brisken::Test

#include "TilePhotoWatchTest.moc"
