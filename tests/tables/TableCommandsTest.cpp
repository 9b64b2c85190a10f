// The table commands behind their interface: the guard, the order of the clipboard steps, the
// command map, the decimal separator of the user's locale.
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "tables/DecimalSeparator.h"
#include "tables/TableCommands.h"
#include "tests/dial/TestDial.h"

namespace {

using namespace qtables;

// Written out one by one because the ids are neither contiguous nor in order; 32787, for one,
// falls in a gap and must map to no command.
constexpr int kTableCommandIds[22] = {32778, 32784, 32779, 32785, 32780, 32786, 32798, 32799,
                                      32810, 32811, 32836, 32840, 32837, 32841, 32838, 32842,
                                      32839, 32843, 32788, 32789, 32844, 32845};

// Stands in for the real windows and clipboard. The order of calls is kept in `calls`, and the
// clipboard starts as "previous" so that a test can tell an untouched clipboard from one that was
// written to.
struct RecordingUi : TableCommandUi {
    std::vector<std::string> calls;
    std::string shownText, shownTitle, clipboard = "previous";
    bool clipboardOpens = true;
    std::string separator = ".";

    void ShowParametersFirst() override { calls.push_back("guard"); }
    void ShowTable(const std::string& text, const std::string& title, Family) override {
        calls.push_back("show");
        shownText = text;
        shownTitle = title;
    }
    // The attempt is recorded before the answer is given, so a clipboard that refuses to open
    // still leaves "open" in the list.
    bool OpenClipboard() override {
        calls.push_back("open");
        return clipboardOpens;
    }
    void PutOnClipboardAndClose(const std::string& text) override {
        calls.push_back("put");
        clipboard = text;
    }
    // Leaves no entry in `calls`, so the expected lists need not mention when the separator is
    // asked for.
    std::string DecimalSeparator() override { return separator; }
};

std::unique_ptr<DialData> Computed() {
    return qtest::TestDial().Defined();
}

TEST(TableCommands, EveryCommandRefusesADialWithoutParameters) {
    auto dial = std::make_unique<DialData>();
    std::set<std::pair<int, int>> seen;
    for (int id : kTableCommandIds) {
        // The result is dereferenced below, so a missing mapping has to stop the test here with
        // ASSERT rather than EXPECT.
        const auto command = TableCommandOf(id);
        ASSERT_TRUE(command) << id;
        seen.insert({static_cast<int>(command->family), static_cast<int>(command->form)});
        // A fresh recorder for each id keeps the expected list at exactly one "guard".
        RecordingUi ui;
        RunTableCommand(*command, dial.get(), false, ui);
        EXPECT_EQ(ui.calls, std::vector<std::string>{"guard"}) << id;
        EXPECT_EQ(ui.clipboard, "previous");
    }
    // A set drops duplicates, so 22 entries from 22 ids mean that no two commands share a pair.
    EXPECT_EQ(seen.size(), 22u);  // every (family, form) once
    EXPECT_FALSE(TableCommandOf(32787));
}

TEST(TableCommands, WindowCommandHandsTextAndTitleOver) {
    auto dial = Computed();
    RecordingUi ui;
    RunTableCommand({Family::French, Form::Window}, dial.get(), false, ui);
    EXPECT_EQ(ui.calls, std::vector<std::string>{"show"});
    EXPECT_EQ(ui.shownTitle, "Linee Orarie Francesi");
    EXPECT_EQ(ui.shownText, *BuildTable(Family::French, Form::Window, *dial, {}));
    // The interface language's texts reach the title and the table.
    RunTableCommand({Family::French, Form::Window}, dial.get(), true, ui,
                    [](const char* italian) { return std::string(italian) == "Linee Orarie Francesi"
                                                          ? std::string("French hour lines")
                                                          : std::string(italian); });
    // The same recorder is used again: the second run overwrites the text and title but appends to
    // `calls`, which is why the call list is checked only after the first run.
    EXPECT_EQ(ui.shownTitle, "French hour lines");
    EXPECT_NE(ui.shownText.find("azimut"), std::string::npos);
}

// Months' short names with letters of two bytes are padded by letters, so the window's columns
// stay lined up.
TEST(TableCommands, CzechMonthMarksStayWholeAndLinedUp) {
    auto dial = Computed();
    const Texts czech = [](const char* italian) {
        const std::string it = italian;
        // A hex escape runs on while hex digits follow. Here "n", and "j" below, end it; a month
        // name going on with a letter from a to f would need the literal split in two.
        if (it == "feb") return std::string("\xC3\xBAno");
        if (it == "ott") return std::string("\xC5\x99\xC3\xADj");
        return it;
    };
    const std::string window = *BuildTable(Family::Lemniscate, Form::Window, *dial, {}, czech);
    // Five spaces and "1-gen" make ten letters, as do four spaces and the February mark of day 11,
    // though the latter takes eleven bytes. Padding by bytes would leave it one column short.
    EXPECT_NE(window.find("|     1-gen\t|    11-gen\t|    21-gen\t|     1-\xC3\xBAno\t|    11-\xC3\xBAno\t|"),
              std::string::npos);
    EXPECT_NE(window.find("|    21-set\t|     1-\xC5\x99\xC3\xADj\t|"), std::string::npos);
    // The clipboard form has no padding, so here the marks must stand directly between tabs.
    const std::string clip = *BuildTable(Family::Lemniscate, Form::Clipboard, *dial, {}, czech);
    EXPECT_NE(clip.find("\t\t1-\xC5\x99\xC3\xADj\t\t11-\xC5\x99\xC3\xADj\t"), std::string::npos);
}

TEST(TableCommands, ClipboardGetsTheTableBuiltBeforeItIsOpened) {
    auto dial = Computed();
    RecordingUi ui;
    ui.separator = ',';
    RunTableCommand({Family::French, Form::Clipboard}, dial.get(), false, ui);
    // Neither "show" nor "guard" may appear: a clipboard command on a computed dial opens no
    // window.
    EXPECT_EQ(ui.calls, (std::vector<std::string>{"open", "put"}));
    TableOptions comma;
    comma.decimalSeparator = ',';
    // The expected table is built with the comma set explicitly, so this also checks that the
    // separator given by the interface reaches the table's options.
    EXPECT_EQ(ui.clipboard, *BuildTable(Family::French, Form::Clipboard, *dial, comma));

    RecordingUi closed;
    closed.clipboardOpens = false;
    RunTableCommand({Family::French, Form::Clipboard}, dial.get(), false, closed);
    // When opening fails the run must end there: no "put" follows, and the previous content stays.
    EXPECT_EQ(closed.calls, std::vector<std::string>{"open"});
    EXPECT_EQ(closed.clipboard, "previous");
}

TEST(TableFamilies, NamesAndHelpTopics) {
    EXPECT_EQ(FamilyNamed("french"), Family::French);
    EXPECT_EQ(FamilyNamed("eot"), Family::EquationOfTime);
    // The lookup is case-sensitive and gives an empty result for an unknown name.
    EXPECT_FALSE(FamilyNamed("French"));
    EXPECT_STREQ(InfoOf(Family::French).helpTopic, "html\\Visualizza.htm#francesi");
    EXPECT_STREQ(InfoOf(Family::Lemniscate).helpTopic, "html\\Visualizza.htm#lemniscata");
    EXPECT_STREQ(InfoOf(Family::Elevation).helpTopic, "html\\Visualizza.htm#elevazione");
    // This topic is the bare page, without the anchor after "#" that the other topics here have.
    EXPECT_STREQ(InfoOf(Family::EquationOfTime).helpTopic, "html\\Visualizza.htm");
}

TEST(DecimalSeparator, FirstCharacterOfTheLocalesAnswer) {
    struct Case {
        const char* answer;
        bool utf8;
        const char* separator;
    };
    // In UTF-8 the first byte tells the length: E2 announces three bytes, so the bullet is kept
    // and the "x" after it dropped. C2 announces two, so alone it is incomplete and the point is
    // used instead. Without UTF-8 the single byte B7 also falls back to the point, while ASCII
    // answers pass through.
    for (const Case& c : {Case{",", true, ","}, Case{".", true, "."}, Case{"", true, "."},
                          Case{"\xC2\xB7", true, "\xC2\xB7"},          // middle dot
                          Case{"\xD9\xAB", true, "\xD9\xAB"},          // Arabic separator
                          Case{"\xE2\x80\xA2x", true, "\xE2\x80\xA2"},  // bullet, first character only
                          Case{"\xC2", true, "."},                 // cut short
                          Case{"\xC2\x85", true, "."},             // a C1 control
                          Case{"\xB7", false, "."}, Case{",x", true, ","}})
        EXPECT_EQ(SeparatorFromAnswer(c.answer, c.utf8), c.separator) << c.answer;
}

// A name the system does not know must give the point as well, not an error or an empty separator.
TEST(DecimalSeparator, ALocaleWithoutOneGivesThePoint) {
    EXPECT_EQ(LocaleDecimalSeparator("C"), ".");
    EXPECT_EQ(LocaleDecimalSeparator("no_SUCH.locale"), ".");
}

}  // namespace
