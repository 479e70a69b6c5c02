/*
 * Checks face thumbnails from request to answer. The fixture builds a manager over a photo
 * catalogue, a test adds a photo with a face, and a client registers for that face id with a path
 * and a crop. The tests then run the event loop until an answer arrives and compare its mode and
 * pixmap. Storing happens apart from answering, so it is awaited separately.
 */
#include "PhotoCatalogue.h"

#include "BriskenUI/Engine/AsyncRequestManager/FacePreviewRequestManager.h"
#include "BriskenUI/Engine/AsyncRequestManager/FacePreviewRequester.h"

#include "BriskenDataSource/DatabaseArtifact/Migration/DatabaseMigration.h"

#include "BriskenInt/FaceDataModel.h"

#include "Oskelt/ObjectsConnector.h"

#include "TestSupport/LogCapture.h"

#include <QFile>
#include <QTest>

#include <gtest/gtest.h>

#include <optional>

namespace Kelvor::Brisken::Test {
namespace {

// An upper bound only: qWaitFor returns as soon as its condition holds, so a passing test does not
// take this long.
constexpr int WAIT_MS = 10000;

// A client that also records the mode of each answer.
class Client : public FacePreviewRequester {
public:
    // The callback reaches the base before pixmaps is constructed, so it must not be called until
    // this constructor has finished.
    Client() : FacePreviewRequester([this](QPixmap const& pixmap) { pixmaps.push_back(pixmap); }) {}
    void SetPixmap(Mode mode, QPixmap const& pixmap) override
    {
        // Tests read pixmaps as soon as modes has an entry, so they count on the base passing on
        // the pixmap, even a null one, within this same call.
        modes.push_back(mode);
        FacePreviewRequester::SetPixmap(mode, pixmap);
    }
    std::vector<Mode> modes;
    std::vector<QPixmap> pixmaps;
};

class FacePreviewRequestManagerTest : public ::testing::Test {
protected:
    FacePreviewRequestManagerTest()
    {
        // Starts from an empty connector, so that objects registered by an earlier test cannot
        // take part in this one.
        Util::ObjectsConnector::Reset();
        DatabaseMigration::Database00000005(*m_catalogue.connection);
        FacePreviewRequestManager::Timing timing;
        timing.dispatchDelay = std::chrono::milliseconds(0);
        timing.writeDelay = std::chrono::milliseconds(0);
        timing.workers = 2;
        FacePreviewRequestManager::Create(m_catalogue.source, &m_owner, timing);
    }
    ~FacePreviewRequestManagerTest() override
    {
        // Deletes what was created under m_owner while the catalogue still exists and before the
        // connector is cleared.
        qDeleteAll(m_owner.children());
        Util::ObjectsConnector::Reset();
    }

    // A 200 x 100 photo with one face on it; returns the face id.
    int Face(DataModel& photo)
    {
        photo = m_catalogue.AddPhoto("faces", QString("p%1.jpg").arg(m_next++), QDateTime::currentDateTime());
        m_catalogue.source->AddFace(FaceDataModel(photo.id, photo.path, {}, {{10, 10}, {60, 60}}, 0, -1, "P"));
        // The id is read back as the highest id_face. That is the new row as long as ids grow and
        // nothing else adds faces meanwhile.
        auto reader = m_catalogue.connection->Read("SELECT max(id_face) AS ID FROM face", true);
        reader->Exec({});
        EXPECT_TRUE(reader->Next());
        return reader->Value(0).toInt();
    }

    static bool Answered(Client const& client) { return !client.modes.empty(); }

    PhotoCatalogue m_catalogue;
    QObject m_owner;
    int m_next = 0;
};

TEST(FacePreviewPool, IsHalfTheProcessorsAndAtLeastOne)
{
    // Half of 0 and half of 1 both round down to 0 and are raised to 1, while 8 gives 4.
    EXPECT_EQ(FacePreviewRequestManager::PoolSize(0), 1);
    EXPECT_EQ(FacePreviewRequestManager::PoolSize(1), 1);
    EXPECT_EQ(FacePreviewRequestManager::PoolSize(8), 4);
}

TEST_F(FacePreviewRequestManagerTest, MakesAThumbnailThenAnswersFromMemoryAndStoresIt)
{
    DataModel photo;
    int const face = Face(photo);
    Client client;
    client.RegisterFacePreviewRequest(face, photo.path, Proc::CropInfo(1, 7, 1, 7));
    ASSERT_TRUE(QTest::qWaitFor([&client] { return Answered(client); }, WAIT_MS));
    EXPECT_EQ(client.modes.front(), Ambrel::IPreviewRequester::MODE_FINAL);
    EXPECT_EQ(client.pixmaps.front().size(), QSize(120, 120));

    Client again;
    again.RegisterFacePreviewRequest(face, photo.path, Proc::CropInfo(1, 7, 1, 7));
    // No event loop runs between the request and this check, so the answer must arrive inside the
    // register call itself.
    EXPECT_TRUE(Answered(again)) << "answered during the emission";
    ASSERT_TRUE(QTest::qWaitFor([&] { return !m_catalogue.source->GetFacePreviewCache({face}).empty(); }, WAIT_MS));
}

TEST_F(FacePreviewRequestManagerTest, ARectangleBeyondThePhotoIsClamped)
{
    DataModel photo;
    int const face = Face(photo);
    Client client;
    // The photo is 200 x 100, so 400, 300 and -50 all lie beyond its edges, yet a part of the
    // photo remains to be shown.
    client.RegisterFacePreviewRequest(face, photo.path, Proc::CropInfo(4, 400, -50, 300));
    ASSERT_TRUE(QTest::qWaitFor([&client] { return Answered(client); }, WAIT_MS));
    EXPECT_EQ(client.modes.front(), Ambrel::IPreviewRequester::MODE_FINAL);
    EXPECT_FALSE(client.pixmaps.front().isNull());
}

TEST_F(FacePreviewRequestManagerTest, ARectangleOutsideThePhotoAnswersNothingMade)
{
    DataModel photo;
    int const face = Face(photo);
    Client client;
    // Nothing of a 200 x 100 photo is left at 500 to 600. The client still gets an answer, so it
    // is not left waiting.
    client.RegisterFacePreviewRequest(face, photo.path, Proc::CropInfo(500, 600, 500, 600));
    ASSERT_TRUE(QTest::qWaitFor([&client] { return Answered(client); }, WAIT_MS));
    EXPECT_EQ(client.modes.front(), Ambrel::IPreviewRequester::MODE_NONE);
    EXPECT_TRUE(client.pixmaps.front().isNull());
}

TEST_F(FacePreviewRequestManagerTest, AnUnreadablePhotoAnswersNothingMadeAndCanBeAskedAgain)
{
    DataModel photo;
    int const face = Face(photo);
    QFile file(photo.path.toQString());
    // The file is spoilt only after the face has been recorded, so the request itself is valid and
    // just the decoding fails.
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write("not a picture");
    file.close();
    Client client;
    // The second round shows that a failure is neither kept as a result nor left pending: the same
    // client gets a second answer.
    for (int round = 1; round <= 2; ++round) {
        client.RegisterFacePreviewRequest(face, photo.path, Proc::CropInfo(1, 7, 1, 7));
        ASSERT_TRUE(QTest::qWaitFor([&] { return client.modes.size() == static_cast<std::size_t>(round); }, WAIT_MS));
        EXPECT_EQ(client.modes.back(), Ambrel::IPreviewRequester::MODE_NONE);
        EXPECT_TRUE(client.pixmaps.back().isNull());
    }
}

TEST_F(FacePreviewRequestManagerTest, AFailedStoreIsLoggedAndTheThumbnailStillDelivered)
{
    TestSupport::LogCapture warnings(google::GLOG_WARNING);
    DataModel photo;
    int const face = Face(photo);
    // With the table gone the write must fail, and the delivered mode must still be final.
    m_catalogue.Sql("DROP TABLE face_preview_cache");
    Client client;
    client.RegisterFacePreviewRequest(face, photo.path, Proc::CropInfo(1, 7, 1, 7));
    ASSERT_TRUE(QTest::qWaitFor([&client] { return Answered(client); }, WAIT_MS));
    EXPECT_EQ(client.modes.front(), Ambrel::IPreviewRequester::MODE_FINAL);
    EXPECT_TRUE(QTest::qWaitFor([&warnings] { return warnings.Contains("Face thumbnails not stored"); }, WAIT_MS));
}

} // namespace
} // namespace Kelvor::Brisken::Test
