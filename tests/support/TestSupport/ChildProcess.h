#pragma once

#include <gtest/gtest.h>

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <string>
#include <vector>

extern char** environ;

namespace Kelvor::TestSupport {

// What a child process wrote on the stream read, and its wait status.
struct ChildRun {
    int status = -1;
    std::string output;

    bool EndedWell() const { return WIFEXITED(status) && WEXITSTATUS(status) == 0; }
};

// Runs `arguments` (the program first) in a process of its own, with `environment` ("NAME=value"
// entries; the test's own when null), reads what it writes on `stream` (its standard output, or its
// standard error) until it ends, and waits for it.
inline ChildRun RunChild(std::vector<std::string> arguments, int stream = STDOUT_FILENO,
                         std::vector<std::string> const* environment = nullptr)
{
    std::vector<char*> argv;
    for (auto& argument : arguments)
        argv.push_back(argument.data());
    argv.push_back(nullptr);
    std::vector<std::string> variables = environment ? *environment : std::vector<std::string>();
    std::vector<char*> envp;
    for (auto& variable : variables)
        envp.push_back(variable.data());
    envp.push_back(nullptr);

    int pipe[2];
    EXPECT_EQ(::pipe(pipe), 0);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, pipe[1], stream);
    posix_spawn_file_actions_addclose(&actions, pipe[0]);
    pid_t child = 0;
    EXPECT_EQ(posix_spawn(&child, argv.front(), &actions, nullptr, argv.data(), environment ? envp.data() : environ),
              0);
    posix_spawn_file_actions_destroy(&actions);
    ::close(pipe[1]);
    ChildRun run;
    char buffer[4096];
    for (ssize_t n; (n = ::read(pipe[0], buffer, sizeof buffer)) > 0;)
        run.output.append(buffer, static_cast<std::size_t>(n));
    ::close(pipe[0]);
    EXPECT_EQ(::waitpid(child, &run.status, 0), child);
    return run;
}

} // namespace Kelvor::TestSupport
