// The reverse design's searches: opening rules, summaries, messages, the grid walk, the report
// and the recovery of known dials from measurements made by the model.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <map>
#include <string>
#include <vector>

#include "platform/threads/WorkerPool.h"
#include "tools/reverse/KnownDial.h"
#include "tools/reverse/Levmar.h"
#include "tools/reverse/MeasuredEdit.h"
#include "tools/reverse/ReverseDesign.h"

namespace qreverse {
namespace {

struct TrueDial {
    int type;
    double phi, D, L, Fx, Fy, I;
};

void Measure(ReverseDesign& d, const TrueDial& t) {
    MeasureKnownDial(KnownDial{DialKindOf(t.type), t.phi, t.D, t.L, t.Fx, t.Fy, t.I, 1}, d.Lines, d.Points);
}

ReverseDesign Design(int type) {
    ReverseDesign d;
    d.DialType = DialKindOf(type);
    d.ZoneHours = 99;
    d.ApplyOpeningRules();
    return d;
}

std::vector<std::string> Messages(ReverseDesign& d, bool global, SearchResult* out = nullptr) {
    std::vector<std::string> said;
    SearchHooks hooks;
    hooks.message = [&](const std::string& m) { said.push_back(m); };
    SearchResult r = d.SearchAndFit(global, hooks);
    if (out) *out = r;
    return said;
}

// ---- opening rules and summaries ----

TEST(ReverseDesign, OpeningRulesByTypeAndZone) {
    struct Case {
        int type, zone;
        std::array<int, kHoldCount> holds;  // latitude, longitude, declination, gnomon, foot, inclination, distortion
    } cases[] = {
        {0, 99, {0, 1, 0, 0, 0, 1, 1}},
        {0, 1, {0, 0, 0, 0, 0, 1, 1}},
        {1, 99, {0, 1, 1, 0, 0, 1, 1}},
        {11, -3, {0, 0, 0, 0, 0, 0, 1}},
    };
    for (const Case& c : cases) {
        ReverseDesign d;
        d.DialType = DialKindOf(c.type);
        d.ZoneHours = c.zone;
        d.Texts[kDistortion] = "0.80";
        d.ApplyOpeningRules();
        EXPECT_EQ(d.Holds, c.holds) << c.type << " " << c.zone;
        EXPECT_EQ(d.Texts[kDistortion], c.type == 1 ? "1.00" : "0.80");
        EXPECT_EQ(d.LongitudeEnabled(), c.zone != 99);
    }
}

TEST(ReverseDesign, Summaries) {
    CMeasuredLine line;
    line.Kind = 1;
    line.Hour = 16;
    line.HalfHour = 1;
    EXPECT_EQ(LineSummary(line), "");
    line.PointCount = 3;
    EXPECT_EQ(LineSummary(line), "Italica - ora 16.5 - 3 punti");
    line.Kind = 6;
    EXPECT_EQ(LineSummary(line), "Equinoziale - 3 punti");
    CMeasuredPoint point{1, 0, 0, 17, 20, 0};
    EXPECT_EQ(PointSummary(point), "da Campanile-Meridiana - ora 20.0");
    point.Used = 0;
    EXPECT_EQ(PointSummary(point), "");
    EXPECT_EQ(LineSummary(line, [](const char* s) { return std::string("<") + s + ">"; }),
              "<Equinoziale> - 3 <punti>");
}

// ---- messages ----

TEST(ReverseDesign, NothingToFitOrTooFewEquations) {
    ReverseDesign d = Design(0);
    Measure(d, {0, 45, 10, 25, 0, 0, 90});
    d.Holds.fill(1);
    EXPECT_EQ(Messages(d, false), std::vector<std::string>{kMsgNoUnknowns});

    ReverseDesign one = Design(0);
    one.Lines[0].PointCount = 2;
    one.Lines[0].Used = {1, 1};
    one.Lines[0].X = {0, 1};
    one.Lines[0].Y = {0, 1};
    one.Holds = {0, 1, 0, 0, 1, 1, 1};  // latitude, declination, gnomon free
    const std::string before = one.Texts[kLatitude] = "44.00";
    EXPECT_EQ(Messages(one, true), std::vector<std::string>{kMsgTooFewEquations});
    EXPECT_EQ(one.Texts[kLatitude], before);
}

TEST(ReverseDesign, LocalSearchNeedsEveryStartText) {
    ReverseDesign d = Design(0);
    Measure(d, {0, 45, 10, 25, 0, 0, 90});
    d.Holds[HoldLatitude] = 1;
    d.Texts[kLatitude] = "";
    EXPECT_EQ(Messages(d, false), std::vector<std::string>{kMsgEmptyStart});
    // The global search does not look at the free texts; with the latitude free it runs.
    d.Holds[HoldLatitude] = 0;
    SearchHooks hooks;
    int fits = 0;
    hooks.fit = [&](ReverseDesign&, double*, int, int, int, double* info) {
        ++fits;
        info[1] = 1;
        info[6] = 2;
        return 1;
    };
    EXPECT_TRUE(d.SearchAndFit(true, hooks).fitted);
    EXPECT_GT(fits, 0);
    // Zone 99: the longitude text may be empty.
    ReverseDesign z = Design(0);
    Measure(z, {0, 45, 10, 25, 0, 0, 90});
    z.Texts[kLongitude] = "";
    SearchResult r;
    EXPECT_TRUE(Messages(z, false, &r).empty());
    EXPECT_TRUE(r.fitted);
}

TEST(ReverseDesign, ATextWithoutANumberIsRefusedByName) {
    for (const bool global : {false, true}) {
        ReverseDesign d = Design(0);
        Measure(d, {0, 45, 10, 25, 0, 0, 90});
        d.Holds[HoldGnomon] = 1;
        d.Texts[kGnomon] = "abc";
        const auto said = Messages(d, global);
        ASSERT_EQ(said.size(), 1u) << global;
        EXPECT_NE(said[0].find("lunghezza dello stilo"), std::string::npos) << said[0];
        EXPECT_EQ(d.Texts[kLatitude], "45.00");
    }
    // A number followed by other text is read as the number.
    ReverseDesign d;
    d.Texts = {"45.5 gradi", " -7", "3", "25", "0", "0", "90", "1"};
    double lat, lon, dec, inc, L;
    std::string message;
    ASSERT_TRUE(d.InsertionValues(lat, lon, dec, inc, L, message));
    EXPECT_EQ(lat, 45.5);
    EXPECT_EQ(lon, -7);
    d.Texts[kInclination] = "";
    lat = 0;
    EXPECT_FALSE(d.InsertionValues(lat, lon, dec, inc, L, message));
    EXPECT_NE(message.find("inclinazione"), std::string::npos);
    EXPECT_EQ(lat, 0);
}

TEST(ReverseDesign, ZoneWithoutFrenchMeasurementsHoldsTheLongitude) {
    ReverseDesign d = Design(0);
    d.ZoneHours = 1;
    d.ApplyOpeningRules();
    ASSERT_EQ(d.Holds[HoldLongitude], 0);
    for (int r = 0; r < 3; ++r) {
        CMeasuredLine& l = d.Lines[r];
        l.Kind = kLineItalian;
        l.Hour = 18 + r;
        l.PointCount = 2;
        l.Used = {1, 1};
        l.X = {double(r), double(r) + 1};
        l.Y = {0, 3};
    }
    SearchHooks hooks;
    hooks.fit = [](ReverseDesign&, double*, int, int, int, double* info) {
        info[6] = 2;
        return 0;
    };
    d.SearchAndFit(false, hooks);
    EXPECT_EQ(d.Holds[HoldLongitude], 1);
}

// ---- the grid walk ----

struct Counting {
    int fits = 0;
    std::vector<std::array<double, kSlotCount>> starts;
};

SearchHooks CountingHooks(Counting& c) {
    SearchHooks hooks;
    hooks.fit = [&c](ReverseDesign& d, double* p, int, int, int, double* info) {
        ++c.fits;
        c.starts.push_back(d.Values(p));
        info[1] = 1;
        info[6] = 2;
        return 1;
    };
    return hooks;
}

TEST(ReverseDesign, GridNodeCounts) {
    struct Case {
        int type;
        int zone;
        int nodes;
    } cases[] = {
        {0, 99, 13 * 25},          // longitude and inclination held
        {11, 1, 13 * 7 * 25 * 5},  // every grid parameter free: 11 375
        {1, 99, 13},               // only the latitude walks
    };
    for (const Case& c : cases) {
        ReverseDesign d = Design(c.type);
        d.ZoneHours = c.zone;
        d.ApplyOpeningRules();
        Measure(d, {0, 45, 10, 25, 0, 0, 90});
        Counting count;
        const SearchResult r = d.SearchAndFit(true, CountingHooks(count));
        EXPECT_EQ(r.nodes, c.nodes) << c.type;
        EXPECT_EQ(count.fits, c.nodes + 1) << c.type;  // and the final fit
    }
}

TEST(ReverseDesign, HeldGridParameterMakesOnePassAtItsValue) {
    ReverseDesign d = Design(0);
    Measure(d, {0, 45, 10, 25, 0, 0, 90});
    d.Holds[HoldDeclination] = 1;
    d.Texts[kDeclination] = "12.50";
    Counting count;
    EXPECT_EQ(d.SearchAndFit(true, CountingHooks(count)).nodes, 13);
    EXPECT_EQ(d.Values(count.starts.front().data())[kDeclination], 12.5);
    // The start of the non-grid slots: gnomon 20, foot (0, 0).
    EXPECT_EQ(count.starts.front()[kGnomon], 20);
    EXPECT_EQ(count.starts.front()[kLatitude], -90);
}

TEST(ReverseDesign, MinimumAboveMaximumLeavesNoNodeAndTheFixedStart) {
    ReverseDesign d = Design(0);
    Measure(d, {0, 45, 10, 25, 0, 0, 90});
    d.SearchRanges[0] = 10;
    d.SearchRanges[1] = -10;
    Counting count;
    EXPECT_EQ(d.SearchAndFit(true, CountingHooks(count)).nodes, 0);
    ASSERT_EQ(count.fits, 1);
    const auto& s = count.starts[0];
    EXPECT_EQ(s[kLatitude], 0);
    EXPECT_EQ(s[kDeclination], 0);
    EXPECT_EQ(s[kGnomon], 20);
    EXPECT_EQ(s[kFootX], 0);
}

TEST(ReverseDesign, AStepOfZeroOrNotANumberEndsItsLoop) {
    for (const double step : {0.0, -15.0, double(NAN)}) {
        ReverseDesign d = Design(0);
        Measure(d, {0, 45, 10, 25, 0, 0, 90});
        d.SearchRanges[8] = step;  // declination
        Counting count;
        EXPECT_EQ(d.SearchAndFit(true, CountingHooks(count)).nodes, 0) << step;
        EXPECT_FALSE(RangesWalkable(d.SearchRanges));
    }
    // A range changed during the walk takes effect at once.
    ReverseDesign d = Design(0);
    Measure(d, {0, 45, 10, 25, 0, 0, 90});
    Counting count;
    SearchHooks hooks = CountingHooks(count);
    hooks.showNode = [&] { d.SearchRanges[2] = 90; };  // latitude step 90: -90, 0, 90
    EXPECT_EQ(d.SearchAndFit(true, hooks).nodes, 3 * 25);
}

TEST(ReverseDesign, StopAnsweredYesEndsAfterTheNode) {
    for (const bool yes : {true, false}) {
        ReverseDesign d = Design(0);
        Measure(d, {0, 45, 10, 25, 0, 0, 90});
        Counting count;
        SearchHooks hooks = CountingHooks(count);
        int shown = 0, asked = 0;
        hooks.showNode = [&] {
            if (++shown == 5) d.StopRequested = 1;
        };
        hooks.confirmStop = [&] {
            ++asked;
            return yes;
        };
        const SearchResult r = d.SearchAndFit(true, hooks);
        EXPECT_EQ(asked, 1);
        EXPECT_EQ(r.nodes, yes ? 5 : 325);
        EXPECT_EQ(d.StopRequested, 0 + (yes ? 1 : 0));
    }
}

TEST(ReverseDesign, NodesAreJudgedAtTheirFittedParameters) {
    // The stand-in fit ends with a model evaluation far off (out of the dial) but returns the
    // true parameters: the node is judged there, and the first such node becomes the best.
    const TrueDial t{0, 45, 10, 25, 0, 0, 90};
    ReverseDesign d = Design(0);
    Measure(d, t);
    std::vector<std::array<double, kSlotCount>> starts;
    SearchHooks hooks;
    hooks.fit = [&](ReverseDesign& self, double* p, int m, int n, int, double* info) {
        starts.push_back(self.Values(p));
        std::vector<double> far(p, p + m), hx(n);
        far[0] = 89;   // latitude
        far[1] = 170;  // declination: the sun behind the wall
        ReverseDesign::FitModel(far.data(), hx.data(), m, n, &self);
        EXPECT_EQ(self.OutOfDial, 1);
        const double truth[] = {t.phi, t.D, t.L, t.Fx, t.Fy};
        for (int i = 0; i < m; ++i) p[i] = truth[i];
        info[1] = 1e-3;
        info[6] = 2;
        return 4;
    };
    d.SearchAndFit(true, hooks);
    ASSERT_EQ(starts.size(), 326u);
    EXPECT_EQ(starts.back()[kLatitude], -90);  // the first node in walk order
    EXPECT_EQ(starts.back()[kDeclination], -180);
}

TEST(ReverseDesign, NonFiniteOrIterationLimitedNodesAreNeverBest) {
    for (const int reason : {kStopNotFinite, kStopIterations}) {
        ReverseDesign d = Design(0);
        Measure(d, {0, 45, 10, 25, 0, 0, 90});
        std::vector<std::array<double, kSlotCount>> starts;
        SearchHooks hooks;
        hooks.fit = [&](ReverseDesign& self, double* p, int, int, int, double* info) {
            starts.push_back(self.Values(p));
            p[0] = 45;
            p[1] = 10;
            p[2] = 25;
            info[1] = 1e-6;
            info[6] = reason;
            return reason == kStopNotFinite ? -1 : 300;
        };
        std::vector<std::string> said;
        hooks.message = [&](const std::string& m) { said.push_back(m); };
        const SearchResult r = d.SearchAndFit(true, hooks);
        ASSERT_FALSE(starts.empty());
        EXPECT_EQ(starts.back()[kLatitude], 0) << reason;  // the fixed start
        EXPECT_EQ(starts.back()[kDeclination], 0);
        if (reason == kStopNotFinite) {
            // The final fit stopped on them too: no result.
            EXPECT_FALSE(r.fitted);
            ASSERT_EQ(said.size(), 1u);
            EXPECT_EQ(said[0], "La ricerca non ha dato una soluzione : valori non finiti nei residui");
        }
    }
}

// A fit that stops on residuals that are not finite is a failure: a message, no report, and
// the texts as they were typed (a global search's walk showed its nodes in them).
TEST(ReverseDesign, AStopOnNonFiniteResidualsIsNoResult) {
    for (const bool global : {false, true}) {
        ReverseDesign d = Design(0);
        Measure(d, {0, 45, 10, 25, 0, 0, 90});
        d.SearchRanges = {40, 50, 10, -180, 180, 60, 0, 10, 10, 0, 180, 45};
        d.Texts = {"44", "0", "9", "24", "1", "-1", "90", "1"};
        const auto typed = d.Texts;
        SearchHooks hooks;
        std::vector<std::string> said;
        hooks.message = [&](const std::string& m) { said.push_back(m); };
        hooks.fit = [](ReverseDesign&, double* p, int, int, int, double* info) {
            p[0] = std::nan("");
            info[1] = std::nan("");
            info[6] = kStopNotFinite;
            return -1;
        };
        const SearchResult r = d.SearchAndFit(global, hooks);
        EXPECT_FALSE(r.fitted) << global;
        EXPECT_TRUE(r.report.empty()) << global;
        ASSERT_EQ(said.size(), 1u) << global;
        EXPECT_EQ(said[0], "La ricerca non ha dato una soluzione : valori non finiti nei residui");
        EXPECT_EQ(d.Texts, typed) << global;
    }
}

// A search that ends outside the limits a project file holds (a mirrored dial with a negative
// gnomon, a latitude past the pole, a plane past the vertical) is not acceptable: the report
// says which parameter, and its values cannot be inserted. Inside the limits nothing is said.
TEST(ReverseDesign, ResultsAProjectCannotHoldAreNotAcceptable) {
    struct Case {
        int type;
        int unknown;     // index among the unknowns of the type's default search
        double fitted;   // the value the fit ends with
        const char* said;  // empty: acceptable
        int slot;
    } cases[] = {
        {0, 2, -25, "lunghezza dello stilo", kGnomon},
        {1, 1, -25, "lunghezza dello stilo", kGnomon},
        {0, 0, 90.5, "latitudine", kLatitude},  // folded for display only beyond 91
        {0, 0, 5000, "latitudine", kLatitude},  // not folded at all
        {11, 5, 180.5, "inclinazione", kInclination},
        {11, 5, -0.5, "inclinazione", kInclination},
        {0, 0, 90, "", kLatitude},
        {11, 5, 180, "", kInclination},
        {0, 1, -180, "", kDeclination},
    };
    for (const Case& c : cases) {
        ReverseDesign d = Design(c.type);
        Measure(d, {c.type, 45, c.type == 1 ? 0.0 : 10.0, 25, 0, 0, c.type == 11 ? 60.0 : 90.0});
        SearchHooks hooks;
        hooks.fit = [&](ReverseDesign&, double* p, int, int, int, double* info) {
            p[c.unknown] = c.fitted;
            info[1] = 1e-20;
            info[6] = 2;
            return 5;
        };
        std::vector<std::string> said;
        hooks.message = [&](const std::string& m) { said.push_back(m); };
        const SearchResult r = d.SearchAndFit(false, hooks);
        const std::string what = std::string(SlotName(c.slot)) + " " + std::to_string(c.fitted);
        ASSERT_TRUE(said.empty()) << what;
        ASSERT_TRUE(r.fitted) << what;
        double lat, lon, dec, inc, gnomon;
        std::string message;
        if (*c.said) {
            const std::string expected = std::string("La soluzione non è accettabile : ") + c.said + " fuori dai limiti";
            EXPECT_EQ(r.unacceptable, expected) << what;
            EXPECT_NE(r.report.find(expected + "\r\n\r\n"), std::string::npos) << what << "\n" << r.report;
            EXPECT_FALSE(d.InsertionValues(lat, lon, dec, inc, gnomon, message)) << what;
            EXPECT_EQ(message, std::string("Il valore di ") + c.said + " è fuori dai limiti") << what;
        } else {
            EXPECT_EQ(r.unacceptable, "") << what;
            EXPECT_EQ(r.report.find("fuori dai limiti"), std::string::npos) << what;
            EXPECT_TRUE(d.InsertionValues(lat, lon, dec, inc, gnomon, message)) << what << ": " << message;
        }
    }
}

// A wall (type 0, local true time: the longitude held), the gnomon held too, searched by a fit
// that, stood in for, finds `latitude` and `declination`.
ReverseDesign WallDesign() {
    ReverseDesign d = Design(0);
    Measure(d, {0, 45, 10, 25, 0, 0, 90});
    d.Holds[HoldGnomon] = 1;
    return d;
}
void Search(ReverseDesign& d, double latitude, double declination) {
    SearchHooks hooks;
    hooks.fit = [&](ReverseDesign&, double* p, int, int, int, double* info) {
        p[0] = latitude;  // the unknowns: latitude, declination, foot x, foot y
        p[1] = declination;
        info[1] = 1e-20;
        info[6] = 2;
        return 5;
    };
    hooks.message = [](const std::string& m) { ADD_FAILURE() << m; };
    EXPECT_TRUE(d.SearchAndFit(false, hooks).fitted);
}

// A value found that rounds to zero is shown without a sign, as the program's other texts show it.
TEST(ReverseDesign, AFoundValueThatRoundsToZeroHasNoSign) {
    const struct {
        double found;
        const char* shown;
    } cases[] = {{-1e-9, "0.00"}, {-0.004, "0.00"}, {0.004, "0.00"}, {-0.006, "-0.01"}, {-12.345, "-12.35"}};
    for (const auto& c : cases) {
        ReverseDesign d = WallDesign();
        Search(d, 45, c.found);
        EXPECT_EQ(d.Texts[kDeclination], c.shown) << c.found;
    }
}

// "Inserisci nel progetto" writes what the search found and what the user typed; a parameter it
// neither found nor was typed stays as the project holds it, not at the two decimals of its text
// (the longitude -7.713333, held in local true time, became -7.71).
TEST(ReverseDesign, InsertionKeepsTheProjectsValuesThatWereNotSearched) {
    struct Case {
        const char* what;
        std::pair<int, const char*> typed;  // slot and text; slot -1: nothing typed
        std::array<double, 5> inserted;     // latitude, longitude, declination, inclination, gnomon
    };
    const Case cases[] = {
        {"the search's values", {-1, ""}, {44.98765, -7.713333, -3.2111, 90.000001, 25.123456}},
        {"the longitude typed", {kLongitude, "-7.5"}, {44.98765, -7.5, -3.2111, 90.000001, 25.123456}},
        {"the gnomon typed", {kGnomon, "26"}, {44.98765, -7.713333, -3.2111, 90.000001, 26}},
        {"a found value typed over", {kLatitude, "45.25"}, {45.25, -7.713333, -3.2111, 90.000001, 25.123456}},
    };
    for (const Case& c : cases) {
        ReverseDesign d = WallDesign();
        d.ShowValue(kLatitude, 45.4321);
        d.ShowValue(kLongitude, -7.713333);
        d.ShowValue(kDeclination, 12.345678);
        d.ShowValue(kInclination, 90.000001);
        d.ShowValue(kGnomon, 25.123456);
        Search(d, 44.98765, -3.2111);
        EXPECT_EQ(d.Texts[kLongitude], "-7.71");
        if (c.typed.first >= 0) d.Texts[c.typed.first] = c.typed.second;
        std::array<double, 5> inserted{};
        std::string message;
        ASSERT_TRUE(d.InsertionValues(inserted[0], inserted[1], inserted[2], inserted[3], inserted[4], message))
            << c.what << ": " << message;
        EXPECT_EQ(inserted, c.inserted) << c.what;
    }
}

// "Inserisci nel progetto" writes each parameter as the search found it, not as its two-decimal
// text reads: a declination found at -0.001 where the project holds 0.004321 shows "0.00" as
// before, and still goes in as -0.001. An inclined dial in a zone time, all five parameters free.
TEST(ReverseDesign, InsertionWritesTheValuesTheSearchFound) {
    using Values = std::array<double, 5>;  // latitude, longitude, declination, inclination, gnomon
    const Values project{45.4321, -7.713333, 0.004321, 60.002, 25.123456};
    const struct {
        const char* what;
        Values found;
    } cases[] = {
        {"differs beyond two decimals", {45.4299, -7.7149, -0.001, 59.998, 25.1249}},
        {"equal", project},
        {"differs in the text", {44.98765, -7.5012, -3.2111, 61.2345, 26.54321}},
    };
    for (const auto& c : cases) {
        ReverseDesign d = Design(11);
        d.ZoneHours = 1;
        d.ApplyOpeningRules();
        Measure(d, {11, 45, 10, 25, 0, 0, 60});
        constexpr int kInsertedSlots[5] = {kLatitude, kLongitude, kDeclination, kInclination, kGnomon};
        for (int i = 0; i < 5; ++i) d.ShowValue(kInsertedSlots[i], project[i]);
        SearchHooks hooks;
        hooks.fit = [&](ReverseDesign&, double* p, int m, int, int, double* info) {
            EXPECT_EQ(m, 7) << "every slot but the distortion is free";
            // The unknowns in slot order: latitude, longitude, declination, gnomon, foot x and
            // y, inclination.
            p[0] = c.found[0];
            p[1] = c.found[1];
            p[2] = c.found[2];
            p[3] = c.found[4];
            p[6] = c.found[3];
            info[1] = 1e-20;
            info[6] = 2;
            return 5;
        };
        hooks.message = [](const std::string& m) { ADD_FAILURE() << m; };
        ASSERT_TRUE(d.SearchAndFit(false, hooks).fitted) << c.what;
        for (int i = 0; i < 5; ++i)
            EXPECT_EQ(d.Texts[kInsertedSlots[i]], ParameterText(c.found[i])) << c.what << " " << i;
        Values inserted{};
        std::string message;
        ASSERT_TRUE(d.InsertionValues(inserted[0], inserted[1], inserted[2], inserted[3], inserted[4], message))
            << c.what << ": " << message;
        EXPECT_EQ(inserted, c.found) << c.what;
    }
}

// ---- the grid's fits on the worker pool ----

// The worker threads for one test, given back at its end.
class WorkerThreads {
public:
    explicit WorkerThreads(int threads) : saved_(qthreads::WorkerThreads()) { qthreads::SetWorkerThreads(threads); }
    ~WorkerThreads() { qthreads::SetWorkerThreads(saved_); }

private:
    int saved_;
};

// A global search with the real fits on an inclined dial over a coarse grid (latitude and
// declination by 45 and 90 degrees, inclination by 90: 5 x 5 x 3 = 75 nodes), on `threads`
// threads; `stopAt` > 0 presses STOP, answered Yes, when that node is shown. The texts of every
// node shown are kept in `shown`.
SearchResult CoarseInclinedSearch(int threads, int stopAt, std::vector<std::string>* shown = nullptr,
                                  ReverseDesign* out = nullptr) {
    const WorkerThreads use(threads);
    ReverseDesign d = Design(11);
    Measure(d, {11, 44, -20, 25, 0, 0, 60});
    d.SearchRanges = {-90, 90, 45, -180, 180, 60, -180, 180, 90, 0, 180, 90};
    SearchHooks hooks;
    int count = 0;
    hooks.showNode = [&] {
        if (shown) shown->push_back(d.Texts[kLatitude] + " " + d.Texts[kDeclination] + " " + d.Texts[kInclination]);
        if (++count == stopAt) d.StopRequested = 1;
    };
    hooks.confirmStop = [] { return true; };
    SearchResult r = d.SearchAndFit(true, hooks);
    if (out) *out = d;
    return r;
}

TEST(ReverseDesign, GlobalSearchGivesTheSameResultOnOneThreadAndOnMany) {
    ReverseDesign one, many;
    const SearchResult r1 = CoarseInclinedSearch(1, 0, nullptr, &one);
    for (const int threads : {3, 8}) {
        const SearchResult rn = CoarseInclinedSearch(threads, 0, nullptr, &many);
        EXPECT_EQ(rn.nodes, 75);
        EXPECT_EQ(rn.report, r1.report) << threads;
        EXPECT_EQ(rn.iterations, r1.iterations);
        EXPECT_EQ(rn.reason, r1.reason);
        // Bit for bit: the parameters found, the error and every residual.
        EXPECT_EQ(std::memcmp(rn.values.data(), r1.values.data(), sizeof r1.values), 0) << threads;
        EXPECT_EQ(std::memcmp(&rn.error, &r1.error, sizeof r1.error), 0);
        ASSERT_EQ(rn.residuals.size(), r1.residuals.size());
        EXPECT_EQ(std::memcmp(rn.residuals.data(), r1.residuals.data(), r1.residuals.size() * sizeof(double)), 0);
        EXPECT_EQ(many.Texts, one.Texts);
    }
}

TEST(ReverseDesign, StopOnManyThreadsEndsAfterTheNodeAsOnOne) {
    // Every node's start values are shown in walk order before its fit, and STOP answered Yes
    // at the seventh node leaves seven nodes fitted, whatever the batches.
    std::vector<std::string> shownOne, shownMany;
    const SearchResult r1 = CoarseInclinedSearch(1, 7, &shownOne);
    const SearchResult r4 = CoarseInclinedSearch(4, 7, &shownMany);
    EXPECT_EQ(r1.nodes, 7);
    EXPECT_EQ(r4.nodes, 7);
    EXPECT_EQ(r4.report, r1.report);
    EXPECT_EQ(shownMany, shownOne);
    ASSERT_EQ(shownOne.size(), 7u);
    EXPECT_EQ(shownOne[0], "-90.00 -180.00 0.00");
    EXPECT_EQ(shownOne[6], "-90.00 0.00 0.00");
}

// ---- the report ----

TEST(ReverseDesign, ReportFoldsTheLatitudeForDisplay) {
    for (const auto& [fitted, shown] : {std::pair{452.0, "92.00"}, std::pair{93.0, "93.00"},
                                        std::pair{-300.0, "60.00"}, std::pair{1000.0, "1000.00"}}) {
        ReverseDesign d = Design(0);
        Measure(d, {0, 45, 10, 25, 0, 0, 90});
        SearchHooks hooks;
        hooks.fit = [fitted = fitted](ReverseDesign&, double* p, int, int, int, double* info) {
            p[0] = fitted;
            info[6] = 2;
            return 1;
        };
        d.SearchAndFit(false, hooks);
        EXPECT_EQ(d.Texts[kLatitude], shown) << fitted;
    }
}

TEST(ReverseDesign, ReportText) {
    ReverseDesign d = Design(0);
    CMeasuredPoint& p = d.Points[0];
    p = CMeasuredPoint{1, 1.5, 19, 0, 12, 0};  // French noon at the equinox: (0, 25) on a south wall
    CMeasuredPoint& q = d.Points[1];
    q = CMeasuredPoint{1, 0, 0, 0, 12, 0};
    d.Holds = {1, 1, 1, 1, 0, 1, 1};  // only the foot is free
    d.Texts[kGnomon] = "25";
    SearchHooks hooks;
    hooks.fit = [](ReverseDesign&, double* p, int, int, int, double* info) {
        p[0] = 1;
        p[1] = -5;
        info[1] = 0.25;
        info[3] = 1.5e-7;
        info[6] = 2;
        return 7;
    };
    const SearchResult r = d.SearchAndFit(false, hooks);
    // Residuals at foot (1, -5): (0 + 1 - 1.5, 25 - 5 - 19) and (1, 20); sqrt(0.25 / 25^2 / 4).
    EXPECT_EQ(r.report,
              "n. di iterazioni : 7\r\n\r\n"
              "terminato per : ultimo incremento nel vettore delle incognite inferiore alla soglia minima\r\n\r\n"
              "errore RMS / stilo : 0.010000\r\n\r\n"
              "ultimo incremento nel vettore delle incognite : 1.500000e-007\r\n\r\n"
              "err[1] = -0.500000\r\n"
              "err[2] = 1.000000\r\n"
              "err[3] = 1.000000\r\n"
              "err[4] = 20.000000\r\n");
    EXPECT_EQ(d.Texts[kFootX], "1.00");
    EXPECT_EQ(d.Texts[kFootY], "-5.00");
    EXPECT_EQ(d.Texts[kGnomon], "25");  // held texts stay as typed
}

TEST(ReverseDesign, ReportWarnsWhenTheSolutionLeavesTheDial) {
    ReverseDesign d = Design(0);
    Measure(d, {0, 45, 10, 25, 0, 0, 90});
    SearchHooks hooks;
    hooks.fit = [](ReverseDesign&, double* p, int, int, int, double* info) {
        p[1] = 170;  // declination: every French hour behind the wall
        info[6] = 1;
        return 2;
    };
    const SearchResult r = d.SearchAndFit(false, hooks);
    EXPECT_NE(r.report.find("La soluzione non è accettabile : i punti misurati risultano fuori dall'eliodromo\r\n\r\n"),
              std::string::npos);
}

// ---- recovery of known dials ----

// Walls declined away from the south: the measured points are those the sun lights on the
// drawing window. At 45 N
// on a wall declined 30 degrees west the 9 o'clock sun stands behind the wall from +11.5
// degrees on, so the 9 o'clock line (which the search fits through -11.5, 0 and +11.5) is left
// out; every other line keeps exactly its lit dates.
TEST(ReverseDesign, KnownDialsMeasureOnlyLitPoints) {
    for (const double declination : {30.0, -30.0, 60.0}) {
        ReverseDesign d = Design(0);
        Measure(d, {0, 45, declination, 25, 0, 0, 90});
        std::map<int, int> counts;
        for (const CMeasuredLine& l : d.Lines)
            if (l.PointCount > 0 && l.Kind == kLineFrench) counts[l.Hour] = l.PointCount;
        ReverseModel model;
        model.DialType = DialKind::Vertical;
        for (int h : {9, 10, 11, 13, 14, 15}) {
            int lit = 0;
            bool middleLit = true;
            for (int k : {0, 2, 3, 4, 6}) {
                model.OutOfDial = 0;
                double x = 0, y = 0;
                model.ModelFrenchHourPoint(h, 45, k, declination, 25, 90, x, y);
                // Measured where lit and on a new project's window for a gnomon of 25.
                lit += model.OutOfDial == 0 && x >= -125 && x <= 125 && y >= -37 && y <= 125;
                if (k >= 2 && k <= 4) middleLit = middleLit && model.OutOfDial == 0;
            }
            EXPECT_EQ(counts.count(h) ? counts[h] : 0, middleLit ? lit : 0) << declination << " hour " << h;
        }
        if (declination == 30) {
            EXPECT_EQ(counts.count(9), 0u);
        }
    }
}

struct Recovery {
    TrueDial dial;
    bool global;
    std::array<const char*, kSlotCount> start;
};

TEST(ReverseDesign, RecoversKnownDials) {
    const Recovery cases[] = {
        {{0, 45.5, 12.25, 30, 5, -3, 90}, false, {"44", "0", "10", "28", "4", "-2", "90", "1"}},
        {{0, 45.5, 12.25, 30, 5, -3, 90}, true, {"", "0", "", "", "", "", "90", "1"}},
        {{1, 41.9, 0, 20, 1, 2, 0}, false, {"40", "0", "0", "22", "0", "0", "90", "1"}},
        {{1, 41.9, 0, 20, 1, 2, 0}, true, {"", "0", "0", "", "", "", "90", "1"}},
        {{11, 44, -20, 25, 0, 0, 60}, false, {"43", "0", "-15", "24", "1", "1", "55", "1"}},
        // A wall facing north in the southern hemisphere: the sun in front of it has azimuths
        // near -180 and +180 alike.
        {{0, -33.5, 170, 30, 5, -3, 90}, false, {"-32", "0", "168", "28", "4", "-2", "90", "1"}},
        {{0, -33.5, 170, 30, 5, -3, 90}, true, {"", "0", "", "", "", "", "90", "1"}},
        // Walls declined well away from the south: the morning (or evening) hours of summer fall
        // behind them and are not measured.
        {{0, 45, 30, 25, 0, 0, 90}, true, {"", "0", "", "", "", "", "90", "1"}},
        {{0, 45, -30, 25, 0, 0, 90}, true, {"", "0", "", "", "", "", "90", "1"}},
        {{0, 45.5, 60, 30, 5, -3, 90}, true, {"", "0", "", "", "", "", "90", "1"}},
    };
    for (const Recovery& c : cases) {
        ReverseDesign d = Design(c.dial.type);
        Measure(d, c.dial);
        for (int s = 0; s < kSlotCount; ++s) d.Texts[s] = c.start[s];
        SearchResult r;
        const auto said = Messages(d, c.global, &r);
        ASSERT_TRUE(said.empty()) << said[0];
        ASSERT_TRUE(r.fitted);
        const std::string what = "type " + std::to_string(c.dial.type) + (c.global ? " global" : " local");
        EXPECT_NEAR(r.values[kLatitude], c.dial.phi, 1e-6) << what << "\n" << r.report;
        if (c.dial.type != 1) {
            EXPECT_NEAR(r.values[kDeclination], c.dial.D, 1e-6) << what;
        }
        if (c.dial.type == 11) {
            EXPECT_NEAR(r.values[kInclination], c.dial.I, 1e-6) << what;
        }
        EXPECT_NEAR(r.values[kGnomon], c.dial.L, 1e-6) << what;
        EXPECT_NEAR(r.values[kFootX], c.dial.Fx, 1e-6) << what;
        EXPECT_NEAR(r.values[kFootY], c.dial.Fy, 1e-6) << what;
        EXPECT_LT(r.error, 1e-12) << what;
        EXPECT_EQ(r.report.find("non è accettabile"), std::string::npos) << what;
    }
}

}  // namespace
}  // namespace qreverse

namespace qreverse {
namespace {

// ---- the line and point dialogs' texts ----

TEST(MeasuredEdit, RowsFillTheSlotsInOrder) {
    CMeasuredLine line;
    LineEdit e = LineEditOf(line);
    e.kind = kLineItalian;
    e.hour = "16";
    e.halfHour = 1;
    e.x[1] = "1.5";
    e.y[1] = "2";
    e.x[4] = "3";
    e.y[4] = "-4.25";
    e.x[8] = "5";
    e.y[8] = "6";
    e.x[6] = "7";  // no y: skipped
    EXPECT_TRUE(LineEditChecks(e).empty());
    ApplyLineEdit(e, line);
    EXPECT_EQ(line.PointCount, 3);
    EXPECT_EQ(line.Used, (std::array<int, 10>{1, 1, 1, 0, 0, 0, 0, 0, 0, 0}));
    EXPECT_EQ(line.X[0], 1.5);
    EXPECT_EQ(line.Y[1], -4.25);
    EXPECT_EQ(line.X[2], 5);
    EXPECT_EQ(line.Hour, 16);
    EXPECT_EQ(LineSummary(line), "Italica - ora 16.5 - 3 punti");
    // Shown again: three rows written "%.3lf", the hour as "%d".
    const LineEdit again = LineEditOf(line);
    EXPECT_EQ(again.x[0], "1.500");
    EXPECT_EQ(again.y[1], "-4.250");
    EXPECT_EQ(again.x[3], "");
    EXPECT_EQ(again.hour, "16");
}

TEST(MeasuredEdit, ReEditingDownToThreePointsTakesTheRestOutOfUse) {
    CMeasuredLine line;
    LineEdit e;
    e.kind = kLineNoon;
    for (int r = 0; r < 5; ++r) e.x[r] = e.y[r] = std::to_string(r + 1);
    ApplyLineEdit(e, line);
    ASSERT_EQ(line.PointCount, 5);
    e = LineEditOf(line);
    EXPECT_EQ(e.hour, "");  // no hour for the noon line
    e.x[3] = e.x[4] = "";
    e.y[1] = "abc";  // no number: the slot keeps its coordinate
    ApplyLineEdit(e, line);
    EXPECT_EQ(line.PointCount, 3);
    EXPECT_EQ(line.Used[3] + line.Used[4], 0);
    EXPECT_EQ(line.Y[1], 2);
    EXPECT_EQ(line.X[3], 4);  // kept, out of use
}

TEST(MeasuredEdit, LineChecks) {
    struct Case {
        int kind;
        const char* hour;
        int rows;
        std::vector<std::string> said;
    } cases[] = {
        {3, "13", 2, {"Valore orario errato"}},
        {3, "12", 2, {}},
        {-1, "", 2, {"Selezionare il tipo di linea", "Selezionare il valore dell'ora"}},
        {0, "", 2, {"Selezionare il valore dell'ora"}},
        {5, "", 2, {}},
        {7, "", 1, {"Inserire almeno due punti"}},
    };
    for (const Case& c : cases) {
        LineEdit e;
        e.kind = c.kind;
        e.hour = c.hour;
        for (int r = 0; r < c.rows; ++r) e.x[r] = e.y[r] = "1";
        std::vector<std::string> said;
        for (const char* m : LineEditChecks(e)) said.push_back(m);
        EXPECT_EQ(said, c.said) << c.kind << " " << c.hour;
    }
}

TEST(MeasuredEdit, PointDialog) {
    CMeasuredPoint point{0, 2, 3, 0, 0, 0};
    PointEdit e = PointEditOf(point);
    EXPECT_EQ(e.kind, -1);
    EXPECT_EQ(e.x, "");
    std::vector<std::string> said;
    for (const char* m : PointEditChecks(e)) said.push_back(m);
    EXPECT_EQ(said, (std::vector<std::string>{"Selezionare il tipo di punto", "Selezionare il valore dell'ora"}));
    e.kind = 17;
    e.hour = "20";
    EXPECT_TRUE(PointEditChecks(e).empty());
    ApplyPointEdit(e, point);  // empty coordinates keep theirs
    EXPECT_EQ(point.Used, 1);
    EXPECT_EQ(point.X, 2);
    EXPECT_EQ(point.Y, 3);
    EXPECT_EQ(PointSummary(point), "da Campanile-Meridiana - ora 20.0");
    EXPECT_EQ(PointEditOf(point).x, "2.000");
}

}  // namespace
}  // namespace qreverse
