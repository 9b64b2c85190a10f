// The vertical, horizontal and inclined dials against independent gnomonic geometry: for random
// places and planes in both hemispheres, every lit point must be where the shadow of the style's
// tip falls, and its sun direction and time must agree with the hour angle and declination that
// define the point.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "dial/DailyTables.h"
#include "dial/DialData.h"
#include "tests/dial/DialGeometryCheck.h"
#include "tests/dial/TestDial.h"

using namespace dialcheck;

namespace {

// Draws random dial settings, has the dial computed for each, and compares the stored points with
// shadows worked out separately from the sun's direction. RandomConfigs makes the settings,
// Compute turns one into a DialData, and Checker keeps the plane, the longitude error and a count
// of comparisons. The points tested end up in ExpectShadow, either from their own stored sun
// direction or from an hour and a declination. Points the sun cannot light are passed over
// silently, so the first test also requires a minimum count.
struct Config {
    int type;
    double phi, D, I;
    int zone;
    unsigned minutes;
    double longitude;
};

std::string Describe(const Config& c) {
    return "type " + std::to_string(c.type) + " phi " + std::to_string(c.phi) + " D " +
           std::to_string(c.D) + " I " + std::to_string(c.I) + " zone " + std::to_string(c.zone) +
           " lon " + std::to_string(c.longitude);
}

// GoogleTest finds this overload by argument type and uses it to print the parameter of a failing
// case, in place of a dump of the struct's bytes.
void PrintTo(const Config& c, std::ostream* os) { *os << Describe(c); }

// The generator is seeded, so a given seed and count repeat the same settings from run to run with
// the same standard library. The braces of the Config initializer fix the order of the draws from
// left to right; one more draw in the loop would change the settings after it.
std::vector<Config> RandomConfigs(int type, unsigned seed, int count) {
    std::mt19937 rng(seed);
    std::uniform_real_distribution<double> lat(-85, 85), dec(-180, 180), inc(0, 180), lon(-30, 30);
    std::uniform_int_distribution<int> zone(-3, 3);
    std::vector<Config> configs;
    for (int i = 0; i < count; ++i) {
        Config c{type, lat(rng), dec(rng), inc(rng), zone(rng), 0, lon(rng)};
        // Settings 0, 3, 6 and so on use 99, for which LongitudeErrorOf returns 0 whatever the
        // longitude and minutes are.
        if (i % 3 == 0) c.zone = 99;
        if (i % 4 == 1) c.minutes = 60;
        // The fixed angles overwrite values already drawn, so the number of draws per setting is
        // the same for each type. Other types keep their random declination and inclination.
        if (type == 0) c.I = 90;
        if (type == 1) c.D = 0, c.I = 0;
        configs.push_back(c);
    }
    return configs;
}

std::unique_ptr<DialData> Compute(const Config& c, double L = 25) {
    return qtest::TestDial(c.type)
        .Latitude(c.phi)
        .Longitude(c.longitude)
        .Wall(c.D, c.I)
        .Gnomon(L)
        .Zone(c.zone)
        .ZoneMinutes(c.minutes)
        .ChosenDate(15, 5)
        .Computed();
}

// In degrees. The minutes take the sign of the zone, with zone 0 counted as positive, and 60 of
// them make 15 degrees: zone -2, 60 minutes and longitude 10 give -15 - 30 + 10 = -35.
double LongitudeErrorOf(const Config& c) {
    if (c.zone == 99) return 0;
    return (c.zone < 0 ? -1.0 : 1.0) * c.minutes / 4.0 + c.zone * 15.0 + c.longitude;
}

class Checker {
public:
    Checker(const DialData& d, const Config& c)
        : c_(c), plane_(c.phi, c.D, c.I, d.OrthoStileLength), le_(LongitudeErrorOf(c)) {}

    // The sun azimuth that a stored point azimuth stands for.
    double SunAzimuth(double stored) const { return c_.type == 0 ? stored + c_.D : stored; }

    // The shadow distance in units of L is the tangent of the sun's angle from the plane's normal,
    // so an error in that angle grows with 1 + r * r. At 10 L from the foot r is 10 and the
    // allowance is 1e-7 L; within L of the foot it stays at 1e-9 L.
    double Tolerance(double x, double y) const {
        const double r = std::hypot(x, y) / plane_.L;
        return 1e-9 * plane_.L * std::max(1.0, r * r);
    }

    // The point must be the shadow of a sun in direction s (when that sun lights the plane).
    void ExpectShadow(const DialPoint& p, Vec s, const std::string& where) {
        if (!plane_.Lit(s)) return;
        double x, y;
        ASSERT_TRUE(plane_.Shadow(s, x, y));
        // A sun grazing the plane or the horizon: no point for any reader either way.
        if (IsAbsentCoordinate(x, y) && IsAbsentCoordinate(p.X, p.Y)) return;
        // Taken from the expected position, so a badly wrong stored point cannot widen its own
        // allowance.
        const double tol = Tolerance(x, y);
        // Counts just the points that got past the early returns; the test reads it at the end.
        ++checked_;
        EXPECT_NEAR(p.X, x, tol) << where << " " << Describe(c_);
        EXPECT_NEAR(p.Y, y, tol) << where << " " << Describe(c_);
    }

    // The stored sun direction of the point casts it.
    void ExpectOwnShadow(const DialPoint& p, const std::string& where) {
        // Written as a negation so that a NaN altitude is skipped too.
        if (!(p.Altitude > 0) || IsAbsentCoordinate(p.X, p.Y)) return;
        ExpectShadow(p, Direction(SunAzimuth(p.Azimuth), p.Altitude), where);
    }

    // The sun at hour T (dial time) and declination delta casts the point, and the stored sun
    // direction is that sun's.
    void ExpectTimedShadow(const DialPoint& p, double T, double delta, double corr,
                           const std::string& where) {
        // Turns dial time into an hour angle: T = 14 with corr = 10 gives 2 * 15 - 10 = 20
        // degrees.
        const Vec s = SunFromHourAngle(c_.phi, (T - 12) * 15 - corr, delta);
        if (!plane_.Lit(s)) return;
        // Compares the altitude alone. The stored azimuth is tested through ExpectOwnShadow, which
        // builds the sun's direction from it.
        EXPECT_NEAR(p.Altitude, AltitudeOf(s), 1e-9) << where << " " << Describe(c_);
        ExpectShadow(p, s, where);
    }

    double LongitudeError() const { return le_; }
    const Plane& plane() const { return plane_; }
    int checked() const { return checked_; }

private:
    Config c_;
    Plane plane_;
    double le_;
    int checked_ = 0;
};

// Indexed by date line or date point number; entry 3 is the equinox. The order must match that of
// the dial's DatePoints and DateLines.
const double kDateLineDeclinations[7] = {-23.44, -20, -11.5, 0, 11.5, 20, 23.44};

// Spreads 95 points evenly from -23.44 to 23.44: n = 47 gives 0 and n = 94 gives 23.44.
double CurveDeclination(int n) { return -23.44 + n * (46.88 / 94); }

class PlaneDialGeometry : public ::testing::TestWithParam<Config> {};

TEST_P(PlaneDialGeometry, EveryLitPointIsTheShadowOfTheTip) {
    const Config c = GetParam();
    auto d = Compute(c);
    Checker check(*d, c);
    const double le = check.LongitudeError();
    // The checks below pass le and not the dial's own value, so a wrong correction in the dial
    // cannot cancel itself out.
    EXPECT_NEAR(d->LongitudeError, le, 1e-12);

    for (int k = 0; k < 49; ++k) {
        const HourLineRecord& line = d->FrenchLines[k];
        for (int j = 0; j < 7; ++j)
            check.ExpectTimedShadow(line.DatePoints[j], line.Hour, kDateLineDeclinations[j], le,
                                    "French date point " + std::to_string(k));
        for (int n = 0; n < 95; ++n)
            check.ExpectTimedShadow(d->FrenchCurves[k].Points[n], line.Hour, CurveDeclination(n),
                                    le, "French curve " + std::to_string(k));
        for (int m = 0; m < 37; ++m) check.ExpectOwnShadow(line.Lemniscate[m], "lemniscate");
        // The analemma point stands for clock hour line.Hour on that day, so the equation of time,
        // divided by 3600 to give hours, is taken off first. A value of 900 moves the sun's time a
        // quarter of an hour back.
        for (int day = 0; day < 365; ++day) {
            const DialPoint& p = line.Analemma[day];
            check.ExpectTimedShadow(p, line.Hour - EquationOfTimeByDay(day) / 3600,
                                    SunDeclinationByDay(day), le, "analemma");
        }
    }
    for (int j = 0; j < 7; ++j)
        for (int n = 0; n < 241; ++n)
            check.ExpectTimedShadow(d->DateLines[j].Points[n], 0.1 * n, kDateLineDeclinations[j],
                                    le, "date line " + std::to_string(j));
    // Slot 7 holds the date set in Compute, 15 May. Its day index counts from 0: 31 + 28 + 31 + 30
    // + 15 - 1 = 134.
    for (int n = 0; n < 241; ++n)
        check.ExpectTimedShadow(d->DateLines[7].Points[n], 0.1 * n, SunDeclinationByDay(134), le,
                                "chosen date line");

    // In these families Aux holds the dial time of the point, and NaN marks a point with no time.
    // The French date points cannot go through here because their Aux is a length.
    auto timed = [&](const auto& lines, const auto& curves, const char* name) {
        for (std::size_t k = 0; k < lines.size(); ++k) {
            for (int j = 0; j < 7; ++j) {
                const DialPoint& p = lines[k].DatePoints[j];
                if (std::isnan(p.Aux)) continue;
                check.ExpectTimedShadow(p, p.Aux, kDateLineDeclinations[j], le, name);
            }
            for (int n = 0; n < 95; ++n) {
                const DialPoint& p = curves[k].Points[n];
                if (std::isnan(p.Aux)) continue;
                check.ExpectTimedShadow(p, p.Aux, CurveDeclination(n), le, name);
            }
        }
    };
    timed(d->ItalianLines, d->ItalianCurves, "Italian");
    timed(d->BabylonianLines, d->BabylonianCurves, "Babylonian");
    timed(d->TemporalLines, d->TemporalCurves, "temporal");
    timed(d->TwilightLines, d->TwilightCurves, "twilight");
    for (int k = 0; k < 25; ++k) {
        for (int j = 0; j < 13; ++j) {
            check.ExpectOwnShadow(d->AscendantLines[k].DatePoints[j], "ascendant");
            check.ExpectOwnShadow(d->EclipticLines[k].DatePoints[j], "ecliptic");
        }
        for (int n = 0; n < 95; ++n) {
            check.ExpectOwnShadow(d->AscendantCurves[k].Points[n], "ascendant curve");
            check.ExpectOwnShadow(d->EclipticCurves[k].Points[n], "ecliptic curve");
        }
    }
    for (int k = 0; k < 37; ++k) {
        for (int j = 0; j < 7; ++j) {
            const DialPoint& p = d->AzimuthLines[k].DatePoints[j];
            check.ExpectOwnShadow(p, "azimuth line");
            // An altitude of -90 marks a point that does not exist, so its Aux is not read as a
            // time.
            if (p.Altitude > -90) check.ExpectTimedShadow(p, p.Aux, kDateLineDeclinations[j], le, "azimuth time");
        }
        for (int n = 0; n < 95; ++n) check.ExpectOwnShadow(d->AzimuthCurves[k].Points[n], "azimuth curve");
    }
    for (int k = 0; k < 19; ++k) {
        for (int b = 0; b < 2; ++b)
            for (int j = 0; j < 7; ++j) {
                const ElevationPoint& e = d->ElevationLines[k].Branches[b].Points[j];
                if (!e.Valid) continue;
                check.ExpectOwnShadow(e.Point, "elevation line");
                check.ExpectTimedShadow(e.Point, e.Point.Aux, kDateLineDeclinations[j], le,
                                        "elevation time");
            }
        for (int n = 0; n < 361; ++n)
            check.ExpectOwnShadow(d->ElevationCurves[k].Points[n].Point, "elevation curve");
    }
    // Guards against a run that passes because nearly every point was skipped.
    EXPECT_GT(check.checked(), 100) << Describe(c);
}

// The date points' Aux is the distance along the hour line from the dial centre, where the
// polar style meets the plane.
TEST_P(PlaneDialGeometry, DatePointLengthsAreDistancesFromTheCentre) {
    const Config c = GetParam();
    auto d = Compute(c);
    Checker check(*d, c);
    double cx, cy;
    check.plane().Centre(cx, cy);
    // The test ends here without comparing anything, since the lengths would be measured from a
    // centre more than 10000 L away.
    if (std::hypot(cx, cy) > 1e4 * d->OrthoStileLength) return;  // polar style nearly in the plane
    for (int k = 0; k < 49; ++k)
        for (int j = 0; j < 7; ++j) {
            const DialPoint& p = d->FrenchLines[k].DatePoints[j];
            if (!(p.Altitude > 0) || IsAbsentCoordinate(p.X, p.Y)) continue;
            const Vec s = Direction(check.SunAzimuth(p.Azimuth), p.Altitude);
            if (!check.plane().Lit(s)) continue;
            const double length = std::hypot(p.X - cx, p.Y - cy);
            // The second term grows with the length itself, which can be large even for a point
            // near the foot when the centre is far off.
            EXPECT_NEAR(p.Aux, length, check.Tolerance(p.X, p.Y) + 1e-9 * length)
                << "hour " << d->FrenchLines[k].Hour << " date line " << j + 1 << " "
                << Describe(c);
        }
}

INSTANTIATE_TEST_SUITE_P(Vertical, PlaneDialGeometry,
                         ::testing::ValuesIn(RandomConfigs(0, 11, 24)));
INSTANTIATE_TEST_SUITE_P(Horizontal, PlaneDialGeometry,
                         ::testing::ValuesIn(RandomConfigs(1, 12, 16)));
INSTANTIATE_TEST_SUITE_P(Inclined, PlaneDialGeometry,
                         ::testing::ValuesIn(RandomConfigs(11, 13, 32)));

}  // namespace
