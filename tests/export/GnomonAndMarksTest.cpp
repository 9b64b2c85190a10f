// The marks the exports draw beside the line families, on computed dials: the bell of the noon
// line, the date marks of the walls facing east, and the gnomon's drawing, each as the page
// shows it.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "dial/DialData.h"
#include "export/RecordingSink.h"
#include "export/VectorDrawing.h"
#include "platform/text/Format.h"
#include "tests/dial/TestDial.h"

namespace {

using qexport::RecordingSink;
using qexport::Vec2;
using Kind = RecordingSink::Kind;

RecordingSink Drawn(const DialData& dial, qexport::Target target = qexport::Target::Dxf) {
    RecordingSink sink;
    qexport::DrawDialVector(sink, dial, target);
    return sink;
}

std::unique_ptr<DialData> Wall(int type, double latitude, double declination, double inclination, bool horizon,
                               const std::function<void(DialData&)>& also = {}) {
    return qtest::TestDial(type)
        .Latitude(latitude)
        .Wall(declination, inclination)
        .With([horizon](DialData& d) { d.Orizzonte = horizon ? 1 : 0; })
        .With(also)
        .Computed();
}

std::string Name(int type, double latitude, double declination, bool horizon) {
    return qtext::Format("DialType=%d Latitude=%g Declination=%g Orizzonte=%d", type, latitude, declination,
                         horizon ? 1 : 0);
}

// The bell hangs from the end of the noon line drawn on its summer's side, its glyph inside
// the frame; where no part of the line is drawn there is no bell (a vertical astrolabe at 60 S
// wrote one 1,184 units below the frame, a wall at 15 N facing south-west 201 above it).
TEST(NoonBell, AtTheDrawnLinesEndInsideTheFrame) {
    int bells = 0, lines = 0;
    for (int type : {0, 9, 10, 11})
        for (double latitude : {-60.0, -15.0, 15.0, 60.0})
            for (double declination : {-135.0, -45.0, 0.0, 45.0, 180.0})
                for (bool horizon : {false, true}) {
                    auto d = Wall(type, latitude, declination, type == 11 ? 60 : 90, horizon,
                                  [](DialData& x) { x.Campana = 1; });
                    const RecordingSink sink = Drawn(*d);
                    const auto segments = sink.Of(Kind::Segment, "noon line");
                    const auto bell = sink.Of(Kind::Symbol, "noon line");
                    const std::string name = Name(type, latitude, declination, horizon);
                    lines += !segments.empty();
                    if (segments.empty()) {
                        EXPECT_TRUE(bell.empty()) << name << ": a bell with no noon line";
                        continue;
                    }
                    ASSERT_EQ(bell.size(), 1u) << name;
                    ++bells;
                    // The line runs from December's end to June's; the summer's is June's in
                    // the north, December's in the south.
                    const Vec2 at = bell[0].a, end = latitude < 0 ? segments[0].a : segments[0].b;
                    const double h = bell[0].size;
                    EXPECT_LE(std::hypot(at.x - end.x, at.y - end.y), 2 * h) << name << ": the bell far from the line's end";
                    EXPECT_TRUE(d->XMin <= at.x - h / 2 && at.x + h / 2 <= d->XMax && d->YMin <= at.y &&
                                at.y + h <= d->YMax)
                        << name << ": the bell at (" << at.x << ", " << at.y << ") is not inside the frame";
                }
    EXPECT_GT(bells, 40);
    EXPECT_EQ(bells, lines);
}

// A vertical orthographic or astrolabe dial on a wall facing east is the mirror image of the one
// on the wall facing west: the same date marks at mirrored places (within a tenth of an hour along
// the line: the point where the sun stands in the wall's plane is lit on one side only, by the last
// bit of its azimuth). The wall facing east lost them all.
TEST(DateMarks, AnEastWallIsMarkedAsItsWestMirror) {
    int marks = 0;
    for (int type : {9, 10})
        for (double latitude : {-60.0, -35.0, 0.0, 15.0, 35.0, 60.0})
            for (double west : {45.0, 90.0, 135.0})
                for (bool horizon : {false, true}) {
                    auto on = [](DialData& d) { d.Solstizi = d.Equinozi = d.Altre = 1; };
                    auto w = Wall(type, latitude, west, 90, horizon, on), e = Wall(type, latitude, -west, 90, horizon, on);
                    ASSERT_EQ(w->XMin, -w->XMax);
                    auto marksOf = [](const DialData& d, double sign) {
                        std::vector<std::tuple<std::string, double, double>> out;
                        for (const auto& m : Drawn(d).Of(Kind::Symbol, "day lines")) out.emplace_back(m.text, sign * m.a.x, m.a.y);
                        std::sort(out.begin(), out.end());
                        return out;
                    };
                    const auto mirrored = marksOf(*w, -1), east = marksOf(*e, 1);
                    const std::string name = Name(type, latitude, -west, horizon);
                    ASSERT_EQ(east.size(), mirrored.size()) << name;
                    for (std::size_t i = 0; i < east.size(); ++i) {
                        EXPECT_EQ(std::get<0>(east[i]), std::get<0>(mirrored[i])) << name;
                        EXPECT_LE(std::hypot(std::get<1>(east[i]) - std::get<1>(mirrored[i]),
                                             std::get<2>(east[i]) - std::get<2>(mirrored[i])),
                                  0.01 * (w->XMax - w->XMin))
                            << name << ": mark " << std::get<0>(east[i]);
                    }
                    marks += static_cast<int>(east.size());
                }
    EXPECT_GT(marks, 100);
}

// The gnomon's drawing (the style, its crosses and circles, the folded triangle) is cut at the
// frame in both exports, as the page clips it: it ran up to 27 units past it on a wall at 60 N
// facing south-west, and 983 on a horizontal dial near the equator.
TEST(GnomonDrawing, NothingPastTheFrame) {
    for (int type = 0; type <= 14; ++type)
        for (double latitude : {-60.0, -20.0, 1.5, 35.0, 60.0})
            for (double declination : {-90.0, 0.0, 45.0, 180.0})
                for (auto target : {qexport::Target::Dxf, qexport::Target::Pdf}) {
                    auto d = Wall(type, latitude, declination, type == 11 ? 60 : type == 1 ? 0 : 90, false,
                                  [](DialData& x) { x.DrawTriangle = 1; });
                    const RecordingSink sink = Drawn(*d, target);
                    const std::string name = Name(type, latitude, declination, false);
                    const double hair = 1e-9 * (d->XMax - d->XMin + d->YMax - d->YMin);
                    auto inside = [&](Vec2 p, double r) {
                        return d->XMin - hair <= p.x - r && p.x + r <= d->XMax + hair && d->YMin - hair <= p.y - r &&
                               p.y + r <= d->YMax + hair;
                    };
                    for (const char* layer : {"style", "folded triangle"}) {
                        for (const auto& e : sink.Entries()) {
                            if (e.layer != layer) continue;
                            if (e.kind == Kind::Path || e.kind == Kind::Segment || e.kind == Kind::Circle) {
                                EXPECT_TRUE(inside(e.a, e.kind == Kind::Circle ? e.size : 0))
                                    << name << " on \"" << layer << "\": (" << e.a.x << ", " << e.a.y << ")";
                            }
                            if (e.kind == Kind::Segment) {
                                EXPECT_TRUE(inside(e.b, 0)) << name;
                            }
                        }
                    }
                }
}

// The style of a wall at 60 N facing south-west meets the wall 24 units beyond the frame: its line
// from the foot ends on the frame's edge, on the line to that point, and the circle and cross there
// are left out; the foot keeps its own.
TEST(GnomonDrawing, TheStyleEndsAtTheFrame) {
    auto d = Wall(0, 60, 45, 90, false);
    const RecordingSink sink = Drawn(*d);
    std::vector<Vec2> path;
    for (const auto& e : sink.Of(Kind::Path, "style")) path.push_back(e.a);
    ASSERT_GE(path.size(), 2u);
    EXPECT_EQ(path[0], (Vec2{0, 0}));
    const Vec2 end = path[1];
    EXPECT_DOUBLE_EQ(end.y, d->YMin);
    // The uncut style's end: T = (-sin(SD) L, -cos(SD) L), beyond the top edge.
    const double sd = d->SubstileDistance * M_PI / 180;
    EXPECT_NEAR(end.x / end.y, std::tan(sd), 1e-9);
    const auto circles = sink.Of(Kind::Circle, "style");
    ASSERT_EQ(circles.size(), 1u);
    EXPECT_EQ(circles[0].a, (Vec2{0, 0}));
    EXPECT_EQ(sink.Of(Kind::Run, "style").size(), 3u);  // the style and the foot's cross
}

// A circle that the frame cuts is drawn as its arcs inside it, as a circle is stroked.
TEST(GnomonDrawing, ACircleAcrossTheFrameKeepsItsArcsInside) {
    auto d = Wall(3, 45, 0, 90, false, [](DialData& x) { x.YMin = -0.1; });  // the foot 0.1 below the top edge
    const RecordingSink sink = Drawn(*d);
    const auto runs = sink.Of(Kind::Run, "style");
    int arcs = 0;
    for (const auto& r : runs) arcs += r.stroke == qexport::Stroke::AsCircles;
    EXPECT_GE(arcs, 1);  // one arc, or its two halves either side of where the chords start
    EXPECT_TRUE(sink.Of(Kind::Circle, "style").empty());
    const double r = 0.005 * (d->YMax - d->YMin);
    for (const auto& e : sink.Entries())
        if (e.layer == "style" && e.kind == Kind::Path && e.stroke == qexport::Stroke::AsCircles) {
            EXPECT_GE(e.a.y, d->YMin);
            EXPECT_NEAR(std::hypot(e.a.x, e.a.y), r, 1e-9 + (e.a.y == d->YMin ? r : 0));
        }
}

}  // namespace

namespace {

// The analemmatic dials' solstice signs stand beyond the ends of the style's date scale, in both
// hemispheres (south of the equator the drawing wrote them inside the scale, between its date
// points, where the northern twin's mirror has none); in a frame that holds them (the new
// project's frame cuts the June sign at 10 N and 10 S, which is then not written).
TEST(AnalemmaticScale, TheSolsticeSignsStandBeyondItsEnds) {
    const auto tall = [](DialData& d) { d.YMin = -200, d.YMax = 200; };
    for (int type : {5, 6})
        for (double latitude : {-45.0, -10.0, 10.0, 45.0}) {
            auto d = Wall(type, latitude, latitude < 0 && type == 6 ? 180 : 0, type == 6 ? 90 : 0, false, tall);
            const RecordingSink sink = Drawn(*d);
            double low = HUGE_VAL, high = -HUGE_VAL;
            for (int slot = 0; slot < 7; ++slot) {
                low = std::min(low, d->AnalemmaticScale[slot].Y);
                high = std::max(high, d->AnalemmaticScale[slot].Y);
            }
            int signs = 0;
            for (const RecordingSink::Entry& e : sink.Of(Kind::Symbol, "style")) {
                if (e.text.size() != 1) continue;  // the equinoxes' pair stands at the scale's middle
                ++signs;
                EXPECT_TRUE(e.a.y < low || e.a.y > high)
                    << Name(type, latitude, 0, false) << ": '" << e.text << "' at " << e.a.y << " within the scale ["
                    << low << ", " << high << "]";
            }
            EXPECT_EQ(signs, 2) << Name(type, latitude, 0, false);
        }
}

}  // namespace
