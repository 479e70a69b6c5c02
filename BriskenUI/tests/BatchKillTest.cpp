/*
 * Kills a batch run at chosen points and checks that every photo on disk is either the original or
 * can be brought back by undo. SetUp builds a catalogue and closes it, RunUntil lets a child
 * process work on it and kills the child, and the check then reopens it and undoes all steps; they
 * depend on being called in this order. A run without a stop comes first, and the number of moves
 * it prints decides how many points there are to kill at.
 */
#include "PhotoCatalogue.h"

#include "BriskenDataSource/UndoSource/UndoBaseImpl/UndoBaseImpl.h"
#include "BriskenDataSource/UndoSource/UndoSourceDataBase.h"
#include "BriskenUndo/BatchUndo/Undo.h"

#include "BriskenUtil/Util/FileAccessLocker.h"

#include "TestSupport/FileBytes.h"
#include "TestSupport/PhotoMaker.h"

#include <QProcess>
#include <QRegularExpression>

#include <map>

namespace Kelvor::Brisken::Test {
namespace {

constexpr int PHOTOS = 3;

// A catalogue of photos on disk that a child process flips as one batch and is killed at a point.
class BatchKillTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_catalogue = std::make_unique<PhotoCatalogue>();
        QDir().mkpath(m_catalogue->Folder("photos"));
        DataModels photos;
        for (int i = 0; i < PHOTOS; ++i) {
            QString const path = m_catalogue->Folder(QString("photos/photo%1.jpg").arg(i));
            // The widths are 48, 56 and 64, so no two photos have the same bytes and one put in
            // another's place would be noticed.
            TestSupport::WriteImage(TestSupport::QuadrantImage(48 + 8 * i, 32), path);
            // The tag is written before the size and the bytes are read, so both describe the
            // final file.
            TestSupport::WriteExif(path, {{"Image", "Model", "K2"}});
            photos.emplace_back(QString("photo%1").arg(i), PhotoCatalogue::NewId(), ItemType::Photo, FromQString(path),
                                QDateTime(), QFileInfo(path).size(), DataModel::GeoInfo(), QDateTime());
            m_originals[path] = TestSupport::ReadAll(path);
        }
        m_catalogue->source->AddDataToParent(SystemID::AllPhotos, photos, {});
        // The source and the connection are let go so that the child does not share the database
        // with this process.
        m_catalogue->source.reset();
        m_catalogue->connection.reset();
    }

    // Runs the child to the point; returns what it printed before it was killed or ended.
    QByteArray RunUntil(QString const& point)
    {
        QProcess worker;
        // The child's log goes straight to the test's own error stream, which keeps it out of the
        // output that is searched below.
        worker.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        worker.start(BRISKEN_BATCH_FLIP_WORKER,
                     {m_catalogue->Folder("Brisken.db"), m_catalogue->Folder("GeoDatabase.db"), point});
        EXPECT_TRUE(worker.waitForStarted(10000));
        QByteArray output;
        // Output may arrive in pieces, so it is collected and searched as a whole.
        // waitForReadyRead returns false after 60 seconds of silence or when the child has ended,
        // and either one ends the loop.
        while (!output.contains("paused") && !output.contains("done") && !output.contains("error") &&
               worker.waitForReadyRead(60000))
            output += worker.readAllStandardOutput();
        worker.kill();
        worker.waitForFinished(10000);
        return output + worker.readAllStandardOutput();
    }

    // Reopens the catalogue as the next start does; every photo must be whole, and undoing every
    // step must give back every original byte for byte.
    void CheckEveryPhotoIsOriginalOrUndoable(QString const& point)
    {
        SCOPED_TRACE(point.toStdString());
        m_catalogue->connection =
            Ambrel::SQLiteConnection::Create(FromQString(m_catalogue->Folder("Brisken.db")), "BatchKillTest" + point,
                                             Ambrel::SQLiteConnection::SQLiteCreatorDefault,
                                             {{FromQString(m_catalogue->Folder("GeoDatabase.db")), "geo"},
                                              {ioPath(":memory:"), "tmp"}},
                                             Ambrel::Sharing::GuiReadsApart);
        auto locker = FileAccessLocker::Create();
        auto undo =
            BatchUndo::Undo::Create(UndoSourceDataBase::Create(UndoBaseImpl::Create(m_catalogue->connection)), *locker);
        int edited = 0;
        for (auto const& [path, bytes] : m_originals) {
            auto const now = TestSupport::ReadAll(path);
            ASSERT_FALSE(now.isEmpty()) << path.toStdString() << " is missing or empty";
            ASSERT_FALSE(QImage(path).isNull()) << path.toStdString() << " is not a whole photo";
            // Adds 1 for each photo whose bytes differ from the original.
            edited += now != bytes;
        }
        // A kill before the first move may leave nothing edited and nothing to undo, which is
        // allowed. A single edited photo without an undo step is not.
        EXPECT_TRUE(edited == 0 || undo->IsUndoEnabled()) << edited << " photos edited and nothing to undo";
        while (undo->IsUndoEnabled())
            undo->UnDo();
        for (auto const& [path, bytes] : m_originals)
            EXPECT_EQ(TestSupport::ReadAll(path), bytes) << path.toStdString();
        // Results that were never put in place stay hidden; no visible file is added or lost.
        QStringList names;
        // The map is sorted by path and entryList sorts by name, so both lists have the same
        // order. Without QDir::Hidden, entryList leaves hidden files out.
        for (auto const& [path, bytes] : m_originals)
            names << QFileInfo(path).fileName();
        EXPECT_EQ(QDir(m_catalogue->Folder("photos")).entryList(QDir::Files), names);
    }

    std::unique_ptr<PhotoCatalogue> m_catalogue;
    std::map<QString, QByteArray> m_originals;
};

// "done 3 moves 6" gives 6. Output that does not match records a failure and gives 0.
int MovesOfAWholeRun(QByteArray const& output)
{
    auto const match = QRegularExpression("done (\\d+) moves (\\d+)").match(QString::fromUtf8(output));
    EXPECT_TRUE(match.hasMatch()) << output.toStdString();
    EXPECT_EQ(match.captured(1).toInt(), PHOTOS);
    return match.captured(2).toInt();
}

} // namespace

TEST_F(BatchKillTest, WholeRunFlipsEveryPhotoAsOneUndoableStep)
{
    auto const moves = MovesOfAWholeRun(RunUntil("none"));
    // Putting a result in place takes at least one move per photo.
    EXPECT_GE(moves, PHOTOS);
    for (auto const& [path, bytes] : m_originals)
        EXPECT_NE(TestSupport::ReadAll(path), bytes) << path.toStdString();
    CheckEveryPhotoIsOriginalOrUndoable("none");
}

// Killed while photos are processed, and before every file move of the commit in turn.
TEST_F(BatchKillTest, KilledRunLeavesEveryPhotoOriginalOrUndoable)
{
    std::vector<QString> points;
    for (int i = 1; i <= PHOTOS; ++i)
        points.push_back(QString("work:%1").arg(i));
    // A run without a stop tells how many moves a commit makes. With 6 moves, for example, there
    // would be 3 + 6 = 9 points in all.
    auto const moves = MovesOfAWholeRun(RunUntil("none"));
    for (int i = 1; i <= moves; ++i)
        points.push_back(QString("move:%1").arg(i));
    for (auto const& point : points) {
        m_originals.clear();
        // The old catalogue is destroyed before SetUp builds the next, so each point starts from
        // fresh photos. The originals are cleared as well, since they are keyed by the paths of
        // the old catalogue.
        m_catalogue.reset();
        SetUp();
        auto const output = RunUntil(point);
        // If the child never reported the pause, it was not killed at this point and the check
        // would prove nothing about it.
        ASSERT_TRUE(output.contains("paused " + point.toUtf8())) << point.toStdString() << ": " << output.toStdString();
        CheckEveryPhotoIsOriginalOrUndoable(point);
        // An ASSERT inside the check returns only from that method, so the loop has to ask for
        // itself whether to go on.
        if (HasFailure())
            break;
    }
}

} // namespace Kelvor::Brisken::Test
