/*
 * Checks how the interface language is picked, from the environment to a message bundle and a help
 * file. Environment variables become an ordered list of candidate locales; the search turns each
 * candidate into a code and paths, and asks a predicate whether a path exists. The code it ends
 * with is then mapped to a language number and a help file. The tests supply both the variables
 * and the predicate, so the outcome depends neither on the desktop's language nor on installed
 * bundles.
 */
#include "app/Languages.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

namespace {

using qlang::Locale;

// Keeps the list's order and its duplicates, since both are part of what is compared. A locale
// without a code becomes "?", so it shows up in the comparison instead of shortening the list.
std::vector<std::string> Codes(const qlang::CandidateList& list) {
    std::vector<std::string> out;
    for (const auto& l : list.Entries()) out.push_back(qlang::Abbreviation(l).value_or("?"));
    return out;
}

// Stands in for getenv: an unset name gives a null pointer, not an empty string. The pointers
// returned point into `env`, which lives only until this function returns, so the list must be
// complete by then.
qlang::CandidateList FromEnv(std::map<std::string, std::string> env) {
    return qlang::CandidatesFromEnvironment([&env](const char* name) -> const char* {
        auto it = env.find(name);
        return it == env.end() ? nullptr : it->second.c_str();
    });
}

struct EnvCase {
    std::map<std::string, std::string> env;
    std::vector<std::string> codes;
};

class CandidatesTest : public ::testing::TestWithParam<EnvCase> {};

TEST_P(CandidatesTest, CandidatesFollowTheEnvironmentInOrder) {
    EXPECT_EQ(Codes(FromEnv(GetParam().env)), GetParam().codes);
}

// Each locale brings two entries, its own code and that of its language's default, even when the
// two are equal, as with ITA, ITA. In the full list the six locales would make twelve entries. ENG
// to ESM are the first nine, the default for Spanish is the tenth and gives way to LOC, and nl_BE
// finds no room.
INSTANTIATE_TEST_SUITE_P(
    Environments, CandidatesTest,
    ::testing::Values(
        // Nothing set, or only the C locale: the system-default entry alone.
        EnvCase{{}, {"LOC"}},
        EnvCase{{{"LANG", "C.UTF-8"}, {"LC_ALL", "POSIX"}}, {"LOC"}},
        // A language, its primary language's default locale, then the neutral entry.
        EnvCase{{{"LANG", "it_IT.UTF-8"}}, {"ITA", "ITA", "LOC"}},
        EnvCase{{{"LANG", "en_GB.UTF-8"}}, {"ENG", "ENU", "LOC"}},
        EnvCase{{{"LANG", "pt_PT"}}, {"PTG", "PTB", "LOC"}},
        // LANGUAGE first (each of its entries), then LC_ALL, LC_MESSAGES, LANG; an entry
        // already listed as passed is not added again.
        EnvCase{{{"LANGUAGE", "cs_CZ:en"},
                 {"LC_ALL", "de_AT.UTF-8"},
                 {"LC_MESSAGES", "cs_CZ.UTF-8"},
                 {"LANG", "it_CH.UTF-8@euro"}},
                {"CSY", "CSY", "ENU", "ENU", "DEA", "DEU", "ITS", "ITA", "LOC"}},
        // A full list: the neutral entry replaces the tenth.
        EnvCase{{{"LANGUAGE", "en_GB:de_AT:fr_BE:it_CH:es_MX:nl_BE"}},
                {"ENG", "ENU", "DEA", "DEU", "FRB", "FRA", "ITS", "ITA", "ESM", "LOC"}}));

// What is refused gives an empty optional: a bare "C", text that is a path, and a region longer
// than two letters. The codeset after "." and the modifier after "@" are dropped, so
// "pt_BR.ISO-8859-1" is read as plain pt and BR.
TEST(LanguagesTest, ParseLocaleRejectsWhatIsNoLocale) {
    EXPECT_FALSE(qlang::ParseLocale("").has_value());
    EXPECT_FALSE(qlang::ParseLocale("C").has_value());
    EXPECT_FALSE(qlang::ParseLocale("../../etc").has_value());
    EXPECT_FALSE(qlang::ParseLocale("it_ITALY").has_value());
    EXPECT_EQ(qlang::ParseLocale("pt_BR.ISO-8859-1"), (Locale{"pt", "BR", false}));
    EXPECT_EQ(qlang::ParseLocale("sr_RS@latin"), (Locale{"sr", "RS", false}));
}

TEST(LanguagesTest, BundlePathIsProgramPathCodeAndExtension) {
    EXPECT_EQ(qlang::BundlePath("/opt/q/quadrelio", "ENU"), "/opt/q/quadrelioENU.mo");
    // Only a dot in the last path component starts an extension: "q.d" is a folder and stays
    // whole, while ".bin" below is cut off before the code is added.
    EXPECT_EQ(qlang::BundlePath("/opt/q.d/quadrelio", "CSY"), "/opt/q.d/quadrelioCSY.mo");
    EXPECT_EQ(qlang::BundlePath("/opt/q/quadrelio.bin", "PTB"), "/opt/q/quadrelioPTB.mo");
}

TEST(LanguagesTest, SearchTakesPreferredFirstThenCandidates) {
    const auto list = FromEnv({{"LANG", "cs_CZ.UTF-8"}});
    std::vector<std::string> tried;
    // The preferred locale gives ENU, which is looked for beside the program and then in the data
    // folder. Both are refused, so the candidates follow, and CSY is found beside the program. The
    // search stops there, which is why `tried` holds three paths and not four.
    auto result = qlang::FindLanguageBundle("/p/quadrelio", Locale{"en", "US", false}, list,
                                            [&](const std::string& path) {
                                                tried.push_back(path);
                                                return path == "/p/quadrelioCSY.mo";
                                            });
    ASSERT_TRUE(result.path.has_value());
    EXPECT_EQ(*result.path, "/p/quadrelioCSY.mo");
    EXPECT_EQ(result.code, "CSY");
    EXPECT_EQ(tried, (std::vector<std::string>{"/p/quadrelioENU.mo", "/p/../share/quadrelio/quadrelioENU.mo",
                                                "/p/quadrelioCSY.mo"}));
}

// Italian is the program's own language: chosen without a bundle of its own, it is what the
// interface gets, whatever the desktop's language has.
TEST(LanguagesTest, ItalianChosenNeedsNoBundleAndKeepsTheDesktopsOut) {
    // The predicate accepts any path without "ITA", so a search that went on to the desktop's
    // language would find a bundle at once. An empty path and exactly two tried names show that it
    // stopped after Italian.
    for (const char* desktop : {"en_US.UTF-8", "cs_CZ.UTF-8", "pt_BR.UTF-8"}) {
        SCOPED_TRACE(desktop);
        const auto list = FromEnv({{"LANG", desktop}});
        std::vector<std::string> tried;
        auto result = qlang::FindLanguageBundle("/p/quadrelio", qlang::PreferredLocale(0), list,
                                                [&](const std::string& path) {
                                                    tried.push_back(path);
                                                    return path.find("ITA") == std::string::npos;  // all but Italian
                                                });
        EXPECT_FALSE(result.path.has_value());
        EXPECT_EQ(result.code, "ITA");
        EXPECT_EQ(qlang::ChoiceForCode(result.code).language, 0);
        EXPECT_EQ(tried, (std::vector<std::string>{"/p/quadrelioITA.mo", "/p/../share/quadrelio/quadrelioITA.mo"}));
    }
    // An Italian bundle beside the program is still taken.
    auto result = qlang::FindLanguageBundle("/p/quadrelio", qlang::PreferredLocale(0), FromEnv({{"LANG", "en_US"}}),
                                            [](const std::string& path) { return path == "/p/quadrelioITA.mo"; });
    ASSERT_TRUE(result.path.has_value());
    EXPECT_EQ(result.code, "ITA");
}

TEST(LanguagesTest, AnInstalledBundleIsFoundInTheDataFolder) {
    const auto list = FromEnv({{"LANG", "pt_BR.UTF-8"}});
    // With no preferred locale the search starts at the first candidate, PTB. The path of the data
    // folder is built as text from the program's folder, so the ".." stays in it and the predicate
    // has to compare it in that form.
    auto result = qlang::FindLanguageBundle("/usr/bin/quadrelio", std::nullopt, list, [](const std::string& path) {
        return path == "/usr/bin/../share/quadrelio/quadrelioPTB.mo";
    });
    ASSERT_TRUE(result.path.has_value());
    EXPECT_EQ(result.code, "PTB");
}

TEST(LanguagesTest, NoBundleLeavesTheLastCodeTried) {
    const auto list = FromEnv({{"LANG", "it_IT.UTF-8"}});
    // The list is ITA, ITA, LOC and each path is refused, so the code left is that of the last
    // entry. LOC has no language of its own in ChoiceForCode and falls to 0, the same as Italian.
    auto result = qlang::FindLanguageBundle("/p/quadrelio", std::nullopt, list,
                                            [](const std::string&) { return false; });
    EXPECT_FALSE(result.path.has_value());
    EXPECT_EQ(result.code, "LOC");
    EXPECT_EQ(qlang::ChoiceForCode(result.code).language, 0);
    EXPECT_STREQ(qlang::ChoiceForCode(result.code).helpFile, "QuadrelioHelp.chm");
}

TEST(LanguagesTest, CandidateWithoutCodeEndsTheSearch) {
    // Built by hand, to place a locale without a code between two that have one. it_IT alone adds
    // two entries, each looked for in two places, which makes the four calls. The search ends at
    // "xyz" with ITA still as its code, and the system default behind it is not reached.
    qlang::CandidateList list;
    list.AddLanguageToList(Locale{"it", "IT", false});
    list.AddLanguageToList(Locale{"xyz", "", false});  // a language with no code
    list.AddSystemDefault();
    int calls = 0;
    auto result = qlang::FindLanguageBundle("/p/quadrelio", std::nullopt, list,
                                            [&](const std::string&) { ++calls; return false; });
    EXPECT_FALSE(result.path.has_value());
    EXPECT_EQ(result.code, "ITA");
    EXPECT_EQ(calls, 4);  // beside the program and in the data folder, twice
}

TEST(LanguagesTest, CodesSelectLanguageAndHelpFile) {
    struct Row { const char* code; int language; const char* help; };
    // PTB has a language number of its own but shares the English help file. Codes outside the
    // four known ones fall to language 0 and the Italian help; the comparison is case-sensitive,
    // so "enu" does as well.
    for (const Row& r : {Row{"ENU", 1, "QuadrelioHelpENU.chm"}, Row{"PTB", 3, "QuadrelioHelpENU.chm"},
                         Row{"ITA", 0, "QuadrelioHelp.chm"}, Row{"CSY", 2, "QuadrelioHelpCSY.chm"},
                         Row{"LOC", 0, "QuadrelioHelp.chm"}, Row{"DEU", 0, "QuadrelioHelp.chm"},
                         Row{"enu", 0, "QuadrelioHelp.chm"}}) {
        EXPECT_EQ(qlang::ChoiceForCode(r.code).language, r.language) << r.code;
        EXPECT_STREQ(qlang::ChoiceForCode(r.code).helpFile, r.help) << r.code;
    }
}

}  // namespace
