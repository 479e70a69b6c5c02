#include "RenameFixture.h"

#include "BriskenRename/RenameJournal.h"

#include <QProcess>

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

} // namespace
} // namespace Kelvor::Brisken::Test
