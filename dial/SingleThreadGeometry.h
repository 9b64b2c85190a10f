#pragma once
// Geometry of the single-thread dial (dial type 12): the sun's direction in the plane's frame,
// the shadow of the thread, its crossings with the date figure of a step of the year (an ellipse
// or a rectangle) and the choice of the reading point among them.
//
// The functions are small and inline: the dial computes about 1.3 million reading points, and
// every one of them goes through this file. Nothing here allocates.
#include <cmath>

#include "dial/DialMath.h"

namespace singlethread {

// Marker of a point that does not exist on this dial type.
inline constexpr double kAbsent = 1e30;
// The year is walked in tenths of a day.
inline constexpr int kYearSteps = 3650;
inline constexpr double kYearStepFraction = 0.000273972602739726;  // 1/3650

struct Point2 {
    double x;
    double y;
};

// The plane: declination D of its normal from the south (west positive) and inclination I
// (0 horizontal face up, 90 vertical wall).
struct PlaneFrame {
    double sinD, cosD, sinI, cosI;
};
inline PlaneFrame MakePlaneFrame(double declination, double inclination) {
    return PlaneFrame{std::sin(declination * kDegToRad), std::cos(declination * kDegToRad),
                      std::sin(inclination * kDegToRad), std::cos(inclination * kDegToRad)};
}

// The sun's direction over the plane: azimuth a' in the plane and altitude h' over it, degrees.
struct PlaneSun {
    double azimuth;
    double altitude;
};
// A: sun azimuth from the south, west positive; h: altitude over the horizon (degrees).
// The same from the sines and cosines of A and h, for callers that hold them already.
inline PlaneSun SunInPlaneTrig(const PlaneFrame& f, double sA, double cA, double sh, double ch) {
    const double x0 = -ch * sA;
    const double y0 = ch * cA;
    const double z0 = sh;
    const double x1 = f.cosD * x0 + f.sinD * y0;
    const double y1 = f.cosD * y0 - f.sinD * x0;
    const double z2 = f.cosI * z0 + f.sinI * y1;
    const double y2 = f.cosI * y1 - f.sinI * z0;
    return PlaneSun{std::atan2(-x1, y2) * kRadToDeg,
                    std::atan(z2 / std::sqrt(y2 * y2 + x1 * x1)) * kRadToDeg};
}
inline PlaneSun SunInPlane(const PlaneFrame& f, double A, double h) {
    return SunInPlaneTrig(f, std::sin(A * kDegToRad), std::cos(A * kDegToRad),
                          std::sin(h * kDegToRad), std::cos(h * kDegToRad));
}

// The thread runs from P1 = (0, 0, p1z) to P2 = (p2x, p2y, p2z), heights over the plane.
struct Thread {
    double p1z, p2x, p2y, p2z;
};

// The shadow of the thread on the plane: the shadows S1, S2 of its ends and the line through
// them, either vertical (x = q) or y = m x + q.
struct ShadowLine {
    double s1x, s1y, s2x, s2y;
    bool vertical;
    double m, q;
};
// forceVertical: the French hour curves make the line vertical when a' is exactly +-180.
inline ShadowLine ThreadShadow(const Thread& t, const PlaneSun& sun, bool forceVertical) {
    const double ta = std::tan(sun.altitude * kDegToRad);
    const double dx = std::sin(sun.azimuth * kDegToRad) / ta;
    const double dy = -std::cos(sun.azimuth * kDegToRad) / ta;
    ShadowLine s;
    s.s1x = dx * t.p1z;
    s.s1y = dy * t.p1z;
    s.s2x = t.p2x + dx * t.p2z;
    s.s2y = t.p2y + dy * t.p2z;
    if (forceVertical || s.s2x == s.s1x) {
        s.vertical = true;
        s.m = 0.0;
        s.q = s.s1x;
    } else {
        s.vertical = false;
        s.m = (s.s2y - s.s1y) / (s.s2x - s.s1x);
        s.q = s.s1y - s.m * s.s1x;
    }
    return s;
}

// The date figures: centre, rotation R (first axis along (cos R, sin R)), ellipse or rectangle.
struct Figure {
    bool ellipse;
    double cx, cy;
    double cosR, sinR;
};
inline Figure MakeFigure(bool ellipse, double centreX, double centreY, double rotation) {
    return Figure{ellipse, centreX, centreY, std::cos(rotation * kDegToRad),
                  std::sin(rotation * kDegToRad)};
}

// One figure of the year: half-sizes a, b and, for an ellipse, its general conic
// A x^2 + B x y + C y^2 + D x + E y + F = 0 in dial coordinates.
struct FigureStep {
    double a, b;
    double A, B, C, D, E, F;
};
inline FigureStep MakeFigureStep(const Figure& g, double a, double b) {
    FigureStep s;
    s.a = a;
    s.b = b;
    const double a2 = a * a;
    const double b2 = b * b;
    const double c = g.cosR;
    const double sn = g.sinR;
    s.A = b2 * c * c + a2 * sn * sn;
    s.B = 2.0 * c * sn * (b2 - a2);
    s.C = b2 * sn * sn + a2 * c * c;
    s.D = -2.0 * s.A * g.cx - s.B * g.cy;
    s.E = -2.0 * s.C * g.cy - s.B * g.cx;
    s.F = s.A * g.cx * g.cx + s.B * g.cx * g.cy + s.C * g.cy * g.cy - a2 * b2;
    return s;
}

// The two candidate crossings of the shadow line with the figure; both absent (1e30) when the
// line misses it.
struct Crossings {
    Point2 k1, k2;
};

inline bool Finite(double v) { return std::isfinite(v); }

inline Crossings AbsentCrossings() {
    return Crossings{{kAbsent, kAbsent}, {kAbsent, kAbsent}};
}

[[gnu::always_inline]] inline Crossings CrossEllipse(const FigureStep& s, const ShadowLine& l) {
    double p2, p1, p0;
    if (l.vertical) {
        // x = q: quadratic in y.
        p2 = s.C;
        p1 = s.B * l.q + s.E;
        p0 = s.A * l.q * l.q + s.D * l.q + s.F;
    } else {
        p2 = s.A + s.B * l.m + s.C * l.m * l.m;
        p1 = s.B * l.q + 2.0 * s.C * l.m * l.q + s.D + s.E * l.m;
        p0 = s.C * l.q * l.q + s.E * l.q + s.F;
    }
    const double delta = p1 * p1 - 4.0 * p2 * p0;
    if (delta < 0.0 || !Finite(p1) || !Finite(p0)) return AbsentCrossings();
    const double root = std::sqrt(delta);
    const double r1 = (-p1 + root) / (2.0 * p2);
    const double r2 = (-p1 - root) / (2.0 * p2);
    Crossings k;
    if (l.vertical) {
        k.k1 = {l.q, r1};
        k.k2 = {l.q, r2};
    } else {
        k.k1 = {r1, l.m * r1 + l.q};
        k.k2 = {r2, l.m * r2 + l.q};
    }
    // A degenerate figure (a or b zero) or a line of no number gives no usable crossing.
    if (!Finite(k.k1.x) || !Finite(k.k1.y) || !Finite(k.k2.x) || !Finite(k.k2.y))
        return AbsentCrossings();
    return k;
}

inline Crossings CrossRectangle(const Figure& g, const FigureStep& s, const ShadowLine& l) {
    const double c = g.cosR;
    const double sn = g.sinR;
    Point2 found[2];
    int count = 0;
    // Sides u = +a, u = -a, v = +b, v = -b, in this order.
    for (int side = 0; side < 4 && count < 2; ++side) {
        const bool uSide = side < 2;
        const double k = uSide ? (side == 0 ? s.a : -s.a) : (side == 2 ? s.b : -s.b);
        double x, y;
        if (l.vertical) {
            x = l.q;
            if (uSide)  // (x - cx) c + (y - cy) s = k
                y = g.cy + (k - (x - g.cx) * c) / sn;
            else  // -(x - cx) s + (y - cy) c = k
                y = g.cy + (k + (x - g.cx) * sn) / c;
        } else {
            if (uSide)
                x = (k + g.cx * c - (l.q - g.cy) * sn) / (c + l.m * sn);
            else
                x = (k - g.cx * sn - (l.q - g.cy) * c) / (l.m * c - sn);
            y = l.m * x + l.q;
        }
        const double u = (x - g.cx) * c + (y - g.cy) * sn;
        const double v = -(x - g.cx) * sn + (y - g.cy) * c;
        const bool accepted = uSide ? std::fabs(v) < s.b : std::fabs(u) <= s.a;
        if (accepted) found[count++] = Point2{x, y};
    }
    if (count == 0) return AbsentCrossings();
    // With a single crossing (the line touches the figure) it stands for both candidates.
    Crossings k{found[0], count == 2 ? found[1] : found[0]};
    if (!Finite(k.k1.x) || !Finite(k.k1.y) || !Finite(k.k2.x) || !Finite(k.k2.y))
        return AbsentCrossings();
    return k;
}

inline Crossings CrossFigure(const Figure& g, const FigureStep& s, const ShadowLine& l) {
    return g.ellipse ? CrossEllipse(s, l) : CrossRectangle(g, s, l);
}

// Whether v lies between e1 and e2 (ends included), or beyond them. Not-a-number is neither.
inline bool Inside(double v, double e1, double e2) {
    return e1 <= e2 ? (v >= e1 && v <= e2) : (v >= e2 && v <= e1);
}
inline bool Outside(double v, double e1, double e2) {
    return e1 <= e2 ? (v < e1 || v > e2) : (v < e2 || v > e1);
}

// Picks the reading point: the crossing that lies on the thread's shadow between S1 and S2
// while the other lies beyond; otherwise the one nearer the middle of the shadow (thread
// above the plane at both ends) or the one in the direction of the shadow from the origin
// (thread touching the plane).
[[gnu::always_inline]] inline Point2 ChooseReadingPoint(const Thread& t, const ShadowLine& l, const Crossings& k) {
    const bool k1In = Inside(k.k1.x, l.s1x, l.s2x) && Inside(k.k1.y, l.s1y, l.s2y);
    const bool k1Out = Outside(k.k1.x, l.s1x, l.s2x) && Outside(k.k1.y, l.s1y, l.s2y);
    const bool k2In = Inside(k.k2.x, l.s1x, l.s2x) && Inside(k.k2.y, l.s1y, l.s2y);
    const bool k2Out = Outside(k.k2.x, l.s1x, l.s2x) && Outside(k.k2.y, l.s1y, l.s2y);
    if (k1In && k2Out) return k.k1;
    if (k2In && k1Out) return k.k2;
    const bool absent = k.k1.x == kAbsent || k.k2.x == kAbsent;
    if ((t.p1z != 0.0 && t.p2z != 0.0) || absent) {
        const double mx = (l.s1x + l.s2x) / 2.0;
        const double my = (l.s1y + l.s2y) / 2.0;
        const double e1 = (k.k1.x - mx) * (k.k1.x - mx) + (k.k1.y - my) * (k.k1.y - my);
        const double e2 = (k.k2.x - mx) * (k.k2.x - mx) + (k.k2.y - my) * (k.k2.y - my);
        // The square root never reverses an order, so the distances are needed only when the
        // squares say k1 is nearer: rounding may still make the two distances equal.
        if (!(e1 < e2)) return k.k2;
        return std::sqrt(e1) < std::sqrt(e2) ? k.k1 : k.k2;
    }
    // One end on the plane: compare directions seen from the origin.
    const bool s1AtOrigin = l.s1x == 0.0 && l.s1y == 0.0;
    const double rx = s1AtOrigin ? l.s2x : l.s1x;
    const double ry = s1AtOrigin ? l.s2y : l.s1y;
    // The directions differ by more than 90 degrees exactly when the two vectors point apart.
    // Away from a right angle the sign of their dot product decides without the two arc
    // tangents; close to it (or with a value of no number) the angles are compared as such.
    const double dot = k.k1.x * rx + k.k1.y * ry;
    const double norms = std::sqrt((k.k1.x * k.k1.x + k.k1.y * k.k1.y) * (rx * rx + ry * ry));
    if (std::fabs(dot) > 1e-9 * norms) return dot < 0.0 ? k.k2 : k.k1;
    double diff = std::atan2(-k.k1.x, k.k1.y) * kRadToDeg - std::atan2(-rx, ry) * kRadToDeg;
    if (diff > 180.0) diff -= 360.0;
    else if (diff <= -180.0) diff += 360.0;
    return std::fabs(diff) > 90.0 ? k.k2 : k.k1;
}

// Everything a reading point needs besides the sun and the figure of the step.
struct ThreadSetup {
    PlaneFrame plane;
    Thread thread;
    Figure figure;
};

// The reading point for a sun direction (A, h) on the figure of one step. reduceAzimuth: bring
// a' into (-180, 180] and draw the shadow vertically when it is +-180 (French hour curves).
inline Point2 ReadingPointInPlane(const ThreadSetup& s, const FigureStep& step, PlaneSun sun,
                                  bool reduceAzimuth) {
    bool vertical = false;
    if (reduceAzimuth) {
        if (sun.azimuth > 180.0) sun.azimuth -= 360.0;
        else if (sun.azimuth <= -180.0) sun.azimuth += 360.0;
        vertical = sun.azimuth == 180.0 || sun.azimuth == -180.0;
    }
    const ShadowLine line = ThreadShadow(s.thread, sun, vertical);
    return ChooseReadingPoint(s.thread, line, CrossFigure(s.figure, step, line));
}
inline Point2 ReadingPoint(const ThreadSetup& s, const FigureStep& step, double A, double h,
                           bool reduceAzimuth) {
    return ReadingPointInPlane(s, step, SunInPlane(s.plane, A, h), reduceAzimuth);
}

}  // namespace singlethread
