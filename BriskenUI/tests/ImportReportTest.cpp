#include "WorkspaceFixture.h"
#include "WriteWatchVfs.h"

#include "TestSupport/FileBytes.h"
#include "TestSupport/LogCapture.h"

#include <QDragEnterEvent>
#include <QDropEvent>
#include <QElapsedTimer>
#include <QMimeData>
#include <QThread>
#include <QUrl>
#include <QVariant>

#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <sqlite3.h>

#include <atomic>
#include <cstring>

namespace Kelvor::Brisken::Test {
namespace {

QString const SOME_UNREADABLE = "Some of the selected files do not have read permissions, they will not be added.";
QString const SOME_REFUSED = "Some of the selected files cannot be added. The details say why for each file.";
QString const NOT_UTF8 = "its name is not valid UTF-8, so it cannot be kept in the catalogue";

// The workspace, with every box's text and detailed text kept.
class ImportReportTest : public WorkspaceFixture {
protected:
    void SetUp() override
    {
        WorkspaceFixture::SetUp();
        Util::AlertBox::SetAnswerProvider([this](Util::AlertBox const& box) {
            alerts.push_back(box.GetText());
            details.push_back(const_cast<Util::AlertBox&>(box).GetMessageBox().detailedText());
            return box.GetButtons().testFlag(QMessageBox::Yes) ? QMessageBox::Yes : QMessageBox::Ok;
        });
    }

    QString Folder(QString const& name)
    {
        QString const path = m_dir.File(name);
        QDir().mkpath(path);
        return path;
    }

    // A folder holding one photo and one whose name is not UTF-8 ("caf\xE9-latin1.jpg", Latin-1).
    QString FolderWithLatin1Name(QString const& name)
    {
        QString const folder = Folder(name);
        TestSupport::WriteImage(TestSupport::QuadrantImage(16, 12), folder + "/photo.png", "PNG");
        QImage other = TestSupport::QuadrantImage(16, 12);
        other.setPixelColor(0, 0, Qt::red);
        TestSupport::WriteImage(other, folder + "/latin1.jpg");
        latin1 = TestSupport::RenameToBytes(folder + "/latin1.jpg", "caf\xE9-latin1.jpg");
        return folder;
    }

    // Lets the catalogue's file grow by `morePages` pages at most (0: not at all), as a full disk does;
    // a negative number lifts the cap. The cap is a setting of the program's own connection, set inside
    // a transaction of it: its engine handle has no lock of its own, so a call on it beside the program's
    // threads (the first photo's analysis, its previews) could break the connection.
    void CapCatalogueGrowth(int morePages)
    {
        auto const& connection = controller->CatalogueConnection();
        ASSERT_TRUE(connection);
        auto transaction = connection->StartTransaction("cap the catalogue's growth");
        qint64 cap = 1073741823;
        if (morePages >= 0) {
            auto count = connection->Read(QStringLiteral("PRAGMA main.page_count"), true);
            count->Exec({});
            ASSERT_TRUE(count->Next());
            cap = count->Value(0).toLongLong() + morePages;
        }
        auto set = connection->Read(QStringLiteral("PRAGMA main.max_page_count = %1").arg(cap), true);
        set->Exec({});
        ASSERT_TRUE(set->Next());
        EXPECT_EQ(set->Value(0).toLongLong(), cap);
        set.reset();
        transaction->Commit();
    }

    void DropOnGrid(QString const& path)
    {
        QMimeData data;
        data.setUrls({QUrl::fromLocalFile(path)});
        QDragEnterEvent enter(QPoint(10, 10), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(Central(), &enter);
        ASSERT_TRUE(enter.isAccepted());
        QDropEvent drop(QPointF(10, 10), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(Central(), &drop);
    }

    // The photo is added, and the file whose name cannot be kept is named in the box and in the log.
    void ExpectLatin1NameReported(TestSupport::LogCapture const& log)
    {
        ASSERT_TRUE(WaitForPhotos(1));
        ASSERT_TRUE(QTest::qWaitFor([&] { return !alerts.isEmpty(); }, 5000));
        EXPECT_EQ(alerts, QStringList{SOME_REFUSED});
        EXPECT_EQ(details.front(), latin1 + ": " + NOT_UTF8);
        EXPECT_TRUE(log.Contains(("Not added: " + latin1).toStdString()));
    }

    QStringList details;
    QString latin1;
};

// A listening socket whose name stays while the test runs.
class SocketFile {
public:
    explicit SocketFile(QString const& path) : m_descriptor(::socket(AF_UNIX, SOCK_STREAM, 0))
    {
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        std::strncpy(address.sun_path, QFile::encodeName(path).constData(), sizeof(address.sun_path) - 1);
        m_bound = ::bind(m_descriptor, reinterpret_cast<sockaddr*>(&address), sizeof(address)) == 0;
    }
    ~SocketFile() { ::close(m_descriptor); }
    bool Bound() const { return m_bound; }

private:
    int m_descriptor;
    bool m_bound = false;
};

TEST_F(ImportReportTest, AFileThatIsNoPictureIsNamedToTheUserAndTheOthersAreAdded)
{
    QString const broken = QFileInfo(Photo("a.png")).dir().filePath("broken.jpg");
    TestSupport::WriteAll(broken, "\xFF\xD8\xFF this is not a picture");
    chosen = {QFileInfo(broken).dir().filePath("a.png"), broken, Photo("b.png")};

    ui->OnAddFirstPhotoButtonClicked(LaunchMode::FirstScreenButton, false);

    ASSERT_TRUE(WaitForPhotos(2));
    ASSERT_TRUE(QTest::qWaitFor([&] { return !alerts.isEmpty(); }, 5000));
    EXPECT_EQ(alerts, QStringList{SOME_REFUSED});
    EXPECT_TRUE(details.front().contains("broken.jpg: ")) << details.front().toStdString();
    EXPECT_FALSE(details.front().contains("a.png")) << details.front().toStdString();
    EXPECT_TRUE(QFileInfo::exists(broken)) << "the file itself is left alone";
}

// "Add files..." takes a folder, walked as a dropped one is: its photos are added, and a pipe, a socket
// and a folder named like photos are named as not added, without the window waiting on the pipe.
TEST_F(ImportReportTest, AChosenFolderIsWalkedAndItsSpecialEntriesAreNamed)
{
    QString const folder = Folder("chosen");
    TestSupport::WriteImage(TestSupport::QuadrantImage(16, 12), folder + "/photo.png", "PNG");
    QString const pipe = folder + "/pipe.jpg";
    ASSERT_EQ(::mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
    SocketFile const socket(folder + "/socket.jpg");
    ASSERT_TRUE(socket.Bound());
    QDir(folder).mkpath("x.jpg");
    chosen = {folder};

    QElapsedTimer clock;
    clock.start();
    ui->OnAddFirstPhotoButtonClicked(LaunchMode::FirstScreenButton, false);
    EXPECT_LT(clock.elapsed(), 5000) << "the GUI thread waited";

    ASSERT_TRUE(WaitForPhotos(1));
    ASSERT_EQ(alerts, QStringList{SOME_REFUSED});
    for (auto const& [name, reason] : {std::pair{"pipe.jpg", "it is a named pipe"},
                                       std::pair{"socket.jpg", "it is a socket"}, std::pair{"x.jpg", "it is a folder"}})
        EXPECT_TRUE(details.front().contains(QString(name) + ": " + reason)) << details.front().toStdString();
}

// A file whose name is not UTF-8, in a folder chosen with the menu's Add files, is named to the user;
// the folder's other photo is added.
TEST_F(ImportReportTest, AChosenFolderNamesAFileWhoseNameIsNotUtf8)
{
    chosen = {FolderWithLatin1Name("chosen")};
    TestSupport::LogCapture log(google::GLOG_WARNING);

    ui->OnOpenFiles();

    ExpectLatin1NameReported(log);
}

// The same file in a folder dropped onto the grid.
TEST_F(ImportReportTest, ADroppedFolderNamesAFileWhoseNameIsNotUtf8)
{
    ClickTree(SystemID::AllPhotos);
    ASSERT_TRUE(Central()->acceptDrops());
    QString const folder = FolderWithLatin1Name("dropped");
    TestSupport::LogCapture log(google::GLOG_WARNING);

    DropOnGrid(folder);

    ExpectLatin1NameReported(log);
}

// A dropped folder whose files fail both before the import (a name that is not UTF-8, a pipe) and in it
// (no picture, a size past what can be shown) gives one box that names them all, each with one reason.
TEST_F(ImportReportTest, ADroppedFolderGivesOneBoxNamingEveryFileNotAdded)
{
    ClickTree(SystemID::AllPhotos);
    QString const folder = FolderWithLatin1Name("dropped");
    ASSERT_EQ(::mkfifo(QFile::encodeName(folder + "/pipe.jpg").constData(), 0600), 0);
    TestSupport::WriteAll(folder + "/broken.jpg", "\xFF\xD8\xFF this is not a picture");
    TestSupport::WriteImage(TestSupport::QuadrantImage(16, 12), folder + "/huge.png", "PNG");
    TestSupport::PatchPngSize(folder + "/huge.png", 50000, 50000);

    DropOnGrid(folder);

    ASSERT_TRUE(WaitForPhotos(1));
    ASSERT_TRUE(QTest::qWaitFor([&] { return !alerts.isEmpty(); }, 5000));
    QTest::qWait(200);
    ASSERT_EQ(alerts, QStringList{SOME_REFUSED});
    QStringList const lines = details.front().split('\n');
    EXPECT_EQ(lines.size(), 4) << details.front().toStdString();
    for (QString const& line : {latin1 + ": " + NOT_UTF8, folder + "/pipe.jpg: it is a named pipe",
                                folder + "/broken.jpg: it is not a photo that can be read",
                                folder + "/huge.png: it is too large (50000 × 50000 pixels"})
        EXPECT_TRUE(details.front().contains(line)) << line.toStdString() << "\n" << details.front().toStdString();
    for (QString const& line : lines)
        EXPECT_EQ(line.count(QFileInfo(line.section(": ", 0, 0)).fileName()), 1) << line.toStdString();
}

// A header that claims more pixels than any frame can hold is no photo to add: it is named with its
// size, and the catalogue stays without it.
TEST_F(ImportReportTest, AHeaderClaimingAnImpossibleSizeIsRefusedAtImport)
{
    QString const huge = Photo("huge.png");
    TestSupport::PatchPngSize(huge, 50000, 50000);
    chosen = {huge, Photo("fine.png")};

    ui->OnAddFirstPhotoButtonClicked(LaunchMode::FirstScreenButton, false);

    ASSERT_TRUE(WaitForPhotos(1));
    ASSERT_TRUE(QTest::qWaitFor([&] { return !alerts.isEmpty(); }, 5000));
    EXPECT_EQ(alerts, QStringList{SOME_REFUSED});
    EXPECT_TRUE(details.front().contains("huge.png: it is too large (50000 × 50000 pixels"))
        << details.front().toStdString();
}

// A catalogue that cannot take the new rows (its disk is full) tells the user that the photos were not
// added and why; what it held before is all still there, and the next import, once there is room, works.
TEST_F(ImportReportTest, AFullDiskDuringAnImportIsToldAndLosesNothing)
{
    chosen = {Photo("first.png")};
    ui->OnAddFirstPhotoButtonClicked(LaunchMode::FirstScreenButton, false);
    ASSERT_TRUE(WaitForPhotos(1));

    ASSERT_NO_FATAL_FAILURE(CapCatalogueGrowth(0));
    chosen.clear();
    for (int i = 0; i < 40; ++i)
        chosen.append(Photo(QString("more%1.png").arg(i)));

    ui->OnAddFirstPhotoButtonClicked(LaunchMode::FirstScreenButton, false);

    ASSERT_TRUE(QTest::qWaitFor([&] { return !alerts.isEmpty(); }, 20000));
    EXPECT_TRUE(alerts.front().startsWith("The photos were not added: the disk that holds the catalogue is full"))
        << alerts.front().toStdString();
    EXPECT_TRUE(details.front().contains("full")) << details.front().toStdString();
    EXPECT_EQ(PhotoRows(), 1u);

    ASSERT_NO_FATAL_FAILURE(CapCatalogueGrowth(-1));
    ui->OnAddFirstPhotoButtonClicked(LaunchMode::FirstScreenButton, false);
    EXPECT_TRUE(WaitForPhotos(41));
}

// An import longer than one short transaction of the catalogue is written off the GUI thread; the
// question about the photo already there is still asked on it, and the grid shows the rest after it.
TEST_F(ImportReportTest, ALongImportAsksOnTheGuiThreadAboutAPhotoAlreadyAddedAndAddsTheRest)
{
    chosen = {Photo("long0.png")};
    ui->OnAddFirstPhotoButtonClicked(LaunchMode::FirstScreenButton, false);
    ASSERT_TRUE(WaitForPhotos(1));
    bool askedOnGuiThread = false;
    Util::AlertBox::SetAnswerProvider([&](Util::AlertBox const& box) {
        alerts.push_back(box.GetText());
        askedOnGuiThread = QThread::currentThread() == qApp->thread();
        return QMessageBox::Ok;
    });
    for (int i = 1; i < 150; ++i)
        chosen.append(Photo(QString("long%1.png").arg(i)));

    ui->OnAddFirstPhotoButtonClicked(LaunchMode::FirstScreenButton, false);

    ASSERT_TRUE(WaitForPhotos(150));
    EXPECT_EQ(alerts, QStringList{"One of 150 selected images has already been added to Brisken. Only new images "
                                  "will be added!"});
    EXPECT_TRUE(askedOnGuiThread);
    EXPECT_TRUE(QTest::qWaitFor([&] { return GridCount() == 150; }, 20000)) << GridCount();
}

TEST_F(ImportReportTest, AFullDiskDuringALongImportIsToldAndLeavesNothingOfIt)
{
    chosen = {Photo("first.png")};
    ui->OnAddFirstPhotoButtonClicked(LaunchMode::FirstScreenButton, false);
    ASSERT_TRUE(WaitForPhotos(1));
    // Room for the first parts of the import, not for all of it.
    ASSERT_NO_FATAL_FAILURE(CapCatalogueGrowth(90));
    chosen.clear();
    for (int i = 0; i < 400; ++i)
        chosen.append(Photo(QString("many%1.png").arg(i)));

    ui->OnAddFirstPhotoButtonClicked(LaunchMode::FirstScreenButton, false);

    ASSERT_TRUE(QTest::qWaitFor([&] { return !alerts.isEmpty(); }, 60000));
    EXPECT_TRUE(alerts.front().startsWith("The photos were not added: the disk that holds the catalogue is full"))
        << alerts.front().toStdString();
    EXPECT_EQ(PhotoRows(), 1u);
    EXPECT_EQ(Catalogue()->GetChildrenCount(SystemID::AllPhotos), 1);
}

// The workspace over a disk that fills up when the test says: from then on no file of the catalogue
// grows by more than the room left, its journals neither, as on a real disk that others fill.
class FillingDiskImportTest : public ImportReportTest {
protected:
    void SetUp() override
    {
        filling = false;
        WriteWatchVfs::Install("filling-disk", true, [](sqlite3_file* real, bool, int amount, sqlite3_int64 offset) {
            if (!filling)
                return SQLITE_OK;
            sqlite3_int64 const growth = WriteWatchVfs::Growth(real, amount, offset);
            sqlite3_int64 left = room.load();
            do {
                if (left < growth)
                    return SQLITE_FULL;
            } while (!room.compare_exchange_weak(left, left - growth));
            return SQLITE_OK;
        });
        ImportReportTest::SetUp();
    }

    void TearDown() override
    {
        filling = false;
        ImportReportTest::TearDown();
        WriteWatchVfs::Remove();
    }

    // Lets the files grow by `bytes` in all from now on.
    static void Fill(sqlite3_int64 bytes)
    {
        room = bytes;
        filling = true;
    }

    static inline std::atomic<bool> filling{false};
    static inline std::atomic<sqlite3_int64> room{0};
};

// A disk that fills up in the middle of a long import refuses the removal of what its first parts stored
// as well: those photos stay, are shown at once, and the box says how many of how many were added. Once
// there is room again, the next import of the same photos adds the others.
TEST_F(FillingDiskImportTest, AFullDiskDuringALongImportShowsWhatWasAddedAndSaysHowMany)
{
    chosen = {Photo("first.png")};
    ui->OnAddFirstPhotoButtonClicked(LaunchMode::FirstScreenButton, false);
    ASSERT_TRUE(WaitForPhotos(1));
    ASSERT_TRUE(QTest::qWaitFor([&] { return GridCount() == 1; }, 20000));
    constexpr int PHOTOS = 400;
    chosen.clear();
    for (int i = 0; i < PHOTOS; ++i)
        chosen.append(Photo(QString("many%1.png").arg(i)));
    // Room for the first parts of the import, not for all of it.
    Fill(900 * 1024);

    ui->OnAddFirstPhotoButtonClicked(LaunchMode::FirstScreenButton, false);

    ASSERT_TRUE(QTest::qWaitFor([&] { return !alerts.isEmpty(); }, 60000));
    filling = false;
    int const kept = static_cast<int>(PhotoRows()) - 1;
    std::printf("[ MEASURE  ] %d of %d photos stayed when the disk filled\n", kept, PHOTOS);
    ASSERT_GT(kept, 0);
    ASSERT_LT(kept, PHOTOS);
    EXPECT_EQ(alerts.front(), QString("%1 of the %2 photos were added before the disk that holds the catalogue was "
                                      "full; the others were not added. Nothing else in the catalogue was changed; "
                                      "add the others again when there is room.")
                                  .arg(kept)
                                  .arg(PHOTOS));
    EXPECT_TRUE(details.front().contains("full")) << details.front().toStdString();
    EXPECT_TRUE(QTest::qWaitFor([&] { return GridCount() == kept + 1; }, 20000)) << GridCount();
    EXPECT_EQ(Catalogue()->GetChildrenCount(SystemID::AllPhotos), kept + 1);

    alerts.clear();
    ui->OnAddFirstPhotoButtonClicked(LaunchMode::FirstScreenButton, false);
    EXPECT_TRUE(WaitForPhotos(PHOTOS + 1));
    EXPECT_TRUE(QTest::qWaitFor([&] { return GridCount() == PHOTOS + 1; }, 20000)) << GridCount();
}

} // namespace
} // namespace Kelvor::Brisken::Test
