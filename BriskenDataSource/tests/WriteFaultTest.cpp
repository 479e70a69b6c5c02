/*
 * Checks that a write which fails partway leaves the committed rows as they were and that the
 * caller gets the exception. Each parameterised case names a table, a preparation and a write: the
 * test prepares, dumps the catalogue, makes the table refuse changes, runs the write, lifts the
 * refusal, compares the dumps and runs the same write again. A separate test reaches the same kind
 * of failure by capping the number of database pages. The writes are free functions that receive
 * the fixture, so the members they use have to be public.
 */
#include "FeatureSourcesFixture.h"

#include "BriskenDataSource/UndoSource/UndoBaseImpl/UndoBaseImpl.h"
#include "BriskenDataSource/UndoSource/UndoSourceDataBase.h"

#include "BriskenInt/Cluster.h"

#include "TestSupport/LogCapture.h"

#include <functional>

namespace Kelvor::Brisken::Test {

namespace {

// A catalogue with committed rows: two photos with their files in an album (one with a thumbnail
// and a place in the album's collage), a photo in the archive, and the undo journal over it all.
class WriteFaultTest : public FeatureSourcesFixture {
public:
    using DataSourceFixture::BERLIN;
    using DataSourceFixture::connection;
    using DataSourceFixture::Photo;
    using FeatureSourcesFixture::ApplyFaceStep;
    using FeatureSourcesFixture::features;

protected:
    // The steps build on each other: the photos and the album are added before they are linked,
    // and the links exist before the collage entry refers to them.
    void SetUp() override
    {
        FeatureSourcesFixture::SetUp();
        kept = Photo("kept.jpg", 0, true);
        other = Photo("other.jpg", 0, true);
        archived = Photo("archived.jpg");
        album = Album("Album");
        AddPhotos({kept, other, archived});
        features->AddDataToParent(SystemID::AllAlbums, DataModels{album}, {});
        features->AddChildrenToParents({{album.id, {kept.id, other.id}}});
        features->AddCollagePreviewIds({{album.id, {kept.id}}});
        // Deleted only after it was added, so that its row stays behind and RestoreIntoAlbum can
        // meet it again by its path.
        features->DeleteData({archived.id});
        // Gives the kept photo a thumbnail row, which the PurgeThumbnail and MoveThumbnail cases
        // need: without a matching row no trigger on preview_cache would fire.
        RunSql(*connection, "INSERT INTO preview_cache(path, file_time, preview) VALUES(:path, 1, x'00')",
               {{":path", QString::fromStdString(kept.path.utf8string())}});
        undo = UndoSourceDataBase::Create(UndoBaseImpl::Create(connection));
    }

    void TearDown() override
    {
        // The undo source was created over the fixture's connection, so it goes before the base
        // class tears its part down.
        undo.reset();
        FeatureSourcesFixture::TearDown();
    }

    // Every insert, update and delete on the table fails, as on a failing disk, until Allow.
    void Refuse(QString const& table)
    {
        // For the table face this makes refuse_face_INSERT, refuse_face_UPDATE and
        // refuse_face_DELETE. SQLite runs a trigger once per affected row, so a statement that
        // matches no row still succeeds. ABORT undoes only the current statement and leaves the
        // transaction open, so rolling back the earlier statements is left to the code under test.
        for (char const* action : {"INSERT", "UPDATE", "DELETE"})
            RunSql(*connection, QString("CREATE TRIGGER refuse_%1_%2 BEFORE %2 ON %1 BEGIN SELECT RAISE(ABORT, "
                                        "'refused'); END")
                                    .arg(table, action));
    }

    void Allow(QString const& table)
    {
        // The names must match those built in Refuse; without IF EXISTS, dropping a trigger that
        // was not created is an error.
        for (char const* action : {"INSERT", "UPDATE", "DELETE"})
            RunSql(*connection, QString("DROP TRIGGER refuse_%1_%2").arg(table, action));
    }

public:
    DataModel kept, other, archived, album;
    std::unique_ptr<IUndoSource> undo;
};

// The name becomes the test's suffix, so it must be unique and hold only characters that
// GoogleTest accepts. The write is called twice on one fixture, first refused and then allowed, so
// it must be repeatable and must change at least one row of the table.
struct WriteCase {
    char const* name;
    char const* table;
    std::function<void(WriteFaultTest&)> prepare;
    std::function<void(WriteFaultTest&)> write;
};

class RefusedTableTest : public WriteFaultTest, public ::testing::WithParamInterface<WriteCase> {};

// Shared by five cases, which refuse data, child, data_folder, process_queue and data_attr in
// turn. The attribute on the first photo gives data_attr something to store.
void AddTwoPhotos(WriteFaultTest& self)
{
    DataModel const first = self.Photo("new1.jpg");
    DataModel const second = self.Photo("sub/new2.jpg");
    self.features->AddDataToParent(SystemID::AllPhotos, {first, second}, {{first.id, {{4, "value"}}}});
}

void RestoreIntoAlbum(WriteFaultTest& self)
{
    DataModel again = self.Photo("again.jpg");
    // Borrowing the archived photo's path makes the add run into the existing archived row.
    again.path = self.archived.path;
    self.features->AddDataToParent(self.album.id, {again}, {});
}

void Archive(WriteFaultTest& self)
{
    self.features->DeleteData({self.kept.id});
}

void DeletePermanently(WriteFaultTest& self)
{
    self.features->DeleteDataPermanently({self.kept.id});
}

void RecordProcessing(WriteFaultTest& self)
{
    self.features->SetQueueProcessed({ProcessQueueItem(self.kept.id, 31, self.kept.path, 0, 0),
                                      ProcessQueueItem(self.other.id, 1, self.other.path, 0, 0)});
}

// Runs as a preparation, so whatever the face step changes is already in the dump that the test
// compares against.
void PrepareFaces(WriteFaultTest& self)
{
    self.ApplyFaceStep();
}

void AddFace(WriteFaultTest& self)
{
    // Person id -1 together with the name "A" describes a face whose person is not stored yet, so
    // the write reaches the person table as well as face and face_descriptor.
    self.features->AddFace(FaceDataModel(self.kept.id, self.kept.path, {0.5f, 0.25f}, {{0, 0}, {5, 5}}, 0, -1, "A"));
}

void AddCluster(WriteFaultTest& self)
{
    self.features->AddNewCluster(Cluster({1.0f, 2.0f}, 2), {self.kept.id, self.other.id});
}

// Leaves rows in undo_item, undo_str_delete and undo_index, so that ClearUndo has something to
// change in each of the three tables its cases refuse.
void RecordUndoStep(WriteFaultTest& self)
{
    self.undo->SetItem(std::vector<UndoItem>{{0, IUndo::Action::Remove, IUndo::Target::Photo, 0}});
    self.undo->SetItem(
        std::vector<UndoStrDeleteData>{{0, self.kept, DeletedStatus::NotDeleted, DeletedStatus::Deleted}});
    self.undo->SetCurrentIndex(1);
}

void ClearUndo(WriteFaultTest& self)
{
    self.undo->ClearItemsFrom(0);
}

void MovePhoto(WriteFaultTest& self)
{
    // Changes a copy, so kept still holds the old path when the write is repeated after the
    // refusal.
    DataModel moved = self.kept;
    moved.path = ioPath(self.kept.path.utf8string() + ".moved");
    moved.geo = DataModel::GeoInfo(WriteFaultTest::BERLIN, QString(), QString());
    self.features->UpdateData({moved});
}

// Leaves a thumbnail whose path belongs to no fixture photo and an attribute 0 row on the album,
// so the cleanup has rows to touch in both tables its cases refuse.
void LeaveCleanupWork(WriteFaultTest& self)
{
    RunSql(*self.connection, "INSERT INTO preview_cache(path, file_time, preview) VALUES('/gone.jpg', 1, x'00')");
    RunSql(*self.connection, "INSERT INTO data_attr(id_data, id_attr, value) VALUES(:id, 0, '')",
           {{":id", self.album.id}});
    RunSql(*self.connection, "DELETE FROM data_attr WHERE id_attr = 3");
}

void CleanUpOnExit(WriteFaultTest& self)
{
    self.features->CleanupOnExit();
}

// Stands in for a preparation because calling an empty std::function would throw
// std::bad_function_call.
void Nothing(WriteFaultTest&)
{}

} // namespace

TEST_P(RefusedTableTest, CommittedRowsSurviveAndTheCallerSeesTheError)
{
    GetParam().prepare(*this);
    // Taken after the preparation, so its rows count as committed, and before the refusal begins.
    QStringList const before = Dump(*connection);
    Refuse(GetParam().table);
    // Has to exist before the write to catch what is logged during it.
    TestSupport::LogCapture log;

    EXPECT_THROW(GetParam().write(*this), Exception);

    // "refused" is the text the trigger raises, so finding it shows that the trigger, not some
    // unrelated error, stopped the write.
    EXPECT_TRUE(log.Contains("refused"));
    Allow(GetParam().table);
    EXPECT_EQ(Dump(*connection), before);
    // Repeating the write shows that the failure left nothing behind that blocks it, such as an
    // open transaction. The changed dump then proves that the write really does something.
    EXPECT_NO_THROW(GetParam().write(*this));
    EXPECT_NE(Dump(*connection), before);
}

// One write appears with several tables so that it is interrupted at different points: Archive,
// for example, is refused at data, at data_attr and at PreviewIds.
INSTANTIATE_TEST_SUITE_P(Writes, RefusedTableTest,
                         ::testing::Values(WriteCase{"AddData", "data", Nothing, AddTwoPhotos},
                                           WriteCase{"AddChild", "child", Nothing, AddTwoPhotos},
                                           WriteCase{"AddFolder", "data_folder", Nothing, AddTwoPhotos},
                                           WriteCase{"AddQueue", "process_queue", Nothing, AddTwoPhotos},
                                           WriteCase{"AddAttribute", "data_attr", Nothing, AddTwoPhotos},
                                           WriteCase{"RestoreData", "data", Nothing, RestoreIntoAlbum},
                                           WriteCase{"RestoreChild", "child", Nothing, RestoreIntoAlbum},
                                           WriteCase{"RestoreArchiveTime", "data_attr", Nothing, RestoreIntoAlbum},
                                           WriteCase{"ArchiveData", "data", Nothing, Archive},
                                           WriteCase{"ArchiveTime", "data_attr", Nothing, Archive},
                                           WriteCase{"ArchiveCollage", "PreviewIds", Nothing, Archive},
                                           WriteCase{"PurgeData", "data", Nothing, DeletePermanently},
                                           WriteCase{"PurgeQueue", "process_queue", Nothing, DeletePermanently},
                                           WriteCase{"PurgeThumbnail", "preview_cache", Nothing, DeletePermanently},
                                           WriteCase{"ProcessedQueue", "process_queue", Nothing, RecordProcessing},
                                           WriteCase{"ProcessedRecord", "processed", Nothing, RecordProcessing},
                                           WriteCase{"FacePerson", "person", PrepareFaces, AddFace},
                                           WriteCase{"FaceFace", "face", PrepareFaces, AddFace},
                                           WriteCase{"FaceDescriptor", "face_descriptor", PrepareFaces, AddFace},
                                           WriteCase{"ClusterCluster", "similar_photo_cluster", Nothing, AddCluster},
                                           WriteCase{"ClusterLink", "l_similar_photo_cluster", Nothing, AddCluster},
                                           WriteCase{"ClusterQueue", "process_queue", Nothing, AddCluster},
                                           WriteCase{"MoveData", "data", Nothing, MovePhoto},
                                           WriteCase{"MoveThumbnail", "preview_cache", Nothing, MovePhoto},
                                           WriteCase{"MoveCollage", "PreviewIds", Nothing, MovePhoto},
                                           WriteCase{"CleanupThumbnails", "preview_cache", LeaveCleanupWork,
                                                     CleanUpOnExit},
                                           WriteCase{"CleanupAttributes", "data_attr", LeaveCleanupWork, CleanUpOnExit},
                                           WriteCase{"UndoIndex", "undo_index", RecordUndoStep, ClearUndo},
                                           WriteCase{"UndoStep", "undo_item", RecordUndoStep, ClearUndo},
                                           WriteCase{"UndoRecord", "undo_str_delete", RecordUndoStep, ClearUndo}),
                         [](auto const& info) { return std::string(info.param.name); });

TEST_F(WriteFaultTest, AFullDiskKeepsTheCommittedRowsAndTheCallerSeesTheError)
{
    QStringList const before = Dump(*connection);
    int const pages = Count(*connection, "PRAGMA main.page_count");
    // With the limit equal to the current size the database cannot grow, so only free space inside
    // existing pages is left.
    RunSql(*connection, QString("PRAGMA main.max_page_count = %1").arg(pages));
    DataModels many;
    // The 200-letter names alone come to 80,000 characters, which forces the insert to ask for new
    // pages.
    for (int i = 0; i < 400; ++i)
        many.push_back(Photo(QString("folder%1/").arg(i) + QString(200, QChar('n')) + QString::number(i) + ".jpg"));

    TestSupport::LogCapture log;

    EXPECT_THROW(AddPhotos(many), Exception);

    // SQLite reports this condition as "database or disk is full".
    EXPECT_TRUE(log.Contains("full"));
    EXPECT_EQ(Dump(*connection), before);
    // Lifts the cap on the same connection; with 50 pages the new limit would be 5000.
    RunSql(*connection, QString("PRAGMA main.max_page_count = %1").arg(pages * 100));
    AddPhotos(many);
    // The 3 are kept, other and archived: the archived photo still has its row and is counted.
    EXPECT_EQ(Rows("SELECT count(*) FROM data WHERE type = 0"), 3 + 400);
}

} // namespace Kelvor::Brisken::Test
