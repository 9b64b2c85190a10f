/*
 * Computes the misfit between measured dial lines and points and those predicted from trial
 * parameters, two residuals for each measurement in use. The constructor turns the measurements
 * into a list of entries and gathers the instants they need into shared slots. Run, reached
 * through Evaluate, then works down a chain: latitude and date terms, French hour terms, plane
 * terms, the sun and shadow of each slot, and last the residuals. Each stage is kept with the
 * parameters it was made for, so the order of the chain and the change tests must stay in step.
 * Entries without a precomputed form go to the design's own routines.
 */
#include "tools/reverse/FitResiduals.h"

#include <cmath>
#include <cstring>

namespace qreverse {
namespace {

// The same bits: a parameter that did not move, NaN included.
bool Same(double a, double b) { return std::memcmp(&a, &b, sizeof a) == 0; }

}  // namespace

// Lines are entered before points, both in row order, and this fixes which residual belongs to
// which measurement.
FitResiduals::FitResiduals(ReverseDesign& design) : design_(design) {
    for (int r = 0; r < kMeasuredSlots; ++r) {
        const CMeasuredLine& line = design.Lines[r];
        if (line.PointCount == 0) continue;
        Entry entry{true, r, -1};
        if (line.Kind >= kLineFrench && line.Kind <= kLineNoon) {
            Line l{r, 0, 0, 0, {0, 0}, 0};
            // The measured line does not depend on the trial parameters, so its equation is fitted
            // once here.
            line.FitLine(l.a, l.b, l.c);
            // Two predicted points are enough for a line: when both satisfy the measured equation,
            // the predicted line lies on the measured one.
            l.p1[0] = SlotOf(MeasuredLineInstant(line, 2));
            l.p1[1] = SlotOf(MeasuredLineInstant(line, 4));
            l.check = SlotOf(MeasuredLineInstant(line, CheckDateOf(line)));
            std::vector<double> norms;
            for (int s = 0; s < line.PointCount && s < kMeasuredSlots; ++s)
                norms.push_back(std::sqrt(line.X[s] * line.X[s] + line.Y[s] * line.Y[s]));
            entry.fast = static_cast<int>(lines_.size());
            lines_.push_back(l);
            // norms_ grows together with lines_, so one fast index serves both.
            norms_.push_back(std::move(norms));
        }
        entries_.push_back(entry);
    }
    for (int r = 0; r < kMeasuredSlots; ++r) {
        const CMeasuredPoint& point = design.Points[r];
        if (!point.Used) continue;
        Entry entry{false, r, -1};
        if (point.Kind >= 0 && point.Kind < kPointKindCount) {
            entry.fast = static_cast<int>(points_.size());
            points_.push_back(Point{r, SlotOf(MeasuredPointInstant(point))});
        }
        entries_.push_back(entry);
    }
}

// Returns the index of the slot for this instant, adding one if none matches. Noon instants are
// compared without k, so two with the same h share a slot even when their k differs.
int FitResiduals::SlotOf(const Instant& instant) {
    const bool noon = instant.family == InstantFamily::Noon;
    for (std::size_t s = 0; s < slots_.size(); ++s) {
        const Instant& o = slots_[s].instant;
        if (o.family == instant.family && Same(o.h, instant.h) && (noon || o.k == instant.k))
            return static_cast<int>(s);
    }
    Slot slot{instant, -1, -1};
    if (!noon) {
        for (std::size_t j = 0; j < dayIndex_.size() && slot.day < 0; ++j)
            if (dayIndex_[j] == instant.k) slot.day = static_cast<int>(j);
        if (slot.day < 0) {
            slot.day = static_cast<int>(dayIndex_.size());
            dayIndex_.push_back(instant.k);
            // An empty partner for the new dayIndex_ entry. The first Run fills it, since kept_ is
            // still false then.
            days_.emplace_back();
        }
    }
    if (instant.family == InstantFamily::French) {
        for (std::size_t j = 0; j < frenchHours_.size() && slot.frenchHour < 0; ++j)
            if (Same(frenchHours_[j], instant.h)) slot.frenchHour = static_cast<int>(j);
        if (slot.frenchHour < 0) {
            slot.frenchHour = static_cast<int>(frenchHours_.size());
            frenchHours_.push_back(instant.h);
            frenchHourTerms_.emplace_back();
        }
    }
    slots_.push_back(slot);
    return static_cast<int>(slots_.size()) - 1;
}

// A plain function pointer cannot carry an object, so data brings it. The parameter count is not
// needed, because TrialValues reads p.
void FitResiduals::Evaluate(double* p, double* hx, int, int n, void* data) {
    static_cast<FitResiduals*>(data)->Run(p, hx, n);
}

void FitResiduals::Run(const double* p, double* hx, int n) {
    ReverseDesign& d = design_;
    // Cleared at every evaluation, so each cause that still holds must raise it again below.
    d.OutOfDial = 0;
    const std::array<double, kSlotCount> v = d.TrialValues(p);
    d.LongitudeCorrection = d.ZoneCorrection(v[kLongitude]);
    const double phi = v[kLatitude], corr = d.LongitudeCorrection, D = v[kDeclination], I = v[kInclination];
    const double L = v[kGnomon], Fx = v[kFootX], Fy = v[kFootY], s = v[kDistortion];

    // The stages whose parameters moved since the last evaluation.
    const bool newLatitude = !kept_ || !Same(phi, phi_);
    const bool newCorrection = !kept_ || !Same(corr, corr_);
    const bool newPlane = !kept_ || !Same(D, D_) || !Same(I, I_);
    // The date terms are built from latitude_, so they must be remade after it. dayIndex_ counts
    // from 0 and date lines from 1, hence the + 1.
    if (newLatitude) {
        latitude_ = MakeLatitudeTerms(phi);
        for (std::size_t j = 0; j < days_.size(); ++j)
            days_[j] = MakeDayTerms(latitude_, DateLineDeclination(dayIndex_[j] + 1));
    }
    if (newLatitude || newCorrection)
        for (std::size_t j = 0; j < frenchHours_.size(); ++j) frenchHourTerms_[j] = MakeSunHour(frenchHours_[j], corr);
    if (newPlane) plane_ = d.MakePlaneTerms(D, I);
    for (Slot& slot : slots_) {
        const bool french = slot.frenchHour >= 0;
        // Only French hours use the longitude correction; the other instants are computed with 0,
        // so a change of correction leaves their sun as it was.
        const bool newSun = newLatitude || (french && newCorrection);
        if (newSun) {
            SunPlace sun{};
            if (french) {
                sun = SunAt(latitude_.observer, days_[slot.day].sun, frenchHourTerms_[slot.frenchHour]);
            } else {
                // A Noon slot has no entry in days_: its declination comes from the latitude and
                // the instant, so its terms are made on the spot.
                const DayTerms day = slot.day >= 0 ? days_[slot.day]
                                                   : MakeDayTerms(latitude_, NoonDeclination(latitude_, slot.instant));
                sun = SunAt(latitude_.observer, day.sun, MakeSunHour(InstantTime(slot.instant, day), 0));
            }
            slot.sun = d.MakeSunTerms(sun);
        }
        // The shadow needs both sun and plane, so a change in either one remakes it.
        if (newSun || newPlane) {
            slot.shadow = d.ShadowOf(slot.sun, plane_);
            slot.behind = french && d.BehindTheWall(slot.sun.A, D);
        }
        // Outside the change test on purpose: a slot kept from an earlier evaluation must still
        // raise the flag that was cleared above.
        if (slot.behind) d.OutOfDial = 1;
    }
    // Recorded after every slot has been brought up to date, so the kept stages and these
    // parameters always belong together.
    kept_ = true;
    phi_ = phi;
    corr_ = corr;
    D_ = D;
    I_ = I;

    int i = 0;
    for (const Entry& entry : entries_) {
        double r1 = 0, r2 = 0;
        if (entry.line) {
            const CMeasuredLine& line = d.Lines[entry.row];
            if (entry.fast >= 0) {
                const Line& l = lines_[entry.fast];
                double x, y;
                // The checks can only raise the flag, so they are skipped once it is set.
                if (!d.OutOfDial) {
                    // A measured point far from the check point, or far from the origin.
                    d.ShadowPoint(slots_[l.check].shadow, L, x, y);
                    const std::vector<double>& norms = norms_[entry.fast];
                    // With a gnomon of 25, a measured point more than 25,000,000 from the check
                    // point, or more than 25,000 from the origin, puts the trial out of the dial.
                    const double bound = L * 1e6;
                    for (std::size_t k = 0; k < norms.size(); ++k) {
                        const double dx = line.X[k] - x, dy = line.Y[k] - y;
                        // The distance never exceeds |dx| + |dy|: within half the bound it is
                        // within the bound whatever the rounding.
                        const bool far = !(std::fabs(dx) + std::fabs(dy) <= 0.5 * bound) && std::hypot(dx, dy) > bound;
                        if (far || norms[k] / L > 1000) {
                            d.OutOfDial = 1;
                            break;
                        }
                    }
                }
                d.ShadowPoint(slots_[l.p1[0]].shadow, L, x, y);
                // The distortion scales y before the foot is added. The result is zero when the
                // predicted point lies on the measured line.
                r1 = l.a * (x + Fx) + l.b * (s * y + Fy) + l.c;
                d.ShadowPoint(slots_[l.p1[1]].shadow, L, x, y);
                r2 = l.a * (x + Fx) + l.b * (s * y + Fy) + l.c;
            } else {
                d.DirectionLineResiduals(line, v, r1, r2);
            }
        } else {
            const CMeasuredPoint& point = d.Points[entry.row];
            if (entry.fast >= 0) {
                double x, y;
                d.ShadowPoint(slots_[points_[entry.fast].slot].shadow, L, x, y);
                r1 = x + Fx - point.X;
                r2 = s * y + Fy - point.Y;
            } else {
                d.PointResidual(point, v, r1, r2);
            }
        }
        // Pairs that do not fit in hx are dropped. With n = 3 only the first pair is written.
        if (i + 1 < n) {
            hx[i] = r1;
            hx[i + 1] = r2;
        }
        i += 2;
    }
}

}  // namespace qreverse
