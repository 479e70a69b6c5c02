#include "WorkspaceFixture.h"

#include "TestSupport/FileBytes.h"

#include <QElapsedTimer>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QVariant>

#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <cstring>

namespace Kelvor::Brisken::Test {
namespace {

QString const SOME_UNREADABLE = "Some of the selected files do not have read permissions, they will not be added.";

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

    QStringList details;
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
    EXPECT_EQ(alerts, QStringList{SOME_UNREADABLE});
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
    ASSERT_EQ(alerts, QStringList{SOME_UNREADABLE});
    for (auto const& [name, reason] : {std::pair{"pipe.jpg", "it is a named pipe"},
                                       std::pair{"socket.jpg", "it is a socket"}, std::pair{"x.jpg", "it is a folder"}})
        EXPECT_TRUE(details.front().contains(QString(name) + ": " + reason)) << details.front().toStdString();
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
    EXPECT_EQ(alerts, QStringList{SOME_UNREADABLE});
    EXPECT_TRUE(details.front().contains("huge.png: its header claims 50000 x 50000 pixels"))
        << details.front().toStdString();
}

// A catalogue that cannot take the new rows (its disk is full) tells the user that the photos were not
// added and why; what it held before is all still there, and the next import, once there is room, works.
TEST_F(ImportReportTest, AFullDiskDuringAnImportIsToldAndLosesNothing)
{
    chosen = {Photo("first.png")};
    ui->OnAddFirstPhotoButtonClicked(LaunchMode::FirstScreenButton, false);
    ASSERT_TRUE(WaitForPhotos(1));

    QSqlDatabase database = QSqlDatabase::database(QStringLiteral("BriskenDataBase"), false);
    ASSERT_TRUE(database.isOpen());
    QSqlQuery pages(database);
    ASSERT_TRUE(pages.exec("PRAGMA page_count") && pages.next());
    int const used = pages.value(0).toInt();
    QSqlQuery limit(database);
    ASSERT_TRUE(limit.exec(QString("PRAGMA max_page_count = %1").arg(used)));
    chosen.clear();
    for (int i = 0; i < 40; ++i)
        chosen.append(Photo(QString("more%1.png").arg(i)));

    ui->OnAddFirstPhotoButtonClicked(LaunchMode::FirstScreenButton, false);

    ASSERT_TRUE(QTest::qWaitFor([&] { return !alerts.isEmpty(); }, 20000));
    EXPECT_TRUE(alerts.front().startsWith("The photos were not added: the disk that holds the catalogue is full"))
        << alerts.front().toStdString();
    EXPECT_TRUE(details.front().contains("full")) << details.front().toStdString();
    EXPECT_EQ(PhotoRows(), 1u);

    ASSERT_TRUE(limit.exec("PRAGMA max_page_count = 1073741823"));
    ui->OnAddFirstPhotoButtonClicked(LaunchMode::FirstScreenButton, false);
    EXPECT_TRUE(WaitForPhotos(41));
}

} // namespace
} // namespace Kelvor::Brisken::Test
