// The analemmatic dials (5 horizontal, 6 vertical): the date scale where the movable gnomon
// stands, the date lines, and the hour points as small circles with their numbers. With the
// horizon switch only the points the sun lights, by the window's test: on a wall the sun in
// front of it, on the ground above the horizon.
#include <algorithm>
#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "dial/HorizonLine.h"
#include "export/FrameClip.h"
#include "export/GroupDrawings.h"
#include "platform/text/Format.h"

namespace qexport {

void DrawAnalemmaticDials(VectorSink& sink, const DialData& d, const OutputPolicy& output) {
    const DrawingSizes s = SizesOf(d);
    const double h = d.YMax - d.YMin;
    // On a wall with the horizon, as in the window, nothing of the ellipse above it.
    const ClipWindow window = [&d] {
        ClipWindow w = PlainWindow(d);
        if (d.DialType == DialKind::VerticalAnalemmatic && d.Orizzonte)
            w.yMin = std::max(d.YMin, qdial::AnalemmaticWallHorizonY(d));
        return w;
    }();
    const LitTest counts = qdial::AnalemmaticLitTest(d);
    const int slots = d.AdditionalDate ? 8 : 7;

    sink.SetLayer("style");
    // The signs and the date written on the scale: the hour numbers keep clear of them.
    std::vector<TextBox> signs;
    const ClipWindow frame = PlainWindow(d);
    const auto sign = [&](Vec2 at, const std::string& text) {
        const std::optional<TextBox> box = sink.SymbolBoxOf(at, text, s.labelHeight);
        // Nothing is drawn past the frame, the plate's edge: a sign that would reach past it (the
        // June sign of a dial near the equator, beyond the scale's end above the frame) is not
        // written, as the hour numbers are kept inside it.
        if (box && (std::min(box->left, box->right) < frame.xMin || std::max(box->left, box->right) > frame.xMax ||
                    std::min(box->top, box->bottom) < frame.yMin || std::max(box->top, box->bottom) > frame.yMax))
            return;
        sink.SymbolText(at, text, s.labelHeight);
        if (box) signs.push_back(*box);
    };
    // The solstices' signs stand beyond the scale's ends: below the December end and above the
    // June end where the scale runs down from June to December (north of the equator), turned
    // with it where it runs up (south of it), as the dial and its numbers turn.
    const double beyond = d.AnalemmaticScale[0].Y < d.AnalemmaticScale[6].Y ? -0.04 * h : 0.04 * h;
    for (int slot = 0; slot < slots; ++slot) {
        const Vec2 p{d.AnalemmaticScale[slot].X, d.AnalemmaticScale[slot].Y};
        Path(sink, Stroke::Solid, {p, p});
        sink.Circle(p, s.circle);
        Path(sink, Stroke::DashedInForce, {{p.x - s.crossX, p.y}, {p.x + s.crossX, p.y}});
        Path(sink, Stroke::DashedInForce, {{p.x, p.y - 0.02 * h}, {p.x, p.y + 0.02 * h}});
        switch (slot) {
            case 0: sign({p.x, p.y + beyond}, qtext::Format("%c", 0x67)); break;
            case 3: sign(p, qtext::Format("%c   %c", 0x5E, 0x64)); break;
            case 6: sign({p.x, p.y - beyond}, qtext::Format("%c", 0x61)); break;
            case 7: {
                const Vec2 at = output.analemmaticByPageWidth
                                    ? Vec2{p.x + 0.025 * s.pageWidth, p.y + 0.0025 * s.pageWidth}
                                    : Vec2{p.x + 0.04 * h, p.y};
                const std::string date = qtext::Format("%d/%d", d.AdditionalDay, d.AdditionalMonth);
                sink.Text(at, date, s.labelHeight, TextAnchor::TopCenter);
                signs.push_back(sink.BoxOf(at, date, s.labelHeight, TextAnchor::TopCenter));
                break;
            }
            default: break;
        }
    }

    sink.SetLayer("day lines");
    if (qdial::AnyDateSwitch(d)) {
        PassRules rules;
        rules.usable = counts;
        rules.window = window;
        rules.absent = AbsentRule::Unusable;
        for (int slot = 0; slot < slots; ++slot)
            RunPass(sink, PointSpan(d.DateLines[slot].Points.data(), 0, 240), rules, Stroke::Solid);
    }

    // A point's circle that reaches across the window's edge is cut there, as the window clips its
    // dot: its arcs inside are drawn.
    FrameClip points(sink, window, {"french lines"});
    points.SetLayer("french lines");
    if (!d.OreFrancesi) return;
    const Vec2 labelOffset = output.analemmaticByPageWidth ? Vec2{0, 0.005 * s.pageWidth} : Vec2{};
    // The numbers are placed as every other drawing's are: clear of each other, by their points.
    DrawingNumbers numbers;
    numbers.Stand(signs);
    bool half = true;
    for (int r = 0; r <= 48; ++r) {
        half = !half;
        if (half && !d.Mezzore) continue;
        const HourLineRecord& rec = d.FrenchLines[r];
        // A point shows where its circle reaches into the window, as the window's dot does.
        auto shown = [&](const DialPoint& p) {
            return !IsAbsentCoordinate(p.X, p.Y) && counts(p) && p.X >= window.xMin - s.circle &&
                   p.X <= window.xMax + s.circle && p.Y >= window.yMin - s.circle && p.Y <= window.yMax + s.circle;
        };
        // The number stands at the point of the summer solstice of the dial's hemisphere (date
        // point 6 in the north, 0 in the south), or where that is not shown at the shown point
        // nearest it; hung from the window's point nearest it where it lies outside.
        std::optional<Vec2> anchor;
        const bool fromFirst = OwnPlaceFirstWalked(d);
        for (int k = 0; k <= 6; ++k)
            if (shown(rec.DatePoints[k])) {
                const Vec2 p{rec.DatePoints[k].X, rec.DatePoints[k].Y};
                if (!fromFirst || !anchor)
                    anchor = Vec2{std::clamp(p.x, window.xMin, window.xMax), std::clamp(p.y, window.yMin, window.yMax)};
                points.Circle(p, s.circle);
            }
        if (!half && r != 0 && anchor)
            numbers.Ask(sink, "french lines", window, *anchor, {anchor->x + labelOffset.x, anchor->y + labelOffset.y},
                        IntegerText("%2d", rec.Hour), s.labelHeight, TextAnchor::TopCenter, {{*anchor}});
    }
    numbers.Write(sink);
}

}  // namespace qexport
