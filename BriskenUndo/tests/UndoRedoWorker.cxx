// Child process of the crash test of undo and redo: runs the given undo and redo steps on a
// catalogue, numbering the file moves; with a crash point it kills itself with SIGKILL just before
// (even point 2k) or just after (odd point 2k + 1) move k. Without one it prints the number of moves.
#include "BriskenUndo/BatchUndo/Undo.h"

#include "BriskenDataSource/DataSource/ISourceEventHandler.h"
#include "BriskenDataSource/DataSource/MetaDataSource.h"
#include "BriskenDataSource/UndoSource/UndoBaseImpl/UndoBaseImpl.h"
#include "BriskenDataSource/UndoSource/UndoSourceDataBase.h"

#include "BriskenUtil/Util/FileAccessLocker.h"
#include "BriskenUtil/Util/Rename.h"

#include "DataBase/SQLiteConnection.h"

#include <QCoreApplication>

#include <glog/logging.h>

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <string>

using namespace Kelvor;
using namespace Kelvor::Brisken;

namespace {

class NoQuestions : public ISourceEventHandler {
public:
    void OnDataToParentAdded(QString const&, DataModels const&, DataModels const&) override {}
    bool CheckDataAdd(unsigned long, unsigned long, unsigned long, unsigned long) const override { return true; }
    void OnPreviewCached(std::vector<std::pair<QString, ioPath>> const&) override {}
};

// What the undo and redo buttons do after every step: the catalogue takes the items' new state.
class CatalogueUpdater : public IUndoEventHandler {
public:
    explicit CatalogueUpdater(IDataSource& source) : m_source(source) {}
    void HandleChange(UndoRedoMode) override {}
    void HandleDataUpdateBefore(UndoRedoMode, UndoItem const&, DataModels const&) override {}
    void HandleDataUpdateAfter(UndoRedoMode, UndoItem const&, DataModels const& data) override
    {
        if (!data.empty())
            m_source.UpdateData(data);
    }
    void HandleError(UndoRedoMode, std::size_t, QString const& message) override
    {
        std::fprintf(stderr, "undo error: %s\n", message.toUtf8().constData());
    }

private:
    IDataSource& m_source;
};

} // namespace

// Arguments: catalogue, geo database, crash point (-1 for none), steps ("u" undo, "r" redo).
int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    google::InitGoogleLogging(argv[0]);
    FLAGS_logtostderr = true;
    FLAGS_minloglevel = google::GLOG_ERROR;
    if (argc < 5)
        return 2;
    long const crashPoint = std::strtol(argv[3], nullptr, 10);
    std::string const steps = argv[4];
    auto connection = Ambrel::SQLiteConnection::Create(ioPath(argv[1]), "UndoRedoWorker",
                                                       Ambrel::SQLiteConnection::SQLiteCreatorDefault,
                                                       {{ioPath(argv[2]), "geo"}, {ioPath(":memory:"), "tmp"}});
    NoQuestions questions;
    auto source = MetaDataSource::Create(connection, questions);
    auto locker = FileAccessLocker::Create();
    auto undo = BatchUndo::Undo::Create(UndoSourceDataBase::Create(UndoBaseImpl::Create(connection)), *locker);
    CatalogueUpdater updater(*source);
    undo->RegisterEventHandler(&updater);

    long moves = 0;
    Util::SetRenameAttemptHook([&](ioPath const& from, ioPath const& to) {
        long const move = moves++;
        if (crashPoint == 2 * move)
            std::raise(SIGKILL);
        if (crashPoint != 2 * move + 1)
            return true;
        if (std::rename(from.utf8string().c_str(), to.utf8string().c_str()) == 0)
            std::raise(SIGKILL);
        return false;
    });

    for (char const step : steps) {
        if (step == 'u' && undo->IsUndoEnabled())
            undo->UnDo();
        else if (step == 'r' && undo->IsRedoEnabled())
            undo->ReDo();
        else
            return 3;
    }
    undo->UnregisterEventHandler(&updater);
    std::printf("moves %ld\n", moves);
    std::fflush(stdout);
    return 0;
}
