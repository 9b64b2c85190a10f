// The preferences sheet's model: widths shown in pixels and taken back as sizes, the factory
// values of "Ripristina" page by page, the texts a page accepts, and the swatches' span.
#include "settings/Preferences.h"

#include <gtest/gtest.h>

#include <limits>

namespace {

using namespace qsettings;

// Each test starts from a fresh factory record and changes only the fields it is about.
UserSettings Factory() {
    UserSettings s;
    s.SetDefaultSettings();
    return s;
}

// Finds a row by comparing member pointers, so the tests need not repeat row numbers. The callers
// cast the result to an index, so the field must have a row: -1 would become a huge index. A null
// pointer would match a row that has no width, such as row 18.
int RowOf(std::int32_t LineStyleSettings::*width) {
    for (int r = 0; r < kRowCount; ++r)
        if (kLineRows[static_cast<std::size_t>(r)].width == width) return r;
    return -1;
}

// Gives the texts an untouched page would show. Tests overwrite single entries and hand the rest
// back as they were; the roof shadow is not among the texts and goes to TakeLinePage separately.
LinePageTexts TextsOf(const LinePage& page) {
    LinePageTexts t;
    for (int r = 0; r < kWidthRows; ++r) t.Widths[static_cast<std::size_t>(r)] = std::to_string(page.Widths[static_cast<std::size_t>(r)]);
    t.FontPercentage = std::to_string(page.FontPercentage);
    return t;
}

// Sizes are in hundredths of a millimetre, 2540 to the inch, so device is logical * ppi / 2540 and
// back is device * 2540 / ppi, each rounded.
struct SizeCase {
    std::int32_t logical;
    int ppi;
    std::int32_t device;
    std::int32_t back;
};

TEST(PreferencesModel, WidthsConvertAsSizesRoundedHalfAwayFromZero) {
    // For 100 at 96 ppi: 9600 / 2540 = 3.78, so 4 px, and 4 * 2540 / 96 = 105.8, so 106. In the
    // last case the product is about 206 billion, which needs more than 32 bits before the
    // division.
    const SizeCase cases[] = {
        {100, 96, 4, 106},  // 3.78 px
        {1, 96, 0, 0},      // 0.04 px
        {13, 600, 3, 13},   // the printer's factory widths
        {4, 600, 1, 4},
        {0, 96, 0, 0},
        {-100, 96, -4, -106},
        {2540, 96, 96, 2540},
        {127, 96, 5, 132},  // 4.8 px
        {std::numeric_limits<std::int32_t>::max(), 96, 81164736, 2147483640},
    };
    for (const SizeCase& c : cases) {
        SCOPED_TRACE(c.logical);
        EXPECT_EQ(LogicalToDevice(c.logical, c.ppi), c.device);
        // Starts from the rounded pixels, not from the original size, so the loss of a round trip
        // shows: 1 becomes 0 px and comes back as 0.
        EXPECT_EQ(DeviceToLogical(c.device, c.ppi), c.back);
    }
    // Half a unit goes away from zero on both signs: 1 px at 2540 ppi over 2 is 0.5.
    EXPECT_EQ(LogicalToDevice(1, 1270), 1);
    // Adding a half and rounding down would pass the positive case but turn -0.5 into 0 here.
    EXPECT_EQ(LogicalToDevice(-1, 1270), -1);
    // Any typed pixel count comes back without overflow, at the ends of the range at worst.
    EXPECT_EQ(DeviceToLogical(std::numeric_limits<std::int32_t>::max(), 96), std::numeric_limits<std::int32_t>::max());
    // The exact result would be about -56.8 billion, so it is held at the smallest 32-bit value
    // instead of wrapping.
    EXPECT_EQ(DeviceToLogical(std::numeric_limits<std::int32_t>::min(), 96), std::numeric_limits<std::int32_t>::min());
}

TEST(PreferencesModel, FillShowsPixelsAndConfirmingUnchangedGivesTheSizesBack) {
    UserSettings s = Factory();
    s.DisplaySettings.GnomonWidth = 0;  // hides the gnomon
    PreferencesModel m;
    // The screen page is shown at 96 ppi and the printer page at 600.
    m.Fill(s, 96, 600);
    const LinePage& screen = m.Lines[kScreenPage];
    // A stored 0 must not be raised to 1 px like other thin widths, or a hidden line would appear
    // once the sheet is confirmed.
    EXPECT_EQ(screen.Widths[0], 0) << "the gnomon's 0 stays 0";
    EXPECT_EQ(screen.Widths[static_cast<std::size_t>(RowOf(&LineStyleSettings::ShadowWidth))], 4);
    EXPECT_EQ(screen.Widths[static_cast<std::size_t>(RowOf(&LineStyleSettings::FrenchHoursWidth))], 1)
        << "0 px raised to 1";
    const LinePage& printer = m.Lines[kPrinterPage];
    // The printer's widths of 13 and 4 give 13 * 600 / 2540 = 3.07 and 4 * 600 / 2540 = 0.94, so 3
    // and 1 px.
    EXPECT_EQ(printer.Widths[0], 3);
    EXPECT_EQ(printer.Widths[static_cast<std::size_t>(RowOf(&LineStyleSettings::DayLinesWidth))], 1);
    EXPECT_EQ(screen.Colors[static_cast<std::size_t>(RowOf(&LineStyleSettings::FrenchHoursWidth))], Rgb(238, 191, 26));
    EXPECT_EQ(screen.Colors[19], Rgb(240, 240, 240)) << "row 20: the window's background";
    EXPECT_EQ(m.Lines[kClipboardPage].FontPercentage, 20);

    // Confirmed unchanged, every value comes back as it was stored, the widths that pixels
    // cannot carry too (100 shows as 4 px, which are 106; 1 is raised to 1 px, which is 26).
    UserSettings back = s;
    m.CopyBack(back);
    // Walks the record's field table, so a field added there is compared in all three sets without
    // a change here; the name tells which one failed.
    for (const auto& f : kLineStyleFields) {
        EXPECT_EQ(back.DisplaySettings.*f.member, s.DisplaySettings.*f.member) << f.name;
        EXPECT_EQ(back.PrinterSettings.*f.member, s.PrinterSettings.*f.member) << f.name;
        EXPECT_EQ(back.ClipboardSettings.*f.member, s.ClipboardSettings.*f.member) << f.name;
    }
    EXPECT_EQ(back.GeneralSettings, s.GeneralSettings);
}

// A width typed on a page converts as a size at the page's resolution, beside widths left as
// they were, even where the typed pixels are those another stored width showed.
TEST(PreferencesModel, OnlyTheWidthsChangedOnAPageAreConverted) {
    UserSettings s = Factory();
    s.DisplaySettings.ShadowWidth = 100;        // 4 px
    s.DisplaySettings.DayLinesWidth = 127;      // 5 px
    s.DisplaySettings.FrenchHoursWidth = 1;     // 1 px
    s.PrinterSettings.FrenchHoursWidth = 13;    // 3 px at 600 ppi
    PreferencesModel m;
    m.Fill(s, 96, 600);
    const auto row = [](std::int32_t LineStyleSettings::*w) { return static_cast<std::size_t>(RowOf(w)); };
    struct Case {
        int page;
        std::int32_t LineStyleSettings::*width;
        // A 0 here marks a case that types nothing and checks that its stored width survives edits
        // beside it, so this table cannot test typing 0.
        std::int32_t typed;     // pixels; 0: left as shown
        std::int32_t back;
    } cases[] = {
        {kScreenPage, &LineStyleSettings::ShadowWidth, 5, 132},
        {kScreenPage, &LineStyleSettings::DayLinesWidth, 4, 106},
        {kScreenPage, &LineStyleSettings::FrenchHoursWidth, 0, 1},
        {kPrinterPage, &LineStyleSettings::FrenchHoursWidth, 4, 17},
        {kPrinterPage, &LineStyleSettings::ShadowWidth, 0, s.PrinterSettings.ShadowWidth},
    };
    for (const Case& c : cases)
        if (c.typed) {
            // The texts are taken afresh for each edit, so the second edit on a page hands back
            // the first one's pixels instead of undoing them.
            LinePageTexts t = TextsOf(m.Lines[static_cast<std::size_t>(c.page)]);
            t.Widths[row(c.width)] = std::to_string(c.typed);
            // TakeLinePage returns a refusal or nothing, so an empty result means the page was
            // taken.
            ASSERT_FALSE(m.TakeLinePage(c.page, t, m.Lines[static_cast<std::size_t>(c.page)].RoofShadow));
        }
    UserSettings back = s;
    m.CopyBack(back);
    // Indexed by page number, so the order must follow the screen and printer pages. A clipboard
    // case would need a third entry.
    const LineStyleSettings* sets[] = {&back.DisplaySettings, &back.PrinterSettings};
    // The untyped cases are checked too: the French hours' 1 must come back as 1, although its 1
    // px alone would convert to 26.
    for (const Case& c : cases) EXPECT_EQ(sets[c.page]->*c.width, c.back) << c.page << " " << c.typed;
}

TEST(PreferencesModel, RowsFollowTheirOwnOrderAndCarryEveryField) {
    // Row numbers index the pages' widths and colours and name the field in a refusal, so moving a
    // row changes more than its place on the sheet.
    EXPECT_STREQ(kLineRows[3].label, "linee orarie francesi");
    EXPECT_EQ(kLineRows[3].editId, 1129);
    EXPECT_STREQ(kLineRows[14].label, "separatore pagine 1:1");
    EXPECT_EQ(kLineRows[14].width, &LineStyleSettings::PagesWidth);
    EXPECT_EQ(kLineRows[16].editId, 1135);
    // This row has a colour but no width, so code that goes through the rows must check for a null
    // width before using it.
    EXPECT_EQ(kLineRows[18].width, nullptr);
    EXPECT_EQ(kLineRows[18].color, &LineStyleSettings::ShadowBrushColor);
    // Every width and colour field of the record has exactly one row.
    int widths = 0, colors = 0;
    // Each field is compared with both pointers of each row. A null width matches no field, and a
    // field that is neither a width nor a colour adds to neither sum.
    for (const auto& f : kLineStyleFields) {
        for (const LineRow& row : kLineRows) {
            widths += row.width == f.member;
            colors += row.color == f.member;
        }
    }
    EXPECT_EQ(widths, 18);
    EXPECT_EQ(colors, 20);
}

TEST(PreferencesModel, RestorePutsBackOnlyTheActivePagesFactoryValues) {
    UserSettings s = Factory();
    // One odd value in every field makes leftovers easy to tell from factory values in the colours
    // and the font height.
    for (auto* set : {&s.DisplaySettings, &s.PrinterSettings, &s.ClipboardSettings})
        for (const auto& f : kLineStyleFields) set->*f.member = 7;
    s.GeneralSettings.LatitudeAngleType = s.GeneralSettings.ShowCoordParam = 1;
    const int french = RowOf(&LineStyleSettings::FrenchHoursWidth);
    const int day = RowOf(&LineStyleSettings::DayLinesWidth);

    struct Case {
        int page;
        // The printer page has colours of its own, while the clipboard page shares the screen's
        // and differs in its font height, so restoring from the wrong page's defaults shows in at
        // least one column.
        std::int32_t dayColor, frenchColor, font;
    } cases[] = {
        {kScreenPage, Rgb(103, 196, 20), Rgb(238, 191, 26), 15},
        {kPrinterPage, Rgb(0, 0, 0), Rgb(255, 0, 0), 15},
        {kClipboardPage, Rgb(103, 196, 20), Rgb(238, 191, 26), 20},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.page);
        // A new model for each case, so that one page's restore cannot hide a fault in the next.
        PreferencesModel m;
        m.Fill(s, 96, 600);
        const PreferencesModel before = m;
        ASSERT_TRUE(m.Restore(c.page));
        const LinePage& p = m.Lines[static_cast<std::size_t>(c.page)];
        EXPECT_EQ(p.Colors[static_cast<std::size_t>(day)], c.dayColor);
        EXPECT_EQ(p.Colors[static_cast<std::size_t>(french)], c.frenchColor);
        EXPECT_EQ(p.Colors[19], Rgb(240, 240, 240));
        // Widths of 100 and 1 through the view's 96 ppi, at least 1 px, on every page.
        EXPECT_EQ(p.Widths[0], 4);
        // The printer page follows the view's resolution here as well: at its own 600 ppi, 100
        // would show as 24 px instead of 4.
        EXPECT_EQ(p.Widths[static_cast<std::size_t>(french)], 1);
        EXPECT_EQ(p.RoofShadow, 2);
        EXPECT_EQ(p.FontPercentage, c.font);
        for (int other = 0; other < 3; ++other) {
            if (other == c.page) continue;
            EXPECT_EQ(m.Lines[static_cast<std::size_t>(other)], before.Lines[static_cast<std::size_t>(other)]);
        }
        EXPECT_EQ(m.General, before.General);
    }
    // The printer page's 4 px at 600 ppi come back as about its factory widths.
    PreferencesModel m;
    m.Fill(s, 96, 600);
    m.Restore(kPrinterPage);
    UserSettings back = s;
    m.CopyBack(back);
    // The stored 7 shows as 2 px at 600 ppi, so the restored 4 and 1 px count as changes and are
    // converted: 4 * 2540 / 600 = 16.9 gives 17, and 1 * 2540 / 600 = 4.2 gives 4.
    EXPECT_EQ(back.PrinterSettings.GnomonWidth, 17);
    EXPECT_EQ(back.PrinterSettings.FrenchHoursWidth, 4);

    // Filling again drops the printer page's restored values before the general page is tried.
    m.Fill(s, 96, 600);
    const PreferencesModel before = m;
    ASSERT_TRUE(m.Restore(kGeneralPage));
    // A default-constructed GeneralPage holds the factory values, so restoring must give exactly
    // that and leave the line pages alone.
    EXPECT_EQ(m.General, GeneralPage{});
    EXPECT_EQ(m.Lines, before.Lines);
    // Pages run from 0 to 3; a number on either side is refused and changes nothing.
    EXPECT_FALSE(m.Restore(4));
    EXPECT_FALSE(m.Restore(-1));
    EXPECT_EQ(m.Lines, before.Lines);
}

TEST(PreferencesModel, APageTakesIntegersOfAnyValueAndACharacterHeightFrom1To1000) {
    PreferencesModel m;
    // Filled once for all cases, so each one starts from what the last accepted case left on the
    // page.
    m.Fill(Factory(), 96, 600);
    struct Case {
        const char* width;
        const char* font;
        bool taken;
        const char* message;
        // The width text goes into row 2, so a bad width must name field 2. Accepted cases do not
        // read this value or the message.
        int field;
    } cases[] = {
        {"0", "15", true, "", 0},
        {"-3", "1", true, "", 0},
        {" 12 ", "1000", true, "", 0},
        {"2147483647", "15", true, "", 0},
        {"2147483648", "15", false, kNotAnInteger, 2},
        {"1.5", "15", false, kNotAnInteger, 2},
        {"", "15", false, kNotAnInteger, 2},
        {"3x", "15", false, kNotAnInteger, 2},
        {"3", "0", false, kFontOutOfRange, Refusal::kFontField},
        {"3", "1001", false, kFontOutOfRange, Refusal::kFontField},
        {"3", "alto", false, kNotAnInteger, Refusal::kFontField},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.width) + " / " + c.font);
        const PreferencesModel before = m;
        LinePageTexts t = TextsOf(m.Lines[kScreenPage]);
        t.Widths[2] = c.width;
        t.FontPercentage = c.font;
        const auto refusal = m.TakeLinePage(kScreenPage, t, 1);
        // Stops the test on a mismatch, so the refusal is there when the other branch reads it.
        ASSERT_EQ(!refusal, c.taken);
        if (c.taken) {
            // Surrounding blanks are dropped, so " 12 " is stored as 12, and a negative width is
            // kept as typed.
            EXPECT_EQ(m.Lines[kScreenPage].Widths[2], *ReadInteger(c.width));
            EXPECT_EQ(m.Lines[kScreenPage].RoofShadow, 1);
        } else {
            EXPECT_EQ(refusal->Message, c.message);
            EXPECT_EQ(refusal->Field, c.field);
            // Holds even when only the font height is bad: the valid width 3 in the same texts
            // must not be stored.
            EXPECT_EQ(m.Lines, before.Lines) << "a refused page changes nothing";
        }
    }
    // Two bad widths: the first in the page's exchange order is named (the page separators'
    // before the French hours').
    LinePageTexts t = TextsOf(m.Lines[kScreenPage]);
    t.Widths[static_cast<std::size_t>(RowOf(&LineStyleSettings::FrenchHoursWidth))] = "x";
    t.Widths[static_cast<std::size_t>(RowOf(&LineStyleSettings::PagesWidth))] = "y";
    // The page separators stand at row 14, below the French hours at row 3, yet are named first,
    // so the order of checking is not the order of the rows.
    EXPECT_EQ(m.TakeLinePage(kScreenPage, t, 2)->Field, RowOf(&LineStyleSettings::PagesWidth));
}

TEST(PreferencesModel, ASwatchTakesClicksStrictlyInsideItsSpan) {
    const PixelRect edit{100, 50, 140, 70};  // 40 wide
    // For this edit box the swatch starts 20 px past its right edge, is as wide as the box, 40 px,
    // and is 2 px shorter at top and bottom.
    const PixelRect s = SwatchRect(edit);
    EXPECT_EQ(s.left, 160);
    EXPECT_EQ(s.right, 200);
    EXPECT_EQ(s.top, 52);
    EXPECT_EQ(s.bottom, 68);
    // Across, the swatch's own edges 160 and 200 already miss. Down, the limits are the edit box's
    // 50 and 70, so 51 and 69 hit although the swatch covers only 52 to 68. A click in the edit
    // box itself, at 120, is no hit.
    struct Case {
        int x, y;
        bool hit;
    } cases[] = {
        {161, 60, true}, {199, 60, true}, {180, 51, true}, {180, 69, true},
        {160, 60, false}, {200, 60, false}, {180, 50, false}, {180, 70, false},
        {159, 60, false}, {120, 60, false},
    };
    for (const Case& c : cases) EXPECT_EQ(SwatchHit(edit, c.x, c.y), c.hit) << c.x << "," << c.y;
}

TEST(PreferencesModel, HelpTopicsByPage) {
    // Pages count from 0 and the help's anchors from 1, so page 3 leads to pagina4; numbers
    // outside 0 to 3 have no topic.
    EXPECT_EQ(HelpTopic(0), "html\\Preferenze.htm#pagina1");
    EXPECT_EQ(HelpTopic(3), "html\\Preferenze.htm#pagina4");
    EXPECT_EQ(HelpTopic(4), "");
    EXPECT_EQ(HelpTopic(-1), "");
}

}  // namespace
