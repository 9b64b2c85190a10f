#pragma once
// The built noctilux run as a child process, for the tests of its modes: its path, the example
// project, starting it with an argument vector and waiting for its end.
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <string>
#include <thread>
#include <vector>
#include "TestPaths.h"

extern char** environ;

namespace noctiluxtest {

const std::string kNoctilux = std::string(QUADRELIO_BINARY_DIR) + "/saver/program/noctilux";
const std::string kExample = std::string(QUADRELIO_BINARY_DIR) + "/share/noctilux/esempio - Velmora.qdl";

inline pid_t Spawn(const std::vector<std::string>& args) {
    std::vector<char*> argv;
    for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    pid_t pid = 0;
    if (posix_spawn(&pid, argv[0], nullptr, nullptr, argv.data(), environ) != 0) return -1;
    return pid;
}

// The child's exit status, or -1 when it is still running after `seconds`.
inline int WaitFor(pid_t pid, double seconds) {
    const auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    while (std::chrono::steady_clock::now() < end) {
        int status = 0;
        if (waitpid(pid, &status, WNOHANG) == pid) return WIFEXITED(status) ? WEXITSTATUS(status) : 128;
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    return -1;
}

// Ends a child that has not been waited for.
inline void Stop(pid_t pid) {
    kill(pid, SIGKILL);
    waitpid(pid, nullptr, 0);
}

}  // namespace noctiluxtest
