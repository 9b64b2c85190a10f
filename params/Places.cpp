/*
 * Finds, reads, edits and writes the list of places, which stays in memory as raw text lines
 * rather than parsed records. ReadPlaces takes the first candidate file that exists and splits it
 * into lines; PlacesList changes those lines by name; WritePlaces joins them again and replaces
 * the user's copy. Loading validates no line, so the helpers that pick a name or an angle out of a
 * line each report or tolerate a malformed one.
 */
#include "params/Places.h"

#include "astro/AstroMath.h"
#include "platform/files/AtomicFile.h"
#include "platform/text/Format.h"
#include "platform/text/Translate.h"

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>

namespace qparams {

std::vector<std::string> SplitPlacesText(std::string_view bytes) {
    // Lists edited on Linux end their lines with LF alone: both ends are read.
    std::vector<std::string> lines;
    while (!bytes.empty()) {
        const std::size_t lf = bytes.find('\n');
        // Without an LF, find returns npos and substr takes all that is left, which makes the
        // unterminated last line. "A\r\nB" gives "A" and "B".
        std::string_view line = bytes.substr(0, lf);
        // A CR is dropped only in front of an LF; one at the end of an unterminated last line
        // belongs to its text.
        if (lf != std::string_view::npos && !line.empty() && line.back() == '\r') line.remove_suffix(1);
        lines.emplace_back(line);
        bytes.remove_prefix(lf == std::string_view::npos ? bytes.size() : lf + 1);
    }
    return lines;
}

std::string JoinPlacesText(const std::vector<std::string>& lines) {
    // Line ends are not remembered from reading, so a list that came with LF alone is written back
    // with CR LF throughout.
    std::string text;
    for (const std::string& line : lines) {
        text += line;
        text += "\r\n";
    }
    return text;
}

std::string PlaceNameOf(std::string_view line) {
    std::size_t bar = line.find('|');
    return bar == std::string_view::npos ? std::string() : std::string(line.substr(0, bar));
}

bool PlaceAnglesOf(std::string_view line, std::string& latitude, std::string& longitude) {
    // Both outputs stay untouched on false. A third "|" is not looked for and would remain inside
    // the longitude text.
    std::size_t first = line.find('|');
    if (first == std::string_view::npos) return false;
    std::size_t second = line.find('|', first + 1);
    if (second == std::string_view::npos) return false;
    latitude = std::string(line.substr(first + 1, second - first - 1));
    longitude = std::string(line.substr(second + 1));
    return true;
}

std::optional<bool> HemisphereIsNegative(char letter, bool latitude) {
    // Each letter is valid for one axis only, so a latitude ending in E or a longitude ending in N
    // is refused instead of being read with a wrong sign.
    switch (letter) {
    case 'N': case 'n': return latitude ? std::optional<bool>(false) : std::nullopt;
    case 'S': case 's': return latitude ? std::optional<bool>(true) : std::nullopt;
    case 'E': case 'e': return latitude ? std::nullopt : std::optional<bool>(true);
    case 'O': case 'o': case 'W': case 'w':
        return latitude ? std::nullopt : std::optional<bool>(false);
    default: return std::nullopt;
    }
}

bool SplitPlaceAngle(std::string_view text, bool latitude, std::string& dms, bool& negative) {
    if (text.empty()) return false;
    // The outputs are assigned only after the letter is accepted; on false they keep what the
    // caller had in them.
    std::optional<bool> n = HemisphereIsNegative(text.back(), latitude);
    if (!n) return false;
    dms = std::string(text.substr(0, text.size() - 1));
    negative = *n;
    return true;
}

std::string PlaceEntry(std::string_view name, std::string_view latitudeDms, bool south,
                       std::string_view longitudeDms, bool west) {
    return qtext::Format("%s|%s%s|%s%s", name.empty() ? std::string_view(" ") : name,
                         latitudeDms, south ? "S" : "N", longitudeDms, west ? "O" : "E");
}

std::string FormatDmsMagnitude(double degrees) {
    int d, m, s;
    DegreesToDms(degrees, &d, &m, &s);
    // The sign is dropped here, so callers must record the hemisphere separately. Parts 12, 29 and
    // 32 give "012:29:32".
    return qtext::Format("%03d:%02d:%02d", std::abs(d), m, s);
}

std::string CheckPlaceName(std::string_view name) {
    if (name.find_first_of("|\r\n") != std::string_view::npos)
        return "Il nome del luogo non può contenere il carattere \"|\" né andare a capo.";
    // size() counts bytes, which equals characters because list names are single-byte text. 50
    // pass, 51 are refused.
    if (name.size() > kMaxPlaceNameLength)
        return qtext::Format(qtext::Translated("Non digitare più di %d caratteri."),
                             static_cast<int>(kMaxPlaceNameLength));
    return {};
}

// ---- PlacesList ----------------------------------------------------------------------------

std::vector<std::string> PlacesList::Names() const {
    std::vector<std::string> names;
    names.reserve(lines_.size());
    for (const std::string& line : lines_) names.push_back(PlaceNameOf(line));
    // Only A to Z are folded; other bytes compare by their unsigned value, so accented letters
    // sort after the ASCII ones. The order differs from that of lines_, so a position in this
    // result is no index into Lines(): go back to a line through Find.
    std::stable_sort(names.begin(), names.end(), [](const std::string& a, const std::string& b) {
        return std::lexicographical_compare(
            a.begin(), a.end(), b.begin(), b.end(), [](unsigned char x, unsigned char y) {
                auto lower = [](unsigned char c) {
                    return c >= 'A' && c <= 'Z' ? static_cast<unsigned char>(c + 32) : c;
                };
                return lower(x) < lower(y);
            });
    });
    return names;
}

int PlacesList::Find(std::string_view name) const {
    for (std::size_t i = 0; i < lines_.size(); ++i) {
        const std::string& line = lines_[i];
        // Requiring the first bar right at name.size() rules out partial matches: "Rom" does not
        // find "Roma|...". Lines without a bar never match.
        if (line.find('|') == name.size() && line.compare(0, name.size(), name) == 0)
            return static_cast<int>(i);
    }
    return -1;
}

bool PlacesList::Remove(std::string_view name) {
    int i = Find(name);
    if (i < 0) return false;
    lines_.erase(lines_.begin() + i);
    return true;
}

bool PlacesList::Replace(std::string_view name, std::string line) {
    int i = Find(name);
    if (i < 0) return false;
    // With duplicate names only the first line goes, the one Find reports; the others keep their
    // place.
    lines_.erase(lines_.begin() + i);
    lines_.push_back(std::move(line));
    return true;
}

// ---- the file ------------------------------------------------------------------------------

namespace {

// Missing lets the search move on to the next candidate, while Failed ends it with an error.
enum class ReadStatus { Read, Missing, Failed };


ReadStatus ReadWholeFile(const std::string& path, std::string& bytes, std::string& error) {
    std::string text;
    int errorNumber = 0;
    if (!qfile::ReadWhole(path, text, nullptr, qfile::kMaxTextFileBytes, &errorNumber)) {
        // ENOTDIR means that a part of the path is not a folder, so the file cannot exist there
        // either and counts as missing.
        if (errorNumber == ENOENT || errorNumber == ENOTDIR) return ReadStatus::Missing;
        if (errorNumber == EFBIG)
            error = qtext::Format(qtext::Translated("Il file \"%s\" è troppo grande per essere una lista di luoghi "
                                                    "(più di %d MB): non è stato letto."),
                                  path, static_cast<int>(qfile::kMaxTextFileBytes >> 20));
        else if (errorNumber == qfile::kNotRegularFile)
            error = qtext::Format(qtext::Translated("Il file \"%s\" non è un file regolare: non è stato letto."),
                                  path);
        else
            error = qfile::CannotReadMessage(path, errorNumber);
        return ReadStatus::Failed;
    }
    bytes = std::move(text);
    return ReadStatus::Read;
}

}  // namespace

PlacesLocation DefaultPlacesLocation(const std::string& programDir) {
    return DefaultPlacesLocation(programDir, [](const char* name) { return std::getenv(name); });
}

PlacesLocation DefaultPlacesLocation(const std::string& programDir,
                                     const std::function<const char*(const char* name)>& environment) {
    PlacesLocation where;
    std::string dataHome;
    // A relative XDG_DATA_HOME is ignored and HOME is tried instead. If neither serves, UserFile
    // stays empty: ReadPlaces then looks only at the installed copies and WritePlaces returns a
    // message.
    if (const char* xdg = environment("XDG_DATA_HOME"); xdg && xdg[0] == '/') {
        dataHome = xdg;
    } else if (const char* home = environment("HOME"); home && home[0]) {
        dataHome = std::string(home) + "/.local/share";
    }
    if (!dataHome.empty()) where.UserFile = dataHome + "/quadrelio/places.txt";
    if (!programDir.empty()) {
        where.InstalledFiles.push_back(programDir + "/../share/quadrelio/places.txt");
        where.InstalledFiles.push_back(programDir + "/places.txt");
    }
    return where;
}

PlacesReadResult ReadPlaces(const PlacesLocation& where, PlacesList& list) {
    PlacesReadResult result;
    // Cleared before any file is tried, so every return without a read leaves an empty list and
    // not the caller's old one.
    list = PlacesList();
    std::vector<std::string> candidates;
    if (!where.UserFile.empty()) candidates.push_back(where.UserFile);
    candidates.insert(candidates.end(), where.InstalledFiles.begin(), where.InstalledFiles.end());
    for (const std::string& path : candidates) {
        std::string bytes;
        switch (ReadWholeFile(path, bytes, result.Error)) {
        case ReadStatus::Missing: continue;
        // An unreadable user's copy does not fall back to an installed one, which would show other
        // places as if they were the user's.
        case ReadStatus::Failed: result.Path = path; return result;
        case ReadStatus::Read:
            result.Found = true;
            result.Path = path;
            list = PlacesList(SplitPlacesText(bytes));
            return result;
        }
    }
    return result;
}

std::string WritePlaces(const PlacesLocation& where, const PlacesList& list) {
    // The target is the user's copy even when the list was read from an installed file. From the
    // first save on, ReadPlaces finds that copy first.
    const std::string& path = where.UserFile;
    if (path.empty()) return "Impossibile scrivere la lista dei luoghi: cartella dei dati sconosciuta.";
    int errorNumber = 0;
    if (qfile::WriteAtomically(path, JoinPlacesText(list.Lines()), nullptr, true, &errorNumber)) return {};
    return qfile::CannotWriteMessage(path, errorNumber);
}

}  // namespace qparams
