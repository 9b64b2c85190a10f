// The predicted lines and points of the vertical, horizontal and inclined dials.
#include <gtest/gtest.h>

#include <cmath>

#include "tools/reverse/ReverseModel.h"

namespace qreverse {
namespace {

// Checks the shadow points and line directions that ReverseModel computes for dials on a wall, on
// the ground and on a tilted plane. Each test sets DialType on a fresh model, since the same calls
// serve every kind of dial, then reads the point back through x and y. The first tests pin results
// that can be worked out by hand, including a sun behind the plane, on the horizon or never
// setting. The later ones compare the inclined dial with the vertical and horizontal dials at 90
// and 0 degrees.
TEST(ReverseModel, SouthWallFrenchNoonAtTheEquinox) {
    ReverseModel m;
    m.DialType = DialKind::Vertical;
    double x, y;
    m.ModelFrenchHourPoint(12, 45, 3, 0, 25, 90, x, y);
    // At latitude 45 the equinox noon sun stands 45 degrees high, so the shadow lies 25 * tan(45)
    // = 25 from the foot, straight along y.
    EXPECT_NEAR(x, 0, 1e-12);
    EXPECT_NEAR(y, 25, 1e-12);
    EXPECT_EQ(m.OutOfDial, 0);
}

TEST(ReverseModel, HorizontalEquinoctialReference) {
    ReverseModel m;
    m.DialType = DialKind::Horizontal;
    double x, y;
    m.ModelEquinoctialLine(45, 0, 25, 0, x, y);
    EXPECT_NEAR(x, 0, 1e-12);
    EXPECT_NEAR(y, -25, 1e-12);
    // The directions are in degrees and compared exactly. Going 25 units along -90 gives (0, -25),
    // the point checked above.
    EXPECT_EQ(m.SubstyleDirection(45, 0, 0), -90);
    EXPECT_EQ(m.EquinoctialDirection(45, 0, 0), 0);
}

TEST(ReverseModel, FrenchHourBehindTheWallIsOutOfTheDial) {
    ReverseModel m;
    m.DialType = DialKind::Vertical;
    double x, y;
    // Summer solstice, 6 in the morning: the sun stands north of east, behind a south wall.
    m.ModelFrenchHourPoint(6, 45, 6, 0, 25, 90, x, y);
    EXPECT_EQ(m.OutOfDial, 1);
    // The same instant through the temporal hours does not set it.
    ReverseModel other;
    other.DialType = DialKind::Vertical;
    other.ModelTemporalHourPoint(0, 45, 6, 0, 25, 90, x, y);
    other.ModelItalianHourPoint(9, 45, 6, 0, 25, 90, x, y);
    EXPECT_EQ(other.OutOfDial, 0);
}

TEST(ReverseModel, BabylonianHourZeroIsSunrise) {
    ReverseModel m;
    m.DialType = DialKind::Horizontal;
    double x, y;
    m.ModelBabylonianHourPoint(0, 45, 3, 0, 25, 0, x, y);
    // A sun on the horizon throws an endless shadow on a flat plane. Rounding may leave a huge
    // finite number instead of infinity, hence a threshold; NaN would fail here.
    EXPECT_GT(std::hypot(x, y), 1e10);
}

TEST(ReverseModel, NoSunsetGivesTheSunDueNorthOnTheHorizon) {
    // Latitude 70 on the summer solstice: no sunset, no Italian hour.
    ReverseModel h;
    h.DialType = DialKind::Horizontal;
    double x, y;
    h.ModelItalianHourPoint(20, 70, 6, 0, 25, 0, x, y);
    // Infinity, NaN or a huge distance all pass; only an ordinary finite point fails.
    EXPECT_FALSE(std::isfinite(x) && std::isfinite(y) && std::hypot(x, y) < 1e10);
    ReverseModel v;
    v.DialType = DialKind::Vertical;
    v.ModelItalianHourPoint(20, 70, 6, 20, 25, 90, x, y);
    // With the wall turned by 20 degrees, x is -25 * tan(20), about -9.1. The sun has no height,
    // so y stays 0.
    EXPECT_NEAR(x, -25 * std::tan(20 * M_PI / 180), 1e-9);
    EXPECT_NEAR(y, 0, 1e-9);
}

// The inclined dial standing upright is the vertical dial, lying flat the horizontal one.
TEST(ReverseModel, InclinedAt90And0MatchesVerticalAndHorizontal) {
    struct Case {
        int family;  // 0 French, 1 Italian, 2 Babylonian, 3 temporal, 4 bell tower, 5 twilight,
                     // 6 Italian noon, 7 bell-tower noon, 8 Babylonian noon
        double h;
        // Families 6 to 8 take no k, so the 0 in their rows is unused.
        int k;
    } cases[] = {
        {0, 9, 3},   {0, 10.5, 0}, {0, 13, 6},  {0, 15, 4}, {1, 16, 3},  {1, 20, 6}, {1, 22.5, 0},
        {2, 3, 3},   {2, 5, 6},    {2, 8, 0},   {3, 4, 3},  {3, 8.5, 6}, {3, 6, 0},  {4, 18, 3},
        {4, 21, 6},  {5, 15, 3},   {5, 17, 6},  {6, 19, 0}, {7, 20, 0},  {8, 4, 0},  {8, 6, 0},
    };
    for (const double D : {0.0, 15.0, -25.0}) {
        for (const Case& c : cases) {
            // Each pair ties a dial type to its matching inclination: 21 cases, 3 values of D and
            // 2 pairs give 126 compared points.
            for (const auto& [flatType, I] : {std::pair{0, 90.0}, std::pair{1, 0.0}}) {
                double x0, y0, x1, y1;
                auto eval = [&](int type, double inc, double& x, double& y) {
                    // A new model for each call keeps state such as OutOfDial from leaking between
                    // the two sides.
                    ReverseModel m;
                    m.DialType = DialKindOf(type);
                    const double phi = 45;
                    switch (c.family) {
                    case 0: m.ModelFrenchHourPoint(c.h, phi, c.k, D, 25, inc, x, y); break;
                    case 1: m.ModelItalianHourPoint(c.h, phi, c.k, D, 25, inc, x, y); break;
                    case 2: m.ModelBabylonianHourPoint(c.h, phi, c.k, D, 25, inc, x, y); break;
                    case 3: m.ModelTemporalHourPoint(c.h, phi, c.k, D, 25, inc, x, y); break;
                    case 4: m.ModelBellTowerHourPoint(c.h, phi, c.k, D, 25, inc, x, y); break;
                    case 5: m.ModelTwilightHourPoint(c.h, phi, c.k, D, 25, inc, x, y); break;
                    case 6: m.ModelItalianMeridianPoint(c.h, phi, D, 25, inc, x, y); break;
                    case 7: m.ModelBellTowerMeridianPoint(c.h, phi, D, 25, inc, x, y); break;
                    // Any family number without its own case lands here, so a new family needs a
                    // case above.
                    default: m.ModelBabylonianMeridianPoint(c.h, phi, D, 25, inc, x, y); break;
                    }
                };
                eval(flatType, I, x0, y0);
                eval(11, I, x1, y1);
                // Points far out (the sun near the plane) agree relatively.
                const double scale = std::max(1.0, std::hypot(x0, y0));
                EXPECT_NEAR(x1, x0, 1e-9 * scale) << "family " << c.family << " h " << c.h << " k " << c.k
                                                  << " D " << D << " type " << flatType;
                EXPECT_NEAR(y1, y0, 1e-9 * scale) << "family " << c.family << " h " << c.h << " k " << c.k
                                                  << " D " << D << " type " << flatType;
            }
        }
    }
}

TEST(ReverseModel, InclinedDirectionsAt90AreTheVerticalOnes) {
    for (const double D : {0.0, 20.0, -35.0}) {
        ReverseModel v, i;
        v.DialType = DialKind::Vertical;
        i.DialType = DialKind::Inclined;
        // Raw angles are compared, so a result turned by 180 degrees would fail even though it
        // describes the same line.
        EXPECT_NEAR(i.SubstyleDirection(45, D, 90), v.SubstyleDirection(45, D, 90), 1e-9) << D;
        EXPECT_NEAR(i.EquinoctialDirection(45, D, 90), v.EquinoctialDirection(45, D, 90), 1e-9) << D;
    }
}

}  // namespace
}  // namespace qreverse
