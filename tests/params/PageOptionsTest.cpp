/*
 * Checks the page model for the drawing options, where a dial type can uncheck a box as well as
 * enable or disable it. Show applies the type's row to the page, Clicked settles the pair of
 * morning and afternoon hours, and Fill and WriteBack move the boxes between the page and a
 * DialData record. Showing and storing follow separate rules: Show uses the page's DialType, while
 * WriteBack goes by the type in the record.
 */
#include "params/PageOptions.h"

#include "dial/DialData.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using qparams::PageOptions;
namespace op = qparams::options;

// A new record with the defaults for each call, owned by the caller.
std::unique_ptr<DialData> NewDial() {
    auto d = std::make_unique<DialData>();
    SetNewProjectDefaults(*d);
    return d;
}

const std::vector<int> kShownControls = {
    op::kOrizzonte,   op::kCampana,       op::kDrawXyAxes, op::kDrawSubstyle,
    op::kDrawTriangle, op::kExtendLines,  op::kAmHoursOnly, op::kPmHoursOnly,
    op::kMezzore,     op::kDrawReverseData, op::kReverseItalic,
};

// E enabled, D disabled, e enabled and unchecked, d disabled and unchecked, K left as it was.
// Columns: solo linee illuminate, mezzogiorno locale, assi, sustilare, triangolo, estendi,
// mattutine, pomeridiane, mezz'ore, punti misurati, ore residue.
const char* const kExpected[15] = {
    "EEEEEE" "DD" "KKK",  // 0 vertical
    "dDEEEE" "DD" "KKK",  // 1 horizontal
    "EDEEEE" "DD" "KKK",  // 2 polar
    "EDEDEE" "DD" "KKK",  // 3 north equatorial
    "EDEDEE" "DD" "KKK",  // 4
    "eDEEDD" "DD" "KKK",  // 5 analemmatic horizontal
    "EDEEDD" "DD" "KKK",  // 6
    "dDEEEE" "DD" "KKK",  // 7
    "dDEEEE" "DD" "KKK",  // 8
    "EDEEEE" "DD" "KKK",  // 9
    "EDEEEE" "DD" "KKK",  // 10
    "EEEEEE" "DD" "KKK",  // 11 inclined
    "EDEDED" "DD" "KKK",  // 12 single thread
    "DEDDDE" "EE" "KKK",  // 13 shepherd's
    "DEDDDE" "EE" "KKK",  // 14
};

class OptionsEnabling : public ::testing::TestWithParam<int> {};

TEST_P(OptionsEnabling, FollowsTheTable) {
    const int type = GetParam();
    const std::string expected = kExpected[type];
    // Each row has 6 + 2 + 3 = 11 letters, in the order of kShownControls, and this stops the test
    // before a short row is read past its end.
    ASSERT_EQ(expected.size(), kShownControls.size());
    for (bool before : {true, false}) {
        PageOptions page;
        page.DialType = DialKindOf(type);
        // All boxes start checked, otherwise the unchecking asked for by e and d could not be
        // seen.
        for (int id : kShownControls) {
            page.States.Enable(id, before);
            *page.CheckOf(id) = 1;
        }
        ASSERT_TRUE(page.Show());
        for (std::size_t i = 0; i < kShownControls.size(); ++i) {
            const int id = kShownControls[i];
            const char e = expected[i];
            // Enabling and unchecking are tested apart. The first letter of row 5 is e, so
            // kOrizzonte is enabled with value 0; in row 1 it is d, disabled with value 0.
            const bool wantEnabled = e == 'K' ? before : (e == 'E' || e == 'e');
            EXPECT_EQ(page.States.IsEnabled(id), wantEnabled) << "type " << type << ", control " << id;
            EXPECT_EQ(*page.CheckOf(id), (e == 'e' || e == 'd') ? 0 : 1)
                << "type " << type << ", control " << id;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(EveryType, OptionsEnabling, ::testing::Range(0, 15));

TEST(OptionsPage, TypeOutOfRangeChangesNothing) {
    PageOptions page;
    page.DialType = DialKindOf(15);
    // Both starting values would change if a row were used by mistake: row 0 enables kCampana and
    // row 1 unchecks Orizzonte.
    page.Orizzonte = 1;
    page.States.Enable(op::kCampana, false);
    EXPECT_FALSE(page.Show());
    EXPECT_EQ(page.Orizzonte, 1);
    EXPECT_FALSE(page.States.IsEnabled(op::kCampana));
}

TEST(OptionsPage, AnalemmaticUnchecksLitLinesAtEveryShowing) {
    PageOptions page;
    page.DialType = DialKind::HorizontalAnalemmatic;
    page.Orizzonte = 1;
    page.Show();
    EXPECT_EQ(page.Orizzonte, 0);
    // On this type the box stays enabled, so the user can check it after Show. That choice is
    // stored as 1, but the next Show clears it on the page again.
    page.Orizzonte = 1;  // checked again by the user
    auto d = NewDial();
    d->DialType = DialKind::HorizontalAnalemmatic;
    page.WriteBack(*d);
    EXPECT_EQ(d->Orizzonte, 1);
    page.Show();  // shown once more
    EXPECT_EQ(page.Orizzonte, 0);
}

TEST(OptionsPage, MorningAndAfternoonExcludeEachOther) {
    auto d = NewDial();
    d->AmHoursOnly = 1;
    d->PmHoursOnly = 1;
    PageOptions page;
    page.Fill(*d);
    page.DialType = DialKind::ShepherdByDeclination;
    page.Show();
    EXPECT_EQ(page.AmHoursOnly + page.PmHoursOnly, 2) << "both stay until one is clicked";
    // Clicked acts only when the box has just been checked. Clearing one leaves the other as it
    // is, so both may be off, and two that were loaded as 1 stay until one of them is checked.
    page.PmHoursOnly = 0;  // unchecking changes nothing else
    page.Clicked(op::kPmHoursOnly);
    EXPECT_EQ(page.AmHoursOnly, 1);
    page.PmHoursOnly = 1;
    page.Clicked(op::kPmHoursOnly);
    EXPECT_EQ(page.AmHoursOnly, 0);
    page.AmHoursOnly = 1;
    page.Clicked(op::kAmHoursOnly);
    EXPECT_EQ(page.PmHoursOnly, 0);
}

TEST(OptionsPage, HorizontalDialStoresNoLitLinesOnly) {
    auto d = NewDial();
    d->DialType = DialKind::Horizontal;
    PageOptions page;
    page.Fill(*d);
    page.Orizzonte = 1;  // never shown: still stored as 0
    page.WriteBack(*d);
    EXPECT_EQ(d->Orizzonte, 0);
    // The same page is written twice and only the record's type changes. The first write stores 0
    // without clearing the page's own 1, which the second write then stores for the vertical dial.
    d->DialType = DialKind::Vertical;
    page.WriteBack(*d);
    EXPECT_EQ(d->Orizzonte, 1);
}

TEST(OptionsPage, PolarDialKeepsTheNoonLineState) {
    auto d = NewDial();
    d->Campana = 1;
    PageOptions page;
    page.Fill(*d);
    page.DialType = DialKind::Polar;
    // Show disables the box but keeps its value, so the loaded 1 is still there to be written
    // back.
    page.Show();
    EXPECT_FALSE(page.States.IsEnabled(op::kCampana));
    auto back = NewDial();
    back->DialType = DialKind::Polar;
    page.WriteBack(*back);
    EXPECT_EQ(back->Campana, 1);
}

// The control and the record field that must belong together.
struct SwitchCase {
    int id;
    int DialData::*field;
};

class OptionsSwitch : public ::testing::TestWithParam<SwitchCase> {};

TEST_P(OptionsSwitch, EachBoxCarriesItsOwnField) {
    const SwitchCase& c = GetParam();
    auto d = NewDial();
    // The type matters: on a horizontal dial WriteBack stores 0 for Orizzonte, and the kOrizzonte
    // case would fail.
    d->DialType = DialKind::Vertical;
    PageOptions page;
    page.Fill(*d);
    // Starts from all boxes off, whatever the defaults are, so that one 1 is expected in the
    // record.
    for (const auto& box : op::kCheckBoxes) *page.CheckOf(box.Id) = 0;
    *page.CheckOf(c.id) = 1;
    page.WriteBack(*d);
    EXPECT_EQ((*d).*c.field, 1);
    int set = 0;
    for (const auto& box : op::kCheckBoxes) {
        PageOptions back;
        back.Fill(*d);
        // Adds up the boxes as a new page shows them; a sum of 2 would mean that two boxes read
        // the same field.
        set += *back.CheckOf(box.Id);
    }
    EXPECT_EQ(set, 1);
}

// Lists the same 11 controls as kShownControls; a box added to the page needs a row here to be
// tried on its own.
INSTANTIATE_TEST_SUITE_P(
    EveryBox, OptionsSwitch,
    ::testing::Values(SwitchCase{op::kMezzore, &DialData::Mezzore},
                      SwitchCase{op::kCampana, &DialData::Campana},
                      SwitchCase{op::kExtendLines, &DialData::ExtendLines},
                      SwitchCase{op::kOrizzonte, &DialData::Orizzonte},
                      SwitchCase{op::kReverseItalic, &DialData::ReverseItalic},
                      SwitchCase{op::kDrawXyAxes, &DialData::DrawXyAxes},
                      SwitchCase{op::kDrawSubstyle, &DialData::DrawSubstyle},
                      SwitchCase{op::kDrawTriangle, &DialData::DrawTriangle},
                      SwitchCase{op::kDrawReverseData, &DialData::DrawReverseData},
                      SwitchCase{op::kAmHoursOnly, &DialData::AmHoursOnly},
                      SwitchCase{op::kPmHoursOnly, &DialData::PmHoursOnly}));

}  // namespace
