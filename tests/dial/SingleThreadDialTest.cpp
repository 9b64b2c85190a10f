/*
 * Runs the whole dial computation on chosen settings and compares the stored points with geometry
 * worked out separately, by 3-D vectors or closed formulas. A Config becomes a DialData,
 * ComputeDial fills it, and the tests then read its records. The parametrised test walks the
 * year-long curves and month lines, sorts each point by how it can be judged and keeps the worst
 * errors; the later tests use one simple setup, circles centred on a thread perpendicular to a
 * south wall, where results can be worked out by hand. Settings must be changed before
 * ComputeDial, and coordinates of 1e30 or 1e40 mark absent points.
 */
#include "dial/SingleThreadDial.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <functional>
#include <memory>
#include <string>

#include "astro/AstroMath.h"
#include "dial/DialData.h"
#include "dial/DailyTables.h"
#include "dial/SunDirection.h"
#include "tests/dial/SingleThreadCheck.h"

namespace {

using threadcheck::P2;

// Filled by position in the lists below, so reordering or inserting a field silently shifts the
// numbers of the dials.
struct Config {
    // Becomes part of the GoogleTest test name, so it must be unique and hold just letters, digits
    // and underscores.
    const char* name;
    int ellipse;
    // Nonzero makes the figure grow with the day index; 0 runs the figures backwards, so that day
    // index 0 gets step 3649.
    int data1A12;
    double declination, inclination;
    // The first end has a height but no position here, because the thread's geometry takes that
    // end above the plane's origin.
    double p1z, p2x, p2y, p2z;
    double centreX, centreY, rotation;
    // Half-sizes along the figure's own turned axes: the Min values belong to step 0, and the Max
    // values would be reached at step 3650, one past the last step.
    double aMin, aMax, bMin, bMax;
    int meanTime;
};

// Builds an uncomputed dial, so a test can still alter settings before it calls ComputeDial. It
// lives on the heap because the curve records hold their thousands of points by value.
std::unique_ptr<DialData> MakeDial(const Config& c) {
    auto d = std::make_unique<DialData>();
    // Has to come first: run after the assignments below, the defaults could overwrite them.
    SetNewProjectDefaults(*d);
    d->DialType = DialKind::SingleThread;
    // The hand cases repeat this latitude as a literal 45 in their formulas, so a change here must
    // be carried into them.
    d->Latitude = 45.0;
    d->Declination = c.declination;
    d->Inclination = c.inclination;
    d->OrthoStileLength = 25.0;
    d->ReferenceTime = 99;  // local true time
    d->Style_P1_z = c.p1z;
    d->Style_P2_x = c.p2x;
    d->Style_P2_y = c.p2y;
    d->Style_P2_z = c.p2z;
    d->Ellisse = c.ellipse;
    d->Data1A12 = c.data1A12;
    d->CentroX = c.centreX;
    d->CentroY = c.centreY;
    d->Rotazione = c.rotation;
    d->XMinimo = c.aMin;
    d->XMassimo = c.aMax;
    d->YMinimo = c.bMin;
    d->YMassimo = c.bMax;
    d->Lemniscata_est_aut = c.meanTime;
    d->TwilightAngle = -6.0;
    d->MorningEvening = 1;
    // Day 1 of month 2 is the chosen date that fills date line slot 13, which the step 319 test
    // relies on.
    d->AdditionalDay = 1;
    d->AdditionalMonth = 2;
    return d;
}

// Half-sizes of the figure of a step, from the closed form.
double HalfSize(double lo, double hi, double step) { return lo + (hi - lo) * step / 3650.0; }

// Tallies of one dial. A checked point adds to exactly one of present, absent, grazing and noSun,
// and the worst values come from present points alone.
struct Residuals {
    long present = 0;
    long absent = 0;
    double worstFigure = 0;
    double worstLine = 0;
    // Counts points marked absent although the shadow line meets the figure, and also points
    // without a sun that still carry coordinates.
    long missesThatCross = 0;
    long grazing = 0;
    long noSun = 0;
    // Printed when an expectation fails. The first miss writes it, and so does each new worst
    // figure residual above 1e-8.
    std::string first;
};

// Whether the line through s1 and s2 meets the figure, decided in the figure's own frame.
bool LineMeetsFigure(const DialData& d, double a, double b, P2 s1, P2 s2) {
    // Turning by the rotation and dividing by the half-sizes maps the figure to a unit circle or a
    // square of half-side 1. Such a map keeps lines straight and keeps crossings, so the answer
    // holds for the real figure too.
    const double c = std::cos(d.Rotazione * threadcheck::kRad);
    const double s = std::sin(d.Rotazione * threadcheck::kRad);
    auto local = [&](P2 p) {
        return P2{((p.x - d.CentroX) * c + (p.y - d.CentroY) * s) / a,
                  (-(p.x - d.CentroX) * s + (p.y - d.CentroY) * c) / b};
    };
    const P2 u1 = local(s1), u2 = local(s2);
    const double dx = u2.x - u1.x, dy = u2.y - u1.y;
    // The whole line is tested, not just the stretch between the two shadows. The margin of 1e-9
    // lets a tangent count as meeting.
    if (d.Ellisse != 0) {
        // Scaled to a unit circle: the line meets it when it passes within 1 of the centre.
        return std::fabs(u1.x * dy - u1.y * dx) / std::hypot(dx, dy) <= 1.0 + 1e-9;
    }
    // Scaled to the square |u|, |v| <= 1: the line meets it unless every corner lies strictly
    // on one side.
    int sides = 0;
    for (const P2 corner : {P2{1, 1}, P2{1, -1}, P2{-1, 1}, P2{-1, -1}}) {
        const double side = (corner.x - u1.x) * dy - (corner.y - u1.y) * dx;
        // Bit 1 means one side, bit 2 the other, and 3 a corner practically on the line, so
        // touching counts as meeting. The line u = 0 gives corners on both sides, 1 | 2 = 3, and
        // meets the square; u = 2 leaves all four on one side and misses it.
        sides |= side > 1e-9 * std::hypot(dx, dy) ? 1 : side < -1e-9 * std::hypot(dx, dy) ? 2 : 3;
    }
    return sides != 1 && sides != 2;
}

// Checks one point against its figure and the thread's shadow for the sun it stores.
void CheckPoint(const DialData& d, const DialPoint& p, double step, Residuals& r) {
    // The sun is read from the point itself, so this proves the crossing right for that sun but
    // not the sun right for that hour; other tests compare the sun directions.
    const threadcheck::Plane plane = threadcheck::MakePlane(d.Declination, d.Inclination);
    const threadcheck::Vec sun = threadcheck::SunVector(p.Azimuth, p.Altitude);
    // An end with height 0 is its own shadow, since the shift along the sun's ray is then zero.
    const P2 s1 = threadcheck::Shadow(plane, sun, 0, 0, d.Style_P1_z);
    const P2 s2 = threadcheck::Shadow(plane, sun, d.Style_P2_x, d.Style_P2_y, d.Style_P2_z);
    const double a = HalfSize(d.XMinimo, d.XMassimo, step);
    const double b = HalfSize(d.YMinimo, d.YMassimo, step);
    // A sun direction of no number (an elevation the sun never reaches) gives no point.
    if (std::isnan(p.Azimuth) || std::isnan(p.Altitude)) {
        // Has to precede the grazing test: its negated comparison is true for NaN, so these points
        // would be counted there and their coordinates never looked at.
        ++r.noSun;
        if (p.X != 1e30 || p.Y != 1e30) {
            if (r.missesThatCross++ == 0)
                r.first = "no sun: X " + std::to_string(p.X) + " step " + std::to_string(step);
        }
        return;
    }
    // A sun grazing the plane throws the shadows out of reach of double precision: no check.
    if (std::fabs(threadcheck::Dot(sun, plane.normal)) < 1e-9 ||
        !(std::hypot(s1.x, s1.y) < 1e9 && std::hypot(s2.x, s2.y) < 1e9)) {
        // Writing the distance test as a negation also brings infinite or NaN shadows here, where
        // a plain "greater than" would let NaN through.
        ++r.grazing;
        return;
    }
    if (p.X == 1e30 && p.Y == 1e30) {
        ++r.absent;
        // Absence is right just when the shadow line misses the figure, so a line that meets it
        // here means a crossing was lost.
        if (LineMeetsFigure(d, a, b, s1, s2)) {
            if (r.missesThatCross++ == 0)
                r.first = "A " + std::to_string(p.Azimuth) + " h " + std::to_string(p.Altitude) +
                          " step " + std::to_string(step) + " s1 " + std::to_string(s1.x) + "," +
                          std::to_string(s1.y) + " s2 " + std::to_string(s2.x) + "," +
                          std::to_string(s2.y);
        }
        return;
    }
    ++r.present;
    const P2 k{p.X, p.Y};
    // The crossing is solved on y = m x + q: a steep shadow loses digits in proportion to m.
    const double slope = std::fabs((s2.y - s1.y) / (s2.x - s1.x));
    // With a slope of 999 the raw residual is divided by 1000, so 1e-7 counts as 1e-10. The cap of
    // 1e6 matters for a vertical shadow, whose infinite slope would otherwise turn any finite
    // residual into 0.
    const double fr = threadcheck::FigureResidual(k, d.Ellisse != 0, d.CentroX, d.CentroY,
                                                  d.Rotazione, a, b) /
                      (1.0 + std::min(slope, 1e6));
    // Must run before worstFigure is raised below, since it compares with the previous worst to
    // tell whether this point sets a new one.
    if (fr > r.worstFigure && fr > 1e-8)
        r.first = "X " + std::to_string(p.X) + " Y " + std::to_string(p.Y) + " A " +
                  std::to_string(p.Azimuth) + " h " + std::to_string(p.Altitude) + " step " +
                  std::to_string(step) + " s1 " + std::to_string(s1.x) + "," +
                  std::to_string(s1.y) + " s2 " + std::to_string(s2.x) + "," +
                  std::to_string(s2.y);
    r.worstFigure = std::max(r.worstFigure, fr);
    r.worstLine = std::max(r.worstLine, threadcheck::LineResidual(k, s1, s2));
}

// Visits every point of the year-long curves with the step of its figure.
void ForEachYearPoint(const DialData& d, const std::function<void(const DialPoint&, int)>& f) {
    // Generic because the families are containers of different lengths. Going forward the step
    // equals the day index; reversed, index 0 has step 3649 and index 3649 has step 0.
    auto curves = [&](const auto& records) {
        for (const MonoCurveRecord& rec : records)
            for (int day = 0; day < 3650; ++day)
                f(rec.Points[day], d.Data1A12 != 0 ? day : 3649 - day);
    };
    curves(d.MonoFrenchCurves);
    curves(d.MonoItalianCurves);
    curves(d.MonoBabylonianCurves);
    curves(d.MonoTemporalCurves);
    curves(d.MonoTwilightCurves);
    curves(d.MonoAscendantCurves);
    curves(d.MonoEclipticCurves);
    curves(d.MonoAzimuthCurves);
    // Elevations need their own loop: a record has two branches, and each point is wrapped
    // together with a Valid flag.
    for (const MonoElevationCurveRecord& rec : d.MonoElevationCurves)
        for (const MonoElevationBranch& branch : rec.Branches)
            for (int day = 0; day < 3650; ++day)
                f(branch.Points[day].Point, d.Data1A12 != 0 ? day : 3649 - day);
}

// Holds no state of its own; each Config is run as a separate test on a freshly built dial.
class SingleThreadDialResiduals : public ::testing::TestWithParam<Config> {};

TEST_P(SingleThreadDialResiduals, EveryPointLiesOnItsFigureAndOnTheThreadsShadow) {
    auto d = MakeDial(GetParam());
    d->ComputeDial();
    Residuals r;
    ForEachYearPoint(*d, [&](const DialPoint& p, int step) {
        // CheckPoint knows just 1e30 as absent. The 1e40 points must stop here, because the
        // altitude of -90 stored with them is a marker and not a real sun.
        if (p.X == 1e40) return;  // azimuth the sun never takes on that day
        CheckPoint(*d, p, step, r);
    });
    // The date lines lie on the figures of their own steps.
    for (int slot = 0; slot < 13; ++slot)
        for (const DialPoint& p : d->MonoDateLines[slot].Points)
            CheckPoint(*d, p, SingleThreadMonthStep(slot, d->Data1A12), r);
    // Guards the limits below: if nearly all points were absent or skipped, the worst residuals
    // would stay near 0 and pass without proving anything.
    EXPECT_GT(r.present, 600000) << "too few points to check";
    EXPECT_LT(r.worstFigure, 1e-10) << r.first;
    EXPECT_LT(r.worstLine, 1e-10);
    EXPECT_EQ(r.missesThatCross, 0) << r.first;
    // The 90-degree elevation record cannot be reached at latitude 45, so each dial should have
    // points without a sun; a zero would mean that branch was never exercised.
    EXPECT_GT(r.noSun, 0);
    // Keeps the skipped grazing points under a tenth of the measured ones, so that the skip cannot
    // hide a large part of the dial.
    EXPECT_LT(r.grazing, r.present / 10);
}

// The values follow the field order of Config. In the first dial the thread runs from 10 above the
// origin to 40 above (0, 30), and the ellipse, centred on (0, 40), grows from 40 by 20 to 90 by
// 60. The set mixes both figures, both date directions, turned figures and thread ends lying in
// the plane.
INSTANTIATE_TEST_SUITE_P(
    Dials, SingleThreadDialResiduals,
    ::testing::Values(
        Config{"EllipseVerticalWall", 1, 1, 0, 90, 10, 0, 30, 40, 0, 40, 0, 40, 90, 20, 60, 0},
        Config{"RectangleVerticalWall", 0, 1, 0, 90, 10, 0, 30, 40, 0, 40, 0, 40, 90, 20, 60, 0},
        Config{"EllipseInclinedTurned", 1, 0, 25, 60, 12, -5, 20, 30, 3, 25, 20, 30, 80, 25, 50, 1},
        Config{"RectangleHorizontalTurned", 0, 0, -15, 0, 15, 10, -10, 25, -5, 5, -35, 30, 70,
               15, 45, 1},
        Config{"ThreadFootOnPlaneEllipse", 1, 1, 10, 90, 0, 0, 0, 25, 0, 0, 0, 30, 80, 30, 80, 0},
        Config{"ThreadFootOnPlaneRectangle", 0, 0, -30, 75, 0, 5, 5, 25, 2, 10, 15, 30, 80, 20,
               60, 0},
        Config{"FarEndOnPlane", 1, 1, 0, 90, 20, 0, 60, 0, 0, 40, 0, 30, 70, 20, 50, 0}),
    [](const ::testing::TestParamInfo<Config>& info) { return std::string(info.param.name); });

// ---- Hand cases on the whole dial -------------------------------------------------------------

Config Circle() {
    // The thread perpendicular to a south wall at the origin, circles centred on it.
    return Config{"Circle", 1, 1, 0, 90, 0, 0, 0, 25, 0, 0, 0, 40, 80, 40, 80, 0};
}

TEST(SingleThreadDial, NoonLiesBelowTheThreadAtTheRadiusOfTheDay) {
    auto d = MakeDial(Circle());
    d->ComputeDial();
    // Record k stands for hour 0.5 k, so 24 is noon.
    const MonoCurveRecord& noon = d->MonoFrenchCurves[24];
    EXPECT_EQ(noon.Value, 12.0);
    for (int day : {0, 1, 915, 1800, 3649}) {
        SCOPED_TRACE(day);
        EXPECT_NEAR(noon.Points[day].X, 0.0, 1e-9);
        // The day index serves as the step because this dial runs forward: day 915 gives 40 + 40 *
        // 915 / 3650, about 50.03.
        EXPECT_NEAR(noon.Points[day].Y, HalfSize(40, 80, day), 1e-9);
        EXPECT_NEAR(noon.Points[day].Azimuth, 0.0, 1e-9);
    }
}

// Reversal changes which figure a day is drawn on, not which day an index means: index 0 keeps its
// sun but moves from radius 40 to about 79.99.
TEST(SingleThreadDial, ReversedDatesKeepDayIndexesButSwapTheFigures) {
    Config c = Circle();
    auto forward = MakeDial(c);
    c.data1A12 = 0;
    auto backward = MakeDial(c);
    forward->ComputeDial();
    backward->ComputeDial();
    const DialPoint& f0 = forward->MonoFrenchCurves[24].Points[0];
    const DialPoint& b0 = backward->MonoFrenchCurves[24].Points[0];
    EXPECT_EQ(f0.Altitude, b0.Altitude);  // the same day at index 0
    EXPECT_NEAR(f0.Y, 40.0, 1e-9);        // smallest figure
    EXPECT_NEAR(b0.Y, HalfSize(40, 80, 3649), 1e-9);  // largest figure
    EXPECT_NEAR(backward->MonoFrenchCurves[24].Points[3649].Y, 40.0, 1e-9);
}

TEST(SingleThreadDial, HeaderValuesOfASouthWall) {
    auto d = MakeDial(Circle());
    d->ComputeDial();
    EXPECT_NEAR(d->SubstileHeight, -45.0, 1e-12);
    EXPECT_NEAR(d->SubstileDistance, 0.0, 1e-12);
    // The polar axis makes 90 - 45 = 45 degrees with this wall, so a tip 25 from the wall needs an
    // axis of 25 / sin 45, about 35.36.
    EXPECT_NEAR(d->AssoStileLength, 25.0 * std::sqrt(2.0), 1e-12);
}

TEST(SingleThreadDial, WritesTheValuesOfTheLineRecordsAndNothingElseOfThem) {
    auto d = MakeDial(Circle());
    // These odd values are planted before the computation; finding them unchanged afterwards shows
    // that it left those fields alone.
    d->ItalianLines[3].DatePoints[2].X = 123.0;
    d->ItalianCurves[5].Points[7].Y = 456.0;
    d->ElevationLines[2].Branches[0].Value = 7.0;
    d->DateLines[7].Points[10].X = 789.0;
    d->AnalemmaticScale[1].X = 3.0;
    d->FrenchLines[4].Angle = 11.0;
    d->XMin = -99.0;
    d->ComputeDial();
    for (int k = 0; k < 49; ++k) {
        EXPECT_EQ(d->FrenchLines[k].Hour, 0.5 * k);
        EXPECT_EQ(d->FrenchCurves[k].Value, 0.5 * k);
        EXPECT_EQ(d->ItalianLines[k].Value, 0.5 * k);
        EXPECT_EQ(d->BabylonianLines[k].Value, 0.5 * k);
        EXPECT_EQ(d->TwilightLines[k].Value, 0.5 * k);
        EXPECT_EQ(d->MonoTwilightCurves[k].Value, 0.5 * k);
    }
    for (int k = 0; k < 25; ++k) {
        EXPECT_EQ(d->TemporalLines[k].Value, 0.5 * k);
        EXPECT_EQ(d->AscendantLines[k].Value, 0.5 * k);
        EXPECT_EQ(d->EclipticLines[k].Value, 0.5 * k);
    }
    EXPECT_EQ(d->AzimuthLines[18].Value, 180.0);
    // Azimuth records go in steps of 10 degrees, and values above 180 are reduced by 360: record
    // 19 is 190 - 360 = -170, and record 36 comes back to 0.
    EXPECT_EQ(d->AzimuthLines[19].Value, -170.0);
    EXPECT_EQ(d->MonoAzimuthCurves[36].Value, 0.0);
    // Elevation records go in steps of 5 degrees, 7 * 5 = 35, and both branches carry the same
    // value.
    EXPECT_EQ(d->MonoElevationCurves[7].Branches[0].Value, 35.0);
    EXPECT_EQ(d->MonoElevationCurves[7].Branches[1].Value, 35.0);
    // Untouched.
    EXPECT_EQ(d->ItalianLines[3].DatePoints[2].X, 123.0);
    EXPECT_EQ(d->ItalianCurves[5].Points[7].Y, 456.0);
    EXPECT_EQ(d->ElevationLines[2].Branches[0].Value, 7.0);
    EXPECT_EQ(d->DateLines[7].Points[10].X, 789.0);
    EXPECT_EQ(d->AnalemmaticScale[1].X, 3.0);
    // Angle sits in the same record as Hour, which is written, so this catches a record being
    // replaced as a whole.
    EXPECT_EQ(d->FrenchLines[4].Angle, 11.0);
    EXPECT_EQ(d->XMin, -99.0);
}

TEST(SingleThreadDial, PointGnomonCurvesAndDateLinesFollowTheTipOfTheStyle) {
    auto d = MakeDial(Circle());
    d->ComputeDial();
    const threadcheck::Plane plane = threadcheck::MakePlane(0, 90);
    for (const DialPoint* p : {&d->FrenchCurves[26].Points[40], &d->DateLines[3].Points[150],
                               &d->DateLines[6].Points[100]}) {
        // Here the reference is the tip of a style of length 25 standing at the origin, not the
        // thread's line, so the expected point is a single shadow.
        const P2 s = threadcheck::Shadow(plane, threadcheck::SunVector(p->Azimuth, p->Altitude),
                                         0, 0, 25.0);
        EXPECT_NEAR(p->X, s.x, 1e-9);
        EXPECT_NEAR(p->Y, s.y, 1e-9);
    }
    // Equinox date line at noon (point 120): straight below the tip at the style's length.
    EXPECT_NEAR(d->DateLines[3].Points[120].X, 0.0, 1e-9);
    // At the equinox the noon sun stands at 45 degrees, and the shadow falls 25 * tan 45 = 25
    // below the foot.
    EXPECT_NEAR(d->DateLines[3].Points[120].Y, 25.0, 1e-9);
}

// A line through the centre of a circle cuts it at two opposite points, and the residual checks
// would accept either. This test demands the one on the side where the raised end's shadow falls.
TEST(SingleThreadDial, ThreadFootOnThePlaneReadsOnTheShadowsSide) {
    auto d = MakeDial(Circle());
    d->ComputeDial();
    const threadcheck::Plane plane = threadcheck::MakePlane(0, 90);
    int checked = 0;
    for (const MonoCurveRecord& rec : d->MonoFrenchCurves)
        for (int day = 0; day < 3650; day += 7) {
            const DialPoint& p = rec.Points[day];
            if (p.X == 1e30) continue;
            const P2 tip = threadcheck::Shadow(
                plane, threadcheck::SunVector(p.Azimuth, p.Altitude), 0, 0, 25.0);
            // A positive dot product means less than 90 degrees between the point and the tip's
            // shadow; the opposite crossing would make it negative.
            EXPECT_GT(p.X * tip.x + p.Y * tip.y, 0.0) << rec.Value << " " << day;
            ++checked;
        }
    EXPECT_GT(checked, 20000);
}

TEST(SingleThreadDial, FirstEndPositionInThePlaneHasNoEffect) {
    auto a = MakeDial(Circle());
    auto b = MakeDial(Circle());
    b->Style_P1_x = 17.0;
    b->Style_P1_y = -4.0;
    a->ComputeDial();
    b->ComputeDial();
    // A byte comparison demands identical results in all the stored fields, not just close
    // coordinates. The size is taken from the member's type, as data() gives just a pointer.
    EXPECT_EQ(0, std::memcmp(a->MonoFrenchCurves.data(), b->MonoFrenchCurves.data(),
                             sizeof(DialGeometry::MonoFrenchCurves)));
    EXPECT_EQ(0, std::memcmp(a->MonoDateLines.data(), b->MonoDateLines.data(),
                             sizeof(DialGeometry::MonoDateLines)));
}

// ---- Date lines ---------------------------------------------------------------------------------

TEST(SingleThreadDateLines, MonthLinesUseTheirStepsInEitherDirection) {
    EXPECT_EQ(SingleThreadMonthStep(0, 1), 0);
    // Month lines take 10 times the zero-based day plus 5: 1 February is day 31, giving 315, and 1
    // December is day 334, giving 3345. The two ends sit on the first and last steps, 0 and 3649.
    EXPECT_EQ(SingleThreadMonthStep(1, 1), 315);
    EXPECT_EQ(SingleThreadMonthStep(11, 1), 3345);
    EXPECT_EQ(SingleThreadMonthStep(12, 1), 3649);
    EXPECT_EQ(SingleThreadMonthStep(0, 0), 3649);
    EXPECT_EQ(SingleThreadMonthStep(12, 0), 0);
    EXPECT_EQ(SingleThreadMonthDay(1), 31);
    EXPECT_EQ(SingleThreadMonthDay(12), 364);
}

// Worst figure residual of the present points of a date line on the figure of a step.
double WorstOnStep(const DialData& d, const MonoDateLineRecord& line, double a, double b) {
    // Starts at 0, which would look like a perfect fit for a line without points; the check on
    // present below makes such a line fail instead.
    double worst = 0;
    int present = 0;
    for (const DialPoint& p : line.Points) {
        if (p.X == 1e30) continue;
        ++present;
        worst = std::max(worst, threadcheck::FigureResidual({p.X, p.Y}, d.Ellisse != 0,
                                                            d.CentroX, d.CentroY, d.Rotazione,
                                                            a, b));
    }
    EXPECT_GT(present, 1000);
    return worst;
}

TEST(SingleThreadDateLines, ChosenFirstOfFebruaryLiesOnStep319) {
    auto d = MakeDial(Circle());
    d->ComputeDial();
    // A chosen date takes 10 * 31 + 9 = 319 where the month line of the same day takes 315. The
    // radii, about 43.496 and 43.452, differ by one part in a thousand, so the 1e-4 bound below
    // shows that the check can tell them apart.
    const double a319 = HalfSize(40, 80, 319), a315 = HalfSize(40, 80, 315);
    EXPECT_LT(WorstOnStep(*d, d->MonoDateLines[13], a319, a319), 1e-9);
    EXPECT_GT(WorstOnStep(*d, d->MonoDateLines[13], a315, a315), 1e-4);
    EXPECT_LT(WorstOnStep(*d, d->MonoDateLines[1], a315, a315), 1e-9);
}

TEST(SingleThreadDateLines, ChosenThirtyFirstOfDecemberIsTheLastMonthLine) {
    auto d = MakeDial(Circle());
    d->AdditionalDay = 31;
    d->AdditionalMonth = 12;
    d->ComputeDial();
    // For 31 December the chosen-date rule gives 10 * 364 + 9 = 3649, the very step of the last
    // month line, so exact equality can be asked.
    for (int j = 0; j < 2410; ++j) {
        EXPECT_EQ(d->MonoDateLines[13].Points[j].X, d->MonoDateLines[12].Points[j].X) << j;
        EXPECT_EQ(d->MonoDateLines[13].Points[j].Y, d->MonoDateLines[12].Points[j].Y) << j;
    }
    const double a = HalfSize(40, 80, 3649);
    EXPECT_LT(WorstOnStep(*d, d->MonoDateLines[13], a, a), 1e-9);
}

TEST(SingleThreadDateLines, ReversedDatesPutJanuaryOnTheLargestFigure) {
    Config c = Circle();
    c.data1A12 = 0;
    auto d = MakeDial(c);
    d->AdditionalDay = 1;
    d->AdditionalMonth = 1;
    d->ComputeDial();
    const double big = HalfSize(40, 80, 3649);
    EXPECT_LT(WorstOnStep(*d, d->MonoDateLines[0], big, big), 1e-9);
    EXPECT_LT(WorstOnStep(*d, d->MonoDateLines[12], 40, 40), 1e-9);
    // Reversed, the chosen 1 January lies on step 3650 - 9 = 3641, a radius of about 79.90, while
    // the month line of the same day lies on 3649, about 79.99.
    const double chosen = 80.0 - 9.0 * 40.0 / 3650.0;
    EXPECT_LT(WorstOnStep(*d, d->MonoDateLines[13], chosen, chosen), 1e-9);
}

TEST(SingleThreadDateLines, NoChosenDayLeavesTheLastSlotAlone) {
    auto d = MakeDial(Circle());
    d->AdditionalDate = 1;
    // Day 0 means no chosen date and wins even with AdditionalDate set; the planted 42 would be
    // overwritten if the line were computed.
    d->AdditionalDay = 0;
    d->MonoDateLines[13].Points[5].X = 42.0;
    d->ComputeDial();
    EXPECT_EQ(d->MonoDateLines[13].Points[5].X, 42.0);
}

TEST(SingleThreadDateLines, LastTenPointsRepeatTheFirstTen) {
    auto d = MakeDial(Circle());
    d->ComputeDial();
    for (int slot = 0; slot < 14; ++slot)
        for (int j = 0; j < 10; ++j) {
            const DialPoint& first = d->MonoDateLines[slot].Points[j];
            // Points are 0.01 hour apart, so point 2400 is 24 h, the same sun as 0 h, and the ten
            // points from there run over the start again.
            const DialPoint& last = d->MonoDateLines[slot].Points[2400 + j];
            EXPECT_NEAR(first.Altitude, last.Altitude, 1e-9);
            if (first.X != 1e30) {
                // Looser than the altitude check, because a shadow far from the foot magnifies the
                // rounding of the sun's direction.
                EXPECT_NEAR(first.X, last.X, 1e-6);
            }
        }
}

TEST(SingleThreadDateLines, MonthLinesCarryTheSunOfTheirDay) {
    auto d = MakeDial(Circle());
    d->ComputeDial();
    // At 12 h true time the sun of 1 June is at 90 - 45 + its declination.
    const DialPoint& noon = d->MonoDateLines[5].Points[1200];
    // Slot 5 is 1 June, whose zero-based day is 31 + 28 + 31 + 30 + 31 = 151.
    EXPECT_NEAR(noon.Altitude, 45.0 + SunDeclinationByDay(151), 1e-9);
    EXPECT_NEAR(noon.Azimuth, 0.0, 1e-9);
}

// ---- Hour families --------------------------------------------------------------------------------

TEST(SingleThreadFamilies, ItalianZeroAndTwentyFourBothFallAtSunset) {
    auto d = MakeDial(Circle());
    d->ComputeDial();
    for (int day : {0, 1000, 2000}) {
        // Day indexes count tenths of a day. The sunset formula turns the half-day arc into hours
        // at 15 degrees each: with declination 0 the arc is 90 degrees, 6 hours, and sunset falls
        // at 18.
        const double delta = SunDeclinationAt(day * 0.1);
        const double sunset =
            12.0 + std::acos(-std::tan(45 * threadcheck::kRad) * std::tan(delta * threadcheck::kRad)) /
                       threadcheck::kRad / 15.0;
        EXPECT_NEAR(d->MonoItalianCurves[0].Points[day].Aux, sunset, 1e-9);
        EXPECT_NEAR(d->MonoItalianCurves[48].Points[day].Aux, sunset, 1e-9);
        EXPECT_NEAR(d->MonoItalianCurves[48].Points[day].Altitude, 0.0, 1e-6);
    }
}

// MorningEvening chooses dusk or dawn as the origin of the count. The altitude is -6 in both
// cases, so the sign of the azimuth is what separates them.
TEST(SingleThreadFamilies, TwilightCountsFromEveningOrMorning) {
    auto evening = MakeDial(Circle());
    auto morning = MakeDial(Circle());
    morning->MorningEvening = 0;
    evening->ComputeDial();
    morning->ComputeDial();
    // Record 48 (24 hours) is the twilight itself: the sun at -6 degrees, west in the evening.
    EXPECT_NEAR(evening->MonoTwilightCurves[48].Points[1500].Altitude, -6.0, 1e-9);
    EXPECT_GT(evening->MonoTwilightCurves[48].Points[1500].Azimuth, 0.0);
    EXPECT_NEAR(morning->MonoTwilightCurves[48].Points[1500].Altitude, -6.0, 1e-9);
    EXPECT_LT(morning->MonoTwilightCurves[48].Points[1500].Azimuth, 0.0);
}

TEST(SingleThreadFamilies, EclipticRecordZeroIsSunriseOfTheUniformSun) {
    for (int forward : {1, 0}) {
        Config c = Circle();
        c.data1A12 = forward;
        auto d = MakeDial(c);
        d->ComputeDial();
        // The uniform sun: 281 degrees at day index 0 going forward; 280 at day index 3649
        // (about 280.1 at day index 0) going backward.
        const double lambda0 = forward ? 281.0 : 280.0 - 3649 * 360.0 / 3650.0;
        const double lambdaLast = forward ? 281.0 + 3649 * 360.0 / 3650.0 : 280.0;
        for (const auto& [day, lambda] : {std::pair{0, lambda0}, std::pair{3649, lambdaLast}}) {
            // This sun moves evenly along the ecliptic, 360 / 3650 degrees per index, so its
            // declination comes from the longitude and not from the shared declination functions.
            // At 281 degrees it is about -23, which puts sunrise near 7.67 h.
            const double delta = std::asin(std::sin(23.44 * threadcheck::kRad) *
                                           std::sin(lambda * threadcheck::kRad)) /
                                 threadcheck::kRad;
            const double sunrise =
                12.0 - std::acos(-std::tan(45 * threadcheck::kRad) *
                                 std::tan(delta * threadcheck::kRad)) /
                           threadcheck::kRad / 15.0;
            const DialPoint& p = d->MonoEclipticCurves[0].Points[day];
            EXPECT_NEAR(p.Aux, sunrise, 1e-7) << forward << " " << day;
            EXPECT_NEAR(p.Altitude, 0.0, 1e-5);
        }
    }
}

TEST(SingleThreadFamilies, AzimuthNeverTakenIsAbsentWithAltitudeMinus90) {
    auto d = MakeDial(Circle());
    // Must be set before ComputeDial. Index 1700 is day 170, close to the June solstice and so far
    // from the equinoxes.
    d->Latitude = 0.0;
    d->ComputeDial();
    // At the equator the sun stands due west only at the equinoxes.
    const DialPoint& p = d->MonoAzimuthCurves[9].Points[1700];
    // A different marker from 1e30: here no sun exists for the azimuth, whereas 1e30 also covers a
    // shadow that misses its figure.
    EXPECT_EQ(p.X, 1e40);
    EXPECT_EQ(p.Y, 1e40);
    EXPECT_EQ(p.Azimuth, 90.0);
    EXPECT_EQ(p.Altitude, -90.0);
    // Western azimuths keep 10 k unreduced where they exist.
    auto north = MakeDial(Circle());
    north->ComputeDial();
    EXPECT_EQ(north->MonoAzimuthCurves[20].Points[1700].Azimuth, 200.0);
    // The point keeps 10 * 20 = 200 while the record's own value is reduced to 200 - 360 = -160;
    // code comparing the two must allow for the full turn.
    EXPECT_EQ(north->MonoAzimuthCurves[20].Value, -160.0);
}

TEST(SingleThreadFamilies, ElevationLinesSunriseSunsetAndTheUnreachableZenith) {
    auto d = MakeDial(Circle());
    d->ComputeDial();
    const double delta = SunDeclinationAt(100.0);
    const double h0 = std::acos(-std::tan(45 * threadcheck::kRad) *
                                std::tan(delta * threadcheck::kRad)) /
                      threadcheck::kRad / 15.0;
    // Branch 0 holds the morning and branch 1 the afternoon; record 0 is elevation 0, so the two
    // are sunrise and sunset.
    const ElevationPoint& rise = d->MonoElevationCurves[0].Branches[0].Points[1000];
    const ElevationPoint& set = d->MonoElevationCurves[0].Branches[1].Points[1000];
    EXPECT_NEAR(rise.Point.Aux, 12.0 - h0, 1e-9);
    EXPECT_NEAR(set.Point.Aux, 12.0 + h0, 1e-9);
    EXPECT_LT(rise.Point.Azimuth, 0.0);
    // Valid must agree with the coordinates, because a sun that exists may still cast a shadow
    // that misses the figure.
    EXPECT_EQ(rise.Valid, IsAbsentCoordinate(rise.Point.X, rise.Point.Y) ? 0 : 1);
    // Record 18 is 18 * 5 = 90 degrees, but at latitude 45 the sun climbs no higher than about 45
    // + 23.44 = 68.44. ASSERT ends the test at the first wrong point instead of reporting
    // thousands.
    for (const MonoElevationBranch& branch : d->MonoElevationCurves[18].Branches)
        for (const ElevationPoint& p : branch.Points) {
            ASSERT_EQ(p.Point.X, 1e30);
            ASSERT_EQ(p.Point.Y, 1e30);
            ASSERT_EQ(p.Valid, 0);
        }
}

}  // namespace

namespace {

TEST(SingleThreadDial, SunOfThePointsIsThatOfTheSharedSunFunctions) {
    auto d = MakeDial(Circle());
    d->ReferenceTime = 1;
    d->Longitude = -7.5;  // LongitudeError 7.5 degrees
    d->AdditionalDay = 10;
    d->AdditionalMonth = 5;
    d->ComputeDial();
    // The zone's 15 degrees and the longitude of -7.5 add up to 7.5. The expected suns below are
    // built on this number, so the test stops here if it differs.
    ASSERT_EQ(d->LongitudeError, 7.5);
    for (int k : {0, 17, 24, 40})
        for (int day : {0, 777, 3649}) {
            const double T = 0.5 * k;
            const double delta = SunDeclinationAt(day * 0.1);
            const DialPoint& p = d->MonoFrenchCurves[k].Points[day];
            // Exact equality holds while the dial passes the same arguments to the same functions;
            // even a reordered sum inside the computation could break it.
            EXPECT_EQ(p.Azimuth, SunAzimuth(T, delta, 7.5, 45.0));
            EXPECT_EQ(p.Altitude, SunAltitude(T, delta, 7.5, 45.0));
        }
    const int day = DayOfYear(10, 5) - 1;
    for (int j : {0, 600, 1234, 2409}) {
        const DialPoint& p = d->MonoDateLines[13].Points[j];
        EXPECT_EQ(p.Azimuth, SunAzimuthByDay(j * 0.01, day, 7.5, 45.0));
        EXPECT_EQ(p.Altitude, SunAltitudeByDay(j * 0.01, day, 7.5, 45.0));
    }
}

TEST(SingleThreadDial, ZoneTimeShiftsTheHourFamiliesByTheLongitudeCorrection) {
    auto local = MakeDial(Circle());
    auto zone = MakeDial(Circle());
    zone->ReferenceTime = 1;  // one hour east of Greenwich at longitude 0: 15 degrees
    zone->Longitude = 0.0;
    local->ComputeDial();
    zone->ComputeDial();
    for (int day : {0, 1800}) {
        // Sunset is the same event in both dials, so its clock reading moves by 15 / 15 = 1 hour
        // while the altitude stays identical.
        EXPECT_NEAR(zone->MonoItalianCurves[48].Points[day].Aux,
                    local->MonoItalianCurves[48].Points[day].Aux + 1.0, 1e-12);
        EXPECT_EQ(zone->MonoItalianCurves[48].Points[day].Altitude,
                  local->MonoItalianCurves[48].Points[day].Altitude);
    }
    // Noon of the zone is 11 h true time: the sun stands east of the meridian.
    EXPECT_LT(zone->MonoFrenchCurves[24].Points[1000].Azimuth, -1.0);
}

TEST(SingleThreadDial, IsTheComputationOfDialTypeTwelve) {
    auto d = MakeDial(Circle());
    // The inclined run has to come first: it leaves this record alone, so after a single-thread
    // run the old 40 would still be there.
    d->DialType = DialKind::Inclined;
    d->ComputeDial();
    EXPECT_EQ(d->MonoFrenchCurves[24].Points[0].Y, 0.0);  // the inclined dial leaves it
    d->DialType = DialKind::SingleThread;
    d->ComputeDial();
    EXPECT_NEAR(d->MonoFrenchCurves[24].Points[0].Y, 40.0, 1e-9);
}

}  // namespace

namespace {

// A day of 400 and a month of 14 must still produce numbers. No position is prescribed, and the
// absent marker 1e30 passes as well, since it is not NaN.
TEST(SingleThreadDateLines, DamagedChosenDateStillGivesDefinedPoints) {
    auto d = MakeDial(Circle());
    d->AdditionalDay = 400;
    d->AdditionalMonth = 14;
    d->ComputeDial();
    for (const DialPoint& p : d->MonoDateLines[13].Points) {
        ASSERT_FALSE(std::isnan(p.X));
        ASSERT_FALSE(std::isnan(p.Y));
        ASSERT_FALSE(std::isnan(p.Azimuth));
    }
}

}  // namespace
