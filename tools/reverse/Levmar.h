#pragma once
// Levenberg-Marquardt least squares with a finite-difference Jacobian, with the interface and
// the documented behaviour of levmar's dlevmar_dif: the Jacobian is approximated by forward or
// central differences and kept up to date between recomputations by Broyden's rank-one
// updates; the damping follows Nielsen's rule; the augmented normal equations are solved by
// LAPACK's singular value decomposition (dgesvd). No wx.
namespace qreverse {

// The model: `hx` (n values) for the parameters `p` (m values); `data` is passed through.
using LevmarModel = void (*)(double* p, double* hx, int m, int n, void* data);

// Defaults of the options: tau (scale of the initial damping), the thresholds eps1 on
// ||J^T e||_inf, eps2 on ||dp||_2 relative to ||p||_2, eps3 on ||e||_2^2, and the
// finite-difference step delta (negative: central differences with step |delta|).
inline constexpr double kLevmarInitMu = 1e-3;
inline constexpr double kLevmarStopThreshold = 1e-17;
inline constexpr double kLevmarDiffDelta = 1e-6;
inline constexpr int kLevmarOptionsSize = 5;
inline constexpr int kLevmarInfoSize = 10;

// Why a fit stopped (info[6]).
enum LevmarStop : int {
    kStopSmallGradient = 1,  // ||J^T e||_inf below eps1
    kStopSmallStep = 2,      // ||dp||_2 below eps2 * ||p||_2
    kStopIterations = 3,     // itmax reached
    kStopSingular = 4,       // singular matrix: the step grew beyond any meaning
    kStopNoReduction = 5,    // no further reduction possible (the damping overflowed)
    kStopSmallError = 6,     // ||e||_2^2 below eps3
    kStopNotFinite = 7,      // the model gave values that are not finite
};

// The singular value decomposition a = U diag(s) V^T of the m x m matrix a (column-major,
// overwritten), as LAPACK's dgesvd gives it with every singular vector, bit for bit: for m of 2
// or more the same routines dgesvd runs for a square matrix, on the same arguments, without the
// workspace queries and dispatch it repeats on every call. `work` holds SquareSvdWork(m) values.
// False when dgesvd would fail.
bool SquareSvd(int m, double* a, double* s, double* u, double* vt, double* work);
inline constexpr int SquareSvdWork(int m) { return 8 * m + 64; }

// Minimises ||x - f(p)||^2 from the start `p` (replaced by the estimate). `x` may be null for a
// zero target. `opts` (tau, eps1, eps2, eps3, delta) may be null for the defaults. `info`, when
// not null, receives ten values: ||e||^2 at the start and at the end, ||J^T e||_inf, the last
// ||dp||^2, mu / max(J^T J)_ii, the iterations, the stop reason (LevmarStop), the model
// evaluations, the Jacobian evaluations and the linear systems solved. Every pass of the loop
// counts as an iteration, a rejected step too.
// Returns the number of iterations, or -1 on failure: fewer values than parameters, a stop on a
// singular matrix or on values that are not finite.
int LevmarDif(LevmarModel model, double* p, const double* x, int m, int n, int itmax, const double* opts,
              double* info, void* data);

}  // namespace qreverse
