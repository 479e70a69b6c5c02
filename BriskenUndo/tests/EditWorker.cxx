// Child process of the crash test: edits every photo of a catalogue in place as one undo step,
// reporting each edit on stdout, so that the test can kill it anywhere in the batch.
#include "BriskenUndo/BatchUndo/Undo.h"

#include "BriskenDataSource/DataSource/ISourceEventHandler.h"
#include "BriskenDataSource/DataSource/MetaDataSource.h"
#include "BriskenDataSource/UndoSource/UndoBaseImpl/UndoBaseImpl.h"
#include "BriskenDataSource/UndoSource/UndoSourceDataBase.h"

#include "BriskenInt/SystemID.h"

#include "BriskenUtil/Util/FileAccessLocker.h"
#include "BriskenUtil/Util/Rename.h"
#include "BriskenUtil/Util/UndoFileHolder.h"

#include "DataBase/SQLiteConnection.h"

#include <QCoreApplication>
#include <QFile>
#include <QThread>

#include <glog/logging.h>

#include <cstdio>

using namespace Kelvor;
using namespace Kelvor::Brisken;

namespace {

// Answers the catalogue's callbacks without a user: an add is always accepted and notifications
// are ignored, so the worker never waits for input.
class NoQuestions : public ISourceEventHandler {
public:
    void OnDataToParentAdded(QString const&, DataModels const&, DataModels const&) override {}
    bool CheckDataAdd(unsigned long, unsigned long, unsigned long, unsigned long) const override { return true; }
    void OnPreviewCached(std::vector<std::pair<QString, ioPath>> const&) override {}
};

void Say(char const* text, int n)
{
    std::printf("%s %d\n", text, n);
    // Standard output into a pipe is buffered in blocks. Without the flush the parent would wait
    // for a line still in the buffer, and a kill would lose it.
    std::fflush(stdout);
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    google::InitGoogleLogging(argv[0]);
    FLAGS_logtostderr = true;
    FLAGS_minloglevel = google::GLOG_ERROR;
    if (argc < 3)
        return 2;
    // The catalogue and the geo database are files that survive the kill, while tmp lives in
    // memory and ends with the process.
    auto connection =
        Ambrel::SQLiteConnection::Create(ioPath(argv[1]), "EditWorker", Ambrel::SQLiteConnection::SQLiteCreatorDefault,
                                         {{ioPath(argv[2]), "geo"}, {ioPath(":memory:"), "tmp"}});
    NoQuestions questions;
    auto source = MetaDataSource::Create(connection, questions);
    auto locker = FileAccessLocker::Create();
    auto undo = BatchUndo::Undo::Create(UndoSourceDataBase::Create(UndoBaseImpl::Create(connection)), *locker);
    auto const photos = source->GetChildDataSimple(SystemID::AllPhotos, false);
    // Every file move takes a while, so that a kill from outside lands between and around the moves.
    Util::SetRenameAttemptHook([](ioPath const&, ioPath const&) {
        // The pause is 1500 microseconds for a move attempt.
        QThread::usleep(1500);
        return true;
    });

    undo->ItemStart(IUndo::Action::Process, IUndo::Target::Photo, false);
    // Reported with the step already open, so a kill right after this line meets a step without
    // records.
    Say("started", static_cast<int>(photos.size()));
    int edited = 0;
    for (auto const& photo : photos) {
        QString const result = photo.path.toQString() + ".result";
        QFile original(photo.path.toQString());
        original.open(QIODevice::ReadOnly);
        // The crash test relies on this form: after a kill a photo must hold exactly its old bytes
        // or the old bytes plus "-edited".
        QByteArray const bytes = original.readAll() + "-edited";
        original.close();
        QFile file(result);
        file.open(QIODevice::WriteOnly | QIODevice::Truncate);
        file.write(bytes);
        file.close();
        // The edit was written to a separate file, so the photo is untouched up to here. False
        // replaces the photo in place; true would keep the result as a new file.
        UndoFileHolder holder(undo.get(), *locker, photo, FromQString(result), false);
        holder.Process();
        source->UpdateData({holder.GetData()});
        // Printed after the files and the catalogue row are done: "edited 3" means three finished
        // photos, while the fourth may be at any point when the kill comes.
        Say("edited", ++edited);
    }
    // Closes the step after the last photo; a kill before this leaves it open for the next start
    // to deal with.
    undo->ItemStop(false);
    Say("done", edited);
    return 0;
}
