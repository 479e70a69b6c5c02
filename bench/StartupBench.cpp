// Start-up of the real Brisken program on the generated catalogue: the time from
// the start of the process to its log line "First grid painted" (All photos on screen) and the
// program's peak resident memory at that moment. Run it under a display (xvfb-run -a).

#include "support/BenchCatalogue.h"
#include "support/BenchTarget.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace Kelvor::Brisken::Bench {
namespace {

Catalogue& Shared()
{
    static Catalogue catalogue;
    // The program opens the catalogue itself; let go of the generator's connection first.
    static bool const closed = [] {
        catalogue.source.reset();
        catalogue.connection.reset();
        return true;
    }();
    (void)closed;
    return catalogue;
}

// VmHWM of a running process, in MiB; 0 when it cannot be read.
double PeakOf(qint64 pid)
{
    QFile status(QStringLiteral("/proc/%1/status").arg(pid));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    for (QByteArray line = status.readLine(); !line.isEmpty(); line = status.readLine())
        if (line.startsWith("VmHWM:"))
            return line.mid(6).trimmed().split(' ').front().toDouble() / 1024.0;
    return 0;
}

// Starts the program and reads its log until the first grid is painted; -1 when it never is.
double TimeToFirstGrid(Catalogue& catalogue, double& peakMiB)
{
    QTemporaryDir config;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("BRISKEN_DATA_DIR", catalogue.dir.path());
    env.insert("BRISKEN_CONFIG_DIR", config.path());
    env.insert("GLOG_logtostderr", "1");
    env.insert("GLOG_minloglevel", "0");
    if (!env.contains("DISPLAY"))
        env.insert("QT_QPA_PLATFORM", "offscreen");
    QProcess program;
    program.setProcessEnvironment(env);
    program.setProcessChannelMode(QProcess::MergedChannels);
    QElapsedTimer timer;
    timer.start();
    program.start(QStringLiteral(BRISKEN_PROGRAM_PATH), QStringList());
    QByteArray output;
    QDeadlineTimer const deadline(60000);
    while (!output.contains("First grid painted")) {
        if (!program.waitForReadyRead(static_cast<int>(deadline.remainingTime())) || deadline.hasExpired()) {
            program.kill();
            program.waitForFinished();
            return -1;
        }
        output += program.readAll();
    }
    double const elapsed = timer.nsecsElapsed() / 1e6;
    peakMiB = PeakOf(program.processId());
    program.terminate();
    program.waitForFinished(30000);
    return elapsed;
}

void BM_StartupToFirstGrid(benchmark::State& state)
{
    Catalogue& catalogue = Shared();
    double ms = 0, peak = 0;
    for (auto _ : state) {
        ms = TimeToFirstGrid(catalogue, peak);
        if (ms < 0) {
            state.SkipWithError("the program never painted its first grid");
            break;
        }
        state.SetIterationTime(ms / 1000.0);
    }
    ReportTarget(state, "first_grid_ms", ms, 300, 600);
    ReportTarget(state, "peak_MiB", peak, 150, 300);
}
BENCHMARK(BM_StartupToFirstGrid)->UseManualTime()->Iterations(3)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace Kelvor::Brisken::Bench

int main(int argc, char** argv)
{
    QCoreApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
