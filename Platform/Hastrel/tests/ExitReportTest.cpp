#include "TestSupport/ChildProcess.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

using Kelvor::TestSupport::ChildRun;

namespace {

// Runs the exit worker in `mode` with the leak checker's options `leakOptions`, leaks checked at exit,
// and reads what it reports.
ChildRun RunExitWorker(char const* mode, std::string const& leakOptions)
{
    std::vector<std::string> environment;
    for (char** variable = environ; *variable; ++variable)
        if (std::strncmp(*variable, "LSAN_OPTIONS=", 13) != 0 && std::strncmp(*variable, "ASAN_OPTIONS=", 13) != 0)
            environment.emplace_back(*variable);
    environment.emplace_back("ASAN_OPTIONS=detect_leaks=1:halt_on_error=1");
    environment.emplace_back("LSAN_OPTIONS=" + leakOptions);
    return Kelvor::TestSupport::RunChild({HASTREL_EXIT_WORKER, mode, HASTREL_TEST_PLUGIN}, STDERR_FILENO, &environment);
}

bool Sanitized()
{
#ifdef __SANITIZE_ADDRESS__
    return true;
#else
    return false;
#endif
}

} // namespace

// The plug-ins the core manager loaded stay loaded to the end, and nothing of them is left behind:
// the leak checker finds nothing even without the project's suppressions.
TEST(ExitReport, ALoadedPluginLeavesNothingBehind)
{
    if (!Sanitized())
        GTEST_SKIP() << "leaks are checked by the sanitized build";
    auto const run = RunExitWorker("plugin", "");
    EXPECT_TRUE(run.EndedWell()) << run.output;
    EXPECT_EQ(run.output.find("LeakSanitizer"), std::string::npos) << run.output;
}

// The project's suppressions name only what the third-party libraries keep: a QObject of ours that
// leaks is reported with them.
TEST(ExitReport, AQObjectOfOursThatLeaksIsReportedWithTheProjectsSuppressions)
{
    if (!Sanitized())
        GTEST_SKIP() << "leaks are checked by the sanitized build";
    auto const run = RunExitWorker("leak", "suppressions=" BRISKEN_LSAN_SUPPRESSIONS ":print_suppressions=0");
    EXPECT_FALSE(run.EndedWell());
    EXPECT_NE(run.output.find("LeakSanitizer: detected memory leaks"), std::string::npos) << run.output;
    EXPECT_NE(run.output.find("ExitWorker"), std::string::npos) << run.output;
}
