#pragma once
// The residuals of a fit, as ReverseDesign::FitModel gives them and bit for bit the same, with the
// work that does not change taken out: the measured lines' equations, the instants of the
// measurements (each once, however many lines and points share it), and, between evaluations,
// the stages of every predicted point whose parameters did not change. A finite-difference
// Jacobian moves one parameter at a time, so most of its evaluations redo only the last stages
// (a step of the foot or the gnomon only the points, one of the declination or inclination the
// shadows). No wx.
#include <vector>

#include "tools/reverse/ReverseDesign.h"

namespace qreverse {

class FitResiduals {
public:
    // Reads the design's measurements, dial type, zone and held slots, which must not change while
    // this is used; each evaluation leaves OutOfDial and LongitudeCorrection in the design as
    // FitModel does.
    explicit FitResiduals(ReverseDesign& design);

    // The model function of LevmarDif; `data` is the FitResiduals.
    static void Evaluate(double* p, double* hx, int m, int n, void* data);

private:
    struct Slot {
        Instant instant;
        int day;          // index into days_, or -1 for a Noon instant
        int frenchHour;   // index into frenchHours_, or -1
        SunTerms sun{};
        Shadow shadow{};
        bool behind = false;
    };
    struct Line {
        int row;
        double a, b, c;  // the measured line's equation
        int p1[2];       // the predicted points on the two date lines
        int check;       // the check point
    };
    struct Point {
        int row;
        int slot;
    };

    int SlotOf(const Instant& instant);
    void Run(const double* p, double* hx, int n);

    ReverseDesign& design_;
    std::vector<Slot> slots_;
    std::vector<int> dayIndex_;            // date index of each entry of days_
    std::vector<DayTerms> days_;
    std::vector<double> frenchHours_;
    std::vector<SunHour> frenchHourTerms_;
    std::vector<Line> lines_;               // kinds 0..5, in row order with the others
    std::vector<Point> points_;             // kinds 0..20
    // Row order of the residuals: a line or point in use, fast (index into lines_ or points_) or
    // left to the design's own routines (-1).
    struct Entry {
        bool line;
        int row;
        int fast;
    };
    std::vector<Entry> entries_;
    // The parameters the kept stages were made for.
    bool kept_ = false;
    double phi_ = 0, corr_ = 0, D_ = 0, I_ = 0;
    LatitudeTerms latitude_{};
    PlaneTerms plane_{};
    std::vector<std::vector<double>> norms_;  // per fast line: |(x, y)| of its measured points
};

}  // namespace qreverse
