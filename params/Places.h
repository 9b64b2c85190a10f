#pragma once
// The list of places in "places.txt": single-byte text, one place per line, each line ended by
// CR LF (LF alone is read too), no header. A line is name|latitude|longitude with the angles as "%03d:%02d:%02d" followed
// by a hemisphere letter: N or S for the latitude, E or O (ovest, west) for the longitude, e.g.
//   Roma|041:53:24N|012:29:32E
// The list in memory keeps every line, in the file's order, byte for byte (also lines that are no
// place); a place is found by its name exactly.
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace qparams {

inline constexpr std::size_t kMaxPlaceNameLength = 50;

// ---- file text -----------------------------------------------------------------------------
// Splits the file's bytes into lines at each CR LF or LF. An empty text gives no line; a final
// line end adds no empty line; a last line without one is a line like the others.
std::vector<std::string> SplitPlacesText(std::string_view bytes);
// Every line followed by CR LF.
std::string JoinPlacesText(const std::vector<std::string>& lines);

// ---- one line ------------------------------------------------------------------------------
// The name shown for a line: the text before its first "|" (empty when it has none).
std::string PlaceNameOf(std::string_view line);
// The latitude and longitude texts of a line (between the first and second "|", and after the
// second), with their hemisphere letters. False when the line has fewer than two "|".
bool PlaceAnglesOf(std::string_view line, std::string& latitude, std::string& longitude);

// The hemisphere letter of a place angle: true when it makes the angle negative in DialData's
// convention (S for the latitude; E for the longitude, which is west positive). Accepts N/S for
// latitudes and E/O (and W) for longitudes, in either case; nullopt for any other letter.
std::optional<bool> HemisphereIsNegative(char letter, bool latitude);

// A place angle text "ddd:mm:ss" + letter, split into its d:m:s text (without the letter) and
// whether the angle is negative. False when the text is empty or the letter is not one of the
// axis' letters. The digits are not checked here (the pages validate them).
bool SplitPlaceAngle(std::string_view text, bool latitude, std::string& dms, bool& negative);

// Builds a line "%s|%s%s|%s%s": name (a single blank when empty), latitude d:m:s text and "N" or
// "S", longitude d:m:s text and "O" (west) or "E".
std::string PlaceEntry(std::string_view name, std::string_view latitudeDms, bool south,
                       std::string_view longitudeDms, bool west);
// "%03d:%02d:%02d" of the magnitude of an angle, split with DegreesToDms.
std::string FormatDmsMagnitude(double degrees);

// Empty when the name can be stored; otherwise the message to show. A name may not hold "|",
// CR or LF (they would break the file) nor be longer than 50 characters.
std::string CheckPlaceName(std::string_view name);

// ---- the list ------------------------------------------------------------------------------
class PlacesList {
public:
    PlacesList() = default;
    explicit PlacesList(std::vector<std::string> lines) : lines_(std::move(lines)) {}

    const std::vector<std::string>& Lines() const { return lines_; }
    // The names as the list box shows them: sorted without regard to case (stable).
    std::vector<std::string> Names() const;
    // Index of the first line whose name is exactly `name`; -1 when there is none.
    int Find(std::string_view name) const;
    // Removes the first line named `name`. False when there is none.
    bool Remove(std::string_view name);
    // Removes the first line named `name` and appends `line` at the end (an edited place moves to
    // the end of the file). False, and nothing changed, when there is no such line.
    bool Replace(std::string_view name, std::string line);
    void Add(std::string line) { lines_.push_back(std::move(line)); }

private:
    std::vector<std::string> lines_;
};

// ---- the file ------------------------------------------------------------------------------
// Where the list lives: the user's own copy (read and written) and the copy installed with the
// program (read when the user has none, never written).
struct PlacesLocation {
    std::string UserFile;
    std::vector<std::string> InstalledFiles;  // tried in order
};

// The user's copy in $XDG_DATA_HOME/quadrelio/places.txt (or ~/.local/share/quadrelio), the
// installed copies in `programDir`/../share/quadrelio/places.txt and `programDir`/places.txt.
// The variables come from `environment` (a table in tests, which never change their own).
PlacesLocation DefaultPlacesLocation(const std::string& programDir);
PlacesLocation DefaultPlacesLocation(const std::string& programDir,
                                     const std::function<const char*(const char* name)>& environment);

struct PlacesReadResult {
    bool Found = false;   // a file was read
    std::string Path;     // the file read
    std::string Error;    // not empty when a file exists but could not be read
};

// Reads the whole list. No file at all gives an empty list (no lines). A file that exists but
// cannot be read gives an empty list and an error message.
PlacesReadResult ReadPlaces(const PlacesLocation& where, PlacesList& list);

// Writes the list to the user's copy through a temporary file in the same folder and a rename,
// creating the folder when needed. Returns an empty string, or the message to show.
std::string WritePlaces(const PlacesLocation& where, const PlacesList& list);

}  // namespace qparams
