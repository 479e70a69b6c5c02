#include "UndoFixture.h"

#include "BriskenUtil/Util/Rename.h"
#include "BriskenUtil/Util/UndoFileHolder.h"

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
            EXPECT_TRUE(now == bytes || now == bytes + "-edited")
                << RowOf(id).path.toStdString() << ": " << now.left(20).toStdString();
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

// Two photos edited in place and a third saved as a new file as one step, then one of the edited ones
// and a fourth renamed as the next step; a
// child process undoes both steps and redoes them, and is killed before and after each of its file
// moves in turn. After every kill the next start, the exit sweep and undoing to the end bring every
// original back byte for byte under its first name, no catalogue row names a missing file, and
// redoing to the end gives every edit and rename again.
class UndoRedoCrashTest : public UndoTest {
protected:
    struct Photo {
        QString id;
        QString path;
        QByteArray bytes;
    };

    void Prepare()
    {
        Close();
        for (QString const suffix : {"", "-journal", "-wal", "-shm"})
            QFile::remove(CataloguePath() + suffix);
        QDir(PhotoFolder()).removeRecursively();
        QDir().mkpath(PhotoFolder());
        Open();
        photos.clear();
        for (int i = 0; i < 4; ++i) {
            QString const name = QString("photo%1.jpg").arg(i);
            QByteArray const bytes = "photo " + QByteArray::number(i) + QByteArray(100 + i, 'p');
            photos.push_back({AddPhoto(name, bytes).id, PhotoFolder() + "/" + name, bytes});
        }
        undo->ItemStart(IUndo::Action::Process, IUndo::Target::Photo, false);
        for (int i : {0, 1}) {
            QString const result = photos[i].path + ".result";
            WriteFile(result, photos[i].bytes + "-edited");
            UndoFileHolder holder(undo.get(), *locker, source->GetData(photos[i].id), FromQString(result), false);
            holder.Process();
            source->UpdateData({holder.GetData()});
        }
        WriteFile(SavedAsNew(), photos[3].bytes + "-edited");
        UndoFileHolder holder(undo.get(), *locker, source->GetData(photos[3].id), FromQString(SavedAsNew()), true);
        holder.Process();
        source->UpdateData({holder.GetData()});
        undo->ItemStop(false);
        undo->ItemStart(IUndo::Action::Rename, IUndo::Target::Photo, false);
        for (int i : {1, 2}) {
            DataModel photo = source->GetData(photos[i].id);
            ioPath const target = FromQString(PhotoFolder() + QString("/renamed%1.jpg").arg(i));
            Util::Rename(*locker, photo.path, target);
            undo->AddFileRename(photo, target);
            photo.path = target;
            photo.name = QString("renamed%1").arg(i);
            source->UpdateData({photo});
        }
        undo->ItemStop(false);
        Close();
    }

    // The output of the worker; empty when it was killed.
    QByteArray RunWorker(long crashPoint)
    {
        QProcess worker;
        worker.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        worker.start(BRISKEN_UNDO_REDO_WORKER, {CataloguePath(), GeoPath(), QString::number(crashPoint), "uurr"});
        EXPECT_TRUE(worker.waitForStarted(10000));
        EXPECT_TRUE(worker.waitForFinished(30000));
        if (worker.exitStatus() == QProcess::CrashExit)
            return {};
        EXPECT_EQ(worker.exitCode(), 0);
        return worker.readAllStandardOutput();
    }

    void ExpectEveryRowNamesAFile()
    {
        for (auto const& photo : photos)
            EXPECT_TRUE(QFile::exists(RowOf(photo.id).path)) << RowOf(photo.id).path.toStdString() << " is gone";
    }

    void ExpectOriginalsBack()
    {
        for (auto const& photo : photos) {
            EXPECT_EQ(RowOf(photo.id).path, photo.path);
            EXPECT_EQ(ReadFile(photo.path), photo.bytes) << photo.path.toStdString();
        }
    }

    QString SavedAsNew() const { return PhotoFolder() + "/photo3-edited.jpg"; }

    // Both steps done: the first two photos edited, the next two renamed, the last saved as new.
    void ExpectEverythingRedone()
    {
        EXPECT_EQ(RowOf(photos[3].id).path, SavedAsNew());
        EXPECT_EQ(ReadFile(SavedAsNew()), photos[3].bytes + "-edited");
        EXPECT_EQ(ReadFile(photos[3].path), photos[3].bytes);
        for (int i = 0; i < 3; ++i) {
            QString const path = i == 0 ? photos[i].path : PhotoFolder() + QString("/renamed%1.jpg").arg(i);
            EXPECT_EQ(RowOf(photos[i].id).path, path);
            EXPECT_EQ(ReadFile(path), i < 2 ? photos[i].bytes + "-edited" : photos[i].bytes);
        }
    }

    std::vector<Photo> photos;
};

TEST_F(UndoRedoCrashTest, AKillAtAnyMoveOfUndoOrRedoLosesNoOriginal)
{
    Prepare();
    QByteArray const output = RunWorker(-1);
    ASSERT_TRUE(output.startsWith("moves ")) << output.toStdString();
    long const moves = output.mid(6).trimmed().toLong();
    ASSERT_EQ(moves, 14) << "two renames, four moves of edits in place and one of a new file, undone and redone";
    for (long point = 0; point < 2 * moves; ++point) {
        SCOPED_TRACE("killed at point " + std::to_string(point));
        Prepare();
        ASSERT_TRUE(RunWorker(point).isEmpty()) << "the worker was not killed";
        Open();
        ExpectEveryRowNamesAFile();
        Close();
        Open();
        int steps = 0;
        while (undo->IsUndoEnabled() && steps++ < 10)
            undo->UnDo();
        ExpectOriginalsBack();
        while (undo->IsRedoEnabled() && steps++ < 20)
            undo->ReDo();
        ExpectEverythingRedone();
        TurnEventLoop();
        for (auto const& event : recorder->events)
            EXPECT_EQ(event.rfind("error", 0), std::string::npos) << event;
        if (HasFailure())
            break;
    }
}

} // namespace
} // namespace Kelvor::Brisken::Test
