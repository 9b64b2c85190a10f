/*
 * Checks a page model that sits between a DialData record and the date-line controls. The enabling
 * tests set the dial type and a starting state, call Show and read States. The data tests load a
 * record with Fill, edit or keep the page's members and store them with WriteBack. The range tests
 * set members directly and read the message that Leave returns, which is empty when the values
 * pass. Today's date is an argument of Fill, so the results do not depend on the clock.
 */
#include "params/PageDateLines.h"

#include "dial/DialData.h"
#include "params/SheetModel.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>
#include <string>
#include <vector>

namespace {

using qparams::CivilDate;
using qparams::PageDateLines;
namespace dl = qparams::datelines;

// Gives each caller its own record with the project defaults applied, so edits made in one test
// cannot reach another.
std::unique_ptr<DialData> NewDial() {
    auto d = std::make_unique<DialData>();
    SetNewProjectDefaults(*d);
    return d;
}

const CivilDate kToday{2026, 12, 12};

// ---- enabling by dial type ----

const std::vector<int> kShownControls = {
    dl::kEquinozi,  dl::kSolstizi, dl::kAltre,     dl::kFromJanuary, dl::kFromDecember,
    dl::kEllipse,   dl::kRectangle, dl::kXMinimo,  dl::kYMinimo,     dl::kXMassimo,
    dl::kYMassimo,  dl::kCentroX,  dl::kCentroY,   dl::kRotazione,   dl::kSetP1,
    dl::kSetP2,     dl::kAdditionalDate, dl::kDate,
};

// E enabled, D disabled, K left as it was: equinoxes, solstices, others, the hidden group of the
// single-thread dial (13 controls), the extra date's box and picker.
const char* const kExpected[15] = {
    "EEE" "DDDDDDDDDDDDD" "KK",  // 0
    "EEE" "DDDDDDDDDDDDD" "KK",  // 1
    "EEE" "DDDDDDDDDDDDD" "KK",  // 2
    "EEE" "DDDDDDDDDDDDD" "KK",  // 3
    "EEE" "DDDDDDDDDDDDD" "KK",  // 4
    "EDD" "DDDDDDDDDDDDD" "KK",  // 5 analemmatic
    "EDD" "DDDDDDDDDDDDD" "KK",  // 6
    "EEE" "DDDDDDDDDDDDD" "KK",  // 7
    "EEE" "DDDDDDDDDDDDD" "KK",  // 8
    "EEE" "DDDDDDDDDDDDD" "KK",  // 9
    "EEE" "DDDDDDDDDDDDD" "KK",  // 10
    "EEE" "DDDDDDDDDDDDD" "KK",  // 11
    "DDD" "EEEEEEEEEEEEE" "KK",  // 12 single thread
    "DDD" "DDDDDDDDDDDDD" "KK",  // 13 shepherd's
    "DDD" "DDDDDDDDDDDDD" "KK",  // 14
};

// The parameter is the dial type number, used directly as the row index into kExpected.
class DateLinesEnabling : public ::testing::TestWithParam<int> {};

TEST_P(DateLinesEnabling, FollowsTheTable) {
    const int type = GetParam();
    // The adjacent literals of a row join into one string of 3 + 13 + 2 = 18 letters, one per
    // control. The size check below keeps expected[i] inside the string when a control is added.
    const std::string expected = kExpected[type];
    ASSERT_EQ(expected.size(), kShownControls.size());
    // Two passes are needed to tell K from E and D: E and D must give the same result from either
    // start, while K must follow the start. For type 12, kFromJanuary ends enabled in both passes,
    // but kDate ends as it began.
    for (bool before : {true, false}) {
        PageDateLines page;
        page.DialType = DialKindOf(type);
        page.Equinozi = page.Solstizi = page.Altre = page.AdditionalDate = 1;
        for (int id : kShownControls) page.States.Enable(id, before);
        ASSERT_TRUE(page.Show());
        for (std::size_t i = 0; i < kShownControls.size(); ++i) {
            const bool want = expected[i] == 'K' ? before : expected[i] == 'E';
            EXPECT_EQ(page.States.IsEnabled(kShownControls[i]), want)
                << "type " << type << ", control " << kShownControls[i];
        }
        EXPECT_EQ(page.Equinozi + page.Solstizi + page.Altre + page.AdditionalDate, 4)
            << "disabling keeps the stored states";
    }
}

// The end of Range is excluded, so the types run from 0 to 14 and match the 15 rows.
INSTANTIATE_TEST_SUITE_P(EveryType, DateLinesEnabling, ::testing::Range(0, 15));

TEST(DateLinesPage, TypeOutOfRangeChangesNothing) {
    PageDateLines page;
    page.DialType = DialKindOf(15);
    // The starting state is the reverse of row 0, which would enable kSolstizi and disable
    // kRotazione, so applying that row by mistake would show. kRotazione is not set here because
    // controls start enabled.
    page.States.Enable(dl::kSolstizi, false);
    EXPECT_FALSE(page.Show());
    EXPECT_FALSE(page.States.IsEnabled(dl::kSolstizi));
    EXPECT_TRUE(page.States.IsEnabled(dl::kRotazione));
}

// ---- the extra date ----

struct DateCase {
    // Day and month as stored in the record; a 0 in either means that no date is set.
    int day, month;
    CivilDate today;
    CivilDate shown;
};

class ExtraDate : public ::testing::TestWithParam<DateCase> {};

TEST_P(ExtraDate, ShownAndBack) {
    const DateCase& c = GetParam();
    auto d = NewDial();
    d->AdditionalDay = c.day;
    d->AdditionalMonth = c.month;
    PageDateLines page;
    page.Fill(*d, c.today);
    EXPECT_EQ(page.Date.Year, c.shown.Year);
    EXPECT_EQ(page.Date.Month, c.shown.Month);
    EXPECT_EQ(page.Date.Day, c.shown.Day);
    // WriteBack stores the date on show, not the one loaded. A record with day 0 and month 8
    // therefore comes back as 12 December when that is today.
    page.WriteBack(*d);
    EXPECT_EQ(d->AdditionalDay, c.shown.Day);
    EXPECT_EQ(d->AdditionalMonth, c.shown.Month);
}

// The year is today's unless 29 February needs a leap year. 2026 moves on to 2028, while 2028 is
// kept even though 1 March is already past the date. 2100 is divisible by 100 but not by 400, so
// it is no leap year and the result is 2104.
INSTANTIATE_TEST_SUITE_P(
    Table, ExtraDate,
    ::testing::Values(DateCase{15, 8, {2026, 12, 12}, {2026, 8, 15}},
                      // 29 February stays 29 February: shown in the next leap year.
                      DateCase{29, 2, {2026, 12, 12}, {2028, 2, 29}},
                      DateCase{29, 2, {2028, 3, 1}, {2028, 2, 29}},
                      DateCase{29, 2, {2100, 1, 1}, {2104, 2, 29}},
                      DateCase{28, 2, {2026, 12, 12}, {2026, 2, 28}},
                      // No day or month: today.
                      DateCase{0, 8, {2026, 12, 12}, {2026, 12, 12}},
                      DateCase{3, 0, {2026, 12, 12}, {2026, 12, 12}}));

TEST(DateLinesPage, PickedDateComesBackAsDayAndMonth) {
    auto d = NewDial();
    PageDateLines page;
    page.Fill(*d, kToday);
    // The year 1999 has no counterpart in the two fields checked, so a picked year must not
    // disturb the day or month.
    page.Date = CivilDate{1999, 8, 15};
    page.WriteBack(*d);
    EXPECT_EQ(d->AdditionalDay, 15);
    EXPECT_EQ(d->AdditionalMonth, 8);
}

TEST(DateLinesPage, TheSheetKeeps29February) {
    auto d = NewDial();
    d->AdditionalDay = 29;
    d->AdditionalMonth = 2;
    qparams::SheetModel sheet;
    // Takes the same round trip through the whole sheet, which has to hand today's date on. 2026
    // has no 29 February, so a date built with the current year would lose the day.
    sheet.Fill(*d, {}, kToday);
    sheet.WriteBack(*d);
    EXPECT_EQ(d->AdditionalDay, 29);
    EXPECT_EQ(d->AdditionalMonth, 2);
}

// ---- the hidden fields of the single-thread dial ----

TEST(DateLinesPage, HiddenFieldsAreCarried) {
    auto d = NewDial();
    d->Data1A12 = 1;
    d->Ellisse = 1;
    d->Rotazione = -37.5;
    d->XMinimo = 1;
    d->XMassimo = 2;
    d->YMinimo = 3;
    d->YMassimo = 4;
    d->CentroX = -5;
    d->CentroY = -6;
    PageDateLines page;
    page.Fill(*d, kToday);
    // Writing to a second record means the checks cannot just read back what was set on d. The
    // limits and the centre all have different values, so two swapped fields would show.
    auto back = NewDial();
    page.WriteBack(*back);
    EXPECT_EQ(back->Data1A12, 1);
    EXPECT_EQ(back->Ellisse, 1);
    EXPECT_EQ(back->Rotazione, -37.5);
    EXPECT_EQ(back->XMinimo, 1);
    EXPECT_EQ(back->XMassimo, 2);
    EXPECT_EQ(back->YMinimo, 3);
    EXPECT_EQ(back->YMassimo, 4);
    EXPECT_EQ(back->CentroX, -5) << "the centre has no range";
    EXPECT_EQ(back->CentroY, -6);
}

// The pointer to member lets one test body set any of the page's double fields. An empty message
// means the value is accepted.
struct RangeCase {
    double PageDateLines::*field;
    double value;
    const char* message;
};

class HiddenRange : public ::testing::TestWithParam<RangeCase> {};

TEST_P(HiddenRange, Checked) {
    const RangeCase& c = GetParam();
    // The page is not filled, so the other fields keep their initial values. Those must pass the
    // checks too, or the cases that expect an empty message would fail.
    PageDateLines page;
    page.*c.field = c.value;
    EXPECT_EQ(page.Leave(), c.message);
}

// NaN compares false with both bounds, so a check that only asks whether the value is below or
// above the range would accept it. The NaN cases require the prompt.
const double kNaN = std::numeric_limits<double>::quiet_NaN();
const char* const kRotationPrompt = "Digitare un numero compreso tra -180 e 180.";
const char* const kLimitPrompt = "Digitare un numero compreso tra 0 e 10000000000.";

// Both ends of a range are allowed: 180, -180 and 1e10 pass, while 180.5, 1.5e10 and -0.001 do
// not.
INSTANTIATE_TEST_SUITE_P(
    Table, HiddenRange,
    ::testing::Values(RangeCase{&PageDateLines::Rotazione, 180, ""},
                      RangeCase{&PageDateLines::Rotazione, -180, ""},
                      RangeCase{&PageDateLines::Rotazione, 180.5, kRotationPrompt},
                      RangeCase{&PageDateLines::Rotazione, kNaN, kRotationPrompt},
                      RangeCase{&PageDateLines::XMinimo, -1, kLimitPrompt},
                      RangeCase{&PageDateLines::XMassimo, 1e10, ""},
                      RangeCase{&PageDateLines::XMassimo, 1.5e10, kLimitPrompt},
                      RangeCase{&PageDateLines::YMinimo, -0.001, kLimitPrompt},
                      RangeCase{&PageDateLines::YMassimo, kNaN, kLimitPrompt},
                      RangeCase{&PageDateLines::CentroX, -1e12, ""}));

TEST(DateLinesPage, FirstFailingCheckIsReported) {
    PageDateLines page;
    // Both fields are out of range, and Leave returns a single message. The rotation is reported
    // although XMinimo was set first, so the order of the checks decides.
    page.XMinimo = -1;
    page.Rotazione = 200;
    EXPECT_EQ(page.Leave(), kRotationPrompt);
}

}  // namespace
