#pragma once
// The reverse design without its window: the measured data, the eight parameters as texts with
// their hold-fixed boxes, the residuals between measured and predicted lines and points, the
// Levenberg-Marquardt fit, the local search (one fit from the typed values) and the global
// search (a fit from every node of a grid of latitude, longitude, declination and inclination,
// then a final fit from the best node), and the report. The grid's nodes are walked, shown and
// checked for STOP on the calling thread and fitted in batches on the worker pool, with the
// result of a walk that fits them one by one. The dialog (gui/) fills the texts and boxes, runs a
// search through its hooks (messages, the node shown, STOP) and shows the report; qtool runs the
// same without a window. No wx.
//
// Parameter slots: 0 latitude, 1 longitude (west positive), 2 declination, 3 gnomon length,
// 4 foot x, 5 foot y, 6 inclination, 7 vertical distortion. A dial point (x, y) lies at
// (x + Fx, s y + Fy) in the measuring frame.
#include <array>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "dial/MeasuredData.h"
#include "tools/reverse/ReverseModel.h"

namespace qreverse {

inline constexpr int kSlotCount = 8;
enum Slot : int {
    kLatitude = 0,
    kLongitude,
    kDeclination,
    kGnomon,
    kFootX,
    kFootY,
    kInclination,
    kDistortion
};
// The seven hold-fixed boxes: latitude, longitude, declination, gnomon, foot, inclination,
// distortion (the order the view keeps them in).
inline constexpr int kHoldCount = 7;
enum Hold : int { HoldLatitude = 0, HoldLongitude, HoldDeclination, HoldGnomon, HoldFoot, HoldInclination,
                  HoldDistortion };
// The box of each slot.
inline constexpr std::array<int, kSlotCount> kHoldOfSlot{0, 1, 2, 3, 4, 4, 5, 6};
// Names of the parameters in messages and on qtool's command line.
const char* SlotName(int slot);          // "latitudine", ...
const char* HoldKeyword(int hold);       // "latitude", "longitude", ..., "distortion"

inline constexpr std::array<double, 12> kDefaultSearchRanges{-90, 90, 15, -180, 180, 60, -180, 180, 15, 0, 180, 45};
inline constexpr int kLocalIterations = 10000;
inline constexpr int kNodeIterations = 300;
inline constexpr int kFinalIterations = 1000;
// A global search fits its grid nodes in batches of this many nodes per worker thread: enough to
// keep every thread busy while the fits' lengths differ, few enough that STOP, looked at between
// nodes as they are walked, ends the search within one batch.
inline constexpr int kNodesPerThread = 4;
// The fit's options: tau, eps1, eps2, eps3 and a negative delta for central differences.
inline constexpr std::array<double, 5> kFitOptions{1e-3, 1e-15, 1e-15, 1e-20, -1e-6};

// The messages of the reverse design (Italian, UTF-8; the window translates them).
extern const char* const kMsgEmptyStart;        // "Inserisci un valore iniziale per i parametri incogniti"
extern const char* const kMsgNoUnknowns;        // "Il numero di incognite è zero"
extern const char* const kMsgTooFewEquations;   // "Il numero di equazioni è minore del numero di incognite"
extern const char* const kMsgConfirmStop;       // the question after STOP
extern const char* const kMsgNoSolution;        // "La ricerca non ha dato una soluzione : %s" (the stop reason)
extern const char* const kMsgUnacceptable;      // "La soluzione non è accettabile : %s fuori dai limiti"
extern const char* const kMsgOutOfLimits;       // "Il valore di %s è fuori dai limiti"
// The names of the line kinds (8) and point kinds (21) in the summaries.
const char* LineKindName(int kind);
const char* PointKindName(int kind);
// The stop reason's text of the report (1..7), empty for another value.
const char* StopReasonText(int reason);

// Summaries of the dialog's rows; `tr` gives the text shown for an Italian text.
using TextFn = std::function<std::string(const char*)>;
std::string LineSummary(const CMeasuredLine& line, const TextFn& tr = {});
std::string PointSummary(const CMeasuredPoint& point, const TextFn& tr = {});

// One fit: the unknowns p[0..m-1], n residuals, the iteration limit; fills info (ten values) and
// returns the iterations or -1, as LevmarDif.
class ReverseDesign;
using FitFn = std::function<int(ReverseDesign& design, double* p, int m, int n, int itmax, double* info)>;

struct SearchHooks {
    // A message box with OK (40180..40182 and the refused texts).
    std::function<void(const std::string& italian)> message;
    // The node's start values are in the texts: show them and let pending events run.
    std::function<void()> showNode;
    // STOP was pressed: true to end the walk after this node.
    std::function<bool()> confirmStop;
    // Stands in for the fit (tests); empty: the Levenberg-Marquardt fit of FitModel. A stand-in
    // runs on the calling thread, one node at a time, on the design itself.
    FitFn fit;
};

struct SearchResult {
    bool fitted = false;      // false: refused with a message, nothing changed
    std::string report;       // CR LF lines
    int iterations = 0;       // the last fit's return
    int reason = 0;           // its stop reason
    double error = 0;         // normalised error ||e||^2 / L^2
    int nodes = 0;            // grid nodes fitted
    std::array<double, kSlotCount> values{};  // the eight parameters after the search
    std::vector<double> residuals;
    // Not empty when a parameter that "Inserisci nel progetto" writes lies outside the limits a
    // project file holds (the report says so too): the message, in the interface language.
    std::string unacceptable;
};

// A parameter's text for `value`: two decimals, and no sign on a value that rounds to zero (a
// declination "-0.00" would read as a side of the wall).
std::string ParameterText(double value);

// The first of the parameters that "Inserisci nel progetto" writes (latitude, longitude,
// declination, inclination, gnomon length) whose value in `values` a project cannot hold, by
// the limits the project file's reader checks; -1 when every one can be held.
int SlotOutOfProjectLimits(const std::array<double, kSlotCount>& values);

class ReverseDesign : public ReverseModel {
public:
    MeasuredLines Lines{};
    MeasuredPoints Points{};
    int ZoneHours = 99;  // 99: local true solar time
    int ZoneMinutes = 0;
    std::array<int, kSlotCount> Held{};
    std::array<double, kSlotCount> HeldValues{};
    std::array<double, 12> SearchRanges = kDefaultSearchRanges;
    int StopRequested = 0;
    // The parameter texts in slot order and the seven boxes.
    std::array<std::string, kSlotCount> Texts{"45.00", "0.00", "0.00", "25.000", "0.00", "0.00", "90.00", "1.00"};
    std::array<int, kHoldCount> Holds{};
    // The value each text shows, whole (the text holds only two of its decimals): the project's
    // as the dialog opens, the search's once it has found it (ShowValue); none for a text that
    // shows no such value.
    std::array<std::optional<double>, kSlotCount> ShownValues{};

    // The text of `slot` shows `value`.
    void ShowValue(int slot, double value);
    // The text of `slot` as the user left it: once changed from the text shown, it no longer
    // stands for the value in ShownValues, even when typed back to the same text.
    void TakeText(int slot, const std::string& text);

    // The boxes and texts that the dial type and the zone impose when the dialog opens; which
    // edits are enabled follows from LongitudeEnabled and the type.
    void ApplyOpeningRules();
    bool LongitudeEnabled() const { return ZoneHours != 99; }
    // The unknowns of a search with the boxes as they stand: the slots whose box is clear.
    int UnknownCount() const;

    // Residuals: two per line in use, then two per point in use.
    int ResidualCount() const;
    // The model function of the fit; `data` is the ReverseDesign.
    static void FitModel(double* p, double* hx, int m, int n, void* data);
    double LineResidual(const CMeasuredLine& line, int k, const std::array<double, kSlotCount>& v);
    double EquinoctialLineResidual(const CMeasuredLine& line, const std::array<double, kSlotCount>& v) const;
    double SubstyleLineResidual(const CMeasuredLine& line, const std::array<double, kSlotCount>& v) const;
    void PointResidual(const CMeasuredPoint& point, const std::array<double, kSlotCount>& v, double& rx, double& ry);
    // The two residuals of a line of kind 6 (equinoctial) or 7 (substyle): its equation at the
    // predicted point and the angle to the predicted direction; 0 and 0 for a kind above 7.
    void DirectionLineResiduals(const CMeasuredLine& line, const std::array<double, kSlotCount>& v, double& r1,
                                double& r2);
    // The eight values for the unknowns p (held slots from HeldValues).
    std::array<double, kSlotCount> Values(const double* p) const;
    // The eight values that FitModel uses for the unknowns p: the free angles folded by whole
    // turns, a free distortion clamped to [0.1, 2].
    std::array<double, kSlotCount> TrialValues(const double* p) const;
    // The French hours' correction of the trial longitude for the zone (0 in local true time).
    double ZoneCorrection(double longitude) const;

    // The whole search: texts read, the fit(s), the free texts rewritten with the values found
    // (ShownValues) and the report.
    SearchResult SearchAndFit(bool global, const SearchHooks& hooks);

    // "Inserisci nel progetto": latitude, longitude, declination, inclination and gnomon read
    // from the texts, but a text that still shows its value in ShownValues gives that value
    // whole: what the search found goes in as it found it, and what it did not find stays as the
    // project holds it. False (and a message naming the parameter) when a text holds no number
    // or a value that a project cannot hold (SlotOutOfProjectLimits).
    bool InsertionValues(double& latitude, double& longitude, double& declination, double& inclination,
                         double& gnomon, std::string& message) const;

private:
    int Fit(const SearchHooks& hooks, double* p, int m, int n, int itmax, double* info);
};

// True when the ranges can be walked: finite bounds and steps above 0.
bool RangesWalkable(const std::array<double, 12>& ranges, std::string* message = nullptr);

// A text read as scanf's "%lf" reads it (blanks, then the longest number); false when it
// starts with no number.
bool ScanNumber(const std::string& text, double& value);

}  // namespace qreverse
