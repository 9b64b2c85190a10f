/*
 * Checks a page model for the hour lines: which controls a dial type enables, how one check box
 * changes another, how the lemniscates' time zone is chosen, and how texts are checked and stored.
 * A click is played in two steps, first writing the box's new state into its member and then
 * calling Clicked with the control's id, because Clicked works from the state already stored. Data
 * comes in through Fill and goes out through WriteBack, with the zone and the time of day changed
 * in between by TakeLemniscateZone and StoreTimeOfDay.
 */
#include "params/PageHourLines.h"

#include "dial/DialData.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using qparams::PageHourLines;
namespace hl = qparams::hourlines;

// The caller owns the record, and nothing is shared between tests that change it.
std::unique_ptr<DialData> NewDial() {
    auto d = std::make_unique<DialData>();
    SetNewProjectDefaults(*d);
    return d;
}

// ---- enabling by dial type ----

// Every control that showing the page could touch, in the order of the rows below.
const std::vector<int> kShownControls = {
    hl::kItaliche,   hl::kBabilonesi,   hl::kTemporali,    hl::kCampanile,       hl::kCrepuscolari,
    hl::kAscendenti1, hl::kAscendenti2, hl::kEclittiche1,  hl::kEclittiche2,     hl::kAzimut,
    hl::kAltezza,    hl::kInvernoPrimavera, hl::kEstateAutunno, hl::kTutteLeOre, hl::kSingleHour,
    hl::kFrancesi,   hl::kHour,         hl::kHalfHour,     hl::kZoneButton,      hl::kTwilightAngle,
    hl::kMorningEvening,
};

// E enabled, D disabled, K left as it was; one row per dial type 0..14.
const char* const kExpected[15] = {
    "EEEEEEEEEEE" "EE" "KK" "KKKKKK",  // 0 vertical
    "EEEEEEEEEEE" "EE" "KK" "KKKKKK",  // 1
    "EEEEEEEEEEE" "EE" "KK" "KKKKKK",  // 2
    "EEEEEEEEEEE" "EE" "KK" "KKKKKK",  // 3
    "EEEEEEEEEEE" "EE" "KK" "KKKKKK",  // 4
    "DDDDDDDDDDD" "DD" "KK" "KKKKKK",  // 5 analemmatic
    "DDDDDDDDDDD" "DD" "KK" "KKKKKK",  // 6
    "EEEEEEEEEEE" "DD" "KK" "KKKKKK",  // 7 azimuthal
    "EEEEEEEEEEE" "DD" "KK" "KKKKKK",  // 8
    "EEEEEEEEEEE" "DD" "KK" "KKKKKK",  // 9
    "EEEEEEEEEEE" "DD" "KK" "KKKKKK",  // 10
    "EEEEEEEEEEE" "EE" "KK" "KKKKKK",  // 11 inclined
    "EEEEEEEEEEE" "EE" "DD" "KKKKKK",  // 12 single thread
    "EEEEEEEEEEE" "EE" "EE" "KKKKKK",  // 13 shepherd's
    "EEEEEEEEEEE" "EE" "EE" "KKKKKK",  // 14
};

// Runs once per dial type; the parameter picks the row of kExpected.
class HourLinesEnabling : public ::testing::TestWithParam<int> {};

TEST_P(HourLinesEnabling, FollowsTheTable) {
    const int type = GetParam();
    const std::string expected = kExpected[type];
    // A row holds 11 + 2 + 2 + 6 = 21 letters. Letter i belongs to kShownControls[i], so the list
    // and the rows must change together.
    ASSERT_EQ(expected.size(), kShownControls.size());
    // Starting once enabled and once disabled shows whether Show really leaves a K control alone.
    // On type 0, kSingleHour must end enabled in the first pass and disabled in the second; on
    // type 12 it ends disabled in both.
    for (bool before : {true, false}) {
        PageHourLines page;
        page.DialType = DialKindOf(type);
        for (int id : kShownControls) page.States.Enable(id, before);
        ASSERT_TRUE(page.Show());
        for (std::size_t i = 0; i < kShownControls.size(); ++i) {
            const bool want = expected[i] == 'K' ? before : expected[i] == 'E';
            EXPECT_EQ(page.States.IsEnabled(kShownControls[i]), want)
                << "type " << type << ", control " << kShownControls[i] << ", before " << before;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(EveryType, HourLinesEnabling, ::testing::Range(0, 15));

TEST(HourLinesPage, TypeOutOfRangeChangesNothing) {
    // Covers the first number past the table, one far beyond it and one below it. kItaliche starts
    // disabled and kAltezza enabled, so applying row 0 would change the first and applying row 5
    // the second.
    for (int type : {15, 99, -1}) {
        PageHourLines page;
        page.DialType = DialKindOf(type);
        page.States.Enable(hl::kItaliche, false);
        EXPECT_FALSE(page.Show()) << type;
        EXPECT_FALSE(page.States.IsEnabled(hl::kItaliche));
        EXPECT_TRUE(page.States.IsEnabled(hl::kAltezza));
    }
    EXPECT_STREQ(qparams::kDialTypeError, "Error in the dial type number !");
}

// ---- first showing and clicks ----

TEST(HourLinesPage, HalvesEnableTheSingleHourControls) {
    PageHourLines page;
    page.DialType = DialKind::Vertical;
    // Neither half is checked on a new page, so InitPage leaves the controls for single hours, the
    // zone and the hour disabled.
    page.InitPage();
    for (int id : {hl::kSingleHour, hl::kTutteLeOre, hl::kZoneButton, hl::kHour})
        EXPECT_FALSE(page.States.IsEnabled(id)) << id;
    // The member has to change before Clicked is called, as the call reads it to decide whether
    // the four controls are enabled.
    page.Lemniscata_est_aut = 1;
    page.Clicked(hl::kEstateAutunno);
    EXPECT_EQ(page.Lemniscata_inv_prim, 0) << "not coupled outside types 12 to 14";
    for (int id : {hl::kSingleHour, hl::kTutteLeOre, hl::kZoneButton, hl::kHour})
        EXPECT_TRUE(page.States.IsEnabled(id)) << id;
    // With this half cleared again and the other still 0, no half is left and the controls go back
    // to disabled.
    page.Lemniscata_est_aut = 0;
    page.Clicked(hl::kEstateAutunno);
    EXPECT_FALSE(page.States.IsEnabled(hl::kHour));

    PageHourLines opened;
    // One half is enough, and InitPage must enable the controls by itself when the page opens with
    // a half already checked, since no click follows.
    opened.Lemniscata_inv_prim = 1;
    opened.InitPage();
    EXPECT_TRUE(opened.States.IsEnabled(hl::kZoneButton));
}

TEST(HourLinesPage, AllHoursAndTheSingleHourExcludeEachOther) {
    PageHourLines page;
    page.Lemniscata_tutte = 1;
    page.Lemniscata_12 = 0;
    // The box just clicked decides and the other takes the opposite value, so one of the two is on
    // after each click. Here 0 in Lemniscata_tutte turns Lemniscata_12 to 1; the reverse click
    // below turns it back to 0.
    page.Lemniscata_tutte = 0;  // unchecking "tutte le ore"
    page.Clicked(hl::kTutteLeOre);
    EXPECT_EQ(page.Lemniscata_12, 1);
    page.Lemniscata_tutte = 1;  // checking "tutte le ore"
    page.Clicked(hl::kTutteLeOre);
    EXPECT_EQ(page.Lemniscata_12, 0);
    page.Lemniscata_12 = 1;  // checking the single hour
    page.Clicked(hl::kSingleHour);
    EXPECT_EQ(page.Lemniscata_tutte, 0);
    page.Lemniscata_12 = 0;
    page.Clicked(hl::kSingleHour);
    EXPECT_EQ(page.Lemniscata_tutte, 1);
}

TEST(HourLinesPage, ItalianAndBellTowerHours) {
    PageHourLines page;
    // Both boxes are on before the click, and the one clicked wins. Checking either clears the
    // other, but unchecking sets nothing, unlike the pair of all hours and single hour.
    page.OreCampanile = 1;
    page.OreItaliche = 1;
    page.Clicked(hl::kItaliche);
    EXPECT_EQ(page.OreCampanile, 0);
    page.OreCampanile = 1;
    page.Clicked(hl::kCampanile);
    EXPECT_EQ(page.OreItaliche, 0);
    page.OreCampanile = 0;
    page.Clicked(hl::kCampanile);
    EXPECT_EQ(page.OreItaliche, 0) << "both may be off";
}

TEST(HourLinesPage, ShepherdsAndSingleThreadCoupleTheHalves) {
    for (int type : {12, 13, 14}) {
        PageHourLines page;
        page.DialType = DialKindOf(type);
        // The coupling copies the clicked box's value in both directions: checking the first half
        // checks the second, then unchecking the second unchecks the first.
        page.Lemniscata_inv_prim = 1;
        page.Clicked(hl::kInvernoPrimavera);
        EXPECT_EQ(page.Lemniscata_est_aut, 1) << type;
        page.Lemniscata_est_aut = 0;
        page.Clicked(hl::kEstateAutunno);
        EXPECT_EQ(page.Lemniscata_inv_prim, 0) << type;
    }
}

TEST(HourLinesPage, AscendantAndEclipticPairsCoupleOnTypes12And14) {
    struct Pair { int a, b; int PageHourLines::*ma; int PageHourLines::*mb; };
    // a is the control clicked, ma its member and mb the member expected to follow. One row clicks
    // the first box of its pair and the other row clicks the second, so both directions of
    // coupling are tried.
    const Pair pairs[] = {
        {hl::kAscendenti1, hl::kAscendenti2, &PageHourLines::Ascendenti1,
         &PageHourLines::Ascendenti2},
        {hl::kEclittiche2, hl::kEclittiche1, &PageHourLines::Eclittiche2,
         &PageHourLines::Eclittiche1},
    };
    for (const Pair& p : pairs) {
        for (int type = 0; type < 15; ++type) {
            PageHourLines page;
            page.DialType = DialKindOf(type);
            page.*p.ma = 1;
            page.Clicked(p.a);
            // Type 13 is left out here, although the two halves of the lemniscate are coupled on
            // it.
            EXPECT_EQ(page.*p.mb, (type == 12 || type == 14) ? 1 : 0) << "type " << type;
        }
    }
}

// ---- the lemniscates' zone ----

struct LabelCase {
    // The zone is in whole hours from GMT, with 99 standing for local true time; the minutes are
    // added to it.
    int zone;
    unsigned minutes;
    const char* label;
};

class ZoneButtonLabel : public ::testing::TestWithParam<LabelCase> {};

TEST_P(ZoneButtonLabel, Formats) {
    const LabelCase& c = GetParam();
    EXPECT_EQ(qparams::LemniscateZoneLabel(c.zone, c.minutes), c.label);
}

// The minutes appear only when they are not 0, and positive zones get a plus sign. Zone 0 shows no
// number, zone 1 adds its own name, and zone 99 ignores the minutes, so 99 with 10 is still "vera
// locale".
INSTANTIATE_TEST_SUITE_P(Table, ZoneButtonLabel,
                         ::testing::Values(LabelCase{5, 30, "GMT+5 +30'"},
                                           LabelCase{-3, 0, "GMT-3"},
                                           LabelCase{1, 0, "GMT+1(TMEC)"},
                                           LabelCase{1, 15, "GMT+1(TMEC) +15'"},
                                           LabelCase{0, 0, "GMT"},
                                           LabelCase{0, 20, "GMT +20'"},
                                           LabelCase{99, 0, "vera locale"},
                                           LabelCase{99, 10, "vera locale"},
                                           LabelCase{-11, 45, "GMT-11 +45'"},
                                           LabelCase{12, 0, "GMT+12"}));

TEST(HourLinesZone, DialogOpensOnThePagesZone) {
    PageHourLines page;
    // The dialog works with list positions, not hours. Position 0 is local true time, the
    // positions used here up to 6 are the zone plus 1, and those from 14 on are the zone plus 25,
    // so -11 opens at 14.
    page.LZone = -11;
    page.LMinutes = 30;
    qparams::TimeZoneDialogModel dialog = page.ZoneDialog();
    EXPECT_EQ(dialog.ZoneIndex, 14);
    EXPECT_EQ(dialog.MinutesText, "30");
    // LMinutes is still 30, yet the dialog shows 0, because local true time takes no extra
    // minutes.
    page.LZone = 99;
    dialog = page.ZoneDialog();
    EXPECT_EQ(dialog.ZoneIndex, 0);
    EXPECT_EQ(dialog.MinutesText, "0");
}

TEST(HourLinesZone, OkTakesZoneAndMinutes) {
    PageHourLines page;
    page.LZone = 1;
    page.LMinutes = 0;
    // East is negative, and a zone hour counts as 15 degrees. TakeLemniscateZone returns true when
    // the zone does not fit this longitude.
    page.RecordLongitude = -76;  // about five hours east
    // "GMT +5 " with 30 minutes: |30 x 0.25 + 75 - 76| = 6.5 fits.
    EXPECT_FALSE(page.TakeLemniscateZone(6, "30"));
    EXPECT_EQ(page.LZone, 5);
    EXPECT_EQ(page.LMinutes, 30u);
    EXPECT_EQ(page.ZoneLabel(), "GMT+5 +30'");

    // Only the minutes text is refused; the call still returns false because zone +5 with the kept
    // 30 minutes fits.
    EXPECT_FALSE(page.TakeLemniscateZone(6, "trenta"));
    EXPECT_EQ(page.LMinutes, 30u) << "unreadable minutes keep the previous ones";
    EXPECT_FALSE(page.TakeLemniscateZone(6, "-5"));
    EXPECT_EQ(page.LMinutes, 30u) << "negative minutes keep the previous ones";

    // Position 0 drops the minutes whatever the text says, so "45" is stored as 0.
    EXPECT_FALSE(page.TakeLemniscateZone(0, "45")) << "local true time is never checked";
    EXPECT_EQ(page.LZone, 99);
    EXPECT_EQ(page.LMinutes, 0u);
    EXPECT_EQ(page.ZoneLabel(), "vera locale");

    // The zone is stored even though the result is true, so the result reports a mismatch and does
    // not cancel the choice. By the sum above, |-15 - 76| = 91 degrees.
    EXPECT_TRUE(page.TakeLemniscateZone(24, "0")) << "GMT -1 does not fit 76 degrees east";
    EXPECT_EQ(page.LZone, -1);
    EXPECT_EQ(page.ZoneLabel(), "GMT-1");

    page.TakeLemniscateZone(14, "0");
    EXPECT_EQ(page.LZone, -11) << "index 14 is GMT -11";
}

TEST(HourLinesZone, TheRecordsLongitudeDecides) {
    auto d = NewDial();
    d->Longitude = -15;  // 15 degrees east
    PageHourLines page;
    page.Fill(*d);
    // Zone +1 is 15 degrees, so the difference from 15 degrees east is 0.
    EXPECT_FALSE(page.TakeLemniscateZone(2, "0"));  // GMT +1 (TMEC) fits 15 E
    d->Longitude = 60;  // changed elsewhere after the page was filled
    // The page goes by the longitude taken in Fill. Read from the changed record, 60 degrees west
    // would put zone +1 off by 75 degrees and the result would be true. Zone +3 is 45 degrees, 30
    // away from the filled longitude, which is already too much.
    EXPECT_FALSE(page.TakeLemniscateZone(2, "0"));
    EXPECT_TRUE(page.TakeLemniscateZone(4, "0"));  // GMT +3 does not fit 15 E
}

TEST(HourLinesZone, ListWithoutSelectionKeepsTheZone) {
    PageHourLines page;
    page.LZone = 3;
    // Position -1 means nothing is selected in the list. Zone and minutes are handled separately,
    // so the text "5" is still taken.
    page.TakeLemniscateZone(-1, "5");
    EXPECT_EQ(page.LZone, 3);
    EXPECT_EQ(page.LMinutes, 5u);
}

// ---- leaving and writing back ----

TEST(HourLinesPage, LeavingChecksTheTwilightTextAndTheHour) {
    PageHourLines page;
    page.HourText = "12";
    page.TwilightText = "-9";
    EXPECT_EQ(page.Leave(), "");
    // The minus sign counts as a character: "-180" has four and is refused, "-18" has three and
    // passes.
    page.TwilightText = "-180";
    EXPECT_EQ(page.Leave(), "Non digitare più di 3 caratteri.");
    page.TwilightText = "-18";
    page.HourText = "99";
    EXPECT_EQ(page.Leave(), "Digitare un numero compreso tra 0 e 24.");
    // A text that is no number gets the same prompt as one out of range. Blanks around the number
    // are accepted, and 24 itself is allowed, as " 24 " shows below.
    page.HourText = "ore";
    EXPECT_EQ(page.Leave(), "Digitare un numero compreso tra 0 e 24.");
    page.HourText = " 24 ";
    EXPECT_EQ(page.Leave(), "");
}

TEST(HourLinesPage, LeavingStoresTheTimeOfDay) {
    PageHourLines page;
    // InitPage turns the stored number into a list position, and 7 selects item 1. StoreTimeOfDay
    // then stores the position itself, 0 or 1, and keeps the old value for -1.
    page.MorningEvening = 7;  // from an old record: shown as "sera"
    page.InitPage();
    EXPECT_EQ(page.MorningEveningSelection, 1);
    page.StoreTimeOfDay(0);
    EXPECT_EQ(page.MorningEvening, 0);
    page.StoreTimeOfDay(1);
    EXPECT_EQ(page.MorningEvening, 1);
    page.StoreTimeOfDay(-1);  // a typed text that names no item
    EXPECT_EQ(page.MorningEvening, 1);
}

TEST(HourLinesPage, HourOutOfRangeKeepsTheStoredHour) {
    auto d = NewDial();
    PageHourLines page;
    page.Fill(*d);
    EXPECT_EQ(page.HourText, "12");
    // WriteBack guards the range itself, without relying on Leave having been called: 60 leaves
    // the record's 12 in place, while 7 replaces it.
    page.HourText = "60";
    page.WriteBack(*d);
    EXPECT_EQ(d->LemniscataHour, 12);
    page.HourText = "7";
    page.WriteBack(*d);
    EXPECT_EQ(d->LemniscataHour, 7);
}

// Pairs a check box with the record field it must be stored in.
struct SwitchCase {
    int id;
    int DialData::*field;
};

class HourLinesSwitch : public ::testing::TestWithParam<SwitchCase> {};

TEST_P(HourLinesSwitch, EachBoxCarriesItsOwnField) {
    const SwitchCase& c = GetParam();
    auto on = NewDial();
    PageHourLines page;
    page.Fill(*on);
    // Clears what the defaults may have switched on, so that the box under test is the only one
    // set. CheckOf gives a pointer that is used at once, so each id in kCheckBoxes must have a
    // member behind it.
    for (const auto& box : hl::kCheckBoxes) *page.CheckOf(box.Id) = 0;
    *page.CheckOf(c.id) = 1;
    page.WriteBack(*on);
    EXPECT_EQ((*on).*c.field, 1);
    // Reads the record back through a new page and counts the boxes that are on. Two boxes tied to
    // one field would give 2, even if the field written is the right one.
    int set = 0;
    for (const auto& box : hl::kCheckBoxes) {
        PageHourLines back;
        back.Fill(*on);
        set += *back.CheckOf(box.Id);
    }
    EXPECT_EQ(set, 1) << "exactly one box shows the field";
}

// A new box needs a row here. Without one it is still counted in the loop above but never tried as
// the box that is on.
INSTANTIATE_TEST_SUITE_P(
    EveryBox, HourLinesSwitch,
    ::testing::Values(SwitchCase{hl::kFrancesi, &DialData::OreFrancesi},
                      SwitchCase{hl::kBabilonesi, &DialData::OreBabilonesi},
                      SwitchCase{hl::kTemporali, &DialData::OreTemporali},
                      SwitchCase{hl::kCrepuscolari, &DialData::OreCrepuscolari},
                      SwitchCase{hl::kItaliche, &DialData::OreItaliche},
                      SwitchCase{hl::kCampanile, &DialData::OreCampanile},
                      SwitchCase{hl::kAscendenti1, &DialData::Ascendenti1},
                      SwitchCase{hl::kAscendenti2, &DialData::Ascendenti2},
                      SwitchCase{hl::kEclittiche1, &DialData::Eclittiche1},
                      SwitchCase{hl::kEclittiche2, &DialData::Eclittiche2},
                      SwitchCase{hl::kAzimut, &DialData::LineeAzimut},
                      SwitchCase{hl::kAltezza, &DialData::LineeAltezza},
                      SwitchCase{hl::kInvernoPrimavera, &DialData::Lemniscata_inv_prim},
                      SwitchCase{hl::kEstateAutunno, &DialData::Lemniscata_est_aut},
                      SwitchCase{hl::kTutteLeOre, &DialData::Lemniscata_tutte},
                      SwitchCase{hl::kSingleHour, &DialData::Lemniscata_12},
                      SwitchCase{hl::kHalfHour, &DialData::LemniscataHalfHour}));

TEST(HourLinesPage, ZoneAndTimeOfDayGoBack) {
    auto d = NewDial();
    d->LReferenceTime = -3;
    d->LAdditionalMinutes = 20;
    d->MorningEvening = 0;
    PageHourLines page;
    page.Fill(*d);
    EXPECT_EQ(page.ZoneLabel(), "GMT-3 +20'");
    // The new values 1, 0 and 1 all differ from the loaded -3, 20 and 0, so a field that WriteBack
    // misses would keep its old value and fail.
    page.TakeLemniscateZone(2, "0");
    page.StoreTimeOfDay(1);
    page.WriteBack(*d);
    EXPECT_EQ(d->LReferenceTime, 1);
    EXPECT_EQ(d->LAdditionalMinutes, 0u);
    EXPECT_EQ(d->MorningEvening, 1);
}

}  // namespace
