#include "TestSupport/DngMaker.h"
#include "TestSupport/HeicMaker.h"
#include "TestSupport/LargeJpeg.h"
#include "TestSupport/LargePng.h"
#include "TestSupport/PhotoMaker.h"
#include "TestSupport/RealPhotos.h"
#include "TestSupport/TempDir.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>

#include <gtest/gtest.h>

#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fcntl.h>

#include <cstdio>
#include <map>
#include <string>
#include <vector>

extern char** environ;

namespace {

constexpr long LIMIT_MIB = 600;
constexpr std::uint32_t SIDE = 20000;

struct ChildRun {
    int status = -1;
    long peakMiB = 0;
    std::string output;
    std::string errors;
};

// Runs the child on the files by `road` (see ImportWorker.cxx; empty for the import) and reads its
// own peak resident memory, as it tells it (else from wait4, which also counts the parent's peak at the
// spawn). What the child says of the files it could not read goes to `errorFile`.
ChildRun RunWorker(std::string const& road, std::vector<std::string> const& files, QString const& errorFile)
{
    int pipe[2];
    EXPECT_EQ(::pipe(pipe), 0);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, pipe[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, pipe[0]);
    auto const errorPath = errorFile.toStdString();
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, errorPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    std::vector<std::string> arguments{BRISKEN_IMPORT_WORKER};
    if (!road.empty())
        arguments.push_back(road);
    arguments.insert(arguments.end(), files.begin(), files.end());
    std::vector<char*> argv;
    for (auto& argument : arguments)
        argv.push_back(argument.data());
    argv.push_back(nullptr);
    pid_t child = 0;
    EXPECT_EQ(posix_spawn(&child, BRISKEN_IMPORT_WORKER, &actions, nullptr, argv.data(), environ), 0);
    posix_spawn_file_actions_destroy(&actions);
    ::close(pipe[1]);
    ChildRun run;
    char buffer[256];
    for (ssize_t n; (n = ::read(pipe[0], buffer, sizeof buffer)) > 0;)
        run.output.append(buffer, static_cast<std::size_t>(n));
    ::close(pipe[0]);
    rusage usage{};
    EXPECT_EQ(::wait4(child, &run.status, 0, &usage), child);
    run.peakMiB = usage.ru_maxrss / 1024;
    QFile errors(errorFile);
    if (errors.open(QIODevice::ReadOnly))
        run.errors = errors.readAll().toStdString();
    // The child's own figure, without the parent's peak that a spawned child's rusage starts from.
    auto const peak = run.errors.rfind("peak_resident_kib ");
    if (peak != std::string::npos)
        run.peakMiB = std::stol(run.errors.substr(peak + 18)) / 1024;
    return run;
}

ChildRun RunImport(std::vector<std::string> const& files, QString const& errorFile)
{
    return RunWorker({}, files, errorFile);
}

struct ImportCase {
    char const* name;
    int bombs;
    Kelvor::TestSupport::LargePngColour colour;
    bool withPhoto;
};

void PrintTo(ImportCase const& c, std::ostream* out)
{
    *out << c.name;
}

class ImportMemoryTest : public ::testing::TestWithParam<ImportCase> {};

} // namespace

// A PNG of 20000 x 20000 pixels takes 1.5 GiB and more decoded at full size, more than the decode
// budget; Qt's readers other than JPEG decode it whole before they scale it, so its thumbnail and its
// full-size load are refused, each naming the file. Four of them beside a real photo keep the
// import's process under 600 MiB, and the photo is read as usual.
TEST_P(ImportMemoryTest, AnImportOfPngBombsStaysUnder600MiB)
{
    using namespace Kelvor::TestSupport;
    auto const& param = GetParam();
    TempDir dir;
    auto const first = dir.File("bomb0.png");
    WriteLargePng(first, SIDE, SIDE, param.colour);
    std::vector<std::string> bombs{first.toStdString()};
    for (int i = 1; i < param.bombs; ++i) {
        auto const copy = dir.File(QString("bomb%1.png").arg(i));
        ASSERT_TRUE(QFile::copy(first, copy));
        bombs.push_back(copy.toStdString());
    }
    auto files = bombs;
    if (param.withPhoto) {
        auto const photo = dir.File("astronaut.png");
        if (!QFile::copy(SkimageData() + "astronaut.png", photo))
            GTEST_SKIP() << "python3-skimage's astronaut.png is not installed";
        files.push_back(photo.toStdString());
    }

    auto const run = RunImport(files, dir.File("errors.txt"));

    ASSERT_TRUE(WIFEXITED(run.status) && WEXITSTATUS(run.status) == 0) << run.output << run.errors;
    auto const read = std::to_string(param.withPhoto ? 1 : 0);
    EXPECT_EQ(run.output,
              "added " + std::to_string(files.size()) + " refused 0 thumbnails " + read + " loads " + read + "\n");
    for (auto const& bomb : bombs)
        EXPECT_NE(run.errors.find(bomb + ": the image claims 20000 x 20000 pixels"), std::string::npos)
            << bomb << " is not named in:\n"
            << run.errors;
    std::printf("Import of %s: peak %ld MiB\n", param.name, run.peakMiB);
    RecordProperty("peak_MiB", std::to_string(run.peakMiB));
    EXPECT_LE(run.peakMiB, LIMIT_MIB);
}

INSTANTIATE_TEST_SUITE_P(
    Photos, ImportMemoryTest,
    ::testing::Values(ImportCase{"OneRgbBomb", 1, Kelvor::TestSupport::LargePngColour::Rgb, false},
                      ImportCase{"FourRgbBombs", 4, Kelvor::TestSupport::LargePngColour::Rgb, false},
                      ImportCase{"FourGreyBombsAndAPhoto", 4, Kelvor::TestSupport::LargePngColour::Grey, true}),
    [](auto const& info) { return std::string(info.param.name); });

namespace {

using Maker = void (*)(QString const&);

void ProgressiveJpeg(QString const& path)
{
    Kelvor::TestSupport::WriteLargeProgressiveJpeg(path, 16000, 16000);
}

QImage Flat(int width, int height)
{
    QImage image(width, height, QImage::Format_RGB888);
    image.fill(QColor(120, 140, 160));
    return image;
}

void BaselineJpeg(QString const& path)
{
    Kelvor::TestSupport::WriteImage(Flat(8000, 8000), path, "JPG", 85);
}

void Dng12(QString const& path)
{
    Kelvor::TestSupport::WriteAll(path, Kelvor::TestSupport::DngBytes(Flat(4000, 3000)));
}

void Dng48(QString const& path)
{
    Kelvor::TestSupport::WriteAll(path, Kelvor::TestSupport::DngBytes(Flat(8000, 6000)));
}

// As vips or an editor writes a HEIC: without a thumbnail item, so that its tile needs the full decode.
void Heic12(QString const& path)
{
    Kelvor::TestSupport::WriteHeic(Flat(4000, 3000), path, 1);
}

void Heic25(QString const& path)
{
    Kelvor::TestSupport::WriteHeic(Flat(5000, 5000), path, 1);
}

// 25 MP photos in the formats Qt reads and writes, as an editor saves them.
void WriteFlat25(QString const& path, char const* format)
{
    Kelvor::TestSupport::WriteImage(Flat(5000, 5000), path, format, 90);
}

void WebP25(QString const& path)
{
    WriteFlat25(path, "WEBP");
}

void Tiff25(QString const& path)
{
    WriteFlat25(path, "TIFF");
}

// A TIFF as image programs write it: vips writes it uncompressed, in strips.
void WriteWithVips(QImage const& image, QString const& path)
{
    auto const png = path + ".png";
    Kelvor::TestSupport::WriteImage(image, png, "PNG");
    EXPECT_EQ(QProcess::execute("vips", {"copy", png, path}), 0) << "vips (libvips-tools) is needed";
    QFile::remove(png);
}

void VipsTiff25(QString const& path)
{
    WriteWithVips(Flat(5000, 5000), path);
}

void Bmp25(QString const& path)
{
    WriteFlat25(path, "BMP");
}

void Png25(QString const& path)
{
    WriteFlat25(path, "PNG");
}

// The roads of the memory child: the import (thumbnail and full-size load of every photo at once),
// the tile thumbnail, the viewer at the screen's size, and the batch's auto enhance and resize; and the
// road of the program itself (its real window offscreen): the photos and a JPEG added to an empty
// catalogue, then a second start that shows their tiles and opens the first in the viewer twice (and, on
// the program's enhance road, at the first start all of them auto enhanced as one batch).
enum class Road { Import, Thumbnail, Viewer, Enhance, Resize, Program, ProgramEnhance };

struct PhotoCase {
    char const* name;
    char const* file;
    Maker make;
    int copies;
    Road road;
    // What the child prints when it is done, and what its errors must hold (empty: anything).
    char const* output;
    char const* error;
};

void PrintTo(PhotoCase const& c, std::ostream* out)
{
    *out << c.name;
}

std::string RoadArgument(Road road)
{
    switch (road) {
    case Road::Import:
        return {};
    case Road::Thumbnail:
        return "--thumbnail";
    case Road::Viewer:
        return "--viewer=1600x1000";
    case Road::Enhance:
#ifdef BRISKENUI_TINTARA_PLUGIN
        return std::string("--enhance=") + BRISKENUI_TINTARA_PLUGIN;
#else
        return {};
#endif
    case Road::Resize:
        return "--resize";
    case Road::Program:
        return "memory";
    case Road::ProgramEnhance:
        return "memory-enhance";
    }
    return {};
}

struct ProgramRun {
    bool finished = false;
    long peakMiB = 0;
    std::string output;
};

// One run of the driven program's memory walk (`walk`) on the folder, with its own catalogue in `dataDir`.
ProgramRun RunProgram([[maybe_unused]] std::string const& walk, [[maybe_unused]] QString const& folder,
                      QString const& dataDir)
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("BRISKEN_DATA_DIR", dataDir);
    env.insert("BRISKEN_CONFIG_DIR", dataDir + "/config");
    env.insert("XDG_RUNTIME_DIR", dataDir + "/runtime");
    env.insert("QT_QPA_PLATFORM", "offscreen");
    env.insert("GLOG_minloglevel", "2");
    QDir().mkpath(dataDir + "/runtime");
    QFile::setPermissions(dataDir + "/runtime",
                          QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    ProgramRun run;
#ifdef BRISKEN_DRIVER_PATH
    QProcess driver;
    driver.setProcessEnvironment(env);
    driver.start(QStringLiteral(BRISKEN_DRIVER_PATH), {QString::fromStdString(walk), folder});
    // The road's length follows the machine's load (about 40 s quiet, over 240 s beside a full load); the bound
    // is on memory, so the wait leaves room for both starts of a row within the suite's 600 s per test.
    run.finished = driver.waitForFinished(420000) && driver.exitStatus() == QProcess::NormalExit;
    if (!run.finished) {
        driver.kill();
        driver.waitForFinished();
    }
    run.output = driver.readAllStandardOutput().toStdString();
    auto const peak = run.output.rfind("PEAK_MIB ");
    if (peak != std::string::npos)
        run.peakMiB = std::stol(run.output.substr(peak + 9));
#endif
    return run;
}

// The photos are made once for every road that reads them.
QString const& MadeOnce(PhotoCase const& c)
{
    static Kelvor::TestSupport::TempDir dir;
    static std::map<std::string, QString> made;
    auto& path = made[c.file];
    if (path.isEmpty()) {
        path = dir.File(c.file);
        c.make(path);
    }
    return path;
}

class PhotoMemoryTest : public ::testing::TestWithParam<PhotoCase> {};

} // namespace

// Photos as cameras and phones write them, and a progressive JPEG of 16000 x 16000 pixels that only
// claims to be one, each read by every road of the program one file at a time (or several at once
// where the import reads them together): the process stays under 600 MiB, the photos are read (a
// photo decoded reduced is shown, not saved over smaller) and the progressive one is refused, naming why.
TEST_P(PhotoMemoryTest, EveryRoadStaysUnder600MiB)
{
    using namespace Kelvor::TestSupport;
#ifdef __SANITIZE_ADDRESS__
    GTEST_SKIP() << "the sanitizers' shadow memory and quarantine raise the peak for reasons of their own";
#endif
    auto const& param = GetParam();
    auto const road = RoadArgument(param.road);
    if ((param.road == Road::Enhance || param.road == Road::ProgramEnhance) && RoadArgument(Road::Enhance).empty())
        GTEST_SKIP() << "the effect plug-in that enhances is not built";
#ifndef BRISKEN_DRIVER_PATH
    if (param.road == Road::Program || param.road == Road::ProgramEnhance)
        GTEST_SKIP() << "the driven program is not built";
#endif
    auto const& source = MadeOnce(param);
    TempDir dir;
    if (param.road == Road::Program || param.road == Road::ProgramEnhance) {
        QDir().mkpath(dir.File("photos"));
        for (int i = 0; i < param.copies; ++i)
            ASSERT_TRUE(QFile::copy(source, dir.File(QString("photos/%1-%2").arg(i).arg(param.file))));
        WriteImage(Flat(1200, 800), dir.File("photos/other.jpg"), "JPG", 85);
        for (char const* start : {"first", "second"}) {
            bool const enhance = param.road == Road::ProgramEnhance && start == std::string("first");
            auto const run = RunProgram(enhance ? road : "memory", dir.File("photos"), dir.File("data"));
            ASSERT_TRUE(run.finished) << run.output;
            EXPECT_NE(run.output.find("VIEWER_AGAIN yes"), std::string::npos) << run.output;
            if (enhance) {
                EXPECT_NE(run.output.find("ENHANCED " + std::to_string(param.copies + 1)), std::string::npos)
                    << run.output;
            }
            std::printf("%s, %s start: peak %ld MiB\n", param.name, start, run.peakMiB);
            RecordProperty(std::string("peak_MiB_") + start, std::to_string(run.peakMiB));
            EXPECT_GT(run.peakMiB, 0) << run.output;
            EXPECT_LE(run.peakMiB, LIMIT_MIB) << start << " start";
        }
        return;
    }
    std::vector<std::string> files;
    for (int i = 0; i < param.copies; ++i) {
        auto const copy = dir.File(QString("%1-%2").arg(i).arg(param.file));
        ASSERT_TRUE(QFile::copy(source, copy));
        files.push_back(copy.toStdString());
    }

    auto const run = RunWorker(road, files, dir.File("errors.txt"));

    ASSERT_TRUE(WIFEXITED(run.status) && WEXITSTATUS(run.status) == 0) << run.output << run.errors;
    EXPECT_EQ(run.output, std::string(param.output) + "\n") << run.errors;
    EXPECT_NE(run.errors.find(param.error), std::string::npos) << run.errors;
    std::printf("%s: peak %ld MiB\n", param.name, run.peakMiB);
    RecordProperty("peak_MiB", std::to_string(run.peakMiB));
    EXPECT_LE(run.peakMiB, LIMIT_MIB);
}

INSTANTIATE_TEST_SUITE_P(
    Photos, PhotoMemoryTest,
    ::testing::Values(
        PhotoCase{"ProgressiveJpegImport", "progressive.jpg", ProgressiveJpeg, 1, Road::Import,
                  "added 1 refused 0 thumbnails 0 loads 0", "whatever the size it is shown at"},
        PhotoCase{"ProgressiveJpegThumbnail", "progressive.jpg", ProgressiveJpeg, 1, Road::Thumbnail, "thumbnails 0",
                  "whatever the size it is shown at"},
        PhotoCase{"ProgressiveJpegViewer", "progressive.jpg", ProgressiveJpeg, 1, Road::Viewer, "shown 0",
                  "whatever the size it is shown at"},
        PhotoCase{"ProgressiveJpegEnhance", "progressive.jpg", ProgressiveJpeg, 1, Road::Enhance, "saved 0",
                  "whatever the size it is shown at"},
        PhotoCase{"ProgressiveJpegResize", "progressive.jpg", ProgressiveJpeg, 1, Road::Resize, "saved 0",
                  "whatever the size it is shown at"},
        PhotoCase{"BaselineJpeg64MPImport", "baseline.jpg", BaselineJpeg, 1, Road::Import,
                  "added 1 refused 0 thumbnails 1 loads 1", ""},
        PhotoCase{"BaselineJpeg64MPThumbnail", "baseline.jpg", BaselineJpeg, 1, Road::Thumbnail, "thumbnails 1", ""},
        PhotoCase{"BaselineJpeg64MPViewer", "baseline.jpg", BaselineJpeg, 1, Road::Viewer, "shown 1", ""},
        PhotoCase{"BaselineJpeg64MPEnhance", "baseline.jpg", BaselineJpeg, 1, Road::Enhance, "saved 1", ""},
        PhotoCase{"BaselineJpeg64MPResize", "baseline.jpg", BaselineJpeg, 1, Road::Resize, "saved 1", ""},
        PhotoCase{"Dng12MPImport", "small.dng", Dng12, 1, Road::Import, "added 1 refused 0 thumbnails 1 loads 1", ""},
        PhotoCase{"Dng12MPViewer", "small.dng", Dng12, 1, Road::Viewer, "shown 1", ""},
        PhotoCase{"Dng12MPEnhance", "small.dng", Dng12, 1, Road::Enhance, "saved 1", ""},
        PhotoCase{"TwoDng48MPImport", "photo.dng", Dng48, 2, Road::Import, "added 2 refused 0 thumbnails 2 loads 2",
                  ""},
        PhotoCase{"Dng48MPThumbnail", "photo.dng", Dng48, 1, Road::Thumbnail, "thumbnails 1", ""},
        PhotoCase{"Dng48MPViewer", "photo.dng", Dng48, 1, Road::Viewer, "shown 1", ""},
        PhotoCase{"Dng48MPEnhance", "photo.dng", Dng48, 1, Road::Enhance, "saved 0", "too large to edit"},
        PhotoCase{"Dng48MPResize", "photo.dng", Dng48, 1, Road::Resize, "saved 0", "too large to edit"},
        PhotoCase{"TwoHeic25MPImport", "photo.heic", Heic25, 2, Road::Import, "added 2 refused 0 thumbnails 2 loads 2",
                  ""},
        PhotoCase{"Heic25MPThumbnail", "photo.heic", Heic25, 1, Road::Thumbnail, "thumbnails 1", ""},
        PhotoCase{"Heic25MPViewer", "photo.heic", Heic25, 1, Road::Viewer, "shown 1", ""},
        PhotoCase{"Heic25MPEnhance", "photo.heic", Heic25, 1, Road::Enhance, "saved 1", ""},
        PhotoCase{"Heic25MPResize", "photo.heic", Heic25, 1, Road::Resize, "saved 1", ""},
        PhotoCase{"TwoHeic25MPViewer", "photo.heic", Heic25, 2, Road::Viewer, "shown 2", ""},
        PhotoCase{"TwoHeic25MPEnhance", "photo.heic", Heic25, 2, Road::Enhance, "saved 2", ""},
        PhotoCase{"WebP25MPEnhance", "photo.webp", WebP25, 1, Road::Enhance, "saved 1", ""},
        PhotoCase{"Tiff25MPEnhance", "photo.tif", Tiff25, 1, Road::Enhance, "saved 1", ""},
        PhotoCase{"VipsTiff25MPEnhance", "vips.tif", VipsTiff25, 1, Road::Enhance, "saved 1", ""},
        PhotoCase{"Bmp25MPEnhance", "photo.bmp", Bmp25, 1, Road::Enhance, "saved 1", ""},
        PhotoCase{"Png25MPEnhance", "photo.png", Png25, 1, Road::Enhance, "saved 1", ""},
        PhotoCase{"Heic25MPInTheProgram", "photo.heic", Heic25, 1, Road::Program, "", ""},
        PhotoCase{"TwoHeic25MPInTheProgram", "photo.heic", Heic25, 2, Road::Program, "", ""},
        PhotoCase{"TwoHeic25MPEnhancedInTheProgram", "photo.heic", Heic25, 2, Road::ProgramEnhance, "", ""},
        PhotoCase{"TwelveHeic12MPInTheProgram", "photo12.heic", Heic12, 12, Road::Program, "", ""},
        PhotoCase{"TwelveDng12MPInTheProgram", "small.dng", Dng12, 12, Road::Program, "", ""}),
    [](auto const& info) { return std::string(info.param.name); });

// A TIFF as image programs write it, with its camera's tags, keeps its size and the tags through the
// batch's auto enhance, saved by the memory child.
TEST(EnhancedTiffTest, KeepsItsSizeCameraAndDate)
{
    using namespace Kelvor;
    using M = Proc::IImageMetadata;
    auto const road = RoadArgument(Road::Enhance);
    if (road.empty())
        GTEST_SKIP() << "the effect plug-in that enhances is not built";
    TestSupport::TempDir dir;
    auto const photo = dir.File("photo.tif");
    WriteWithVips(Flat(600, 400), photo);
    TestSupport::WriteExif(photo, {{"Image", "Make", "Kelvor"},
                                   {"Image", "Model", "K2"},
                                   {"Photo", "DateTimeOriginal", "2021:01:02 03:04:05"}});

    auto const run = RunWorker(road, {photo.toStdString()}, dir.File("errors.txt"));

    ASSERT_TRUE(WIFEXITED(run.status) && WEXITSTATUS(run.status) == 0) << run.output << run.errors;
    ASSERT_EQ(run.output, "saved 1\n") << run.errors;
    auto const written = QDir(dir.Path()).entryList({".brisken-edit-*photo.tif"}, QDir::Files | QDir::Hidden);
    ASSERT_EQ(written.size(), 1) << QDir(dir.Path()).entryList(QDir::AllEntries | QDir::Hidden).join(' ').toStdString();
    auto const path = dir.File(written.front());
    EXPECT_EQ(QImage(path).size(), QSize(600, 400));
    Crestal::MetadataSettings settings;
    settings.CreateMetadata(ioPath(path.toStdString()), {});
    auto const metadata = settings.GetMetadata();
    EXPECT_EQ(M::TextOf(metadata->Get(M::EXIF, M::BLOCK_IMAGE, "Make")), "Kelvor");
    EXPECT_EQ(M::TextOf(metadata->Get(M::EXIF, M::BLOCK_IMAGE, "Model")), "K2");
    EXPECT_EQ(M::TextOf(metadata->Get(M::EXIF, M::BLOCK_PHOTO, "DateTimeOriginal")), "2021:01:02 03:04:05");
}
