/*
 * Finds the parameters of a sundial from measured lines and points by least squares. Texts become
 * numbers, held slots are set aside, and the free ones form the vector that the fit changes; the
 * model expands that vector to all slots again and gives two residuals for each line or point in
 * use. A global search first fits from every node of a grid, then fits again from the best node.
 * The model keeps Held, HeldValues, OutOfDial and LongitudeCorrection in the design itself, so
 * they must be set before a fit, and fits that run side by side need separate copies.
 */
#include "tools/reverse/ReverseDesign.h"

#include <cmath>
#include <utility>

#include "dial/DialMath.h"
#include "document/Parameters.h"
#include "platform/text/Format.h"
#include "platform/text/Scan.h"
#include "platform/text/Translate.h"
#include "platform/threads/WorkerPool.h"
#include "tools/reverse/FitResiduals.h"
#include "tools/reverse/Levmar.h"

namespace qreverse {

const char* const kMsgEmptyStart = "Inserisci un valore iniziale per i parametri incogniti";
const char* const kMsgNoUnknowns = "Il numero di incognite è zero";
const char* const kMsgTooFewEquations = "Il numero di equazioni è minore del numero di incognite";
const char* const kMsgConfirmStop =
    "La ricerca della soluzione non è terminata, sei sicuro di voler terminare il calcolo ?";
const char* const kMsgNoSolution = "La ricerca non ha dato una soluzione : %s";
const char* const kMsgUnacceptable = "La soluzione non è accettabile : %s fuori dai limiti";
const char* const kMsgOutOfLimits = "Il valore di %s è fuori dai limiti";

namespace {

// Indexed by the line's Kind, so the order must follow the kind numbers, which are also what the
// data file stores. The point names below keep the same rule.
constexpr const char* LineKindNames[kLineKindCount] = {"Francese",     "Italica",     "Babilonese",
                                                       "Temporale",    "da Campanile", "Meridiana",
                                                       "Equinoziale",  "Sustilare"};
constexpr const char* PointKindNames[kPointKindCount] = {
    "Francese-Equinoziale",    "Francese-Estate",        "Francese-Inverno",        "Italica-Equinoziale",
    "Italica-Estate",          "Italica-Inverno",        "Italica-Meridiana",       "Babilonica-Equinoziale",
    "Babilonica-Estate",       "Babilonica-Inverno",     "Babilonica-Meridiana",    "Temporale-Equinoziale",
    "Temporale-Estate",        "Temporale-Inverno",      "da Campanile-Equinoziale", "da Campanile-Estate",
    "da Campanile-Inverno",    "da Campanile-Meridiana", "Crepuscolare-Equinoziale", "Crepuscolare-Estate",
    "Crepuscolare-Inverno"};
// Entry 0 belongs to reason 1: the order is that of LevmarStop, shifted by one.
constexpr const char* kStopReasons[7] = {
    "valore piccolo del gradiente ( J^T err )",
    "ultimo incremento nel vettore delle incognite inferiore alla soglia minima",
    "massimo numero di iterazioni",
    "matrice singolare",
    "nessuna ulteriore diminuzione è possibile",
    "errore RMS residuo inferiore alla soglia minima",
    "valori non finiti nei residui"};
constexpr const char* kSlotNames[kSlotCount] = {"latitudine",   "longitudine",  "declinazione",
                                                "lunghezza dello stilo", "posizione x del piede",
                                                "posizione y del piede", "inclinazione", "distorsione verticale"};
// Seven holds serve eight slots, because the x and y of the foot are held or freed together.
constexpr const char* kHoldKeywords[kHoldCount] = {"latitude", "longitude", "declination", "gnomon",
                                                   "foot",     "inclination", "distortion"};

// What judging a grid node needs of its fit.
struct NodeFit {
    // The sum of squared residuals divided by the squared gnomon length, so that nodes whose fits
    // end at different dial sizes can be compared.
    double error = 0;  // normalised
    int reason = 0;
    int outOfDial = 0;  // as the model left it at the fitted parameters
    // All slots as the fit left them, neither folded nor clamped; the acceptance limits are
    // applied to these raw values.
    std::array<double, kSlotCount> fitted{};
};

// Start values of the grid walk's non-grid slots, and of a final fit without a best node.
constexpr std::array<double, kSlotCount> kWalkStart{0, 0, 0, 20, 0, 0, 90, 1};

// The parameters that "Inserisci nel progetto" writes, in the order it reads them, and the
// project's field each becomes.
constexpr std::pair<int, const char*> kInserted[5] = {{kLatitude, "Latitude"},
                                                      {kLongitude, "Longitude"},
                                                      {kDeclination, "Declination"},
                                                      {kInclination, "Inclination"},
                                                      {kGnomon, "OrthoStileLength"}};

// A message about parameter `slot`, in the interface language.
std::string AboutSlot(const char* italian, int slot) {
    return qtext::Format(qtext::Translated(italian), qtext::Translated(SlotName(slot)));
}

// Without a translation function the Italian text is shown as it is.
std::string Shown(const TextFn& tr, const char* italian) { return tr ? tr(italian) : std::string(italian); }

// The message of a parameter's text that holds no number, in the interface language.
std::string NotANumber(int slot) { return AboutSlot("Il valore di %s non è un numero", slot); }

// Folds an angle by whole turns into (low, high] as the fit and the report do: only an angle
// of magnitude below 1000, first down while above `high`, then up while below `low`.
double Fold(double v, double high, double low) {
    // The test is written as a negation so that NaN returns here as well. The magnitude limit
    // keeps the loops to a few turns: 999 comes down through 639 and 279 to -81.
    if (!(std::fabs(v) < 1000)) return v;
    while (v > high) v -= 360;
    while (v < low) v += 360;
    return v;
}

}  // namespace

const char* SlotName(int slot) { return slot >= 0 && slot < kSlotCount ? kSlotNames[slot] : ""; }
const char* HoldKeyword(int hold) { return hold >= 0 && hold < kHoldCount ? kHoldKeywords[hold] : ""; }
const char* LineKindName(int kind) { return kind >= 0 && kind < kLineKindCount ? LineKindNames[kind] : ""; }
const char* PointKindName(int kind) { return kind >= 0 && kind < kPointKindCount ? PointKindNames[kind] : ""; }
const char* StopReasonText(int reason) { return reason >= 1 && reason <= 7 ? kStopReasons[reason - 1] : ""; }

// The hour appears only for the hour lines; noon, equinoctial and substyle lines have none. An
// empty text stands for a line without points.
std::string LineSummary(const CMeasuredLine& line, const TextFn& tr) {
    if (line.PointCount == 0) return {};
    const std::string name = Shown(tr, LineKindName(line.Kind)), points = Shown(tr, "punti");
    if (line.Kind >= kLineFrench && line.Kind <= kLineBellTower)
        return qtext::Format("%s - %s %.1lf - %d %s", name, Shown(tr, "ora"), line.HourValue(), line.PointCount,
                             points);
    return qtext::Format("%s - %d %s", name, line.PointCount, points);
}

std::string PointSummary(const CMeasuredPoint& point, const TextFn& tr) {
    if (!point.Used) return {};
    return qtext::Format("%s - %s %.1lf", Shown(tr, PointKindName(point.Kind)), Shown(tr, "ora"), point.HourValue());
}

// Two decimals. InsertionValues compares texts made here with those in Texts, so both must come
// from this one function.
std::string ParameterText(double value) { return qtext::WithoutNegativeZeros(qtext::Format("%.2lf", value)); }

// Starts from the default parameters because the range check takes a whole project, then
// overwrites the five fields an insertion would write. Returns the first slot refused, in the
// order of kInserted, or -1. The foot and the distortion are not among them.
int SlotOutOfProjectLimits(const std::array<double, kSlotCount>& values) {
    DialParameters p = DefaultParameters();
    p.Latitude = values[kLatitude];
    p.Longitude = values[kLongitude];
    p.Declination = values[kDeclination];
    p.Inclination = values[kInclination];
    p.OrthoStileLength = values[kGnomon];
    for (const auto& [slot, field] : kInserted)
        if (!ParameterInRange(field, p)) return slot;
    return -1;
}

bool ScanNumber(const std::string& text, double& value) {
    std::size_t pos = 0;
    return qtext::ScanDouble(text, pos, value);
}

// The twelve numbers are four groups of low, high and step, so group g starts at 3 * g. A low
// above its high passes; the walk then simply has no node in that range.
bool RangesWalkable(const std::array<double, 12>& r, std::string* message) {
    static const char* const kNames[4] = {"Latitudine", "Longitudine", "Declinazione", "Inclinazione"};
    for (int g = 0; g < 4; ++g) {
        const double lo = r[3 * g], hi = r[3 * g + 1], step = r[3 * g + 2];
        if (!std::isfinite(lo) || !std::isfinite(hi) || !std::isfinite(step) || !(step > 0)) {
            if (message)
                *message = qtext::Format(qtext::Translated("%s: il passo deve essere maggiore di zero"),
                                         qtext::Translated(kNames[g]));
            return false;
        }
    }
    return true;
}

// Sets the holds that follow from the time zone and the dial type. With ZoneHours at 99 there is
// no zone, ZoneCorrection returns 0 and the longitude has no influence, so it cannot be an
// unknown. The holds of latitude, gnomon and foot are left as they are.
void ReverseDesign::ApplyOpeningRules() {
    StopRequested = 0;
    if (ZoneHours == 99) Holds[HoldLongitude] = 1;
    else Holds[HoldLongitude] = 0;
    switch (DialType) {
    case DialKind::Vertical:
        Holds[HoldDeclination] = 0;
        Holds[HoldInclination] = 1;
        Holds[HoldDistortion] = 1;
        break;
    case DialKind::Horizontal:
        Holds[HoldDeclination] = 1;
        Holds[HoldInclination] = 1;
        Holds[HoldDistortion] = 1;
        Texts[kDistortion] = "1.00";
        break;
    default:
        Holds[HoldDeclination] = 0;
        Holds[HoldInclination] = 0;
        Holds[HoldDistortion] = 1;
        break;
    }
}

// Counts slots and not holds, so a free foot adds two unknowns.
int ReverseDesign::UnknownCount() const {
    int m = 0;
    for (int s = 0; s < kSlotCount; ++s) m += Holds[kHoldOfSlot[s]] == 0;
    return m;
}

// Two equations for each line that has points, however many points it has, and two for each point
// in use. FitModel skips the same records and must stay in step with this count, which sizes its
// output.
int ReverseDesign::ResidualCount() const {
    int n = 0;
    for (const CMeasuredLine& l : Lines) n += l.PointCount != 0 ? 2 : 0;
    for (const CMeasuredPoint& q : Points) n += q.Used ? 2 : 0;
    return n;
}

// `p` holds the free slots only, packed in slot order. With latitude and longitude held, p[0] is
// the declination and p[1] the gnomon.
std::array<double, kSlotCount> ReverseDesign::Values(const double* p) const {
    std::array<double, kSlotCount> v{};
    int next = 0;
    for (int s = 0; s < kSlotCount; ++s) v[s] = Held[s] ? HeldValues[s] : p[next++];
    return v;
}

// Brings the free angles into their windows and the distortion into 0.1 to 2 for one evaluation.
// The fit's own vector is not rewritten: a declination that has drifted to 370 is modelled as 10
// but stays 370 in `p`. Held values are used as given.
std::array<double, kSlotCount> ReverseDesign::TrialValues(const double* p) const {
    std::array<double, kSlotCount> v = Values(p);
    if (!Held[kLatitude]) v[kLatitude] = Fold(v[kLatitude], 90, -90);
    if (!Held[kLongitude]) v[kLongitude] = Fold(v[kLongitude], 180, -180);
    if (!Held[kDeclination]) v[kDeclination] = Fold(v[kDeclination], 180, -180);
    if (!Held[kInclination]) v[kInclination] = Fold(v[kInclination], 181, -1);
    if (!Held[kDistortion]) v[kDistortion] = std::min(std::max(v[kDistortion], 0.1), 2.0);
    return v;
}

// Degrees: 15 for each hour and a quarter for each minute, the minutes taking the sign of the
// hours. ZoneHours -1, ZoneMinutes 30 and longitude 10 give -15 - 7.5 + 10 = -12.5.
double ReverseDesign::ZoneCorrection(double longitude) const {
    if (ZoneHours == 99) return 0;
    const double sign = ZoneHours >= 0 ? 1.0 : -1.0;
    return ZoneHours * 15 + std::abs(ZoneMinutes) * 0.25 * sign + longitude;
}

// One evaluation of the model, with `data` pointing to the design. OutOfDial and
// LongitudeCorrection are renewed before any residual is computed, so after the call they describe
// exactly these parameters.
void ReverseDesign::FitModel(double* p, double* hx, int, int n, void* data) {
    ReverseDesign& d = *static_cast<ReverseDesign*>(data);
    d.OutOfDial = 0;
    const std::array<double, kSlotCount> v = d.TrialValues(p);
    d.LongitudeCorrection = d.ZoneCorrection(v[kLongitude]);
    int i = 0;
    for (const CMeasuredLine& line : d.Lines) {
        if (line.PointCount == 0) continue;
        double r1 = 0, r2 = 0;
        // For these kinds two instants fix the model's line, and each gives one residual against
        // the line fitted to the measured points.
        if (line.Kind >= kLineFrench && line.Kind <= kLineNoon) {
            r1 = d.LineResidual(line, 2, v);
            r2 = d.LineResidual(line, 4, v);
        } else {
            d.DirectionLineResiduals(line, v, r1, r2);
        }
        if (i + 1 < n) {
            hx[i] = r1;
            hx[i + 1] = r2;
        }
        // Advances even when nothing was stored, so each record keeps its place in the order:
        // lines first, then points.
        i += 2;
    }
    for (const CMeasuredPoint& point : d.Points) {
        if (!point.Used) continue;
        double rx = 0, ry = 0;
        d.PointResidual(point, v, rx, ry);
        if (i + 1 < n) {
            hx[i] = rx;
            hx[i + 1] = ry;
        }
        i += 2;
    }
}

// These two kinds have no second instant to compare. The first residual places the line, the
// second compares its direction, in degrees.
void ReverseDesign::DirectionLineResiduals(const CMeasuredLine& line, const std::array<double, kSlotCount>& v,
                                           double& r1, double& r2) {
    if (line.Kind == kLineEquinoctial) {
        r1 = LineResidual(line, 3, v);
        r2 = EquinoctialLineResidual(line, v);
    } else if (line.Kind == kLineSubstyle) {
        r1 = LineResidual(line, 3, v);
        r2 = SubstyleLineResidual(line, v);
    }
}

// Puts a point of the model into the equation of the line fitted through the measured points; the
// result is zero when the point lies on that line. `k` chooses the instant for the hour and noon
// kinds and is ignored for the others.
double ReverseDesign::LineResidual(const CMeasuredLine& line, int k, const std::array<double, kSlotCount>& v) {
    double a, b, c;
    line.FitLine(a, b, c);
    const double phi = v[kLatitude], D = v[kDeclination], L = v[kGnomon], I = v[kInclination];
    double x1 = 0, y1 = 0;
    if (line.Kind >= kLineFrench && line.Kind <= kLineNoon) {
        ModelInstantPoint(MeasuredLineInstant(line, k), phi, D, L, I, x1, y1);
        double x2 = 0, y2 = 0;
        ModelInstantPoint(MeasuredLineInstant(line, CheckDateOf(line)), phi, D, L, I, x2, y2);
        for (int s = 0; s < line.PointCount && s < kMeasuredSlots; ++s) {
            const double x = line.X[s], y = line.Y[s];
            // Raises the flag when a measured point is over a million gnomon lengths from the
            // model's point at the check date, or over 1000 from the origin: 20000 for a gnomon of
            // 20. It is never lowered here, so one bad line marks the whole evaluation.
            if (std::hypot(x - x2, y - y2) > L * 1e6 || std::sqrt(x * x + y * y) / L > 1000) OutOfDial = 1;
        }
    } else if (line.Kind == kLineEquinoctial) {
        ModelEquinoctialLine(phi, D, L, I, x1, y1);
    }  // the substyle passes through the foot
    // The distortion stretches only the vertical coordinate, and it acts before the foot is added.
    // For the substyle x1 and y1 are still 0, which leaves the foot itself.
    return a * (x1 + v[kFootX]) + b * (v[kDistortion] * y1 + v[kFootY]) + c;
}

namespace {

double DirectionResidual(const CMeasuredLine& line, double W, double s) {
    const double beta = -line.SlopeAngle();
    // Stretching the vertical by `s` multiplies the tangent of the direction. atan answers only
    // between -90 and 90, so the half turn is put back afterwards: W = 120 with s = 1 gives -60,
    // then 120 again.
    double Wm = std::atan(s * std::tan(W * kDegToRad)) * kRadToDeg;
    if (W > 90) Wm += 180;
    else if (W < -90) Wm -= 180;
    // A line has no sense of direction, so angles a half turn apart are the same. With beta -85
    // and Wm 85 the difference is -170, which becomes 10.
    double r = beta - Wm;
    if (r > 90) r -= 180;
    if (r < -90) r += 180;
    return r;
}

}  // namespace

double ReverseDesign::EquinoctialLineResidual(const CMeasuredLine& line,
                                              const std::array<double, kSlotCount>& v) const {
    return DirectionResidual(line, EquinoctialDirection(v[kLatitude], v[kDeclination], v[kInclination]),
                             v[kDistortion]);
}

double ReverseDesign::SubstyleLineResidual(const CMeasuredLine& line, const std::array<double, kSlotCount>& v) const {
    return DirectionResidual(line, SubstyleDirection(v[kLatitude], v[kDeclination], v[kInclination]),
                             v[kDistortion]);
}

void ReverseDesign::PointResidual(const CMeasuredPoint& point, const std::array<double, kSlotCount>& v, double& rx,
                                  double& ry) {
    const double phi = v[kLatitude], D = v[kDeclination], L = v[kGnomon], I = v[kInclination];
    double x = 0, y = 0;
    ModelInstantPoint(MeasuredPointInstant(point), phi, D, L, I, x, y);
    // Model minus measurement in each direction, with foot and distortion applied as in
    // LineResidual.
    rx = x + v[kFootX] - point.X;
    ry = v[kDistortion] * y + v[kFootY] - point.Y;
}

// Keeps the full value beside its rounded text, so that an insertion later does not lose the
// digits that are not shown.
void ReverseDesign::ShowValue(int slot, double value) {
    Texts[slot] = ParameterText(value);
    ShownValues[slot] = value;
}

// The comparison must come before the assignment. Getting the same text back keeps the full value;
// a different text drops it, since the user's number now counts.
void ReverseDesign::TakeText(int slot, const std::string& text) {
    if (text != Texts[slot]) ShownValues[slot].reset();
    Texts[slot] = text;
}

bool ReverseDesign::InsertionValues(double& latitude, double& longitude, double& declination, double& inclination,
                                    double& gnomon, std::string& message) const {
    std::array<double, kSlotCount> read{};
    for (const auto& [slot, field] : kInserted) {
        // The full value is used only while the text is still its rounded form: 45.123456 shown as
        // 45.12 is inserted as 45.123456. The comparison is needed because the grid walk and the
        // restoring of typed texts change Texts without touching ShownValues.
        if (const std::optional<double>& shown = ShownValues[slot]; shown && Texts[slot] == ParameterText(*shown)) {
            read[slot] = *shown;
            continue;
        }
        if (!ScanNumber(Texts[slot], read[slot])) {
            message = NotANumber(slot);
            return false;
        }
    }
    if (const int bad = SlotOutOfProjectLimits(read); bad >= 0) {
        message = AboutSlot(kMsgOutOfLimits, bad);
        return false;
    }
    // The outputs are written only after every check, so a failure leaves the caller's variables
    // alone.
    latitude = read[kLatitude];
    longitude = read[kLongitude];
    declination = read[kDeclination];
    inclination = read[kInclination];
    gnomon = read[kGnomon];
    return true;
}

// Every fit passes here, so a hook can replace the solver for local, node and final fits alike.
// The target is null, meaning zero, because the model already returns differences from the
// measurements.
int ReverseDesign::Fit(const SearchHooks& hooks, double* p, int m, int n, int itmax, double* info) {
    if (hooks.fit) return hooks.fit(*this, p, m, n, itmax, info);
    FitResiduals residuals(*this);
    return LevmarDif(&FitResiduals::Evaluate, p, nullptr, m, n, itmax, kFitOptions.data(), info, &residuals);
}

// Runs one search from Texts, Holds and the measurements. Each early return leaves `fitted` unset,
// so the caller must look at it before using the other results. `global` selects the grid walk;
// otherwise the typed texts are the start.
SearchResult ReverseDesign::SearchAndFit(bool global, const SearchHooks& hooks) {
    SearchResult result;
    auto say = [&](const std::string& text) {
        if (hooks.message) hooks.message(text);
    };
    // Only the French hours depend on the longitude.
    if (ZoneHours != 99) {
        bool french = false;
        for (const CMeasuredLine& l : Lines) french |= l.PointCount != 0 && l.Kind == kLineFrench;
        // Point kinds 0 to 2 are the French ones. Without any French record the longitude would be
        // an unknown that no residual responds to, so it is held, and the hold stays set after the
        // search.
        for (const CMeasuredPoint& q : Points) french |= q.Used && q.Kind <= 2;
        if (!french) Holds[HoldLongitude] = 1;
    }
    if (!global) {
        for (int s = 0; s < kSlotCount; ++s) {
            // An empty distortion passes here and is refused by the number check below.
            if (s == kDistortion || (s == kLongitude && ZoneHours == 99)) continue;
            if (Texts[s].empty()) {
                say(kMsgEmptyStart);
                return result;
            }
        }
    }
    // The texts as numbers: every text that the search uses must hold one.
    std::array<double, kSlotCount> read{};
    std::array<int, kSlotCount> held{};
    for (int s = 0; s < kSlotCount; ++s) {
        held[s] = Holds[kHoldOfSlot[s]] != 0;
        // A held slot needs its number in both modes, except the longitude when there is no zone.
        // A free slot needs one only in a local search, since the grid supplies its own starts.
        const bool used = held[s] ? !(s == kLongitude && ZoneHours == 99) : !global;
        if (!ScanNumber(Texts[s], read[s])) {
            if (used) {
                say(NotANumber(s));
                return result;
            }
            read[s] = 0;
        }
    }
    std::vector<double> p;
    // Fixes the split between held and free for the whole search. Values, the model and the grid
    // loops all read Held and HeldValues, so this has to come before any of them.
    for (int s = 0; s < kSlotCount; ++s) {
        Held[s] = held[s];
        if (held[s]) HeldValues[s] = read[s];
        else p.push_back(read[s]);
    }
    const int m = static_cast<int>(p.size()), n = ResidualCount();
    if (m == 0) {
        say(kMsgNoUnknowns);
        return result;
    }
    // With declination, inclination and distortion held, five unknowns remain: two lines give four
    // equations and are refused, three give six.
    if (n < m) {
        say(kMsgTooFewEquations);
        return result;
    }

    // A search that ends in no result gives the texts back as they were typed.
    const std::array<std::string, kSlotCount> typed = Texts;
    double info[kLevmarInfoSize] = {};
    auto gnomonOf = [&](const double* q) { return Values(q)[kGnomon]; };
    // Reads the final error from `info`, so it is valid only after a Fit that filled it.
    auto normalised = [&](const double* q) {
        const double L = gnomonOf(q);
        return info[1] / (L * L);
    };
    // The unknowns for the eight slot values `v`.
    auto unknowns = [&](const std::array<double, kSlotCount>& v) {
        std::vector<double> q;
        for (int s = 0; s < kSlotCount; ++s)
            if (!Held[s]) q.push_back(v[s]);
        return q;
    };
    int ret = 0;
    if (!global) {
        ret = Fit(hooks, p.data(), m, n, kLocalIterations, info);
        result.error = normalised(p.data());
    } else {
        // The walk replaces the four angles in each node; what counts from this start is the
        // gnomon, the foot and the distortion.
        std::array<double, kSlotCount> start = kWalkStart;
        for (int s = 0; s < kSlotCount; ++s)
            if (Held[s]) start[s] = HeldValues[s];
        double bestError = 1e30;
        bool found = false;
        std::array<double, kSlotCount> best{};
        bool stop = false;
        // The nodes are walked, shown and asked about STOP here, in walk order, and gathered in
        // batches whose fits run side by side on the worker pool; each batch is then judged in
        // walk order, so the best node is the one a walk fitting node by node would choose.
        const int batchSize = hooks.fit ? 1 : kNodesPerThread * qthreads::WorkerThreads();
        std::vector<std::array<double, kSlotCount>> batch;
        std::vector<NodeFit> fits;
        auto fitBatch = [&] {
            // Sized before the tasks start, so that each one writes only its own element and the
            // vector does not move under them.
            fits.assign(batch.size(), NodeFit{});
            auto fitNode = [&](ReverseDesign& model, int i) {
                NodeFit& f = fits[i];
                std::vector<double> q = unknowns(batch[i]);
                double nodeInfo[kLevmarInfoSize] = {};
                model.Fit(hooks, q.data(), m, n, kNodeIterations, nodeInfo);
                const double L = model.Values(q.data())[kGnomon];
                f.error = nodeInfo[1] / (L * L);
                f.reason = static_cast<int>(nodeInfo[6]);
                // Judged at the fitted parameters.
                std::vector<double> hx(n);
                // Evaluated again because the solver's last call may have been for a trial step or
                // a difference quotient, which would leave OutOfDial describing other parameters.
                FitModel(q.data(), hx.data(), m, n, &model);
                f.outOfDial = model.OutOfDial;
                f.fitted = model.Values(q.data());
            };
            // A stand-in fit works on this design itself, in turn; the real fits each on a copy
            // of it, whose model state (the zone correction, OutOfDial) is their own.
            if (hooks.fit) {
                for (std::size_t i = 0; i < batch.size(); ++i) fitNode(*this, static_cast<int>(i));
            } else {
                qthreads::RunTasks(static_cast<int>(batch.size()), [&](int i) {
                    ReverseDesign model = *this;
                    fitNode(model, i);
                });
            }
            for (std::size_t i = 0; i < batch.size(); ++i) {
                const NodeFit& f = fits[i];
                const double e = f.error;
                ++result.nodes;
                // The strict comparison keeps the earlier node on a tie. NaN and infinite errors
                // fail here.
                bool good = std::fabs(e) < 1e10 && std::isfinite(e) && e < bestError;
                // The limits allow a little beyond the valid range but reject a fit that went
                // round a full turn: a latitude of 400 is modelled as 40, yet it is refused here.
                // Held slots are not judged.
                if (!Held[kLatitude]) good = good && f.fitted[kLatitude] >= -95 && f.fitted[kLatitude] <= 95;
                if (!Held[kLongitude]) good = good && f.fitted[kLongitude] >= -185 && f.fitted[kLongitude] <= 185;
                if (!Held[kInclination])
                    good = good && f.fitted[kInclination] >= -5 && f.fitted[kInclination] <= 185;
                if (!Held[kGnomon]) good = good && f.fitted[kGnomon] > 0;
                if (!Held[kDistortion]) good = good && f.fitted[kDistortion] > 0;
                good = good && f.reason != kStopIterations && f.reason != kStopNotFinite && f.outOfDial == 0;
                if (good) {
                    found = true;
                    bestError = e;
                    // Keeps the node's start and not its fitted values; the final fit begins there
                    // again with its own iteration limit.
                    best = batch[i];
                }
            }
            // An emptied batch also makes the last call after the loops harmless when nothing is
            // left over.
            batch.clear();
        };
        // A grid loop: a free slot walks its range, a held slot makes one pass at its value.
        // Bounds and steps are read at every test; a step that is not above 0, or a bound that
        // is not finite, ends the loop.
        auto first = [&](int slot, int group) { return Held[slot] ? HeldValues[slot] : SearchRanges[3 * group]; };
        // The high bound is included: 40 to 50 by 5 gives 40, 45 and 50. A held slot ignores the
        // range and ends after its first pass.
        auto goesOn = [&](int slot, int group, double value, bool firstPass) {
            if (Held[slot]) return firstPass;
            const double hi = SearchRanges[3 * group + 1], step = SearchRanges[3 * group + 2];
            return std::isfinite(value) && std::isfinite(hi) && std::isfinite(step) && step > 0 && value <= hi;
        };
        auto advance = [&](int group, double value) { return value + SearchRanges[3 * group + 2]; };
        // Each level's flag is set again whenever the level outside it moves on, so a held inner
        // slot gets one pass for every outer value.
        bool f0 = true;
        for (double lat = first(kLatitude, 0); !stop && goesOn(kLatitude, 0, lat, f0); lat = advance(0, lat), f0 = false) {
            bool f1 = true;
            for (double lon = first(kLongitude, 1); !stop && goesOn(kLongitude, 1, lon, f1);
                 lon = advance(1, lon), f1 = false) {
                bool f2 = true;
                for (double dec = first(kDeclination, 2); !stop && goesOn(kDeclination, 2, dec, f2);
                     dec = advance(2, dec), f2 = false) {
                    bool f3 = true;
                    for (double inc = first(kInclination, 3); !stop && goesOn(kInclination, 3, inc, f3);
                         inc = advance(3, inc), f3 = false) {
                        std::array<double, kSlotCount> node = start;
                        node[kLatitude] = lat;
                        node[kLongitude] = lon;
                        node[kDeclination] = dec;
                        node[kInclination] = inc;
                        // Shows the node in the texts of the free slots. The full values are not
                        // recorded, as these are starts and not results.
                        for (int s = 0; s < kSlotCount; ++s)
                            if (!Held[s]) Texts[s] = ParameterText(node[s]);
                        if (hooks.showNode) hooks.showNode();
                        // A confirmed stop still lets this node join the batch, which is fitted at
                        // once; then all four loops end and the final fit runs from the best node
                        // so far. A refusal, or no hook to ask, clears the request and the walk
                        // goes on.
                        if (StopRequested) {
                            if (hooks.confirmStop && hooks.confirmStop()) stop = true;
                            else StopRequested = 0;
                        }
                        batch.push_back(node);
                        // With a replaced fit the batch size is 1, so each node is fitted and
                        // judged before the next one is shown.
                        if (stop || static_cast<int>(batch.size()) >= batchSize) fitBatch();
                    }
                }
            }
        }
        // Fits the last nodes, which did not fill a batch.
        fitBatch();
        std::array<double, kSlotCount> from = found ? best : kWalkStart;
        if (!found)
            for (int s = 0; s < kSlotCount; ++s)
                if (Held[s]) from[s] = HeldValues[s];
        // Without an accepted node the final fit starts from the fixed values of kWalkStart.
        p = unknowns(from);
        ret = Fit(hooks, p.data(), m, n, kFinalIterations, info);
        result.error = normalised(p.data());
    }

    // A fit that stopped on residuals that are not finite found nothing to report.
    const int reason = static_cast<int>(info[6]);
    if (reason == kStopNotFinite) {
        // The grid walk has overwritten the texts with its nodes.
        Texts = typed;
        say(qtext::Format(qtext::Translated(kMsgNoSolution), qtext::Translated(StopReasonText(reason))));
        return result;
    }

    // The report.
    std::vector<double> hx(n);
    // Gives the residuals for the report and sets OutOfDial for the final parameters, whatever the
    // solver evaluated last.
    FitModel(p.data(), hx.data(), m, n, this);
    std::array<double, kSlotCount> values = Values(p.data());
    // The fit may have ended whole turns away, so the angles are folded before they are shown and
    // checked against the project's limits: a declination of 370 is reported as 10.
    if (!Held[kLatitude]) values[kLatitude] = Fold(values[kLatitude], 91, -91);
    if (!Held[kLongitude]) values[kLongitude] = Fold(values[kLongitude], 180, -180);
    if (!Held[kDeclination]) values[kDeclination] = Fold(values[kDeclination], 180, -180);
    if (!Held[kInclination]) values[kInclination] = Fold(values[kInclination], 181, -1);
    // Held slots keep the text the user typed.
    for (int s = 0; s < kSlotCount; ++s)
        if (!Held[s]) ShowValue(s, values[s]);
    // In the interface language: the report is shown, never stored.
    const auto text = [](const char* italian) { return qtext::Translated(italian); };
    std::string report = qtext::Format("%s%d\r\n\r\n", text("n. di iterazioni : "), ret);
    report += qtext::Format("%s%s\r\n\r\n", text("terminato per : "), text(StopReasonText(reason)));
    if (OutOfDial)
        report += text("La soluzione non è accettabile : i punti misurati risultano fuori dall'eliodromo\r\n\r\n");
    // What the project cannot hold cannot be inserted into it.
    if (const int bad = SlotOutOfProjectLimits(values); bad >= 0) {
        result.unacceptable = AboutSlot(kMsgUnacceptable, bad);
        report += result.unacceptable + "\r\n\r\n";
    }
    // The error is already divided by the squared gnomon length, so the root of its mean is in
    // gnomon lengths: 0.0008 over 8 residuals gives 0.01.
    report += qtext::Format("%s%lf\r\n\r\n", text("errore RMS / stilo : "), std::sqrt(std::fabs(result.error) / n));
    report += qtext::Format("%s%le\r\n\r\n", text("ultimo incremento nel vettore delle incognite : "), info[3]);
    // Numbered from 1 in the model's order. With three lines and one point, err[7] and err[8] are
    // the x and y differences of the point.
    for (int i = 0; i < n; ++i) report += qtext::Format("err[%d] = %lf\r\n", i + 1, hx[i]);

    result.fitted = true;
    result.report = report;
    result.iterations = ret;
    result.reason = reason;
    result.values = values;
    result.residuals = hx;
    return result;
}

}  // namespace qreverse
