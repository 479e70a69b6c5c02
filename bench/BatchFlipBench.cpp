// Flipping 100 generated 12-megapixel JPEGs (4000 x 3000 with EXIF) as one batch run of the batch
// effect bar (a photo core per photo, hidden results, one undo step, in a 100 000-photo catalogue),
// against a plain loop of decode, flip and encode over the same files; and enhancing them as one batch
// run. Each reports seconds per photo and the peak resident memory of its phase; a batch run also the
// longest the GUI thread went without turning its event loop, in all and less the time it waited for a
// processor. The batch flip is held against the plain loop in turns over fifths of the photos. The end
// of the run prints each figure beside its goal with the load average.
#include "support/BenchCatalogue.h"
#include "support/ToneEffects.h"

#include "BriskenDataSource/UndoSource/UndoBaseImpl/UndoBaseImpl.h"
#include "BriskenDataSource/UndoSource/UndoSourceDataBase.h"
#include "BriskenUI/Engine/Application/Stub.h"
#include "BriskenUI/UI/Batch/BatchEffectApplierImpl.h"
#include "BriskenUndo/BatchUndo/Undo.h"

#include "BriskenInt/SystemID.h"
#include "BriskenUtil/Util/FileAccessLocker.h"

#include "Crestal/FrameWriter.h"
#include "Crestal/MetadataSettings.h"
#include "Fenwarp/ImplNames.h"
#include "Hastrel/CoreManager.h"
#include "Wendrik/OpenStream.h"
#include "Zandry/SettingsEffectFlip.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QTimer>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <fstream>
#include <map>
#include <string>

using namespace Kelvor;
using namespace Kelvor::Brisken;

namespace {

constexpr int COUNT = 100;
constexpr double RATIO_GOAL = 1.1;
// One frame at 60 Hz.
constexpr double GUI_GOAL_MS = 1000.0 / 60;
// The GUI thread's probe: a timer this often, so that the idle thread sleeps as a real one does
// (a zero-interval timer would keep it busy, taking a core from the batch under load).
constexpr int PROBE_MS = 1;

double LoadAverage()
{
    double load = 0;
    std::ifstream("/proc/loadavg") >> load;
    return load;
}

struct Figures {
    double secondsPerPhoto = 0;
    double guiMaxMs = -1;
    double guiOwnMaxMs = -1;
    double ratio = -1;
    double load = 0;
};

// The calling thread's time spent waiting for a processor while it could run, in nanoseconds.
qint64 RunQueueWait()
{
    long long onCpu = 0;
    long long waiting = 0;
    std::ifstream("/proc/thread-self/schedstat") >> onCpu >> waiting;
    return waiting;
}
std::map<std::string, Figures> g_figures;

QString MakeSource(QString const& folder)
{
    QImage image(4000, 3000, QImage::Format_RGB888);
    QPainter painter(&image);
    QLinearGradient gradient(0, 0, 4000, 3000);
    gradient.setColorAt(0, Qt::darkBlue);
    gradient.setColorAt(0.5, Qt::yellow);
    gradient.setColorAt(1, Qt::darkRed);
    painter.fillRect(image.rect(), gradient);
    for (int i = 0; i < 400; ++i)
        painter.fillRect((i * 97) % 3900, (i * 61) % 2900, 100, 100, QColor::fromHsv((i * 37) % 360, 200, 220));
    painter.end();
    auto const path = QDir(folder).filePath("source.jpg");
    image.save(path, "JPG", 90);
    Crestal::MetadataSettings metadata;
    metadata.CreateMetadata(FromQString(path), {});
    metadata.GetMetadata()->Set("Exif", "Image", "Model", "Bench camera");
    metadata.GetMetadata()->Set("Exif", "Photo", "DateTimeOriginal", "2020:05:06 07:08:09");
    metadata.SaveMetadata(FromQString(path));
    return path;
}

struct Corpus {
    Bench::Catalogue catalogue;
    DataModels photos;

    Corpus()
    {
        auto const folder = catalogue.File("photos");
        QDir().mkpath(folder);
        auto const source = MakeSource(catalogue.dir.path());
        for (int i = 0; i < COUNT; ++i) {
            auto const path = QDir(folder).filePath(QString("photo%1.jpg").arg(i, 3, 10, QChar('0')));
            QFile::copy(source, path);
            photos.emplace_back(QString("photo%1").arg(i), Bench::Id('b', i), ItemType::Photo, FromQString(path),
                                QDateTime(), QFileInfo(path).size(), DataModel::GeoInfo(), QDateTime());
        }
        catalogue.source->AddDataToParent(SystemID::AllPhotos, photos, {});
    }
};

Corpus& GetCorpus()
{
    static Corpus corpus;
    return corpus;
}

Figures& Report(benchmark::State& state, std::string const& name, double seconds)
{
    auto& figures = g_figures[name];
    figures.secondsPerPhoto = seconds / COUNT;
    figures.load = LoadAverage();
    state.counters["s_per_photo"] = figures.secondsPerPhoto;
    state.counters["peak_MiB"] = Bench::PeakMiB();
    state.counters["load"] = figures.load;
    return figures;
}

// Decode, flip and encode, each file written beside the photo and moved over it; the seconds taken.
double FlipPlainly(DataModels::const_iterator begin, DataModels::const_iterator end)
{
    auto& core = Core::CoreManager::Instance();
    auto const codecs = core.GetCodecFactory();
    auto const start = std::chrono::steady_clock::now();
    for (auto photo = begin; photo != end; ++photo) {
        auto decoder = codecs->CreateDecoder(Media::OpenStreamRaw(photo->path, Media::MediaTypeVideo));
        decoder->Prepare(0, {});
        decoder->Prepare();
        auto frame = decoder->ReadFrame();
        auto flip = core.GetEffectFactory()->CreateOneInput(Proc::SettingsEffectFlip::CLASS_ID,
                                                            Proc::ImplNames::DEFAULT, core.GetFrameFactory());
        flip->SetSettings(Proc::SettingsEffectFlip(true, false));
        flip->Process(frame);
        auto const target = photo->path.utf8string() + ".plain.jpg";
        Crestal::FrameWriter::Write(*frame, ioPath(target), "jpeg");
        std::rename(target.c_str(), photo->path.utf8string().c_str());
    }
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

void PlainLoop(benchmark::State& state)
{
    auto& corpus = GetCorpus();
    for (auto _ : state) {
        Bench::ResetPeak();
        Report(state, "plain", FlipPlainly(corpus.photos.begin(), corpus.photos.end()));
    }
}

class AbortingHandler : public Crestal::ICoreEventHandler {
public:
    void Throw(ThrowEvent const&) override { failed = true; }
    bool failed = false;
};

// One batch applier over the corpus's catalogue, as the batch effect bar holds it.
class Batch {
public:
    struct Run {
        double seconds = 0;
        // The longest stretch the GUI thread spent without turning its event loop, in all and less the
        // time it waited for a processor meanwhile (which the load of the machine decides, not the batch).
        qint64 longest = 0;
        qint64 longestOwn = 0;
        bool committedAll = false;
    };

    explicit Batch(Corpus& corpus)
        : m_locker(FileAccessLocker::Create()),
          m_undo(BatchUndo::Undo::Create(UndoSourceDataBase::Create(UndoBaseImpl::Create(corpus.catalogue.connection)),
                                         *m_locker)),
          m_applier(m_undo, *m_locker, m_handler,
                    [this](DataModels const& items, Crestal::ICrestalDrawer::Statistics const&, std::size_t) {
                        m_committed = items.size();
                        m_finished = true;
                    },
                    {})
    {}

    Run Apply(QString const& action, DataModels const& photos)
    {
        m_finished = false;
        m_committed = 0;
        Run run;
        QElapsedTimer clock;
        qint64 last = 0;
        qint64 lastWait = RunQueueWait();
        auto const measure = [&] {
            auto const now = clock.nsecsElapsed();
            auto const wait = RunQueueWait();
            run.longest = std::max(run.longest, now - last);
            run.longestOwn = std::max(run.longestOwn, now - last - (wait - lastWait));
            last = now;
            lastWait = wait;
        };
        QTimer watch;
        watch.setInterval(PROBE_MS);
        watch.setTimerType(Qt::PreciseTimer);
        QObject::connect(&watch, &QTimer::timeout, measure);
        clock.start();
        watch.start();
        auto const start = std::chrono::steady_clock::now();
        m_applier.RegisterRequest(LaunchMode::MultiplePanelButton, GetSettingsCreator(action, UnsetFrameInfo()),
                                  photos);
        while (!m_finished && !m_handler.failed)
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
        run.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        measure();
        run.committedAll = !m_handler.failed && m_committed == photos.size();
        return run;
    }

private:
    SP<IFileAccessLocker> m_locker;
    SP<IUndo> m_undo;
    AbortingHandler m_handler;
    std::size_t m_committed = 0;
    bool m_finished = false;
    BatchEffectApplierImpl m_applier;
};

void BatchRun(benchmark::State& state, QString const& action, std::string const& name)
{
    auto& corpus = GetCorpus();
    Batch batch(corpus);
    for (auto _ : state) {
        Bench::ResetPeak();
        auto const run = batch.Apply(action, corpus.photos);
        auto& figures = Report(state, name, run.seconds);
        figures.guiMaxMs = run.longest / 1e6;
        figures.guiOwnMaxMs = run.longestOwn / 1e6;
        state.counters["gui_max_ms"] = figures.guiMaxMs;
        state.counters["gui_own_max_ms"] = figures.guiOwnMaxMs;
        state.counters["gui_goal_ms"] = GUI_GOAL_MS;
        if (!run.committedAll)
            state.SkipWithError("the batch did not commit every photo");
    }
}

// The plain loop and the batch flip in turns over fifths of the photos, so that a load that changes
// during the run (other programs of the machine) weighs on both sides alike.
void FlipInTurns(benchmark::State& state)
{
    auto& corpus = GetCorpus();
    Batch batch(corpus);
    constexpr int TURNS = 5;
    for (auto _ : state) {
        double plain = 0;
        double batched = 0;
        auto const size = corpus.photos.size() / TURNS;
        for (int turn = 0; turn < TURNS; ++turn) {
            auto const begin = corpus.photos.begin() + static_cast<std::ptrdiff_t>(turn * size);
            auto const end = begin + static_cast<std::ptrdiff_t>(size);
            plain += FlipPlainly(begin, end);
            auto const run = batch.Apply(ImageProcessingHelper::FLIP_HOR, DataModels(begin, end));
            if (!run.committedAll)
                state.SkipWithError("the batch did not commit every photo");
            batched += run.seconds;
        }
        auto& figures = Report(state, "in turns", batched);
        figures.ratio = batched / plain;
        state.counters["x_plain"] = figures.ratio;
        state.counters["x_plain_goal"] = RATIO_GOAL;
    }
}

char const* Verdict(bool met)
{
    return met ? "met" : "MISSED";
}

void PrintGoals()
{
    auto const plain = g_figures.find("plain");
    for (auto const& [name, figures] : g_figures) {
        std::printf("%-8s %.4f s per photo at load %.1f", name.c_str(), figures.secondsPerPhoto, figures.load);
        // Only the batch flip is held against the plain loop, which flips; the figure of the turns,
        // measured in alternation, holds against a changing load.
        if (name == "flip" && plain != g_figures.end())
            std::printf(", %.2fx the plain loop before it", figures.secondsPerPhoto / plain->second.secondsPerPhoto);
        if (figures.ratio >= 0)
            std::printf(", %.2fx the plain loop in turns with it (goal <= %.1f: %s)", figures.ratio, RATIO_GOAL,
                        Verdict(figures.ratio <= RATIO_GOAL));
        if (figures.guiMaxMs >= 0)
            std::printf(", GUI thread's longest gap %.1f ms, %.1f ms less its waits for a processor (goal < %.1f: %s)",
                        figures.guiMaxMs, figures.guiOwnMaxMs, GUI_GOAL_MS, Verdict(figures.guiOwnMaxMs < GUI_GOAL_MS));
        std::printf("\n");
    }
}

} // namespace

BENCHMARK(PlainLoop)->Iterations(1)->Unit(benchmark::kSecond)->UseRealTime();
BENCHMARK_CAPTURE(BatchRun, flip, ImageProcessingHelper::FLIP_HOR, "flip")
    ->Iterations(1)
    ->Unit(benchmark::kSecond)
    ->UseRealTime();
BENCHMARK(FlipInTurns)->Iterations(1)->Unit(benchmark::kSecond)->UseRealTime();
BENCHMARK_CAPTURE(BatchRun, enhance, ImageProcessingHelper::AUTO_ENHANCE, "enhance")
    ->Iterations(1)
    ->Unit(benchmark::kSecond)
    ->UseRealTime();

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    Bench::ToneEffects();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    PrintGoals();
    return 0;
}
