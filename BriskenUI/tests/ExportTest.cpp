/*
 * Exports photos and albums from a test catalogue into a folder and checks the copied files, the
 * boxes asked, the folder revealed and the final toast. The fixture replaces the directory dialog,
 * alert boxes and file explorer with process-wide handlers that answer at once and record what
 * they were given. Most tests go through one helper that starts the export and runs the event loop
 * until its finished callback. The later tests call the planning helper directly for unique names,
 * free space and safe folder names.
 */
#include "PhotoCatalogue.h"
#include "TestUIController.h"

#include "BriskenUI/Engine/Application/FileExplorer.h"
#include "BriskenUI/Engine/AsyncRequestManager/Export.h"
#include "BriskenUI/Engine/AsyncRequestManager/ExportHelper.h"

#include "Oskelt/AlertBox.h"
#include "Oskelt/FileSystemChecks.h"
#include "Oskelt/StandardDialogs.h"

#include "Quolm/Application.h"
#include "Quolm/SettingsManager.h"

#include "SorventUtil/IToolTipProvider.h"

#include <QFile>
#include <QGuiApplication>
#include <QProgressBar>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

namespace Kelvor::Brisken::Test {
namespace {

// An upper limit only; the wait ends as soon as the export reports that it has finished.
constexpr int WAIT_MS = 10000;

struct Reveal {
    QString folder;
    QStringList files;
};

// Keeps the toasts it is asked to show.
class ToastRecorder : public TestUIController {
public:
    void ShowToolTip(Sorvent::IToolTipProvider* provider) const override
    {
        // The callee owns the provider here, so its text is taken before it is deleted.
        toasts << provider->GetDescription();
        delete provider;
    }
    QWidget* GetCentralWidget() const override { return central; }
    mutable QStringList toasts;
    // Null unless a test supplies a workspace for the progress frame to lie over.
    QWidget* central = nullptr;
};

class ExportTest : public ::testing::Test {
protected:
    ExportTest()
    {
        // Made in advance, so that a test can place files in the destination before it exports.
        QDir().mkpath(Destination());
        App::Application::SetSettingsManager(App::SettingsManager::Create(m_catalogue.Folder("settings.ini")));
        Gui::StandardDialogs::SetDirectoryAnswerProvider([this](auto const&) { return Destination(); });
        Util::AlertBox::SetAnswerProvider([this](Util::AlertBox const& box) {
            // Only the titles are kept, and the tests recognise the boxes by them.
            asked << box.GetTitle();
            return answer;
        });
        FileExplorer::SetHandler([this](QString const& folder, QStringList const& files) {
            reveals.push_back({folder, files});
            return revealing;
        });
    }
    // The handlers are global and capture this fixture, so they must be gone before it is. The
    // disk space provider is cleared here too, although a single test sets it, so that it cannot
    // reach the next test.
    ~ExportTest() override
    {
        FileExplorer::SetHandler({});
        Util::AlertBox::SetAnswerProvider({});
        Gui::StandardDialogs::SetDirectoryAnswerProvider({});
        Util::SetAvailableDiskSpaceProvider({});
        App::Application::SetSettingsManager(nullptr);
    }

    // Two levels deep, so an album that climbed out with ../ would land in out, where a test can
    // look for it.
    QString Destination() const { return m_catalogue.Folder("out/dest"); }
    QString Target(QString const& name) const { return QDir(Destination()).filePath(name); }

    DataModel Photo(QString const& folder, QString const& name)
    {
        return m_catalogue.AddPhoto(folder, name, QDateTime::currentDateTime());
    }

    DataModel Album(QString const& name, std::vector<DataModel> const& photos)
    {
        DataModel const album = m_catalogue.AddAlbum(name, false);
        IDataSource::IdList ids;
        for (auto const& photo : photos)
            ids.push_back(photo.id);
        // Photos are linked by id, so they must already be in the catalogue when the album is
        // built.
        m_catalogue.source->AddChildrenToParents({{album.id, ids}});
        return album;
    }

    // Runs the export to its end; false when it stopped before copying.
    bool Run(std::vector<QString> const& ids)
    {
        bool done = false;
        ExportOptions options;
        // No pause before the notice, so the tests need not sit through one.
        options.notificationWait = std::chrono::milliseconds(0);
        options.finished = [&done] { done = true; };
        // The state is read whenever the export asks for it, not fixed when the options are built.
        options.applicationState = [this] { return applicationState; };
        // An export that refuses to start is not waited for; its result is false.
        if (!Export(LaunchMode::Undefined, ids, m_ui, m_catalogue.source, options))
            return false;
        EXPECT_TRUE(QTest::qWaitFor([&done] { return done; }, WAIT_MS));
        return done;
    }

    PhotoCatalogue m_catalogue;
    ToastRecorder m_ui;
    QMessageBox::StandardButton answer = QMessageBox::Ok;
    // In the background by default, the state in which the toast is shown.
    Qt::ApplicationState applicationState = Qt::ApplicationInactive;
    QStringList asked;
    std::vector<Reveal> reveals;
    bool revealing = true; // whether a file manager shows the folder
};

TEST_F(ExportTest, NamesDifferingOnlyInCaseStayApartAndAreRevealed)
{
    DataModel const lower = Photo("one", "a.jpg");
    DataModel const upper = Photo("two", "A.jpg");
    ASSERT_TRUE(Run({lower.id, upper.id}));

    EXPECT_TRUE(QFileInfo::exists(Target("a.jpg")));
    // The names are compared without regard to case even where the file system would keep both,
    // and the number goes before the extension.
    EXPECT_TRUE(QFileInfo::exists(Target("A(1).jpg")));
    ASSERT_EQ(reveals.size(), 1u);
    EXPECT_EQ(reveals.front().folder, Destination());
    EXPECT_EQ(reveals.front().files, (QStringList{Target("a.jpg"), Target("A(1).jpg")}));
}

TEST_F(ExportTest, TheToastCountsTheExportedEntriesOnceTheAppIsInTheBackground)
{
    DataModel const album = Album("Summer", {Photo("src", "s.jpg"), Photo("src", "t.jpg")});
    ASSERT_TRUE(Run({album.id}));
    // The album counts as one entry and is named; the two photos inside it are not counted.
    EXPECT_EQ(m_ui.toasts, QStringList{"Album \"Summer\" exported on PC."});

    DataModel const photo = Photo("more", "u.jpg");
    DataModel const other = Photo("more", "v.jpg");
    ASSERT_TRUE(Run({photo.id, other.id}));
    // The toasts of both exports are kept, so the latest is the last.
    EXPECT_EQ(m_ui.toasts.back(), "2 photos exported on PC.");
}

TEST_F(ExportTest, TheToastIsDroppedWhenTheAppKeepsTheFrontThroughTheWait)
{
    applicationState = Qt::ApplicationActive;
    ASSERT_TRUE(Run({Photo("src", "w.jpg").id}));
    // Gives a toast still waiting in the event queue the chance to appear before its absence is
    // checked.
    QTest::qWait(0);
    QCoreApplication::processEvents();
    EXPECT_TRUE(m_ui.toasts.isEmpty());
}

// With no file manager to take the front there is nothing to wait for: the box says the folder could not
// be opened, and the notice still says what was exported.
TEST_F(ExportTest, AnExportWhoseFolderCannotBeShownStillSaysWhatWasExported)
{
    // The app is in front, as in the test before, so the toast can only come from the failed
    // reveal.
    applicationState = Qt::ApplicationActive;
    revealing = false;
    ASSERT_TRUE(Run({Photo("src", "x.jpg").id, Photo("src", "y.jpg").id}));
    EXPECT_EQ(asked, QStringList{"Show in folder"});
    EXPECT_EQ(m_ui.toasts, QStringList{"2 photos exported on PC."});
}

TEST_F(ExportTest, TheCopyShowsItsProgressOverTheWorkspaceUntilItEnds)
{
    QWidget workspace;
    workspace.resize(400, 300);
    m_ui.central = &workspace;
    DataModel const first = Photo("src", "p1.jpg");
    DataModel const second = Photo("src", "p2.jpg");
    bool done = false;
    ExportOptions options;
    options.notificationWait = std::chrono::milliseconds(0);
    options.applicationState = [] { return Qt::ApplicationInactive; };
    options.finished = [&done] { done = true; };
    ASSERT_TRUE(Export(LaunchMode::Undefined, {first.id, second.id}, m_ui, m_catalogue.source, options));
    // Looked up before the event loop runs again, so the frame has to be in place when Export
    // returns.
    auto* frame = workspace.findChild<QWidget*>("exportProgress");
    ASSERT_NE(frame, nullptr);
    EXPECT_NE(frame->findChild<QProgressBar*>(), nullptr);
    EXPECT_NE(frame->findChild<QToolButton*>("exportStop"), nullptr);
    ASSERT_TRUE(QTest::qWaitFor([&done] { return done; }, WAIT_MS));
    // Objects released with deleteLater go only when this event is delivered; sending it now makes
    // the check below independent of timing.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(workspace.findChild<QWidget*>("exportProgress"), nullptr);
    EXPECT_TRUE(QFileInfo::exists(Target("p1.jpg")));
    // The workspace is local to this test while m_ui lives on in the fixture.
    m_ui.central = nullptr;
}

TEST_F(ExportTest, AlbumNamedUpwardsStaysInsideTheFolder)
{
    DataModel const album = Album("../x", {Photo("src", "p.jpg")});
    ASSERT_TRUE(Run({album.id}));

    EXPECT_TRUE(QFileInfo::exists(Target(".._x/p.jpg")));
    // With ../ followed, the album would have been created here, beside the destination.
    EXPECT_FALSE(QFileInfo::exists(m_catalogue.Folder("out/x")));
    ASSERT_EQ(reveals.size(), 1u);
    // For an album the folder itself is revealed, not the photos in it.
    EXPECT_EQ(reveals.front().files, QStringList{Target(".._x")});
}

TEST_F(ExportTest, AnExistingFileIsNeverOverwritten)
{
    QFile existing(Target("a.jpg"));
    ASSERT_TRUE(existing.open(QIODevice::WriteOnly));
    // Content unlike the photo's, so that an overwrite would be noticed.
    existing.write("old");
    existing.close();
    DataModel const same = Photo("src", "a.jpg");
    DataModel const other = Photo("src", "b.jpg");
    ASSERT_TRUE(Run({same.id, other.id}));

    EXPECT_TRUE(asked.contains("Matching error"));
    QFile kept(Target("a.jpg"));
    ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
    EXPECT_EQ(kept.readAll(), QByteArray("old"));
    EXPECT_TRUE(QFileInfo::exists(Target("b.jpg")));
    // A file already in the destination makes its photo be skipped, not numbered as two clashing
    // photos of one export are. The other photo is still copied.
    EXPECT_FALSE(QFileInfo::exists(Target("a(1).jpg")));
}

TEST_F(ExportTest, AFolderThatCannotBeMadeIsShownAndStopsTheExport)
{
    // A plain file of the album's name, so a folder of that name cannot be created.
    QFile blocker(Target("trip"));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    // Listed before the failing album, so its folder already exists when the failure comes.
    DataModel const first = Album("first", {Photo("src", "p.jpg")});
    DataModel const trip = Album("trip", {Photo("src", "q.jpg")});
    EXPECT_FALSE(Run({first.id, trip.id}));

    EXPECT_TRUE(asked.contains("Export error"));
    EXPECT_TRUE(reveals.empty());
    EXPECT_FALSE(QFileInfo::exists(Target("first"))) << "the folder made before the failure is removed again";
}

TEST_F(ExportTest, NothingIsAskedForOnlyLostPhotos)
{
    DataModel const photo = Photo("src", "lost.jpg");
    // Removed after it was catalogued, so the record is intact and only the file is gone.
    QFile::remove(photo.path.toQString());
    EXPECT_FALSE(Run({photo.id}));
    EXPECT_TRUE(asked.isEmpty());
    EXPECT_TRUE(reveals.empty());
}

class ExportHelperTest : public ExportTest {};

TEST_F(ExportHelperTest, ClashingTargetsGetNumbersPastExistingFiles)
{
    // The temporary object creates an empty file and closes it at the end of the statement, so the
    // number 1 is already taken on disk.
    QFile(Target("b(1).jpg")).open(QIODevice::WriteOnly);
    DataModels const records{Photo("one", "b.jpg"), Photo("two", "b.jpg"), Photo("one", "x.y.jpg"),
                             Photo("two", "x.y.jpg"), Photo("three", "b.JPG")};
    ExportHelper helper(m_catalogue.source);
    ExportInfo plan = helper.GetExportInfo(Destination(), records);
    helper.MakePathsUnique(plan.items);
    QStringList targets;
    for (auto const& item : plan.items)
        targets << QFileInfo(item.second.front().second.toQString()).fileName();
    // The second b.jpg skips the existing (1) and gets 2. The second x.y.jpg is numbered after the
    // part before its first dot, giving x(1).jpg. b.JPG clashes with b.jpg despite its case, finds
    // 1 and 2 taken, gets 3 and keeps its own extension.
    EXPECT_EQ(targets, (QStringList{"b.jpg", "b(2).jpg", "x.y.jpg", "x(1).jpg", "b(3).JPG"}));
}

TEST_F(ExportHelperTest, FreeSpaceIsComparedSigned)
{
    DataModel photo = Photo("src", "big.jpg");
    ExportHelper helper(m_catalogue.source);
    auto const space = static_cast<std::int64_t>(photo.file_size);
    // The reported free space is exactly the photo's size, so one byte more in the record tips the
    // result.
    Util::SetAvailableDiskSpaceProvider([space](ioPath const&) { return space; });
    EXPECT_EQ(helper.GetExportInfo(Destination(), {photo}).status, ExportInfo::Ready) << "equal is enough";
    photo.file_size += 1;
    EXPECT_EQ(helper.GetExportInfo(Destination(), {photo}).status, ExportInfo::NoSpace);
    // The largest unsigned value becomes -1 when read as signed, which would seem to fit into any
    // space; it has to count as too big.
    photo.file_size = ~0ull;
    EXPECT_EQ(helper.GetExportInfo(Destination(), {photo}).status, ExportInfo::NoSpace);
}

// Both strings are read as UTF-8: the album name as given and the folder name expected for it.
struct NameCase {
    char const* name;
    char const* safe;
};

class SafeFolderNameTest : public ::testing::TestWithParam<NameCase> {};

TEST_P(SafeFolderNameTest, GivesOneHarmlessFolderName)
{
    EXPECT_EQ(ExportHelper::SafeFolderName(QString::fromUtf8(GetParam().name)), QString::fromUtf8(GetParam().safe));
}

INSTANTIATE_TEST_SUITE_P(Names, SafeFolderNameTest,
                         ::testing::Values(NameCase{"Trip", "Trip"}, NameCase{"../x", ".._x"}, NameCase{"..", "_.."},
                                           NameCase{".", "_."}, NameCase{"", "_"}, NameCase{"a\\b/c", "a_b_c"},
                                           NameCase{"two\nlines", "two lines"}, NameCase{"tab\there", "tab here"}));

TEST(SafeFolderName, IsBounded)
{
    // A thousand characters have to be cut to exactly the limit, not merely to something below it.
    EXPECT_EQ(ExportHelper::SafeFolderName(QString(1000, 'a')).size(), ExportHelper::MAX_NAME_LENGTH);
}

} // namespace
} // namespace Kelvor::Brisken::Test
