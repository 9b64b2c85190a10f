// The fit's residuals with their kept stages against the design's own model function, bit for
// bit, over every kind of measured line and point, the three dial types, with and without a
// zone, through the steps a fit takes: a whole new point, then one parameter at a time.
#include <gtest/gtest.h>

#include <cstring>
#include <random>
#include <string>
#include <vector>

#include "tools/reverse/FitResiduals.h"
#include "tools/reverse/KnownDial.h"

namespace qreverse {
namespace {

// Lines of every kind (hours and half hours) and points of every kind, measured from a known dial
// and then moved a little, so that no residual is zero.
void Measurements(ReverseDesign& d, int type, std::mt19937& random) {
    const double declination = type == 1 ? 0.0 : -20.0, inclination = type == 0 ? 90.0 : (type == 1 ? 0.0 : 60.0);
    MeasureKnownDial(KnownDial{DialKindOf(type), 44, declination, 25, 1, -2, inclination, 1}, d.Lines, d.Points);
    std::uniform_real_distribution<double> nudge(-0.5, 0.5);
    // Every line kind, and one (9) without residuals of its own; rows 8 to 10 take the points of
    // rows 1 to 3.
    const int lineKinds[10] = {0, 1, 2, 3, 4, 0, 5, 6, 7, 9};
    for (int r = 0; r < kMeasuredSlots; ++r) {
        CMeasuredLine& line = d.Lines[r];
        if (r >= 7) line = d.Lines[r - 7];
        line.Kind = lineKinds[r];
        line.HalfHour = r % 2;
        for (int s = 0; s < line.PointCount; ++s) {
            line.X[s] += nudge(random);
            line.Y[s] += nudge(random);
        }
    }
    for (int r = 0; r < kMeasuredSlots; ++r) {
        CMeasuredPoint& point = d.Points[r];
        point.Used = 1;
        point.Kind = static_cast<int>(random() % 23);  // 21 and 22: no residual of their own
        point.Hour = 7 + static_cast<int>(random() % 10);
        point.HalfHour = static_cast<int>(random() % 2);
        point.X = nudge(random) * 40;
        point.Y = nudge(random) * 40;
    }
}

TEST(FitResiduals, SameBitsAsTheModelFunctionThroughAFitsSteps) {
    std::mt19937 random(20261213);
    std::uniform_real_distribution<double> uniform(-1, 1);
    int outOfDial = 0, evaluations = 0;
    for (const int type : {0, 1, 11}) {
        for (const int zone : {99, 1, -3}) {
            ReverseDesign d;
            d.DialType = DialKindOf(type);
            d.ZoneHours = zone;
            d.ZoneMinutes = 20;
            Measurements(d, type, random);
            d.Held = {0, zone == 99 ? 1 : 0, type == 1 ? 1 : 0, 0, 0, 0, type == 11 ? 0 : 1, type == 1 ? 1 : 0};
            d.HeldValues = {0, 0, 0, 0, 0, 0, type == 1 ? 0.0 : 90.0, 1};
            int m = 0;
            for (int h : d.Held) m += h ? 0 : 1;
            const int n = d.ResidualCount();
            ReverseDesign plain = d;
            FitResiduals residuals(d);
            // Start values around the dial's, with the free distortion and angles beyond their folds.
            std::vector<double> p;
            const double centre[kSlotCount] = {44, 12, -20, 25, 1, -2, 60, 1};
            const double spread[kSlotCount] = {60, 200, 200, 10, 5, 5, 200, 1.5};
            for (int step = 0; step < 400; ++step) {
                if (step % 20 == 0) {
                    p.clear();
                    for (int s = 0; s < kSlotCount; ++s)
                        if (!d.Held[s]) p.push_back(centre[s] + spread[s] * uniform(random));
                } else if (step % 20 < 15) {
                    // A Jacobian's column: one parameter forth, back and restored.
                    const int j = static_cast<int>(random() % m);
                    p[j] += (step % 2 ? 1e-6 : -2e-6) * (1 + std::fabs(p[j]));
                } else {
                    for (double& q : p) q += 0.01 * uniform(random);
                }
                std::vector<double> expected(n), got(n);
                ReverseDesign::FitModel(p.data(), expected.data(), m, n, &plain);
                FitResiduals::Evaluate(p.data(), got.data(), m, n, &residuals);
                ++evaluations;
                const std::string what = "type " + std::to_string(type) + " zone " + std::to_string(zone) +
                                         " step " + std::to_string(step);
                ASSERT_EQ(std::memcmp(got.data(), expected.data(), n * sizeof(double)), 0) << what;
                ASSERT_EQ(d.OutOfDial, plain.OutOfDial) << what;
                ASSERT_EQ(std::memcmp(&d.LongitudeCorrection, &plain.LongitudeCorrection, sizeof(double)), 0) << what;
                outOfDial += d.OutOfDial;
            }
        }
    }
    // Both ways of OutOfDial were met.
    EXPECT_GT(outOfDial, 0);
    EXPECT_LT(outOfDial, evaluations);
}

}  // namespace
}  // namespace qreverse
