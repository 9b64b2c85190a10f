#pragma once
// Whole-file writes that never leave a half-written file: the bytes go to a temporary file
// beside the target, are flushed to the disk and then renamed over the target in one step.
// On any failure the target keeps its previous content and the temporary file is removed.
// Only regular files are read or written: a FIFO, a device or a folder is refused at once.
#include <cerrno>
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace qfile {

// The error number of a path that names something other than a regular file (a FIFO, a
// device), which is neither read nor written.
inline constexpr int kNotRegularFile = EINVAL;

// Writes `data` as the whole content of `target`. The folder of `target` must exist unless
// `createFolders` is set. A new file gets the permissions 0666 less the umask; a replaced file
// keeps its permissions. As editors do, a symbolic link is written through (its final target
// gets the content, also when that does not exist yet), a file with several hard links keeps
// them (its content is rewritten in place once the new content is safely beside it, with the
// space it needs reserved first; should the rewrite fail all the same, the old content is put
// back and the write fails; the file is locked (flock) for the rewrite, so that two writers at
// once leave one whole content and ReadWhole never reads half of one), a name as long as the
// folder takes is written too (the temporary's name is shortened), and a read-only file (no write permission at all) is refused with
// EACCES. On failure returns false, puts the path and the reason into `error` and the error
// number into `errorNumber`.
bool WriteAtomically(const std::filesystem::path& target, std::string_view data,
                     std::string* error = nullptr, bool createFolders = false,
                     int* errorNumber = nullptr);

// A write past the process's file-size limit (RLIMIT_FSIZE) kills the process with SIGXFSZ
// unless the signal is ignored; ignored, the write fails with EFBIG, and the writers say "file
// troppo grande" and remove their temporary file. Every program calls this at its start.
void IgnoreFileSizeSignal();

// The reason for error number `errorNumber` as the user reads it, in Italian ("il file non
// esiste", "permesso negato", "spazio esaurito sul disco", "non è un file regolare", ...); empty
// for a number it does not know. The interface translates it like any other Italian text.
std::string ReasonText(int errorNumber);
// Every reason ReasonText gives: the texts each catalog must translate.
std::vector<std::string> ReasonTexts();

// The reason for `errorNumber` in the interface language: ReasonText translated, or "errore di
// sistema N" for a number it does not know, never the C library's English text.
std::string InterfaceReason(int errorNumber);

// The messages of a file that could not be written or read, in the interface language:
// "Impossibile scrivere il file "PATH": REASON." and "Impossibile leggere il file ...".
std::string CannotWriteMessage(const std::string& path, int errorNumber);
// The same with a reason of the writer's own (already in the interface language).
std::string CannotWriteMessage(const std::string& path, const std::string& reason);
std::string CannotReadMessage(const std::string& path, int errorNumber);

// What a program shows while a write or a read waits for the lock of another program that
// rewrites the file in place (at most 10 s by the clock): `shown(true)` once the first try finds
// the file locked, `shown(false)` when the wait ends, on the thread that waits. Empty: nothing.
void SetLockWaitShown(std::function<void(bool waiting)> shown);

// For tests: how long a wait for a lock lasts at most.
void SetLockWaitForTests(std::chrono::milliseconds wait);

// For tests: the next rewrite in place of a file with other hard links stops after `bytes`
// bytes with `errorNumber`, as a disk that fills up part-way would.
void FailNextRewriteInPlace(std::size_t bytes, int errorNumber);

// The most bytes read of a file the program keeps itself (a project, the places, the settings)
// or takes from the user as text (a placemark): far beyond any such file, so a larger one is
// not one of them, and a wrong path cannot fill the memory.
constexpr std::uintmax_t kMaxTextFileBytes = 16u * 1024u * 1024u;

// Reads a whole file. False (and the reason in `error`, its error number in `errorNumber`)
// when it cannot be opened or read. Files larger than `maxBytes` are refused with EFBIG, and
// anything but a regular file with kNotRegularFile (EISDIR for a folder), without waiting. A
// file WriteAtomically is rewriting in place (one with other hard links) is read once the rewrite is
// over; a file with one name is read at once, locked or not.
bool ReadWhole(const std::filesystem::path& file, std::string& data, std::string* error = nullptr,
               std::uintmax_t maxBytes = 256u * 1024u * 1024u, int* errorNumber = nullptr);

}  // namespace qfile
