#include "TestSupport/LargePng.h"
#include "TestSupport/RealPhotos.h"
#include "TestSupport/TempDir.h"

#include <QFile>

#include <gtest/gtest.h>

#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fcntl.h>

#include <cstdio>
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

// Runs the import child on the files and reads its own peak resident memory from wait4, which
// gives the same figures as RUSAGE_CHILDREN for this one child alone. What the child says of the
// files it could not read goes to `errorFile`.
ChildRun RunImport(std::vector<std::string> const& files, QString const& errorFile)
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
    return run;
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
