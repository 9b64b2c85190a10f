#pragma once
// Builds a small gettext catalog for tests with msgfmt (run with an argument vector).
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

namespace qtest {

// Writes a .po file with the given (msgid, msgstr) pairs (UTF-8) and compiles it to `moPath`.
// True when msgfmt succeeded.
// `charset` names the encoding the entries' bytes are in.
bool MakeCatalog(const std::filesystem::path& moPath,
                 const std::vector<std::pair<std::string, std::string>>& entries,
                 const std::string& charset = "UTF-8");

}  // namespace qtest
