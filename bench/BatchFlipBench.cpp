// Flipping 100 generated 12-megapixel JPEGs (4000 x 3000 with EXIF) as one batch run of the batch
// effect bar (a photo core per photo, hidden results, one undo step, in a 100 000-photo catalogue),
// against a plain loop of decode, flip and encode over the same files; and enhancing them as one batch run. Each reports seconds per
// photo and the peak resident memory of its phase.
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

using namespace Kelvor;
using namespace Kelvor::Brisken;

namespace {

constexpr int COUNT = 100;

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

void Report(benchmark::State& state, double seconds)
{
    state.counters["s_per_photo"] = seconds / COUNT;
    state.counters["peak_MiB"] = Bench::PeakMiB();
}

// Decode, flip and encode, each file written beside the photo and moved over it.
void PlainLoop(benchmark::State& state)
{
    auto& corpus = GetCorpus();
    auto& core = Core::CoreManager::Instance();
    auto const codecs = core.GetCodecFactory();
    for (auto _ : state) {
        Bench::ResetPeak();
        auto const start = std::chrono::steady_clock::now();
        for (auto const& photo : corpus.photos) {
            auto decoder = codecs->CreateDecoder(Media::OpenStreamRaw(photo.path, Media::MediaTypeVideo));
            decoder->Prepare(0, {});
            decoder->Prepare();
            auto frame = decoder->ReadFrame();
            auto flip = core.GetEffectFactory()->CreateOneInput(Proc::SettingsEffectFlip::CLASS_ID,
                                                                Proc::ImplNames::DEFAULT, core.GetFrameFactory());
            flip->SetSettings(Proc::SettingsEffectFlip(true, false));
            flip->Process(frame);
            auto const target = photo.path.utf8string() + ".plain.jpg";
            Crestal::FrameWriter::Write(*frame, ioPath(target), "jpeg");
            std::rename(target.c_str(), photo.path.utf8string().c_str());
        }
        Report(state, std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
    }
}

class AbortingHandler : public Crestal::ICoreEventHandler {
public:
    void Throw(ThrowEvent const&) override { failed = true; }
    bool failed = false;
};

void BatchRun(benchmark::State& state, QString const& action)
{
    auto& corpus = GetCorpus();
    auto locker = FileAccessLocker::Create();
    auto undo =
        BatchUndo::Undo::Create(UndoSourceDataBase::Create(UndoBaseImpl::Create(corpus.catalogue.connection)), *locker);
    AbortingHandler handler;
    std::size_t committed = 0;
    bool finished = false;
    BatchEffectApplierImpl applier(undo, *locker, handler,
                                   [&](DataModels const& items, Crestal::ICrestalDrawer::Statistics const&,
                                       std::size_t) {
                                       committed = items.size();
                                       finished = true;
                                   },
                                   {});
    for (auto _ : state) {
        Bench::ResetPeak();
        finished = false;
        // The longest stretch the GUI thread spends without turning its event loop.
        QElapsedTimer clock;
        qint64 last = 0;
        qint64 longest = 0;
        QTimer watch;
        watch.setInterval(0);
        QObject::connect(&watch, &QTimer::timeout, [&] {
            longest = std::max(longest, clock.nsecsElapsed() - last);
            last = clock.nsecsElapsed();
        });
        clock.start();
        watch.start();
        auto const start = std::chrono::steady_clock::now();
        applier.RegisterRequest(LaunchMode::MultiplePanelButton, GetSettingsCreator(action, UnsetFrameInfo()),
                                corpus.photos);
        while (!finished && !handler.failed)
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
        Report(state, std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
        longest = std::max(longest, clock.nsecsElapsed() - last);
        state.counters["gui_max_ms"] = longest / 1e6;
        if (handler.failed || committed != corpus.photos.size())
            state.SkipWithError("the batch did not commit every photo");
    }
}

} // namespace

BENCHMARK(PlainLoop)->Iterations(1)->Unit(benchmark::kSecond)->UseRealTime();
BENCHMARK_CAPTURE(BatchRun, flip, ImageProcessingHelper::FLIP_HOR)
    ->Iterations(1)
    ->Unit(benchmark::kSecond)
    ->UseRealTime();
BENCHMARK_CAPTURE(BatchRun, enhance, ImageProcessingHelper::AUTO_ENHANCE)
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
    return 0;
}
