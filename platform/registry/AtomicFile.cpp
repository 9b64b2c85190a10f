/*
 * Replaces and reads whole files with POSIX calls, reporting a failure as false plus a text and an
 * error number. A write settles the folder and the permissions first, fills and syncs a temporary
 * file, and renames it last, so the target's name never leads to partial content. A read gathers
 * blocks until the end of the file or the size limit. The error number either one hands back can
 * be given to ReasonText for a message to show.
 */
#include "platform/registry/AtomicFile.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace qfile {
namespace {

void SetError(std::string* error, const std::string& what, int err, int* errorNumber = nullptr) {
    if (error) *error = what + ": " + std::strerror(err);
    if (errorNumber) *errorNumber = err;
}

struct Reason {
    int errorNumber;
    const char* text;
};

// Searched from the top, so a number listed twice would only ever give its first text.
constexpr Reason kReasons[] = {
    {ENOENT, "il file o la cartella non esiste"},
    {ENOTDIR, "una parte del percorso non è una cartella"},
    {EISDIR, "è una cartella"},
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

// The umask can only be read by setting it, so it is put back at once. A mask of 022 gives 0644.
mode_t NewFileMode() {
    const mode_t mask = ::umask(0);
    ::umask(mask);
    return 0666 & ~mask;
}

}  // namespace

std::string ReasonText(int errorNumber) {
    for (const Reason& r : kReasons)
        if (r.errorNumber == errorNumber) return r.text;
    return std::string();
}

bool WriteAtomically(const std::filesystem::path& target, std::string_view data,
                     std::string* error, bool createFolders, int* errorNumber) {
    namespace fs = std::filesystem;
    // A bare name such as "a.txt" has no parent path; "." stands in so that the folder can still
    // be opened for the sync.
    const fs::path folder = target.has_parent_path() ? target.parent_path() : fs::path(".");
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
    struct stat st;
    if (::stat(target.c_str(), &st) == 0) {
        if (S_ISDIR(st.st_mode)) {
            SetError(error, target.string(), EISDIR, errorNumber);
            return false;
        }
        mode = st.st_mode & 07777;
    }

    // mkstemp writes the real name over the X's, so `pattern` is afterwards the path to rename or
    // unlink. It lies in the target's folder because rename cannot cross file systems.
    std::string pattern = (folder / ("." + target.filename().string() + ".XXXXXX")).string();
    int fd = ::mkstemp(pattern.data());
    if (fd < 0) {
        SetError(error, target.string(), errno, errorNumber);
        return false;
    }
    // The caller's errno is copied into `err` before close and unlink run, so they cannot change
    // the reported reason.
    auto fail = [&](int err) {
        if (fd >= 0) ::close(fd);
        ::unlink(pattern.c_str());
        SetError(error, target.string(), err, errorNumber);
        return false;
    };
    const char* p = data.data();
    std::size_t left = data.size();
    // write may take less than asked: if 6 of 10 bytes go, `p` moves on 6 and 4 are left. Empty
    // data skips the loop and gives an empty file.
    while (left > 0) {
        const ssize_t n = ::write(fd, p, left);
        if (n < 0) {
            if (errno == EINTR) continue;
            return fail(errno);
        }
        p += n;
        left -= static_cast<std::size_t>(n);
    }
    // mkstemp creates the file as 0600, so the wanted mode is set before the rename makes it
    // visible under the target's name.
    if (::fchmod(fd, mode) != 0) return fail(errno);
    if (::fsync(fd) != 0) return fail(errno);
    const int closed = ::close(fd);
    // Keeps `fail` from closing the same descriptor twice.
    fd = -1;
    if (closed != 0) return fail(errno);
    if (::rename(pattern.c_str(), target.c_str()) != 0) return fail(errno);
    // Make the rename itself durable.
    const int dirfd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY);
    if (dirfd >= 0) {
        ::fsync(dirfd);
        ::close(dirfd);
    }
    return true;
}

bool ReadWhole(const std::filesystem::path& file, std::string& data, std::string* error,
               std::uintmax_t maxBytes, int* errorNumber) {
    data.clear();
    auto fail = [&](int err) {
        SetError(error, file.string(), err, errorNumber);
        return false;
    };
    const int fd = ::open(file.c_str(), O_RDONLY);
    if (fd < 0) return fail(errno);
    struct stat st;
    if (::fstat(fd, &st) != 0) {
        // Saved first, since close may overwrite errno.
        const int err = errno;
        ::close(fd);
        return fail(err);
    }
    if (S_ISDIR(st.st_mode)) {
        ::close(fd);
        return fail(EISDIR);
    }
    char buffer[65536];
    for (;;) {
        const ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n < 0) {
            if (errno == EINTR) continue;
            const int err = errno;
            ::close(fd);
            return fail(err);
        }
        if (n == 0) break;
        // Checked before appending, so `data` never exceeds the limit: with a limit of 10, 8 bytes
        // held and 3 read, the read fails and `data` keeps the 8.
        if (data.size() + static_cast<std::size_t>(n) > maxBytes) {
            ::close(fd);
            return fail(EFBIG);
        }
        data.append(buffer, static_cast<std::size_t>(n));
    }
    ::close(fd);
    return true;
}

}  // namespace qfile
