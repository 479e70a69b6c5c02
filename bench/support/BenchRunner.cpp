/*
 * Wraps benchmark runs in a Qt application and the global state they need. Both entry points pass
 * a callback to the shared Run, which calls it with a function that does the runs, so setup and
 * teardown happen while the application exists. An argument that is not understood returns 1
 * before any setup. LinkPhotoFiles stands apart: it writes JPEGs into a catalogue's folder and
 * points the photo rows at links to them.
 */
#include "support/BenchRunner.h"

#include "support/BenchCatalogue.h"

#include "Oskelt/ObjectsConnector.h"

#include "Quolm/Application.h"
#include "Quolm/SettingsManager.h"

#include <QApplication>
#include <QColor>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QPainter>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <stdexcept>
#include <vector>

#include <unistd.h>

namespace Kelvor::Brisken::Bench {
namespace {

// The application and the arguments, then the runs; false when an argument was not understood.
template <class Around>
int Run(int argc, char** argv, Around around)
{
    // Must come before QApplication, which picks its platform when constructed; a platform already
    // set in the environment wins.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    // Removes the flags it knows from argv, so whatever remains counts as unrecognised.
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
    // The values must not be empty, as the end iterator would be dereferenced.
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
        // Cleared here because the application is destroyed as soon as Run returns.
        App::Application::SetSettingsManager(nullptr);
    });
}

namespace {

constexpr int SOURCE_JPEGS = 4;
// A file system limits the links of one file (65 000 on ext4): a large catalogue links to more JPEGs.
constexpr int LINKS_PER_JPEG = 50000;

int SourceJpegs()
{
    // Rounds up: 1 000 000 photos need 20 JPEGs, while 100 000 need only 2 and get the minimum of
    // 4.
    return std::max(SOURCE_JPEGS, (Photos() + LINKS_PER_JPEG - 1) / LINKS_PER_JPEG);
}

} // namespace

void LinkPhotoFiles(Catalogue& catalogue)
{
    QDir(catalogue.dir.path()).mkpath("photos");
    std::vector<QByteArray> sources;
    int const jpegs = SourceJpegs();
    for (int i = 0; i < jpegs; ++i) {
        QImage image(1600, 1200, QImage::Format_RGB32);
        image.fill(QColor::fromHsv(i * 80 % 360, 180, 220));
        // The temporary painter ends with this statement, before the image is saved. The largest x
        // is 900, so the circle ends at 1500, inside the 1600 pixels.
        QPainter(&image).drawEllipse(200 + i % 8 * 100, 200, 600, 600);
        QString const file = catalogue.File(QString("source%1.jpg").arg(i));
        image.save(file, "JPEG", 85);
        sources.push_back(QFile::encodeName(file));
    }
    auto connection = catalogue.Open();
    auto transaction = connection->StartTransaction("bench: files");
    auto update = transaction->Write("UPDATE data SET path = :path, path_lower = lower(:path) WHERE id = :id");
    for (int i = 0; i < Photos(); ++i) {
        QString const path = catalogue.File(QString("photos/IMG_%1.jpg").arg(i));
        // link() fails when the name exists, so a second call on the same catalogue throws.
        if (::link(sources[static_cast<std::size_t>(i % jpegs)].constData(), QFile::encodeName(path).constData()) != 0)
            throw std::runtime_error("cannot link " + path.toStdString());
        update->Exec({{":path", path}, {":id", Id('f', i)}});
    }
    transaction->Commit();
}

} // namespace Kelvor::Brisken::Bench
