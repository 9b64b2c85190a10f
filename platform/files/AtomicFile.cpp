#include "platform/files/AtomicFile.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstring>
#include <csignal>
#include <ctime>
#include <fcntl.h>
#include <functional>
#include <optional>
#include <thread>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/text/Format.h"
#include "platform/text/Translate.h"

namespace qfile {
namespace {

// The reason in the message of `error` (for the log and the details).
std::string ErrorText(int errorNumber) {
    if (errorNumber == kNotRegularFile) return "not a regular file";
    return std::strerror(errorNumber);
}

void SetError(std::string* error, const std::string& what, int err, int* errorNumber = nullptr) {
    if (error) *error = what + ": " + ErrorText(err);
    if (errorNumber) *errorNumber = err;
}

struct Reason {
    int errorNumber;
    const char* text;
};

constexpr Reason kReasons[] = {
    {ENOENT, "il file o la cartella non esiste"},
    {ENOTDIR, "una parte del percorso non è una cartella"},
    {EISDIR, "è una cartella"},
    {kNotRegularFile, "non è un file regolare"},
    {EACCES, "permesso negato"},
    {EPERM, "operazione non permessa"},
    {EROFS, "il disco è in sola lettura"},
    {ENOSPC, "spazio esaurito sul disco"},
    {EDQUOT, "quota del disco superata"},
    {EFBIG, "file troppo grande"},
    {ENAMETOOLONG, "nome del file troppo lungo"},
    {ELOOP, "troppi collegamenti simbolici nel percorso"},
    {EMFILE, "troppi file aperti"},
    {ENFILE, "troppi file aperti"},
    {EIO, "errore di lettura o scrittura sul disco"},
    {EBUSY, "il file è in uso"},
    {ETXTBSY, "il file è in uso"},
    {ENOMEM, "memoria insufficiente"},
};

mode_t NewFileMode() {
    const mode_t mask = ::umask(0);
    ::umask(mask);
    return 0666 & ~mask;
}

// The file a path names once every symbolic link on its last component is followed: the
// path itself when it is no link, the link's final target otherwise, also when that target
// does not exist yet (a dangling link is written through, as editors do). False with ELOOP
// for a cycle.
bool FollowLinks(const std::filesystem::path& path, std::filesystem::path& file, int& err) {
    file = path;
    for (int hops = 0; hops < 40; ++hops) {
        struct stat st;
        if (::lstat(file.c_str(), &st) != 0 || !S_ISLNK(st.st_mode)) return true;
        char buffer[PATH_MAX];
        const ssize_t n = ::readlink(file.c_str(), buffer, sizeof buffer);
        if (n < 0 || static_cast<std::size_t>(n) >= sizeof buffer) {
            err = n < 0 ? errno : ENAMETOOLONG;
            return false;
        }
        const std::filesystem::path link(std::string(buffer, static_cast<std::size_t>(n)));
        file = link.is_absolute() ? link : file.parent_path() / link;
    }
    err = ELOOP;
    return false;
}

// How long a writer or a reader waits at most, by the clock, for the lock another program
// holds on a file it rewrites in place (they hold it for as long as one write takes), and how
// long it pauses between two tries.
constexpr std::chrono::milliseconds kLockWait{10000};
constexpr std::chrono::milliseconds kLockRetryPause{1};

std::atomic<std::chrono::milliseconds::rep> gLockWaitMs{kLockWait.count()};
std::function<void(bool)> gLockWaitShown;

// Takes the lock `operation` (LOCK_EX, LOCK_SH) on the open file `fd`, waiting at most
// gLockWaitMs by the clock however long each try takes on a loaded machine: a program that
// never lets go of its lock cannot hang this one. The wait is shown (SetLockWaitShown) from
// its first failed try to its end. False with EBUSY when the wait ran out; true without a lock
// on a file system that has none.
bool LockFile(int fd, int operation) {
    using Clock = std::chrono::steady_clock;
    std::optional<Clock::time_point> deadline;
    auto done = [&](bool locked, int err) {
        if (deadline && gLockWaitShown) gLockWaitShown(false);
        errno = err;
        return locked;
    };
    for (;;) {
        if (::flock(fd, operation | LOCK_NB) == 0) return done(true, 0);
        if (errno == EINTR) continue;
        if (errno != EWOULDBLOCK) return done(true, errno);
        const Clock::time_point now = Clock::now();
        if (!deadline) {
            deadline = now + std::chrono::milliseconds(gLockWaitMs.load());
            if (gLockWaitShown) gLockWaitShown(true);
        }
        if (now >= *deadline) return done(false, EBUSY);
        std::this_thread::sleep_for(std::min<Clock::duration>(kLockRetryPause, *deadline - now));
    }
}

// The temporary file beside `file` in `folder`: "." + name + ".XXXXXX" (for mkstemp), the name
// shortened where it would pass the longest name the folder takes, without cutting a UTF-8
// letter in two. mkstemp's six random letters keep it apart from every other name there.
std::string TemporaryPattern(const std::filesystem::path& folder, const std::filesystem::path& file) {
    constexpr std::string_view kSuffix = ".XXXXXX";
    const long longest = ::pathconf(folder.c_str(), _PC_NAME_MAX);
    const std::size_t nameMax = longest > 0 ? static_cast<std::size_t>(longest) : NAME_MAX;
    std::string name = file.filename().string();
    const std::size_t room = nameMax > kSuffix.size() + 1 ? nameMax - kSuffix.size() - 1 : 1;
    if (name.size() > room) {
        std::size_t cut = room;
        while (cut > 1 && (static_cast<unsigned char>(name[cut]) & 0xC0) == 0x80) --cut;
        name.resize(cut);
    }
    return (folder / ("." + name + std::string(kSuffix))).string();
}

// The fault a test set for the next rewrite in place: the bytes written before it (-1: none)
// and its error number.
std::atomic<long long> gRewriteFaultBytes{-1};
std::atomic<int> gRewriteFaultError{0};

bool WriteAll(int fd, std::string_view data) {
    const char* p = data.data();
    std::size_t left = data.size();
    while (left > 0) {
        const ssize_t n = ::write(fd, p, left);
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        p += n;
        left -= static_cast<std::size_t>(n);
    }
    return true;
}

bool WriteAllAt(int fd, std::string_view data, off_t offset) {
    while (!data.empty()) {
        const ssize_t n = ::pwrite(fd, data.data(), data.size(), offset);
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        data.remove_prefix(static_cast<std::size_t>(n));
        offset += n;
    }
    return true;
}

bool ReadAllAt(int fd, std::string& data) {
    char buffer[65536];
    for (;;) {
        const ssize_t n = ::pread(fd, buffer, sizeof buffer, static_cast<off_t>(data.size()));
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        if (n == 0) return true;
        data.append(buffer, static_cast<std::size_t>(n));
    }
}

// Writes `data` over the content of the existing file `file`, so that its other hard links see
// the new content, and syncs it; only called once the same content is safely beside it. The
// space the new content takes is reserved first, so that a full disk fails before a byte is
// overwritten, and should the rewrite fail all the same, the old content is written back: the
// other names never see half a file. The file is locked meanwhile, so that another writer's
// rewrite or a reader (ReadWhole) waits for this one's end. False with the reason in `err`.
bool RewriteInPlace(const std::filesystem::path& file, std::string_view data, int& err) {
    const int fd = ::open(file.c_str(), O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        err = errno;
        return false;
    }
    auto fail = [&](int reason) {
        ::close(fd);
        err = reason;
        return false;
    };
    if (!LockFile(fd, LOCK_EX)) return fail(errno);
    std::string old;
    if (!ReadAllAt(fd, old)) return fail(errno);
    if (!data.empty()) {
        if (const int reserved = ::posix_fallocate(fd, 0, static_cast<off_t>(data.size())); reserved != 0) {
            // A reservation that fell short may have lengthened the file, never changed its bytes.
            if (::ftruncate(fd, static_cast<off_t>(old.size())) == 0) ::fsync(fd);
            return fail(reserved);
        }
    }
    bool written;
    const long long faultAt = gRewriteFaultBytes.exchange(-1);
    if (faultAt >= 0 && static_cast<std::size_t>(faultAt) < data.size()) {
        WriteAllAt(fd, data.substr(0, static_cast<std::size_t>(faultAt)), 0);
        errno = gRewriteFaultError.load();
        written = false;
    } else {
        written = WriteAllAt(fd, data, 0) && ::ftruncate(fd, static_cast<off_t>(data.size())) == 0 &&
                  ::fsync(fd) == 0;
    }
    if (!written) {
        const int reason = errno;
        // The old bytes go back where they were, on blocks the file holds already.
        if (WriteAllAt(fd, old, 0) && ::ftruncate(fd, static_cast<off_t>(old.size())) == 0) ::fsync(fd);
        return fail(reason);
    }
    if (::close(fd) != 0) {
        err = errno;
        return false;
    }
    return true;
}

}  // namespace

void IgnoreFileSizeSignal() {
    struct sigaction ignore {};
    ignore.sa_handler = SIG_IGN;
    ::sigemptyset(&ignore.sa_mask);
    ::sigaction(SIGXFSZ, &ignore, nullptr);
}

void SetLockWaitShown(std::function<void(bool waiting)> shown) { gLockWaitShown = std::move(shown); }

void SetLockWaitForTests(std::chrono::milliseconds wait) { gLockWaitMs = wait.count(); }

void FailNextRewriteInPlace(std::size_t bytes, int errorNumber) {
    gRewriteFaultError = errorNumber;
    gRewriteFaultBytes = static_cast<long long>(bytes);
}

std::string ReasonText(int errorNumber) {
    for (const Reason& r : kReasons)
        if (r.errorNumber == errorNumber) return r.text;
    return std::string();
}

std::vector<std::string> ReasonTexts() {
    std::vector<std::string> texts;
    for (const Reason& r : kReasons) texts.emplace_back(r.text);
    return texts;
}

std::string InterfaceReason(int errorNumber) {
    const std::string reason = ReasonText(errorNumber);
    if (!reason.empty()) return qtext::Translated(reason.c_str());
    return qtext::Translated("errore di sistema") + " " + std::to_string(errorNumber);
}

std::string CannotWriteMessage(const std::string& path, int errorNumber) {
    return CannotWriteMessage(path, InterfaceReason(errorNumber));
}

std::string CannotWriteMessage(const std::string& path, const std::string& reason) {
    return qtext::Format(qtext::Translated("Impossibile scrivere il file \"%s\": %s."), path, reason);
}

std::string CannotReadMessage(const std::string& path, int errorNumber) {
    return qtext::Format(qtext::Translated("Impossibile leggere il file \"%s\": %s."), path,
                         InterfaceReason(errorNumber));
}

bool WriteAtomically(const std::filesystem::path& target, std::string_view data,
                     std::string* error, bool createFolders, int* errorNumber) {
    namespace fs = std::filesystem;
    fs::path file;
    int err = 0;
    if (!FollowLinks(target, file, err)) {
        SetError(error, target.string(), err, errorNumber);
        return false;
    }
    const fs::path folder = file.has_parent_path() ? file.parent_path() : fs::path(".");
    if (createFolders) {
        std::error_code ec;
        fs::create_directories(folder, ec);
        if (ec) {
            if (error) *error = folder.string() + ": " + ec.message();
            if (errorNumber) *errorNumber = ec.value();
            return false;
        }
    }
    mode_t mode = NewFileMode();
    bool inPlace = false;
    struct stat st;
    if (::stat(file.c_str(), &st) == 0) {
        if (S_ISDIR(st.st_mode)) {
            SetError(error, target.string(), EISDIR, errorNumber);
            return false;
        }
        if (!S_ISREG(st.st_mode)) {
            SetError(error, target.string(), kNotRegularFile, errorNumber);
            return false;
        }
        // A file nobody may write is refused, even where the folder would let a rename
        // replace it (and even for root, who could write it anyway).
        if ((st.st_mode & 0222) == 0 || ::access(file.c_str(), W_OK) != 0) {
            SetError(error, target.string(), EACCES, errorNumber);
            return false;
        }
        mode = st.st_mode & 07777;
        inPlace = st.st_nlink > 1;
    }

    std::string pattern = TemporaryPattern(folder, file);
    int fd = ::mkstemp(pattern.data());
    if (fd < 0) {
        SetError(error, target.string(), errno, errorNumber);
        return false;
    }
    auto fail = [&](int reason) {
        if (fd >= 0) ::close(fd);
        ::unlink(pattern.c_str());
        SetError(error, target.string(), reason, errorNumber);
        return false;
    };
    if (!WriteAll(fd, data)) return fail(errno);
    if (::fchmod(fd, mode) != 0) return fail(errno);
    if (::fsync(fd) != 0) return fail(errno);
    const int closed = ::close(fd);
    fd = -1;
    if (closed != 0) return fail(errno);
    // A file with other hard links keeps them: its content is rewritten in place, now that
    // the whole new content is on the disk beside it. Renaming over it instead would leave the
    // other names with the old content, so a failed rewrite fails the write.
    if (inPlace) {
        if (!RewriteInPlace(file, data, err)) return fail(err);
        ::unlink(pattern.c_str());
        return true;
    }
    if (::rename(pattern.c_str(), file.c_str()) != 0) return fail(errno);
    // Make the rename itself durable.
    const int dirfd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dirfd >= 0) {
        ::fsync(dirfd);
        ::close(dirfd);
    }
    return true;
}

bool ReadWhole(const std::filesystem::path& file, std::string& data, std::string* error,
               std::uintmax_t maxBytes, int* errorNumber) {
    data.clear();
    int fd = -1;
    auto fail = [&](int err) {
        if (fd >= 0) ::close(fd);
        SetError(error, file.string(), err, errorNumber);
        return false;
    };
    // Without O_NONBLOCK, opening a FIFO would wait for a writer for ever.
    fd = ::open(file.c_str(), O_RDONLY | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) return fail(errno);
    struct stat st;
    if (::fstat(fd, &st) != 0) return fail(errno);
    if (S_ISDIR(st.st_mode)) return fail(EISDIR);
    if (!S_ISREG(st.st_mode)) return fail(kNotRegularFile);
    if (static_cast<std::uintmax_t>(st.st_size) > maxBytes) return fail(EFBIG);
    // Not while a writer rewrites the file in place; should the wait run out, it is read as it
    // is. Only a file with other hard links is ever rewritten in place: a file with one name is
    // replaced whole by a rename, so its reader never waits.
    if (st.st_nlink > 1) LockFile(fd, LOCK_SH);
    char buffer[65536];
    for (;;) {
        const ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n < 0) {
            if (errno == EINTR) continue;
            return fail(errno);
        }
        if (n == 0) break;
        // The file may grow while it is read.
        if (data.size() + static_cast<std::size_t>(n) > maxBytes) return fail(EFBIG);
        data.append(buffer, static_cast<std::size_t>(n));
    }
    ::close(fd);
    return true;
}

}  // namespace qfile
