// The Levenberg-Marquardt fit on known problems and its ways of stopping.
#include <gtest/gtest.h>

#include <cmath>
#include <cstddef>
#include <cstring>
#include <random>
#include <vector>

#include "tools/reverse/Levmar.h"

// Checks the fit's square singular value decomposition against LAPACK's dgesvd, then runs
// LevmarDif on small problems with known answers and on others built to end it for one given
// reason. The residual callbacks share one signature: they read the unknowns in p and write their
// values into hx. LevmarDif leaves its result in p and its outcome in info, where these tests read
// the final squared error at 1, the iterations at 5 and the reason for stopping at 6. The Fortran
// routine takes its arguments by address, with the lengths of its two strings last.
extern "C" void dgesvd_(const char* jobu, const char* jobvt, const int* m, const int* n, double* a, const int* lda,
                        double* s, double* u, const int* ldu, double* vt, const int* ldvt, double* work,
                        const int* lwork, int* info, std::size_t jobuLength, std::size_t jobvtLength);

namespace qreverse {
namespace {

// The fit's decomposition against LAPACK's dgesvd, bit for bit: symmetric matrices of every order
// a fit meets, full and rank-deficient, at scales that dgesvd scales first, and zero.
TEST(Levmar, SquareSvdIsDgesvdBitForBit) {
    std::mt19937 random(42);
    std::uniform_real_distribution<double> uniform(-1, 1);
    int compared = 0;
    for (int m = 1; m <= 8; ++m) {
        for (const double scale : {1.0, 1e-160, 1e160, 1e300, 0.0}) {
            for (int trial = 0; trial < 20; ++trial) {
                const std::size_t size = static_cast<std::size_t>(m) * m;
                std::vector<double> a(size);
                // Every fourth trial has about half the full rank: 3 for order 5, though still 1
                // for order 1.
                const int rank = trial % 4 == 3 ? (m + 1) / 2 : m;
                // Sum of `rank` outer products, plus a diagonal now and then: symmetric.
                for (int r = 0; r < rank; ++r) {
                    std::vector<double> v(m);
                    for (double& x : v) x = uniform(random);
                    for (int i = 0; i < m; ++i)
                        for (int j = 0; j < m; ++j) a[i + j * m] += v[i] * v[j] * scale;
                }
                if (trial % 4 == 1)
                    for (int i = 0; i < m; ++i) a[i + i * m] += 1e-3 * scale;
                // Each side gets its own copy, because dgesvd overwrites the matrix it is given,
                // and a workspace of the same length.
                std::vector<double> a1 = a, s1(m), u1(size), vt1(size), w1(SquareSvdWork(m));
                std::vector<double> a2 = a, s2(m), u2(size), vt2(size), w2(SquareSvdWork(m));
                int info = 0;
                const int lwork = SquareSvdWork(m);
                dgesvd_("A", "A", &m, &m, a1.data(), &m, s1.data(), u1.data(), &m, vt1.data(), &m, w1.data(), &lwork,
                        &info, 1, 1);
                const bool ours = SquareSvd(m, a2.data(), s2.data(), u2.data(), vt2.data(), w2.data());
                ASSERT_EQ(ours, info == 0) << m << " " << scale << " " << trial;
                // After a failure there is no decomposition to compare; both sides need only agree
                // that it failed.
                if (!ours) continue;
                ++compared;
                // memcmp is stricter than == here: it tells 0.0 from -0.0.
                EXPECT_EQ(std::memcmp(s1.data(), s2.data(), m * sizeof(double)), 0) << m << " " << scale << " " << trial;
                EXPECT_EQ(std::memcmp(u1.data(), u2.data(), size * sizeof(double)), 0) << m << " " << scale;
                EXPECT_EQ(std::memcmp(vt1.data(), vt2.data(), size * sizeof(double)), 0) << m << " " << scale;
            }
        }
    }
    // 8 orders, 5 scales and 20 trials make 800 matrices, so at least 701 must have been
    // decomposed and compared.
    EXPECT_GT(compared, 700);
}

// Rosenbrock as residuals: 10 (x2 - x1^2), 1 - x1; minimum at (1, 1).
void Rosenbrock(double* p, double* hx, int, int, void*) {
    // At the start (-1.2, 1) the two values are 10 (1 - 1.44) = -4.4 and 2.2, a squared error of
    // 24.2.
    hx[0] = 10 * (p[1] - p[0] * p[0]);
    hx[1] = 1 - p[0];
}

TEST(Levmar, RosenbrockFromTheClassicStart) {
    for (const double delta : {1e-6, -1e-6}) {
        double p[2] = {-1.2, 1};
        double info[kLevmarInfoSize];
        const double opts[5] = {1e-3, 1e-15, 1e-15, 1e-20, delta};
        // With no measurements given, the callback's values are themselves the residuals to bring
        // to zero.
        const int iterations = LevmarDif(Rosenbrock, p, nullptr, 2, 2, 1000, opts, info, nullptr);
        EXPECT_GT(iterations, 0);
        EXPECT_NEAR(p[0], 1, 1e-8) << delta;
        EXPECT_NEAR(p[1], 1, 1e-8);
        EXPECT_EQ(info[5], iterations);
        EXPECT_LT(info[1], 1e-16);
        // Any ordinary stop will do. Reason 7 means non-finite values, and a singular matrix
        // returns -1, which the check on the iterations has already excluded.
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
        // The ratios make the tolerance relative: an absolute 1e-8 on b2 would allow an error of
        // about 2e-5 of its size.
        EXPECT_NEAR(p[0] / 2.3894212918E+02, 1, 1e-8);
        EXPECT_NEAR(p[1] / 5.5015643181E-04, 1, 1e-8);
        EXPECT_NEAR(info[1] / 1.2455138894E-01, 1, 1e-8);
    }
}

// A linear problem with an exact solution: the error falls below eps3.
void Exact(double* p, double* hx, int, int, void*) {
    // All three values vanish at (1, 2): 1 + 2 - 3, 1 - 2 + 1 and 2 - 2.
    hx[0] = p[0] + p[1] - 3;
    hx[1] = p[0] - p[1] + 1;
    hx[2] = 2 * p[0] - 2;
}

TEST(Levmar, StopsOnASmallErrorOfAZeroResidualProblem) {
    double p[2] = {10, -10};
    double info[kLevmarInfoSize];
    // The two thresholds of 1e-30 are kept tiny so that the fourth option, the limit of 1e-20 on
    // the squared error, is the one that ends the fit.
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
    // Running out of iterations is not a failure: the count comes back, not -1. The null options
    // must be accepted too.
    EXPECT_EQ(LevmarDif(Rosenbrock, p, nullptr, 2, 2, 3, nullptr, info, nullptr), 3);
    EXPECT_EQ(info[6], kStopIterations);
    EXPECT_EQ(info[5], 3);
}

// A parameter that barely moves the residual: the step grows beyond meaning.
void NearlySingular(double* p, double* hx, int, int, void*) {
    // From 0 both values are -1 with a slope of 1e-9, so their zero lies at 1e9, an enormous step
    // from the start.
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
    // At 0 the value is -1 with slope 1, so a step towards the zero at 1 passes 0.5 and meets NAN.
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
    // Two values cannot determine three unknowns, so the call is refused.
    EXPECT_EQ(LevmarDif(Rosenbrock, p, nullptr, 3, 2, 100, nullptr, info, nullptr), -1);
}

}  // namespace
}  // namespace qreverse
