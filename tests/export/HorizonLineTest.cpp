// The hour lines that run along a dial's horizon line (the Italian hour 24 and the Babylonian
// hour 0, one line each) on the dials whose clip window stops at that line: the DXF file draws
// them whole, not in pieces where a point's last digits fall on the far side of the cut.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "dial/DialData.h"
#include "dial/DialFields.h"
#include "export/RecordingSink.h"
#include "export/VectorDrawing.h"
#include "tests/dial/TestDial.h"

namespace {

using Kind = qexport::RecordingSink::Kind;

struct HorizonCase {
    const char* name;
    int type;
    double latitude;
    double declination;
    double inclination;
};

std::unique_ptr<DialData> Computed(const HorizonCase& c) {
    return qtest::TestDial(c.type)
        .Latitude(c.latitude)
        .Wall(c.declination, c.inclination)
        .With([](DialData& d) {
            for (const char* field : {"OreItaliche", "OreBabilonesi", "Orizzonte"}) {
                std::string error;
                EXPECT_TRUE(SetDialField(d, field, "1", error)) << error;
            }
        })
        .Defined();
}

// The stretches of x that the segments lying on the horizon line cover, merged where they
// touch: one stretch when the line is drawn whole.
std::vector<std::pair<double, double>> StretchesOnHorizon(const qexport::RecordingSink& sink, const std::string& layer,
                                                          double horizonY, double tolerance) {
    std::vector<std::pair<double, double>> spans;
    for (const auto& e : sink.Of(Kind::Segment, layer))
        if (std::fabs(e.a.y - horizonY) < tolerance && std::fabs(e.b.y - horizonY) < tolerance)
            spans.emplace_back(std::min(e.a.x, e.b.x), std::max(e.a.x, e.b.x));
    std::sort(spans.begin(), spans.end());
    std::vector<std::pair<double, double>> merged;
    for (const auto& s : spans) {
        if (!merged.empty() && s.first <= merged.back().second) merged.back().second = std::max(merged.back().second, s.second);
        else merged.push_back(s);
    }
    return merged;
}

class HorizonLine : public ::testing::TestWithParam<HorizonCase> {};

TEST_P(HorizonLine, IsDrawnWholeInTheDxf) {
    const auto dial = Computed(GetParam());
    qexport::RecordingSink sink;
    qexport::DrawDialVector(sink, *dial, qexport::Target::Dxf);
    const double horizonY = dial->TemporalCurves[0].Points[94].Y;
    const double tolerance = 1e-6 * (dial->YMax - dial->YMin);
    int drawn = 0;
    for (const char* layer : {"italic lines", "babilonic lines"}) {
        const auto stretches = StretchesOnHorizon(sink, layer, horizonY, tolerance);
        EXPECT_LE(stretches.size(), 1u) << layer << ": the line along the horizon is broken at x = "
                                        << (stretches.size() > 1 ? stretches[0].second : 0);
        drawn += static_cast<int>(stretches.size());
    }
    EXPECT_GT(drawn, 0) << "no line along the horizon was drawn";
}

const HorizonCase kHorizonCases[] = {
    {"inclined_north", 11, 20, 90, 110},
    {"inclined_south", 11, -45, 150, 50},
    {"polar", 2, 45, 0, 0},
    {"north_equatorial", 3, 51.5, 0, 0},
    {"south_equatorial", 4, -20, 0, 0},
};

INSTANTIATE_TEST_SUITE_P(VectorDrawing, HorizonLine, ::testing::ValuesIn(kHorizonCases),
                         [](const auto& info) { return std::string(info.param.name); });

// An inclined plane laid flat has its horizon line at infinity, on the side of its face: turned
// up (inclination 0) the horizon hides nothing of it, turned down (180) all of it. The sunrise
// point's last digits threw that line to either side, and the drawing files lost the face turned
// up at 60 N (and at half the latitudes) and drew the face turned down at 66.56 N facing east.
TEST(HorizontalInclinedPlane, FaceUpLosesNothingToTheHorizonAndFaceDownShowsNothing) {
    const auto french = [](double latitude, double declination, double inclination, bool horizon, Kind kind) {
        auto dial = qtest::TestDial(11)
                        .Latitude(latitude)
                        .Wall(declination, inclination)
                        .With([&](DialData& d) { d.Orizzonte = horizon ? 1 : 0; })
                        .Defined();
        qexport::RecordingSink sink;
        qexport::DrawDialVector(sink, *dial, qexport::Target::Dxf);
        return sink.Of(kind, "french lines").size();
    };
    const std::pair<double, double> planes[] = {{60, 0}, {66.56, 0}, {51, 45}, {-40, 0}, {30, -90},
                                                {-61, 180}, {66.56, -90}, {45, 0}, {-66.56, 0}};
    for (const auto& [latitude, declination] : planes) {
        const std::string name = "Latitude=" + std::to_string(latitude) + " Declination=" + std::to_string(declination);
        for (Kind kind : {Kind::Segment, Kind::Text}) {
            const std::size_t free = french(latitude, declination, 0, false, kind);
            EXPECT_GT(free, 0u) << name;
            EXPECT_EQ(french(latitude, declination, 0, true, kind), free)
                << name << " Inclination=0: French hours hidden by the horizon";
            EXPECT_EQ(french(latitude, declination, 180, true, kind), 0u)
                << name << " Inclination=180: French hours above the horizon";
        }
    }
}

}  // namespace
