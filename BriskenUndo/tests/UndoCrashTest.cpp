#include "UndoFixture.h"

#include <QProcess>
#include <QThread>

#include <random>

namespace Kelvor::Brisken::Test {
namespace {

// A batch of in-place edits killed with SIGKILL anywhere: every photo is still there, either as it
// was or edited with its original kept and recorded; the catalogue passes its integrity check, and
// undo brings every original back.
TEST_F(UndoTest, AKilledBatchOfEditsLeavesEveryPhotoWholeAndUndoable)
{
    constexpr int PHOTOS = 12;
    constexpr int KILLS = 15;
    std::mt19937 random(20261231);
    int finished = 0;
    for (int kill = 0; kill < KILLS; ++kill) {
        SCOPED_TRACE("kill " + std::to_string(kill));
        Close();
        for (QString const suffix : {"", "-journal", "-wal", "-shm"})
            QFile::remove(CataloguePath() + suffix);
        QDir(PhotoFolder()).removeRecursively();
        QDir().mkpath(PhotoFolder());
        Open();
        std::map<QString, QByteArray> originals;
        for (int i = 0; i < PHOTOS; ++i) {
            QByteArray const bytes = QByteArray("photo ") + QByteArray::number(i) + QByteArray(1000 + i, 'p');
            originals[AddPhoto(QString("photo%1.jpg").arg(i), bytes).id] = bytes;
        }
        Close();

        QProcess worker;
        worker.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        worker.start(BRISKEN_UNDO_EDIT_WORKER, {CataloguePath(), GeoPath()});
        ASSERT_TRUE(worker.waitForStarted(10000));
        int const after = static_cast<int>(random() % PHOTOS);
        QByteArray const awaited = after == 0 ? QByteArray("started") : "edited " + QByteArray::number(after) + "\n";
        QByteArray output;
        while (!output.contains(awaited) && worker.waitForReadyRead(30000))
            output += worker.readAllStandardOutput();
        ASSERT_TRUE(output.contains(awaited)) << output.toStdString();
        QThread::usleep(random() % 6000);
        worker.kill();
        ASSERT_TRUE(worker.state() == QProcess::NotRunning || worker.waitForFinished(10000));
        output += worker.readAllStandardOutput();
        finished += output.contains("done");

        Open();
        EXPECT_EQ(Scalar(*connection, "PRAGMA integrity_check").toString(), "ok");
        int edited = 0;
        for (auto const& [id, bytes] : originals) {
            QByteArray const now = ReadFile(RowOf(id).path);
            EXPECT_TRUE(now == bytes || now == bytes + "-edited") << RowOf(id).path.toStdString() << ": " << now.left(20).toStdString();
            edited += now == bytes + "-edited";
        }
        EXPECT_TRUE(edited == 0 || undo->IsUndoEnabled()) << edited << " photos edited and nothing to undo";
        while (undo->IsUndoEnabled())
            undo->UnDo();
        for (auto const& [id, bytes] : originals)
            EXPECT_EQ(ReadFile(RowOf(id).path), bytes) << RowOf(id).path.toStdString();
        if (HasFailure())
            break;
    }
    EXPECT_LT(finished, KILLS) << "no batch was killed before its end";
}

} // namespace
} // namespace Kelvor::Brisken::Test
