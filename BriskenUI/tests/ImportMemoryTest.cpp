#include "TestSupport/LargePng.h"
#include "TestSupport/TempDir.h"

#include <QFile>

#include <gtest/gtest.h>

#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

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
};

// Runs the import child on the files and reads its own peak resident memory from wait4, which
// gives the same figures as RUSAGE_CHILDREN for this one child alone.
ChildRun RunImport(std::vector<std::string> const& files)
{
    int pipe[2];
    EXPECT_EQ(::pipe(pipe), 0);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, pipe[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, pipe[0]);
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
    return run;
}

class ImportMemoryTest : public ::testing::TestWithParam<int> {};

} // namespace

// A PNG of 20000 x 20000 pixels would take 1.5 GiB decoded at full size, more than the decode budget:
// its thumbnail is read scaled and its full-size load reduced, so one such photo, and four of them
// in one import, keep the import's process under 600 MiB.
TEST_P(ImportMemoryTest, AnImportOfHugePngsStaysUnder600MiB)
{
    Kelvor::TestSupport::TempDir dir;
    auto const first = dir.File("huge0.png");
    Kelvor::TestSupport::WriteLargePng(first, SIDE, SIDE);
    std::vector<std::string> files{first.toStdString()};
    for (int i = 1; i < GetParam(); ++i) {
        auto const copy = dir.File(QString("huge%1.png").arg(i));
        ASSERT_TRUE(QFile::copy(first, copy));
        files.push_back(copy.toStdString());
    }

    auto const run = RunImport(files);

    ASSERT_TRUE(WIFEXITED(run.status) && WEXITSTATUS(run.status) == 0) << run.output;
    auto const expected = std::to_string(files.size());
    EXPECT_EQ(run.output, "added " + expected + " refused 0 thumbnails " + expected + " loads " + expected + "\n");
    std::printf("Import of %d PNG(s) of %u x %u pixels: peak %ld MiB\n", GetParam(), SIDE, SIDE, run.peakMiB);
    RecordProperty("peak_MiB", std::to_string(run.peakMiB));
    EXPECT_LT(run.peakMiB, LIMIT_MIB);
}

INSTANTIATE_TEST_SUITE_P(Photos, ImportMemoryTest, ::testing::Values(1, 4));
