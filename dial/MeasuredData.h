#pragma once
// The lines and points measured on an existing dial for the reverse design: ten lines of up to
// ten points and ten single points. The main view keeps ten of each and the dial drawing marks
// them; the reverse-design dialog edits copies, its data file (.red) stores them and the fit
// reads them. Coordinates are in the measuring frame (the user's own, before the gnomon foot's
// shift and the vertical distortion). No wx.
//
// Plain records, copied and compared as values; the data file writes them field by field.
#include <array>

// Kinds of a measured line, in the order of the line dialog's list.
enum MeasuredLineKind : int {
    kLineFrench = 0,
    kLineItalian,
    kLineBabylonian,
    kLineTemporal,
    kLineBellTower,
    kLineNoon,
    kLineEquinoctial,
    kLineSubstyle,
    kLineKindCount
};
// Kinds of a measured point run from 0 ("FRANCESE-EQUINOZI") to 20 ("CREPUSCOLARE-INVERNO").
constexpr int kPointKindCount = 21;
constexpr int kMeasuredSlots = 10;

struct CMeasuredLine {
    int PointCount = 0;                 // 0..10; 0: the line is not in use
    std::array<int, 10> Used{};         // 1 for the slots 0..PointCount-1
    std::array<double, 10> X{};
    std::array<double, 10> Y{};
    int Kind = 0;                       // MeasuredLineKind
    int Hour = 0;                       // 0..24, hour lines (kinds 0..4) only
    int HalfHour = 0;                   // the half-hour line after Hour

    // Out of use: no points; kind, hour and coordinates stay. Returns nonzero.
    int Clear();
    // Direction angle in degrees, [-90, 90], of the least-squares line through the first
    // PointCount points; 90 when it is undefined (fewer than two points, or all on one x).
    double SlopeAngle() const;
    // Least-squares line a x + b y + c = 0 through the first PointCount points: b = 1 unless
    // the line is vertical (a = 1, b = 0) or its slope quotient a / b is 1000 or more.
    void FitLine(double& a, double& b, double& c) const;
    // Hour + 0.5 for the half hour.
    double HourValue() const { return Hour + 0.5 * HalfHour; }
};

struct CMeasuredPoint {
    int Used = 0;
    double X = 0;
    double Y = 0;
    int Kind = 0;      // 0..20
    int Hour = 0;      // 0..24
    int HalfHour = 0;

    // Out of use; the other fields stay. Returns nonzero.
    int Clear();
    double HourValue() const { return Hour + 0.5 * HalfHour; }
};

using MeasuredLines = std::array<CMeasuredLine, 10>;
using MeasuredPoints = std::array<CMeasuredPoint, 10>;
