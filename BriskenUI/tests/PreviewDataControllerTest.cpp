/*
 * Tests how an album's collage and a person's face are answered through the signals that tiles
 * emit. PreviewAsker plays the tile: it registers its signals with the objects connector, and an
 * answer comes back through the reference argument of the emitted signal. The fixture finds the
 * PreviewDataController among the controller's children and compares what the asker receives with
 * the ids the catalogue source holds. Between the two lies the write cache: a fresh choice is
 * pending there until it is flushed, so tests of stored ids call Flush before they read the
 * source.
 */
#include "ControllerCommandsTest.h"

#include "BriskenUI/Engine/Application/PreviewDataController.h"
#include "BriskenUI/Engine/Application/Stub.h"

#include <QObject>
#include <QSignalSpy>
#include <QTest>

#include <algorithm>

namespace Kelvor::Brisken::Test {
namespace {

// Asks for collages and faces as the album and person tiles do.
class PreviewAsker : public QObject {
    Q_OBJECT
public:
    PreviewAsker()
    {
        using Util::ObjectsConnector;
        // SIGNAL turns each signature into text, so a changed parameter of a signal below has to
        // be changed here too; the compiler does not notice a mismatch. The result is kept in a
        // field because a constructor cannot end the test, and SetUp asserts it.
        registered =
            ObjectsConnector::registerEmitter(IObjectsConnectorID::GET_PATH_FOR_COLLAGE_PREVIEW, this,
                                              SIGNAL(getPathsForPreviewCollage(const QString&, std::vector<ioPath>&)),
                                              false) &&
            ObjectsConnector::registerEmitter(IObjectsConnectorID::GET_DATA_FOR_FACE_PREVIEW, this,
                                              SIGNAL(getDataForFacePreview(const QString&, FaceDataModel&)), false);
    }

    std::vector<ioPath> Collage(QString const& albumId, std::vector<ioPath> paths = {})
    {
        // The list is read as soon as the emit returns, so the receiver has to answer directly; a
        // queued answer would come after this local is gone.
        emit getPathsForPreviewCollage(albumId, paths);
        return paths;
    }

    bool registered = false;

signals:
    void getPathsForPreviewCollage(const QString& albumId, std::vector<ioPath>& paths);
    void getDataForFacePreview(const QString& personId, FaceDataModel& face);
};

class PreviewDataControllerTest : public ControllerCommandsTest {
protected:
    void SetUp() override
    {
        ControllerCommandsTest::SetUp();
        asker = std::make_unique<PreviewAsker>();
        ASSERT_TRUE(asker->registered);
        // The search gives null when the controller has no such child, and the check after it ends
        // the test before Cache() can dereference the pointer.
        previews = m_controller->findChild<PreviewDataController*>();
        ASSERT_NE(previews, nullptr);
    }

    void TearDown() override
    {
        // The asker goes first, in the reverse order of SetUp, so that it does not outlive the
        // controller side that its signals reach.
        asker.reset();
        ControllerCommandsTest::TearDown();
    }

    PreviewDataController::WriteCache& Cache() const { return previews->GetWriteCache(); }

    // Ids come in the order in which the source returns them; a test that cannot know this order
    // sorts them before it compares.
    std::vector<QString> Remembered(QString const& albumId) const
    {
        std::vector<QString> ids;
        for (auto const& photo : source->GetCollagePreviewData(albumId))
            ids.push_back(photo.id);
        return ids;
    }

    // The controller is free in the order of a fresh choice, so both sides of a comparison are
    // sorted. Sorting also puts equal paths side by side, which the adjacent_find checks for
    // duplicates need.
    static std::vector<ioPath> Sorted(std::vector<ioPath> paths)
    {
        std::sort(paths.begin(), paths.end(),
                  [](ioPath const& a, ioPath const& b) { return a.utf8string() < b.utf8string(); });
        return paths;
    }

    static std::vector<ioPath> PathsOf(DataModels const& photos)
    {
        std::vector<ioPath> paths;
        for (auto const& photo : photos)
            paths.push_back(photo.path);
        return paths;
    }

    std::unique_ptr<PreviewAsker> asker;
    // Not owned: the controller is its parent, so the pointer must not be used after the base
    // TearDown.
    PreviewDataController* previews = nullptr;
};

TEST_F(PreviewDataControllerTest, AChosenCollageIsWrittenOnceAndKeptFromThenOn)
{
    auto const photos = AddPhotos({Photo("a.jpg"), Photo("b.jpg")});
    auto const album = AddAlbum("Trip", {photos[0].id, photos[1].id});

    auto const first = asker->Collage(album.id);
    EXPECT_EQ(Sorted(first), Sorted(PathsOf(photos)));
    // The answer has been given but the source does not know it yet; the running cache timer is
    // what holds the write back.
    EXPECT_TRUE(Remembered(album.id).empty());
    EXPECT_TRUE(Cache().isActive());
    EXPECT_EQ(Cache().interval(), 500);
    EXPECT_EQ(Sorted(asker->Collage(album.id)), Sorted(first)) << "a pending choice is reused";

    // Writes at once instead of waiting for the interval to pass.
    Cache().Flush();
    auto const remembered = Remembered(album.id);
    ASSERT_EQ(remembered.size(), 2u);
    DataModels stored = source->GetCollagePreviewData(album.id);
    // Compared without sorting: once a choice is stored, the answer follows the order of the
    // source.
    EXPECT_EQ(asker->Collage(album.id), PathsOf(stored));
}

TEST_F(PreviewDataControllerTest, RememberedPhotosBeyondFourAreLeftOutAndNothingNewIsChosen)
{
    DataModels photos;
    for (int i = 0; i < 6; ++i)
        photos.push_back(Photo(QString("p%1.jpg").arg(i)));
    AddPhotos(photos);
    std::vector<QString> ids;
    for (auto const& photo : photos)
        ids.push_back(photo.id);
    auto const album = AddAlbum("Six", ids);
    // Goes to the source directly, past the controller, because the controller itself answers with
    // at most four photos.
    source->AddCollagePreviewIds({{album.id, ids}});
    auto stored = PathsOf(source->GetCollagePreviewData(album.id));
    ASSERT_EQ(stored.size(), 6u);
    // Keeps the first four of six, so the test asks for the stored order as well as for the
    // number.
    stored.resize(4);

    EXPECT_EQ(asker->Collage(album.id), stored);
    // Leaving out the surplus is not a new choice, so no write may be pending.
    EXPECT_FALSE(Cache().isActive());
}

TEST_F(PreviewDataControllerTest, RememberedPhotosWhoseFilesAreGoneAreForgottenAndReplaced)
{
    auto const photos =
        AddPhotos({Photo("gone1.jpg", true), Photo("gone2.jpg", true), Photo("here1.jpg"), Photo("here2.jpg")});
    auto const album = AddAlbum("Mixed", {photos[0].id, photos[1].id, photos[2].id, photos[3].id});
    source->AddCollagePreviewIds({{album.id, {photos[0].id, photos[1].id}}});

    EXPECT_EQ(Sorted(asker->Collage(album.id)), Sorted({photos[2].path, photos[3].path}));
    // After the flush the two lost ids must have left the source; new ids merely added to them
    // would make four and fail below.
    Cache().Flush();
    auto remembered = Remembered(album.id);
    std::sort(remembered.begin(), remembered.end());
    std::vector<QString> expected{photos[2].id, photos[3].id};
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(remembered, expected);
}

TEST_F(PreviewDataControllerTest, TheFewPhotosThatAreThereInAnAlbumOfManyLostOnesAreChosen)
{
    DataModels photos;
    // 60 lost photos and 2 present ones make 62 members, which is within the 64 that are answered
    // on the spot, so this test needs no waiting.
    for (int i = 0; i < 60; ++i)
        photos.push_back(Photo(QString("gone%1.jpg").arg(i), true));
    photos.push_back(Photo("here1.jpg"));
    photos.push_back(Photo("here2.jpg"));
    photos = AddPhotos(photos);
    std::vector<QString> ids;
    for (auto const& photo : photos)
        ids.push_back(photo.id);
    auto const album = AddAlbum("Mostly gone", ids);

    EXPECT_EQ(Sorted(asker->Collage(album.id)), Sorted({photos[60].path, photos[61].path}));
}

// The answer on the spot reads a sample of a large album; what the sample missed is looked for in
// the whole album afterwards, and the tile that asks again gets it.
TEST_F(PreviewDataControllerTest, TheFewPhotosThatAreThereInALargeAlbumOfLostOnesAreFoundForTheNextAsk)
{
    DataModels photos;
    for (int i = 0; i < 400; ++i)
        photos.push_back(Photo(QString("lost%1.jpg").arg(i), true));
    photos.push_back(Photo("found1.jpg"));
    photos.push_back(Photo("found2.jpg"));
    photos = AddPhotos(photos);
    std::vector<QString> ids;
    for (auto const& photo : photos)
        ids.push_back(photo.id);
    auto const album = AddAlbum("Large, mostly gone", ids);
    std::vector<ioPath> const there = Sorted({photos[400].path, photos[401].path});

    // With 402 members the first answer may be empty or incomplete. It is only required to hold no
    // path of a lost photo.
    std::vector<ioPath> answer = Sorted(asker->Collage(album.id));
    for (auto const& path : answer)
        EXPECT_NE(std::find(there.begin(), there.end(), path), there.end()) << path.utf8string();
    // Each turn asks again, as a tile would, and the event loop runs between the turns so that the
    // search can deliver its result. The wait gives up after 5000 milliseconds.
    EXPECT_TRUE(QTest::qWaitFor(
        [&] {
            answer = Sorted(asker->Collage(album.id));
            return answer == there;
        },
        5000));
}

TEST_F(PreviewDataControllerTest, AnAlbumOfManyPhotosGivesFourDifferentOnesOfIt)
{
    DataModels photos;
    for (int i = 0; i < 40; ++i)
        photos.push_back(Photo(QString("many%1.jpg").arg(i)));
    photos = AddPhotos(photos);
    std::vector<QString> ids;
    for (auto const& photo : photos)
        ids.push_back(photo.id);
    auto const album = AddAlbum("Many", ids);

    auto const paths = Sorted(asker->Collage(album.id));
    ASSERT_EQ(paths.size(), 4u);
    EXPECT_EQ(std::adjacent_find(paths.begin(), paths.end()), paths.end());
    auto const members = PathsOf(photos);
    for (auto const& path : paths)
        EXPECT_NE(std::find(members.begin(), members.end(), path), members.end());
}

// An album of up to 64 members is answered on the spot; a larger one is answered when its sample,
// drawn off the GUI thread, is there: its tile is told and gets four different photos of it when it
// asks again, and the same ones afterwards.
TEST_F(PreviewDataControllerTest, ALargeAlbumIsAnsweredAfterItsSampleAndASmallOneOnTheSpot)
{
    struct Case {
        int members;
        bool onTheSpot;
    };
    // 64 and 65 lie on the two sides of the limit, and 300 is well beyond it.
    for (Case const& c : {Case{64, true}, Case{65, false}, Case{300, false}}) {
        SCOPED_TRACE(c.members);
        DataModels photos;
        // The cases share one catalogue, so the member count is part of each file name: m64-0.jpg
        // and m65-0.jpg do not collide.
        for (int i = 0; i < c.members; ++i)
            photos.push_back(Photo(QString("m%1-%2.jpg").arg(c.members).arg(i)));
        photos = AddPhotos(photos);
        std::vector<QString> ids;
        for (auto const& photo : photos)
            ids.push_back(photo.id);
        auto const album = AddAlbum(QString("Album of %1").arg(c.members), ids);
        // Made before the first request, so that a signal sent early is not missed.
        QSignalSpy found(previews, &PreviewDataController::collageFound);

        auto paths = Sorted(asker->Collage(album.id));
        if (c.onTheSpot) {
            EXPECT_EQ(paths.size(), 4u);
        } else {
            EXPECT_TRUE(paths.empty());
            ASSERT_TRUE(QTest::qWaitFor([&] { return found.count() > 0; }, 5000));
            // Taking the signal out of the spy brings its count back to zero, so the last check of
            // the loop sees whether asking again announced the collage a second time.
            EXPECT_EQ(found.takeFirst().at(0).toString(), album.id);
            paths = Sorted(asker->Collage(album.id));
        }
        ASSERT_EQ(paths.size(), 4u);
        EXPECT_EQ(std::adjacent_find(paths.begin(), paths.end()), paths.end());
        auto const members = PathsOf(photos);
        for (auto const& path : paths)
            EXPECT_NE(std::find(members.begin(), members.end(), path), members.end()) << path.utf8string();
        EXPECT_EQ(Sorted(asker->Collage(album.id)), paths);
        EXPECT_EQ(found.count(), 0);
    }
}

TEST_F(PreviewDataControllerTest, AnEmptyAlbumGivesNoPathAndWritesNothing)
{
    auto const album = AddAlbum("Empty");
    EXPECT_TRUE(asker->Collage(album.id).empty());
    EXPECT_FALSE(Cache().isActive());
}

TEST_F(PreviewDataControllerTest, TheAnswerIsAppendedAndTheListCutToFour)
{
    auto const photos = AddPhotos({Photo("x.jpg"), Photo("y.jpg")});
    auto const album = AddAlbum("Cut", {photos[0].id, photos[1].id});
    // Three earlier paths and two photos would make five. The cut to four must drop one of the new
    // paths and leave the caller's three in front.
    std::vector<ioPath> const earlier{ioPath("/one.jpg"), ioPath("/two.jpg"), ioPath("/three.jpg")};

    auto const paths = asker->Collage(album.id, earlier);
    ASSERT_EQ(paths.size(), 4u);
    EXPECT_EQ(std::vector<ioPath>(paths.begin(), paths.begin() + 3), earlier);
}

TEST_F(PreviewDataControllerTest, AFaceRequestIsAnsweredByTheCatalogue)
{
    FaceDataModel face;
    // Filled with values that no answer would give: a request that reached nobody would leave them
    // in place, and the check for an empty name would fail.
    face.person_id = 99;
    face.person_name = "stale";
    emit asker->getDataForFacePreview("12345", face);
    EXPECT_FALSE(face.IsCorrect());
    EXPECT_TRUE(face.person_name.isEmpty());
}

} // namespace
} // namespace Kelvor::Brisken::Test

#include "PreviewDataControllerTest.moc"
