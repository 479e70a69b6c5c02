// 256-pixel thumbnails of 200 12-megapixel JPEGs (4000 x 3000, made once into the build folder's
// bench-photos/), against the peers in the same run: on one thread, our thumbnail decode against one
// vipsthumbnail process over the same files and against a plain libjpeg-turbo decode at 1/8 of each
// file; and through the real thumbnail service with a pool of 15 against 15 vipsthumbnail processes
// at once, each with its share of the files. Each row prints ours_ms, the peers' milliseconds, our
// figure over each peer's and the targets of those ratios.
#include "Fetchwell/FetchwellFrameLoader.h"
#include "SorventUtil/PreviewService.h"
#include "SorventUtil/ThumbnailDecoder.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPixmap>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <benchmark/benchmark.h>
#include <turbojpeg.h>

#include <atomic>
#include <cstdio>
#include <ctime>
#include <memory>
#include <thread>
#include <vector>

using namespace Kelvor;

namespace {

constexpr int PHOTOS = 200;
constexpr int SIDE = 256;
constexpr int POOL = 15;
constexpr double TARGET_VS_VIPS = 0.5;
constexpr double TARGET_VS_PLAIN = 1.1;

QString PhotoFolder()
{
    return QStringLiteral(BRISKEN_BENCH_PHOTO_DIR "/jpeg12mp-%1").arg(PHOTOS);
}

void MakePhoto(QImage const& base, int n, QString const& path)
{
    QImage image = base.copy();
    QPainter painter(&image);
    for (int i = 0; i < 60; ++i)
        painter.fillRect((i * 97 + n * 131) % 3900, (i * 61 + n * 53) % 2900, 100, 100,
                         QColor::fromHsv((i * 37 + n * 11) % 360, 200, 220));
    painter.end();
    image.save(path, "JPG", 90);
}

// The photos, made once in a folder of their own and renamed into place when complete.
std::vector<QString> const& Photos()
{
    static std::vector<QString> const photos = [] {
        QString const folder = PhotoFolder();
        std::vector<QString> paths;
        for (int n = 0; n < PHOTOS; ++n)
            paths.push_back(QDir(folder).filePath(QString("photo%1.jpg").arg(n, 3, 10, QChar('0'))));
        if (QFileInfo::exists(paths.back()))
            return paths;
        QString const staging = folder + ".part";
        QDir(staging).removeRecursively();
        QDir().mkpath(staging);
        QImage base(4000, 3000, QImage::Format_RGB888);
        {
            QPainter painter(&base);
            QLinearGradient gradient(0, 0, 4000, 3000);
            gradient.setColorAt(0, Qt::darkBlue);
            gradient.setColorAt(0.5, Qt::yellow);
            gradient.setColorAt(1, Qt::darkRed);
            painter.fillRect(base.rect(), gradient);
        }
        std::vector<std::thread> makers;
        std::atomic<int> next{0};
        for (int t = 0; t < 8; ++t)
            makers.emplace_back([&] {
                for (int n = next++; n < PHOTOS; n = next++)
                    MakePhoto(base, n, QDir(staging).filePath(QFileInfo(paths[n]).fileName()));
            });
        for (auto& maker : makers)
            maker.join();
        QDir(folder).removeRecursively();
        QDir().rename(staging, folder);
        return paths;
    }();
    return photos;
}

double Ms(QElapsedTimer const& timer)
{
    return static_cast<double>(timer.nsecsElapsed()) / 1e6;
}

// The processor time of the calling thread: on a loaded machine it leaves out the time the thread waited.
double ThreadCpuMs()
{
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) / 1e6;
}

// A plain libjpeg-turbo decode of a file at 1/8, the file read whole first into buffers kept across files.
class PlainEighthDecoder {
public:
    PlainEighthDecoder() : m_handle(tjInitDecompress()) {}
    ~PlainEighthDecoder() { tjDestroy(m_handle); }

    void Decode(QString const& path)
    {
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly))
            return;
        m_bytes.resize(static_cast<std::size_t>(file.size()));
        file.read(reinterpret_cast<char*>(m_bytes.data()), file.size());
        int width = 0, height = 0, subsampling = 0, colorspace = 0;
        tjDecompressHeader3(m_handle, m_bytes.data(), m_bytes.size(), &width, &height, &subsampling, &colorspace);
        tjscalingfactor const eighth{1, 8};
        int const w = TJSCALED(width, eighth), h = TJSCALED(height, eighth);
        m_pixels.resize(static_cast<std::size_t>(w) * h * 3);
        tjDecompress2(m_handle, m_bytes.data(), m_bytes.size(), m_pixels.data(), w, w * 3, h, TJPF_RGB, 0);
        benchmark::DoNotOptimize(m_pixels.data());
    }

private:
    tjhandle m_handle;
    std::vector<unsigned char> m_bytes, m_pixels;
};

// `processes` vipsthumbnail processes at once, each over its share of the files.
double Vips(std::vector<QString> const& paths, int processes)
{
    QTemporaryDir out;
    std::vector<QStringList> shares(static_cast<std::size_t>(processes));
    for (std::size_t i = 0; i < paths.size(); ++i)
        shares[i % shares.size()] << paths[i];
    QElapsedTimer timer;
    timer.start();
    std::vector<std::unique_ptr<QProcess>> running;
    for (auto const& share : shares) {
        auto process = std::make_unique<QProcess>();
        QStringList arguments{"--size", QString::number(SIDE), "-o", out.path() + "/%s.jpg"};
        process->start("vipsthumbnail", arguments + share);
        running.push_back(std::move(process));
    }
    for (auto& process : running)
        process->waitForFinished(-1);
    return Ms(timer);
}

void ReportRatios(benchmark::State& state, double ours, double vips, double plain)
{
    state.counters["ours_ms"] = ours;
    state.counters["vips_ms"] = vips;
    state.counters["ratio_vs_vips"] = vips > 0 ? ours / vips : 0;
    state.counters["target_vs_vips"] = TARGET_VS_VIPS;
    if (plain > 0) {
        state.counters["plain_ms"] = plain;
        state.counters["ratio_vs_plain"] = ours / plain;
        state.counters["target_vs_plain"] = TARGET_VS_PLAIN;
    }
}

// Our thumbnail and the plain decode take turns file by file, each going first on every other file,
// so that the load of a shared machine and the warmth of a file just read fall on both alike.
void BM_ThumbnailsOneThread(benchmark::State& state)
{
    auto const& paths = Photos();
    double ours = 0, vips = 0, plain = 0, oursCpu = 0, plainCpu = 0;
    PlainEighthDecoder decoder;
    auto const timed = [](double& wall, double& cpu, auto&& work) {
        QElapsedTimer timer;
        timer.start();
        double const start = ThreadCpuMs();
        work();
        wall += Ms(timer);
        cpu += ThreadCpuMs() - start;
    };
    for (auto _ : state) {
        ours = plain = oursCpu = plainCpu = 0;
        for (std::size_t i = 0; i < paths.size(); ++i) {
            auto const& path = paths[i];
            auto const thumbnail = [&] {
                if (Sorvent::DecodeThumbnail(ioPath(path.toStdString()), QSize(SIDE, SIDE)).isNull())
                    state.SkipWithError("no thumbnail");
            };
            auto const plainDecode = [&] { decoder.Decode(path); };
            if (i % 2 == 0) {
                timed(ours, oursCpu, thumbnail);
                timed(plain, plainCpu, plainDecode);
            } else {
                timed(plain, plainCpu, plainDecode);
                timed(ours, oursCpu, thumbnail);
            }
        }
        vips = Vips(paths, 1);
    }
    ReportRatios(state, ours, vips, plain);
    state.counters["cpu_ratio_vs_plain"] = plainCpu > 0 ? oursCpu / plainCpu : 0;
}

class Client : public Ambrel::IPreviewRequester {
public:
    explicit Client(std::uint64_t id, std::atomic<int>& answers) : m_id(id), m_answers(answers) {}
    std::uint64_t GetId() const override { return m_id; }
    void SetPixmap(Mode mode, QPixmap const&) override
    {
        if (mode == MODE_FINAL || mode == MODE_NONE)
            ++m_answers;
    }
    bool NonCachedRequired() const override { return true; }

private:
    std::uint64_t m_id;
    std::atomic<int>& m_answers;
};

void BM_ThumbnailsThroughTheServicePool15(benchmark::State& state)
{
    auto const& paths = Photos();
    auto& service = Sorvent::PreviewService::Instance();
    service.SetMaxThreadCount(POOL);
    double ours = 0, vips = 0;
    for (auto _ : state) {
        service.ClearCache();
        std::atomic<int> answers{0};
        std::vector<std::unique_ptr<Client>> clients;
        for (std::size_t i = 0; i < paths.size(); ++i)
            clients.push_back(std::make_unique<Client>(i + 1, answers));
        QElapsedTimer timer;
        timer.start();
        for (std::size_t i = 0; i < paths.size(); ++i)
            service.Request(clients[i].get(), ioPath(paths[i].toStdString()), SIDE, SIDE);
        if (!QTest::qWaitFor([&] { return answers == PHOTOS; }, 600000))
            state.SkipWithError("not every thumbnail was answered");
        ours = Ms(timer);
        for (auto& client : clients)
            service.Withdraw(client.get());
        vips = Vips(paths, POOL);
    }
    ReportRatios(state, ours, vips, 0);
}

} // namespace

BENCHMARK(BM_ThumbnailsOneThread)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(3)->UseRealTime();
BENCHMARK(BM_ThumbnailsThroughTheServicePool15)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1)
    ->Repetitions(3)
    ->UseRealTime();

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    Ambrel::FetchwellFrameLoader::Register();
    if (QStandardPaths::findExecutable("vipsthumbnail").isEmpty()) {
        std::fprintf(stderr, "vipsthumbnail is missing: run scripts/install-deps\n");
        return 1;
    }
    Photos();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
