// Child process of the kill test: flips every photo of a catalogue as one batch run and stops dead
// at a chosen point (while a photo is processed, or before one of the commit's file moves), so that
// the test can kill it there.
#include "BriskenUI/UI/Batch/BatchEffectApplierImpl.h"

#include "BriskenDataSource/DataSource/ISourceEventHandler.h"
#include "BriskenDataSource/DataSource/MetaDataSource.h"
#include "BriskenDataSource/UndoSource/UndoBaseImpl/UndoBaseImpl.h"
#include "BriskenDataSource/UndoSource/UndoSourceDataBase.h"
#include "BriskenUndo/BatchUndo/Undo.h"

#include "BriskenInt/SystemID.h"

#include "BriskenUtil/Util/FileAccessLocker.h"
#include "BriskenUtil/Util/Rename.h"

#include "Crestal/FlipSettings.h"
#include "DataBase/SQLiteConnection.h"

#include <QCoreApplication>

#include <glog/logging.h>

#include <atomic>
#include <cstdio>
#include <string>

using namespace Kelvor;
using namespace Kelvor::Brisken;

namespace {

// Agrees to every addition without asking, since a child process has nobody to answer.
class NoQuestions : public ISourceEventHandler {
public:
    void OnDataToParentAdded(QString const&, DataModels const&, DataModels const&) override {}
    bool CheckDataAdd(unsigned long, unsigned long, unsigned long, unsigned long) const override { return true; }
    void OnPreviewCached(std::vector<std::pair<QString, ioPath>> const&) override {}
};

class PrintingHandler : public Crestal::ICoreEventHandler {
public:
    // The printed word ends the test's wait at once instead of leaving it to run into its timeout.
    void Throw(ThrowEvent const&) override
    {
        std::printf("error\n");
        std::fflush(stdout);
        QCoreApplication::exit(3);
    }
};

void Say(std::string const& text)
{
    std::printf("%s\n", text.c_str());
    // Output to a pipe is buffered in blocks, so without the flush the test would wait for a line
    // that is still held in this process.
    std::fflush(stdout);
}

// Tells the test where it stands and waits to be killed.
void Pause(std::string const& where)
{
    Say("paused " + where);
    // Never returns, so the photo or file move that called it stays unfinished. The loop matters
    // because getchar comes back at once when the input is closed.
    for (;;)
        std::getchar();
}

// "work:k" stops in the k-th photo's processing, "move:k" before the commit's k-th file move.
struct Point {
    std::string kind;
    int number = 0;
};

// "move:2" gives {"move", 2}. A text without a colon, such as "none", gives number 0, which no
// counter matches because they are raised to 1 before the first comparison.
Point ParsePoint(std::string const& text)
{
    auto const colon = text.find(':');
    if (colon == std::string::npos)
        return {text, 0};
    return {text.substr(0, colon), std::stoi(text.substr(colon + 1))};
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    google::InitGoogleLogging(argv[0]);
    FLAGS_logtostderr = true;
    FLAGS_minloglevel = google::GLOG_ERROR;
    // Needs three arguments: the catalogue's database, the geo database and the point.
    if (argc < 4)
        return 2;
    auto const point = ParsePoint(argv[3]);
    auto connection = Ambrel::SQLiteConnection::Create(ioPath(argv[1]), "BatchFlipWorker",
                                                       Ambrel::SQLiteConnection::SQLiteCreatorDefault,
                                                       {{ioPath(argv[2]), "geo"}, {ioPath(":memory:"), "tmp"}});
    NoQuestions questions;
    auto source = MetaDataSource::Create(connection, questions);
    auto locker = FileAccessLocker::Create();
    auto undo = BatchUndo::Undo::Create(UndoSourceDataBase::Create(UndoBaseImpl::Create(connection)), *locker);
    auto const photos = source->GetChildDataSimple(SystemID::AllPhotos, false);

    std::atomic<int> moves{0};
    Util::SetRenameAttemptHook([&](ioPath const&, ioPath const&) {
        // The counter is raised before the kind is looked at, so moves are counted in every run.
        // Swapping the two conditions would make a run with "none" report 0 moves, and the test
        // would have no move points to try.
        if (++moves == point.number && point.kind == "move")
            Pause(argv[3]);
        return true;
    });
    std::atomic<int> works{0};
    SettingsCreator const flip = [&](SP<Crestal::ICrestalDrawer> const&) {
        // The number follows the order in which the calls arrive, not the position of a photo in
        // the list.
        if (point.kind == "work" && ++works == point.number)
            Pause(argv[3]);
        Crestal::EffectsSettings package;
        package.settings.push_back(
            SP<Crestal::IEffectSettings>(new Crestal::FlipSettings(Proc::SettingsEffectFlip(true, false))));
        return package;
    };
    PrintingHandler handler;
    BatchEffectApplierImpl applier(undo, *locker, handler,
                                   [&](DataModels const& committed, Crestal::ICrestalDrawer::Statistics const&,
                                       std::size_t) {
                                       // The catalogue is updated before "done" is printed,
                                       // because the test kills this process as soon as it has
                                       // read that word.
                                       source->UpdateData(committed);
                                       Say("done " + std::to_string(committed.size()) + " moves " +
                                           std::to_string(moves.load()));
                                       QCoreApplication::exit(0);
                                   },
                                   {});
    applier.RegisterRequest(LaunchMode::MultiplePanelButton, flip, photos);
    // Contains none of the words the test waits for, so the test goes on reading.
    Say("started");
    return app.exec();
}
