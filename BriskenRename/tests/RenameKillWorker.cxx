// Child process of the rename kill test: renames every photo of a catalogue as one batch with its
// journal, each move slowed, reporting each renamed row on stdout so that the test can kill it
// anywhere in the batch. Its host commits the rows in small chunks, as the program's does.
#include "BriskenRename/Rename.h"

#include "BriskenUndo/BatchUndo/Undo.h"

#include "BriskenDataSource/DataSource/ISourceEventHandler.h"
#include "BriskenDataSource/DataSource/MetaDataSource.h"
#include "BriskenDataSource/UndoSource/UndoBaseImpl/UndoBaseImpl.h"
#include "BriskenDataSource/UndoSource/UndoSourceDataBase.h"

#include "BriskenInt/SystemID.h"

#include "BriskenUtil/Util/FileAccessLocker.h"
#include "BriskenUtil/Util/Rename.h"

#include "DataBase/SQLiteConnection.h"

#include <QApplication>
#include <QThread>

#include <glog/logging.h>

#include <cstdio>

using namespace Kelvor;
using namespace Kelvor::Brisken;

namespace {

// With the 200 photos of the kill test, commits fall after rows 30, 60 and so on to 180, and the
// last 20 wait for RenameFinish. A kill after row 29 therefore finds 29 moved files whose rows are
// not committed.
constexpr int ROWS_PER_COMMIT = 30;

// Accepts every addition and ignores the notifications, so the source can run with no user
// present.
class NoQuestions : public ISourceEventHandler {
public:
    void OnDataToParentAdded(QString const&, DataModels const&, DataModels const&) override {}
    bool CheckDataAdd(unsigned long, unsigned long, unsigned long, unsigned long) const override { return true; }
    void OnPreviewCached(std::vector<std::pair<QString, ioPath>> const&) override {}
};

// The batch's transaction of the host: the rows go into short inner transactions.
class ChunkedRows : public Ambrel::ISQLTransaction {
public:
    explicit ChunkedRows(Ambrel::IDataBaseConnection& connection) : m_connection(connection) {}

    std::unique_ptr<Ambrel::ISQLWriter> Write(QString const& statement) override
    {
        // Opened by the first write after a commit, so no transaction is held between chunks.
        if (!m_inner)
            m_inner = m_connection.StartTransaction("rename rows");
        auto writer = m_inner->Write(statement);
        return writer;
    }

    // To be called once the statement has been executed; committing inside Write would close the
    // transaction before its writer had run.
    void Written()
    {
        if (++m_rows % ROWS_PER_COMMIT == 0)
            Commit();
    }

    // Also takes the incomplete last chunk at the end of the batch. With nothing open it does
    // nothing, as when the row count is a multiple of 30.
    void Commit() override
    {
        if (m_inner)
            m_inner->Commit();
        m_inner.reset();
    }

    // Undoes the open chunk only; chunks committed earlier stay.
    void Rollback() override
    {
        if (m_inner)
            m_inner->Rollback();
        m_inner.reset();
    }

private:
    Ambrel::IDataBaseConnection& m_connection;
    std::unique_ptr<Ambrel::ISQLTransaction> m_inner;
    int m_rows = 0;
};

class Host : public IRenameCallback {
public:
    explicit Host(Ambrel::IDataBaseConnection& connection) : m_connection(connection) {}

    std::unique_ptr<Ambrel::ISQLTransaction> RenameStart() override
    {
        return std::make_unique<ChunkedRows>(m_connection);
    }

    void RenameProcess(Ambrel::ISQLTransaction& transaction, RenameItem const& item, bool failed) override
    {
        // Failed items are not printed either, so the number on stdout counts renamed rows only.
        if (failed)
            return;
        transaction.Write("UPDATE data SET path = :path, name = :name WHERE id = :id")
            ->Exec({{":path", item.path.toQString()},
                    {":name", QString::fromStdString(item.path.stem().utf8string())},
                    {":id", QString::fromStdString(item.id)}});
        // The cast holds because RenameStart of this host hands out nothing but ChunkedRows.
        static_cast<ChunkedRows&>(transaction).Written();
        // Printed after the possible commit, so "renamed 30" means the first thirty rows are
        // committed. The test looks for the newline as well, which keeps "renamed 3" from matching
        // "renamed 30".
        std::printf("renamed %d\n", ++m_renamed);
        // Output to a pipe is buffered in blocks; without the flush the test would see the line
        // too late to time its kill.
        std::fflush(stdout);
    }

    void RenameFinish(Ambrel::ISQLTransaction& transaction) override { transaction.Commit(); }

    void RenameDone(std::size_t, std::size_t renamed) override
    {
        // Ends the wait of the test, which counts this batch as finished before the kill.
        std::printf("done %zu\n", renamed);
        std::fflush(stdout);
    }

    ioPath RenameRowPath(std::string const& id) override
    {
        auto reader = m_connection.Read("SELECT path FROM data WHERE id = :id", true);
        reader->Exec({{":id", QString::fromStdString(id)}});
        return reader->Next() ? FromQString(reader->Value(0).toString()) : ioPath();
    }

private:
    Ambrel::IDataBaseConnection& m_connection;
    int m_renamed = 0;
};

} // namespace

// Expects the catalogue, the geo database and the journal, in that order. The test recovers from
// the same journal path afterwards.
int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    google::InitGoogleLogging(argv[0]);
    // Keeps the log off stdout, which carries only the progress lines the test reads.
    FLAGS_logtostderr = true;
    FLAGS_minloglevel = google::GLOG_ERROR;
    if (argc < 4)
        return 2;
    auto connection = Ambrel::SQLiteConnection::Create(ioPath(argv[1]), "RenameKillWorker",
                                                       Ambrel::SQLiteConnection::SQLiteCreatorDefault,
                                                       {{ioPath(argv[2]), "geo"}, {ioPath(":memory:"), "tmp"}});
    NoQuestions questions;
    auto source = MetaDataSource::Create(connection, questions);
    auto locker = FileAccessLocker::Create();
    auto undo = BatchUndo::Undo::Create(UndoSourceDataBase::Create(UndoBaseImpl::Create(connection)), *locker);
    RenameJournal journal{ioPath(argv[3])};
    std::vector<RenameItem> items;
    for (auto const& photo : source->GetChildDataSimple(SystemID::AllPhotos, false))
        items.push_back({photo.id.toStdString(), photo.path, photo.date_time, photo.geo.geo_id});
    // Every move takes a while, so that a kill from outside lands between and around the moves.
    Util::SetRenameAttemptHook([](ioPath const&, ioPath const&) {
        // At 1.5 ms for each attempt, 200 photos take at least 300 ms, which leaves room to hit
        // the batch midway.
        QThread::usleep(1500);
        return true;
    });
    Sorvent::RenameSettings rule("Trip_", "001");
    rule.SetMode(Sorvent::RenameSettingsMode::Text);
    rule.SetWhere(Sorvent::RenameSettings::Where::Before);
    // Printed before the first move, for kills at the very start, and before items is moved away,
    // while its size is still known.
    std::printf("started %zu\n", items.size());
    std::fflush(stdout);
    Host host(*connection);
    Rename(nullptr, std::move(items), rule, host, *undo, *locker, &journal);
    return 0;
}
