// Exact duplicates over 2 000 files: 200 duplicate pairs among many files of one size that differ in
// a single byte (half of them in the last one). The duplicate manager is timed against a plain
// size-then-content compare over the same files, run by the benchmark itself, and against jdupes and
// rmlint where they are installed; each run prints its time over theirs.

#include "support/BenchCatalogue.h"
#include "support/BenchTarget.h"

#include "BriskenUI/Engine/AsyncRequestManager/DuplicateManager.h"

#include "TestSupport/FileBytes.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QProcess>
#include <QRandomGenerator>
#include <QStandardPaths>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <map>
#include <string>

namespace Kelvor::Brisken::Bench {
namespace {

constexpr int FILES = 2000;
constexpr int PAIRS = 200;
constexpr int SIZES = 100;
constexpr int BASE_SIZE = 256 * 1024;

struct Corpus {
    QTemporaryDir dir;
    std::vector<DataModel> photos;

    Corpus()
    {
        QRandomGenerator random(7);
        std::vector<QByteArray> bases;
        for (int s = 0; s < SIZES; ++s) {
            QByteArray bytes(BASE_SIZE + s * 4096, Qt::Uninitialized);
            for (auto& byte : bytes)
                byte = static_cast<char>(random.bounded(256));
            bases.push_back(bytes);
        }
        for (int i = 0; i < FILES - PAIRS; ++i) {
            auto bytes = bases[i % SIZES];
            // A distinct single-byte change per file of one size: at the end for half of them.
            int const position = (i / SIZES) % 2 == 0 ? bytes.size() - 1 - i / SIZES : random.bounded(bytes.size());
            bytes[position] = static_cast<char>(bytes[position] ^ (1 + i / SIZES));
            Add(QString("file_%1.jpg").arg(i), bytes);
            if (i < PAIRS)
                Add(QString("copy_%1.jpg").arg(i), bytes);
        }
    }

    void Add(QString const& name, QByteArray const& bytes)
    {
        QString const path = QDir(dir.path()).filePath(name);
        TestSupport::WriteAll(path, bytes);
        photos.emplace_back(name, Id('p', static_cast<int>(photos.size())), ItemType::Photo, ioPath(path.toStdString()),
                            QDateTime(), static_cast<unsigned long long>(bytes.size()), DataModel::GeoInfo(),
                            QDateTime());
    }
};

Corpus& Shared()
{
    static Corpus corpus;
    return corpus;
}

bool SameContent(QString const& first, QString const& second)
{
    QFile a(first), b(second);
    if (!a.open(QIODevice::ReadOnly) || !b.open(QIODevice::ReadOnly))
        return false;
    constexpr qint64 BLOCK = 64 * 1024;
    while (!a.atEnd()) {
        if (a.read(BLOCK) != b.read(BLOCK))
            return false;
    }
    return b.atEnd();
}

// Files grouped by size; each file joins the first earlier class whose first file has its bytes.
int PlainGroups(std::vector<DataModel> const& photos)
{
    std::map<unsigned long long, std::vector<QString>> bySize;
    for (auto const& photo : photos)
        bySize[photo.file_size].push_back(photo.path.toQString());
    int groups = 0;
    for (auto const& [size, paths] : bySize) {
        std::vector<std::vector<QString>> classes;
        for (auto const& path : paths) {
            bool joined = false;
            for (auto& members : classes)
                if (SameContent(members.front(), path)) {
                    members.push_back(path);
                    joined = true;
                    break;
                }
            if (!joined)
                classes.push_back({path});
        }
        for (auto const& members : classes)
            groups += members.size() > 1 ? 1 : 0;
    }
    return groups;
}

void BM_PlainCompare(benchmark::State& state)
{
    auto& corpus = Shared();
    int groups = 0;
    for (auto _ : state)
        groups = PlainGroups(corpus.photos);
    state.counters["groups"] = groups;
}
BENCHMARK(BM_PlainCompare)->Iterations(3)->Unit(benchmark::kMillisecond);

// The least time of three runs of a peer program over the corpus, in milliseconds, and the groups it
// printed (fdupes form: one path a line, a blank line after each group); -1 when it is not installed.
struct PeerRun {
    double ms = -1;
    int groups = 0;
};

int FdupesGroups(QByteArray const& output)
{
    int groups = 0;
    bool inGroup = false;
    for (QByteArray const& line : output.split('\n')) {
        if (line.trimmed().isEmpty()) {
            groups += inGroup ? 1 : 0;
            inGroup = false;
        } else {
            inGroup = true;
        }
    }
    return groups + (inGroup ? 1 : 0);
}

PeerRun RunPeer(QString const& program, QStringList const& arguments)
{
    QString const path = QStandardPaths::findExecutable(program);
    PeerRun run;
    if (path.isEmpty())
        return run;
    for (int i = 0; i < 3; ++i) {
        QProcess process;
        process.setWorkingDirectory(Shared().dir.path());
        QElapsedTimer timer;
        timer.start();
        process.start(path, arguments);
        if (!process.waitForFinished(120000))
            return PeerRun{};
        double const ms = timer.nsecsElapsed() / 1e6;
        run.ms = run.ms < 0 ? ms : std::min(run.ms, ms);
        run.groups = FdupesGroups(process.readAllStandardOutput());
    }
    return run;
}

// jdupes and rmlint over the corpus folder, once per process.
std::map<std::string, PeerRun> const& Peers()
{
    static std::map<std::string, PeerRun> const peers = [] {
        QString const folder = Shared().dir.path();
        return std::map<std::string, PeerRun>{
            {"jdupes", RunPeer("jdupes", {"-r", "-q", folder})},
            {"rmlint", RunPeer("rmlint", {"--types=duplicates", "--output=fdupes:stdout", "--threads=4", folder})}};
    }();
    return peers;
}

void BM_DuplicateManager(benchmark::State& state)
{
    auto& corpus = Shared();
    DuplicateManager manager;
    std::size_t groups = 0;
    double least = -1;
    ResetPeak();
    for (auto _ : state) {
        QElapsedTimer timer;
        timer.start();
        QEventLoop loop;
        auto selection = corpus.photos;
        auto catalogue = corpus.photos;
        manager.FindDuplicates(std::move(selection), std::move(catalogue), nullptr,
                               [&](DuplicateManager::Groups const& found, bool) {
                                   groups = std::count_if(found.begin(), found.end(),
                                                          [](auto const& group) { return group.size() > 1; });
                                   loop.quit();
                               });
        loop.exec();
        double const seconds = timer.nsecsElapsed() / 1e9;
        least = least < 0 ? seconds * 1000 : std::min(least, seconds * 1000);
        state.SetIterationTime(seconds);
    }
    state.counters["groups"] = static_cast<double>(groups);
    state.counters["peak_MiB"] = PeakMiB();
    state.counters["manager_ms"] = least;
    for (auto const& [name, peer] : Peers()) {
        if (peer.ms < 0)
            continue;
        state.counters[name + "_ms"] = peer.ms;
        state.counters[name + "_groups"] = peer.groups;
        ReportPeer(state, "manager", least, name, peer.ms);
    }
    // The target: no slower than jdupes in the same run.
    state.counters["manager_vs_jdupes_target"] = 1.0;
}
BENCHMARK(BM_DuplicateManager)->Iterations(3)->UseManualTime()->Unit(benchmark::kMillisecond);

} // namespace
} // namespace Kelvor::Brisken::Bench

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}
