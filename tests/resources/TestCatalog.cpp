/*
 * Compiles message pairs into a binary catalog: MakeCatalog writes them as .po text, with Quote
 * escaping each string, then runs msgfmt on it and waits for the end. The .po stays beside the
 * result, under the same name plus .po.
 */
#include "TestCatalog.h"

#include <fstream>

#include <spawn.h>
#include <sys/wait.h>

extern char** environ;

namespace qtest {

namespace {

std::string Quote(const std::string& s) {
    std::string out = "\"";
    for (char c : s) {
        switch (c) {
            case '"': out += "\\\""; break;
            case '\\': out += "\\\\"; break;
            case '\n': out += "\\n"; break;
            case '\r': out += "\\r"; break;
            case '\t': out += "\\t"; break;
            // Other bytes pass unchanged, so text in a single-byte charset reaches msgfmt as the
            // caller gave it.
            default: out += c;
        }
    }
    return out + "\"";
}

}  // namespace

bool MakeCatalog(const std::filesystem::path& moPath,
                 const std::vector<std::pair<std::string, std::string>>& entries,
                 const std::string& charset) {
    const std::filesystem::path po = moPath.string() + ".po";
    {
        // The block closes the file, and so flushes it, before msgfmt reads it.
        std::ofstream out(po, std::ios::binary);
        out << "msgid \"\"\nmsgstr \"Content-Type: text/plain; charset=" << charset << "\\n\"\n\n";
        for (const auto& [id, text] : entries)
            out << "msgid " << Quote(id) << "\nmsgstr " << Quote(text) << "\n\n";
    }
    // argv only points into these strings, so they must live until the spawn.
    const std::string poText = po.string(), moText = moPath.string();
    std::vector<char*> argv = {const_cast<char*>("msgfmt"), const_cast<char*>("-o"),
                               const_cast<char*>(moText.c_str()),
                               const_cast<char*>(poText.c_str()), nullptr};
    pid_t pid = 0;
    if (posix_spawnp(&pid, "msgfmt", nullptr, nullptr, argv.data(), environ) != 0) return false;
    int status = 0;
    if (waitpid(pid, &status, 0) != pid) return false;
    // A msgfmt ended by a signal counts as a failure too.
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

}  // namespace qtest
