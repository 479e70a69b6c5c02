#include "support/BenchRunner.h"

#include "support/BenchCatalogue.h"

#include "Oskelt/ObjectsConnector.h"

#include "Quolm/Application.h"
#include "Quolm/SettingsManager.h"

#include <QApplication>
#include <QFileInfo>

#include <benchmark/benchmark.h>

#include <algorithm>

namespace Kelvor::Brisken::Bench {
namespace {

// The application and the arguments, then the runs; false when an argument was not understood.
template <class Around>
int Run(int argc, char** argv, Around around)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    around([] {
        benchmark::RunSpecifiedBenchmarks();
        benchmark::Shutdown();
    });
    return 0;
}

} // namespace

double Least(std::vector<double> const& values)
{
    return *std::min_element(values.begin(), values.end());
}

int RunInterfaceBenchmarks(int argc, char** argv, std::function<void()> const& prepare,
                           std::function<void()> const& release)
{
    return Run(argc, argv, [&](auto const& runs) {
        Util::ObjectsConnector::Reset();
        App::Application::GetLookAndFeel()->SetLocale("en_US");
        prepare();
        runs();
        release();
        Util::ObjectsConnector::Reset();
    });
}

int RunControllerBenchmarks(int argc, char** argv, Catalogue& catalogue)
{
    return Run(argc, argv, [&](auto const& runs) {
        catalogue.source.reset();
        catalogue.connection.reset();
        qputenv("BRISKEN_RESOURCES_DIR",
                QFileInfo(QString::fromUtf8(BRISKEN_GEO_DATABASE_PATH)).absolutePath().toUtf8());
        App::Application::SetSettingsManager(App::SettingsManager::Create(catalogue.File("Brisken.ini")));
        runs();
        App::Application::SetSettingsManager(nullptr);
    });
}

} // namespace Kelvor::Brisken::Bench
