/*
 * Fits parameters by least squares with the Levenberg-Marquardt method, using only values of the
 * model function. LevmarDif runs the loop: it estimates the Jacobian by finite differences,
 * refreshes it between estimates with Broyden updates, and forms the damped normal equations.
 * SvdSolver solves these through SquareSvd, which calls LAPACK routines on column-major matrices.
 * A trial step that lowers the squared error is accepted and usually eases the damping; otherwise
 * the damping grows and the loop tries again from the same point. The caller's p changes for good
 * only on an accepted step.
 */
#include "tools/reverse/Levmar.h"

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <cstddef>
#include <vector>

extern "C" {
// Fortran routines: every argument goes by address, and the lengths of the character arguments
// follow at the end as hidden values, one for each string.
void dgesvd_(const char* jobu, const char* jobvt, const int* m, const int* n, double* a, const int* lda, double* s,
             double* u, const int* ldu, double* vt, const int* ldvt, double* work, const int* lwork, int* info,
             std::size_t jobuLength, std::size_t jobvtLength);
double dlamch_(const char* cmach, std::size_t cmachLength);
double dlange_(const char* norm, const int* m, const int* n, const double* a, const int* lda, double* work,
               std::size_t normLength);
void dlascl_(const char* type, const int* kl, const int* ku, const double* cfrom, const double* cto, const int* m,
             const int* n, double* a, const int* lda, int* info, std::size_t typeLength);
void dgebd2_(const int* m, const int* n, double* a, const int* lda, double* d, double* e, double* tauq,
             double* taup, double* work, int* info);
void dorg2r_(const int* m, const int* n, const int* k, double* a, const int* lda, const double* tau, double* work,
             int* info);
void dorgl2_(const int* m, const int* n, const int* k, double* a, const int* lda, const double* tau, double* work,
             int* info);
void dbdsqr_(const char* uplo, const int* n, const int* ncvt, const int* nru, const int* ncc, double* d, double* e,
             double* vt, const int* ldvt, double* u, const int* ldu, double* c, const int* ldc, double* work,
             int* info, std::size_t uploLength);
}

namespace qreverse {

// Factors the m x m matrix a into u * diag(s) * vt, all column-major, so element (i, j) is at i +
// j * m. The singular values come out in descending order and a is overwritten. False means that
// LAPACK reported a failure, and the outputs must not be used then.
bool SquareSvd(int m, double* a, double* s, double* u, double* vt, double* work) {
    const int lwork = SquareSvdWork(m);
    int info = 0;
    // dgesvd takes a matrix of order 1 by another path (its threshold for a tall matrix,
    // 1.6 times the width, is not above the height).
    if (m < 2) {
        dgesvd_("A", "A", &m, &m, a, &m, s, u, &m, vt, &m, work, &lwork, &info, 1, 1);
        return info == 0;
    }
    // Machine constants, computed at the first call and kept. For IEEE doubles they give smallest
    // = 2^-459 and largest = 2^459, about 1.5e138.
    static const double eps = dlamch_("P", 1);
    static const double smallest = std::sqrt(dlamch_("S", 1)) / eps;
    static const double largest = 1 / smallest;
    // Named constants because the Fortran routines need an address even for 0 and 1. P^T is
    // generated as a block of order m - 1.
    const int zero = 0, one = 1, order = m - 1;
    double none[1] = {0};
    // Scaled when its largest element lies outside [smallest, largest].
    const double norm = dlange_("M", &m, &m, a, &m, none, 1);
    // A zero matrix is left unscaled, since dlascl cannot scale from a norm of 0.
    const bool small = norm > 0 && norm < smallest, large = norm > largest;
    if (small) dlascl_("G", &zero, &zero, &norm, &smallest, &m, &m, a, &m, &info, 1);
    else if (large) dlascl_("G", &zero, &zero, &norm, &largest, &m, &m, a, &m, &info, 1);
    // Bidiagonal form; Q from its lower part, P^T from its upper part shifted one row down.
    double* e = work;
    // The first m places of work hold the off-diagonal e, the next 2m the reflector factors, and
    // the scratch space starts at 3m.
    double* tauq = work + m;
    double* taup = work + 2 * m;
    dgebd2_(&m, &m, a, &m, s, e, tauq, taup, work + 3 * m, &info);
    // The lower triangle holds the reflectors that make up Q; dorg2r expands them in place.
    for (int j = 0; j < m; ++j)
        for (int i = j; i < m; ++i) u[i + j * m] = a[i + j * m];
    dorg2r_(&m, &m, &m, u, &m, tauq, work + 3 * m, &info);
    for (int j = 0; j < m; ++j)
        for (int i = 0; i <= j; ++i) vt[i + j * m] = a[i + j * m];
    // P^T leaves the first coordinate alone, so its first row and column are those of the
    // identity.
    vt[0] = 1;
    for (int i = 1; i < m; ++i) vt[i] = 0;
    for (int j = 1; j < m; ++j) {
        // Runs from the bottom up so that each element is read before it is overwritten. With m =
        // 3, the element at row 0, column 2 moves to row 1, column 2, and row 0 is then cleared.
        for (int i = j - 1; i >= 1; --i) vt[i + j * m] = vt[i - 1 + j * m];
        vt[j * m] = 0;
    }
    // Works on the block that starts at row 1, column 1, still with leading dimension m.
    dorgl2_(&order, &order, &order, vt + 1 + m, &m, taup, work + 3 * m, &info);
    // Turns the bidiagonal form into singular values, rotating u and vt to match and sorting s.
    // Its scratch space overwrites tauq and taup, which are no longer needed, but must not touch e
    // in the first m places.
    dbdsqr_("U", &m, &m, &m, &zero, s, e, vt, &m, u, &m, none, &one, work + m, &info, 1);
    if (info != 0) return false;
    // The singular values were scaled along with a, so they are brought back; u and vt are not
    // affected by scaling.
    if (large) dlascl_("G", &zero, &zero, &largest, &norm, &m, &one, s, &m, &info, 1);
    if (small) dlascl_("G", &zero, &zero, &smallest, &norm, &m, &one, s, &m, &info, 1);
    return true;
}

namespace {

// The linear systems of one fit, solved with storage taken once.
class SvdSolver {
public:
    explicit SvdSolver(int m)
        : m_(m), a_(static_cast<std::size_t>(m) * m), s_(m), u_(a_.size()), vt_(a_.size()), work_(SquareSvdWork(m)) {}

    // Solves the symmetric m x m system a x = b through the SVD of a, ignoring the singular
    // values below the machine precision relative to the largest (the pseudo-inverse). False when
    // LAPACK fails.
    bool Solve(const std::vector<double>& a, const std::vector<double>& b, std::vector<double>& x) {
        const int m = m_;
        // a is symmetric, so its row-major and column-major forms are the same matrix.
        std::copy(a.begin(), a.end(), a_.begin());
        // SquareSvd destroys its input, which is why it gets the copy. The caller's matrix stays
        // intact, and LevmarDif relies on this when it restores only the diagonal.
        if (!SquareSvd(m, a_.data(), s_.data(), u_.data(), vt_.data(), work_.data())) return false;
        // With a largest singular value of 1e6, those up to about 2.2e-10 are dropped. The values
        // are in descending order, so the loop below can stop at the first one too small, and a
        // zero matrix gives x = 0.
        const double threshold = DBL_EPSILON * s_[0];
        std::fill(x.begin(), x.end(), 0.0);
        for (int k = 0; k < m && s_[k] > threshold; ++k) {
            // Each kept singular value adds its share to x: the projection of b on column k of u,
            // divided by s_k, along row k of vt.
            double ub = 0;
            for (int j = 0; j < m; ++j) ub += u_[j + static_cast<std::size_t>(k) * m] * b[j];
            const double w = ub / s_[k];
            for (int i = 0; i < m; ++i) x[i] += vt_[k + static_cast<std::size_t>(i) * m] * w;
        }
        return true;
    }

private:
    int m_;
    // Members are initialised in the order declared here, and u_ and vt_ take their size from a_,
    // so a_ must stay before them.
    std::vector<double> a_, s_, u_, vt_, work_;
};

// The Jacobian of the model at p (n x m, row-major) by finite differences; `hx` is f(p) for the
// forward form. The step of parameter j is 1e-4 |p_j|, at least delta.
void DifferenceJacobian(LevmarModel model, double* p, const std::vector<double>& hx, std::vector<double>& plus,
                        std::vector<double>& minus, std::vector<double>& jac, int m, int n, double delta,
                        bool central, void* data) {
    for (int j = 0; j < m; ++j) {
        // A parameter of 45 is moved by 0.0045. One at 0 gets a step of delta, which keeps the
        // division below from being by zero.
        double d = std::fabs(1e-4 * p[j]);
        if (d < delta) d = delta;
        // p is put back from this copy, not by subtracting the step, so it returns to exactly the
        // same bits. FitResiduals compares bits to see which parameters moved.
        const double saved = p[j];
        p[j] = saved + d;
        model(p, plus.data(), m, n, data);
        if (central) {
            p[j] = saved - d;
            model(p, minus.data(), m, n, data);
            p[j] = saved;
            const double twice = 2 * d;
            for (int i = 0; i < n; ++i) jac[static_cast<std::size_t>(i) * m + j] = (plus[i] - minus[i]) / twice;
        } else {
            p[j] = saved;
            for (int i = 0; i < n; ++i) jac[static_cast<std::size_t>(i) * m + j] = (plus[i] - hx[i]) / d;
        }
    }
}

}  // namespace

// Returns the iteration count, or -1 for unusable sizes, a singular system or a value that is not
// finite. On return p holds the last accepted parameters. x may be null, which means targets of
// zero; opts may be null for the defaults, otherwise five values are read; info may be null too.
int LevmarDif(LevmarModel model, double* p, const double* x, int m, int n, int itmax, const double* opts,
              double* info, void* data) {
    // Cleared before the size check, so a refused call still leaves defined values.
    if (info) std::fill(info, info + kLevmarInfoSize, 0.0);
    if (n < m || m <= 0) return -1;

    double tau = kLevmarInitMu, eps1 = kLevmarStopThreshold, eps2 = kLevmarStopThreshold;
    double eps3 = kLevmarStopThreshold, delta = kLevmarDiffDelta;
    if (opts) {
        tau = opts[0];
        eps1 = opts[1];
        eps2 = opts[2];
        eps3 = opts[3];
        delta = opts[4];
    }
    // The sign of delta selects the form of the differences: negative for central, otherwise
    // forward. Only its size is used as the smallest step.
    const bool central = delta < 0;
    delta = std::fabs(delta);
    const double eps2Squared = eps2 * eps2;
    // Broyden updates between finite-difference Jacobians.
    const int updatesPerJacobian = std::max(m, 10);

    const std::size_t nm = static_cast<std::size_t>(n) * m;
    std::vector<double> hx(n), e(n), hxNew(n), plus(n), minus(n), jac(nm), jtj(static_cast<std::size_t>(m) * m),
        jte(m), diag(m), dp(m), pdp(m);
    auto target = [&](int i) { return x ? x[i] : 0.0; };
    SvdSolver solver(m);

    model(p, hx.data(), m, n, data);
    int evaluations = 1, jacobians = 0, systems = 0;
    double eL2 = 0;
    for (int i = 0; i < n; ++i) {
        e[i] = target(i) - hx[i];
        eL2 += e[i] * e[i];
    }
    const double initialL2 = eL2;
    // A start that is not finite sets stop at once, so the loop below is never entered.
    int stop = std::isfinite(eL2) ? 0 : kStopNotFinite;

    double mu = 0, jteInf = 0, dpL2 = DBL_MAX;
    int nu = 20;  // forces a first finite-difference Jacobian
    int updates = 0;
    bool stepUpdated = true, jacobianChanged = false;
    int k = 0;
    // Each pass tries at most one step, so rejected steps count towards itmax as well.
    for (k = 0; k < itmax && !stop; ++k) {
        if (eL2 <= eps3) {
            stop = kStopSmallError;
            break;
        }
        // After an accepted step nu is 2, and each rejection doubles it: 4, 8, 16, 32. The fourth
        // rejection in a row therefore brings a fresh Jacobian, as does a full count of Broyden
        // updates.
        if ((stepUpdated && nu > 16) || updates == updatesPerJacobian) {
            DifferenceJacobian(model, p, hx, plus, minus, jac, m, n, delta, central, data);
            // For 4 parameters the forward form costs 4 model calls and the central form 8.
            evaluations += central ? 2 * m : m;
            ++jacobians;
            nu = 2;
            updates = 0;
            stepUpdated = false;
            jacobianChanged = true;
        }
        if (jacobianChanged) {
            jacobianChanged = false;
            // Rebuilds J^T J and J^T e. The product is symmetric, so only its upper half is summed
            // and then mirrored.
            for (int a = 0; a < m; ++a) {
                for (int b = a; b < m; ++b) {
                    double sum = 0;
                    for (int i = 0; i < n; ++i)
                        sum += jac[static_cast<std::size_t>(i) * m + a] * jac[static_cast<std::size_t>(i) * m + b];
                    jtj[static_cast<std::size_t>(a) * m + b] = jtj[static_cast<std::size_t>(b) * m + a] = sum;
                }
                double sum = 0;
                for (int i = 0; i < n; ++i) sum += jac[static_cast<std::size_t>(i) * m + a] * e[i];
                jte[a] = sum;
            }
        }
        double pL2 = 0;
        jteInf = 0;
        for (int a = 0; a < m; ++a) {
            jteInf = std::max(jteInf, std::fabs(jte[a]));
            // Saved before damping is added, so that a rejected step can restore it.
            diag[a] = jtj[static_cast<std::size_t>(a) * m + a];
            pL2 += p[a] * p[a];
        }
        if (jteInf <= eps1) {
            dpL2 = 0;
            stop = kStopSmallGradient;
            break;
        }
        // The first damping is scaled to the problem by the largest diagonal element, so this must
        // come after diag is filled.
        if (k == 0) mu = tau * *std::max_element(diag.begin(), diag.end());

        for (int a = 0; a < m; ++a) jtj[static_cast<std::size_t>(a) * m + a] += mu;
        const bool solved = solver.Solve(jtj, jte, dp);
        ++systems;
        if (solved) {
            dpL2 = 0;
            for (int a = 0; a < m; ++a) {
                pdp[a] = p[a] + dp[a];
                dpL2 += dp[a] * dp[a];
            }
            // Squared form of |dp| <= eps2 * |p|, which avoids the square roots.
            if (dpL2 <= eps2Squared * pL2) {
                stop = kStopSmallStep;
                break;
            }
            // A step about 4.5e15 times the size of p or more is taken as the sign of a singular
            // system.
            if (dpL2 >= (pL2 + eps2) / (DBL_EPSILON * DBL_EPSILON)) {
                stop = kStopSingular;
                break;
            }
            model(pdp.data(), hxNew.data(), m, n, data);
            ++evaluations;
            double newL2 = 0;
            for (int i = 0; i < n; ++i) {
                const double r = target(i) - hxNew[i];
                newL2 += r * r;
            }
            // p still holds the last accepted point, because the trial was made in pdp.
            if (!std::isfinite(newL2)) {
                stop = kStopNotFinite;
                break;
            }
            const double dF = eL2 - newL2;
            // Once a step has been accepted since the last finite-difference Jacobian, even a
            // rejected trial improves the Jacobian, since its model values are already paid for.
            if (stepUpdated || dF > 0) {
                // Broyden: J += ((f(p + dp) - f(p) - J dp) / ||dp||^2) dp^T.
                for (int i = 0; i < n; ++i) {
                    double* row = &jac[static_cast<std::size_t>(i) * m];
                    double jdp = 0;
                    for (int a = 0; a < m; ++a) jdp += row[a] * dp[a];
                    // dpL2 is not zero here, because a zero step has already ended the loop as too
                    // small.
                    const double t = (hxNew[i] - hx[i] - jdp) / dpL2;
                    for (int a = 0; a < m; ++a) row[a] += t * dp[a];
                }
                ++updates;
                jacobianChanged = true;
            }
            double dL = 0;
            // The reduction that the linear model predicts, to be compared with the real reduction
            // dF.
            for (int a = 0; a < m; ++a) dL += dp[a] * (mu * dp[a] + jte[a]);
            if (dL > 0 && dF > 0) {
                // Accepted: Nielsen's damping update.
                double t = 2 * dF / dL - 1;
                t = 1 - t * t * t;
                // With dF equal to dL the factor is 0 and mu falls to a third; with dF half of dL
                // it is 1 and mu stays. As dF nears 0 the factor nears 2, so a poor step raises
                // the damping although it is accepted.
                mu *= t >= 1.0 / 3.0 ? t : 1.0 / 3.0;
                nu = 2;
                for (int a = 0; a < m; ++a) p[a] = pdp[a];
                for (int i = 0; i < n; ++i) {
                    hx[i] = hxNew[i];
                    e[i] = target(i) - hx[i];
                }
                eL2 = newL2;
                // Acceptance needs dF > 0, which has also marked the Jacobian as changed. The next
                // pass therefore rebuilds the normal equations with the new e and without the old
                // damping.
                stepUpdated = true;
                continue;
            }
        }
        // Rejected (or not solved): more damping.
        mu *= nu;
        // Shifted as unsigned, because doubling a large int would overflow. When the doubled value
        // no longer exceeds nu, the damping has grown as far as it can and the fit stops.
        const int nu2 = static_cast<int>(static_cast<unsigned>(nu) << 1);
        if (nu2 <= nu) {
            stop = kStopNoReduction;
            break;
        }
        nu = nu2;
        // Damping touched only the diagonal, so putting it back restores the whole matrix for the
        // next mu.
        for (int a = 0; a < m; ++a) jtj[static_cast<std::size_t>(a) * m + a] = diag[a];
    }
    if (k >= itmax && !stop) stop = kStopIterations;

    if (info) {
        double maxDiag = 0;
        for (int a = 0; a < m; ++a) maxDiag = std::max(maxDiag, diag[a]);
        info[0] = initialL2;
        info[1] = eL2;
        info[2] = jteInf;
        info[3] = dpL2;
        // Reported relative to the largest diagonal element, the same scale as tau; 0 when no
        // diagonal was computed or all of it is zero.
        info[4] = maxDiag != 0 ? mu / maxDiag : 0;
        info[5] = k;
        info[6] = stop;
        info[7] = evaluations;
        info[8] = jacobians;
        info[9] = systems;
    }
    // Running out of iterations or finding no further reduction still returns a count, so the
    // caller must look at info[6] to tell these from convergence.
    return stop != kStopSingular && stop != kStopNotFinite ? k : -1;
}

}  // namespace qreverse
