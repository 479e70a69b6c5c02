/*
 * Drives the catalogue's modal dialogs through the command bus and checks what they leave in the
 * data source, on disk, in the statistics and in the message boxes. The usual order is to put
 * photos or albums into the catalogue, arm a callback with WhenShown and then emit the command.
 * The emit does not return while a modal dialog runs, so the callback does the clicking and has to
 * end the dialog, and the checks after the emit see the outcome. Two tests build the lost-file
 * dialog by hand instead, with a handler that blocks the search thread at a chosen candidate.
 */
#include "CatalogueDialogsFixture.h"

#include "BriskenUI/Engine/Application/SearchThreadKeeper.h"
#include "BriskenUI/Engine/AsyncRequestManager/FileFinder.h"
#include "BriskenUI/Model/ModelPreview.h"
#include "BriskenUI/UI/Dialogs/AddPhotoToAlbumDialog.h"
#include "BriskenUI/UI/Dialogs/AlbumInfoDialog.h"
#include "BriskenUI/UI/Dialogs/DataInfoDialog.h"
#include "BriskenUI/UI/Dialogs/DeleteDuplicateDialog.h"
#include "BriskenUI/UI/Dialogs/DuplicateDialog.h"
#include "BriskenUI/UI/Dialogs/FindFileDialog.h"
#include "BriskenUI/UI/Dialogs/InputNameDialog.h"

#include "BriskenUtil/UI/ElidedLabel.h"

#include "Dravint/ClippingTextLineEdit.h"

#include "Oskelt/StandardDialogs.h"

#include "TestSupport/PhotoMaker.h"
#include "TestSupport/Screenshot.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QScrollBar>
#include <QStackedWidget>
#include <QToolButton>

#include <atomic>
#include <future>

namespace Kelvor::Brisken::Test {
namespace {

TEST_F(CatalogueDialogsTest, ChoosingAnAlbumPutsThePhotoIntoIt)
{
    auto const photo = AddPhotos({Photo("a.jpg")})[0];
    auto const trips = AddAlbum("Trips");
    WhenShown<AddPhotoToAlbumDialog>([](AddPhotoToAlbumDialog& dialog) {
        auto& list = Child<QListView>(dialog, "listView");
        // The chooser lists the entry for a new album as well as Trips, so the album is row 1 and
        // not row 0.
        ClickRow(list, 1);
        EXPECT_TRUE(TestSupport::SaveScreenshot(dialog.grab(), "album-chooser"));
        Child<QToolButton>(dialog, "addButton").click();
    });

    emit m_bus->addToAlbum(LaunchMode::ContextMenu, {photo.id});

    EXPECT_EQ(ChildIds(trips.id), std::vector<QString>{photo.id});
}

TEST_F(CatalogueDialogsTest, TheNewAlbumEntryAsksForANameAndRefusesATakenOne)
{
    auto const photo = AddPhotos({Photo("a.jpg")})[0];
    AddAlbum("Trips");
    // No row is clicked here, so the button acts on the entry that is current when the chooser
    // opens, the one for a new album.
    WhenShown<AddPhotoToAlbumDialog>(
        [](AddPhotoToAlbumDialog& dialog) { Child<QToolButton>(dialog, "addButton").click(); });

    emit m_bus->addToAlbum(LaunchMode::ContextMenu, {photo.id});
    // Unlike the chooser, this popup does not hold up the emit, so the test finds it afterwards
    // and drives it directly. The QPointer turns null when the popup is deleted, which the later
    // checks rely on.
    QPointer<InputNameDialog> input = FindShown<InputNameDialog>();
    ASSERT_NE(input, nullptr) << "the name popup runs on after the command returned";
    auto& field = Child<QLineEdit>(*input, "inputNameLineEdit");
    QTest::keyClicks(&field, "Trips");
    Child<QToolButton>(*input, "okButton").click();
    ASSERT_TRUE(input) << "a taken name keeps the popup open";
    // Still the one album made above; a second one would mean that the refused name was stored.
    EXPECT_EQ(AlbumsNamed("Trips").size(), 1u);

    // Typed keys join what the field already holds, so without the clear the name could become
    // TripsSummer.
    field.clear();
    QTest::keyClicks(&field, "Summer");
    Child<QToolButton>(*input, "okButton").click();
    // A widget given to deleteLater lives until its DeferredDelete event is handled. Sending those
    // events now lets the QPointer go null before the check.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

    EXPECT_TRUE(input.isNull()) << "an accepted name closes and deletes the popup";
    auto const summer = AlbumsNamed("Summer");
    ASSERT_EQ(summer.size(), 1u);
    EXPECT_EQ(ChildIds(summer[0].id), std::vector<QString>{photo.id});
}

// With no album to choose from there is no chooser, so nothing is armed with WhenShown and the
// popup is already up when the emit returns.
TEST_F(CatalogueDialogsTest, WithoutAlbumsThePhotoGoesStraightToTheNamePopup)
{
    auto const photo = AddPhotos({Photo("a.jpg")})[0];

    emit m_bus->addToAlbum(LaunchMode::ContextMenu, {photo.id});

    QPointer<InputNameDialog> input = FindShown<InputNameDialog>();
    ASSERT_NE(input, nullptr);
    QTest::keyClicks(&Child<QLineEdit>(*input, "inputNameLineEdit"), "First");
    // The key goes to the popup and not to okButton, which covers accepting a name by keyboard.
    QTest::keyClick(input.data(), Qt::Key_Enter);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    auto const first = AlbumsNamed("First");
    ASSERT_EQ(first.size(), 1u);
    EXPECT_EQ(ChildIds(first[0].id), std::vector<QString>{photo.id});
}

// A name typed over that of the album Trips, and whether it ends up stored while another album
// called Winter exists.
struct RenameCase {
    char const* typed;
    bool stored;
};

class AlbumRenameTest : public CatalogueDialogsTest, public ::testing::WithParamInterface<RenameCase> {};

// The flag stored decides both checks. Holidays is free, so the dialog closes and the name
// changes. Winter belongs to the other album, so the dialog stays open and the name remains Trips.
// The name trips differs from the album's own only in case and is stored.
TEST_P(AlbumRenameTest, ANewNameIsStoredAndATakenOneIsRefused)
{
    auto const album = AddAlbum("Trips");
    AddAlbum("Winter");
    bool stayedOpen = false;
    WhenShown<AlbumInfoDialog>([&stayedOpen](AlbumInfoDialog& dialog) {
        auto& field = Child<Gui::ClippingTextLineEdit>(dialog, "lineEditAlbumName");
        field.setFocus();
        // With everything selected the typed keys replace the old name instead of joining it.
        field.selectAll();
        QTest::keyClicks(&field, GetParam().typed);
        Child<QToolButton>(dialog, "okButton").click();
        // Read right after the click, before the cancel below can hide the dialog. A refused name
        // leaves the dialog running, and without that cancel the emit would not return.
        stayedOpen = dialog.isVisible();
        if (stayedOpen)
            Child<QToolButton>(dialog, "cancelButton").click();
    });

    emit m_bus->showAlbumInfo(LaunchMode::ContextMenu, source->GetData(album.id), nullptr);

    EXPECT_EQ(stayedOpen, !GetParam().stored);
    EXPECT_EQ(source->GetData(album.id).name, GetParam().stored ? QString(GetParam().typed) : QString("Trips"));
}

INSTANTIATE_TEST_SUITE_P(Names, AlbumRenameTest,
                         ::testing::Values(RenameCase{"Holidays", true}, RenameCase{"Winter", false},
                                           RenameCase{"trips", true}));

TEST_F(CatalogueDialogsTest, TheAlbumPropertiesShowThePhotoCountOnceItArrives)
{
    auto const photos = AddPhotos({Photo("a.jpg"), Photo("b.jpg")});
    auto const album = AddAlbum("Trips", {photos[0].id, photos[1].id});
    QString before;
    QString shown;
    WhenShown<AlbumInfoDialog>([&before, &shown](AlbumInfoDialog& dialog) {
        auto& quantity = Child<ElidedLabel>(dialog, "lblPhotosQuantity");
        // Read before the event loop gets to run again, so the label still has its placeholder
        // text. The count arrives while qWaitFor below runs the loop.
        before = quantity.GetOriginText();
        EXPECT_TRUE(QTest::qWaitFor([&quantity] { return quantity.GetOriginText() != "PhotosQuantity"; }, 10000));
        shown = quantity.GetOriginText();
        dialog.reject();
    });

    emit m_bus->showAlbumInfo(LaunchMode::ContextMenu, source->GetData(album.id), nullptr);

    EXPECT_EQ(before, "PhotosQuantity");
    EXPECT_EQ(shown, "2");
}

// Waits inside the lost-file dialog's loop for its search to end, when it offers to browse.
bool SearchEnded(FindFileDialog& dialog)
{
    // The browse button stays hidden while the search runs, so its visibility serves as the end
    // signal. The result is false after 20 seconds without it, which the callers assert on.
    auto& browse = Child<QToolButton>(dialog, "btnSelect");
    return QTest::qWaitFor([&browse] { return browse.isVisible(); }, 20000);
}

// A tree where the photos of "old" now lie in "new/sub".
class LostFileDialogTest : public CatalogueDialogsTest {
protected:
    // Writes the image to new/sub but returns a record that points to old, where no file is made.
    // Name and size in the record are those of the written file, so the two differ only in the
    // folder. The catalogue is not touched here; the tests hand the record to AddPhotos.
    DataModel Moved(QString const& name)
    {
        QDir().mkpath(m_dir.File("photos/new/sub"));
        Kelvor::TestSupport::WriteImage(Kelvor::TestSupport::QuadrantImage(40, 30),
                                        m_dir.File("photos/new/sub/" + name));
        auto const size = static_cast<unsigned long long>(QFileInfo(m_dir.File("photos/new/sub/" + name)).size());
        return DataModel(name, NewId(), ItemType::Photo, FromQString(m_dir.File("photos/old/" + name)),
                         QDateTime(QDate(2021, 3, 4), QTime(5, 6, 7)), size, {}, QDateTime());
    }

    // The place where Moved put the file, as an ioPath that can be compared with the stored path
    // after the repair.
    ioPath NewPath(QString const& name) const { return FromQString(m_dir.File("photos/new/sub/" + name)); }
};

// Only photos[0] is sent and only one file is chosen, yet both records have to change from old to
// new/sub. The second photo can follow because it was lost from the same folder and lies beside
// the first one again.
TEST_F(LostFileDialogTest, AFoundFileIsAcceptedAndTheOtherLostPhotoOfItsFolderFollows)
{
    auto const photos = AddPhotos({Moved("a.jpg"), Moved("b.jpg")});
    ShowGrid();
    WhenShown<FindFileDialog>([](FindFileDialog& dialog) {
        ASSERT_TRUE(SearchEnded(dialog)) << "the search ended";
        auto& list = Child<QListView>(dialog, "listView");
        ASSERT_GE(list.model()->rowCount(), 1);
        // The click on btnChoose takes the current row, so a candidate has to be made current
        // first.
        list.setCurrentIndex(list.model()->index(0, 0));
        Child<QToolButton>(dialog, "btnChoose").click();
    });

    emit m_bus->findFile(LaunchMode::ContextMenu, photos[0]);

    EXPECT_EQ(source->GetData(photos[0].id).path, NewPath("a.jpg"));
    EXPECT_EQ(source->GetData(photos[1].id).path, NewPath("b.jpg")) << "found through Check, with no dialog";
    // Guards the call of back() below, which is undefined on an empty container.
    ASSERT_FALSE(statistics.events.empty());
    EXPECT_EQ(statistics.events.back().second.at(Crestal::IStatisticsEventHandler::KEY_SELECT_FOUND_PHOTO_TYPE),
              Crestal::IStatisticsEventHandler::VAL_SELECT_FOUND_PHOTO_TYPE_AUTO);
}

TEST_F(LostFileDialogTest, EveryFileFoundCanBeReachedInTheList)
{
    auto const photos = AddPhotos({Moved("a.jpg")});
    // Together with the file written by Moved this makes four files of the same name, hence the
    // four rows expected at least.
    for (auto const& folder : {"photos/new/copy1", "photos/new/copy2", "photos/new/copy3"}) {
        QDir().mkpath(m_dir.File(folder));
        QFile::copy(m_dir.File("photos/new/sub/a.jpg"), m_dir.File(QString(folder) + "/a.jpg"));
    }
    ShowGrid();
    WhenShown<FindFileDialog>([](FindFileDialog& dialog) {
        ASSERT_TRUE(SearchEnded(dialog)) << "the search ended";
        auto& list = Child<QListView>(dialog, "listView");
        ASSERT_GE(list.model()->rowCount(), 4);
        // Each found file is in sight, or the list shows that it scrolls.
        auto const reachable = [&list] {
            // A row counts as shown only if its whole rectangle lies in the viewport. A single row
            // cut at the edge makes allShown false, and then a visible scroll bar has to make up
            // for it.
            bool allShown = true;
            for (int row = 0; row < list.model()->rowCount(); ++row)
                allShown = allShown && list.viewport()->rect().contains(list.visualRect(list.model()->index(row, 0)));
            return allShown || list.verticalScrollBar()->isVisible();
        };
        QModelIndex const last = list.model()->index(list.model()->rowCount() - 1, 0);
        // Until the view is laid out its rectangles say nothing about the final positions. With
        // four rows or more the last one has to start below 0, so that marks the layout as done.
        ASSERT_TRUE(QTest::qWaitFor([&] { return list.visualRect(last).top() > 0; }, 5000)) << "laid out";
        EXPECT_TRUE(QTest::qWaitFor(reachable, 5000));
        Child<QToolButton>(dialog, "btnCancel").click();
    });

    emit m_bus->findFile(LaunchMode::ContextMenu, photos[0]);
}

TEST_F(LostFileDialogTest, CancelDuringTheSearchChangesNothing)
{
    auto const photos = AddPhotos({Moved("a.jpg")});
    ShowGrid();
    // The click comes as soon as the dialog is shown, without waiting for SearchEnded, so no
    // candidate has been chosen and the record must keep its path in old.
    WhenShown<FindFileDialog>([](FindFileDialog& dialog) { Child<QToolButton>(dialog, "btnCancel").click(); });

    emit m_bus->findFile(LaunchMode::ContextMenu, photos[0]);

    EXPECT_EQ(source->GetData(photos[0].id).path, photos[0].path);
}

// Identical files under several names, reviewed in the duplicates dialog.
class DuplicateDialogFlowTest : public CatalogueDialogsTest {
protected:
    // Moves the desktop trash, which lies in Trash/files under XDG_DATA_HOME, into the test's own
    // directory. Deletions then leave the user's trash alone and Trashed knows where to look. The
    // variable has to be set before a test deletes anything.
    void SetUp() override
    {
        CatalogueDialogsTest::SetUp();
        qputenv("XDG_DATA_HOME", m_dir.File("xdg").toUtf8());
        QDir().mkpath(m_dir.File("xdg"));
    }

    void TearDown() override
    {
        // The environment belongs to the whole process, so a value left behind would reach the
        // tests that run later.
        qunsetenv("XDG_DATA_HOME");
        CatalogueDialogsTest::TearDown();
    }

    // Finds the file by its name alone, so the photos of one test need distinct names.
    bool Trashed(DataModel const& photo) const
    {
        return QFileInfo::exists(m_dir.File("xdg/Trash/files/" + photo.name));
    }

    // Waits inside the dialog's loop for the search result, marks the rows and answers the question.
    static void MarkAndDelete(DuplicateDialog& dialog, std::vector<int> const& rows, char const* answer)
    {
        // Page 0 is up while the search runs; another page means that it has ended and the list
        // can be used.
        auto& pages = Child<QStackedWidget>(dialog, "stackedWidget");
        ASSERT_TRUE(QTest::qWaitFor([&pages] { return pages.currentIndex() != 0; }, 20000));
        auto& list = Child<QListView>(dialog, "listView");
        for (int row : rows)
            ClickRow(list, row);
        EXPECT_TRUE(TestSupport::SaveScreenshot(dialog.grab(), "duplicate-review"));
        // Armed before the delete click, because that click opens the question and does not return
        // until it is answered. The answer is the object name of the button to press:
        // databaseButton takes the photos out of the catalogue only, driveButton trashes their
        // files as well.
        WhenShown<DeleteDuplicateDialog>(
            [answer](DeleteDuplicateDialog& question) { Child<QPushButton>(question, answer).click(); });
        Child<QPushButton>(dialog, "deleteButton").click();
    }

    // Opens the dialog for photos[0] alone, so the other copies get into the list only through the
    // search. A failed ASSERT in MarkAndDelete leaves just that function, and the reject after it
    // still closes the dialog so that the emit comes back.
    void Review(DataModels const& photos, std::vector<int> const& rows, char const* answer)
    {
        WhenShown<DuplicateDialog>([rows, answer](DuplicateDialog& dialog) {
            MarkAndDelete(dialog, rows, answer);
            dialog.reject();
        });
        emit m_bus->showDuplicateDialog(LaunchMode::ContextMenu, {photos[0]});
    }
};

TEST_F(DuplicateDialogFlowTest, DeletingFromTheCatalogueKeepsTheFiles)
{
    auto const photos = AddPhotos({Photo("a.jpg"), Photo("b.jpg"), Photo("c.jpg")});

    Review(photos, {1, 2}, "databaseButton");

    // The unmarked row 0 is the photo the dialog was opened for, and it keeps status 0. Two
    // archived photos at 1 each give the sum of 2.
    EXPECT_EQ(Status(photos[0].id), 0);
    EXPECT_EQ(Status(photos[1].id) + Status(photos[2].id), 2) << "both archived";
    for (auto const& photo : photos)
        EXPECT_TRUE(photo.path.exists());
}

TEST_F(DuplicateDialogFlowTest, DeletingFromTheDriveTrashesTheFilesAndRemovesTheRows)
{
    auto const photos = AddPhotos({Photo("a.jpg"), Photo("b.jpg"), Photo("c.jpg")});

    Review(photos, {1, 2}, "driveButton");

    // Which photo sits in which row is left open here. Instead each photo has to be consistent:
    // missing from its folder exactly when it is in the trash, with status 2 then and 0 otherwise.
    // Two rows were marked, so two of the three must be gone.
    int trashed = 0;
    for (auto const& photo : photos) {
        bool const gone = !photo.path.exists();
        EXPECT_EQ(gone, Trashed(photo)) << photo.name.toStdString();
        EXPECT_EQ(Status(photo.id), gone ? 2 : 0) << photo.name.toStdString();
        trashed += gone;
    }
    EXPECT_EQ(trashed, 2);
}

// The button pressed in the second question, and how many files have to be in the trash
// afterwards.
struct AllMarkedCase {
    QMessageBox::StandardButton answer;
    int trashed;
};

class AllCopiesMarkedTest : public DuplicateDialogFlowTest, public ::testing::WithParamInterface<AllMarkedCase> {};

TEST_P(AllCopiesMarkedTest, MarkingEveryCopyForTheDriveAsksAgain)
{
    auto const photos = AddPhotos({Photo("a.jpg"), Photo("b.jpg")});
    // Has to be set before Review, since the message box needs its answer while the emit is still
    // running.
    answer = GetParam().answer;

    // Rows 0 and 1 are all the copies there are. No keeps both files and Yes trashes both, so the
    // count is 0 or 2 and never 1.
    Review(photos, {0, 1}, "driveButton");

    // The texts of the message boxes are collected in asked. The first question is a dialog of its
    // own and is not among them, so the single entry is the additional one.
    ASSERT_EQ(asked.size(), 1u) << "the second question";
    int trashed = 0;
    for (auto const& photo : photos)
        trashed += Trashed(photo);
    EXPECT_EQ(trashed, GetParam().trashed);
}

INSTANTIATE_TEST_SUITE_P(Answers, AllCopiesMarkedTest,
                         ::testing::Values(AllMarkedCase{QMessageBox::No, 0}, AllMarkedCase{QMessageBox::Yes, 2}));

TEST_F(DuplicateDialogFlowTest, AFileThatCannotBeTrashedKeepsItsRowAndItem)
{
    auto const photos = AddPhotos({Photo("a.jpg"), Photo("b.jpg"), Photo("c.jpg")});
    // Starts at a count that no list has, so a callback that never ran cannot pass for a result.
    int rowsLeft = -1;
    WhenShown<DuplicateDialog>([this, &photos, &rowsLeft](DuplicateDialog& dialog) {
        auto& pages = Child<QStackedWidget>(dialog, "stackedWidget");
        ASSERT_TRUE(QTest::qWaitFor([&pages] { return pages.currentIndex() != 0; }, 20000));
        auto& list = Child<QListView>(dialog, "listView");
        // The file of the first marked row vanishes before it can go to the trash.
        int const lostRow = 1;
        // UserRole + 6 yields the path of the row. The file is removed only after the search has
        // filled the list, so the row exists and just the trashing fails.
        QFile::remove(list.model()->index(lostRow, 0).data(Qt::UserRole + 6).value<ioPath>().toQString());
        // The dialog has already left page 0, so the wait inside returns at once. Of the two
        // marked rows only row 2 can be trashed.
        MarkAndDelete(dialog, {lostRow, 2}, "driveButton");
        rowsLeft = list.model()->rowCount();
        dialog.reject();
    });

    emit m_bus->showDuplicateDialog(LaunchMode::ContextMenu, {photos[0]});

    // Three rows less the trashed one leave two: row 0, which was not marked, and the lost row.
    // The same two photos keep status 0 in the count below.
    EXPECT_EQ(rowsLeft, 2) << "the untrashable row stays";
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(asked[0], "1 files have not been deleted");
    int inCatalogue = 0;
    for (auto const& photo : photos)
        inCatalogue += Status(photo.id) == 0;
    EXPECT_EQ(inCatalogue, 2);
}

TEST_F(DuplicateDialogFlowTest, ClosingTheDialogDuringTheSearchIsHarmless)
{
    auto const photos = AddPhotos({Photo("a.jpg"), Photo("b.jpg")});
    WhenShown<DuplicateDialog>([](DuplicateDialog& dialog) { Child<QPushButton>(dialog, "loadCancelButton").click(); });

    emit m_bus->showDuplicateDialog(LaunchMode::ContextMenu, {photos[0]});
    // Lets events that the cancelled search may have posted arrive now, after the dialog has
    // closed, so that a late result would show its effect inside this test.
    QTest::qWait(0);
    QCoreApplication::processEvents();

    for (auto const& photo : photos)
        EXPECT_EQ(Status(photo.id), 0);
    // The search is reported to the statistics even though it was cancelled.
    ASSERT_FALSE(statistics.events.empty());
    EXPECT_EQ(statistics.events.back().first, Crestal::IStatisticsEventHandler::NAME_FIND_DUPLICATES);
}

TEST_F(CatalogueDialogsTest, ThePhotoPropertiesShowTheUprightSizeDateAndFileSize)
{
    QDir().mkpath(m_dir.File("photos"));
    QString const path = m_dir.File("photos/turned.jpg");
    // The stored picture is 64 wide and 48 high. Exif orientation 6 asks for a quarter turn when
    // viewing, so the dialog has to swap the sides and show 48 by 64. The tag comes second because
    // it is written into the finished file.
    Kelvor::TestSupport::WriteImage(Kelvor::TestSupport::QuadrantImage(64, 48), path);
    Kelvor::TestSupport::WriteExif(path, {{"Image", "Orientation", "6"}});
    // This record is not added to the catalogue; the dialog gets it through the signal. Its size
    // of 2500 is set here and not read from the file, so 2.5 KB shows the stored value, with 1000
    // bytes to the KB.
    DataModel const photo("turned.jpg", NewId(), ItemType::Photo, FromQString(path),
                          QDateTime(QDate(2021, 3, 4), QTime(5, 6, 7)), 2500, {}, QDateTime());
    std::map<QString, QString> shown;
    WhenShown<DataInfoDialog>([&shown](DataInfoDialog& dialog) {
        // GetOriginText gives the text before it is cut to the width of the label, so the checks
        // do not depend on fonts or on the size of the box.
        for (auto* label : dialog.findChildren<ElidedLabel*>())
            shown[label->objectName()] = label->GetOriginText();
        shown["title"] = dialog.windowTitle();
        EXPECT_TRUE(TestSupport::SaveScreenshot(dialog.grab(), "photo-properties"));
        // isVisibleTo tells whether the label would show along with the dialog, so the answer
        // rests on the state of the label and its parents below the dialog. The record has no
        // place, hence no.
        shown["geoVisible"] = Child<QLabel>(dialog, "lblGeoLocationText").isVisibleTo(&dialog) ? "yes" : "no";
        dialog.accept();
    });

    emit m_bus->showDataInfo(LaunchMode::ContextMenu, photo);

    EXPECT_EQ(shown["lblImageSize"], QString("48 \u00D7 64 pixels"));
    EXPECT_EQ(shown["lblPhotoName"], "turned.jpg");
    EXPECT_EQ(shown["lblFilePath"], QDir::toNativeSeparators(m_dir.File("photos")));
    EXPECT_EQ(shown["lblFileSize"], "2.5 KB");
    // The expected text is made with the system locale too, so the check holds under other
    // regional settings.
    EXPECT_EQ(shown["lblCreationDate"], QLocale::system().toString(photo.date_time, QLocale::ShortFormat));
    EXPECT_EQ(shown["title"], "Photo Properties turned.jpg");
    EXPECT_EQ(shown["geoVisible"], "no");
}

// A place the box has room for reads whole, with no tip; one too long for it is cut, with the whole as tip.
TEST_F(CatalogueDialogsTest, ThePhotoPropertiesShowAPlaceWholeWhereTheBoxHasRoom)
{
    QDir().mkpath(m_dir.File("photos"));
    QString const path = m_dir.File("photos/river.jpg");
    Kelvor::TestSupport::WriteImage(Kelvor::TestSupport::QuadrantImage(64, 48), path);
    QString const fitting = "France, Neuilly-sur-Seine";
    // The 8 leading characters and six times 18, less the trailing space, make 115 characters,
    // against 25 for the fitting place.
    QString const tooLong = "France, " + QString("Neuilly-sur-Seine ").repeated(6).trimmed();
    for (QString const& place : {fitting, tooLong}) {
        DataModel const photo("river.jpg", NewId(), ItemType::Photo, FromQString(path),
                              QDateTime(QDate(2021, 3, 4), QTime(5, 6, 7)), 2500,
                              DataModel::GeoInfo(7, place, "France"), QDateTime());
        QString text, tip;
        WhenShown<DataInfoDialog>([&](DataInfoDialog& dialog) {
            auto& label = Child<ElidedLabel>(dialog, "lblGeoLocation");
            // The box lays the label out again once it knows its text; a place too long for it never reads whole.
            static_cast<void>(QTest::qWaitFor([&] { return label.text() == place; }, 1000));
            // Here the text as displayed matters, so text() is read and not GetOriginText(). The
            // long place gets here only after the wait has run its full second.
            text = label.text();
            tip = label.toolTip();
            dialog.accept();
        });
        emit m_bus->showDataInfo(LaunchMode::ContextMenu, photo);
        if (place == fitting) {
            EXPECT_EQ(text, place);
            EXPECT_EQ(tip, QString());
        } else {
            // 0x2026 is the single ellipsis character that stands for the part cut off.
            EXPECT_TRUE(text.endsWith(QChar(0x2026))) << text.toStdString();
            EXPECT_EQ(tip, place);
        }
    }
}

TEST_F(CatalogueDialogsTest, AMissingPhotoShowsItsStoredValuesAndUnavailable)
{
    // The second argument makes a record whose file is not on disk. Image size and editing date
    // would need the file and read Unavailable, while the name and the 17 bytes come from the
    // record.
    auto const photo = Photo("gone.jpg", true);
    std::map<QString, QString> shown;
    WhenShown<DataInfoDialog>([&shown](DataInfoDialog& dialog) {
        for (auto* label : dialog.findChildren<ElidedLabel*>())
            shown[label->objectName()] = label->GetOriginText();
        dialog.reject();
    });

    emit m_bus->showDataInfo(LaunchMode::ContextMenu, photo);

    EXPECT_EQ(shown["lblImageSize"], "Unavailable");
    EXPECT_EQ(shown["lblEditingDate"], "Unavailable");
    EXPECT_EQ(shown["lblPhotoName"], "gone.jpg");
    EXPECT_EQ(shown["lblFileSize"], "17 B");
}

} // namespace
} // namespace Kelvor::Brisken::Test

namespace Kelvor::Brisken::Test {
namespace {

// Holds the search thread inside its candidate report number holdAt until released. Registered before
// the dialog, it sees each candidate before the dialog does: the dialog has had the ones before.
class HoldingHandler : public IFileFinderHandler {
public:
    // With 1 the very first candidate is held, before the dialog has heard of any; with 2 the
    // dialog already has one.
    explicit HoldingHandler(int holdAt = 1) : m_holdAt(holdAt) {}

    void HandleFound(Found const&) override
    {
        // Counts every report and blocks on exactly one. With holdAt 2 the first report counts 1
        // and returns, the second waits, and a third counts 3 and returns. Blocking twice would
        // fail, because get_future may be called only once on a promise and throws after that.
        if (++m_reports != m_holdAt)
            return;
        // Set before the wait, otherwise the GUI thread could not learn that the search has
        // stopped here.
        m_entered = true;
        m_release.get_future().wait();
    }
    void HandleFinished(std::vector<Found> const&) override {}

    bool Entered() const { return m_entered; }
    // To be called once per holder, since a second set_value throws. A call before the search gets
    // here also works: the later wait then returns at once.
    void Release() { m_release.set_value(); }

private:
    int const m_holdAt;
    // The counter and the flag are atomic because the search thread writes them while the GUI
    // thread polls Entered.
    std::atomic<int> m_reports{0};
    std::atomic<bool> m_entered{false};
    std::promise<void> m_release;
};

TEST_F(LostFileDialogTest, CancelReturnsWhileTheSearchIsHeldAndTheLateSearchTouchesNothing)
{
    auto const lost = AddPhotos({Moved("a.jpg")})[0];
    FileFinder finder;
    HoldingHandler holder;
    finder.RegisterEventHandler(&holder);
    auto dialog =
        std::make_unique<FindFileDialog>(LaunchMode::ContextMenu, *source, *m_controller, finder, lost, &m_window);
    // The search starts when the dialog is built, not in exec, so it can be caught in the holder
    // before the dialog is shown.
    ASSERT_TRUE(QTest::qWaitFor([&holder] { return holder.Entered(); }, 20000));
    WhenShown<FindFileDialog>([](FindFileDialog& shown) { Child<QToolButton>(shown, "btnCancel").click(); });

    // exec has to return while the search thread is still blocked. If closing the dialog waited
    // for that thread, the test would hang here.
    EXPECT_EQ(dialog->exec(), QDialog::Rejected);
    dialog.reset();

    EXPECT_EQ(SearchThreadKeeper::GetCount(), 1u) << "the held search outlives its dialog";
    // The release must come before JoinAll, which would otherwise wait for a thread that cannot
    // end. processEvents then delivers whatever the late search may have posted for the dialog
    // that is gone.
    holder.Release();
    SearchThreadKeeper::JoinAll();
    QCoreApplication::processEvents();
    EXPECT_EQ(SearchThreadKeeper::GetCount(), 0u);
    // Done after the join, when the search can no longer be inside the holder.
    finder.UnregisterEventHandler(&holder);
}

TEST_F(LostFileDialogTest, CancelWhileSearchingWithCandidatesKeepsTheDialogOpenWithThem)
{
    auto const lost = AddPhotos({Moved("a.jpg")})[0];
    // Two files of the same name give two candidates. The holder lets the first through and blocks
    // on the second, so the dialog has something to list while its search is still running.
    QDir().mkpath(m_dir.File("photos/new/copy"));
    QFile::copy(m_dir.File("photos/new/sub/a.jpg"), m_dir.File("photos/new/copy/a.jpg"));
    FileFinder finder;
    HoldingHandler holder(2);
    finder.RegisterEventHandler(&holder);
    auto dialog =
        std::make_unique<FindFileDialog>(LaunchMode::ContextMenu, *source, *m_controller, finder, lost, &m_window);
    ASSERT_TRUE(QTest::qWaitFor([&holder] { return holder.Entered(); }, 20000));
    bool openAfterCancel = false;
    int rowsAfterCancel = 0;
    WhenShown<FindFileDialog>([&](FindFileDialog& shown) {
        auto& list = Child<QListView>(shown, "listView");
        // The first candidate is reported on the search thread, and its row appears only when the
        // event loop has run here.
        ASSERT_TRUE(QTest::qWaitFor([&list] { return list.model()->rowCount() >= 1; }, 20000));
        // The first cancel asks the search to stop but keeps the dialog up with its candidates.
        // The state is read before the release, so the search is still held at that point.
        Child<QToolButton>(shown, "btnCancel").click();
        openAfterCancel = shown.isVisible();
        rowsAfterCancel = list.model()->rowCount();
        // Without the release the search thread stays blocked and SearchEnded runs into its
        // timeout.
        holder.Release();
        ASSERT_TRUE(SearchEnded(shown)) << "the stopped search reports its end";
        // The second cancel finds no search to stop and closes the dialog, which ends exec below.
        Child<QToolButton>(shown, "btnCancel").click();
    });

    EXPECT_EQ(dialog->exec(), QDialog::Rejected);
    EXPECT_TRUE(openAfterCancel);
    EXPECT_GE(rowsAfterCancel, 1);
    EXPECT_EQ(source->GetData(lost.id).path, lost.path);
    dialog.reset();
    // The search thread uses holder, a local of this test, so it has to be joined before holder is
    // unregistered and destroyed.
    SearchThreadKeeper::JoinAll();
    finder.UnregisterEventHandler(&holder);
}

} // namespace
} // namespace Kelvor::Brisken::Test

namespace Kelvor::Brisken::Test {
namespace {

TEST_F(LostFileDialogTest, AFileBrowsedForWhenNothingWasFoundIsChosenByHand)
{
    auto const lost = AddPhotos({Photo("gone.jpg", true)})[0];
    QDir().mkpath(m_dir.File("elsewhere"));
    // The file shares neither name nor folder with the lost photo, so it gets into the list by
    // browsing and not by the search.
    QString const picked = m_dir.File("elsewhere/other-name.png");
    Kelvor::TestSupport::WriteImage(Kelvor::TestSupport::QuadrantImage(20, 10), picked, "PNG");
    QString startFolder;
    // Answers in place of the file dialog and notes the folder it was asked to start in. The
    // lambda refers to locals of this test, so the provider has to be reset before they go out of
    // scope.
    Gui::StandardDialogs::SetFileAnswerProvider([&](Gui::StandardDialogs::Request const& request) {
        startFolder = request.startFolder;
        return picked;
    });
    ShowGrid();
    QString found;
    WhenShown<FindFileDialog>([&found](FindFileDialog& dialog) {
        ASSERT_TRUE(SearchEnded(dialog));
        auto& browse = Child<QToolButton>(dialog, "btnSelect");
        found = Child<QLabel>(dialog, "labelFound").text();
        browse.click();
        auto& list = Child<QListView>(dialog, "listView");
        // The browsed file reaches the list through the event loop. Return is pressed only when
        // the file is current, because the current candidate is the one accepted.
        ASSERT_TRUE(QTest::qWaitFor([&list] { return list.currentIndex().isValid(); }, 5000))
            << "the only candidate becomes current";
        QTest::keyClick(&dialog, Qt::Key_Return);
    });

    emit m_bus->findFile(LaunchMode::ContextMenu, lost);
    Gui::StandardDialogs::SetFileAnswerProvider({});

    EXPECT_EQ(found, "Sorry, nothing was found. Please try to browse manually");
    EXPECT_EQ(startFolder, m_dir.File("photos"));
    ASSERT_FALSE(statistics.events.empty());
    EXPECT_EQ(statistics.events.back().second.at(Crestal::IStatisticsEventHandler::KEY_SELECT_FOUND_PHOTO_TYPE),
              Crestal::IStatisticsEventHandler::VAL_SELECT_FOUND_PHOTO_TYPE_BROWSE);
}

TEST_F(LostFileDialogTest, AFileOfAnotherCatalogueItemIsRefusedWithANotice)
{
    auto const lost = AddPhotos({Photo("gone.jpg", true)})[0];
    auto const other = AddPhotos({Photo("other.jpg")})[0];
    Gui::StandardDialogs::SetFileAnswerProvider(
        [&other](Gui::StandardDialogs::Request const&) { return other.path.toQString(); });
    bool stayedOpen = false;
    WhenShown<FindFileDialog>([&stayedOpen](FindFileDialog& dialog) {
        ASSERT_TRUE(SearchEnded(dialog));
        auto& browse = Child<QToolButton>(dialog, "btnSelect");
        browse.click();
        auto& list = Child<QListView>(dialog, "listView");
        ASSERT_TRUE(QTest::qWaitFor([&list] { return list.currentIndex().isValid(); }, 5000));
        // The browsed file already belongs to the other photo, so Return brings a message instead
        // of accepting it. The dialog stays open, and the reject below is needed to let the emit
        // return.
        QTest::keyClick(&dialog, Qt::Key_Return);
        stayedOpen = dialog.isVisible();
        dialog.reject();
    });

    emit m_bus->findFile(LaunchMode::ContextMenu, lost);
    Gui::StandardDialogs::SetFileAnswerProvider({});

    EXPECT_TRUE(stayedOpen);
    EXPECT_EQ(asked, std::vector<QString>{"The selected image has already been added to Brisken"});
    EXPECT_EQ(source->GetData(lost.id).path, lost.path);
}

} // namespace
} // namespace Kelvor::Brisken::Test
