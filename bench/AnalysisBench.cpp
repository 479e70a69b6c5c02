// The analysis with the installed models on 12-megapixel photos (the portrait scaled to 4000 x 3000, a
// JPEG): one photo's steps (decode, BRISQUE on a copy of at most 1024 pixels keeping the proportions,
// dlib's detector and landmarks on a copy of at most 1024 pixels) beside the plain OpenCV and dlib calls
// for decode, quality, detector and landmarks; then a catalogue of 200 such photos analysed by the
// analysis queue from start to idle (the tagger and the descriptor on test models), with the process's
// peak memory and what is left queued: the face bits, which a catalogue without face tables keeps, and
// nothing else.
#include "support/BenchTarget.h"

#include "BriskenUI/Engine/Application/ControllerBrisken/AnalysisModels.h"
#include "BriskenUI/Engine/AsyncRequestManager/ProcessDataManager.h"

#include "BriskenDataSource/DataSource/MetaDataSource.h"
#include "BriskenDataSource/DatabaseArtifact/DatabaseArtifact.h"

#include "BriskenInt/SystemID.h"

#include "Dialmora/SettingsEffectFaceDetection.h"
#include "Dialmora/SettingsEffectImageQualityAssessment.h"
#include "Fenwarp/ImplNames.h"
#include "Fetchwell/Fetchwell.h"
#include "Fetchwell/ToneLayerEffects.h"
#include "Hastrel/CoreManager.h"
#include "Velmora/ModelManifest.h"
#include "Zandry/SettingsColorspaceConverter.h"

#include "TestSupport/OnnxModels.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>
#include <dlib/image_processing.h>
#include <dlib/image_processing/frontal_face_detector.h>
#include <dlib/opencv.h>
#include <opencv2/core.hpp>
#include <opencv2/imgcodecs.hpp>
#include <opencv2/imgproc.hpp>
#include <opencv2/quality.hpp>

#include <sys/resource.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <condition_variable>
#include <mutex>

using namespace Kelvor;

namespace {

// The machine is shared: OpenCV keeps to four threads on both sides.
int const THREADS = (cv::setNumThreads(4), 4);

QString const PORTRAIT = QStringLiteral("/usr/lib/python3/dist-packages/skimage/data/astronaut.png");
std::string const BRISQUE_MODEL = "/usr/share/opencv4/quality/brisque_model_live.yml";
std::string const BRISQUE_RANGE = "/usr/share/opencv4/quality/brisque_range_live.yml";
std::string const LANDMARKS = "/usr/share/dlib/shape_predictor_68_face_landmarks.dat";
std::string const POOL = "/usr/share/libonnx-testdata/data/node/test_globalaveragepool/model.onnx";
int const CATALOGUE_PHOTOS = 200;
int const FACE_SIDE = 1024;
int const QUALITY_SIDE = 1024;

QByteArray ReadAll(std::string const& path)
{
    QFile file(QString::fromStdString(path));
    file.open(QIODevice::ReadOnly);
    return file.readAll();
}

Core::ModelManifest::Entry EntryOf(QByteArray const& bytes)
{
    return {static_cast<std::uint64_t>(bytes.size()),
            QCryptographicHash::hash(bytes, QCryptographicHash::Sha256).toHex().toStdString(),
            {}};
}

// The data folder with the test tagger and face-descriptor models in its resources, listed beside the
// shipped entries of the installed models; the effects loaded as the program loads them.
QTemporaryDir& Data()
{
    static QTemporaryDir dir;
    static bool const ready = [] {
        // The analysis hands its similar-photo news to a Qt event loop's thread.
        static int argc = 1;
        static char name[] = "AnalysisBench";
        static char* argv[] = {name, nullptr};
        static QCoreApplication application(argc, argv);
        qputenv("BRISKEN_DATA_DIR", dir.path().toUtf8());
        Core::ModelManifest::Entries entries;
        for (auto const& path : {BRISQUE_MODEL, BRISQUE_RANGE, LANDMARKS})
            entries[ioPath(path).filename().utf8string()] = Core::ModelManifest::Find(ioPath(path));
        QString const libraries = dir.filePath("resources/libraries");
        QDir().mkpath(libraries);
        std::string const tagger = TestSupport::Onnx::Constant({0.9f, 0.1f, 0.9f}, 1);
        QByteArray const models[] = {QByteArray(tagger.data(), static_cast<int>(tagger.size())), ReadAll(POOL)};
        char const* const names[] = {"AutoTaggerModel.dat", "FaceRecognitionModel.dat"};
        for (int i = 0; i < 2; ++i) {
            QFile file(libraries + "/" + names[i]);
            file.open(QIODevice::WriteOnly);
            file.write(models[i]);
            entries[names[i]] = EntryOf(models[i]);
        }
        Core::ModelManifest::SetManifest(entries);
        auto& core = Core::CoreManager::Instance();
        Proc::RegisterToneLayerEffects(core.GetEffectRegistrar());
        core.LoadPlugin(TINTARA_PLUGIN);
        core.LoadPlugin(CORTIVA_PLUGIN);
        return true;
    }();
    static_cast<void>(ready);
    return dir;
}

// The 12-megapixel JPEG, written once.
std::string const& Photo()
{
    static std::string const path = [] {
        std::string const file = Data().filePath("portrait-12mp.jpg").toStdString();
        QImage(PORTRAIT)
            .scaled(4000, 3000, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
            .convertToFormat(QImage::Format_RGB888)
            .save(QString::fromStdString(file), "JPG", 92);
        return file;
    }();
    return path;
}

double PeakMiB()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_maxrss) / 1024.0;
}

SP<Proc::IOneInputEffectVideo> Effect(std::string const& classId, Proc::Settings const& settings)
{
    auto effect =
        Core::CoreManager::Instance().GetEffectFactory()->CreateOneInput(classId, Proc::ImplNames::DEFAULT, {});
    effect->SetSettings(settings);
    return effect;
}

// Milliseconds spent in each step, summed over the runs.
struct Steps {
    double decode = 0;
    double quality = 0;
    double faces = 0;
    double Total() const { return decode + quality + faces; }
};

template <class Work>
double Time(Work&& work)
{
    auto const start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

// The analysis's own steps for one photo, through its effects as the worker runs them.
class AnalysisSteps {
public:
    AnalysisSteps() : m_loader(m_timer, BlackPad())
    {
        Proc::SettingsEffectImageQualityAssessment quality;
        quality.width = 224;
        quality.height = 224;
        quality.channels = 3;
        quality.modelPath = BRISQUE_MODEL;
        m_quality = Effect(Proc::SettingsEffectImageQualityAssessment::CLASS_ID, quality);
        m_faces = Effect(Proc::SettingsEffectFaceDetection::CLASS_ID, Proc::SettingsEffectFaceDetection(LANDMARKS));
    }

    // The number of faces found; the steps' milliseconds are added to `steps`.
    std::size_t Run(Steps& steps)
    {
        SP<Conf::IFormatCodecVideo const> format;
        SP<Proc::IDataVideo> frame;
        steps.decode += Time([&] { frame = m_loader.LoadFrame(SP<Proc::IDataVideo>(), ioPath(Photo()), format, {}); });
        steps.quality += Time([&] { m_quality->Process(frame); });
        steps.faces += Time([&] { m_faces->Process(frame); });
        return dynamic_cast<Proc::SettingsEffectFaceDetection const&>(m_faces->GetSettingsBase()).faces.size();
    }

private:
    static Proc::SettingsColorspaceConverter BlackPad()
    {
        Proc::SettingsColorspaceConverter conversion;
        conversion.SetPadColor(0, 0, 0);
        return conversion;
    }

    Core::PerformanceTimer m_timer;
    Ambrel::Fetchwell m_loader;
    SP<Proc::IOneInputEffectVideo> m_quality;
    SP<Proc::IOneInputEffectVideo> m_faces;
};

// The same work called plainly: decode, the quality score (BRISQUE, its model read once, on the photo's
// centre of at most 1024 x 1024 pixels at its own scale, beside the photo's size), dlib's detector and landmarks on a copy of at most 1024 pixels.
class PlainSteps {
public:
    PlainSteps()
        : m_brisque(cv::quality::QualityBRISQUE::create(BRISQUE_MODEL, BRISQUE_RANGE)),
          m_detector(dlib::get_frontal_face_detector())
    {
        dlib::deserialize(LANDMARKS) >> m_landmarks;
    }

    std::size_t Run(Steps& steps)
    {
        cv::Mat photo;
        steps.decode += Time([&] { photo = cv::imread(Photo(), cv::IMREAD_COLOR); });
        steps.quality += Time([&] {
            int const width = std::min(QUALITY_SIDE, photo.cols);
            int const height = std::min(QUALITY_SIDE, photo.rows);
            cv::Mat const centre = photo(cv::Rect((photo.cols - width) / 2, (photo.rows - height) / 2, width, height));
            double const pixels = static_cast<double>(photo.cols) * photo.rows;
            benchmark::DoNotOptimize(m_brisque->compute(centre)[0] / 100 + 0.6 * std::log2(100e6 / pixels));
        });
        std::size_t found = 0;
        steps.faces += Time([&] {
            double const scale = static_cast<double>(FACE_SIDE) / std::max(photo.cols, photo.rows);
            cv::Mat reduced;
            cv::resize(photo, reduced, cv::Size(), scale, scale, cv::INTER_AREA);
            dlib::cv_image<dlib::bgr_pixel> image(reduced);
            auto const rects = m_detector(image);
            for (auto const& rect : rects)
                benchmark::DoNotOptimize(m_landmarks(image, rect));
            found = rects.size();
        });
        return found;
    }

private:
    cv::Ptr<cv::quality::QualityBRISQUE> m_brisque;
    dlib::frontal_face_detector m_detector;
    dlib::shape_predictor m_landmarks;
};

// Both, in turns, so that the machine's load falls on the two alike.
void BM_AnalysisOfAPhoto(benchmark::State& state)
{
    Data();
    AnalysisSteps ours;
    PlainSteps plain;
    Steps oursMs;
    Steps plainMs;
    std::size_t oursFaces = 0;
    std::size_t plainFaces = 0;
    {
        // Both sides read their models before the timed runs: the plain side in its constructor, the effects on
        // their first photo.
        Steps first;
        ours.Run(first);
        plain.Run(first);
    }
    for (auto _ : state) {
        oursFaces = ours.Run(oursMs);
        plainFaces = plain.Run(plainMs);
    }
    auto const runs = static_cast<double>(state.iterations());
    // 200 photos in 60 s leave 300 ms to each.
    Brisken::Bench::ReportTarget(state, "analysis_ms", oursMs.Total() / runs, 300, 300);
    state.counters["plain_ms"] = plainMs.Total() / runs;
    Brisken::Bench::ReportTarget(state, "ratio", oursMs.Total() / plainMs.Total(), 1.3, 1.3);
    // The quality score of a 12-megapixel photo within a third of the photo's share.
    Brisken::Bench::ReportTarget(state, "quality_of_12MP_ms", oursMs.quality / runs, 100, 100);
    Brisken::Bench::ReportPeer(state, "quality", oursMs.quality, "plain", plainMs.quality);
    Brisken::Bench::ReportPeer(state, "analysis", oursMs.Total(), "plain", plainMs.Total());
    for (auto const& [name, ms] : {std::pair<char const*, double>{"decode", oursMs.decode},
                                   {"quality", oursMs.quality},
                                   {"faces", oursMs.faces},
                                   {"plain_decode", plainMs.decode},
                                   {"plain_quality", plainMs.quality},
                                   {"plain_faces", plainMs.faces}})
        state.counters[std::string(name) + "_ms"] = ms / runs;
    state.counters["faces_found"] = static_cast<double>(oursFaces);
    state.counters["plain_faces_found"] = static_cast<double>(plainFaces);
    state.counters["peak_MiB"] = PeakMiB();
}

class AcceptingHandler : public Brisken::ISourceEventHandler {
public:
    void OnDataToParentAdded(QString const&, Brisken::DataModels const&, Brisken::DataModels const&) override {}
    bool CheckDataAdd(unsigned long, unsigned long, unsigned long, unsigned long) const override { return true; }
    void OnPreviewCached(std::vector<std::pair<QString, ioPath>> const&) override {}
};

class NoCallBack : public Brisken::IProcessDataManagerCallBack {
public:
    void SimilarPhotoUpdated() override {}
};

// A fresh catalogue of 200 copies of the photo, each queued for every analysis, analysed from start to
// idle by the analysis queue with the models it finds.
void BM_AnalysisOf200Photos(benchmark::State& state)
{
    using namespace Brisken;
    Data();
    for (auto _ : state) {
        state.PauseTiming();
        QTemporaryDir folder;
        auto const catalogue = [&folder](QString const& name) { return FromQString(folder.filePath(name)); };
        {
            // The place tables as the generated geo database has them, with their search columns.
            auto geo = Ambrel::SQLiteConnection::Create(catalogue("GeoDatabase.db"), "AnalysisBenchGeo",
                                                        DatabaseArtifact::CreateGeoDatabase(), {});
            geo->Read("ALTER TABLE Place ADD COLUMN name_lower TEXT", true)->Exec({});
            geo->Read("ALTER TABLE Translation ADD COLUMN description_lower TEXT", true)->Exec({});
        }
        auto connection =
            Ambrel::SQLiteConnection::Create(catalogue("Brisken.db"), "AnalysisBench",
                                             DatabaseArtifact::CreateBriskenDatabase(),
                                             {{catalogue("GeoDatabase.db"), "geo"}, {ioPath(":memory:"), "tmp"}},
                                             Ambrel::Sharing::GuiReadsApart);
        DatabaseArtifact::Migrate(*connection);
        AcceptingHandler handler;
        std::shared_ptr<IDataSource> source(MetaDataSource::Create(connection, handler));
        std::vector<ProcessQueueItem> queue;
        for (int i = 0; i < CATALOGUE_PHOTOS; ++i) {
            QString const path = folder.filePath(QString("photo%1.jpg").arg(i));
            QFile::copy(QString::fromStdString(Photo()), path);
            DataModel const photo(QString("photo%1").arg(i),
                                  QString("30000000-0000-4000-8000-%1").arg(i, 12, 10, QChar('0')), ItemType::Photo,
                                  FromQString(path), QDateTime::currentDateTime(), QFileInfo(path).size(), {},
                                  QDateTime());
            source->AddDataToParent(SystemID::AllPhotos, DataModels{photo}, {});
            queue.emplace_back(photo.id, -1, photo.path, 0, 0);
        }
        connection->Read("DELETE FROM process_queue", true)->Exec({});
        source->EnqueueProcess(std::move(queue));
        std::mutex mutex;
        std::condition_variable idle;
        bool done = false;
        NoCallBack callback;
        auto manager = ProcessDataManager::Create(source, &callback, [&] {
            std::lock_guard<std::mutex> lock(mutex);
            done = true;
            idle.notify_all();
        });
        state.ResumeTiming();
        auto const start = std::chrono::steady_clock::now();
        manager->SetReady(FindAnalysisModels());
        {
            std::unique_lock<std::mutex> lock(mutex);
            idle.wait(lock, [&] { return done; });
        }
        double const seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        state.PauseTiming();
        manager.reset();
        auto count = [&connection](QString const& statement) {
            auto reader = connection->Read(statement, true);
            reader->Exec({});
            return reader->Next() ? reader->Value(0).toDouble() : -1;
        };
        state.counters["left_queued"] = count("SELECT COUNT(*) FROM process_queue");
        Brisken::Bench::ReportTarget(state, "left_queued_but_faces",
                                     count(QString("SELECT COUNT(*) FROM process_queue WHERE value & %1 != 0")
                                               .arg(ReadMetadata | LoadImage | CameraModel | AutoTags | Quality)),
                                     0, 0);
        Brisken::Bench::ReportTarget(state, "seconds", seconds, 60, 60);
        Brisken::Bench::ReportTarget(state, "peak_MiB", PeakMiB(), 600, 600);
        state.ResumeTiming();
    }
}

} // namespace

BENCHMARK(BM_AnalysisOf200Photos)->Unit(benchmark::kSecond)->Iterations(1);
BENCHMARK(BM_AnalysisOfAPhoto)->Unit(benchmark::kMillisecond)->Iterations(10);

BENCHMARK_MAIN();
