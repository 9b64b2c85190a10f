// The two faces of the equatorial dial: north (3) and south (4). Both draw the same blocks; the
// south face turns the test of light round and walks most lines from their last point back.
#include <algorithm>
#include <cmath>

#include "dial/HorizonLine.h"
#include "export/Families.h"
#include "export/GroupDrawings.h"

namespace qexport {

namespace {

// The PDF page draws the style's cross and the folded triangle of these types dashed in the
// colour in force (black).
constexpr Stroke kMarks = Stroke::DashedInForce;

}  // namespace

void DrawEquatorialDials(VectorSink& sink, const DialData& d, const OutputPolicy& output) {
    const DrawingSizes s = SizesOf(d);
    const bool south = d.DialType == DialKind::SouthEquatorial;
    const LitTest IsLitOnEquatorialFace = LitTest::Elevation(qdial::PlaneFacing::Tilted(
        d.Latitude + (south ? 90 : -90), qdial::PlaneFacing::Form::TiltAsin, qdial::AngleTurn::PiOver180));
    const double b = Rad(d.SubstileDistance), l = d.OrthoStileLength;
    const Vec2 o{0, 0};

    KeepingClear style(sink, PlainWindow(d), s.labelHeight);
    style.SetLayer("style");
    Path(style, Stroke::Solid, {o, o});
    style.Circle(o, s.circle);
    Cross(style, kMarks, o, s.crossX, -s.crossY);
    sink.SetLayer("folded triangle");
    if (d.DrawTriangle) Path(sink, kMarks, {o, {l * std::cos(b), -l * std::sin(b)}});

    ClipWindow clip = PlainWindow(d);
    if (d.Orizzonte) clip.yMax = std::min(d.YMax, qdial::HorizonLineY(d));
    clip = KeepingHorizonLine(clip, d);
    const ClipWindow plain = PlainWindow(d);
    const Vec2 offset = output.labelsHang ? Vec2{0, s.labelDrop} : Vec2{};

    DateLineRules date;
    date.pass.usable = IsLitOnEquatorialFace;
    date.pass.window = clip;
    date.pass.absent = AbsentRule::Unusable;
    date.counterStart = 0;
    date.countInsidePlainOnly = true;
    const std::vector<TextBox> marks = DrawDateLines(sink, d, date, s.labelHeight);
    DrawFaceHorizon(sink, d, IsLitOnEquatorialFace, south);

    PassRules lines;
    lines.usable = IsLitOnEquatorialFace;
    lines.window = clip;
    lines.absent = AbsentRule::EndsRun;
    PassRules ascendant = lines;
    ascendant.absent = AbsentRule::Ignored;
    DrawingNumbers numbers;
    numbers.Stand(marks);  // the dates' glyphs, which the numbers keep clear of
    numbers.KeepOff(style.Drawn(), d.DialType);  // and the style and its foot
    DrawPlanarFamilies(sink, d, [&](const FamilyRow& row) {
        const bool copy = HasStraightCopy(row);
        FamilyPlan f = PlanOf(row, IsAscendant(row) ? ascendant : lines);
        f.backward = south && !IsAscendant(row);  // both faces walk the ascendant lines forward
        f.labelWhen = LabelWhen::LastPointUsable;
        // Each face numbers its lines at the end of its own lit solstice in both hemispheres:
        // the two faces are each other's mirror.
        f.ownPlaceByHemisphere = false;
        f.labelOffset = offset;
        f.interval.offset = offset;
        if (copy) f.extension = Extension::Straight;
        f.chords.on = copy && output.straightChords;
        if (IsAscendant(row)) f.countSegment = [plain](const SpanPoint& e) { return plain.Inside(e); };
        if (&row == &kElevationFamily) PlanElevationLines(f, IsLitOnEquatorialFace);
        if (&row == &kFrenchFamily) {
            f.lastRecord = 48;  // hour 24 too, labelled "24"; its copies stop at 47
            f.extensionLastRecord = 47;
            f.labelRecordZero = false;
        }
        return f;
    }, s.labelHeight, numbers);

    sink.SetLayer("analemma");
    LemniscateRules lemniscates = LemniscatesLitIn(IsLitOnEquatorialFace, clip, offset);
    // The label is tested at the summer solstice's crossing, which is lit on the north face
    // only: the south face writes no lemniscate labels.
    lemniscates.labelLit = south ? LitTest::Nothing() : IsLitOnEquatorialFace;
    lemniscates.labelRecordZero = false;
    lemniscates.ownPlaceByHemisphere = false;
    DrawLemniscates(sink, d, lemniscates, s.labelHeight, numbers);
}

}  // namespace qexport
