#pragma once
// The renderers of the dial types, each entered from the drawing frame with the drawing state
// (DialDrawing); they only read the record. No wx.
//
// Most types are plane dials drawn by the standard procedure of LineFamilies.h: such a type is
// described by a PlaneDial value (its gnomon and its rules) made from the record, and drawn by
// RenderPlaneDial. The types with a procedure of their own have a renderer function each.
#include <optional>

#include "render/LineFamilies.h"

namespace qrender {

// The style of a plane dial as drawn. s is the substyle direction (sin b, cos b), p = (cos b,
// -sin b) perpendicular to it, b = `SubstileDistance`, L = `OrthoStileLength`.
enum class StyleForm {
    Polar,    // the polar style's projection, from the foot to `polarLength` times s
    Low,      // a style parallel to the plane, from -L.s to +L.s
    Upright,  // a style standing on the foot: its foot dot only, and laid flat along p
};

struct PlaneGnomon {
    StyleForm form = StyleForm::Low;
    double polarLength = 0;  // polar form: signed length along the substyle
    // Low form: the style triangle laid flat is (1 + lean)|L| wide at -L.s and (1 - lean)|L|
    // at +L.s.
    double lean = 0;
};

// The gnomon (its line, unless the simulation shows another style, and its foot dot, both
// hidden by a gnomon pen of width 0) and, with `DrawTriangle`, its style triangle laid flat.
// The polar and low forms hand their ends to the overlays.
void DrawPlaneGnomon(DialDrawing& d, const PlaneGnomon& g);

// A dot (the gnomon's foot, an hour point): an ellipse of half-width u and half-height v / 3
// around a logical point, each corner truncated, with the pen and brush in force.
void DrawDot(DialDrawing& d, qcanvas::Point at);
// The box of that dot about a logical point.
qcanvas::Rect DotBoxAbout(const DialDrawing& d, qcanvas::Point at);
// The dot at the gnomon's foot (0, 0).
void DrawGnomonFootDot(DialDrawing& d);

struct PlaneDial {
    PlaneGnomon gnomon;
    DialRules rules;
};

// The plane dials, from the record's parameters.
PlaneDial VerticalDial(const DialData& dial);              // 0
PlaneDial HorizontalDial(const DialData& dial);            // 1
PlaneDial PolarDial(const DialData& dial);                 // 2
PlaneDial NorthEquatorialDial(const DialData& dial);       // 3
PlaneDial SouthEquatorialDial(const DialData& dial);       // 4
PlaneDial HorizontalAzimuthalDial(const DialData& dial);   // 7 orthographic, 8 astrolabe
PlaneDial VerticalAzimuthalDial(const DialData& dial);     // 9 orthographic, 10 astrolabe
PlaneDial InclinedDial(const DialData& dial);              // 11
// The plane dial of the record's type; none for the types drawn by a procedure of their own and
// for a type outside 0..14.
std::optional<PlaneDial> PlaneDialOf(const DialData& dial);

// Draws a plane dial: its gnomon, then the standard procedure under its rules.
void RenderPlaneDial(DialDrawing& d, const PlaneDial& plane);

// Types 5 and 6, analemmatic dials: the ellipse, the hour points, the date scale.
void RenderAnalemmaticDial(DialDrawing& d);
// Type 12, single-thread dial: the thread and the year-long curves on a plane of any orientation.
void RenderSingleThreadDial(DialDrawing& d);
// Types 13 and 14, shepherd's dials: the cylinder unrolled, dates across, the shadow's drop down.
void RenderShepherdDial(DialDrawing& d);

// Picks the renderer of the record's dial type; false for a type outside 0..14.
bool RenderDialType(DialDrawing& d);

}  // namespace qrender
