#pragma once
// Interface languages: the candidate list built from the environment, the three-letter codes
// that name language bundles, the bundle search, and what a loaded code selects (interface
// language index and help file). No wx.
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace qlang {

// A locale: a language ("it") with its territory ("IT"), a neutral language (territory
// empty), or the system-default entry.
struct Locale {
    std::string language;
    std::string territory;
    bool systemDefault = false;

    static Locale SystemDefault() { return Locale{"", "", true}; }
    bool operator==(const Locale&) const = default;
};

// "it_IT.UTF-8@euro" -> it/IT; "en" -> en (neutral). Empty, "C", "POSIX" and malformed
// values give nothing.
std::optional<Locale> ParseLocale(std::string_view text);

// The full locale of a neutral language (its default territory: en -> en_US, pt -> pt_BR);
// a locale with a territory, or the system default, is returned unchanged.
Locale ConvertDefaultLocale(const Locale& locale);

// The primary language of a locale with a neutral territory (it_CH -> it).
Locale PrimaryLanguage(const Locale& locale);

// The three-letter code of a locale ("ITA", "ENU", "ENG", "CSY", "PTB", ...): "LOC" for the
// system-default entry. Nothing when it cannot be told.
std::optional<std::string> Abbreviation(const Locale& locale);

// At most ten candidate languages, in order of preference.
class CandidateList {
public:
    static constexpr std::size_t kCapacity = 10;

    // Adds `id` and its primary language's default locale. Returns false when the list was
    // full or became full on the way; true when added or already present (only `id` itself
    // is compared).
    bool AddLanguageToList(const Locale& id);
    // Appends the system-default entry; on a full list it replaces the last entry.
    void AddSystemDefault();

    const std::vector<Locale>& Entries() const { return entries_; }
    bool Empty() const { return entries_.empty(); }

private:
    std::vector<Locale> entries_;
};

using EnvLookup = std::function<const char*(const char* name)>;

// The candidate list of the user's environment: the languages of LANGUAGE (a colon-separated
// list), LC_ALL, LC_MESSAGES and LANG, in this order, each followed by its primary language,
// then the system-default entry.
CandidateList CandidatesFromEnvironment(const EnvLookup& getenv);

// The bundle of `code` for the program at `programPath`: the path without the program file's
// extension (if it has one), then the code and ".mo". quadrelio + ENU -> quadrelioENU.mo.
std::string BundlePath(const std::string& programPath, const std::string& code);
// Where the bundle of `code` is looked for, in order: beside the program (BundlePath, the build
// tree), then in the installed data folder "../share/quadrelio/" from the program's folder.
std::vector<std::string> BundlePaths(const std::string& programPath, const std::string& code);

struct BundleSearch {
    std::optional<std::string> path;  // the bundle that loaded, if any
    std::string code;                 // code of that bundle, or of the last candidate tried
};

// Tries `preferred` first (when given), then every candidate in order: builds the bundle path
// of each code and asks `tryLoad` to load it; the first that loads ends the search. A
// candidate without a code ends the search without a bundle, keeping the code tried before. A
// preferred Italian without a bundle ends it too, with its code: the program's own texts.
BundleSearch FindLanguageBundle(const std::string& programPath, const std::optional<Locale>& preferred,
                                const CandidateList& candidates,
                                const std::function<bool(const std::string& path)>& tryLoad);

// What a language code selects.
struct LanguageChoice {
    int language;          // 0 Italian, 1 English, 2 Czech, 3 Portuguese (Brazil)
    const char* helpFile;  // file name of the help file beside the program
};
LanguageChoice ChoiceForCode(std::string_view code);

// The preferred locale of each language command (Italian, English, Czech, Portuguese).
Locale PreferredLocale(int language);

}  // namespace qlang
