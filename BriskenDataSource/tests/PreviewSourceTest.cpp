/*
 * Checks the stores of photo thumbnails, face thumbnails and collage members. Thumbnails are made
 * as small frames with a known pattern, stored through `features`, read back and compared byte by
 * byte. Reads leave out what is missing or damaged, so a result can be shorter than the request
 * and its items must be matched by path or face id, not by position. Successful photo stores are
 * also reported to `previewHandler`, which the tests inspect.
 */
#include "FeatureSourcesFixture.h"

#include "BriskenDataSource/DataSource/PreviewSourceImpl/PreviewImpl/ThumbnailBlob.h"

#include "BriskenDataSource/DataSource/DataSourceException.h"
#include "Hastrel/CoreManager.h"
#include "Trivane/IFactoryDataVideo.h"
#include "Velmora/Exception.h"

#include "TestSupport/LogCapture.h"

#include <cstring>

namespace Kelvor::Brisken::Test {

namespace {

// Makes a BGRA frame whose bytes depend on shade, column and row, so that a shifted or swapped row
// shows up in a comparison. With shade 10, byte 3 of row 2 is 10 + 3 + 2 = 15. The column counts
// bytes, not pixels, and the cast wraps sums above 255.
SP<Proc::IDataVideo> Thumbnail(std::uint8_t shade, std::uint32_t width = 16, std::uint32_t height = 12)
{
    Conf::FrameInfo info;
    info.width = width;
    info.height = height;
    info.aspectNumerator = 4;
    info.aspectDenominator = 3;
    SP<Proc::IDataVideo> frame = Core::CoreManager::Instance().GetFrameFactory()->CreateFrame(PIX_FMT_BGRA, info);
    Proc::Plane const plane = frame->GetPlane(0);
    for (int y = 0; y < plane.rows; ++y)
        for (int x = 0; x < plane.rowBytes; ++x)
            plane.GetOffsetPtr(0, y)[x] = static_cast<std::uint8_t>(shade + x + y);
    return frame;
}

// Compares format and plane size before the bytes, so memcmp runs over rows of equal length. It
// goes row by row because rows need not follow each other directly in memory. Frame details such
// as the aspect ratio are not compared.
bool SameThumbnail(Proc::IDataVideo const& a, Proc::IDataVideo const& b)
{
    Proc::PlaneConst const pa = a.GetPlane(0);
    Proc::PlaneConst const pb = b.GetPlane(0);
    if (a.GetPixelFormat() != b.GetPixelFormat() || pa.rows != pb.rows || pa.rowBytes != pb.rowBytes)
        return false;
    for (int y = 0; y < pa.rows; ++y)
        if (std::memcmp(pa.GetOffsetPtr(0, y), pb.GetOffsetPtr(0, y), static_cast<std::size_t>(pa.rowBytes)))
            return false;
    return true;
}

using PreviewSourceTest = FeatureSourcesFixture;

} // namespace

TEST_F(PreviewSourceTest, StoredThumbnailsComeBackAsFramesWithTheirFileTimesInRequestOrder)
{
    DataModel const a = Photo("a.jpg", 0, true);
    DataModel const b = Photo("b.jpg", 0, true);
    DataModel const c = Photo("c.jpg", 0, true);
    SP<Proc::IDataVideo> const thumbA = Thumbnail(10);
    // A size other than the default shows that each thumbnail comes back with its own dimensions.
    SP<Proc::IDataVideo> const thumbC = Thumbnail(90, 7, 5);

    features->AddPreviewCache({{a.id, a.path, thumbA}, {c.id, c.path, thumbC}});

    // The handler gets one report per call, holding the pairs of id and path in the order they
    // were given.
    ASSERT_EQ(previewHandler.cached.size(), 1u);
    EXPECT_EQ(previewHandler.cached[0], (std::vector<std::pair<QString, ioPath>>{{a.id, a.path}, {c.id, c.path}}));
    auto const found = features->GetPreviewCache({a.path, b.path, c.path});
    // Nothing was stored for b, so three requested paths give two results and c moves up to index
    // 1.
    ASSERT_EQ(found.size(), 2u);
    EXPECT_EQ(found[0].fileTime, static_cast<std::int64_t>(a.path.last_write_time()));
    // Without this check the comparison above would also pass if both times were 0.
    EXPECT_NE(found[0].fileTime, 0);
    EXPECT_TRUE(SameThumbnail(*found[0].frame, *thumbA));
    EXPECT_TRUE(SameThumbnail(*found[1].frame, *thumbC));
    EXPECT_EQ(found[1].frame->GetFrameInfo().width, 7u);
    // The frame was made with a ratio of 4:3, but the numerator read back is 1, so the ratio does
    // not survive storage.
    EXPECT_EQ(found[1].frame->GetFrameInfo().aspectNumerator, 1u);

    // An empty store is still reported, as an empty list.
    features->AddPreviewCache({});
    ASSERT_EQ(previewHandler.cached.size(), 2u);
    EXPECT_TRUE(previewHandler.cached[1].empty());
}

TEST_F(PreviewSourceTest, EachFoundThumbnailNamesItsPathSoThatAMissIsSeen)
{
    DataModel const a = Photo("a.jpg", 0, true);
    DataModel const b = Photo("b.jpg", 0, true);
    DataModel const c = Photo("c.jpg", 0, true);
    features->AddPreviewCache({{a.id, a.path, Thumbnail(10)}, {b.id, b.path, Thumbnail(20)}});
    // Cuts the stored data of a to its first 40 bytes, so that its row exists but can no longer be
    // turned into a frame.
    RunSql(*connection, "UPDATE preview_cache SET preview = substr(preview, 1, 40) WHERE path = :path",
           {{":path", QString::fromStdString(a.path.utf8string())}});

    auto const found = features->GetPreviewCache({c.path, a.path, b.path});

    // Of the three paths, c was never stored and a is damaged. The single result belongs to the
    // last path asked for, which only its path field reveals.
    ASSERT_EQ(found.size(), 1u);
    EXPECT_EQ(found[0].path, b.path);
    EXPECT_TRUE(SameThumbnail(*found[0].frame, *Thumbnail(20)));
}

TEST_F(PreviewSourceTest, EachFoundFaceThumbnailNamesItsFace)
{
    // The fixture's catalogue has no face tables, so this step must come before the first AddFace.
    ApplyFaceStep();
    DataModel const photo = Photo("a.jpg");
    AddPhotos({photo});
    features->AddFace(FaceDataModel(photo.id, photo.path, {}, {{0, 0}, {5, 5}}, 0, -1, "P"));
    features->AddFace(FaceDataModel(photo.id, photo.path, {}, {{9, 9}, {15, 15}}, 0, -1, "Q"));
    // The faces were added without the test knowing their ids, so it reads them back from the
    // table, in ascending order.
    QStringList const faces = Column(*connection, "SELECT id_face FROM face ORDER BY id_face");
    ASSERT_EQ(faces.size(), 2);
    features->AddFacePreviewCache({{faces[1].toInt(), Thumbnail(3)}});

    auto const found = features->GetFacePreviewCache({faces[0].toInt(), faces[1].toInt()});

    ASSERT_EQ(found.size(), 1u);
    EXPECT_EQ(found[0].first, faces[1].toInt());
    EXPECT_TRUE(SameThumbnail(*found[0].second, *Thumbnail(3)));
}

TEST_F(PreviewSourceTest, ASecondThumbnailOfAPathReplacesTheFirstAndDeletingForgetsIt)
{
    // The name holds a quote, a percent sign, an underscore and a backslash. Storing, finding and
    // deleting must all treat the path as plain text for this test to pass.
    DataModel const a = Photo("it's 100%_odd\\name.jpg", 0, true);
    features->AddPreviewCache({{a.id, a.path, Thumbnail(1)}});
    features->AddPreviewCache({{a.id, a.path, Thumbnail(2)}});

    EXPECT_EQ(Rows("SELECT count(*) FROM preview_cache"), 1);
    auto const found = features->GetPreviewCache({a.path});
    ASSERT_EQ(found.size(), 1u);
    EXPECT_TRUE(SameThumbnail(*found[0].frame, *Thumbnail(2)));

    // A path that has no thumbnail may be in the list; it causes no error and does not stop the
    // other one from being deleted.
    features->DeletePreviewCache({a.path, Photo("never.jpg").path});
    EXPECT_TRUE(features->GetPreviewCache({a.path}).empty());
}

TEST_F(PreviewSourceTest, ACorruptStoredThumbnailIsLeftOutAndTheOthersStillCome)
{
    DataModel const a = Photo("a.jpg", 0, true);
    DataModel const c = Photo("c.jpg", 0, true);
    features->AddPreviewCache({{a.id, a.path, Thumbnail(10)}, {c.id, c.path, Thumbnail(20)}});
    RunSql(*connection, "UPDATE preview_cache SET preview = substr(preview, 1, 40) WHERE path = :path",
           {{":path", QString::fromStdString(a.path.utf8string())}});

    TestSupport::LogCapture log;
    auto const found = features->GetPreviewCache({a.path, c.path});
    // One damaged row does not fail the whole read: it is skipped, and the log says why.
    ASSERT_EQ(found.size(), 1u);
    EXPECT_TRUE(SameThumbnail(*found[0].frame, *Thumbnail(20)));
    EXPECT_TRUE(log.Contains("is left out: The stored thumbnail is corrupt"));
}

TEST_F(PreviewSourceTest, AFailedStoreReachesTheCallerAndReportsNothingCached)
{
    DataModel const a = Photo("a.jpg", 0, true);
    // With the table gone, both the store and the read below must fail.
    RunSql(*connection, "DROP TABLE preview_cache");
    TestSupport::LogCapture log;

    EXPECT_THROW(features->AddPreviewCache({{a.id, a.path, Thumbnail(1)}}), Exception);
    // The handler is not told of thumbnails whose store failed, so it never sees a report for data
    // that is absent.
    EXPECT_TRUE(previewHandler.cached.empty());
    EXPECT_TRUE(log.Contains("PreviewImpl: Add preview failed: "));
    EXPECT_THROW(features->GetPreviewCache({a.path}), DataSourceReadException);
}

TEST_F(PreviewSourceTest, FaceThumbnailsAreKeptByFaceIdAndStayWhenDeletionIsAsked)
{
    ApplyFaceStep();
    DataModel const photo = Photo("a.jpg");
    AddPhotos({photo});
    features->AddFace(FaceDataModel(photo.id, photo.path, {}, {{0, 0}, {5, 5}}, 0, -1, "P"));
    features->AddFace(FaceDataModel(photo.id, photo.path, {}, {{9, 9}, {15, 15}}, 0, -1, "Q"));
    QStringList const faces = Column(*connection, "SELECT id_face FROM face ORDER BY id_face");
    ASSERT_EQ(faces.size(), 2);
    int const first = faces[0].toInt();
    int const second = faces[1].toInt();

    // The thumbnails are stored with the second face first, while the read below returns them in
    // the order of its request.
    features->AddFacePreviewCache({{second, Thumbnail(3)}, {first, Thumbnail(4)}});
    // This call leaves the stored face thumbnails in place, as the read after it shows.
    features->DeleteFacePreviewCache({first, second});

    auto const found = features->GetFacePreviewCache({first, 12345, second});
    // No face has the id 12345, so it is passed over: three ids give two results, and second sits
    // at index 1.
    ASSERT_EQ(found.size(), 2u);
    EXPECT_TRUE(SameThumbnail(*found[0].second, *Thumbnail(4)));
    EXPECT_TRUE(SameThumbnail(*found[1].second, *Thumbnail(3)));
    // Reading an unknown face id is harmless, but storing a thumbnail for one is refused.
    EXPECT_THROW(features->AddFacePreviewCache({{12345, Thumbnail(5)}}), Exception);
}

TEST_F(PreviewSourceTest, CollageMembersKeepTheirOrderAndLeaveEveryCollageTogether)
{
    DataModel const album = Album("Holiday");
    DataModel const x = Photo("x.jpg");
    DataModel const y = Photo("y.jpg");
    AddPhotos({x, y});
    features->AddDataToParent(SystemID::AllAlbums, DataModels{album}, {});

    EXPECT_TRUE(features->GetCollagePreviewData(album.id).empty());
    features->AddCollagePreviewIds({{album.id, {x.id, y.id}}, {SystemID::AllPhotos, {x.id}}});
    // A second call for the same collage appends and keeps duplicates: x, y followed by x gives x,
    // y, x.
    features->AddCollagePreviewIds({{album.id, {x.id}}});
    DataModels const members = features->GetCollagePreviewData(album.id);
    EXPECT_EQ(DataModel::ToIds(members), (std::vector<QString>{x.id, y.id, x.id}));
    EXPECT_EQ(members[0].path, x.path);
    // Members come with id and path but without a name, so callers should not rely on the name
    // here.
    EXPECT_TRUE(members[0].name.isEmpty());

    // Removes both entries of x from the album and its only entry from the other collage, which is
    // then empty.
    features->RemoveCollagePreviewIds({x.id});
    EXPECT_EQ(DataModel::ToIds(features->GetCollagePreviewData(album.id)), (std::vector<QString>{y.id}));
    EXPECT_TRUE(features->GetCollagePreviewData(SystemID::AllPhotos).empty());

    // The valid x comes before the bad id, yet it is not kept either. The call takes effect as a
    // whole or not at all, and the collage still holds just y.
    EXPECT_THROW(features->AddCollagePreviewIds({{album.id, {x.id, "not-an-item"}}}), Exception);
    EXPECT_EQ(DataModel::ToIds(features->GetCollagePreviewData(album.id)), (std::vector<QString>{y.id}));
}

} // namespace Kelvor::Brisken::Test
