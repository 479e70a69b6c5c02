#include "RenameFixture.h"

#include "BriskenRename/RenameJournal.h"

#include "TestSupport/LogCapture.h"

#include <QProcess>

#include <functional>
#include <map>
#include <random>

namespace Kelvor::Brisken::Test {
namespace {

int FileCount(QString const& folder)
{
    return static_cast<int>(QDir(folder).entryList(QDir::Files).size());
}

// A batch rename of 200 photos killed with SIGKILL anywhere: after the next start has finished the
// batch from its journal, every row names a file that exists, the catalogue is intact, and one undo
// gives every photo its old name back, row and file.
TEST_F(RenameTest, AKilledBatchRenameLeavesEveryRowOnItsFileAndOneUndo)
{
    constexpr int PHOTOS = 200;
    constexpr int KILLS = 12;
    std::random_device seed;
    unsigned const start = seed();
    std::mt19937 random(start);
    SCOPED_TRACE("seed " + std::to_string(start));
    QString const journalPath = m_dir.File("Rename.journal");
    int finished = 0;
    for (int kill = 0; kill < KILLS; ++kill) {
        SCOPED_TRACE("kill " + std::to_string(kill));
        Close();
        for (QString const suffix : {"", "-journal", "-wal", "-shm"})
            QFile::remove(CataloguePath() + suffix);
        QFile::remove(journalPath);
        QDir(PhotoFolder()).removeRecursively();
        QDir().mkpath(PhotoFolder());
        Open();
        QStringList names;
        for (int i = 0; i < PHOTOS; ++i)
            names << QString("photo%1.jpg").arg(i);
        std::map<QString, QString> originals;
        for (auto const& photo : AddPhotos(names))
            originals[photo.id] = photo.path.toQString();
        Close();

        QProcess worker;
        worker.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        worker.start(BRISKEN_RENAME_KILL_WORKER, {CataloguePath(), GeoPath(), journalPath});
        ASSERT_TRUE(worker.waitForStarted(10000));
        int const after = static_cast<int>(random() % (PHOTOS + 1));
        QByteArray const awaited = after == 0 ? QByteArray("started") : "renamed " + QByteArray::number(after) + "\n";
        QByteArray output;
        while (!output.contains(awaited) && !output.contains("done") && worker.waitForReadyRead(30000))
            output += worker.readAllStandardOutput();
        QThread::usleep(random() % 4000);
        worker.kill();
        ASSERT_TRUE(worker.state() == QProcess::NotRunning || worker.waitForFinished(10000));
        output += worker.readAllStandardOutput();
        ASSERT_TRUE(output.contains(awaited) || output.contains("done")) << output.toStdString();
        finished += output.contains("done");

        Open();
        callback = std::make_unique<CatalogueCallback>(*connection);
        RenameJournal journal{FromQString(journalPath)};
        RecoverRename(journal, *callback, *undo);
        EXPECT_FALSE(QFile::exists(journalPath));
        EXPECT_EQ(Scalar(*connection, "PRAGMA integrity_check").toString(), "ok");
        int renamed = 0;
        for (auto const& [id, path] : originals) {
            Row const row = RowOf(id);
            EXPECT_TRUE(QFile::exists(row.path)) << row.path.toStdString() << " is gone";
            EXPECT_EQ(row.name, QFileInfo(row.path).completeBaseName());
            renamed += row.path != path;
        }
        EXPECT_EQ(FileCount(PhotoFolder()), PHOTOS);
        EXPECT_TRUE(renamed == 0 || undo->IsUndoEnabled()) << renamed << " photos renamed and nothing to undo";
        if (renamed > 0)
            undo->UnDo();
        EXPECT_FALSE(undo->IsUndoEnabled());
        for (auto const& [id, path] : originals) {
            EXPECT_EQ(RowOf(id).path, path);
            EXPECT_EQ(ReadFile(path), QFileInfo(path).fileName().toUtf8()) << path.toStdString();
        }
        if (HasFailure())
            break;
    }
    EXPECT_LT(finished, KILLS) << "no batch was killed before its end";
}

// A journal whose steps the catalogue does not bear out. `a.jpg` and `b.jpg` are in the catalogue;
// each case writes the journal and moves files as the damage needs. A step is rolled forward only
// when its row names the file it moved and its new name is one the rename gives, in the same
// folder; every other step is dropped with a log line, and the journal goes.
struct DamagedJournalCase {
    char const* name;
    // Writes the journal at `journal` for the photos a and b of the folder.
    std::function<void(RenameJournal& journal, QString const& folder, RenameItem const& a, RenameItem const& b)> write;
    // What the rows of a and b name afterwards, relative to the folder.
    char const* rowA;
    char const* rowB;
};

void PrintTo(DamagedJournalCase const& c, std::ostream* out)
{
    *out << c.name;
}

void Move(QString const& from, QString const& to)
{
    QDir().mkpath(QFileInfo(to).path());
    ASSERT_TRUE(QFile::rename(from, to)) << from.toStdString() << " -> " << to.toStdString();
}

// The journal records b's true move to "b2.jpg" (the file moved) after the damaged step.
void WithTrueMoveOfB(RenameJournal& journal, QString const& folder, RenameItem const& b)
{
    journal.Add(b, FromQString(folder + "/b2.jpg"));
    Move(folder + "/b.jpg", folder + "/b2.jpg");
}

class DamagedJournalTest : public RenameTest, public ::testing::WithParamInterface<DamagedJournalCase> {};

TEST_P(DamagedJournalTest, OnlyStepsTheCatalogueBearsOutAreRolledForward)
{
    auto const photos = AddPhotos({"a.jpg", "b.jpg"});
    QString const journalPath = m_dir.File("Rename.journal");
    {
        RenameJournal journal{FromQString(journalPath)};
        journal.Begin(0);
        GetParam().write(journal, PhotoFolder(), ItemOf(photos[0]), ItemOf(photos[1]));
    }
    TestSupport::LogCapture log(google::GLOG_WARNING);

    RenameJournal journal{FromQString(journalPath)};
    RecoverRename(journal, *callback, *undo);

    EXPECT_EQ(RowOf(photos[0].id).path, PhotoFolder() + "/" + GetParam().rowA);
    EXPECT_EQ(RowOf(photos[1].id).path, PhotoFolder() + "/" + GetParam().rowB);
    EXPECT_FALSE(QFile::exists(journalPath));
    EXPECT_TRUE(log.Contains("the step is dropped"));
    EXPECT_EQ(Scalar(*connection, "PRAGMA integrity_check").toString(), "ok");
}

INSTANTIATE_TEST_SUITE_P(
    Journals, DamagedJournalTest,
    ::testing::Values(
        DamagedJournalCase{"SourceIsNotTheRowsPath",
                           [](RenameJournal& journal, QString const& folder, RenameItem a, RenameItem const& b) {
                               a.path = FromQString(folder + "/elsewhere.jpg");
                               journal.Add(a, FromQString(folder + "/c.jpg"));
                               WriteFile(folder + "/c.jpg", "c");
                               WithTrueMoveOfB(journal, folder, b);
                           },
                           "a.jpg", "b2.jpg"},
        DamagedJournalCase{"DestinationInAnotherFolder",
                           [](RenameJournal& journal, QString const& folder, RenameItem const& a, RenameItem const& b) {
                               journal.Add(a, FromQString(folder + "/away/a.jpg"));
                               Move(folder + "/a.jpg", folder + "/away/a.jpg");
                               WithTrueMoveOfB(journal, folder, b);
                           },
                           "a.jpg", "b2.jpg"},
        DamagedJournalCase{"DestinationOutsideEveryPhotoFolder",
                           [](RenameJournal& journal, QString const& folder, RenameItem const& a, RenameItem const& b) {
                               journal.Add(a, FromQString("/etc/passwd"));
                               Move(folder + "/a.jpg", folder + "/../a-gone.jpg");
                               WithTrueMoveOfB(journal, folder, b);
                           },
                           "a.jpg", "b2.jpg"},
        DamagedJournalCase{"NameTheRenameRefuses",
                           [](RenameJournal& journal, QString const& folder, RenameItem const& a, RenameItem const& b) {
                               journal.Add(a, FromQString(folder + "/.a.jpg"));
                               Move(folder + "/a.jpg", folder + "/.a.jpg");
                               WithTrueMoveOfB(journal, folder, b);
                           },
                           "a.jpg", "b2.jpg"},
        DamagedJournalCase{"UnknownPhoto",
                           [](RenameJournal& journal, QString const& folder, RenameItem a, RenameItem const& b) {
                               a.id = "no-such-photo";
                               a.path = FromQString(folder + "/gone.jpg");
                               journal.Add(a, FromQString(folder + "/a.jpg"));
                               WithTrueMoveOfB(journal, folder, b);
                           },
                           "a.jpg", "b2.jpg"}),
    [](auto const& info) { return std::string(info.param.name); });

// A journal cut in the middle of its last record: the record is left out, what came before it is
// rolled forward, and the journal goes.
TEST_F(RenameTest, ATornJournalRollsForwardItsWholeRecordsOnly)
{
    auto const photos = AddPhotos({"a.jpg", "b.jpg"});
    QString const journalPath = m_dir.File("Rename.journal");
    {
        RenameJournal journal{FromQString(journalPath)};
        journal.Begin(0);
        journal.Add(ItemOf(photos[0]), FromQString(Photo("a2.jpg")));
        journal.Add(ItemOf(photos[1]), FromQString(Photo("b2.jpg")));
    }
    Move(Photo("a.jpg"), Photo("a2.jpg"));
    Move(Photo("b.jpg"), Photo("b2.jpg"));
    QFile file(journalPath);
    ASSERT_TRUE(file.open(QIODevice::ReadWrite));
    ASSERT_TRUE(file.resize(file.size() - 20));
    file.close();

    RenameJournal journal{FromQString(journalPath)};
    EXPECT_EQ(RecoverRename(journal, *callback, *undo), 1u);

    EXPECT_EQ(RowOf(photos[0].id).path, Photo("a2.jpg"));
    EXPECT_EQ(RowOf(photos[1].id).path, Photo("b.jpg"));
    EXPECT_FALSE(QFile::exists(journalPath));
}

} // namespace
} // namespace Kelvor::Brisken::Test
