/*
 * Tests how the undo history is kept in the catalogue database through IUndoSource. The history
 * has a current index, item headers, and records of renames, deletions, file moves and image edits
 * that refer to a header by number and to a catalogue item by id. The tests write through the
 * source, change tables directly with SQL where needed, and read back, often after reopening the
 * catalogue. They also pin down which writes disappear together when one fails or a transaction is
 * left without a commit.
 */
#include "CatalogueFixture.h"

#include "BriskenDataSource/UndoSource/UndoBaseImpl/UndoBaseImpl.h"
#include "BriskenDataSource/UndoSource/UndoSourceDataBase.h"

#include "TestSupport/LogCapture.h"

#include "Velmora/Exception.h"

#include <algorithm>

namespace Kelvor::Brisken::Test {
namespace {

using Action = IUndo::Action;
using Target = IUndo::Target;

class UndoSourceTest : public CatalogueTest {
protected:
    void SetUp() override
    {
        CatalogueTest::SetUp();
        Open();
    }

    void Open()
    {
        // The source was created with the connection and is released before a new one replaces it.
        source.reset();
        // The new catalogue is opened before the assignment lets go of the old connection, which
        // is why Reopen() clears it first.
        connection = OpenCatalogue();
        DatabaseArtifact::Migrate(*connection);
        source = UndoSourceDataBase::Create(UndoBaseImpl::Create(connection));
    }

    // Reads after this go through new objects, so they show what the database holds and not what
    // the old source or connection may have remembered.
    void Reopen()
    {
        source.reset();
        connection.reset();
        Open();
    }

    // Adds the data row and returns a model with the same id and path, so undo records can refer
    // to the row. An empty path becomes one made from the id: "A" gives /photos/A.jpg.
    DataModel Photo(QString const& id, QString const& name, QString path = {})
    {
        if (path.isEmpty())
            path = "/photos/" + id + ".jpg";
        AddItem(*connection, id, name, 0, path);
        return DataModel(name, id, ItemType::Photo, FromQString(path), {}, 0, {}, {});
    }

    // Sorted, because the tests compare ids and not the order in which GetItems returns them.
    std::vector<int> StoredItems() const
    {
        std::vector<int> ids;
        for (auto const& item : source->GetItems())
            ids.push_back(item.id);
        std::sort(ids.begin(), ids.end());
        return ids;
    }

    // Declared before the source, so it is destroyed after it.
    SP<Ambrel::IDataBaseConnection> connection;
    std::unique_ptr<IUndoSource> source;
};

TEST_F(UndoSourceTest, HistoryOfEveryKindSurvivesClosingAndReopening)
{
    // The accented letters show that paths survive storage and reading unchanged.
    auto const a = Photo("A", "first", "/photos/Zürich/été.jpg");
    auto const b = Photo("B", "second");
    RunSql(*connection, "UPDATE data SET geo_id = 77 WHERE id = 'A'");
    RunSql(*connection, "INSERT INTO data_folder(path) VALUES('/photos/Zürich')");
    {
        auto transaction = source->Start("test: write history");
        source->SetCurrentIndex(2);
        // The counts 5 and 1 are given only to show below that they are not kept.
        source->SetItem(
            std::vector<UndoItem>{{0, Action::Rename, Target::Photo, 5}, {1, Action::Process, Target::Photo, 1}});
        source->SetItem(std::vector<UndoStrDataRenameData>{{0, a, "first", "renamed"}});
        source->SetItem(std::vector<UndoStrDeleteData>{{0, b, DeletedStatus::NotDeleted, DeletedStatus::Deleted}});
        source->SetItem(std::vector<UndoStrFileRenameData>{{0, b, ioPath("/photos/a.jpg"), ioPath("/photos/ß.jpg")}});
        source->SetItem(std::vector<UndoStrImageProcessData>{
            {1, a, ioPath("/photos/Zürich/été.jpg"), ioPath("/photos/Zürich/été.jpg"), ioPath("5e2f")}});
        transaction->Commit();
    }
    Reopen();

    EXPECT_EQ(source->GetCurrentIndex(), 2u);
    auto const items = source->GetItems();
    ASSERT_EQ(items.size(), 2u);
    EXPECT_EQ(items[0].id, 0);
    EXPECT_EQ(items[0].action, Action::Rename);
    EXPECT_EQ(items[0].count, 0u) << "the count is not stored";
    EXPECT_EQ(items[1].action, Action::Process);

    auto const renames = source->GetStrDataRename();
    ASSERT_EQ(renames.size(), 1u);
    EXPECT_EQ(renames[0].old_value, "first");
    EXPECT_EQ(renames[0].new_value, "renamed");
    EXPECT_EQ(renames[0].item->path.utf8string(), "/photos/Zürich/été.jpg");
    // The model handed to SetItem had neither this id nor the date and file size checked below.
    // Reading a record therefore has to fill its item from the data row.
    EXPECT_EQ(renames[0].item->geo.geo_id, 77u);
    EXPECT_TRUE(renames[0].item->geo.place.isEmpty());
    EXPECT_EQ(renames[0].item->date_time, QDateTime(QDate(2020, 5, 6), QTime(7, 8, 9)));
    EXPECT_TRUE(renames[0].item->import_time.isValid());
    EXPECT_EQ(renames[0].item->file_size, 100u);

    auto const deletes = source->GetStrDelete();
    ASSERT_EQ(deletes.size(), 1u);
    EXPECT_EQ(deletes[0].item->id, "B");
    EXPECT_EQ(deletes[0].new_value, DeletedStatus::Deleted);

    auto const moves = source->GetStrFileRename();
    ASSERT_EQ(moves.size(), 1u);
    EXPECT_EQ(moves[0].new_value.utf8string(), "/photos/ß.jpg");

    auto const edits = source->GetStrImageProcess();
    ASSERT_EQ(edits.size(), 1u);
    EXPECT_EQ(edits[0].id_item, 1);
    EXPECT_EQ(edits[0].temp_path.utf8string(), "5e2f");
    EXPECT_EQ(edits[0].old_value.utf8string(), "/photos/Zürich/été.jpg");

    EXPECT_EQ(source->GetAllFolders(), std::vector<ioPath>{ioPath("/photos/Zürich")});
}

// After clearing from index 1, items 1 and 2 are gone and {0} is left. From 7 nothing is cleared.
struct ClearCase {
    char const* name;
    unsigned long from;
    std::vector<int> left;
};

// WithParamInterface adds only the parameter. TestWithParam would bring in a second
// ::testing::Test base beside the one from the fixture.
class UndoSourceClearTest : public UndoSourceTest, public ::testing::WithParamInterface<ClearCase> {};

TEST_P(UndoSourceClearTest, ClearsItemsFromTheIndexWithTheirRecordsAndStoresIt)
{
    auto const a = Photo("A", "a");
    source->SetItem(std::vector<UndoItem>{{0, Action::Remove, Target::Photo, 0},
                                          {1, Action::Remove, Target::Photo, 0},
                                          {2, Action::Remove, Target::Photo, 0}});
    source->SetItem(std::vector<UndoStrDeleteData>{{0, a, DeletedStatus::NotDeleted, DeletedStatus::Deleted},
                                                   {1, a, DeletedStatus::NotDeleted, DeletedStatus::Deleted},
                                                   {2, a, DeletedStatus::NotDeleted, DeletedStatus::Deleted}});
    source->ClearItemsFrom(GetParam().from);
    EXPECT_EQ(StoredItems(), GetParam().left);
    // Each item has exactly one delete record, so the two counts must agree; a larger number would
    // mean records without a header.
    EXPECT_EQ(source->GetStrDelete().size(), GetParam().left.size());
    // The index takes the given value even beyond the last item: clearing from 7 with three items
    // stores 7.
    EXPECT_EQ(source->GetCurrentIndex(), GetParam().from);
}

// The generator turns the names into test names, so they must be unique and hold only letters,
// digits or underscores.
INSTANTIATE_TEST_SUITE_P(Indexes, UndoSourceClearTest,
                         ::testing::Values(ClearCase{"All", 0, {}}, ClearCase{"Tail", 1, {0}},
                                           ClearCase{"BeyondTheLast", 7, {0, 1, 2}}),
                         [](auto const& info) { return std::string(info.param.name); });

TEST_F(UndoSourceTest, RewritingAHeaderDropsTheRecordsItNoLongerHolds)
{
    auto const a = Photo("A", "a");
    auto const b = Photo("B", "b");
    source->SetItem(std::vector<UndoItem>{{0, Action::Remove, Target::Photo, 0}});
    source->SetItem(std::vector<UndoStrDeleteData>{{0, a, DeletedStatus::NotDeleted, DeletedStatus::Deleted},
                                                   {0, b, DeletedStatus::NotDeleted, DeletedStatus::Deleted}});
    {
        auto transaction = source->Start("test: rewrite item");
        // Writing header 0 again drops both of its old delete records. The new record for B has to
        // follow, or it would be dropped as well.
        source->SetItem(std::vector<UndoItem>{{0, Action::Restore, Target::Photo, 0}});
        source->SetItem(std::vector<UndoStrDeleteData>{{0, b, DeletedStatus::Deleted, DeletedStatus::NotDeleted}});
        transaction->Commit();
    }
    Reopen();
    auto const deletes = source->GetStrDelete();
    ASSERT_EQ(deletes.size(), 1u);
    EXPECT_EQ(deletes[0].item->id, "B");
    EXPECT_EQ(deletes[0].new_value, DeletedStatus::NotDeleted);
    EXPECT_EQ(source->GetItems().at(0).action, Action::Restore);
}

TEST_F(UndoSourceTest, RecordsOfARemovedCatalogueItemGoWithIt)
{
    auto const a = Photo("A", "a");
    auto const b = Photo("B", "b");
    source->SetItem(std::vector<UndoItem>{{0, Action::Rename, Target::Photo, 0}});
    source->SetItem(std::vector<UndoStrDataRenameData>{{0, a, "a", "x"}, {0, b, "b", "y"}});
    // Removes the row behind the source's back. The rename record of A must disappear with it, or
    // reading would meet a record without an item.
    RunSql(*connection, "DELETE FROM data WHERE id = 'A'");
    auto const renames = source->GetStrDataRename();
    ASSERT_EQ(renames.size(), 1u);
    EXPECT_EQ(renames[0].item->id, "B");
}

TEST_F(UndoSourceTest, AFailedWriteReachesTheCallerLogsAndLeavesNothing)
{
    auto const a = Photo("A", "a");
    DataModel const stranger("ghost", "NOT-IN-CATALOGUE", ItemType::Photo);
    TestSupport::LogCapture log;
    // The valid record comes first, so a batch that was written only in part would leave a row
    // behind.
    std::vector<UndoStrDeleteData> records{{0, a, DeletedStatus::NotDeleted, DeletedStatus::Deleted},
                                           {0, stranger, DeletedStatus::NotDeleted, DeletedStatus::Deleted}};
    // Written in a call of its own before the failing one.
    source->SetItem(std::vector<UndoItem>{{0, Action::Remove, Target::Photo, 0}});
    EXPECT_THROW(source->SetItem(std::move(records)), Exception);
    EXPECT_TRUE(log.Contains("UndoBaseImpl: Undo items failed: ")) << "no ERROR line";
    // The move takes the vector's contents even though the call throws, so a caller that wants to
    // try again needs its own copy.
    EXPECT_TRUE(records.empty());
    EXPECT_TRUE(source->GetStrDelete().empty()) << "the row written before the failing one stayed";
}

TEST_F(UndoSourceTest, AFailedWriteInsideAnOpenTransactionRollsAllOfItBack)
{
    auto const a = Photo("A", "a");
    DataModel const stranger("ghost", "NOT-IN-CATALOGUE", ItemType::Photo);
    {
        auto transaction = source->Start("test: serialize");
        source->SetCurrentIndex(1);
        source->SetItem(std::vector<UndoItem>{{0, Action::Remove, Target::Photo, 0}});
        // The failure undoes more than this call: the index and the header written before it in
        // the same transaction go too.
        EXPECT_THROW(source->SetItem(std::vector<UndoStrDeleteData>{
                         {0, stranger, DeletedStatus::NotDeleted, DeletedStatus::Deleted}}),
                     Exception);
        // The commit after the failure neither throws nor brings anything back, so a caller learns
        // of the loss only from the exception above.
        transaction->Commit();
    }
    EXPECT_EQ(source->GetCurrentIndex(), 0u);
    EXPECT_TRUE(source->GetItems().empty());
}

TEST_F(UndoSourceTest, WritesJoinAStartedTransactionAndCommitOnlyWithIt)
{
    Photo("A", "a");
    {
        auto transaction = source->Start("test: abandoned");
        source->SetCurrentIndex(3);
        // The transaction ends here without Commit(), and both writes vanish when the scope is
        // left.
        source->SetItem(std::vector<UndoItem>{{0, Action::Remove, Target::Photo, 0}});
    }
    EXPECT_EQ(source->GetCurrentIndex(), 0u);
    EXPECT_TRUE(source->GetItems().empty());
    // With no transaction open the same call is stored by itself and survives reopening.
    source->SetCurrentIndex(3);
    Reopen();
    EXPECT_EQ(source->GetCurrentIndex(), 3u);
}

TEST_F(UndoSourceTest, AnEmptyPositionTableReadsAsZeroAndStaysEmpty)
{
    RunSql(*connection, "DELETE FROM undo_index");
    // Changes an existing position row but does not insert one. With the table empty the value 4
    // is lost without an error, and so is the 2 that ClearItemsFrom sets.
    source->SetCurrentIndex(4);
    source->ClearItemsFrom(2);
    EXPECT_EQ(source->GetCurrentIndex(), 0u);
    EXPECT_EQ(Count(*connection, "SELECT count(*) FROM undo_index"), 0);
}

TEST_F(UndoSourceTest, AFailedReadReachesTheCaller)
{
    RunSql(*connection, "DROP TABLE undo_str_image_process");
    // A missing table must raise an exception; an empty list would look like a history without
    // image edits.
    EXPECT_THROW(source->GetStrImageProcess(), Exception);
}

TEST_F(UndoSourceTest, ANewCatalogueHoldsPositionZeroAndNoHistory)
{
    EXPECT_EQ(source->GetCurrentIndex(), 0u);
    EXPECT_TRUE(source->GetItems().empty());
    EXPECT_TRUE(source->GetStrImageProcess().empty());
    EXPECT_TRUE(source->GetAllFolders().empty());
}

} // namespace
} // namespace Kelvor::Brisken::Test
