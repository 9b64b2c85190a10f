/*
 * Turns the user's language settings into a translation bundle to load, and its code into an
 * interface language. Environment values pass through ParseLocale into a CandidateList,
 * Abbreviation gives a candidate its three-letter code, and BundlePaths turns the code into the
 * file names that FindLanguageBundle offers to its tryLoad callback. ChoiceForCode then maps the
 * resulting code to a language index and help file, and PreferredLocale leads from the index back
 * to a locale. The functions keep no state of their own: the environment and the file loading come
 * in as callbacks.
 */
#include "app/Languages.h"

#include <algorithm>
#include <cctype>

namespace qlang {

namespace {

// Both tables are searched by exact text, so a row needs the case ParseLocale produces: language
// in lower case, territory in upper case.
struct DefaultTerritory {
    const char* language;
    const char* territory;
};

// The territory a neutral language stands for (the system's default sublanguage).
constexpr DefaultTerritory kDefaultTerritories[] = {
    {"it", "IT"}, {"en", "US"}, {"cs", "CZ"}, {"pt", "BR"}, {"de", "DE"}, {"fr", "FR"},
    {"es", "ES"}, {"nl", "NL"}, {"sv", "SE"}, {"da", "DK"}, {"nb", "NO"}, {"no", "NO"},
    {"fi", "FI"}, {"pl", "PL"}, {"ru", "RU"}, {"sk", "SK"}, {"hu", "HU"}, {"el", "GR"},
    {"tr", "TR"}, {"ja", "JP"}, {"zh", "TW"}, {"ko", "KR"}, {"sl", "SI"}, {"hr", "HR"},
    {"ro", "RO"}, {"ca", "ES"}, {"uk", "UA"}, {"bg", "BG"}, {"sr", "RS"}, {"lt", "LT"},
    {"lv", "LV"}, {"et", "EE"}, {"is", "IS"}, {"ga", "IE"}, {"he", "IL"}, {"ar", "SA"},
};

struct KnownCode {
    const char* language;
    const char* territory;
    const char* code;
};

// Three-letter codes of the usual locales.
constexpr KnownCode kCodes[] = {
    {"it", "IT", "ITA"}, {"it", "CH", "ITS"}, {"en", "US", "ENU"}, {"en", "GB", "ENG"},
    {"en", "AU", "ENA"}, {"en", "CA", "ENC"}, {"en", "NZ", "ENZ"}, {"en", "IE", "ENI"},
    {"en", "ZA", "ENS"}, {"cs", "CZ", "CSY"}, {"pt", "BR", "PTB"}, {"pt", "PT", "PTG"},
    {"de", "DE", "DEU"}, {"de", "CH", "DES"}, {"de", "AT", "DEA"}, {"fr", "FR", "FRA"},
    {"fr", "BE", "FRB"}, {"fr", "CA", "FRC"}, {"fr", "CH", "FRS"}, {"es", "ES", "ESN"},
    {"es", "MX", "ESM"}, {"nl", "NL", "NLD"}, {"nl", "BE", "NLB"}, {"sv", "SE", "SVE"},
    {"da", "DK", "DAN"}, {"nb", "NO", "NOR"}, {"no", "NO", "NOR"}, {"fi", "FI", "FIN"},
    {"pl", "PL", "PLK"}, {"ru", "RU", "RUS"}, {"sk", "SK", "SKY"}, {"hu", "HU", "HUN"},
    {"el", "GR", "ELL"}, {"tr", "TR", "TRK"}, {"ja", "JP", "JPN"}, {"zh", "CN", "CHS"},
    {"zh", "TW", "CHT"}, {"ko", "KR", "KOR"}, {"sl", "SI", "SLV"}, {"hr", "HR", "HRV"},
    {"ro", "RO", "ROM"}, {"ca", "ES", "CAT"}, {"uk", "UA", "UKR"},
};

// The language of the program's own texts.
constexpr std::string_view kProgramLanguage = "it";

bool AllAlpha(std::string_view s) {
    return std::all_of(s.begin(), s.end(),
                       [](char c) { return std::isalpha(static_cast<unsigned char>(c)) != 0; });
}

std::string Upper(std::string_view s) {
    std::string out(s);
    for (char& c : out) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return out;
}

std::string Lower(std::string_view s) {
    std::string out(s);
    for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return out;
}

}  // namespace

std::optional<Locale> ParseLocale(std::string_view text) {
    // Drop the code set (".UTF-8") and the modifier ("@euro").
    text = text.substr(0, text.find_first_of(".@"));
    if (text.empty() || text == "C" || text == "POSIX") return std::nullopt;
    std::string_view language = text, territory;
    // The split is at the first separator, so "zh_Hant_TW" leaves "Hant_TW" as territory and is
    // refused below for its length; "en_" leaves an empty one and counts as neutral en.
    if (auto sep = text.find_first_of("_-"); sep != std::string_view::npos) {
        language = text.substr(0, sep);
        territory = text.substr(sep + 1);
    }
    if (language.size() < 2 || language.size() > 3 || !AllAlpha(language)) return std::nullopt;
    if (!territory.empty() && (territory.size() != 2 || !AllAlpha(territory))) return std::nullopt;
    return Locale{Lower(language), Upper(territory), false};
}

Locale ConvertDefaultLocale(const Locale& locale) {
    if (locale.systemDefault || !locale.territory.empty()) return locale;
    for (const auto& d : kDefaultTerritories)
        if (locale.language == d.language) return Locale{locale.language, d.territory, false};
    return locale;
}

Locale PrimaryLanguage(const Locale& locale) {
    if (locale.systemDefault) return locale;
    return Locale{locale.language, "", false};
}

std::optional<std::string> Abbreviation(const Locale& locale) {
    if (locale.systemDefault) return std::string("LOC");
    // A neutral locale takes its default territory first: "en" becomes en/US and gives ENU. A pair
    // outside the table is put together below: bg/BG gives "BG" and "B", so BGB.
    const Locale full = ConvertDefaultLocale(locale);
    for (const auto& k : kCodes)
        if (full.language == k.language && full.territory == k.territory) return std::string(k.code);
    // Other locales: the language's two letters and the territory's first letter.
    if (full.language.size() == 2 && full.territory.size() == 2)
        return Upper(full.language) + full.territory.substr(0, 1);
    // Reached by a neutral language without a default territory, such as "eo", or a three-letter
    // one outside the table. FindLanguageBundle ends its search on it.
    return std::nullopt;
}

bool CandidateList::AddLanguageToList(const Locale& id) {
    if (std::find(entries_.begin(), entries_.end(), id) != entries_.end()) return true;
    if (entries_.size() >= kCapacity) return false;
    entries_.push_back(ConvertDefaultLocale(id));
    if (entries_.size() >= kCapacity) return false;
    // The primary language widens the search: en_GB adds en/GB, then en/US, so the ENU bundle is
    // tried when there is none for ENG.
    entries_.push_back(ConvertDefaultLocale(PrimaryLanguage(id)));
    return true;
}

void CandidateList::AddSystemDefault() {
    // The default entry must come last and must get in, so in a list of ten it takes the tenth
    // place.
    if (entries_.size() >= kCapacity)
        entries_.back() = Locale::SystemDefault();
    else
        entries_.push_back(Locale::SystemDefault());
}

CandidateList CandidatesFromEnvironment(const EnvLookup& getenv) {
    CandidateList list;
    for (const char* name : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = getenv(name);
        if (!value) continue;
        std::string_view rest(value);
        while (true) {
            const auto colon = rest.find(':');
            // Without a colon substr(0, npos) takes the whole rest, which handles the last name
            // before the loop ends. Names ParseLocale refuses are passed over, and a full list
            // ignores further ones, since the result is not looked at.
            if (auto locale = ParseLocale(rest.substr(0, colon))) list.AddLanguageToList(*locale);
            if (colon == std::string_view::npos) break;
            rest = rest.substr(colon + 1);
        }
    }
    list.AddSystemDefault();
    return list;
}

std::string BundlePath(const std::string& programPath, const std::string& code) {
    std::string base = programPath;
    const auto slash = base.find_last_of('/');
    const auto dot = base.find_last_of('.');
    // The dot must lie in the file name and not open it: "/opt/app.d/prog" and "/opt/.prog" stay
    // whole, "/opt/prog.bin" loses ".bin".
    if (dot != std::string::npos && (slash == std::string::npos || dot > slash + 1))
        base.erase(dot);
    return base + code + ".mo";
}

std::vector<std::string> BundlePaths(const std::string& programPath, const std::string& code) {
    const std::string beside = BundlePath(programPath, code);
    const auto slash = beside.find_last_of('/');
    // The folder keeps its slash. For "/opt/q/prog" and ENU the second path is
    // "/opt/q/../share/quadrelio/progENU.mo"; without a slash in the program path it is relative
    // to the current folder.
    const std::string folder = slash == std::string::npos ? std::string() : beside.substr(0, slash + 1);
    const std::string name = slash == std::string::npos ? beside : beside.substr(slash + 1);
    return {beside, folder + "../share/quadrelio/" + name};
}

BundleSearch FindLanguageBundle(const std::string& programPath, const std::optional<Locale>& preferred,
                                const CandidateList& candidates,
                                const std::function<bool(const std::string& path)>& tryLoad) {
    BundleSearch result;
    // Looks for the bundle of `locale`; false when the search ends (a bundle loaded, or no code).
    const auto goOn = [&](const Locale& locale) {
        const auto code = Abbreviation(locale);
        if (!code) return false;
        // Stored before loading, so a failed search still reports the last code tried; after an
        // environment list run to its end that is LOC.
        result.code = *code;
        for (const std::string& path : BundlePaths(programPath, *code)) {
            if (tryLoad(path)) {
                result.path = path;
                return false;
            }
        }
        return true;
    };
    if (preferred) {
        if (!goOn(*preferred)) return result;
        // The program's own texts are Italian: Italian chosen needs no bundle, and the desktop's
        // language must not come back in its place.
        if (preferred->language == kProgramLanguage) return result;
    }
    for (const auto& candidate : candidates.Entries())
        if (!goOn(candidate)) return result;
    return result;
}

LanguageChoice ChoiceForCode(std::string_view code) {
    // The indexes must agree with PreferredLocale: 3 gives pt/BR, Abbreviation makes it PTB, and
    // this returns 3 again. Portuguese has the English help file.
    if (code == "ENU") return {1, "QuadrelioHelpENU.chm"};
    if (code == "PTB") return {3, "QuadrelioHelpENU.chm"};
    if (code == "ITA") return {0, "QuadrelioHelp.chm"};
    if (code == "CSY") return {2, "QuadrelioHelpCSY.chm"};
    return {0, "QuadrelioHelp.chm"};
}

Locale PreferredLocale(int language) {
    switch (language) {
        case 1: return Locale{"en", "US", false};
        case 2: return Locale{"cs", "CZ", false};
        case 3: return Locale{"pt", "BR", false};
        default: return Locale{"it", "IT", false};
    }
}

}  // namespace qlang
