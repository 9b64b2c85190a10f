#pragma once
// Runs the built qtool with a subcommand and its arguments (or another program of ours), for
// the tests that check a subcommand's output and exit status. qtool is started directly with an argument vector, never
// through a shell, so that no path or value is read as shell syntax.
#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <sstream>
#include <string>
#include <vector>
#include "TestPaths.h"

extern char** environ;

namespace qtooltest {

struct ToolRun {
    int status;  // exit status; -1 when qtool could not be run or did not exit
    std::string out;
};

// The process's environment with the "NAME=value" entries of `changes` set in it, for a child:
// a test never changes its own, which the toolkit's threads may be reading.
inline std::vector<std::string> EnvironmentWith(const std::vector<std::string>& changes) {
    std::vector<std::string> entries = changes;
    for (char** e = environ; *e; ++e) {
        const std::string entry = *e;
        const std::string name = entry.substr(0, entry.find('=') + 1);
        bool changed = false;
        for (const std::string& c : changes) changed = changed || c.compare(0, name.size(), name) == 0;
        if (!changed) entries.push_back(entry);
    }
    return entries;
}

// Runs `words` (the program's path first). Standard error is discarded, or read with standard
// output when `withErrors` is set. The child's environment is this process's with
// `environment` ("NAME=value" entries) set in it.
inline ToolRun RunProgram(std::vector<std::string> words, bool withErrors,
                          const std::vector<std::string>& environment = {}) {
    ToolRun run{-1, ""};
    const std::string tool = words.at(0);
    std::vector<char*> argv;
    for (std::string& w : words) argv.push_back(w.data());
    argv.push_back(nullptr);
    std::vector<std::string> entries = EnvironmentWith(environment);
    std::vector<char*> envp;
    for (std::string& e : entries) envp.push_back(e.data());
    envp.push_back(nullptr);

    int fds[2];
    if (::pipe(fds) != 0) return run;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, fds[1], STDOUT_FILENO);
    if (withErrors)
        posix_spawn_file_actions_adddup2(&actions, fds[1], STDERR_FILENO);
    else
        posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addclose(&actions, fds[0]);
    posix_spawn_file_actions_addclose(&actions, fds[1]);
    // The program starts with SIGXFSZ at its default, as a desktop or a terminal starts it, also
    // where this process ignores it (under a file-size limit): the program must see to it.
    posix_spawnattr_t attributes;
    posix_spawnattr_init(&attributes);
    sigset_t defaults;
    sigemptyset(&defaults);
    sigaddset(&defaults, SIGXFSZ);
    posix_spawnattr_setsigdefault(&attributes, &defaults);
    posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSIGDEF);
    pid_t pid = 0;
    const int spawned = posix_spawn(&pid, tool.c_str(), &actions, &attributes, argv.data(), envp.data());
    posix_spawnattr_destroy(&attributes);
    posix_spawn_file_actions_destroy(&actions);
    ::close(fds[1]);
    if (spawned != 0) {
        ::close(fds[0]);
        return run;
    }
    char buffer[4096];
    for (;;) {
        const ssize_t n = ::read(fds[0], buffer, sizeof buffer);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) break;
        run.out.append(buffer, static_cast<std::size_t>(n));
    }
    ::close(fds[0]);
    int status = 0;
    while (::waitpid(pid, &status, 0) < 0)
        if (errno != EINTR) return run;
    run.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return run;
}

// qtool's `subcommand` with its `arguments`.
inline ToolRun RunQtool(const std::string& subcommand, const std::vector<std::string>& arguments,
                        bool withErrors = false, const std::vector<std::string>& environment = {}) {
    std::vector<std::string> words{std::string(QUADRELIO_BINARY_DIR) + "/qtool/qtool", subcommand};
    words.insert(words.end(), arguments.begin(), arguments.end());
    return RunProgram(std::move(words), withErrors, environment);
}

// The same with the arguments written as one text of blank-separated words (no quoting: a
// word cannot hold a blank).
inline ToolRun RunQtool(const std::string& subcommand, const std::string& arguments,
                        bool withErrors = false, const std::vector<std::string>& environment = {}) {
    std::vector<std::string> words;
    std::istringstream in(arguments);
    for (std::string w; in >> w;) words.push_back(w);
    return RunQtool(subcommand, words, withErrors, environment);
}

}  // namespace qtooltest
