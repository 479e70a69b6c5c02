// The neural predictor on a 12-megapixel photo (the portrait scaled to 4000 x 3000) with a 224 x 224 x 3
// model, beside the plain OpenCV loop on the same network (an area resize, a blob, a forward run); and
// the check of a 100 MB model file (dlib's landmarks) that every load makes. The peak memory of the
// process is reported after each benchmark.
#include "Dialmora/SettingsEffectDeepNeuralPredict.h"
#include "Fenwarp/ImplNames.h"
#include "Hastrel/CoreManager.h"
#include "Velmora/ModelManifest.h"

#include <QFile>
#include <QImage>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>
#include <opencv2/core.hpp>
#include <opencv2/dnn.hpp>
#include <opencv2/imgproc.hpp>

#include <sys/resource.h>

#include <algorithm>

using namespace Kelvor;

namespace {

// The machine is shared: OpenCV (the resizer's and the network's) keeps to four threads.
int const THREADS = (cv::setNumThreads(4), 4);

// These files come from installed system packages, so the benchmarks depend on those packages
// being present at these paths.
std::string const PORTRAIT = "/usr/lib/python3/dist-packages/skimage/data/astronaut.png";
std::string const POOL = "/usr/share/libonnx-testdata/data/node/test_globalaveragepool/model.onnx";
std::string const LANDMARKS = "/usr/share/dlib/shape_predictor_68_face_landmarks.dat";

QByteArray ReadAll(std::string const& path)
{
    QFile file(QString::fromStdString(path));
    file.open(QIODevice::ReadOnly);
    return file.readAll();
}

// The size and the SHA-256 are worked out from the file as it is on this machine, so the manifest
// fits whichever version of the package is installed.
Core::ModelManifest::Entry EntryOf(std::string const& path)
{
    QByteArray const bytes = ReadAll(path);
    return {static_cast<std::uint64_t>(bytes.size()), Core::Sha256Hex(bytes.constData(), bytes.size()), {}};
}

// The model under its own name in a temporary folder, listed with the landmarks file in a manifest.
std::string const& Model()
{
    static QTemporaryDir dir;
    static std::string const path = [] {
        // The manifest lists files by name without a folder. The package calls this one
        // model.onnx, so the copy gives it the distinct name that the entry below uses.
        std::string const copy = dir.path().toStdString() + "/pool224.onnx";
        QFile::copy(QString::fromStdString(POOL), QString::fromStdString(copy));
        // Runs once, before Model() hands out the path, so whoever gets the path from here finds
        // the manifest already set.
        Core::ModelManifest::SetManifest(
            Core::ModelManifest::Entries{{"pool224.onnx", EntryOf(copy)},
                                         {"shape_predictor_68_face_landmarks.dat", EntryOf(LANDMARKS)}});
        return copy;
    }();
    return path;
}

// The aspect ratio is ignored so that the result is exactly 4000 x 3000 whatever the shape of the
// portrait. RGB888 gives the three bytes a pixel that both the frame copy and the cv::Mat below
// count on.
QImage const& Photo()
{
    static QImage const photo = QImage(QString::fromStdString(PORTRAIT))
                                    .scaled(4000, 3000, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
                                    .convertToFormat(QImage::Format_RGB888);
    return photo;
}

// On Linux ru_maxrss is in KiB, so 524288 becomes 512 MiB. It is the high-water mark of the whole
// process and never falls: a benchmark that runs later cannot show less than one before it.
void ReportPeakMemory(benchmark::State& state)
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    state.counters["peak_MiB"] = static_cast<double>(usage.ru_maxrss) / 1024.0;
}

void BM_Predictor(benchmark::State& state)
{
    auto& core = Core::CoreManager::Instance();
    // The library may call this function several times while it looks for an iteration count, and
    // the static keeps the plugin from being loaded again. It has to come before the effect is
    // created.
    static bool const loaded = [&core] {
        core.LoadPlugin(QString::fromUtf8(CORTIVA_PLUGIN));
        return true;
    }();
    (void)loaded;
    auto effect = core.GetEffectFactory()->CreateOneInput(Proc::SettingsEffectDeepNeuralPredict::CLASS_ID,
                                                          Proc::ImplNames::DEFAULT, {});
    // Calling Model() here also sets the manifest, before the effect receives the path.
    effect->SetSettings(Proc::SettingsEffectDeepNeuralPredict(224, 224, 3, Model(), true));
    QImage const& photo = Photo();
    auto frame =
        core.GetFrameFactory()->CreateFrame(PIX_FMT_RGB24, Conf::FrameInfo{std::uint32_t(photo.width()),
                                                                           std::uint32_t(photo.height()), 1, 1});
    auto plane = frame->GetPlane(0);
    // Copied row by row because a row of the plane may be longer than the 4000 * 3 = 12000 bytes
    // of pixels.
    for (int y = 0; y < photo.height(); ++y)
        std::copy_n(photo.constScanLine(y), photo.width() * 3, plane.GetOffsetPtr(0, y));
    for (auto _ : state) {
        effect->Process(frame);
        benchmark::DoNotOptimize(effect->GetSettingsBase());
    }
    ReportPeakMemory(state);
}
BENCHMARK(BM_Predictor)->Unit(benchmark::kMillisecond)->MinTime(2.0);

void BM_PlainOpenCv(benchmark::State& state)
{
    // Loading the network and asking for its output names stay outside the loop, so only the
    // resize, the blob and the forward run are timed.
    cv::dnn::Net net = cv::dnn::readNetFromONNX(Model());
    net.setPreferableBackend(cv::dnn::DNN_BACKEND_OPENCV);
    net.setPreferableTarget(cv::dnn::DNN_TARGET_CPU);
    auto const names = net.getUnconnectedOutLayersNames();
    QImage const& photo = Photo();
    // The matrix wraps the pixels of the static photo without copying them. The constructor takes
    // a non-const pointer, hence the cast; nothing may write through this matrix.
    cv::Mat const rgb(photo.height(), photo.width(), CV_8UC3, const_cast<uchar*>(photo.constBits()),
                      static_cast<std::size_t>(photo.bytesPerLine()));
    for (auto _ : state) {
        cv::Mat small;
        cv::resize(rgb, small, cv::Size(224, 224), 0, 0, cv::INTER_AREA);
        // The factor maps 0..255 to 0..1, the empty size keeps 224 x 224, and the first flag swaps
        // the first and third channels.
        cv::Mat const blob = cv::dnn::blobFromImage(small, 1.0 / 255, cv::Size(), cv::Scalar(), true, false, CV_32F);
        net.setInput(blob);
        std::vector<cv::Mat> outputs;
        net.forward(outputs, names);
        benchmark::DoNotOptimize(outputs.front().data);
    }
    ReportPeakMemory(state);
}
// The same minimum time as for BM_Predictor, so the two figures rest on equally long runs.
BENCHMARK(BM_PlainOpenCv)->Unit(benchmark::kMillisecond)->MinTime(2.0);

void BM_CheckLandmarksFile(benchmark::State& state)
{
    // Called only for its effect: it lists the landmarks file in the manifest, which ReadChecked
    // needs even when this benchmark is run alone by a filter.
    Model();
    for (auto _ : state) {
        auto const bytes = Core::ModelManifest::ReadChecked(ioPath(LANDMARKS));
        benchmark::DoNotOptimize(bytes.data());
    }
    ReportPeakMemory(state);
}
BENCHMARK(BM_CheckLandmarksFile)->Unit(benchmark::kMillisecond)->Iterations(5);

} // namespace

// No application object is built here; QImage, QFile and QTemporaryDir work without one.
BENCHMARK_MAIN();
