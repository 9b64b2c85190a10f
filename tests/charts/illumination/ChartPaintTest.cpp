// The charts' projections and painters on the recording canvas.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "charts/illumination/IlluminationCharts.h"
#include "platform/canvas/RecordingCanvas.h"
#include "platform/text/Format.h"
#include "platform/text/Translate.h"
#include "print/PrintJob.h"
#include "tests/dial/TestDial.h"

namespace qcharts {
namespace {

TEST(CartesianProjection, RectangleOfTheSmallestBitmap) {
    const ChartRect r{30, 30, 482, 226};
    EXPECT_EQ(CartesianPoint(r, 0, 0), (ChartPoint{256, 226}));
    EXPECT_EQ(CartesianPoint(r, 0, 45), (ChartPoint{256, 128}));
    EXPECT_EQ(CartesianPoint(r, -180, 90), (ChartPoint{30, 30}));
    EXPECT_EQ(CartesianPoint(r, 180, -10).x, 482);
}

TEST(CartesianProjection, PrintedPlottingAreas) {
    EXPECT_EQ(CartesianPageArea(19000, 28000), (ChartRect{1900, -10500, 19000, -24500}));
    EXPECT_EQ(CartesianPageArea(28000, 19000), (ChartRect{2800, -1900, 28000, -19000}));
}

TEST(PolarProjection, SquareOracles) {
    const ChartRect s{0, 0, 380, 380};
    EXPECT_EQ(PolarPoint(s, 0, 90), (ChartPoint{190, 190}));
    EXPECT_EQ(PolarPoint(s, 0, 0), (ChartPoint{190, 370}));
    EXPECT_EQ(PolarPoint(s, -90, 0), (ChartPoint{370, 190}));
    EXPECT_EQ(PolarPoint(s, 90, 0), (ChartPoint{10, 190}));
}

TEST(PolarProjection, SquaringOfWideHighAndOddRectangles) {
    EXPECT_EQ(SquareChart({0, 0, 500, 300}), (ChartRect{100, 0, 400, 300}));
    EXPECT_EQ(SquareChart({0, 0, 300, 500}), (ChartRect{0, 100, 300, 400}));
    // An odd shorter side: the longer becomes twice its truncated half, one unit shorter.
    EXPECT_EQ(SquareChart({0, 0, 400, 301}), (ChartRect{50, 0, 350, 301}));
    EXPECT_EQ(SquareChart({25, 25, 526, 426}), (ChartRect{75, 25, 475, 426}));
}

TEST(PolarProjection, PrintedPlacements) {
    const PolarPlacement portrait = PolarPagePlacement(19000, 28000);
    EXPECT_DOUBLE_EQ(portrait.k, 90);
    EXPECT_EQ(portrait.xc, 10450);
    EXPECT_EQ(portrait.yc, -17500);
    EXPECT_EQ(PolarPageCircleTop(portrait), -9400);
    const PolarPlacement landscape = PolarPagePlacement(28000, 19000);
    EXPECT_DOUBLE_EQ(landscape.k, 80);
    EXPECT_EQ(landscape.xc, 15400);
    EXPECT_EQ(landscape.yc, -11400);
    EXPECT_EQ(PolarPageCircleTop(landscape), -4200);
    EXPECT_EQ(PolarPagePoint(landscape, 0, 0), (ChartPoint{15400, -11400 - 7200}));
    EXPECT_DOUBLE_EQ(PolarPagePlacement(30000, 20000).k, 16000 / 190.0);
}

std::unique_ptr<DialData> Computed(int type, double declination, double latitude = 45) {
    return qtest::TestDial(type).Latitude(latitude).Wall(declination, type == 11 ? 40 : 90).Defined();
}

bool Has(const std::string& text, const std::string& piece) { return text.find(piece) != std::string::npos; }
int Count(const std::string& text, const std::string& piece) {
    int n = 0;
    for (std::size_t at = text.find(piece); at != std::string::npos; at = text.find(piece, at + 1)) ++n;
    return n;
}

std::string Cartesian(const DialData& dial, ChartRect r = {30, 30, 482, 226}) {
    qcanvas::RecordingCanvas canvas({512, 256}, 1);
    DrawCartesianChart(canvas, dial, r);
    return canvas.Text();
}

TEST(CartesianChart, PaintsTheWholeBitmapThenTheChart) {
    const std::string text = Cartesian(*Computed(0, 0));
    // The outer rectangle at the bitmap's edges, then the chart's own (y negated on the canvas).
    EXPECT_EQ(text.find("brush solid #F0F0F0\nrectangle 0,0,512,-256\nrectangle 30,-30,482,-226\n") != std::string::npos,
              true)
        << text.substr(0, 300);
    EXPECT_TRUE(Has(text, "pen dot 1 #969696"));
    EXPECT_TRUE(Has(text, "pen solid 1 #EEBF1A"));
    EXPECT_TRUE(Has(text, "pen dot 1 #EEBF1A"));
    EXPECT_TRUE(Has(text, "pen solid 1 #000000"));
    // A south wall: the lit pass clipped to the middle half, -90 to 90.
    EXPECT_TRUE(Has(text, "clip 143,-30,369,-226\n"));
    EXPECT_TRUE(Has(text, "\"AZIMUT\""));
    EXPECT_TRUE(Has(text, "\"ELEVAZIONE\""));
}

// The axis captions follow the interface language, letters outside Windows-1252 included,
// whether or not a print job has run.
TEST(CartesianChart, AxisCaptionsInTheInterfaceLanguage) {
    qtext::SetTextLookup([](const char* italian) {
        return std::string(italian) == "ELEVAZIONE" ? std::string("V\xC3\x9D\xC5\xA0KA") : std::string(italian);
    });
    const std::string text = Cartesian(*Computed(0, 0));
    qtext::SetTextLookup({});
    EXPECT_TRUE(Has(text, "\"V\xC3\x9D\xC5\xA0KA\""));
    EXPECT_TRUE(Has(text, "\"AZIMUT\""));
}

TEST(CartesianChart, WallFacingNorthNorthWestClipsToTheOuterStrips) {
    const std::string text = Cartesian(*Computed(0, 150));
    // lo = 60 -> x 331, hi = -120 -> x 105.
    EXPECT_TRUE(Has(text, "clip 30,-30,105,-226 + 331,-30,482,-226\n")) << text.substr(0, 200);
}

TEST(CartesianChart, TypeOutsideTheTableDrawsFrameAndAxesOnly) {
    auto dial = Computed(0, 0);
    dial->DialType = DialKindOf(15);
    const std::string text = Cartesian(*dial);
    EXPECT_FALSE(Has(text, "#EEBF1A"));
    EXPECT_FALSE(Has(text, "clip 30"));
    EXPECT_TRUE(Has(text, "\"AZIMUT\""));
}

// Keeps the text colour of every text drawn.
class ColourCanvas : public qcanvas::RecordingCanvas {
public:
    using RecordingCanvas::RecordingCanvas;
    struct Drawn {
        std::string text;
        qcanvas::Rect box;
        qcanvas::ColorRef colour;
    };
    std::vector<Drawn> drawn;
    void DrawText(std::string_view text, const qcanvas::Rect& box, unsigned flags) override {
        drawn.push_back({std::string(text), box, CurrentTextColor()});
        RecordingCanvas::DrawText(text, box, flags);
    }
};

TEST(CartesianChart, ThinHourNumbersTurnBlackOnceAMarkIsWritten) {
    auto dial = Computed(1, 0);
    ColourCanvas canvas({512, 256}, 1);
    DrawCartesianChart(canvas, *dial, {30, 30, 482, 226});
    int marks = 0, numbers = 0;
    for (const auto& d : canvas.drawn) {
        if (d.text == "\x67" || d.text == "\x61" || d.text == "\x5E \x64") ++marks;
        // An hour number hangs 3 to 17 pixels above the end of its path, 5 left of it.
        const bool hourNumber = d.box.top - d.box.bottom == 14 && d.box.left != 15;
        if (!hourNumber) continue;
        ++numbers;
        EXPECT_EQ(d.colour, 0x000000u) << d.text;
    }
    EXPECT_EQ(marks, 3);  // the two solstices and the equinoxes, once each
    EXPECT_GT(numbers, 5);
}

TEST(CartesianChart, OneNumberPerWholeHourOnAWall) {
    // The wall's lit pass writes no numbers: each whole hour above the horizon once, no half hour.
    auto dial = Computed(0, 0);
    ColourCanvas canvas({512, 256}, 1);
    DrawCartesianChart(canvas, *dial, {30, 30, 482, 226});
    std::vector<std::string> numbers;
    for (const auto& d : canvas.drawn)
        if (d.box.top - d.box.bottom == 14 && d.box.left != 15) numbers.push_back(d.text);
    std::vector<std::string> sorted = numbers;
    std::sort(sorted.begin(), sorted.end());
    EXPECT_EQ(std::adjacent_find(sorted.begin(), sorted.end()), sorted.end());
    EXPECT_GE(numbers.size(), 13u);  // 4 to 20 h in June, less the hours whose end is below the horizon
}

std::string Polar(const DialData& dial, ChartRect& r) {
    qcanvas::RecordingCanvas canvas({512, 512}, 1);
    DrawPolarChart(canvas, dial, r);
    return canvas.Text();
}

TEST(PolarChart, SquaresTheRectangleAndDrawsGridAndLabels) {
    auto dial = Computed(1, 0);
    ChartRect r{0, 0, 600, 400};
    const std::string text = Polar(*dial, r);
    EXPECT_EQ(r, (ChartRect{100, 0, 500, 400}));
    EXPECT_TRUE(Has(text, "rectangle 100,0,500,-400\n"));
    EXPECT_TRUE(Has(text, "font \"Arial\" 12 0 0"));
    for (const char* label : {"\"180\"", "\"-90\"", "\"0\"", "\"90\""}) EXPECT_TRUE(Has(text, label)) << label;
    // Four rings of 361 lines and 13 spokes before the paths.
    const std::string grid = text.substr(0, text.find("pen solid 1 #EEBF1A"));
    EXPECT_EQ(Count(grid, "lineto "), 4 * 361 + 13);
}

TEST(PolarChart, NoMarkOnAMidnightSunDatePath) {
    // At 80 degrees north the summer solstice's sun never sets: only the rising dates get marks.
    ChartRect r{0, 0, 512, 512};
    const std::string text = Polar(*Computed(1, 0, 80), r);
    EXPECT_FALSE(Has(text, "\"a\""));
    ChartRect r2{0, 0, 512, 512};
    const std::string temperate = Polar(*Computed(1, 0, 45), r2);
    EXPECT_TRUE(Has(temperate, "\"a\""));
    EXPECT_TRUE(Has(temperate, "\"^ d\""));
}

struct PrintedPage {
    qcanvas::RecordingCanvas canvas;
    std::vector<std::pair<int, int>> sizes;
};

std::unique_ptr<PrintedPage> Print(const DialData& dial, bool polar, bool landscape, bool preview = false) {
    auto page = std::make_unique<PrintedPage>(PrintedPage{qcanvas::RecordingCanvas({20000, 28700}, 2540.0 / 600, true), {}});
    qprint::PageContext ctx(page->canvas, dial);
    ctx.documentTitle = "meridiana.qdl";
    ctx.landscape = landscape;
    ctx.preview = preview;
    ctx.setLogicalPage = [&](int w, int h) { page->sizes.emplace_back(w, h); };
    (polar ? PrintIlluminationPolarPage : PrintIlluminationCartesianPage)(ctx);
    return page;
}

TEST(PrintedCharts, PolarTitleBandsAboveTheCircle) {
    auto dial = Computed(0, 0);
    auto portrait = Print(*dial, true, false);
    EXPECT_EQ(portrait->sizes, (std::vector<std::pair<int, int>>{{19000, 28000}}));
    EXPECT_TRUE(Has(portrait->canvas.Text(), "text 10450,-6800,10450,-6700 "));
    auto landscape = Print(*dial, true, true);
    EXPECT_EQ(landscape->sizes, (std::vector<std::pair<int, int>>{{28000, 19000}}));
    EXPECT_TRUE(Has(landscape->canvas.Text(), "text 15400,-1600,15400,-1500 "));
    EXPECT_TRUE(Has(landscape->canvas.Text(), "pen dot 1 #EFF53F"));
}

TEST(PrintedCharts, CartesianFrameClipAndPreview) {
    auto dial = Computed(0, 0);
    const std::string page = Print(*dial, false, false)->canvas.Text();
    EXPECT_TRUE(Has(page, "moveto 1900,-10500\nlineto 19000,-10500\nlineto 19000,-24500\n"));
    EXPECT_TRUE(Has(page, "clip 1900,-10500,19000,-24500\n"));
    EXPECT_TRUE(Has(page, "text 10450,-9500,10450,-9400 "));
    EXPECT_TRUE(Has(page, "pen solid 1 #3FF5F3"));
    EXPECT_FALSE(Has(page, "#969696"));  // no grid on paper
    const std::string preview = Print(*dial, false, false, true)->canvas.Text();
    EXPECT_FALSE(Has(preview, "clip "));
}

TEST(PrintedCharts, SectionsNineteenAndTwentyOnThePrintJob) {
    RegisterIlluminationPages();
    auto dial = Computed(0, 0);
    for (int section : {19, 20}) {
        qcanvas::RecordingCanvas canvas({20000, 28700}, 2540.0 / 600, true);
        qprint::PageContext ctx(canvas, *dial);
        qprint::PrintSectionPage(ctx, section);
        EXPECT_TRUE(Has(canvas.Text(), section == 19 ? "moveto 1900,-10500\n" : "pen dot 1 #EFF53F")) << section;
    }
}

// The hour numbers of a recorded chart in the order written: the two-character texts from the
// thin pass on (the axes' numbers are written before it).
std::vector<std::string> HourNumbers(const std::string& recorded) {
    std::vector<std::string> numbers;
    const std::size_t paths = recorded.find("textcolor #D7D7D7");
    if (paths == std::string::npos) return numbers;
    std::istringstream lines(recorded.substr(paths));
    const std::regex number(R"re(^text [^"]*"([ 0-9][0-9])")re");
    for (std::string line; std::getline(lines, line);) {
        std::smatch m;
        if (std::regex_search(line, m, number)) numbers.push_back(m[1]);
    }
    return numbers;
}

// Both charts in the window and on paper.
std::vector<std::vector<std::string>> NumbersOfEveryChart(const DialData& dial) {
    ChartRect square{0, 0, 512, 512};
    return {HourNumbers(Cartesian(dial)), HourNumbers(Polar(dial, square)),
            HourNumbers(Print(dial, false, false)->canvas.Text()), HourNumbers(Print(dial, true, false)->canvas.Text())};
}

TEST(HourNumbers, OncePerPathAndAlikeForADialAndItsSouthernTwin) {
    // Each number stands at the summer end of its path (June in the north, December in the
    // south), so a dial and its mirror image across the equator (the plane turned to 180 - D, the
    // equatorial faces swapped) number the same hours; each number is written once.
    struct Case {
        int type;
        double latitude, declination, inclination, longitude;
        int zone;
    } cases[] = {
        {5, 34.6, 0, 0, 58.38, -3},  // the twin of an analemmatic dial at Buenos Aires
        {1, 45, 0, 0, -7.75, 1},     {1, 20, 0, 0, -7.75, 1},   {0, 45, 0, 90, -7.75, 1},
        {0, 45, 150, 90, -7.75, 1},  {0, 10, 180, 90, -7.75, 1}, {2, 45, 0, 90, -7.75, 1},
        {3, 30, 0, 90, -7.75, 1},    {11, 40, 20, 40, -7.75, 1},
    };
    const auto make = [](int type, double latitude, double declination, const Case& c) {
        return qtest::TestDial(type)
            .Latitude(latitude)
            .Longitude(c.longitude)
            .Zone(c.zone)
            .Wall(declination, c.inclination)
            .With([](DialData& d) { d.EllipseRadius = 75; })
            .Defined();
    };
    const char* charts[] = {"window cartesian", "window polar", "page cartesian", "page polar"};
    for (const Case& c : cases) {
        const double mirrored = c.declination == 0 ? 180 : 180 - c.declination;
        const int mirrorType = c.type == 3 ? 4 : c.type;
        const auto north = NumbersOfEveryChart(*make(c.type, c.latitude, c.declination, c));
        const auto south = NumbersOfEveryChart(*make(mirrorType, -c.latitude, mirrored, c));
        for (int k = 0; k < 4; ++k) {
            const std::string name = std::string(charts[k]) + ", type " + std::to_string(c.type) + " at " +
                                     std::to_string(c.latitude) + " facing " + std::to_string(c.declination);
            auto n = north[k], s = south[k];
            std::sort(n.begin(), n.end());
            std::sort(s.begin(), s.end());
            EXPECT_FALSE(n.empty()) << name;
            EXPECT_EQ(std::adjacent_find(n.begin(), n.end()), n.end()) << name << ": a number written twice";
            EXPECT_EQ(std::adjacent_find(s.begin(), s.end()), s.end()) << name << " south: a number written twice";
            EXPECT_EQ(n, s) << name;
        }
    }
    // Buenos Aires: the polar chart draws the paths of 6 to 20 h and numbers every one.
    const auto buenosAires = NumbersOfEveryChart(*make(5, -34.6, 180, cases[0]));
    auto polar = buenosAires[1];
    std::sort(polar.begin(), polar.end());
    EXPECT_EQ(polar, (std::vector<std::string>{" 6", " 7", " 8", " 9", "10", "11", "12", "13", "14", "15", "16", "17",
                                               "18", "19", "20"}));
}

// The shepherd's dial by days traces its hour lines day by day through the year (points 0 to
// 364, 1 January to 31 December): each hour path runs through both solstices and the autumn, and
// its number stands at its local summer solstice's sample (21 June, day 171, in the north; 21
// December, day 354, in the south), as the other dials' stand at the summer end of theirs. The
// charts walked points 0 to 94 only, 1 January to 5 April, numbered at 5 April in the north.
TEST(HourNumbers, ShepherdsDialByDaysPathsSpanTheYearNumberedAtTheLocalSummer) {
    const struct {
        double latitude, longitude;
        int zone;
        int summerDay;
    } cases[] = {
        {45, -7.75, 1, 171}, {60, -10.75, 1, 171}, {10, -7.75, 1, 171},
        {-34.6, 58.38, -3, 354}, {-45, -170, 12, 354}, {-10, -7.75, 1, 354},
    };
    const ChartRect r{30, 30, 1470, 930};  // ten pixels a degree of altitude, four of azimuth
    for (const auto& c : cases) {
        const auto dial = qtest::TestDial(14).Latitude(c.latitude).Longitude(c.longitude).Zone(c.zone).Defined();
        qcanvas::RecordingCanvas canvas({1500, 1000}, 1);
        DrawCartesianChart(canvas, *dial, r);
        const std::string text = canvas.Text();
        const std::string name = "latitude " + std::to_string(c.latitude);
        const auto at = [&](int k, int day) {
            const DialPoint& p = dial->FrenchCurves[static_cast<std::size_t>(k)].Points[static_cast<std::size_t>(day)];
            return SampleOf(p, Group::Shepherd, dial->Declination);
        };
        // Where a sample is drawn: away from the chart's edges and the seam at 180 degrees, where
        // the path may be cut.
        const auto clear = [](Sample s) { return s.altitude >= 0 && s.altitude <= 80 && std::fabs(s.azimuth) < 150; };
        std::vector<std::string> expected;
        for (int k = 0; k <= 48; k += 2) {
            for (int day : {171, 300, 354}) {
                const Sample s = at(k, day);
                if (!clear(s)) continue;
                const ChartPoint p = CartesianPoint(r, s.azimuth, s.altitude);
                const std::string to = std::to_string(p.x) + "," + std::to_string(-p.y) + "\n";
                EXPECT_TRUE(Has(text, "lineto " + to) || Has(text, "moveto " + to))
                    << name << ": hour " << k / 2 << " not drawn on day " << day;
            }
            const Sample summer = at(k, c.summerDay);
            if (!clear(summer)) continue;
            const ChartPoint p = CartesianPoint(r, summer.azimuth, summer.altitude);
            expected.push_back("text " + std::to_string(p.x - 5) + "," + std::to_string(-(p.y - 17)) + "," +
                               std::to_string(p.x + 5) + "," + std::to_string(-(p.y - 3)) + " NOCLIP \"" +
                               qtext::Format("%2d", k / 2) + "\"");
        }
        EXPECT_GE(expected.size(), 7u) << name;
        for (const std::string& number : expected) EXPECT_TRUE(Has(text, number)) << name << ": no " << number;
    }
}

// The shepherd's dial by days keeps the first days of the months in its date lines, 1 January
// to 1 July in the first seven; its charts draw, as every other dial's, the sun's day on the seven
// date lines (declinations -23.44 to 23.44 degrees), the lines of the shepherd's dial by
// declination at the same place, with the signs on the solstices and the equinoxes. The charts
// drew 1 January to 1 July, signed on 1 January, 1 April and 1 July.
TEST(DatePaths, ShepherdsDialByDaysDrawsTheSevenDateLinesSignedAtTheSolsticesAndEquinoxes) {
    const struct {
        double latitude, longitude;
        int zone;
    } cases[] = {{45, -7.75, 1}, {10, -7.75, 1}, {-34.6, 58.38, -3}, {-45, -170, 12}};
    const ChartRect r{30, 30, 1470, 930};  // ten pixels a degree of altitude, four of azimuth
    const ChartRect square{0, 0, 1000, 1000};
    const std::regex mark("^text (-?[0-9]+),(-?[0-9]+),.* \"(\x67|\\^ \x64|\x61)\" @");
    for (const auto& c : cases) {
        const auto place = [&](int type) {
            return qtest::TestDial(type).Latitude(c.latitude).Longitude(c.longitude).Zone(c.zone).Defined();
        };
        const auto byDays = place(14), byDeclination = place(13);
        const std::string name = "latitude " + std::to_string(c.latitude);
        const auto sample = [&](int slot, std::size_t n) {
            return SampleOf(byDeclination->DateLines[static_cast<std::size_t>(slot)].Points[n], Group::Shepherd,
                            byDeclination->Declination);
        };
        qcanvas::RecordingCanvas cartesianCanvas({1500, 1000}, 1);
        DrawCartesianChart(cartesianCanvas, *byDays, r);
        const std::string cartesian = cartesianCanvas.Text();
        // Every sample of the seven date lines is drawn where it is clear of the chart's edges and
        // of the seam at 180 degrees.
        for (int slot = 0; slot <= 6; ++slot) {
            int clear = 0;
            std::vector<std::string> missing;
            for (std::size_t n = 0; n < 241; ++n) {
                const Sample s = sample(slot, n);
                if (s.altitude < 0 || s.altitude > 80 || std::fabs(s.azimuth) >= 150) continue;
                ++clear;
                const ChartPoint p = CartesianPoint(r, s.azimuth, s.altitude);
                const std::string to = std::to_string(p.x) + "," + std::to_string(-p.y);
                if (!Has(cartesian, "lineto " + to + "\n") && !Has(cartesian, "moveto " + to + "\n"))
                    missing.push_back(to);
            }
            EXPECT_GE(clear, 40) << name << ", date line " << slot + 1;
            EXPECT_TRUE(missing.empty()) << name << ", date line " << slot + 1 << ": " << missing.size() << " of "
                                         << clear << " samples not drawn, the first at " << (missing.empty() ? "" : missing.front());
        }
        // Each sign stands on a sample of its date line: Capricorn on the December solstice's,
        // Aries and Libra on the equinoxes', Cancer on the June solstice's; each is written.
        ChartRect polarSquare = square;
        qcanvas::RecordingCanvas polarCanvas({1000, 1000}, 1);
        DrawPolarChart(polarCanvas, *byDays, polarSquare);
        const struct {
            const char* chart;
            std::string text;
            std::function<ChartPoint(Sample)> project;
        } charts[] = {
            {"cartesian", cartesian, [&](Sample s) { return CartesianPoint(r, s.azimuth, s.altitude); }},
            {"polar", polarCanvas.Text(), [&](Sample s) { return PolarPoint(square, s.azimuth, s.altitude); }},
        };
        for (const auto& chart : charts) {
            std::vector<std::string> signs;
            std::istringstream lines(chart.text);
            for (std::string line; std::getline(lines, line);) {
                std::smatch m;
                if (!std::regex_search(line, m, mark)) continue;
                signs.push_back(m[3]);
                const int slot = m[3] == "\x67" ? 0 : m[3] == "\x61" ? 6 : 3;
                const ChartPoint at{std::stoi(m[1]), -std::stoi(m[2])};
                bool onItsLine = false;
                for (std::size_t n = 0; n < 241 && !onItsLine; ++n) onItsLine = chart.project(sample(slot, n)) == at;
                EXPECT_TRUE(onItsLine) << name << ", " << chart.chart << ": " << line;
            }
            for (const char* sign : {"\x67", "\x5E \x64", "\x61"})
                EXPECT_TRUE(std::find(signs.begin(), signs.end(), sign) != signs.end())
                    << name << ", " << chart.chart << ": no " << sign;
        }
    }
}

TEST(PrintedCharts, BlankWithoutParameters) {
    auto dial = Computed(0, 0);
    dial->ParametersDefined = 0;
    auto page = Print(*dial, false, false);
    EXPECT_TRUE(page->sizes.empty());
    EXPECT_FALSE(Has(page->canvas.Text(), "lineto"));
}

}  // namespace
}  // namespace qcharts
