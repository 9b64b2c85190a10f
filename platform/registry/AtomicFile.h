#pragma once
// Whole-file writes that never leave a half-written file: the bytes go to a temporary file
// beside the target, are flushed to the disk and then renamed over the target in one step.
// On any failure the target keeps its previous content and the temporary file is removed.
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

namespace qfile {

// Writes `data` as the whole content of `target`. The folder of `target` must exist unless
// `createFolders` is set. A new file gets the permissions 0666 less the umask; a replaced file
// keeps its permissions. On failure returns false and puts the system's reason into `error`
// and its error number into `errorNumber`.
bool WriteAtomically(const std::filesystem::path& target, std::string_view data,
                     std::string* error = nullptr, bool createFolders = false,
                     int* errorNumber = nullptr);

// The reason for error number `errorNumber` as the user reads it, in Italian ("il file non
// esiste", "permesso negato", "spazio esaurito sul disco", ...); empty for a number it does not
// know. The interface translates it like any other Italian text.
std::string ReasonText(int errorNumber);

// Reads a whole file. False (and the reason in `error`, its error number in `errorNumber`)
// when it cannot be opened or read. Files larger than `maxBytes` are refused with EFBIG.
bool ReadWhole(const std::filesystem::path& file, std::string& data, std::string* error = nullptr,
               std::uintmax_t maxBytes = 256u * 1024u * 1024u, int* errorNumber = nullptr);

}  // namespace qfile
