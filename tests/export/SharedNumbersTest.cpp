// The numbers of one drawing read as their own lines' in the DXF file and on the PDF page, with
// each output's boxes of its texts (the DXF's shape font, the PDF's Helvetica): every line is
// numbered once, whatever family's. Drawn on recording sinks.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "dial/DialData.h"
#include "export/RecordingSink.h"
#include "export/VectorDrawing.h"
#include "export/pdf/PdfSink.h"
#include "platform/text/Format.h"
#include "tests/dial/TestDial.h"

namespace {

using qexport::RecordingSink;
using qexport::Target;
using Kind = RecordingSink::Kind;

void AzimuthOnly(DialData& d) {
    d.OreFrancesi = 0;
    d.LineeAzimut = 1;
}

struct DialCase {
    const char* name;
    int type;
    double latitude;
    double declination;
    double inclination;
    void (*families)(DialData&);
};

void PrintTo(const DialCase& c, std::ostream* os) { *os << c.name; }

std::unique_ptr<DialData> DialOf(const DialCase& c) {
    return qtest::TestDial(c.type).Latitude(c.latitude).Wall(c.declination, c.inclination).With(c.families).Defined();
}

// The dial drawn for `target`, its texts measured as the output measures them.
RecordingSink Drawn(const DialData& d, Target target) {
    RecordingSink sink;
    if (target == Target::Pdf) {
        const double size = 1.1 * (d.YMax - d.YMin) / 65;
        sink.SetMeasure([size](qexport::Vec2 at, const std::string& text, double, qexport::TextAnchor anchor) {
            return qpdf::HelveticaBox(at, text, size, anchor);
        });
    }
    qexport::DrawDialVector(sink, d, target);
    return sink;
}

std::string Trimmed(const std::string& text) {
    const auto first = text.find_first_not_of(' ');
    return first == std::string::npos ? std::string() : text.substr(first, text.find_last_not_of(' ') - first + 1);
}

const char* OutputName(Target target) { return target == Target::Dxf ? "DXF" : "PDF"; }

std::string CaseName(const ::testing::TestParamInfo<DialCase>& info) { return info.param.name; }

// The azimuth records run round to 360, the line of 0: that line carries one "0".
class AzimuthZero : public ::testing::TestWithParam<DialCase> {};

TEST_P(AzimuthZero, IsNumberedOnce) {
    const auto dial = DialOf(GetParam());
    for (const Target target : {Target::Dxf, Target::Pdf}) {
        const RecordingSink sink = Drawn(*dial, target);
        const auto texts = sink.Of(Kind::Text, "azimut lines");
        ASSERT_FALSE(texts.empty()) << OutputName(target);
        const auto zeros = std::count_if(texts.begin(), texts.end(), [](const auto& e) { return Trimmed(e.text) == "0"; });
        EXPECT_EQ(zeros, 1) << OutputName(target);
    }
}

INSTANTIATE_TEST_SUITE_P(Dials, AzimuthZero,
                         ::testing::Values(DialCase{"Wall45N", 0, 45, 0, 90, AzimuthOnly},
                                           DialCase{"Horizontal45N", 1, 45, 0, 0, AzimuthOnly},
                                           DialCase{"SingleThread45N", 12, 45, 0, 90, AzimuthOnly},
                                           DialCase{"Shepherd45N", 13, 45, 0, 90, AzimuthOnly}),
                         CaseName);

}  // namespace
