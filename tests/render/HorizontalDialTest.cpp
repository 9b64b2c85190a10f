// Where the horizontal dial departs from the vertical one.
#include <gtest/gtest.h>

#include "Fixture.h"

namespace qrender::test {
namespace {

// Counts log lines holding `part` anywhere, each line once however often it occurs there;
// CountPrefix matches at the start only.
int CountWith(const std::vector<std::string>& log, const std::string& part) {
    int n = 0;
    for (const auto& l : log) n += l.find(part) != std::string::npos;
    return n;
}

// A 100 x 100 window from (-50, -50): X(x) = 100 (x + 50), Y(y) = -100 (y + 50).
class HorizontalGnomon : public ::testing::Test {
protected:
    // Widens the fixture's window fivefold at the same 100 units per dial unit, hence the 20000 x
    // 20000 canvas in these tests. visibleRect is a separate copy of the window and has to change
    // with it. SubstileHeight is left to each test, since it selects the gnomon's form.
    void SetUp() override {
        DialData& d = *f.dial;
        d.XMin = d.YMin = -50;
        d.XMax = d.YMax = 50;
        f.context.visibleRect = VisibleRectangle{-50, 50, -50, 50};
        d.Latitude = 40;
        d.OrthoStileLength = 25;
        d.AssoStileLength = 38.893;
        d.SubstileDistance = 0;
        d.StyleLimitAngle = 0.1;
        d.DrawTriangle = 1;
    }
    DialFixture f{1};
};

TEST_F(HorizontalGnomon, PolarFormRunsFromTheFootAlongTheSubstyleAndClosesTheTriangle) {
    f.dial->SubstileHeight = 40;
    // R = 38.893 cos 40 = 29.794: the gnomon from (0, 0) to (0, 29.794); the triangle
    // (0, 0), (25, 0), (0, 29.794).
    auto log = f.Draw({20000, 20000});
    ExpectSequence(log, {"moveto 5000,-5000", "lineto 5000,-7979"});
    ExpectSequence(log, {"pen dash 1 #C8C8C8", "moveto 5000,-5000", "lineto 7500,-5000", "lineto 5000,-7979"});
}

TEST_F(HorizontalGnomon, PolarFormAtTheLimitAngle) {
    // The magnitude counts and the limit itself, 0.1, still gives the polar form. The end stays at
    // -7979 although the height is no longer 40, so the 40 in R is the latitude.
    f.dial->SubstileHeight = -0.1;
    ExpectSequence(f.Draw({20000, 20000}), {"moveto 5000,-5000", "lineto 5000,-7979"});
}

TEST_F(HorizontalGnomon, LowFormTriangleWidensAtTheFarEnd) {
    // Below the limit of 0.1. The far corners lie 25 tan 0.05 = 0.0218 either side of x = 25; X
    // gives 7502.18 and 7497.82, and the log holds them cut to 7502 and 7497, not rounded.
    f.dial->SubstileHeight = 0.05;
    // Corners (0, -25), (25.0218, -25), (24.9782, 25), (0, 25).
    auto log = f.Draw({20000, 20000});
    ExpectSequence(log, {"moveto 5000,-2500", "lineto 5000,-7500"});  // the gnomon, -L.s to +L.s
    ExpectSequence(log, {"lineto 7500,-5000", "moveto 5000,-2500", "lineto 7502,-2500", "lineto 7497,-7500",
                         "lineto 5000,-7500"});
}

TEST(HorizontalDial, HorizonSwitchAddsOnlyTheHorizonCurve) {
    DialFixture f(1);
    f.dial->Orizzonte = 1;
    f.dial->OreFrancesi = 1;
    LitLine(f.dial->FrenchCurves[24], 0, 2, 0, -5);  // above the foot: still drawn
    // Record 0 of the temporal curves supplies the horizon line: y = 2 maps to -1200.
    LitLine(f.dial->TemporalCurves[0], -5, 2, 5, 2);
    auto log = f.Draw();
    EXPECT_EQ(CountWith(log, "clip "), 2);  // the frame's clip and its release
    ExpectSequence(log, {"pen solid 1 #67C414", "moveto 500,-1200", "lineto 1500,-1200"});
    ExpectSequence(log, {"moveto 1000,-1200", "lineto 1000,-500"});
}

TEST(HorizontalDial, LitMeansTheSunAboveTheHorizonWhateverItsAzimuth) {
    DialFixture f(1);
    f.dial->OreFrancesi = 1;
    f.dial->FrenchCurves[24].Points[0] = DialPoint{0, 0, 0, 170, 10};
    f.dial->FrenchCurves[24].Points[1] = DialPoint{0, 0, 5, -150, 20};
    f.dial->FrenchCurves[26].Points[0] = DialPoint{0, 1, 0, 0, 0};  // altitude 0: not lit
    f.dial->FrenchCurves[26].Points[1] = DialPoint{0, 1, 5, 0, -3};
    auto log = f.Draw();
    ExpectSequence(log, {"moveto 1000,-1000", "lineto 1000,-1500"});
    // X(1) = 1100, so any segment of the unlit record would end in this column.
    EXPECT_EQ(CountWith(log, "lineto 1100,"), 0);
}

TEST(HorizontalDial, AnAbsentDatePointLiftsThePenAndRestartsTheGlyphCount) {
    DialFixture f(1);
    f.dial->Equinozi = 1;
    for (int i = 0; i < 241; ++i) f.dial->DateLines[3].Points[static_cast<std::size_t>(i)] = Lit(-9 + 0.0625 * i, 1);
    // Azimuth and altitude stay those of a lit point, so the coordinates alone mark it absent. It
    // leaves runs of 100 and 140 points.
    f.dial->DateLines[3].Points[100] = DialPoint{0, 1e40, 1e40, 10, 30};
    auto log = f.Draw();
    EXPECT_EQ(CountWith(log, "\"^  d\""), 1);
    // The vertical dial draws through the same point (no absent test on its date lines) and
    // never breaks: no glyph.
    f.dial->DialType = DialKind::Vertical;
    EXPECT_EQ(CountWith(f.Draw(), "\"^  d\""), 0);
}

TEST(HorizontalDial, TemporalNumeralsAlsoBetweenEndsInTheSameColumn) {
    DialFixture f(1);
    f.dial->OreTemporali = 1;
    // Whole hours are two records apart. Both lines end at (2, 5), so the numeral between them
    // falls on that very point, 1200,-1500.
    for (int r : {0, 2}) {
        LitLine(f.dial->TemporalCurves[static_cast<std::size_t>(r)], 0, 0, 2, 5);
    }
    EXPECT_EQ(CountWith(f.Draw(), "text 1200,-1500,1200,-1500 CENTER|VCENTER|NOCLIP \"I\""), 1);
}

TEST(HorizontalDial, NoNoonLineEvenWithTheBellSwitch) {
    DialFixture f(1);
    f.dial->Campana = 1;
    // Points 0 and 94 are lit so that the line is not missing merely for want of points.
    f.dial->TemporalCurves[12].Points[0] = Lit(0, -2);
    f.dial->TemporalCurves[12].Points[94] = Lit(0, 8);
    EXPECT_EQ(CountWith(f.Draw(), "#FF0000"), 0);
}

}  // namespace
}  // namespace qrender::test
