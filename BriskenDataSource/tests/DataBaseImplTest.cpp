/*
 * Tests the catalogue's data source through its public calls and checks the outcome in the return
 * values and by SQL on the same database. The fixture's handler plays the user: it records the
 * question asked before an add, answers it, and collects the items reported as added or restored.
 * Several tests add photos first and then clear the handler's lists, so that only the call under
 * test is counted. The cases run from adds, long ones included, through failures and rollback, the
 * analysis queue, samples, tags and updates to the cleanup at start and exit.
 */
#include "DataSourceFixture.h"

#include "BriskenDataSource/DataSource/DataSourceException.h"

#include "TestSupport/LogCapture.h"
#include "TestSupport/PhotoMaker.h"

#include <QFileInfo>
#include <QThread>

#include <chrono>
#include <future>
#include <map>
#include <set>

namespace Kelvor::Brisken::Test {

namespace {

// The number belongs to the pair of parent and child, so one photo can have different numbers
// under different parents.
int Number(IDataBaseConnection& connection, QString const& parent, QString const& child)
{
    return Count(connection, "SELECT num FROM child WHERE id = :id AND child = :child",
                 {{":id", parent}, {":child", child}});
}

} // namespace

using DataBaseImplTest = DataSourceFixture;

TEST_F(DataBaseImplTest, NewPhotosAreNumberedOnFromTheHighestChildAndQueued)
{
    DataModel const first = Photo("first.jpg");
    source->AddDataToParent(SystemID::AllPhotos, DataModels{first}, {});
    // The only child is moved to 5, which tells the highest number from the count of children: the
    // new photos have to get 6, 7 and 8, where a count would give 2, 3 and 4.
    source->UpdateChildPermutation(SystemID::AllPhotos, {{first.id, 5}});
    DataModels const photos = {Photo("p1.jpg"), Photo("p2.jpg"), Photo("p3.jpg")};
    // The first add has asked a question of its own, which must not be counted below.
    handler.questions.clear();

    EXPECT_EQ(source->AddDataToParent(SystemID::AllPhotos, photos, {}), DataModel::ToIds(photos));

    ASSERT_EQ(handler.questions.size(), 1u);
    EXPECT_EQ(handler.questions[0].total, 3u);
    EXPECT_EQ(handler.questions[0].present + handler.questions[0].archived + handler.questions[0].purged, 0u);
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(Number(*connection, SystemID::AllPhotos, photos[i].id), 6 + i);
    // Four and not three, as the first photo's entry is still queued with the same value. The four
    // photos share one folder, hence the single folder row.
    EXPECT_EQ(Rows("SELECT count(*) FROM process_queue WHERE value = 31"), 4);
    EXPECT_EQ(Rows("SELECT count(*) FROM data_folder"), 1);
}

TEST_F(DataBaseImplTest, AddingAgainLeavesLiveRestoresArchivedAndReplacesTombstones)
{
    DataModels const photos = {Photo("live.jpg"), Photo("archived.jpg"), Photo("gone.jpg")};
    source->AddDataToParent(SystemID::AllPhotos, photos, {});
    // Deleting archives a photo and leaves is_deleted at 1; deleting permanently keeps the row as
    // a tombstone with 2.
    source->DeleteData({photos[1].id});
    source->DeleteDataPermanently({photos[2].id});
    handler.questions.clear();
    handler.addedItems.clear();

    // The same names give the same paths but new ids, so the known photos can be recognised only
    // by their paths.
    DataModels again = {Photo("live.jpg"), Photo("archived.jpg"), Photo("gone.jpg")};
    auto const ids = source->AddDataToParent(SystemID::AllPhotos, again, {});

    ASSERT_EQ(handler.questions.size(), 1u);
    EXPECT_EQ(handler.questions[0].present, 1u);
    EXPECT_EQ(handler.questions[0].archived, 1u);
    EXPECT_EQ(handler.questions[0].purged, 1u);
    // The live photo is left out, the archived one comes back under its old id, and the tombstone
    // gives way to a row with the new id.
    EXPECT_EQ(ids, (IDataSource::IdList{photos[1].id, again[2].id}));
    ASSERT_EQ(handler.restoredItems.size(), 1u);
    EXPECT_EQ(handler.restoredItems[0].id, photos[1].id);
    EXPECT_EQ(Ids(handler.addedItems), Sorted({again[2].id}));
    // The tombstone's row is gone, which leaves one live row for each of the three paths.
    EXPECT_EQ(Rows("SELECT count(*) FROM data WHERE id = :id", {{":id", photos[2].id}}), 0);
    EXPECT_EQ(Rows("SELECT count(*) FROM data WHERE type = 0 AND is_deleted = 0"), 3);
}

TEST_F(DataBaseImplTest, DeclinedAddWritesNothingAndLogsNothing)
{
    DataModel const kept = Photo("kept.jpg");
    source->AddDataToParent(SystemID::AllPhotos, DataModels{kept}, {});
    // Leaves a tombstone, which an accepted add would replace; after a refusal it has to be there
    // unchanged.
    source->DeleteDataPermanently({kept.id});
    handler.answer = false;
    TestSupport::LogCapture errors;

    // A refusal comes back as an empty list and not as an exception, and it is not logged as a
    // failure.
    EXPECT_TRUE(source->AddDataToParent(SystemID::AllPhotos, {Photo("kept.jpg"), Photo("new.jpg")}, {}).empty());

    // The one row is that of kept.jpg, still with status 2; new.jpg was not written either.
    EXPECT_EQ(Rows("SELECT count(*) FROM data WHERE type = 0"), 1);
    EXPECT_EQ(Rows("SELECT is_deleted FROM data WHERE id = :id", {{":id", kept.id}}), 2);
    EXPECT_TRUE(errors.Lines().empty());
}

TEST_F(DataBaseImplTest, TheAddQuestionIsAskedWithoutTheCatalogueLock)
{
    // The reader thread's future outlives the question, so that a held lock fails the test
    // instead of hanging it.
    std::future<int> reader;
    bool otherThreadRead = false;
    // The future of std::async waits for its thread when it is destroyed. One local to this lambda
    // would hold up the question itself, and with it the lock that the thread might be waiting
    // for.
    handler.whileAsking = [&] {
        reader = std::async(std::launch::async, [&] { return source->GetChildrenCount(SystemID::AllPhotos); });
        // If the add held the lock, the five seconds would run out and the flag would stay false.
        otherThreadRead = reader.wait_for(std::chrono::seconds(5)) == std::future_status::ready;
    };
    source->AddDataToParent(SystemID::AllPhotos, DataModels{Photo("asked.jpg")}, {});
    // The lambda refers to local variables of this test, so it is taken out of the handler before
    // they go.
    handler.whileAsking = nullptr;
    ASSERT_EQ(handler.questions.size(), 1u);
    EXPECT_TRUE(otherThreadRead) << "another thread waited on the catalogue while the user was asked";
    // The read ran while the question was open, before the add had written its photo, so it finds
    // no child.
    EXPECT_EQ(reader.get(), 0);
}

TEST_F(DataBaseImplTest, FailingWritesReachTheCallerAndKeepNothing)
{
    DataModel const photo = Photo("one.jpg");
    source->AddDataToParent(SystemID::AllPhotos, DataModels{photo}, {});
    // A new path with an id that is already taken. It comes second in its list, so the failure
    // must also take back new.jpg, which is fine by itself.
    DataModel sameId = Photo("same-id.jpg");
    sameId.id = photo.id;
    struct Case {
        // The operation's name as the log has it, directly in front of " failed: ".
        char const* label;
        std::function<void()> call;
    } const cases[] = {
        {"DataBaseImpl: Add data",
         [&] {
             source->AddDataToParent(SystemID::AllPhotos, {Photo("new.jpg"), sameId}, {});
         }},
        {"DataBaseImpl: Add data", [&] { source->AddDataToParent("no such parent", DataModels{Album("x")}, {}); }},
        {"DataBaseImpl: Add children",
         [&] {
             source->AddChildrenToParents({{"no such parent", {photo.id}}});
         }},
        {"DataBaseImpl: Copy parents", [&] { source->CopyParents(photo.id, DataModels{DataModel("no such item")}); }},
    };
    // Taken once, before the loop, so each case is held against the same state and a row left by
    // one of them shows at once.
    int const before = Rows("SELECT count(*) FROM data") + Rows("SELECT count(*) FROM child");
    for (auto const& c : cases) {
        SCOPED_TRACE(c.label);
        TestSupport::LogCapture errors;
        EXPECT_THROW(c.call(), Exception);
        EXPECT_TRUE(errors.Contains(std::string(c.label) + " failed: "));
        EXPECT_EQ(Rows("SELECT count(*) FROM data") + Rows("SELECT count(*) FROM child"), before);
    }
}

// Lists longer than the part that one transaction writes: the add is still numbered, restored and
// reported as one add, and fails as one add.
class DataBaseImplLongAddTest : public DataSourceFixture {
protected:
    // The number is padded to four digits: index 7 gives p0007.jpg. A photo added beforehand under
    // such a name thus has the same path as its entry in the list.
    DataModels LongList(QString const& folder, int count)
    {
        DataModels photos;
        for (int i = 0; i < count; ++i)
            photos.push_back(Photo(QString("%1/p%2.jpg").arg(folder).arg(i, 4, 10, QChar('0'))));
        return photos;
    }
};

TEST_F(DataBaseImplLongAddTest, ALongAddIsNumberedRestoredAndReportedAsOneAdd)
{
    // These two come back as entries 10 and 300 of the long list, the first one live and the
    // second archived.
    DataModels const before = {Photo("many/p0010.jpg"), Photo("many/p0300.jpg")};
    source->AddDataToParent(SystemID::AllPhotos, before, {});
    source->DeleteData({before[1].id});
    // The live photo gets number 7, the highest, so the long add starts at 8.
    source->UpdateChildPermutation(SystemID::AllPhotos, {{before[0].id, 7}});
    handler.questions.clear();
    handler.addedItems.clear();
    DataModels const photos = LongList("many", 350);
    // The attribute belongs to the last photo, which shows that attributes reach the end of a long
    // list.
    IDataSource::AttributeMap attributes{{photos[349].id, {{4, "Camera"}}}};

    auto const ids = source->AddDataToParent(SystemID::AllPhotos, photos, attributes);

    ASSERT_EQ(handler.questions.size(), 1u);
    EXPECT_EQ(handler.questions[0].present, 1u);
    EXPECT_EQ(handler.questions[0].archived, 1u);
    // The 350 photos less the live one. From entry 10 on an id stands one place before its photo:
    // ids[10] is that of photo 11, and ids[299] that of photo 300, the restored one.
    ASSERT_EQ(ids.size(), 349u);
    EXPECT_EQ(ids[10], photos[11].id);
    EXPECT_EQ(ids[299], before[1].id);
    // The 349 ids less the restored photo, which is reported separately.
    EXPECT_EQ(handler.addedItems.size(), 348u);
    ASSERT_EQ(handler.restoredItems.size(), 1u);
    EXPECT_EQ(handler.restoredItems[0].id, before[1].id);
    // The restored photo keeps its edge and number; its number in the list is used up all the same.
    for (std::size_t i = 0; i < ids.size(); ++i) {
        // Place 298 has number 306 and place 300 has 308. The 307 between them would have been the
        // restored photo's, which stays at the 2 it got as the second photo of the first add.
        int const expected = i == 299 ? 2 : 8 + static_cast<int>(i);
        ASSERT_EQ(Number(*connection, SystemID::AllPhotos, ids[i]), expected) << i;
    }
    EXPECT_EQ(Rows("SELECT count(*) FROM data WHERE type = 0 AND is_deleted = 0"), 350);
    EXPECT_EQ(Rows("SELECT count(*) FROM data_attr WHERE id_data = :id AND value = 'Camera'",
                   {{":id", photos[349].id}}),
              1);
}

// Another thread that reads meanwhile gets the catalogue between the parts of a long add, not only
// once the add has ended, and the add is whole all the same.
TEST_F(DataBaseImplLongAddTest, AThreadReadingMeanwhileGetsInBetweenThePartsOfALongAdd)
{
    // Far more photos than the 350 of the other long adds, so that the reading thread has many
    // chances to get in.
    DataModels const photos = LongList("many", 1200);
    auto adding =
        std::async(std::launch::async, [&] { return source->AddDataToParent(SystemID::AllPhotos, photos, {}); });
    // The child counts that this thread reads while the other one adds.
    std::set<int> seen;
    // A wait of zero seconds only asks whether the add has finished, so the loop reads as often as
    // it can.
    while (adding.wait_for(std::chrono::seconds(0)) != std::future_status::ready)
        seen.insert(Rows("SELECT count(*) FROM child WHERE id = :id", {{":id", SystemID::AllPhotos}}));
    auto const ids = adding.get();

    ASSERT_EQ(ids.size(), photos.size());
    // 0 is the state before the add and 1200 the state after it. Any count that remains was read
    // in between, while the add was under way.
    seen.erase(0);
    seen.erase(static_cast<int>(photos.size()));
    EXPECT_FALSE(seen.empty()) << "the reads waited for the whole add";
    // The numbers have to run on without a gap over the whole list, however it was divided.
    int const first = Number(*connection, SystemID::AllPhotos, ids[0]);
    for (std::size_t i = 0; i < ids.size(); ++i)
        ASSERT_EQ(Number(*connection, SystemID::AllPhotos, ids[i]), first + static_cast<int>(i)) << i;
}

TEST_F(DataBaseImplLongAddTest, ALongAddThatFailsLateLeavesNothingOfItself)
{
    // one.jpg lends its id to the last photo of the long list, and p0100.jpg is archived so that
    // the add has something to restore before it fails.
    DataModels const before = {Photo("one.jpg"), Photo("many/p0100.jpg")};
    source->AddDataToParent(SystemID::AllPhotos, before, {});
    source->DeleteData({before[1].id});
    DataModels photos = LongList("many", 350);
    // The clash sits at the last entry, index 349, so the work done for the entries before it has
    // to be undone.
    photos.back().id = before[0].id;
    // Counts of what an add changes. The last one, of archived photos, would fall from 1 to 0 if
    // p0100.jpg stayed restored after the failure.
    auto const catalogue = [&] {
        return std::vector<int>{Rows("SELECT count(*) FROM data"), Rows("SELECT count(*) FROM child"),
                                Rows("SELECT count(*) FROM process_queue"), Rows("SELECT count(*) FROM data_folder"),
                                Rows("SELECT count(*) FROM data WHERE is_deleted = 1")};
    };
    auto const kept = catalogue();
    handler.addedItems.clear();
    TestSupport::LogCapture errors;

    EXPECT_THROW(source->AddDataToParent(SystemID::AllPhotos, photos, {}), Exception);

    EXPECT_TRUE(errors.Contains("DataBaseImpl: Add data failed: "));
    EXPECT_EQ(catalogue(), kept);
    // Photos of a failed add must not be reported as added, not even those of its earlier parts.
    EXPECT_TRUE(handler.addedItems.empty());
}

TEST_F(DataBaseImplTest, AFailedWriteInsideTheCallersTransactionRollsItBack)
{
    DataModel const photo = Photo("outer.jpg");
    source->AddDataToParent(SystemID::AllPhotos, DataModels{photo}, {});
    {
        // The deletion and the failing copy both run inside this transaction.
        auto outer = source->Start("test: outer");
        source->DeleteData({photo.id});
        EXPECT_THROW(source->CopyParents(photo.id, DataModels{DataModel("no such item")}), Exception);
        // The failed copy has already rolled the transaction back, so this commit neither throws
        // nor brings the deletion back: is_deleted is 0 below.
        outer->Commit();
    }
    EXPECT_EQ(Rows("SELECT is_deleted FROM data WHERE id = :id", {{":id", photo.id}}), 0);
}

TEST_F(DataBaseImplTest, ReadsInsideTheCallersTransactionLeaveItsWorkToCommit)
{
    DataModel const photo = Photo("kept-deleted.jpg");
    source->AddDataToParent(SystemID::AllPhotos, DataModels{photo}, {});
    QString const tag = AddTag("Kept");
    {
        auto outer = source->Start("test: outer");
        source->DeleteData({photo.id});
        // The archived photo still counts as a child. Ids come back in the order asked for, a
        // repeated one twice, and the unknown x is dropped.
        EXPECT_EQ(source->IsChildrenOf(SystemID::AllPhotos, {photo.id, "x", photo.id}),
                  (IDataSource::IdList{photo.id, photo.id}));
        EXPECT_FALSE(source->CheckTagged({photo.id}));
        EXPECT_TRUE(source->GetTags({photo.id}).empty());
        outer->Commit();
    }
    // The 1 shows that the deletion was committed; a read that had rolled the caller's transaction
    // back would have left 0.
    EXPECT_EQ(Rows("SELECT is_deleted FROM data WHERE id = :id", {{":id", photo.id}}), 1);
    EXPECT_FALSE(tag.isEmpty());
}

TEST_F(DataBaseImplTest, ReportingAnalysisKeepsKindsAskedForMeanwhileAndDropsGoneFiles)
{
    // The last argument says whether a file is made, so gone.jpg exists in the catalogue only.
    DataModel const present = Photo("present.jpg", 0, true);
    DataModel const gone = Photo("gone.jpg", 0, false);
    source->AddDataToParent(SystemID::AllPhotos, DataModels{present, gone}, {});
    auto queue = source->GetProcessQueue(10);
    ASSERT_EQ(queue.size(), 2u);
    // Asked for after the queue was read: the list in hand still says 31, while the stored entry
    // now holds 31 | 64 = 95.
    source->EnqueueProcess({ProcessQueueItem(present.id, 64, ioPath(), 0, 0)});

    source->SetQueueProcessed(std::move(queue));

    // Only the kinds reported are taken off, so 95 without 31 leaves 64. The photo without a file
    // has left the queue, but is not listed as processed below.
    auto const left = source->GetProcessQueue(10);
    ASSERT_EQ(left.size(), 1u);
    EXPECT_EQ(left[0].id, present.id);
    EXPECT_EQ(left[0].mode, 64);
    auto const done = source->GetProcessed({present.id, gone.id});
    ASSERT_EQ(done.size(), 1u);
    EXPECT_EQ(done[0].mode, 31);
    // 17 bytes is the size of the file that was made for present.jpg.
    EXPECT_EQ(done[0].fileSize, 17u);

    // Reporting the remaining kind empties the queue and adds to what is recorded as done: 31 | 64
    // = 95.
    source->SetQueueProcessed({ProcessQueueItem(present.id, 64, present.path, 0, 0)});
    EXPECT_TRUE(source->GetProcessQueue(10).empty());
    EXPECT_EQ(source->GetProcessed({present.id})[0].mode, 31 | 64);
}

TEST_F(DataBaseImplTest, QueueRequestsAddUp)
{
    DataModel const photo = Photo("queued.jpg", 0, true);
    source->AddDataToParent(SystemID::AllPhotos, DataModels{photo}, {});
    // Clears the 31 that the add has queued, so that the mode below comes from the two requests
    // alone.
    source->SetQueueProcessed(source->GetProcessQueue(10));
    source->EnqueueProcess({ProcessQueueItem(photo.id, 1, ioPath(), 0, 0)});
    // 1 and 4 come together as 5 in a single entry, and an id that the catalogue does not hold
    // gets no entry.
    source->EnqueueProcess(
        {ProcessQueueItem(photo.id, 4, ioPath(), 0, 0), ProcessQueueItem("unknown", 4, ioPath(), 0, 0)});
    auto const queue = source->GetProcessQueue(10);
    ASSERT_EQ(queue.size(), 1u);
    EXPECT_EQ(queue[0].mode, 5);
    // A limit of 0 means no entries, not an unlimited read.
    EXPECT_TRUE(source->GetProcessQueue(0).empty());
}

// The queue entry an add writes for an item it has just written is the one the general statement
// writes for that item: with no entry yet, with an entry left over, whatever the entry and the request hold.
TEST_F(DataBaseImplTest, TheAddsQueueEntryIsTheGeneralStatementsEntry)
{
    struct Case {
        int before; // -1: no entry
        int value;
    };
    // Covers a missing entry, an entry of 0, entries that hold all, some or none of the requested
    // bits, and a request of 0.
    std::vector<Case> const cases = {{-1, 31}, {-1, 0}, {0, 31}, {4, 31}, {31, 31},
                                     {96, 31}, {96, 1}, {5, 2},  {-1, 64}};
    DataModels photos;
    // Two photos for each case, eighteen for the nine: the even one gets the general statement and
    // the odd one after it the add's statement.
    for (std::size_t i = 0; i < 2 * cases.size(); ++i)
        photos.push_back(Photo(QString("queue%1.jpg").arg(i)));
    source->AddDataToParent(SystemID::AllPhotos, photos, {});
    // The -1 keeps a missing entry apart from an entry whose value is 0.
    QString const entry = "SELECT coalesce((SELECT value FROM process_queue WHERE id = :id), -1)";
    for (std::size_t i = 0; i < cases.size(); ++i) {
        QString const general = photos[2 * i].id;
        QString const added = photos[2 * i + 1].id;
        for (QString const& id : {general, added}) {
            // Takes away the entry that the add above has made, then puts the state of the case in
            // its place.
            RunSql(*connection, "DELETE FROM process_queue WHERE id = :id", {{":id", id}});
            if (cases[i].before >= 0)
                RunSql(*connection, "INSERT INTO process_queue(id, value) VALUES (:id, :value)",
                       {{":id", id}, {":value", cases[i].before}});
        }
        RunSql(*connection, DatabaseArtifact::InsertToProcessQueue, {{":id", general}, {":value", cases[i].value}});
        RunSql(*connection, DatabaseArtifact::InsertAddedToProcessQueue, {{":id", added}, {":value", cases[i].value}});
        EXPECT_EQ(Count(*connection, entry, {{":id", added}}), Count(*connection, entry, {{":id", general}})) << i;
        // The outcome is the bitwise or: 96 and 31 give 127, 5 and 2 give 7. A missing entry
        // counts as 0, so even the request of 0 has to write an entry, which then reads 0 and not
        // -1.
        EXPECT_EQ(Count(*connection, entry, {{":id", added}}),
                  (cases[i].before < 0 ? 0 : cases[i].before) | cases[i].value)
            << i;
    }
}

// A reader that goes on from the last entry it read, in small steps, meets the entries of the
// whole read once each and in its order, a re-queued one behind the others.
TEST_F(DataBaseImplTest, TheQueueReadOnFromAPlaceGivesTheWholeReadInItsOrder)
{
    DataModels photos;
    // The odd photos have no file, and the queue has to list them all the same.
    for (int i = 0; i < 7; ++i)
        photos.push_back(Photo(QString("q%1.jpg").arg(i), 0, i % 2 == 0));
    source->AddDataToParent(SystemID::AllPhotos, photos, {});
    // The bit 4 is already within the 31 of the entry, so the request changes the entry's place in
    // the queue and not its mode.
    source->EnqueueProcess({ProcessQueueItem(photos[2].id, 4, ioPath(), 0, 0)});
    auto const whole = source->GetProcessQueue(100);
    ASSERT_EQ(whole.size(), photos.size());

    std::vector<ProcessQueueItem> stepped;
    // 0 lies before the first entry. Seven entries in steps of 3 come as 3, 3 and 1, and the empty
    // fourth step ends the loop.
    for (std::int64_t after = 0;;) {
        auto const step = source->GetProcessQueueAfter(after, 3);
        if (step.empty())
            break;
        EXPECT_LE(step.size(), 3u);
        // Strictly greater, as the last entry read must not come again.
        for (auto const& item : step)
            EXPECT_GT(item.position, after);
        // The place is marked by the position of the last entry read, not by how many were read.
        after = step.back().position;
        stepped.insert(stepped.end(), step.begin(), step.end());
    }
    ASSERT_EQ(stepped.size(), whole.size());
    for (std::size_t i = 0; i < whole.size(); ++i) {
        EXPECT_EQ(stepped[i].id, whole[i].id) << i;
        EXPECT_EQ(stepped[i].mode, whole[i].mode) << i;
        EXPECT_EQ(stepped[i].path, whole[i].path) << i;
    }
    // The re-queued photo, third in the add, has moved to the end.
    EXPECT_EQ(whole.back().id, photos[2].id);
}

// A sample draws only live members of the album, each once, with their paths; a sample as large as
// the album gives all its live members, and every live member is drawn in some smaller sample.
TEST_F(DataBaseImplTest, AnAlbumsSampleHoldsOnlyItsLiveMembersWithTheirPaths)
{
    DataModels const photos = {Photo("s0.jpg"), Photo("s1.jpg"), Photo("s2.jpg"), Photo("s3.jpg"), Photo("s4.jpg")};
    source->AddDataToParent(SystemID::AllPhotos, photos, {});
    DataModel const album = Album("Sampled");
    source->AddDataToParent(SystemID::AllAlbums, DataModels{album}, {});
    // Four members, of which s3 is archived next. s4 stays outside, so finding it in a sample
    // would mean that the album was not respected.
    source->AddChildrenToParents({{album.id, {photos[0].id, photos[1].id, photos[2].id, photos[3].id}}});
    source->DeleteData({photos[3].id});
    std::map<QString, ioPath> const live = {{photos[0].id, photos[0].path},
                                            {photos[1].id, photos[1].path},
                                            {photos[2].id, photos[2].path}};

    // 10 is more than the album holds, so the sample has to be its three live members.
    auto const all = source->GetChildDataPathsSample(album.id, 10);
    std::map<QString, ioPath> whole;
    for (auto const& photo : all)
        whole[photo.id] = photo.path;
    // The map would hide a photo that was drawn twice, so the length of the list is compared as
    // well.
    EXPECT_EQ(all.size(), live.size());
    EXPECT_EQ(whole, live);

    std::set<QString> drawn;
    // With even draws of two out of three, a given photo is missed in one round with a chance of
    // 1/3, and in 200 rounds practically not at all.
    for (int round = 0; round < 200; ++round) {
        auto const sample = source->GetChildDataPathsSample(album.id, 2);
        ASSERT_EQ(sample.size(), 2u);
        EXPECT_NE(sample[0].id, sample[1].id);
        for (auto const& photo : sample) {
            ASSERT_EQ(live.count(photo.id), 1u) << photo.id.toStdString();
            EXPECT_EQ(photo.path, live.at(photo.id));
            drawn.insert(photo.id);
        }
    }
    EXPECT_EQ(drawn.size(), live.size());
}

TEST_F(DataBaseImplTest, ErasingGpsMatchesTheExactPath)
{
    // The two paths differ only in the case of one letter, which a comparison of lowered paths
    // could not tell apart.
    DataModel const upper = Photo("Case.jpg", BERLIN);
    DataModel const lower = Photo("case.jpg", BERLIN);
    source->AddDataToParent(SystemID::AllPhotos, DataModels{upper, lower}, {});
    source->EraseGPSInfo({lower.path});
    // The statement itself asks for NULL, because Rows could not be told apart here between NULL
    // and a place id of 0.
    EXPECT_EQ(Rows("SELECT count(*) FROM data WHERE id = :id AND geo_id IS NULL", {{":id", lower.id}}), 1);
    EXPECT_EQ(Rows("SELECT geo_id FROM data WHERE id = :id", {{":id", upper.id}}), int(BERLIN));
}

TEST_F(DataBaseImplTest, TagsAreAddedOnceCountedAndRemoved)
{
    DataModel const photo = Photo("tagged.jpg");
    DataModel const album = Album("Tagged album");
    source->AddDataToParent(SystemID::AllPhotos, DataModels{photo}, {});
    source->AddDataToParent(SystemID::AllAlbums, DataModels{album}, {});
    QString const sea = AddTag("Sea");
    QString const sun = AddTag("Sun");

    // The result counts the links newly made: one tag on two items gives 2, and the same call
    // again gives 0.
    EXPECT_EQ(source->AddTags({photo.id, album.id}, {sea}), 2);
    EXPECT_EQ(source->AddTags({photo.id, album.id}, {sea}), 0);
    EXPECT_EQ(source->AddTags({photo.id}, {sun}), 1);
    EXPECT_EQ(Sorted(source->GetTags({photo.id})), Sorted({sea, sun}));
    // Without items there is nothing to tag, and the empty list is no error.
    EXPECT_EQ(source->AddTags({}, {sea}), 0);

    // Archived tags no longer make the photo count as tagged, but GetTags still lists them.
    source->DeleteData({sea, sun});
    EXPECT_FALSE(source->CheckTagged({photo.id}));
    EXPECT_EQ(Sorted(source->GetTags({photo.id})), Sorted({sea, sun}));
    // Brought back so that the removals below deal with live tags.
    source->RestoreData({sea, sun});

    // Counts the links that were really removed, so the second call gives 0. The tag sun was not
    // named and stays.
    EXPECT_EQ(source->RemoveTagsFromData({photo.id, album.id}, {sea}), 2);
    EXPECT_EQ(source->RemoveTagsFromData({photo.id, album.id}, {sea}), 0);
    EXPECT_EQ(source->GetTags({photo.id}), IDataSource::IdList{sun});
}

TEST_F(DataBaseImplTest, UpdatesRewriteItemsAndAttributes)
{
    DataModel photo = Photo("update.jpg", BERLIN, true);
    source->AddDataToParent(SystemID::AllPhotos, DataModels{photo}, {});
    photo.name = "renamed";
    // An item without a place has to write NULL over the stored one.
    photo.geo = DataModel::GeoInfo();
    // A wrong size on purpose: the update takes the 17 bytes of the file on disk and not the value
    // in the item.
    photo.file_size = 1;
    source->UpdateData({photo});
    DataModel const stored = source->GetData(photo.id);
    EXPECT_EQ(stored.name, "renamed");
    EXPECT_EQ(stored.file_size, 17u);
    EXPECT_EQ(Rows("SELECT count(*) FROM data WHERE id = :id AND geo_id IS NULL", {{":id", photo.id}}), 1);
    EXPECT_EQ(stored.date_time, QDateTime(QDate(2021, 3, 4), QTime(5, 6, 7)));

    // With false only an attribute that is already there is changed, so this call stores nothing;
    // the next one, with true, adds it.
    source->SetDataAttributes({{photo.id, {{7, "a"}}}}, false);
    EXPECT_TRUE(source->GetDataAttribute(photo.id, 7).isEmpty());
    source->SetDataAttributes({{photo.id, {{7, "a"}}}, {"unknown", {{7, "b"}}}}, true);
    EXPECT_EQ(source->GetDataAttribute(photo.id, 7), "a");
    // The value exists by now, so false is enough to change it. Of two values for one attribute in
    // the same call, the later one stands.
    source->SetDataAttributes({{photo.id, {{7, "b"}, {7, "c"}}}}, false);
    EXPECT_EQ(source->GetDataAttribute(photo.id, 7), "c");
    // Even with true, an id that the catalogue does not hold gets no attribute.
    EXPECT_EQ(Rows("SELECT count(*) FROM data_attr WHERE id_data = 'unknown'"), 0);
}

TEST_F(DataBaseImplTest, UpdatesTakeAMissingTakenTimeFromTheFile)
{
    DataModel photo = Photo("exif.jpg");
    DataModel junk = Photo("junk.jpg", 0, true);
    // exif.jpg becomes a real image with a taken time, while junk.jpg is the fixture's 17-byte
    // file, which has none to give.
    TestSupport::WriteImage(TestSupport::QuadrantImage(16, 16), photo.path.toQString());
    TestSupport::WriteExif(photo.path.toQString(), {{"Photo", "DateTimeOriginal", "2019:07:08 09:10:11"}});
    source->AddDataToParent(SystemID::AllPhotos, DataModels{photo, junk}, {});
    // An invalid time is what makes the update look into the file.
    photo.date_time = QDateTime();
    junk.date_time = QDateTime();
    source->UpdateData({photo, junk});
    EXPECT_EQ(source->GetData(photo.id).date_time, QDateTime(QDate(2019, 7, 8), QTime(9, 10, 11)));
    // A file without a taken time leaves the time invalid; no other time is put in its place.
    EXPECT_FALSE(source->GetData(junk.id).date_time.isValid());
    EXPECT_EQ(source->GetData(junk.id).file_size, 17u);
}

TEST_F(DataBaseImplTest, CopiedParentsTakeTheSourcesNumbers)
{
    DataModels const photos = {Photo("src.jpg"), Photo("dst.jpg")};
    source->AddDataToParent(SystemID::AllPhotos, photos, {});
    DataModel const album = Album("Copy");
    source->AddDataToParent(SystemID::AllAlbums, DataModels{album}, {});
    source->AddChildrenToParents({{album.id, {photos[0].id}}});
    // dst.jpg already has a number of its own under All photos, which the copy replaces, so two
    // children of one parent can share a number.
    source->CopyParents(photos[0].id, {photos[1]});
    EXPECT_EQ(Number(*connection, album.id, photos[1].id), Number(*connection, album.id, photos[0].id));
    EXPECT_EQ(Number(*connection, SystemID::AllPhotos, photos[1].id),
              Number(*connection, SystemID::AllPhotos, photos[0].id));
}

TEST_F(DataBaseImplTest, RecentlyImportedPhotosOutsideAlbums)
{
    DataModels const photos = {Photo("new-in-album.jpg"), Photo("new-alone.jpg")};
    // A minute back, so that rounding of the import time cannot put the photos before the limit.
    QDateTime const before = QDateTime::currentDateTime().addSecs(-60);
    source->AddDataToParent(SystemID::AllPhotos, photos, {});
    DataModel const album = Album("Holds one");
    source->AddDataToParent(SystemID::AllAlbums, DataModels{album}, {});
    // Only the first photo goes into an album, so the second is the one that the look-up has to
    // give.
    source->AddChildrenToParents({{album.id, {photos[0].id}}});

    auto const recent = source->GetLastImportedNonAlbumedPhoto(before);
    // Being in All photos does not count as being in an album, although the catalogue gives it the
    // album type.
    EXPECT_EQ(Ids(recent), Sorted({photos[1].id}));
    ASSERT_FALSE(recent.empty());
    // Two minutes leave room for a slow run, while a mix-up of time zones would fall far outside
    // them.
    EXPECT_LE(std::abs(recent[0].import_time.secsTo(QDateTime::currentDateTime())), 120);
    // A limit one hour ahead lies after the import, so nothing qualifies.
    EXPECT_TRUE(source->GetLastImportedNonAlbumedPhoto(QDateTime::currentDateTime().addSecs(3600)).empty());
}

TEST_F(DataBaseImplTest, LookUpsThatFindNothing)
{
    // Asking for the item itself throws when there is none, whereas a missing parent, child or
    // constant gives an empty result.
    EXPECT_THROW(source->GetData(IDataSource::IdList{}), DataSourceNoDataException);
    EXPECT_THROW(source->GetType("no such item"), DataSourceNoDataException);
    EXPECT_EQ(source->GetParentData("no such item").id, QString());
    EXPECT_EQ(source->GetType(SystemID::AllPhotos), ItemType::Album);
    EXPECT_TRUE(source->RemoveChildren(SystemID::AllPhotos, {"no such item"}).empty());
    EXPECT_EQ(source->GetConstant("no such key"), QString());
}

TEST_F(DataBaseImplTest, CleanUpOnExitAndStart)
{
    DataModel const album = Album("New");
    // The add writes both attributes: the one for a new album has to go at exit, attribute 5 at
    // the next start.
    source->AddDataToParent(SystemID::AllAlbums, album, {{NEW_ALBUM_ATTRIBUTE, QString()}, {5, "five"}});
    // Makes sure that there is a row for the exit cleanup to remove.
    ASSERT_EQ(Rows("SELECT count(*) FROM data_attr WHERE id_data = :id AND id_attr = 0", {{":id", album.id}}), 1);
    // The album is archived by direct SQL and left without attribute 3. The exit cleanup has to
    // add that attribute, and the DELETE makes sure that the row found afterwards is a new one.
    RunSql(*connection, "UPDATE data SET is_deleted = 1 WHERE id = :id", {{":id", album.id}});
    RunSql(*connection, "DELETE FROM data_attr WHERE id_data = :id AND id_attr = 3", {{":id", album.id}});

    source->CleanupOnExit();
    EXPECT_EQ(Rows("SELECT count(*) FROM data_attr WHERE id_attr = 0"), 0);
    EXPECT_EQ(Rows("SELECT count(*) FROM data_attr WHERE id_data = :id AND id_attr = 3", {{":id", album.id}}), 1);
    source->CleanupOnStart();
    EXPECT_EQ(Rows("SELECT count(*) FROM data_attr WHERE id_attr = 5"), 0);
}

} // namespace Kelvor::Brisken::Test

namespace Kelvor::Brisken::Test {

// The hidden results that a killed save leaves beside a photo go at start; nothing else does.
TEST_F(DataBaseImplTest, StartCleanupRemovesOnlyLeftoversOfInterruptedSaves)
{
    DataModel const photo = Photo("IMG_1.jpg", 0, true);
    // The name fits the pattern of a leftover, but the photo is in the catalogue, so it has to
    // stay.
    DataModel const oddlyNamed = Photo(".brisken-edit-0abc-IMG_2.jpg", 0, true);
    source->AddDataToParent(SystemID::AllPhotos, DataModels{photo, oddlyNamed}, {});
    QString const photos = QFileInfo(photo.path.toQString()).absolutePath();
    // A folder beside that of the photos. No photo of the catalogue lies in it, so the cleanup
    // must leave its files alone.
    QString const elsewhere = QFileInfo(photos).absolutePath() + "/elsewhere";
    QDir().mkpath(elsewhere);
    // A directory with a fitting name stays too, as only files are removed.
    QDir().mkpath(photos + "/.brisken-edit-1f-folder");

    struct Case {
        QString folder;
        QString name;
        bool removed;
    };
    // A name goes if it starts with .brisken-edit-, followed by hex digits and a dash; what comes
    // after is free, so .keep at the end does not save it. The part xyz is not hex, IMG_1.jpg
    // right after the prefix has no such part, and a missing dot or text in front of the prefix
    // does not fit.
    std::vector<Case> const cases = {
        {photos, ".brisken-edit-9f3c02ab-IMG_1.jpg", true}, {photos, ".brisken-edit-1-IMG_9.heic", true},
        {photos, ".brisken-edit-xyz-IMG_1.jpg", false},     {photos, ".brisken-edit-IMG_1.jpg", false},
        {photos, "brisken-edit-9f3c-IMG_1.jpg", false},     {photos, ".brisken-edit-9f3c-IMG_1.jpg.keep", true},
        {photos, "IMG_1 .brisken-edit-9f3c-x.jpg", false},  {elsewhere, ".brisken-edit-9f3c02ab-IMG_1.jpg", false},
    };
    for (auto const& c : cases) {
        QFile file(c.folder + "/" + c.name);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly)) << c.name.toStdString();
        file.write("partial");
    }

    source->CleanupOnStart();

    // Each file is checked in both directions, so removing too much fails the test as surely as
    // removing too little.
    for (auto const& c : cases)
        EXPECT_EQ(QFileInfo::exists(c.folder + "/" + c.name), !c.removed) << (c.folder + "/" + c.name).toStdString();
    EXPECT_TRUE(photo.path.exists());
    EXPECT_TRUE(oddlyNamed.path.exists());
    EXPECT_TRUE(QFileInfo(photos + "/.brisken-edit-1f-folder").isDir());
}

} // namespace Kelvor::Brisken::Test
