/*
 * Draws the frame, axes and substyle straight on the caller's sink, then lets the dial type's
 * traits choose the group drawing, which works through a FrameClip around that same sink. The
 * shared part has to come first, because later strokes such as InForce take up the pen it leaves.
 * The overload with a Target only looks up its policy.
 */
#include "export/VectorDrawing.h"

#include <cmath>

#include "dial/DialKinds.h"
#include "export/FrameClip.h"
#include "export/GroupDrawings.h"

namespace qexport {

namespace {

void DrawShared(VectorSink& sink, const DialData& d) {
    sink.SetLayer("frame");
    Path(sink, Stroke::Solid, {{d.XMin, d.YMax}, {d.XMin, d.YMin}, {d.XMax, d.YMin}, {d.XMax, d.YMax}, {d.XMin, d.YMax}});
    sink.SetLayer("axes");
    if (d.DrawXyAxes) {
        Path(sink, Stroke::DashedInForce, {{d.XMin, 0}, {d.XMax, 0}});
        Path(sink, Stroke::DashedInForce, {{0, d.YMin}, {0, d.YMax}});
    }
    sink.SetLayer("substyle");
    if (!d.DrawSubstyle || d.DialType == DialKind::NorthEquatorial || d.DialType == DialKind::SouthEquatorial) return;
    const double t = std::tan(Rad(d.SubstileDistance));
    // A zero tangent cannot divide x below; the line is then the y axis itself.
    if (t == 0) {
        Path(sink, Stroke::DashedInForce, {{0, d.YMin}, {0, d.YMax}});
        return;
    }
    sink.BeginRun(Stroke::DashedInForce);
    const double step = 0.01 * (d.XMax - d.XMin);
    // Points outside the frame are left out. With both axes from -50 to 50 and t = 0.5, y is 2x,
    // so only x from -25 to 25 is kept.
    for (double x = d.XMin; x < d.XMax; x += step) {
        const double y = x / t;
        if (d.XMin <= x && x <= d.XMax && d.YMin <= y && y <= d.YMax) sink.PathTo({x, y});
    }
    sink.EndRun();
}

}  // namespace

bool DrawDialVector(VectorSink& out, const DialData& dial, const OutputPolicy& output) {
    DrawShared(out, dial);
    const DialKindTraits* traits = TraitsOf(dial.DialType);
    if (!traits) return false;
    // The gnomon's drawing is cut at the frame, as the page clips it.
    FrameClip sink(out, PlainWindow(dial), {"style", "folded triangle"});
    // A new DialDrawing value needs its case here; without one the function would still return
    // true.
    switch (traits->drawing) {
        case DialDrawing::Vertical:
        case DialDrawing::VerticalAzimuthal: DrawVerticalDials(sink, dial, output); break;
        case DialDrawing::Horizontal: DrawHorizontalDial(sink, dial, output); break;
        case DialDrawing::HorizontalAzimuthal: DrawAzimuthalHorizontalDials(sink, dial, output); break;
        case DialDrawing::Polar: DrawPolarDial(sink, dial, output); break;
        case DialDrawing::Equatorial: DrawEquatorialDials(sink, dial, output); break;
        case DialDrawing::Analemmatic: DrawAnalemmaticDials(sink, dial, output); break;
        case DialDrawing::Inclined: DrawInclinedDial(sink, dial, output); break;
        case DialDrawing::SingleThread: DrawSingleThreadDial(sink, dial, output); break;
        case DialDrawing::Shepherd: DrawShepherdDials(sink, dial, output); break;
    }
    return true;
}

bool DrawDialVector(VectorSink& sink, const DialData& dial, Target target) {
    return DrawDialVector(sink, dial, OutputOf(target));
}

}  // namespace qexport
