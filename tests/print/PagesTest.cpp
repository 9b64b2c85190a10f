// The French-hours table page and the technical sheet on the recording canvas.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <sstream>
#include <string_view>

#include "platform/canvas/RecordingCanvas.h"
#include "print/DataSheetPage.h"
#include "print/HourFamilyPages.h"
#include "print/PrintJob.h"
#include "PrintFixture.h"
#include "tests/dial/TestDial.h"

namespace {

using printtest::FixtureDial;

// Prints the French-hours solstice page and the technical sheet on a recording canvas and checks
// cell strings and drawn primitives. Tests of single cells skip the canvas and call
// FrenchSolsticesCells on a fixture dial, whose points are simple functions of their slot, so a
// printed number can be traced back to its source. Tests of the page use Draw or Sheet, which set
// up a context, print, and hand back the canvas's record as text to be searched for boxes, rules
// and quoted strings.
struct Page {
    qcanvas::RecordingCanvas canvas;
    std::vector<std::pair<int, int>> logicalSizes;
    std::string text;
};

// `landscape` does not turn the area: the caller passes a turned `area` along with it, as the
// portrait and landscape comparison does.
std::unique_ptr<Page> Draw(const DialData& dial, bool landscape = false, int showCoord = 0,
                           qcanvas::Extent area = {20000, 28700}) {
    auto page = std::make_unique<Page>(Page{qcanvas::RecordingCanvas(area, 2540.0 / 600, true), {}, {}});
    qprint::PageContext ctx(page->canvas, dial);
    ctx.documentTitle = "meridiana.qdl";
    ctx.landscape = landscape;
    ctx.showCoordParam = showCoord;
    ctx.setLogicalPage = [&](int w, int h) { page->logicalSizes.emplace_back(w, h); };
    qprint::PrintFrenchHoursSolsticesPage(ctx);
    page->text = page->canvas.Text();
    return page;
}

using printtest::Has;

TEST(FrenchHoursPage, VerticalDialRow) {
    auto dial = FixtureDial(0);
    dial->FrenchLines[10].DatePoints[6].Azimuth = 95;  // summer point behind the wall
    const qprint::TableCells cells = qprint::FrenchSolsticesCells(*dial, 0);
    // Half-hours from 0:00 to 24:00 with both ends make 49 rows, so row 10 is 5:00 and its angle
    // is 1.5 * 10 = 15.00.
    ASSERT_EQ(cells.rows.size(), 49u);
    const auto& row = cells.rows[10];
    EXPECT_EQ(row[0], " 5:00");
    EXPECT_EQ(row[1], "15.00");
    // Three cells to a date: distance, x and y. The dates are slots 0, 3 and 6, and the fixture
    // puts slot s at x = s, y = -2s, so slot 3 gives 3.0 and -6.0. Slot 6 was turned to azimuth 95
    // above, which empties its three cells.
    EXPECT_EQ((std::vector<std::string>{row[2], row[3], row[4]}), (std::vector<std::string>{"12.5", "0.0", "0.0"}));
    EXPECT_EQ((std::vector<std::string>{row[5], row[6], row[7]}), (std::vector<std::string>{"12.5", "3.0", "-6.0"}));
    EXPECT_EQ((std::vector<std::string>{row[8], row[9], row[10]}), (std::vector<std::string>{"", "", ""}));
    // The curve runs along y = x: it leaves the window at (-50, -50) and (50, 50).
    EXPECT_EQ((std::vector<std::string>{row[11], row[12], row[13], row[14]}),
              (std::vector<std::string>{"-50.0", "-50.0", "50.0", "50.0"}));
    EXPECT_EQ(cells.head1.back().text, "Intercetto 2");
}

TEST(FrenchHoursPage, AzimuthFromTheMeridianOnVerticalDials) {
    auto dial = FixtureDial(0);
    // Passing 1 for the coordinate choice replaces x and y of the date points with azimuth and
    // elevation; the distance and the intercepts keep their columns.
    const qprint::TableCells cells = qprint::FrenchSolsticesCells(*dial, 1);
    EXPECT_EQ(cells.rows[0][3], "-15.0");  // declination 20 + azimuth -35
    EXPECT_EQ(cells.rows[0][4], "30.0");
    EXPECT_EQ(cells.head2[3], "azimut");
    EXPECT_EQ(cells.head2[4], "elev.");
    EXPECT_EQ(cells.head2[11], "x");  // intercept headers stay x and y
    // With the type changed and the declination still 20, the azimuth prints as stored, so the
    // declination is added for the vertical type and not for this one.
    dial->DialType = DialKind::Horizontal;
    EXPECT_EQ(qprint::FrenchSolsticesCells(*dial, 1).rows[0][3], "-35.0");
}

TEST(FrenchHoursPage, TypeGroups) {
    // `angle` and `intercepts` tell whether those cells are filled, not whether the columns exist:
    // types 9 and 7 keep all 15 columns with both left empty. The 15 are the hour, the angle, nine
    // for three dates and four for two intercepts; 11 is the same without intercepts.
    struct Case {
        int type;
        bool angle, intercepts;
        std::size_t columns;
        int right;
    } cases[] = {
        {0, true, true, 15, 19900},  {9, false, false, 15, 19900}, {10, false, false, 15, 19900},
        {1, true, true, 15, 19900},  {7, false, false, 15, 19900}, {13, false, false, 15, 19900},
        {2, true, true, 15, 19900},  {11, true, true, 15, 19900},  {5, true, false, 11, 15200},
        {12, false, false, 13, 18400}, {14, false, false, 13, 18400},
    };
    for (const Case& c : cases) {
        auto dial = FixtureDial(c.type);
        const auto cells = qprint::FrenchSolsticesCells(*dial, 0);
        const auto group = *qtables::GroupOfType(DialKindOf(c.type));
        EXPECT_EQ(qprint::FrenchSolsticesLayout(group).Right(), c.right) << c.type;
        EXPECT_EQ(cells.rows[20].size(), c.columns) << c.type;
        // In the 13-column layout, an hour and six months of two cells, column 1 belongs to the
        // first month, so the angle check does not apply.
        if (c.columns == 13) continue;
        EXPECT_EQ(!cells.rows[20][1].empty(), c.angle) << c.type;
        // The 11-column row ends at index 10; reading cell 11 there would run past its end.
        if (c.columns == 15) {
            EXPECT_EQ(!cells.rows[20][11].empty(), c.intercepts) << c.type;
        }
    }
}

// The analemmatic dial on the ground prints every point of the sun above the horizon, wherever
// it stands, and the hour's angle beside them, as the table window: a row without a point has
// no angle either.
TEST(FrenchHoursPage, AnalemmaticDialPrintsEveryCellOfTheSunAboveTheHorizon) {
    for (double altitude : {40.0, -40.0}) {
        auto dial = FixtureDial(5);
        // Azimuth 170 would count as behind a vertical wall, so filled cells show that the azimuth
        // does not matter here. The fixture's angles stay set, so an empty angle at altitude -40
        // follows from the missing points.
        for (auto& line : dial->FrenchLines)
            for (auto& p : line.DatePoints) p.Altitude = altitude, p.Azimuth = 170;
        const auto cells = qprint::FrenchSolsticesCells(*dial, 0);
        for (const auto& row : cells.rows)
            for (std::size_t c = 0; c < row.size(); ++c) EXPECT_EQ(row[c].empty(), altitude < 0 && c > 0) << c;
    }
    // At 45 N midnight has no point and no angle; noon has both.
    const auto dial = qtest::TestDial(5).Latitude(45).Wall(0, 0).Defined();
    const auto cells = qprint::FrenchSolsticesCells(*dial, 0);
    EXPECT_EQ(cells.rows[0][0], " 0:00");
    EXPECT_EQ(cells.rows[0][1], "");
    EXPECT_EQ(cells.rows[24][0], "12:00");
    EXPECT_EQ(cells.rows[24][1], "0.00");
}

TEST(FrenchHoursPage, MonthLayouts) {
    auto mono = FixtureDial(12);
    mono->Inclination = 60;
    // 1e10 in X marks the point as absent. Month m, counted from 0, fills columns 1 + 2m and 2 +
    // 2m, so February's x is column 3.
    mono->MonoFrenchCurves[4].Points[315].X = 1e10;  // February absent
    const auto cells = qprint::FrenchSolsticesCells(*mono, 0);
    ASSERT_EQ(cells.head1.size(), 7u);
    EXPECT_EQ(cells.head1[1].text, "1-gen");
    EXPECT_EQ(cells.head1[6].text, "1-giu");
    EXPECT_EQ(cells.head2[0], "ora");
    EXPECT_EQ(cells.rows[4][1], "3.0");
    EXPECT_EQ(cells.rows[4][3], "");
    auto shepherd = FixtureDial(14);
    // The shepherd's months come from the lines' date points, slot m for month m: March is slot 2
    // and column 5, and April's x in column 7 is slot 3's 3.0. An altitude of -0.5 is enough to
    // empty March.
    shepherd->FrenchLines[3].DatePoints[2].Altitude = -0.5;  // March below the horizon
    const auto s = qprint::FrenchSolsticesCells(*shepherd, 0);
    EXPECT_EQ(s.rows[3][5], "");
    EXPECT_EQ(s.rows[3][7], "3.0");
}

TEST(FrenchHoursPage, InterceptNotFoundLeavesCellsEmpty) {
    auto dial = FixtureDial(0);
    // The points from 1 to 94 go behind the wall and point 0 stays lit. One point gives no
    // direction to follow to the window's edge, so neither intercept is found.
    for (int p = 1; p < 95; ++p) dial->FrenchCurves[7].Points[p].Azimuth = 120;  // one lit point
    const auto cells = qprint::FrenchSolsticesCells(*dial, 0);
    EXPECT_EQ(cells.rows[7][11], "");
    EXPECT_EQ(cells.rows[7][14], "");
}

TEST(FrenchHoursPage, PortraitAndLandscapeDrawTheSamePage) {
    auto dial = FixtureDial(0);
    const auto portrait = Draw(*dial, false);
    const auto landscape = Draw(*dial, true, 0, {28700, 20000});
    EXPECT_EQ(portrait->text, landscape->text);
    EXPECT_EQ(portrait->logicalSizes, (std::vector<std::pair<int, int>>{{19000, 28000}}));
    // The logical width stays 19000 in both orientations and the height alone changes, which lets
    // the same coordinates serve both pages.
    EXPECT_EQ(landscape->logicalSizes, (std::vector<std::pair<int, int>>{{19000, 19000}}));
    // The heading, the grid's corner rules and a body cell.
    EXPECT_TRUE(Has(portrait->text, "\"meridiana.qdl\""));
    EXPECT_TRUE(Has(portrait->text, "\"45:00:00 N  -  07:45:00 E\""));
    EXPECT_TRUE(Has(portrait->text, "moveto 500,-2000\nlineto 19900,-2000\n"));
    EXPECT_TRUE(Has(portrait->text, "moveto 500,-2025\nlineto 19900,-2025\n"));
    // Bottom rule 51 and its double 25 above.
    EXPECT_TRUE(Has(portrait->text, "moveto 500,-19850\nlineto 19900,-19850\n"));
    EXPECT_TRUE(Has(portrait->text, "moveto 500,-19825\nlineto 19900,-19825\n"));
    EXPECT_TRUE(Has(portrait->text, "pen solid 1 #C8C8C8"));
    EXPECT_TRUE(Has(portrait->text, "font \"Arial\" 300"));
}

// A canvas whose font is half as wide as the recording's metric says.
class NarrowFontCanvas : public qcanvas::RecordingCanvas {
public:
    using RecordingCanvas::RecordingCanvas;
    // Halves the width a page gets when it measures a text, while the drawing calls are recorded
    // by the base class as before.
    qcanvas::Extent MeasureText(std::string_view text) override {
        const qcanvas::Extent e = RecordingCanvas::MeasureText(text);
        return {e.cx / 2, e.cy};
    }
};

// Whether a page fits its area is measured with the texts as the page's canvas draws them: a
// title as long as the table is wide by the recording's metric, but half that in the page's
// font, leaves the table at its size.
TEST(FrenchHoursPage, FitsByItsTextsAsTheCanvasDrawsThem) {
    auto dial = FixtureDial(0);
    const auto draw = [&](qcanvas::RecordingCanvas& canvas, const std::string& title) {
        qprint::PageContext ctx(canvas, *dial);
        ctx.documentTitle = title;
        qprint::PrintSectionPage(ctx, 3);
        return canvas.Text();
    };
    // Keeps the lines of the record that start with moveto or lineto, so that pages with different
    // titles can be compared by the table's geometry alone.
    const auto rules = [](const std::string& text) {
        std::string kept;
        std::istringstream lines(text);
        for (std::string line; std::getline(lines, line);)
            if (line.rfind("moveto ", 0) == 0 || line.rfind("lineto ", 0) == 0) kept += line + "\n";
        return kept;
    };
    const std::string title(200, 'x');
    qcanvas::RecordingCanvas shortTitle({20000, 28700}, 2540.0 / 600, true);
    const std::string table = rules(draw(shortTitle, "m.qdl"));
    // Without this check two records with no rules at all would compare equal below.
    ASSERT_TRUE(Has(table, "moveto 500,-2000\nlineto 19900,-2000\n"));
    qcanvas::RecordingCanvas estimated({20000, 28700}, 2540.0 / 600, true);
    // Shows that the title is long enough to change the table by the plain metric; otherwise the
    // equality on the narrow canvas would prove nothing.
    ASSERT_NE(rules(draw(estimated, title)), table);  // the title overflows by the estimate
    NarrowFontCanvas narrow({20000, 28700}, 2540.0 / 600, true);
    EXPECT_EQ(rules(draw(narrow, title)), table);
}

TEST(FrenchHoursPage, UndefinedDialOrUnknownTypeGiveAnEmptyPage) {
    auto dial = FixtureDial(0);
    dial->ParametersDefined = 0;
    const auto undefined = Draw(*dial);
    // An undefined dial stops the page before the logical size is set, whereas the unknown type
    // below stops it after that, with one size set and nothing drawn.
    EXPECT_TRUE(undefined->logicalSizes.empty());
    EXPECT_FALSE(Has(undefined->text, "text "));
    EXPECT_FALSE(Has(undefined->text, "lineto"));
    dial->ParametersDefined = 1;
    dial->DialType = DialKindOf(99);
    const auto unknown = Draw(*dial);
    EXPECT_EQ(unknown->logicalSizes.size(), 1u);
    EXPECT_FALSE(Has(unknown->text, "text "));
    EXPECT_FALSE(Has(unknown->text, "lineto"));
}

// --- technical sheet ---

std::string Sheet(const DialData& dial, qcanvas::Extent area, bool landscape, bool picture = true) {
    qcanvas::RecordingCanvas canvas(area, 2540.0 / 600, true);
    qprint::PageContext ctx(canvas, dial);
    ctx.landscape = landscape;
    bool sized = false;
    ctx.setLogicalPage = [&](int, int) { sized = true; };
    if (picture)
        qprint::PrintDataSheetPage(ctx);
    else
        qprint::PrintDataSheetPage(ctx, qcanvas::RasterView{});
    EXPECT_FALSE(sized);
    return canvas.Text();
}

TEST(DataSheetPage, UsableSize) {
    // Sizes come out in whole thousands, but not by plain truncation, which would make 20300 into
    // 20000. The smallest result is 1000, even for an area of 900.
    EXPECT_EQ(qprint::UsableSheetSize(20300), 19000);
    EXPECT_EQ(qprint::UsableSheetSize(28700), 28000);
    EXPECT_EQ(qprint::UsableSheetSize(21400), 20000);
    EXPECT_EQ(qprint::UsableSheetSize(900), 1000);
}

TEST(DataSheetPage, PortraitA4) {
    auto dial = FixtureDial(0);
    dial->ParametersDefined = 0;  // the sheet does not look
    dial->DataSheetText = {"titolo", "Torino", "a\r\nb", "ora solare", "c1\r\nc2", "progetto"};
    const std::string t = Sheet(*dial, {20300, 28700}, false);
    // The usable sheet is 19000 by 28000. The corner pictures are 1000 square and stand 1000 in
    // from its edges, so the right ones end at 18000 and the lower ones at -27000.
    for (const char* corner : {"-> 1000,-1000,2000,-2000", "-> 17000,-1000,18000,-2000",
                               "-> 17000,-26000,18000,-27000", "-> 1000,-26000,2000,-27000"})
        EXPECT_TRUE(Has(t, corner)) << corner;
    EXPECT_TRUE(Has(t, "text 2000,-2000,17000,-3000 CENTER|VCENTER|SINGLELINE|NOCLIP \"titolo\""));
    // The second form is contained in the first, so the box and flags decide, however the record
    // writes the line break. Unlike the title, this text has no SINGLELINE flag, as it runs over
    // two lines.
    EXPECT_TRUE(Has(t, "text 2000,-7000,17000,-14000 CENTER|NOCLIP \"a\\r\\nb\"") ||
                Has(t, "text 2000,-7000,17000,-14000 CENTER|NOCLIP"));
    EXPECT_TRUE(Has(t, "text 2000,-16000,17000,-17000"));
    // The rule starts and ends 250 inside the space between the corner pictures, 2000 to 17000;
    // the next one is shifted 100 to the right and 250 up.
    EXPECT_TRUE(Has(t, "moveto 2250,-1450\nlineto 16750,-1450\n"));
    EXPECT_TRUE(Has(t, "moveto 2350,-1200\nlineto 16850,-1200\n"));
}

// The page draws the sheet's texts whole, each letter one letter wide however many bytes it
// takes.
TEST(DataSheetPage, TextsOfTheProjectDrawAsTheirCharacters) {
    auto dial = FixtureDial(0);
    // The accented letter takes two bytes in UTF-8, so the first text has six bytes and the second
    // five, but both have five letters. Centring by bytes would move the first one's left edge.
    dial->DataSheetText = {"", "", "", "", "Plze\xC5\x88", "Plzen"};  // one font, one width
    const std::string t = Sheet(*dial, {20300, 28700}, false);
    const std::size_t accented = t.find("\"Plze\xC5\x88\" @");
    const std::size_t plain = t.find("\"Plzen\" @");
    ASSERT_NE(accented, std::string::npos) << t;
    ASSERT_NE(plain, std::string::npos);
    // Both centred alike in the same width: the same left edge.
    const auto leftOf = [&](std::size_t at) {
        const std::size_t p = t.find(" @", at) + 2;
        return t.substr(p, t.find(',', p) - p);
    };
    EXPECT_EQ(leftOf(accented), leftOf(plain));
}

TEST(DataSheetPage, WideAreaAndLandscape) {
    auto dial = FixtureDial(0);
    dial->DataSheetText = {"t", "p", "d", "o", "c", "s"};
    // 21400 gives a usable width of 20000, so the right corner moves out by 1000 compared with the
    // A4 sheet.
    EXPECT_TRUE(Has(Sheet(*dial, {21400, 28700}, false), "-> 18000,-1000,19000,-2000"));
    const std::string l = Sheet(*dial, {28700, 20300}, true);
    // In landscape the body splits at x = 12000: the description keeps its height on the left and
    // other texts stand on the right, up to 26000, which is the usable 28000 less margin and
    // corner picture.
    EXPECT_TRUE(Has(l, "text 2000,-7000,12000,-14000"));
    EXPECT_TRUE(Has(l, "text 12000,-8000,26000,-9000"));
    EXPECT_TRUE(Has(l, "text 12000,-10000,26000,-14000"));
    EXPECT_TRUE(Has(l, "text 2000,-16000,26000,-17000"));
}

TEST(DataSheetPage, MissingPictureLeavesCornersEmpty) {
    auto dial = FixtureDial(0);
    dial->DataSheetText = {"t", "", "", "", "", ""};
    const std::string t = Sheet(*dial, {20300, 28700}, false, false);
    EXPECT_FALSE(Has(t, "picture"));
    EXPECT_TRUE(Has(t, "\"t\""));
    // The frame's pen is still selected, so a missing picture drops the corners and not the frame
    // or the texts.
    EXPECT_TRUE(Has(t, "pen solid 50 #C89614"));
}

}  // namespace
