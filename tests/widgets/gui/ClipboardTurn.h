#pragma once
// The test processes that ctest runs side by side share one display, and so its clipboard. A
// test that copies and reads the copy back, or takes the clipboard away, first takes the
// display's clipboard turn, so that no other test's copy comes in between. The turn lasts until
// the process ends: the program gives the clipboard up only at exit.
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>

inline void TakeClipboardTurn() {
    static const int lock = [] {
        const char* display = std::getenv("DISPLAY");
        const std::filesystem::path path = std::filesystem::temp_directory_path() /
                                           ("quadrelio-clipboard" + std::string(display ? display : "") + ".lock");
        const int fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0666);
        if (fd >= 0) ::flock(fd, LOCK_EX);
        return fd;
    }();
    (void)lock;
}
