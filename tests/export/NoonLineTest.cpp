// The noon line of the DXF and the PDF lies where the noon shadow falls, and only there, with
// its bell at its drawn end: on walls facing the equator between the tropics the noon points run
// off to infinity where the sun crosses the wall, and the line from the December point to the
// June one covered the part beyond, across the foot, that no noon shadow reaches (at 10 N it ran
// from the December point up to the foot, where the French line of 12 runs down from it).
#include <gtest/gtest.h>

#include <string>

#include "dial/DialData.h"
#include "export/RecordingSink.h"
#include "export/VectorDrawing.h"
#include "tests/dial/NoonLineCheck.h"

namespace {

using Kind = qexport::RecordingSink::Kind;

struct TargetCase {
    qexport::Target target;
    const char* name;
};

qtest::NoonLineSeen Seen(const DialData& dial, qexport::Target target) {
    qexport::RecordingSink sink;
    qexport::DrawDialVector(sink, dial, target);
    qtest::NoonLineSeen s;
    s.yMin = dial.YMin;
    s.yMax = dial.YMax;
    s.bellsDrawn = target == qexport::Target::Dxf;  // the page has no symbol font
    for (const auto& e : sink.Of(Kind::Segment, "french lines")) {
        s.french.push_back({e.a.x, e.a.y});
        s.french.push_back({e.b.x, e.b.y});
    }
    const auto noon = sink.Of(Kind::Segment, "noon line");
    EXPECT_LE(noon.size(), 1u);
    if (!noon.empty()) s.line = {{noon[0].a.x, noon[0].a.y}, {noon[0].b.x, noon[0].b.y}};
    const auto bells = sink.Of(Kind::Symbol, "noon line");
    EXPECT_LE(bells.size(), 1u);
    // The glyph hangs from its top centre.
    if (!bells.empty()) s.bell = qtest::NoonXY{bells[0].a.x, bells[0].a.y + bells[0].size / 2};
    return s;
}

class NoonLineOfTheDrawings : public ::testing::TestWithParam<qtest::NoonPlane> {};

TEST_P(NoonLineOfTheDrawings, LiesWhereTheNoonShadowFalls) {
    const qtest::NoonPlane& p = GetParam();
    const auto dial = qtest::DialOf(p);
    const double height = dial->YMax - dial->YMin;
    for (const TargetCase& t : {TargetCase{qexport::Target::Dxf, "DXF"}, TargetCase{qexport::Target::Pdf, "PDF"}})
        qtest::ExpectNoonLineOnTheShadow(Seen(*dial, t.target), 0.002 * height, 0.05 * height,
                                         qtest::NameOf(p) + " " + t.name);
}

INSTANTIATE_TEST_SUITE_P(Planes, NoonLineOfTheDrawings, ::testing::ValuesIn(qtest::kNoonPlanes));

}  // namespace
