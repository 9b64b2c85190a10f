#pragma once
// Work done in a child process: with a limit on the size of the files it writes, or with a small
// disk of its own (a tmpfs mounted over a folder in a mount namespace of the child's, made as
// root or as the user through a user namespace, so that nothing outside sees it and it goes
// with the child). The work's answer comes back as text; the child's files on the small disk
// are gone with it, so the work checks them itself.
#include <fcntl.h>
#include <sched.h>
#include <signal.h>
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/statvfs.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>

#include "platform/files/AtomicFile.h"

namespace qtest {

// The status of a child that could not make its disk.
inline constexpr int kNoSmallDisk = 77;

namespace detail {

inline bool WriteText(const char* file, const std::string& text) {
    const int fd = ::open(file, O_WRONLY | O_CLOEXEC);
    if (fd < 0) return false;
    const bool ok = ::write(fd, text.data(), text.size()) == static_cast<ssize_t>(text.size());
    ::close(fd);
    return ok;
}

inline bool MountSmallDisk(const std::filesystem::path& folder, std::size_t bytes) {
    if (::unshare(CLONE_NEWNS) != 0) {
        const uid_t uid = ::getuid();
        const gid_t gid = ::getgid();
        if (::unshare(CLONE_NEWUSER | CLONE_NEWNS) != 0 || !WriteText("/proc/self/setgroups", "deny") ||
            !WriteText("/proc/self/uid_map", "0 " + std::to_string(uid) + " 1") ||
            !WriteText("/proc/self/gid_map", "0 " + std::to_string(gid) + " 1"))
            return false;
    }
    if (::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0) return false;
    const std::string options = "size=" + std::to_string(bytes) + ",mode=0777";
    return ::mount("tmpfs", folder.c_str(), "tmpfs", 0, options.c_str()) == 0;
}

}  // namespace detail

// Runs `work` in a child process after `setup` (false: the child ends with kNoSmallDisk) and
// returns its answer; nothing when setup failed.
inline std::optional<std::string> InChild(const std::function<bool()>& setup,
                                          const std::function<std::string()>& work) {
    int fds[2];
    if (::pipe(fds) != 0) return std::string("no pipe");
    const pid_t pid = ::fork();
    if (pid < 0) return std::string("no child");
    if (pid == 0) {
        ::close(fds[0]);
        if (!setup()) ::_exit(kNoSmallDisk);
        const std::string answer = work();
        const bool sent = ::write(fds[1], answer.data(), answer.size()) == static_cast<ssize_t>(answer.size());
        ::_exit(sent ? 0 : 1);
    }
    ::close(fds[1]);
    std::string answer;
    char buffer[4096];
    for (;;) {
        const ssize_t n = ::read(fds[0], buffer, sizeof buffer);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) break;
        answer.append(buffer, static_cast<std::size_t>(n));
    }
    ::close(fds[0]);
    int status = 0;
    while (::waitpid(pid, &status, 0) < 0)
        if (errno != EINTR) return std::string("child lost");
    if (WIFEXITED(status) && WEXITSTATUS(status) == kNoSmallDisk) return std::nullopt;
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) return answer + " (the child ended abnormally)";
    return answer;
}

// `work` in a child in which `folder` (an existing empty folder) is a disk of `bytes` bytes;
// nothing when no such disk can be made here.
inline std::optional<std::string> OnSmallDisk(const std::filesystem::path& folder, std::size_t bytes,
                                              const std::function<std::string()>& work) {
    return InChild([&] { return detail::MountSmallDisk(folder, bytes); }, work);
}

// `work` in a child whose files (and the programs it starts) cannot grow beyond `bytes`. The
// child ignores SIGXFSZ as the programs do at their start (a write past the limit fails with
// EFBIG); the programs it starts begin with the signal at its default, as from a shell.
inline std::string WithFileSizeLimit(std::size_t bytes, const std::function<std::string()>& work) {
    const auto answer = InChild(
        [bytes] {
            const rlimit limit{bytes, bytes};
            qfile::IgnoreFileSizeSignal();
            return ::setrlimit(RLIMIT_FSIZE, &limit) == 0;
        },
        work);
    return answer ? *answer : "the file-size limit could not be set";
}

// Fills the disk that holds `folder` with the file `folder`/`name` until no more than
// `leftBytes` bytes are free. False when the disk could not be measured or written.
inline bool FillDisk(const std::filesystem::path& folder, std::uintmax_t leftBytes,
                     const std::string& name = "filler") {
    struct statvfs disk;
    if (::statvfs(folder.c_str(), &disk) != 0) return false;
    const std::uintmax_t available = static_cast<std::uintmax_t>(disk.f_bavail) * disk.f_frsize;
    std::uintmax_t left = available > leftBytes ? available - leftBytes : 0;
    const int fd = ::open((folder / name).c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    if (fd < 0) return false;
    static const char zeros[65536] = {};
    while (left > 0) {
        const ssize_t n = ::write(fd, zeros, std::min<std::uintmax_t>(left, sizeof zeros));
        if (n <= 0) break;  // full sooner than measured: as good
        left -= static_cast<std::uintmax_t>(n);
    }
    ::close(fd);
    return true;
}

}  // namespace qtest
