/*
 * Checks that undo and redo bring files, catalogue rows and the stored history to the same state,
 * also after restarts, failed moves and interrupted edits. A test records a step between ItemStart
 * and ItemStop, calls UnDo or ReDo, and compares the disk, the tables and the logged events.
 * Failures are provoked with the rename hook, which refuses a move by returning false and has to
 * be cleared before later moves can succeed. Error reports need TurnEventLoop before they can be
 * checked. The last tests post an event to see that long steps keep the event loop turning.
 */
#include "UndoFixture.h"

#include "BriskenUtil/Util/Rename.h"
#include "BriskenUtil/Util/UndoFileHolder.h"

#include <QDirIterator>

#include <atomic>
#include <thread>

namespace Kelvor::Brisken::Test {
namespace {

using Action = IUndo::Action;
using Target = IUndo::Target;

// The two contents differ in length, 27 and 43 bytes, so the file_size column tells them apart as
// well as the bytes do.
QByteArray const ORIGINAL("original bytes of the photo");
QByteArray const EDITED("edited bytes, longer than the original ones");

// A new kind needs a case in Record, one in ExpectState and a value in the suite below.
enum class Kind { Delete, Restore, RenameTitle, RenameFile, EditInPlace };

struct StepCase {
    char const* name;
    Kind kind;
};

// One recorded step of each kind: after every undo and redo, also across restarts, the file on disk
// and the catalogue row are those of the state the step gives.
class UndoStepTest : public UndoTest, public ::testing::WithParamInterface<StepCase> {
protected:
    // Makes the change itself and also records it, because the Add calls for deletions and renames
    // just note what happened. The photo passed in carries the old state, which is what an undo
    // has to give back.
    void Record(DataModel const& photo)
    {
        switch (GetParam().kind) {
        case Kind::Delete:
            undo->ItemStart(Action::Remove, Target::Photo, false);
            source->DeleteData({photo.id});
            undo->AddDelete(photo, DeletedStatus::NotDeleted, DeletedStatus::Deleted);
            break;
        case Kind::Restore:
            // Deleted before the step starts, so this deletion is not part of it. Undoing the
            // restoring then has to delete the photo again.
            source->DeleteData({photo.id});
            undo->ItemStart(Action::Restore, Target::Photo, false);
            source->RestoreData({photo.id});
            undo->AddDelete(photo, DeletedStatus::Deleted, DeletedStatus::NotDeleted);
            break;
        case Kind::RenameTitle: {
            undo->ItemStart(Action::Rename, Target::Photo, false);
            undo->AddDataRename(photo, "Holiday");
            DataModel renamed = photo;
            renamed.name = "Holiday";
            source->UpdateData({renamed});
            break;
        }
        // The file is moved first and then recorded. The catalogue gets a new path and a new
        // title, and the undo has to take both back.
        case Kind::RenameFile: {
            undo->ItemStart(Action::Rename, Target::Photo, false);
            ioPath const target = FromQString(PhotoFolder() + "/renamed.jpg");
            Util::Rename(*locker, photo.path, target);
            undo->AddFileRename(photo, target);
            DataModel renamed = photo;
            renamed.path = target;
            renamed.name = "renamed";
            source->UpdateData({renamed});
            break;
        }
        case Kind::EditInPlace: {
            undo->ItemStart(Action::Process, Target::Photo, false);
            QString const result = PhotoFolder() + "/result.tmp";
            WriteFile(result, EDITED);
            // With false as the last argument the result replaces the photo at its own path.
            // Process moves the original to the undo folder and adds the record itself, so there
            // is no Add call here.
            UndoFileHolder holder(undo.get(), *locker, photo, FromQString(result), false);
            holder.Process();
            // GetData carries the size of the new file, which ExpectState compares with the
            // file_size column.
            source->UpdateData({holder.GetData()});
            break;
        }
        }
        undo->ItemStop(false);
    }

    // The flag changed means the side after the step, whatever the step does: for a deletion it
    // expects is_deleted 1, for a restoring 0.
    void ExpectState(DataModel const& photo, bool changed, char const* when)
    {
        SCOPED_TRACE(when);
        Row const row = RowOf(photo.id);
        switch (GetParam().kind) {
        case Kind::Delete:
            EXPECT_EQ(row.deleted, changed ? 1 : 0);
            break;
        case Kind::Restore:
            EXPECT_EQ(row.deleted, changed ? 0 : 1);
            break;
        case Kind::RenameTitle:
            EXPECT_EQ(row.name, changed ? "Holiday" : "photo");
            break;
        case Kind::RenameFile: {
            QString const expected = PhotoFolder() + (changed ? "/renamed.jpg" : "/photo.jpg");
            QString const other = PhotoFolder() + (changed ? "/photo.jpg" : "/renamed.jpg");
            EXPECT_EQ(row.path, expected);
            EXPECT_EQ(row.name, changed ? "renamed" : "photo");
            EXPECT_EQ(ReadFile(expected), ORIGINAL);
            // The other name has to be gone as well, otherwise a copy in place of a move would
            // pass.
            EXPECT_FALSE(QFile::exists(other));
            break;
        }
        case Kind::EditInPlace:
            EXPECT_EQ(ReadFile(PhotoFolder() + "/photo.jpg"), changed ? EDITED : ORIGINAL);
            EXPECT_EQ(row.size, qulonglong((changed ? EDITED : ORIGINAL).size()));
            // Holds on both sides. While the edit is in place the original is kept for the undo,
            // and after the undo the edited version is kept for the redo.
            EXPECT_EQ(UndoCopies().size(), 1) << "one kept version of the photo";
            break;
        }
    }
};

// The first restart happens with the step done and the second with it undone, so both stored
// positions are read back and then used.
TEST_P(UndoStepTest, StepIsUndoneRedoneAndUndoneAgainAfterReopening)
{
    DataModel const photo = AddPhoto("photo.jpg", ORIGINAL);
    Record(photo);
    ExpectState(photo, true, "recorded");
    ASSERT_TRUE(undo->IsUndoEnabled());
    EXPECT_EQ(undo->GetUndoItem().count, 1u);

    undo->UnDo();
    ExpectState(photo, false, "undone");
    undo->ReDo();
    ExpectState(photo, true, "redone");

    Reopen();
    ASSERT_TRUE(undo->IsUndoEnabled());
    EXPECT_FALSE(undo->IsRedoEnabled());
    EXPECT_EQ(undo->GetUndoItem().count, 1u);
    undo->UnDo();
    ExpectState(photo, false, "undone after reopening");

    Reopen();
    ASSERT_TRUE(undo->IsRedoEnabled());
    EXPECT_FALSE(undo->IsUndoEnabled());
    undo->ReDo();
    ExpectState(photo, true, "redone after reopening");
    // Undoes a step that was redone from a freshly loaded history, so the redo must also have left
    // a usable record.
    undo->UnDo();
    ExpectState(photo, false, "undone once more");
}

// The case name becomes part of the test name, where GoogleTest accepts letters, digits and
// underscores and wants each name once.
INSTANTIATE_TEST_SUITE_P(Kinds, UndoStepTest,
                         ::testing::Values(StepCase{"Delete", Kind::Delete}, StepCase{"Restore", Kind::Restore},
                                           StepCase{"RenameTitle", Kind::RenameTitle},
                                           StepCase{"RenameFile", Kind::RenameFile},
                                           StepCase{"EditInPlace", Kind::EditInPlace}),
                         [](auto const& info) { return std::string(info.param.name); });

// Requests are grouped by the status an item is to get, in the order not deleted, deleted, deleted
// permanently. Undo uses the old status of each record and redo the new one. For c, from Deleted
// to DeletedPermanently, undo therefore sends "delete" and redo "deletePermanently".
TEST_F(UndoTest, DeletionsAndRestoringsAreRequestedInOneBatchEachInStatusOrder)
{
    auto const a = AddPhoto("a.jpg", ORIGINAL);
    auto const b = AddPhoto("b.jpg", ORIGINAL);
    auto const c = AddPhoto("c.jpg", ORIGINAL);
    // Only b is really deleted, so that the undo has something to restore. For a and c the groups
    // follow from the recorded statuses, not from the catalogue.
    source->DeleteData({b.id});
    undo->ItemStart(Action::Remove, Target::Photo, false);
    undo->AddDelete(a, DeletedStatus::Deleted, DeletedStatus::NotDeleted);
    undo->AddDelete(b, DeletedStatus::NotDeleted, DeletedStatus::Deleted);
    undo->AddDelete(c, DeletedStatus::Deleted, DeletedStatus::DeletedPermanently);
    undo->ItemStop(false);
    undo->UnDo();
    // No event loop is turned before this check: the requests have to arrive while UnDo runs.
    ASSERT_EQ(receiver->requests.size(), 2u);
    EXPECT_EQ(receiver->requests[0].channel, "restore");
    EXPECT_EQ(receiver->requests[0].ids, std::vector<QString>{b.id});
    EXPECT_EQ(receiver->requests[1].channel, "delete");
    EXPECT_EQ(receiver->requests[1].ids, (std::vector<QString>{a.id, c.id})) << "c goes back to the archive";
    receiver->requests.clear();
    undo->ReDo();
    ASSERT_EQ(receiver->requests.size(), 3u);
    EXPECT_EQ(receiver->requests[0].channel, "restore");
    EXPECT_EQ(receiver->requests[0].ids, std::vector<QString>{a.id});
    EXPECT_EQ(receiver->requests[1].channel, "delete");
    EXPECT_EQ(receiver->requests[1].ids, std::vector<QString>{b.id});
    EXPECT_EQ(receiver->requests[2].channel, "deletePermanently");
    EXPECT_EQ(receiver->requests[2].ids, std::vector<QString>{c.id});
    // A redo, too, is sent with LaunchMode::Undo, and the record flag stays false, so that
    // replaying a step does not ask for a new one.
    for (auto const& request : receiver->requests) {
        EXPECT_EQ(request.mode, LaunchMode::Undo);
        EXPECT_FALSE(request.record);
    }
}

TEST_F(UndoTest, HandlersSeeTheNewStateInsideTheChangeNotification)
{
    // Notes what the journal answers at the moment of each notification. A notification sent
    // before the change took effect would give the old answer.
    struct Probe : UndoRecorder {
        explicit Probe(IUndo& u) : journal(u) {}
        void HandleChange(UndoRedoMode) override { seen.push_back(journal.IsUndoEnabled()); }
        IUndo& journal;
        std::vector<bool> seen;
    } probe(*undo);
    undo->RegisterEventHandler(&probe);
    // Registering the same handler twice must not notify it twice, or seen would hold six values
    // and not three.
    undo->RegisterEventHandler(&probe);
    auto const a = AddPhoto("a.jpg", ORIGINAL);
    undo->ItemStart(Action::Rename, Target::Photo, false);
    undo->AddDataRename(a, "x");
    undo->ItemStop(false);
    undo->UnDo();
    EXPECT_EQ(probe.seen, (std::vector<bool>{false, true, false})) << "once per pass, after the change";
    // The probe is a local object and the journal lives longer, so it has to be taken out before
    // the test returns. One call is enough in spite of the two registrations.
    undo->UnregisterEventHandler(&probe);
}

// Two renames get the ids 0 and 1. Undoing the second leaves it as the redo tail, and the deletion
// recorded next takes over id 1, so two steps remain and not three.
TEST_F(UndoTest, ANewStepCutsTheRedoTailInMemoryAndInTheCatalogue)
{
    auto const a = AddPhoto("a.jpg", ORIGINAL);
    for (QString const name : {"x", "y"}) {
        undo->ItemStart(Action::Rename, Target::Photo, false);
        undo->AddDataRename(a, name);
        undo->ItemStop(false);
    }
    undo->UnDo();
    undo->ItemStart(Action::Remove, Target::Photo, false);
    // The tail is gone as soon as the new step starts, before it has a record.
    EXPECT_FALSE(undo->IsRedoEnabled());
    undo->AddDelete(a, DeletedStatus::NotDeleted, DeletedStatus::Deleted);
    undo->ItemStop(false);
    EXPECT_EQ(undo->GetUndoItem().id, 1);
    EXPECT_EQ(undo->GetUndoItem().action, Action::Remove);
    Reopen();
    EXPECT_EQ(Count(*connection, "SELECT count(*) FROM undo_item"), 2);
    EXPECT_EQ(undo->GetUndoItem().action, Action::Remove);
    EXPECT_FALSE(undo->IsRedoEnabled());
}

TEST_F(UndoTest, CancelledAndEmptyStepsDoNotComeBackAfterARestart)
{
    auto const a = AddPhoto("a.jpg", ORIGINAL);
    auto const b = AddPhoto("b.jpg", ORIGINAL);
    undo->ItemStart(Action::Remove, Target::Photo, false);
    undo->AddDelete(a, DeletedStatus::NotDeleted, DeletedStatus::Deleted);
    undo->ItemStop(false);
    // The kept step is reopened, gets one more record and is then cancelled: it goes as a whole.
    undo->ItemStart(Action::Remove, Target::Photo, true);
    undo->AddDelete(b, DeletedStatus::NotDeleted, DeletedStatus::Deleted);
    // True cancels the step. The record of a was already stored by the earlier ItemStop, so it has
    // to be removed from the table too.
    undo->ItemStop(true);
    EXPECT_FALSE(undo->IsUndoEnabled());
    undo->ItemStart(Action::Rename, Target::Photo, false);
    // A step closed without records is dropped and leaves nothing to undo.
    undo->ItemStop(false);
    recorder->events.clear();
    Reopen();
    EXPECT_FALSE(undo->IsUndoEnabled());
    EXPECT_FALSE(undo->IsRedoEnabled());
    EXPECT_EQ(Count(*connection, "SELECT count(*) FROM undo_str_delete"), 0);
    // The position counts the steps that are done. With no step left it has to be 0, or the next
    // start would look for one.
    EXPECT_EQ(Count(*connection, "SELECT current_index FROM undo_index"), 0);
}

TEST_F(UndoTest, ADeletionAndItsRestoringInAReopenedStepCancelAndStayCancelledAfterARestart)
{
    auto const a = AddPhoto("a.jpg", ORIGINAL);
    auto const b = AddPhoto("b.jpg", ORIGINAL);
    undo->ItemStart(Action::Remove, Target::Photo, false);
    undo->AddDelete(a, DeletedStatus::NotDeleted, DeletedStatus::Deleted);
    undo->AddDelete(b, DeletedStatus::NotDeleted, DeletedStatus::Deleted);
    undo->ItemStop(false);
    // True reopens the last step and does not start a new one, so the restoring of a meets its
    // deletion in the same step.
    undo->ItemStart(Action::Remove, Target::Photo, true);
    undo->AddDelete(a, DeletedStatus::Deleted, DeletedStatus::NotDeleted);
    // The pair for a is gone but the count still says 2. After the restart it is 1, the number of
    // records that are left.
    EXPECT_EQ(undo->GetUndoItem().count, 2u) << "annihilation leaves the count";
    undo->ItemStop(false);
    Reopen();
    auto const ids = Column(*connection, "SELECT id_data FROM undo_str_delete");
    EXPECT_EQ(ids, QStringList{b.id});
    EXPECT_EQ(undo->GetUndoItem().count, 1u);
}

TEST_F(UndoTest, AFileMovedAwayFailsItsRecordAloneAndIsReportedAfterTheEventLoopTurned)
{
    std::vector<DataModel> photos;
    undo->ItemStart(Action::Rename, Target::Photo, false);
    for (QString const name : {"a", "b", "c"}) {
        auto const photo = AddPhoto(name + ".jpg", ORIGINAL);
        ioPath const target = FromQString(PhotoFolder() + "/" + name + "-renamed.jpg");
        Util::Rename(*locker, photo.path, target);
        undo->AddFileRename(photo, target);
        photos.push_back(photo);
    }
    undo->ItemStop(false);
    // Moves b out of the photo folder, so the undo does not find the file it has to rename back.
    ASSERT_TRUE(QFile::rename(PhotoFolder() + "/b-renamed.jpg", m_dir.File("elsewhere.jpg")));
    recorder->events.clear();
    undo->UnDo();
    // The error is not among the events yet. It is posted and arrives when the event loop turns
    // below.
    EXPECT_EQ(recorder->events, (std::vector<std::string>{"before 1", "after 1", "change 0", "change 1"}));
    TurnEventLoop();
    // Mode 1, one failed record, empty message.
    EXPECT_EQ(recorder->events.back(), "error 1 1 ");
    EXPECT_TRUE(QFile::exists(PhotoFolder() + "/a.jpg"));
    EXPECT_TRUE(QFile::exists(PhotoFolder() + "/c.jpg"));
    EXPECT_FALSE(undo->IsUndoEnabled()) << "the failed record is gone, the applied ones are undone";
    ASSERT_TRUE(undo->IsRedoEnabled());
    // Of three records the two that were applied can be redone. The failed one has left the step,
    // and further down the table also holds two.
    EXPECT_EQ(undo->GetRedoItem().count, 2u);
    Reopen();
    EXPECT_EQ(Count(*connection, "SELECT count(*) FROM undo_str_file_rename"), 2);
}

TEST_F(UndoTest, AFailedUndoOfAnEditKeepsThePhotoItsCopyAndItsRecord)
{
    auto const photo = AddPhoto("photo.jpg", ORIGINAL);
    undo->ItemStart(Action::Process, Target::Photo, false);
    WriteFile(PhotoFolder() + "/result.tmp", EDITED);
    UndoFileHolder holder(undo.get(), *locker, photo, FromQString(PhotoFolder() + "/result.tmp"), false);
    holder.Process();
    undo->ItemStop(false);
    // The one file in the undo folder is the kept original. Its path is taken before the undo,
    // because the hook recognises the move by it.
    QString const copy = UndoFolder() + "/" + UndoCopies().value(0);

    // The kept copy cannot come back: the edited photo has already been put away when that fails.
    Util::SetRenameAttemptHook([copy](ioPath const& from, ioPath const&) { return from.toQString() != copy; });
    // The undo first puts the edited photo away and then fails to bring back the original, so it
    // has to return the edited photo to its place.
    undo->UnDo();
    Util::SetRenameAttemptHook({});
    TurnEventLoop();
    EXPECT_EQ(recorder->events.back(), "error 1 1 ");
    EXPECT_EQ(ReadFile(PhotoFolder() + "/photo.jpg"), EDITED) << "the photo is as it was";
    EXPECT_EQ(ReadFile(copy), ORIGINAL) << "the only copy of the original is kept";
    EXPECT_EQ(UndoCopies().size(), 1);
    // Unlike the rename whose file had gone, this record stays in the history, because the kept
    // copy is still there for another try.
    ASSERT_TRUE(undo->IsUndoEnabled());

    Reopen();
    EXPECT_EQ(Count(*connection, "SELECT count(*) FROM undo_str_image_process"), 1);
    // The hook is cleared, so the same record, now read from the database, can be undone.
    undo->UnDo();
    EXPECT_EQ(ReadFile(PhotoFolder() + "/photo.jpg"), ORIGINAL);
}

// A retried undo applies only the record that failed; the others are not swapped back, and redoing to
// the end gives every edit again.
TEST_F(UndoTest, RetryingAPartlyFailedUndoAppliesOnlyWhatFailed)
{
    std::vector<DataModel> photos;
    undo->ItemStart(Action::Process, Target::Photo, false);
    for (QString const name : {"a", "b", "c"}) {
        // The name is part of the content, so a file that ends up at the path of another photo is
        // noticed too.
        photos.push_back(AddPhoto(name + ".jpg", ORIGINAL + name.toUtf8()));
        WriteFile(PhotoFolder() + "/result.tmp", EDITED + name.toUtf8());
        // The holder lives for one round of the loop. Process has moved result.tmp away by then,
        // so the next round can write it anew.
        UndoFileHolder holder(undo.get(), *locker, photos.back(), FromQString(PhotoFolder() + "/result.tmp"), false);
        holder.Process();
    }
    undo->ItemStop(false);
    auto const bytes = [&](QString const& name) { return ReadFile(PhotoFolder() + "/" + name + ".jpg"); };
    // The kept original of b cannot come back (the edited b going back to its place still can).
    Util::SetRenameAttemptHook([this](ioPath const& from, ioPath const& to) {
        QString const source = from.toQString();
        // Refuses a move only when it leaves the undo folder, its file does not end in ".1" and it
        // goes to b.jpg. The edited version that was put away ends in ".1", so it passes and the
        // failed undo can return it.
        return !(source.startsWith(UndoFolder()) && !source.endsWith(".1") && to.toQString().endsWith("/b.jpg"));
    });
    undo->UnDo();
    Util::SetRenameAttemptHook({});
    TurnEventLoop();
    ASSERT_EQ(recorder->events.back(), "error 1 1 ");
    ASSERT_EQ(bytes("b"), EDITED + "b");

    // The records of a and c are already undone. If the retry applied them again, they would be
    // swapped back to the edited versions.
    undo->UnDo();
    EXPECT_EQ(bytes("a"), ORIGINAL + "a");
    EXPECT_EQ(bytes("b"), ORIGINAL + "b");
    EXPECT_EQ(bytes("c"), ORIGINAL + "c");
    EXPECT_FALSE(undo->IsUndoEnabled());

    Reopen();
    // A loop, so that the test does not depend on how many steps the partly failed undo and its
    // retry left to redo.
    while (undo->IsRedoEnabled())
        undo->ReDo();
    EXPECT_EQ(bytes("a"), EDITED + "a");
    EXPECT_EQ(bytes("b"), EDITED + "b");
    EXPECT_EQ(bytes("c"), EDITED + "c");
    EXPECT_EQ(UndoCopies().size(), 3) << "every original is still kept";
}

// Reset drops the whole history, while PurgeTheItem calls Cleanup with the id of the photo and
// drops the records of that one.
enum class LetGo { Reset, PurgeTheItem };

struct SaveAsNewCase {
    char const* name;
    LetGo letGo;
    bool undone;
};

class SaveAsNewTest : public UndoTest, public ::testing::WithParamInterface<SaveAsNewCase> {};

// Saving an edit as a new file leaves the original the user's file: it stays at its path, and letting
// the history go (done or undone) never deletes it.
TEST_P(SaveAsNewTest, TheOriginalStaysAndOutlivesTheHistory)
{
    auto const photo = AddPhoto("photo.jpg", ORIGINAL);
    QString const result = PhotoFolder() + "/photo-edited.jpg";
    undo->ItemStart(Action::Process, Target::Photo, false);
    WriteFile(result, EDITED);
    // With true as the last argument the result stays at its own path and the photo is not
    // replaced. The catalogue item then points to the new file.
    UndoFileHolder holder(undo.get(), *locker, photo, FromQString(result), true);
    holder.Process();
    source->UpdateData({holder.GetData()});
    undo->ItemStop(false);
    EXPECT_EQ(ReadFile(PhotoFolder() + "/photo.jpg"), ORIGINAL);
    if (GetParam().undone) {
        undo->UnDo();
        EXPECT_EQ(RowOf(photo.id).path, PhotoFolder() + "/photo.jpg");
        // The undo takes the new file away from its path as well, so the item and the folder are
        // back to the original alone.
        EXPECT_FALSE(QFile::exists(result));
    }

    if (GetParam().letGo == LetGo::Reset)
        undo->Reset(true);
    else
        undo->Cleanup({photo.id});
    // The next start looks through the undo files again, so the original has to survive that as
    // well as the call above.
    Reopen();

    EXPECT_EQ(ReadFile(PhotoFolder() + "/photo.jpg"), ORIGINAL);
}

// Both ways of letting go are combined with both sides of the step, since a different file is the
// spare one on each side.
INSTANTIATE_TEST_SUITE_P(Ways, SaveAsNewTest,
                         ::testing::Values(SaveAsNewCase{"ResetDone", LetGo::Reset, false},
                                           SaveAsNewCase{"ResetUndone", LetGo::Reset, true},
                                           SaveAsNewCase{"PurgeDone", LetGo::PurgeTheItem, false},
                                           SaveAsNewCase{"PurgeUndone", LetGo::PurgeTheItem, true}),
                         [](auto const& info) { return std::string(info.param.name); });

struct ReplacementCase {
    char const* name;
    int nameBytes;
    bool fails;
};

class ReplacementTest : public UndoTest, public ::testing::WithParamInterface<ReplacementCase> {
protected:
    // Every file below the photo folder, hidden ones and those of hidden folders included.
    QStringList AllFiles() const
    {
        // Paths are relative to the photo folder: mid cuts off the folder and the slash. Hidden
        // entries are needed because the name of the undo folder starts with a dot.
        QStringList files;
        QDirIterator it(PhotoFolder(), QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
        while (it.hasNext())
            files << it.next().mid(PhotoFolder().size() + 1);
        return files;
    }
};

// Replacing a photo by its edit, under a short or a 250-byte name: a replacement that fails leaves the
// photo as it was at its path and no undo step; one that succeeds is undone.
TEST_P(ReplacementTest, APhotoIsReplacedOrLeftAsItWasWithoutAPhantomStep)
{
    // The length includes ".jpg", so 9 gives "nnnnn.jpg" and 250 gives 246 letters and the suffix.
    // With the usual limit of 255 bytes for a file name, 250 leaves little room for a kept name
    // made by adding to it.
    QString const name = QString(GetParam().nameBytes - 4, 'n') + ".jpg";
    auto const photo = AddPhoto(name, ORIGINAL);
    QString const result = PhotoFolder() + "/result.tmp";
    WriteFile(result, EDITED);
    // Only the move of the result is refused. The original can still be put away, so the failure
    // comes in the middle of the replacement and the original has to be brought back.
    if (GetParam().fails)
        Util::SetRenameAttemptHook([&](ioPath const& from, ioPath const&) { return from.toQString() != result; });

    undo->ItemStart(Action::Process, Target::Photo, false);
    {
        UndoFileHolder holder(undo.get(), *locker, photo, FromQString(result), false);
        if (GetParam().fails)
            EXPECT_THROW(holder.Process(), Util::ExceptionRename);
        else
            holder.Process();
    }
    // The step is closed without a record that counts, so it must vanish like an empty one.
    undo->ItemStop(false);
    Util::SetRenameAttemptHook({});

    if (GetParam().fails) {
        EXPECT_EQ(ReadFile(photo.path.toQString()), ORIGINAL);
        EXPECT_FALSE(undo->IsUndoEnabled()) << "the failed edit left a step to undo";
        // Nothing but the photo may be left, neither a kept copy nor result.tmp, which this test
        // does not remove itself.
        EXPECT_EQ(AllFiles(), QStringList{name});
        Reopen();
        EXPECT_FALSE(undo->IsUndoEnabled());
        return;
    }
    EXPECT_EQ(ReadFile(photo.path.toQString()), EDITED);
    EXPECT_EQ(AllFiles().size(), 2) << "the photo and its kept original: " << AllFiles().join(", ").toStdString();
    ASSERT_TRUE(undo->IsUndoEnabled());
    undo->UnDo();
    EXPECT_EQ(ReadFile(photo.path.toQString()), ORIGINAL);
}

INSTANTIATE_TEST_SUITE_P(Names, ReplacementTest,
                         ::testing::Values(ReplacementCase{"Short", 9, false}, ReplacementCase{"ShortFails", 9, true},
                                           ReplacementCase{"Long", 250, false},
                                           ReplacementCase{"LongFails", 250, true}),
                         [](auto const& info) { return std::string(info.param.name); });

// What the next start finds at the path of the photo. EditedAndRecorded means that a finished edit
// also left a kept original in the undo folder.
enum class Photo { Missing, Original, Edited, EditedAndRecorded };

// One situation after a kill. keptStays tells whether the link file must still exist after the
// start, and besidePhoto places it next to the photo and not at the path GetKeepPath gives.
struct KeptCase {
    char const* name;
    Photo photo;
    bool keptStays;
    bool besidePhoto = false; // as earlier versions kept it
};

class KeptOriginalTest : public UndoTest, public ::testing::WithParamInterface<KeptCase> {};

// The safety link of an original that a killed edit left is resolved at the next start: it is put back
// when the photo is missing, and removed only when another copy (the photo, its kept undo copy) holds
// the same bytes.
TEST_P(KeptOriginalTest, TheNextStartResolvesTheLinkOfAKilledEdit)
{
    auto const photo = AddPhoto("photo.jpg", ORIGINAL);
    QString const path = photo.path.toQString();
    QString const kept = GetParam().besidePhoto
                             ? PhotoFolder() + "/.photo.jpg.0b6e3a52-37d4-4c1e-9a51-5d0c2f7e8a41.keep"
                             : UndoFileHolder::GetKeepPath(photo.path).toQString();
    // A real edit, so that the undo folder holds the same bytes as the link written below and
    // makes the link superfluous.
    if (GetParam().photo == Photo::EditedAndRecorded) {
        undo->ItemStart(Action::Process, Target::Photo, false);
        WriteFile(PhotoFolder() + "/result.tmp", EDITED);
        UndoFileHolder holder(undo.get(), *locker, photo, FromQString(PhotoFolder() + "/result.tmp"), false);
        holder.Process();
        undo->ItemStop(false);
    }
    // The files are arranged while no history is open, as a killed process would have left them.
    // Open then runs the resolving.
    Close();
    // Without an edit before, the folder of the link may not exist yet.
    QDir().mkpath(QFileInfo(kept).path());
    WriteFile(kept, ORIGINAL);
    if (GetParam().photo == Photo::Missing)
        QFile::remove(path);
    if (GetParam().photo == Photo::Edited)
        WriteFile(path, EDITED);

    Open();

    // A missing photo gets the original back from the link. An edited photo must not be
    // overwritten, even when the link holds the only original.
    EXPECT_EQ(ReadFile(path),
              GetParam().photo == Photo::Missing || GetParam().photo == Photo::Original ? ORIGINAL : EDITED);
    EXPECT_EQ(QFile::exists(kept), GetParam().keptStays);
    if (GetParam().keptStays) {
        EXPECT_EQ(ReadFile(kept), ORIGINAL);
    }
    if (GetParam().photo != Photo::EditedAndRecorded)
        return;
    // Shows that removing the link left the undo copy alone: the original still comes back from
    // there.
    undo->UnDo();
    EXPECT_EQ(ReadFile(path), ORIGINAL);
}

// In OnlyCopyOfTheOriginal the photo holds the edited bytes and no step was recorded, so no other
// file has the original bytes and the link stays.
INSTANTIATE_TEST_SUITE_P(Photos, KeptOriginalTest,
                         ::testing::Values(KeptCase{"PhotoMissing", Photo::Missing, false},
                                           KeptCase{"SameBytesAsThePhoto", Photo::Original, false},
                                           KeptCase{"OnlyCopyOfTheOriginal", Photo::Edited, true},
                                           KeptCase{"SameBytesAsTheUndoCopy", Photo::EditedAndRecorded, false},
                                           KeptCase{"BesideAMissingPhoto", Photo::Missing, false, true},
                                           KeptCase{"BesideTheOnlyCopy", Photo::Edited, true, true}),
                         [](auto const& info) { return std::string(info.param.name); });

TEST_F(UndoTest, AnEditInterruptedBetweenItsMovesGetsTheOriginalBackAtTheNextStart)
{
    auto const photo = AddPhoto("photo.jpg", ORIGINAL);
    undo->ItemStart(Action::Process, Target::Photo, false);
    // This call alone moves the original to the undo folder and records it. It is the first half
    // of what UndoFileHolder::Process does, and the result is left out on purpose.
    undo->AddImageProcess(photo, photo.path);
    // Killed here: the original is kept and recorded, the result never arrived.
    Close();
    EXPECT_FALSE(QFile::exists(PhotoFolder() + "/photo.jpg"));
    Open();
    // The start finds a record whose photo is missing, moves the kept original back and drops the
    // record. The step is then empty and goes too.
    EXPECT_EQ(ReadFile(PhotoFolder() + "/photo.jpg"), ORIGINAL);
    EXPECT_FALSE(undo->IsUndoEnabled());
    EXPECT_EQ(Count(*connection, "SELECT count(*) FROM undo_str_image_process"), 0);
    EXPECT_TRUE(UndoCopies().isEmpty());
}

// Where the batch stops. With secondMoveFails the original of b cannot be put away, so its edit
// fails before the photo is touched.
struct PlannedCase {
    char const* name;
    bool stepClosed; // false: the process was killed after the first photo was put in place
    bool secondMoveFails;
};

class PlannedEditsTest : public UndoTest, public ::testing::WithParamInterface<PlannedCase> {};

// The records of a batch commit are stored ahead in one write. A commit that stops after its first
// photo (killed, or its next photo's original cannot move) leaves the other photos their originals
// and, after the next start, only the first photo's record, whose undo brings its original back.
TEST_P(PlannedEditsTest, OnlyTheEditsThatStartedStayRecorded)
{
    std::vector<DataModel> photos;
    std::vector<std::pair<DataModel, ioPath>> edits;
    for (auto const* name : {"a.jpg", "b.jpg", "c.jpg"}) {
        photos.push_back(AddPhoto(name, ORIGINAL));
        // Each edit is paired with the path of the photo itself, which means a replacement in
        // place.
        edits.emplace_back(photos.back(), photos.back().path);
    }
    undo->ItemStart(Action::Process, Target::Photo, false);
    // Three records are announced before any file has moved. Those of b and c have no kept
    // original yet, and the next start has to tell them from the record of a.
    undo->PlanImageProcesses(edits);
    WriteFile(PhotoFolder() + "/a.tmp", EDITED);
    // The holder is a temporary and is destroyed at the end of this statement, before the next
    // edit starts.
    UndoFileHolder(undo.get(), *locker, photos[0], FromQString(PhotoFolder() + "/a.tmp"), false).Process();
    if (GetParam().secondMoveFails) {
        // The hook looks at the source of the move, so it stops b.jpg on its way to the undo
        // folder. A move of b.tmp to b.jpg would not be refused.
        Util::SetRenameAttemptHook(
            [](ioPath const& from, ioPath const&) { return !from.toQString().endsWith("b.jpg"); });
        WriteFile(PhotoFolder() + "/b.tmp", EDITED);
        EXPECT_ANY_THROW(
            UndoFileHolder(undo.get(), *locker, photos[1], FromQString(PhotoFolder() + "/b.tmp"), false).Process());
        Util::SetRenameAttemptHook({});
    }
    // Without ItemStop the history is closed with the step still open, and the next start sees
    // just what was stored up to then.
    if (GetParam().stepClosed)
        undo->ItemStop(false);
    Reopen();

    EXPECT_EQ(ReadFile(PhotoFolder() + "/a.jpg"), EDITED);
    EXPECT_EQ(ReadFile(PhotoFolder() + "/b.jpg"), ORIGINAL);
    EXPECT_EQ(ReadFile(PhotoFolder() + "/c.jpg"), ORIGINAL);
    // Of the three planned records only the one of a is left, and the count of the step follows
    // it: 1 and not 3.
    EXPECT_EQ(Count(*connection, "SELECT count(*) FROM undo_str_image_process"), 1);
    EXPECT_EQ(UndoCopies().size(), 1);
    ASSERT_TRUE(undo->IsUndoEnabled());
    EXPECT_EQ(undo->GetUndoItem().count, 1u);
    undo->UnDo();
    EXPECT_EQ(ReadFile(PhotoFolder() + "/a.jpg"), ORIGINAL);
}

INSTANTIATE_TEST_SUITE_P(Ends, PlannedEditsTest,
                         ::testing::Values(PlannedCase{"StepClosed", true, false}, PlannedCase{"Killed", false, false},
                                           PlannedCase{"NextMoveFailedThenStepClosed", true, true},
                                           PlannedCase{"NextMoveFailedThenKilled", false, true}),
                         [](auto const& info) { return std::string(info.param.name); });

TEST_F(UndoTest, AnEditWhoseCopyCannotBeMadeLeavesThePhotoAndNoRecord)
{
    auto const photo = AddPhoto("photo.jpg", ORIGINAL);
    undo->ItemStart(Action::Process, Target::Photo, false);
    // Here the first move fails, the one that puts the original away. In ReplacementTest it is the
    // second one, which brings the result.
    Util::SetRenameAttemptHook(
        [](ioPath const& from, ioPath const&) { return !from.toQString().endsWith("photo.jpg"); });
    WriteFile(PhotoFolder() + "/result.tmp", EDITED);
    {
        UndoFileHolder holder(undo.get(), *locker, photo, FromQString(PhotoFolder() + "/result.tmp"), false);
        EXPECT_ANY_THROW(holder.Process());
    }
    Util::SetRenameAttemptHook({});
    undo->ItemStop(false);
    EXPECT_EQ(ReadFile(PhotoFolder() + "/photo.jpg"), ORIGINAL);
    EXPECT_FALSE(undo->IsUndoEnabled());
    EXPECT_EQ(Count(*connection, "SELECT count(*) FROM undo_str_image_process"), 0);
    // The header of the step must not be stored either, or the history would show a step without
    // content.
    EXPECT_EQ(Count(*connection, "SELECT count(*) FROM undo_item"), 0);
}

// Step 0 holds a alone and step 1 holds a and b. Purging a empties step 0, which is dropped, and
// step 1 moves up to id 0 with the record of b.
TEST_F(UndoTest, CleanupRemovesTheRecordsOfPurgedItemsAndTheStepsLeftEmpty)
{
    auto const a = AddPhoto("a.jpg", ORIGINAL);
    auto const b = AddPhoto("b.jpg", ORIGINAL);
    undo->ItemStart(Action::Rename, Target::Photo, false);
    undo->AddDataRename(a, "x");
    undo->ItemStop(false);
    undo->ItemStart(Action::Rename, Target::Photo, false);
    undo->AddDataRename(a, "y");
    undo->AddDataRename(b, "z");
    undo->ItemStop(false);
    recorder->events.clear();
    // The id is given twice to show that duplicates do no harm: one record of b remains and one
    // notification is sent.
    undo->Cleanup({a.id, a.id});
    EXPECT_EQ(recorder->events, std::vector<std::string>{"change 0"});
    EXPECT_EQ(undo->GetUndoItem().id, 0);
    EXPECT_EQ(undo->GetUndoItem().count, 1u);
    Reopen();
    // Joins step id and item id into one text, so the expected value "0" followed by the id of b
    // checks the new number and the surviving record together.
    EXPECT_EQ(Column(*connection, "SELECT id_item || id_data FROM undo_str_data_rename"), QStringList{"0" + b.id});
    EXPECT_EQ(Count(*connection, "SELECT current_index FROM undo_index"), 1);
}

// The stored position is 3, but step 1 has no records. Loading drops it, gives step 2 the id 1 and
// lowers the position to 2.
TEST_F(UndoTest, LoadingRepairsAPositionThatCountsStepsWithoutRecords)
{
    auto const a = AddPhoto("a.jpg", ORIGINAL);
    Close();
    {
        // Writes the history through a connection of its own, released at the end of the block
        // before Open reads the result.
        auto store = OpenCatalogue();
        auto history = UndoSourceDataBase::Create(UndoBaseImpl::Create(store));
        history->SetCurrentIndex(3);
        history->SetItem(std::vector<UndoItem>{{0, Action::Rename, Target::Photo, 0},
                                               {1, Action::Rename, Target::Photo, 0},
                                               {2, Action::Remove, Target::Photo, 0}});
        history->SetItem(std::vector<UndoStrDataRenameData>{{0, a, "a", "x"}});
        history->SetItem(std::vector<UndoStrDeleteData>{{2, a, DeletedStatus::NotDeleted, DeletedStatus::Deleted}});
        // Records of a step without a header are discarded.
        RunSql(*store, "PRAGMA foreign_keys = OFF");
        // Step 5 has no row in undo_item. The foreign key check is switched off for this insert,
        // since it would refuse such a record.
        RunSql(*store, "INSERT INTO undo_str_delete VALUES(5, :id, 0, 1)", {{":id", a.id}});
        RunSql(*store, "PRAGMA foreign_keys = ON");
    }
    Open();
    EXPECT_EQ(undo->GetUndoItem().id, 1);
    EXPECT_EQ(undo->GetUndoItem().action, Action::Remove);
    EXPECT_FALSE(undo->IsRedoEnabled());
    EXPECT_EQ(Count(*connection, "SELECT current_index FROM undo_index"), 2);
    EXPECT_EQ(Column(*connection, "SELECT id FROM undo_item ORDER BY id"), (QStringList{"0", "1"}));
    EXPECT_EQ(Count(*connection, "SELECT count(*) FROM undo_str_delete WHERE id_item = 5"), 0);
}

TEST_F(UndoTest, TheSweepKeepsNeededCopiesAndResetAtExitRemovesTheRest)
{
    auto const photo = AddPhoto("photo.jpg", ORIGINAL);
    undo->ItemStart(Action::Process, Target::Photo, false);
    WriteFile(PhotoFolder() + "/result.tmp", EDITED);
    UndoFileHolder(undo.get(), *locker, photo, FromQString(PhotoFolder() + "/result.tmp"), false).Process();
    undo->ItemStop(false);
    QStringList const needed = UndoCopies();
    // No record refers to these two files, so the next start has to remove them and leave the one
    // that the edit needs.
    WriteFile(UndoFolder() + "/stray-1", "x");
    WriteFile(UndoFolder() + "/stray-2", "y");
    Reopen();
    EXPECT_EQ(UndoCopies(), needed);
    undo->Reset(true);
    // Reset removes the kept copies and then the folder itself, while the photo keeps its edited
    // content.
    EXPECT_FALSE(QDir(UndoFolder()).exists());
    EXPECT_EQ(ReadFile(PhotoFolder() + "/photo.jpg"), EDITED);
    Reopen();
    EXPECT_FALSE(undo->IsUndoEnabled());
}

TEST_F(UndoTest, RecordsAddedFromAWorkerThreadWhileTheInterfaceReads)
{
    std::vector<DataModel> photos;
    // The photos are added before the thread starts, so the worker uses only the journal.
    for (int i = 0; i < 20; ++i)
        photos.push_back(AddPhoto(QString("p%1.jpg").arg(i), ORIGINAL));
    constexpr int STEPS = 40;
    // Set by the worker after its last step. It is atomic because this thread polls it without a
    // lock.
    std::atomic<bool> done{false};
    std::thread worker([&] {
        for (int step = 0; step < STEPS; ++step) {
            undo->ItemStart(Action::Rename, Target::Photo, false);
            for (auto const& photo : photos)
                undo->AddDataRename(photo, QString("n%1").arg(step));
            undo->ItemStop(false);
        }
        done = true;
    });
    std::size_t reads = 0;
    while (!done) {
        if (undo->IsUndoEnabled()) {
            auto const header = undo->GetUndoItem();
            // A step may be read while its records are still being added, so a count below 20 is
            // allowed here. The exact number is checked after the join.
            EXPECT_LE(header.count, photos.size());
            EXPECT_EQ(header.action, Action::Rename);
        }
        ++reads;
    }
    // From here on the worker no longer changes the history, so the values below are final: ids
    // count from 0, and 40 steps end with id 39.
    worker.join();
    EXPECT_GT(reads, 0u);
    EXPECT_EQ(undo->GetUndoItem().id, STEPS - 1);
    EXPECT_EQ(undo->GetUndoItem().count, photos.size());
    Reopen();
    EXPECT_EQ(undo->GetUndoItem().id, STEPS - 1);
}

TEST_F(UndoTest, TheHistorySurvivesARestartWithoutReset)
{
    auto const a = AddPhoto("a.jpg", ORIGINAL);
    undo->ItemStart(Action::Remove, Target::Photo, false);
    source->DeleteData({a.id});
    undo->AddDelete(a, DeletedStatus::NotDeleted, DeletedStatus::Deleted);
    undo->ItemStop(false);
    Reopen();
    EXPECT_TRUE(undo->IsUndoEnabled());
    // Clears the history without touching what the steps did: after the restart there is nothing
    // to undo, but the photo is still deleted.
    undo->Reset(false);
    Reopen();
    EXPECT_FALSE(undo->IsUndoEnabled());
    EXPECT_EQ(RowOf(a.id).deleted, 1);
}

} // namespace
} // namespace Kelvor::Brisken::Test

namespace Kelvor::Brisken::Test {

// A large step is undone and redone with the interface still turning: what was posted to the GUI
// thread runs while the files move, and meanwhile the history refuses undo, redo and a new step.
class UndoWhileTheInterfaceTurnsTest : public UndoTest, public ::testing::WithParamInterface<UndoRedoMode> {};

TEST_P(UndoWhileTheInterfaceTurnsTest, PostedEventsRunAndTheHistoryIsHeldMeanwhile)
{
    std::vector<DataModel> photos;
    undo->ItemStart(IUndo::Action::Rename, IUndo::Target::Photo, false);
    for (int i = 0; i < 40; ++i) {
        auto const photo = AddPhoto(QString("p%1.jpg").arg(i), ORIGINAL);
        ioPath const target = FromQString(PhotoFolder() + QString("/p%1-renamed.jpg").arg(i));
        Util::Rename(*locker, photo.path, target);
        undo->AddFileRename(photo, target);
        photos.push_back(photo);
    }
    undo->ItemStop(false);
    bool const redo = GetParam() == UndoRedoMode::Redo;
    // The redo case needs an undone step. This pass runs before the event is posted, so the event
    // cannot be used up by it.
    if (redo)
        undo->UnDo();

    // Each field starts with the opposite of what is expected, so an event that did not run fails
    // all four checks.
    struct Seen {
        bool ran = false;
        bool undoEnabled = true;
        bool redoEnabled = true;
        bool newStepRefused = false;
    } seen;
    bool stepping = false;
    // Queued, so the function does not run here but when the event loop turns, which must happen
    // inside UnDo or ReDo below.
    QMetaObject::invokeMethod(
        QCoreApplication::instance(),
        [&] {
            // True only while the step is running. If the event waited until processEvents below,
            // stepping would be false again.
            seen.ran = stepping;
            seen.undoEnabled = undo->IsUndoEnabled();
            seen.redoEnabled = undo->IsRedoEnabled();
            try {
                // Has to throw while a step is being undone or redone, because a new step would
                // change the history under the running pass.
                undo->ItemStart(IUndo::Action::Rename, IUndo::Target::Photo, false);
            } catch (std::exception const&) {
                seen.newStepRefused = true;
            }
        },
        Qt::QueuedConnection);

    stepping = true;
    redo ? undo->ReDo() : undo->UnDo();
    stepping = false;
    // Delivers the event if the step did not. It refers to local variables and must not be left in
    // the queue when the test returns.
    QCoreApplication::processEvents();

    EXPECT_TRUE(seen.ran) << "the GUI thread did not turn during the step";
    EXPECT_FALSE(seen.undoEnabled);
    EXPECT_FALSE(seen.redoEnabled);
    EXPECT_TRUE(seen.newStepRefused);
    for (int i = 0; i < 40; ++i) {
        QString const renamed = PhotoFolder() + QString("/p%1-renamed.jpg").arg(i);
        QString const original = PhotoFolder() + QString("/p%1.jpg").arg(i);
        // After a redo the renamed files exist and the originals do not; after an undo it is the
        // other way round.
        EXPECT_EQ(QFile::exists(renamed), redo) << i;
        EXPECT_EQ(QFile::exists(original), !redo) << i;
    }
    EXPECT_EQ(undo->IsUndoEnabled(), redo);
    EXPECT_EQ(undo->IsRedoEnabled(), !redo);
    // The position has to be stored by the pass itself, since the history is closed and loaded
    // again without any other call.
    Reopen();
    EXPECT_EQ(undo->IsUndoEnabled(), redo) << "the step's new side was stored";
    EXPECT_EQ(undo->IsRedoEnabled(), !redo);
}

INSTANTIATE_TEST_SUITE_P(Modes, UndoWhileTheInterfaceTurnsTest,
                         ::testing::Values(UndoRedoMode::Undo, UndoRedoMode::Redo),
                         [](auto const& info) { return info.param == UndoRedoMode::Undo ? "Undo" : "Redo"; });

} // namespace Kelvor::Brisken::Test

namespace Kelvor::Brisken::Test {

// Closing a step of a large batch stores its records with the interface still turning.
TEST_F(UndoTest, ALargeStepIsStoredWithTheInterfaceTurning)
{
    // Albums have no files to move, so the time of the step goes into storing its records.
    DataModels albums;
    for (int i = 0; i < 501; ++i)
        albums.emplace_back(QString("Album %1").arg(i), Sorvent::GenerateUuid(), ItemType::Album);
    source->AddDataToParent(SystemID::AllAlbums, albums, {});
    undo->ItemStart(IUndo::Action::Rename, IUndo::Target::Album, false);
    for (auto const& album : albums)
        undo->AddDataRename(album, "Renamed " + album.name);
    bool stepping = false;
    bool ranWhileStoring = false;
    // Becomes true only if the event runs during ItemStop and the history refuses an undo at that
    // moment.
    QMetaObject::invokeMethod(
        QCoreApplication::instance(), [&] { ranWhileStoring = stepping && !undo->IsUndoEnabled(); },
        Qt::QueuedConnection);

    stepping = true;
    undo->ItemStop(false);
    stepping = false;
    // Runs the event now if ItemStop did not turn the loop, while the variables it refers to still
    // exist.
    QCoreApplication::processEvents();

    EXPECT_TRUE(ranWhileStoring);
    // The refusal seen by the event was temporary: once ItemStop has returned, the step can be
    // undone.
    ASSERT_TRUE(undo->IsUndoEnabled());
    Reopen();
    ASSERT_TRUE(undo->IsUndoEnabled());
    // All 501 records were stored, though events ran in between.
    EXPECT_EQ(undo->GetUndoItem().count, 501u);
}

} // namespace Kelvor::Brisken::Test
