// The print job as data: which sections a confirmed dialog chooses and which page prints what.
#include <gtest/gtest.h>

#include "print/PrintJob.h"

namespace {

using qprint::BoxIndex;
using qprint::BoxValues;
using qprint::Sections;

// Value-initialised, so every box not named stays clear; the result can be compared whole with a
// dialog's values.
BoxValues Boxes(std::initializer_list<int> boxes) {
    BoxValues values{};
    for (int b : boxes) values[BoxIndex(b)] = 1;
    return values;
}

// The upper bound of 100 only has to exceed the number of sections, because a range running past
// the last page is cut there.
std::vector<int> AllPages(const Sections& s) { return qprint::SectionsOfPages(s, 1, 100); }

struct JobCase {
    const char* name;
    std::vector<int> boxes;
    int dialType;
    // Page n prints the section at pages[n - 1]; unchosen sections take no page number.
    std::vector<int> pages;  // sections, in page order
};

TEST(PrintJob, ConfirmedBoxesGiveOnePagePerSectionInSectionOrder) {
    const JobCase cases[] = {
        {"defaults", {1268, 1031, 1032, 1040}, 0, {0, 1, 2, 3}},
        {"lemniscate box alone", {1045}, 0, {15, 16, 17, 18}},
        {"single-thread: a solstice box brings its zodiac table", {1040}, 12, {3, 4}},
        {"single-thread: every pair", {1041, 1264}, 12, {5, 6, 23, 24}},
        {"other types: the solstice table alone", {1040}, 0, {3}},
        {"order of sections, not of boxes", {1280, 1268, 1040}, 1, {0, 3, 25}},
        {"nothing", {}, 0, {}},
    };
    for (const JobCase& c : cases) {
        BoxValues values{};
        for (int b : c.boxes) values[BoxIndex(b)] = 1;
        // The dial type matters here: box 1040 gives section 3 alone on type 0, but 3 and 4 on
        // type 12.
        const Sections s = qprint::SectionsFromBoxes(values, DialKindOf(c.dialType));
        EXPECT_EQ(AllPages(s), c.pages) << c.name;
        EXPECT_EQ(qprint::PageCount(s), static_cast<int>(c.pages.size())) << c.name;
    }
}

TEST(PrintJob, InitialSectionsAreSheetDialGnomonAndFrenchTable) {
    EXPECT_EQ(AllPages(qprint::InitialSections()), (std::vector<int>{0, 1, 2, 3}));
    // The dialog opens with the four boxes of those sections checked.
    EXPECT_EQ(qprint::BoxValuesFromSections(qprint::InitialSections()), Boxes({1268, 1031, 1032, 1040}));
}

// Box 1045 chooses sections 15 to 18 together, yet on the way back 15 alone decides whether it is
// checked.
TEST(PrintJob, LemniscateBoxReadsSectionFifteenOnly) {
    Sections s{};
    s[16] = s[17] = s[18] = 1;
    EXPECT_EQ(qprint::BoxValuesFromSections(s)[BoxIndex(1045)], 0);
    s[15] = 1;
    EXPECT_EQ(qprint::BoxValuesFromSections(s)[BoxIndex(1045)], 1);
}

TEST(PrintJob, PageRangeSelectsByPosition) {
    // The chosen sections are 0, 3 and 25, so page 2 is section 3, page 3 is section 25 and page 4
    // does not exist; the range 3 to 9 yields just 25.
    const Sections s = qprint::SectionsFromBoxes(Boxes({1268, 1040, 1280}), DialKind::Vertical);
    EXPECT_EQ(qprint::SectionsOfPages(s, 2, 2), std::vector<int>{3});
    EXPECT_EQ(qprint::SectionOfPage(s, 3), 25);
    EXPECT_EQ(qprint::SectionOfPage(s, 4), std::nullopt);
    EXPECT_EQ(qprint::SectionsOfPages(s, 3, 9), std::vector<int>{25});
}

TEST(PrintJob, EveryBoxStandsForItsSections) {
    // Each of the 23 boxes chooses at least one section and no section has two boxes.
    for (int b : qprint::kBoxValueOrder) {
        BoxValues values{};
        values[BoxIndex(b)] = 1;
        EXPECT_GE(qprint::PageCount(qprint::SectionsFromBoxes(values, DialKind::Vertical)), 1) << b;
        // Comparing the whole array also catches a second box coming back checked. The trip is
        // made with the vertical kind, where 1040 chooses only its own section 3.
        EXPECT_EQ(qprint::BoxValuesFromSections(qprint::SectionsFromBoxes(values, DialKind::Vertical)), values) << b;
    }
}

}  // namespace
