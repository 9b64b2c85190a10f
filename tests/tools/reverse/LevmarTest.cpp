// The Levenberg-Marquardt fit on known problems and its ways of stopping.
#include <gtest/gtest.h>

#include <cmath>

#include "tools/reverse/Levmar.h"

namespace qreverse {
namespace {

// Rosenbrock as residuals: 10 (x2 - x1^2), 1 - x1; minimum at (1, 1).
void Rosenbrock(double* p, double* hx, int, int, void*) {
    hx[0] = 10 * (p[1] - p[0] * p[0]);
    hx[1] = 1 - p[0];
}

TEST(Levmar, RosenbrockFromTheClassicStart) {
    for (const double delta : {1e-6, -1e-6}) {
        double p[2] = {-1.2, 1};
        double info[kLevmarInfoSize];
        const double opts[5] = {1e-3, 1e-15, 1e-15, 1e-20, delta};
        const int iterations = LevmarDif(Rosenbrock, p, nullptr, 2, 2, 1000, opts, info, nullptr);
        EXPECT_GT(iterations, 0);
        EXPECT_NEAR(p[0], 1, 1e-8) << delta;
        EXPECT_NEAR(p[1], 1, 1e-8);
        EXPECT_EQ(info[5], iterations);
        EXPECT_LT(info[1], 1e-16);
        EXPECT_GE(info[6], 1);
        EXPECT_LE(info[6], 6);
    }
}

// NIST StRD Misra1a: y = b1 (1 - exp(-b2 x)), certified b1 = 2.3894212918E+02,
// b2 = 5.5015643181E-04, residual sum of squares 1.2455138894E-01.
constexpr double kMisraX[14] = {77.6, 114.9, 141.1, 190.8, 239.9, 289.0, 332.8,
                                378.4, 434.8, 477.3, 536.8, 593.1, 689.1, 760.0};
constexpr double kMisraY[14] = {10.07, 14.73, 17.94, 23.93, 29.61, 35.18, 40.02,
                                44.82, 50.76, 55.05, 61.01, 66.40, 75.47, 81.78};

void Misra1a(double* p, double* hx, int, int n, void*) {
    for (int i = 0; i < n; ++i) hx[i] = p[0] * (1 - std::exp(-p[1] * kMisraX[i]));
}

TEST(Levmar, NistMisra1aReachesTheCertifiedValues) {
    for (const auto& start : {std::pair{500.0, 1e-4}, std::pair{250.0, 5e-4}}) {
        double p[2] = {start.first, start.second};
        double info[kLevmarInfoSize];
        const double opts[5] = {1e-3, 1e-15, 1e-15, 1e-20, -1e-6};
        ASSERT_GE(LevmarDif(Misra1a, p, kMisraY, 2, 14, 10000, opts, info, nullptr), 0);
        EXPECT_NEAR(p[0] / 2.3894212918E+02, 1, 1e-8);
        EXPECT_NEAR(p[1] / 5.5015643181E-04, 1, 1e-8);
        EXPECT_NEAR(info[1] / 1.2455138894E-01, 1, 1e-8);
    }
}

// A linear problem with an exact solution: the error falls below eps3.
void Exact(double* p, double* hx, int, int, void*) {
    hx[0] = p[0] + p[1] - 3;
    hx[1] = p[0] - p[1] + 1;
    hx[2] = 2 * p[0] - 2;
}

TEST(Levmar, StopsOnASmallErrorOfAZeroResidualProblem) {
    double p[2] = {10, -10};
    double info[kLevmarInfoSize];
    const double opts[5] = {1e-3, 1e-30, 1e-30, 1e-20, 1e-6};
    const int iterations = LevmarDif(Exact, p, nullptr, 2, 3, 100, opts, info, nullptr);
    EXPECT_EQ(info[6], kStopSmallError);
    EXPECT_EQ(iterations, info[5]);
    EXPECT_LE(info[1], 1e-20);
    EXPECT_NEAR(p[0], 1, 1e-9);
    EXPECT_NEAR(p[1], 2, 1e-9);
}

TEST(Levmar, EveryPassCountsUpToTheIterationLimit) {
    double p[2] = {-1.2, 1};
    double info[kLevmarInfoSize];
    EXPECT_EQ(LevmarDif(Rosenbrock, p, nullptr, 2, 2, 3, nullptr, info, nullptr), 3);
    EXPECT_EQ(info[6], kStopIterations);
    EXPECT_EQ(info[5], 3);
}

// A parameter that barely moves the residual: the step grows beyond meaning.
void NearlySingular(double* p, double* hx, int, int, void*) {
    hx[0] = 1e-9 * p[0] - 1;
    hx[1] = 1e-9 * p[0] - 1;
}

TEST(Levmar, ASingularMatrixFailsWithMinusOne) {
    double p[1] = {0};
    double info[kLevmarInfoSize];
    const double opts[5] = {1e-3, 1e-15, 1e-15, 1e-20, -1e-6};
    EXPECT_EQ(LevmarDif(NearlySingular, p, nullptr, 1, 2, 100, opts, info, nullptr), -1);
    EXPECT_EQ(info[6], kStopSingular);
}

// Values that are not finite away from the start.
void Blows(double* p, double* hx, int, int, void*) {
    hx[0] = p[0] < 0.5 ? p[0] - 1 : NAN;
    hx[1] = 0;
}

TEST(Levmar, NonFiniteValuesStopWithReason7) {
    double p[1] = {0};
    double info[kLevmarInfoSize];
    EXPECT_EQ(LevmarDif(Blows, p, nullptr, 1, 2, 100, nullptr, info, nullptr), -1);
    EXPECT_EQ(info[6], kStopNotFinite);
    EXPECT_EQ(p[0], 0);  // the rejected trial is not taken
}

TEST(Levmar, FewerValuesThanUnknownsFail) {
    double p[3] = {0, 0, 0};
    double info[kLevmarInfoSize];
    EXPECT_EQ(LevmarDif(Rosenbrock, p, nullptr, 3, 2, 100, nullptr, info, nullptr), -1);
}

}  // namespace
}  // namespace qreverse
