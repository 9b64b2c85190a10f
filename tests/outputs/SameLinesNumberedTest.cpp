// Every output numbers the same lines of a dial with one family or two: the window, the printed
// dial page, the DXF file, the PDF page and Noctilux (see OutputNumbers.h for how each is read).
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "tests/bench/BenchDial.h"
#include "tests/dial/TestDial.h"
#include "tests/outputs/OutputNumbers.h"

namespace outputtest {
namespace {

struct DialCase {
    const char* name;
    int type;
    double latitude, declination, inclination;
    std::function<void(DialData&)> families;  // changed from the new project's (French hours on)
    // The numbers a drawing file has no place for in its text size, where the window has one.
    const char* dxfLacks = "";
    const char* pdfLacks = "";
};

void PrintTo(const DialCase& c, std::ostream* os) { *os << c.name; }

std::unique_ptr<DialData> DialOf(const DialCase& c) {
    return qtest::TestDial(c.type).Latitude(c.latitude).Wall(c.declination, c.inclination).With(c.families).Defined();
}

class SameLinesNumbered : public testing::TestWithParam<DialCase> {};

TEST_P(SameLinesNumbered, InEveryOutput) {
    const auto dial = DialOf(GetParam());
    const Numbers window = NumbersOf(*dial, Output::Window);
    EXPECT_FALSE(window.empty());
    for (const Output o : kOutputs) {
        if (o == Output::Window) continue;
        const Numbers other = NumbersOf(*dial, o);
        const std::string lacks = o == Output::Dxf ? GetParam().dxfLacks : o == Output::Pdf ? GetParam().pdfLacks : "";
        EXPECT_EQ(Lacking(window, other), lacks) << "numbered in the window, not in the " << NameOf(o);
        EXPECT_EQ(Lacking(other, window), "") << "numbered in the " << NameOf(o) << ", not in the window";
    }
}

void Azimuth(DialData& d) { d.LineeAzimut = 1; }
void AzimuthAlone(DialData& d) { d.OreFrancesi = 0, d.LineeAzimut = 1; }
void French(DialData&) {}
void Italian(DialData& d) { d.OreFrancesi = 0, d.OreItaliche = 1; }
void Babylonian(DialData& d) { d.OreFrancesi = 0, d.OreBabilonesi = 1; }
void FrenchAndItalian(DialData& d) { d.OreItaliche = 1; }
void Temporal(DialData& d) { d.OreFrancesi = 0, d.OreTemporali = 1; }
void TemporalAndItalian(DialData& d) { d.OreFrancesi = 0, d.OreTemporali = 1, d.OreItaliche = 1; }
void Ecliptic(DialData& d) { d.OreFrancesi = 0, d.Eclittiche1 = 1; }
// Without the horizon every present hour point of an analemmatic dial is drawn and numbered.
void FrenchWithoutHorizon(DialData& d) { d.Orizzonte = 0; }

INSTANTIATE_TEST_SUITE_P(
    OneOrTwoFamilies, SameLinesNumbered,
    testing::Values(DialCase{"WestWallAt5NAzimuth", 0, 5, 90, 90, Azimuth},
                    // "-120" and "-140" stand between the style's foot and their neighbours'
                    // numbers: the DXF's box of a text is what it draws, without its blanks.
                    DialCase{"HorizontalAt20NAzimuthAlone", 1, 20, 0, 0, AzimuthAlone},
                    // French 20 grazes the window's corner where the horizon cuts it: nothing of
                    // it is drawn inside (Noctilux numbered it by its pixels a pixel outside the
                    // edge, along it).
                    DialCase{"WallAt60NFacing45", 0, 60, 45, 90, French},
                    // Babylonian 11 to 20 are lit only where the lines meet on the horizon line,
                    // drawn as that point, which only touches the window's edge: no output numbers
                    // them (the window wrote some of them in a crowd under the meeting point).
                    DialCase{"WallAt70NFacingMinus120Babylonian", 0, 70, -120, 90, Babylonian},
                    DialCase{"WallAt60SFacing135", 0, -60, 135, 90, French},
                    // By the tropics the lines of sunrise and sunset (French 6 and 18, Italian 12,
                    // Babylonian 12) hug the horizon's cut just below it: the window draws
                    // nothing of them, and Noctilux numbered them where its truncated pixels
                    // touch the cut's edge or run a pixel outside it.
                    DialCase{"VerticalSkyMapAt5N", 9, 5, 0, 90, French},
                    DialCase{"VerticalSkyMapAt5S", 9, -5, 180, 90, French},
                    DialCase{"VerticalSkyMapAt5NItalian", 9, 5, 0, 90, Italian},
                    DialCase{"VerticalAstrolabeAt5N", 10, 5, 0, 90, French},
                    DialCase{"VerticalAstrolabeAt5S", 10, -5, 180, 90, French},
                    DialCase{"VerticalAstrolabeAt5NBabylonian", 10, 5, 0, 90, Babylonian},
                    // At the equator the sunset and sunrise lines (Italian 0, Babylonian 0, the
                    // end of temporal XII) lie along the horizon, where the clip below it ends:
                    // their points, some units in the last place above it, fell a row beyond
                    // the clip on the printed page, which left their numbers out.
                    DialCase{"WallAtTheEquatorItalian", 0, 0, 0, 90, Italian},
                    DialCase{"WallAtTheEquatorTemporal", 0, 0, 0, 90, Temporal},
                    DialCase{"WallAtTheEquatorFrenchAndItalian", 0, 0, 0, 90, FrenchAndItalian},
                    DialCase{"WallAtTheEquatorFacingNorthBabylonian", 0, 0, 180, 90, Babylonian},
                    DialCase{"WallAt5NItalian", 0, 5, 0, 90, Italian},
                    DialCase{"WallAt5STemporal", 0, -5, 0, 90, Temporal},
                    DialCase{"VerticalOrthographicAtTheEquatorItalian", 9, 0, 0, 90, Italian},
                    DialCase{"VerticalAstrolabeAtTheEquatorTemporal", 10, 0, 0, 90, Temporal},
                    DialCase{"AnalemmaticAtTheEquator", 5, 0, 0, 0, FrenchWithoutHorizon},
                    DialCase{"AnalemmaticAt10N", 5, 10, 0, 0, FrenchWithoutHorizon},
                    DialCase{"AnalemmaticAt10S", 5, -10, 0, 0, FrenchWithoutHorizon},
                    // With it only the hours of the day: Noctilux drew 1-5 and 19-24 too, "24"
                    // over "12" at the equator.
                    DialCase{"AnalemmaticAtTheEquatorByDay", 5, 0, 0, 0, French},
                    DialCase{"AnalemmaticAt20NByDay", 5, 20, 0, 0, French},
                    DialCase{"AnalemmaticAt20SByDay", 5, -20, 0, 0, French},
                    DialCase{"AnalemmaticAt45N", 5, 45, 0, 0, FrenchWithoutHorizon},
                    // On a wall only the points the sun lights from in front of it: the
                    // drawing files numbered every hour above the horizon, noon too on the wall
                    // facing away from the sun at 45 S.
                    DialCase{"VerticalAnalemmaticAt45NFacing20", 6, 45, 20, 90, French},
                    DialCase{"VerticalAnalemmaticAt45SFacing20", 6, -45, 20, 90, French},
                    DialCase{"VerticalAnalemmaticAt45SFacingNorth", 6, -45, 180, 90, French},
                    // The last numerals between two lines crowd the window's edge: they go along
                    // the line that closes their interval (the drawing files dropped XI and XII).
                    DialCase{"ShepherdAt45NTemporal", 13, 45, 0, 90, Temporal},
                    DialCase{"ShepherdAt5NTemporalAndItalian", 13, 5, 0, 90, TemporalAndItalian},
                    DialCase{"ShepherdAt45NEcliptic", 13, 45, 0, 90, Ecliptic},
                    DialCase{"ShepherdByDayAt45STemporal", 14, -45, 0, 90, Temporal},
                    // XII has no room between its lines by the window's top corner: it goes along
                    // the line that closes its interval, in Noctilux as in the window.
                    DialCase{"ShepherdAt45STemporal", 13, -45, 0, 90, Temporal},
                    // French 21's line grazes the window's top corner: it chooses its place before
                    // the numbers of the lines beside it, which have longer parts to go along.
                    DialCase{"ShepherdAt60NFrench", 13, 60, 0, 90, French},
                    // With a second family the window chose French 21's place after the numbers
                    // of the lines beside it, and Noctilux too, and left it out.
                    DialCase{"ShepherdAt60NFrenchAndItalian", 13, 60, 0, 90, FrenchAndItalian},
                    // Four numbers hang from the two lines that graze the top corner (azimuth 140
                    // and -140, French 3 and 21). The DXF's texts are nearly twice as wide for
                    // their height and the signs of Gemini and Cancer stand side by side in the
                    // top row: only one of 140 and -140 finds a place within reach. The PDF's
                    // reach (three of its smaller text heights) holds any three of the four.
                    DialCase{"ShepherdAt60NFrenchAndAzimuth", 13, 60, 0, 90, Azimuth, "babylonian -140",
                             "french 21"}),
    [](const testing::TestParamInfo<DialCase>& info) { return std::string(info.param.name); });

// On the wall at 70 N facing -120 the Babylonian lines meet on the horizon line, the edge of the
// window the horizon cuts: 11 to 20 are lit only there, drawn as that point, and show nothing.
// Every output numbers the lines that run from there into the window, none of those.
TEST(SameLinesNumbered, NoNumberForALineDrawnAsAPointOnTheWindowsEdge) {
    const auto dial = DialOf(DialCase{"WallAt70NFacingMinus120Babylonian", 0, 70, -120, 90, Babylonian});
    for (const Output o : kOutputs) {
        const Numbers numbers = NumbersOf(*dial, o);
        for (int hour = 1; hour <= 10; ++hour)
            EXPECT_TRUE(numbers.count({"babylonian", std::to_string(hour)})) << NameOf(o) << " lacks " << hour;
        for (int hour = 11; hour <= 20; ++hour)
            EXPECT_FALSE(numbers.count({"babylonian", std::to_string(hour)})) << NameOf(o) << " numbers " << hour;
    }
}

// A temporal numeral stands between the two lines that bound its hour. Where the lines of the
// hours about noon have no place in the window (above its top on the equatorial dials at the
// equator, and on the single-thread dial at 45 S), no numeral stands across them: every output
// wrote "III" or "IV" midway between the ends of the lines of II and IX, far from both.
TEST(SameLinesNumbered, NoNumeralAcrossLinesWithoutAPlaceInTheWindow) {
    const struct {
        DialCase dial;
        const char* numerals;  // as Lacking lists them
    } cases[] = {
        {{"NorthEquatorialAtTheEquator", 3, 0, 0, 90, Temporal}, "temporal I, temporal II, temporal XI, temporal XII"},
        {{"SouthEquatorialAtTheEquator", 4, 0, 0, 90, Temporal}, "temporal I, temporal II, temporal XI, temporal XII"},
        {{"SingleThreadAt45S", 12, -45, 0, 90, Temporal}, "temporal I, temporal II, temporal XI, temporal XII"},
    };
    for (const auto& c : cases) {
        const auto dial = DialOf(c.dial);
        for (const Output o : kOutputs)
            EXPECT_EQ(Lacking(NumbersOf(*dial, o), {}), c.numerals) << c.dial.name << ", " << NameOf(o);
    }
}

// The Roman numerals between two lines of the temporal and ecliptic hours, on dials crowded with
// every family: where a numeral cannot stand between its lines it goes along the line that closes
// its interval, in the drawing files as in the window (on the shepherd's dial at 45 N the DXF file
// dropped 15 of them, the PDF 16).
bool IsNumeral(const Numbered& n) { return n.second.find_first_not_of("IVXL") == std::string::npos; }

class SameNumeralsBetweenLines : public testing::TestWithParam<DialCase> {};

TEST_P(SameNumeralsBetweenLines, InTheDrawingFiles) {
    const auto dial = DialOf(GetParam());
    const auto numerals = [&dial](Output o) {
        Numbers kept;
        for (const Numbered& n : NumbersOf(*dial, o))
            if (IsNumeral(n)) kept.insert(n);
        return kept;
    };
    const Numbers window = numerals(Output::Window);
    EXPECT_FALSE(window.empty());
    for (const Output o : {Output::Dxf, Output::Pdf}) {
        const Numbers other = numerals(o);
        EXPECT_EQ(Lacking(window, other), "") << "written in the window, not in the " << NameOf(o);
        EXPECT_EQ(Lacking(other, window), "") << "written in the " << NameOf(o) << ", not in the window";
    }
}

INSTANTIATE_TEST_SUITE_P(
    EveryFamily, SameNumeralsBetweenLines,
    testing::Values(DialCase{"ShepherdAt45N", 13, 45, 0, 90, SwitchEveryFamilyOn}),
    [](const testing::TestParamInfo<DialCase>& info) { return std::string(info.param.name); });

// The grid a user's survey covers, each dial's differences printed: run by hand with
// --gtest_also_run_disabled_tests (QUADRELIO_GRID_TYPES=0,1,... chooses the types).
TEST(SameLinesNumberedGrid, DISABLED_Survey) {
    const auto families = qtest::SurveyFamilies();
    const std::vector<int> types = qtest::SurveyTypes();
    int dials = 0, differing[5] = {};
    for (const int type : types)
        for (const double latitude : {60.0, 45.0, 20.0, 5.0, 0.0, -10.0, -45.0})
            for (const double declination : type == 0 || type == 11 ? std::vector<double>{0, 45, 90, -120, 180}
                                                                    : std::vector<double>{0})
                for (const auto& [name, on] : families) {
                    const auto dial = qtest::TestDial(type)
                                          .Latitude(latitude)
                                          .Wall(declination, type == 11 ? 40 : 90)
                                          .With(on)
                                          .With([](DialData& d) {
                                              if (std::getenv("QUADRELIO_GRID_NO_HORIZON")) d.Orizzonte = 0;
                                          })
                                          .Defined();
                    ++dials;
                    const Numbers window = NumbersOf(*dial, Output::Window);
                    for (const Output o : kOutputs) {
                        const Numbers other = NumbersOf(*dial, o);
                        if (other == window) continue;
                        ++differing[static_cast<int>(o)];
                        std::printf("type %d latitude %g declination %g %s: %s lacks {%s}, has more {%s}\n", type,
                                    latitude, declination, name, NameOf(o), Lacking(window, other).c_str(),
                                    Lacking(other, window).c_str());
                    }
                }
    std::printf("%d dials; differing from the window:", dials);
    for (const Output o : kOutputs) std::printf(" %s %d", NameOf(o), differing[static_cast<int>(o)]);
    std::printf("\n");
}

}  // namespace
}  // namespace outputtest
