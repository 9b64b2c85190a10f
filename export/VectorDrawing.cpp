#include "export/VectorDrawing.h"

#include <cmath>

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
    if (!d.DrawSubstyle || d.DialType == 3 || d.DialType == 4) return;
    const double t = std::tan(Rad(d.SubstileDistance));
    if (t == 0) {
        Path(sink, Stroke::DashedInForce, {{0, d.YMin}, {0, d.YMax}});
        return;
    }
    sink.BeginRun(Stroke::DashedInForce);
    const double step = 0.01 * (d.XMax - d.XMin);
    for (double x = d.XMin; x < d.XMax; x += step) {
        const double y = x / t;
        if (d.XMin <= x && x <= d.XMax && d.YMin <= y && y <= d.YMax) sink.PathTo({x, y});
    }
    sink.EndRun();
}

}  // namespace

bool DrawDialVector(VectorSink& sink, const DialData& dial, const OutputPolicy& output) {
    DrawShared(sink, dial);
    switch (dial.DialType) {
        case 0:
        case 9:
        case 10: DrawVerticalDials(sink, dial, output); return true;
        case 1: DrawHorizontalDial(sink, dial, output); return true;
        case 7:
        case 8: DrawAzimuthalHorizontalDials(sink, dial, output); return true;
        case 2: DrawPolarDial(sink, dial, output); return true;
        case 3:
        case 4: DrawEquatorialDials(sink, dial, output); return true;
        case 5:
        case 6: DrawAnalemmaticDials(sink, dial, output); return true;
        case 11: DrawInclinedDial(sink, dial, output); return true;
        case 12: DrawSingleThreadDial(sink, dial, output); return true;
        case 13:
        case 14: DrawShepherdDials(sink, dial, output); return true;
        default: return false;
    }
}

bool DrawDialVector(VectorSink& sink, const DialData& dial, Target target) {
    return DrawDialVector(sink, dial, OutputOf(target));
}

}  // namespace qexport
