/*
 * Checks how delete, restore, undo and redo commands change the stored status of photos, and what
 * they report along the way. A typical test adds photos, emits a command on the bus and asserts
 * straight after, so the command has to be complete when the emit returns. The view state in
 * `m_ui` and the prepared `answer` select the branch the controller takes. Only the failed undo at
 * the end waits for its result.
 */
#include "ControllerCommandsTest.h"

#include "BriskenUndo/BatchUndoWidget.h"

#include "TestSupport/LogCapture.h"

#include <QCoreApplication>
#include <QTest>

namespace Kelvor::Brisken::Test {
namespace {

using Crestal::IStatisticsEventHandler;

// Compared word for word with the text of the box, so a change of wording in the controller has to
// be made here too.
QString const LostQuestion =
    "Among the selected photos are the lost ones. Such photos will be removed without any space in the Archive!";

class ControllerDeleteTest : public ControllerCommandsTest {};

TEST_F(ControllerDeleteTest, EveryChannelOfTheWidgetsFitsTheController)
{
    EXPECT_TRUE(bus->registered);
}

TEST_F(ControllerDeleteTest, ArchivingPresentAndLostPhotosAsksAndDeletesOnlyTheLostOnesForGood)
{
    // The lost photo stands between two present ones, so the checks also show that the split keeps
    // the order of the selection.
    auto const photos = AddPhotos({Photo("a.jpg"), Photo("lost.jpg", true), Photo("b.jpg")});

    emit bus->deleteData(LaunchMode::ContextMenu, photos, true);

    EXPECT_EQ(asked, std::vector<QString>{LostQuestion});
    EXPECT_EQ(Status(photos[0].id), 1);
    EXPECT_EQ(Status(photos[1].id), 2);
    EXPECT_EQ(Status(photos[2].id), 1);
    auto const step = Undo()->GetUndoItem();
    EXPECT_EQ(step.action, IUndo::Action::Remove);
    EXPECT_EQ(step.target, IUndo::Target::Photo);
    // Two of the three: the photo deleted for good is not part of the step that can be undone.
    EXPECT_EQ(step.count, 2u);
    EXPECT_EQ(updates, (std::vector<Update>{{CheckStateReason::MovedToArchive, {photos[0].id, photos[2].id}},
                                            {CheckStateReason::DeletedPermanently, {photos[1].id}}}));
    // Every photo of the selection has its cache reset, whichever way it was deleted; index 1 is
    // the lost one. The statistics below likewise count the input, 3, and not the 2 archived.
    EXPECT_EQ(bus->cacheResets.size(), 3u);
    EXPECT_EQ(bus->cacheResets[1], photos[1].path.utf8string());
    EXPECT_EQ(EventNames(), std::vector<std::string>{IStatisticsEventHandler::NAME_DELETE_ITEMS});
    EXPECT_EQ(statistics.events[0].second.at(IStatisticsEventHandler::KEY_INPUT_ITEMS_COUNT), "3");
}

TEST_F(ControllerDeleteTest, DecliningTheLostPhotosQuestionChangesNothing)
{
    auto const photos = AddPhotos({Photo("a.jpg"), Photo("lost.jpg", true)});
    // Cancel stops the whole command: a.jpg, whose file is present, stays in the catalogue as
    // well.
    answer = QMessageBox::Cancel;

    emit bus->deleteData(LaunchMode::ContextMenu, photos, true);

    EXPECT_EQ(asked.size(), 1u);
    EXPECT_EQ(Status(photos[0].id), 0);
    EXPECT_EQ(Status(photos[1].id), 0);
    EXPECT_FALSE(Undo()->IsUndoEnabled());
    EXPECT_TRUE(updates.empty());
    EXPECT_TRUE(statistics.events.empty());
}

TEST_F(ControllerDeleteTest, InTheArchiveViewLostPhotosGoWithoutAQuestion)
{
    // The photo's own status is still 0 here; it is the view state alone that suppresses the
    // question.
    m_ui.state = BriskenState::ViewArchive;
    auto const photos = AddPhotos({Photo("lost.jpg", true)});

    emit bus->deleteData(LaunchMode::ContextMenu, photos, true);

    EXPECT_TRUE(asked.empty());
    EXPECT_EQ(Status(photos[0].id), 2);
}

TEST_F(ControllerDeleteTest, APermanentDeleteNeverAsksNorArchivesNorRecords)
{
    auto const photos = AddPhotos({Photo("a.jpg"), Photo("lost.jpg", true)});

    emit bus->deleteDataPermanently(LaunchMode::MainMenu, photos, true);

    EXPECT_TRUE(asked.empty());
    // Present and lost photos end alike with status 2, while an ordinary delete would archive the
    // present one with status 1.
    EXPECT_EQ(Status(photos[0].id), 2);
    EXPECT_EQ(Status(photos[1].id), 2);
    EXPECT_FALSE(Undo()->IsUndoEnabled());
    EXPECT_EQ(EventNames(), std::vector<std::string>{IStatisticsEventHandler::NAME_DELETE_ITEMS_PERMANENTLY});
}

TEST_F(ControllerDeleteTest, APermanentDeletePurgesTheEarlierUndoRecordsOfTheItems)
{
    auto const photos = AddPhotos({Photo("a.jpg")});
    emit bus->deleteData(LaunchMode::ContextMenu, photos, true);
    emit bus->restoreData(LaunchMode::ContextMenu, photos, true);
    // Without this check the test could pass for the wrong reason: had the archive and restore
    // recorded nothing, undo would be disabled at the end anyway.
    ASSERT_TRUE(Undo()->IsUndoEnabled());

    emit bus->deleteDataPermanently(LaunchMode::MainMenu, photos, true);

    EXPECT_FALSE(Undo()->IsUndoEnabled());
}

TEST_F(ControllerDeleteTest, RestoringRecordsARestoreStepAndReportsIt)
{
    auto const photos = AddPhotos({Photo("a.jpg"), Photo("b.jpg")});
    emit bus->deleteData(LaunchMode::ContextMenu, photos, true);
    // Drops what the preparing delete reported, so the comparisons below see the restore alone.
    updates.clear();
    statistics.events.clear();

    emit bus->restoreData(LaunchMode::TileButton, photos, true);

    EXPECT_EQ(Status(photos[0].id), 0);
    EXPECT_EQ(Status(photos[1].id), 0);
    auto const step = Undo()->GetUndoItem();
    EXPECT_EQ(step.action, IUndo::Action::Restore);
    EXPECT_EQ(step.count, 2u);
    EXPECT_EQ(updates, (std::vector<Update>{{CheckStateReason::Restored, DataModel::ToIds(photos)}}));
    EXPECT_EQ(EventNames(), std::vector<std::string>{IStatisticsEventHandler::NAME_RESTORE_ITEMS});
}

TEST_F(ControllerDeleteTest, UndoAndRedoReplayTheArchiveStepWithoutQuestionsEvenForAFileLostSince)
{
    auto const photos = AddPhotos({Photo("a.jpg"), Photo("b.jpg")});
    emit bus->deleteData(LaunchMode::ContextMenu, photos, true);
    auto undo = Undo();
    updates.clear();
    statistics.events.clear();

    undo->UnDo();
    EXPECT_EQ(Status(photos[0].id), 0);
    EXPECT_EQ(Status(photos[1].id), 0);
    EXPECT_EQ(updates, (std::vector<Update>{{CheckStateReason::Restored, DataModel::ToIds(photos)}}));

    // The file vanishes between undo and redo. A fresh delete would ask about this photo and give
    // it status 2; the redo repeats the recorded step, so it becomes 1 again.
    QFile::remove(photos[0].path.toQString());
    undo->ReDo();

    EXPECT_TRUE(asked.empty());
    EXPECT_EQ(Status(photos[0].id), 1);
    EXPECT_EQ(Status(photos[1].id), 1);
    EXPECT_TRUE(statistics.events.empty());
    EXPECT_TRUE(undo->IsUndoEnabled());
    EXPECT_FALSE(undo->IsRedoEnabled());
    // The redo reuses the existing step with both photos; it neither splits it nor drops the lost
    // one.
    EXPECT_EQ(undo->GetUndoItem().count, 2u);
}

TEST_F(ControllerDeleteTest, WhileAnAlbumIsBuiltOnlyItsImportedPhotosAreDeletedForGood)
{
    m_ui.buildingAlbum = true;
    auto const imported = Photo("imported.jpg");
    auto const older = Photo("older.jpg");
    // Only this photo is stored with an extra property under its id; the older one goes through
    // AddPhotos without any.
    source->AddDataToParent(SystemID::AllPhotos, DataModels{imported}, {{imported.id, {{5, "1"}}}});
    AddPhotos({older});

    emit bus->deleteData(LaunchMode::ContextMenu, {imported, older}, true);

    EXPECT_EQ(Status(imported.id), 2);
    EXPECT_EQ(Status(older.id), 1);
    auto const step = Undo()->GetUndoItem();
    EXPECT_EQ(step.action, IUndo::Action::Remove);
    // The step holds just the older photo, since the imported one is gone for good. The album
    // being built forgets both, as the next check shows.
    EXPECT_EQ(step.count, 1u);
    EXPECT_EQ(m_ui.forgottenForAlbum, (std::vector<QString>{imported.id, older.id}));
}

TEST_F(ControllerDeleteTest, DeletingInAnAlbumAsksWhetherToUnlinkOrArchive)
{
    m_ui.state = BriskenState::ViewAlbum;
    auto const photos = AddPhotos({Photo("a.jpg")});

    answer = QMessageBox::Cancel;
    emit bus->deleteData(LaunchMode::ContextMenu, photos, true);
    EXPECT_EQ(asked.size(), 1u);
    EXPECT_EQ(Status(photos[0].id), 0);

    // Cancel left the photo alone; No archives it. Yes, used in the next test, chooses the
    // unlinking.
    answer = QMessageBox::No;
    emit bus->deleteData(LaunchMode::ContextMenu, photos, true);
    EXPECT_EQ(Status(photos[0].id), 1);
}

TEST_F(ControllerDeleteTest, AVetoedUnlinkLeavesTheAlbumAndArchivesNothing)
{
    m_ui.state = BriskenState::ViewAlbum;
    // The controller takes the view to return to from here, which is why the recorded request goes
    // from ViewAlbum to ViewAllAlbums.
    m_ui.previous = BriskenState::ViewAllAlbums;
    auto const photos = AddPhotos({Photo("a.jpg")});
    auto const album = AddAlbum("Trip", DataModel::ToIds(photos));
    // The album's only photo is being unlinked, so the controller asks to leave the view first.
    // The refusal must arrive before anything is written: the photo keeps status 0 and the album
    // still counts one child.
    bus->vetoStateChange = true;
    answer = QMessageBox::Yes;

    emit bus->deleteData(LaunchMode::ContextMenu, photos, true);

    // An assertion that ends the test, because the lines below index the list.
    ASSERT_EQ(bus->stateRequests.size(), 1u);
    EXPECT_EQ(bus->stateRequests[0].from, BriskenState::ViewAlbum);
    EXPECT_EQ(bus->stateRequests[0].to, BriskenState::ViewAllAlbums);
    EXPECT_EQ(Status(photos[0].id), 0);
    EXPECT_EQ(source->GetChildrenCount(album.id), 1);
}

TEST_F(ControllerDeleteTest, AReplayInAnAlbumViewArchivesWithoutTheAlbumQuestion)
{
    m_ui.state = BriskenState::ViewAlbum;
    auto const photos = AddPhotos({Photo("a.jpg")});

    // Launch mode Undo with a false last argument is a replay: no question, no new undo step and
    // no statistics, yet one update is still sent.
    emit bus->deleteData(LaunchMode::Undo, photos, false);

    EXPECT_TRUE(asked.empty());
    EXPECT_EQ(Status(photos[0].id), 1);
    EXPECT_FALSE(Undo()->IsUndoEnabled());
    EXPECT_TRUE(statistics.events.empty());
    EXPECT_EQ(updates.size(), 1u);
}

TEST_F(ControllerDeleteTest, DuplicatesGoToTheArchiveSilently)
{
    auto const photos = AddPhotos({Photo("a.jpg"), Photo("b.jpg")});

    // Takes ids instead of records. Here the false argument goes with a recorded undo step, unlike
    // the replay above; what stays away is the updates and cache resets.
    emit bus->deleteDuplicated(DataModel::ToIds(photos), false);

    EXPECT_EQ(Status(photos[0].id), 1);
    EXPECT_EQ(Status(photos[1].id), 1);
    EXPECT_TRUE(updates.empty());
    EXPECT_TRUE(bus->cacheResets.empty());
    EXPECT_EQ(Undo()->GetUndoItem().action, IUndo::Action::Remove);
}

TEST_F(ControllerDeleteTest, WithoutAGridTheSelectionCommandsDoNothing)
{
    auto const photos = AddPhotos({Photo("a.jpg")});

    // No grid has been given to the controller, so there is no selection to act on. The commands
    // must return quietly and the two getters must answer 0.
    emit bus->deleteSelected(LaunchMode::Shortcut);
    emit bus->setSelectedFavorite(LaunchMode::Shortcut, true);
    emit bus->updateNewAlbumState({photos[0].id});
    emit bus->clusterizeSelected(LaunchMode::MainMenu);

    EXPECT_EQ(Status(photos[0].id), 0);
    EXPECT_TRUE(updates.empty());
    EXPECT_TRUE(statistics.events.empty());
    EXPECT_EQ(m_controller->GetSelectedFavoriteState(), 0);
    EXPECT_EQ(m_controller->GetSelectedCount(), 0);
}

// The controller logs a failed undo; the undo buttons beside it tell the user, in one box.
TEST_F(ControllerDeleteTest, AFailedUndoIsLoggedAndShownOnce)
{
    auto const photo = AddPhotos({Photo("a.jpg")}).front();
    // Has to exist before the undo runs, since it is what shows the failure to the user; the
    // fixture's provider catches the text in `asked`.
    BatchUndoWidget buttons(nullptr);
    auto undo = Undo();
    // The rename step is recorded by hand and no file is moved, so a.jpg is still in place when
    // the undo tries to move gone.jpg back to it.
    undo->ItemStart(IUndo::Action::Rename, IUndo::Target::Photo, false);
    undo->AddFileRename(photo, FromQString(m_dir.File("photos/gone.jpg")));
    undo->ItemStop(false);
    // The undo would move the renamed file back over a file that is there again.
    QFile renamed(m_dir.File("photos/gone.jpg"));
    renamed.open(QIODevice::WriteOnly);
    renamed.write("y");
    renamed.close();

    TestSupport::LogCapture log;
    undo->UnDo();
    // The box may come only once events are processed, so the test waits up to ten seconds for it.
    ASSERT_TRUE(QTest::qWaitFor([this] { return !asked.empty(); }, 10000));

    EXPECT_TRUE(log.Contains("Undo failed for "));
    // Delivers whatever is still queued, so that a second box would be counted instead of arriving
    // after the check.
    QCoreApplication::sendPostedEvents();
    EXPECT_EQ(asked.size(), 1u);
}

} // namespace
} // namespace Kelvor::Brisken::Test
