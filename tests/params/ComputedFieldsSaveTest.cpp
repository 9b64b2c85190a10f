// Every dial the parameters sheet accepts computes its header fields within the limits a project
// file holds, so that it saves and opens again: every dial type, with the latitude, and the
// plane's declination and inclination where the sheet lets them be typed, in steps of 15 degrees,
// the edges included. One test per type and latitude.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "dial/DialData.h"
#include "dial/InclinedPlane.h"
#include "document/Parameters.h"
#include "document/ProjectDocument.h"
#include "params/SheetModel.h"
#include "tests/platform/files/TempFolder.h"

namespace {

struct GridCase {
    int type;
    int latitude;
};

std::string Dump(const DialData& d) {
    DialParameters p;
    GetParameters(d, p);
    return DumpParameters(p);
}

// The sheet, opened on a new project of the type, with the angles typed as decimal numbers; OK.
// Returns the first page's refusal, or empty when the record was written.
std::string TypeOnSheet(DialData& d, int type, int latitude, int declination, int inclination) {
    SetParameters(DefaultParameters(), d);
    d.DialType = DialKindOf(type);
    qparams::SheetModel sheet;
    sheet.Fill(d, qparams::AngleFormats{1, 1, 1, 1}, qparams::CivilDate{2026, 6, 21});
    sheet.Coordinates.LatitudeDecimal = std::to_string(std::abs(latitude));
    sheet.Coordinates.LatitudeHemisphere = latitude < 0 ? "sud" : "nord";
    sheet.Plane.DeclinationDecimal = std::to_string(std::abs(declination));
    sheet.Plane.DeclinationSide = declination < 0 ? "est" : "ovest";
    sheet.Plane.InclinationDecimal = std::to_string(inclination);
    for (const std::string& message : {sheet.Coordinates.Leave(), sheet.Plane.Leave(), sheet.Gnomon.Leave(),
                                       sheet.HourLines.Leave(), sheet.DateLines.Leave()})
        if (!message.empty()) return message;
    sheet.WriteBack(d);
    return {};
}

// The single-thread dial walks 1.3 million reading points for its lines; its header is the
// inclined plane's (SingleThreadHeader.IsTheInclinedPlanes below), and that is what this grid checks.
void Compute(DialData& d) {
    if (d.DialType == DialKind::SingleThread) {
        const SubstyleValues v = InclinedSubstyle(d.Latitude, d.Declination, d.Inclination, d.OrthoStileLength);
        d.SubstileHeight = v.height;
        d.SubstileDistance = v.distance;
        d.AssoStileLength = v.length;
    } else {
        d.ComputeDial();
    }
    d.ParametersDefined = 1;
}

class ComputedFieldsSave : public ::testing::TestWithParam<GridCase> {};

TEST_P(ComputedFieldsSave, EveryRecordOfTheSheetSavesAndOpensAgain) {
    const GridCase& c = GetParam();
    TempFolder tmp;
    const auto file = tmp / "dial.qdl";
    ProjectDocument writer({});
    ProjectDocument reader({}, [](DialData&) {});  // what was saved, not computed again
    DialData& d = writer.Dial();
    // The angles the sheet lets the user type on this type; the others keep the new project's.
    const DialParameters defaults = DefaultParameters();
    qparams::PagePlane page;
    page.DialType = DialKindOf(c.type);
    const qparams::PlaneShow shown = page.Show();
    std::vector<int> declinations, inclinations;
    for (int v = -180; v <= 180; v += 15)
        if (shown.DeclinationEnabled || v == defaults.Declination) declinations.push_back(v);
    for (int v = 0; v <= 180; v += 15)
        if (shown.InclinationEnabled || v == defaults.Inclination) inclinations.push_back(v);
    int refused = 0;
    for (int declination : declinations)
        for (int inclination : inclinations) {
            const std::string where = "type " + std::to_string(c.type) + ", latitude " +
                                      std::to_string(c.latitude) + ", declination " +
                                      std::to_string(declination) + ", inclination " +
                                      std::to_string(inclination);
            ASSERT_EQ(TypeOnSheet(d, c.type, c.latitude, declination, inclination), "") << where;
            Compute(d);
            EXPECT_TRUE(std::isfinite(d.SubstileDistance) && std::isfinite(d.SubstileHeight)) << where;
            // The oblique style is infinite only where it runs parallel to the plane.
            EXPECT_TRUE(std::isfinite(d.AssoStileLength) || d.SubstileHeight == 0) << where;
            const ProjectDocument::Result result = writer.Save(file);
            if (!result.ok) {
                ++refused;
                ADD_FAILURE() << where << ": " << result.detail;
                continue;
            }
            const ProjectDocument::Result opened = reader.Open(file);
            ASSERT_TRUE(opened.ok) << where << ": " << opened.detail;
            EXPECT_EQ(Dump(reader.Dial()), Dump(d)) << where;
        }
    EXPECT_EQ(refused, 0);
}

std::vector<GridCase> Grid() {
    std::vector<GridCase> cases;
    for (int type = 0; type <= 14; ++type)
        for (int latitude = -90; latitude <= 90; latitude += 15) cases.push_back({type, latitude});
    return cases;
}

INSTANTIATE_TEST_SUITE_P(Grid, ComputedFieldsSave, ::testing::ValuesIn(Grid()), [](const auto& info) {
    const GridCase& c = info.param;
    return "Type" + std::to_string(c.type) + (c.latitude < 0 ? "South" : "North") + std::to_string(std::abs(c.latitude));
});

// A shepherd's dial moves its window to start at 0: a window the sheet takes is one that, moved
// there, still saves. The widest one the sheet takes does.
TEST(ComputedFieldsSave, CylinderWindowSavesWhereTheDialMovesIt) {
    TempFolder tmp;
    ProjectDocument writer({});
    DialData& d = writer.Dial();
    for (int type : {13, 14})
        for (double width : {1e9, 1.5e9, 2e9}) {
            SetParameters(DefaultParameters(), d);
            d.DialType = DialKindOf(type);
            qparams::SheetModel sheet;
            sheet.Fill(d, qparams::AngleFormats{1, 1, 1, 1}, qparams::CivilDate{2026, 6, 21});
            sheet.Plane.Width = width;
            sheet.Plane.ShareX = 50;
            const std::string refusal = sheet.Plane.Leave();
            if (width == 1e9) {
                EXPECT_EQ(refusal, "") << type;
            }
            if (!refusal.empty()) {
                EXPECT_EQ(refusal, "Errore nel parametro Dimensioni del cilindro") << type << " " << width;
                continue;
            }
            sheet.WriteBack(d);
            d.ComputeDial();
            d.ParametersDefined = 1;
            const ProjectDocument::Result saved = writer.Save(tmp / "cylinder.qdl");
            EXPECT_TRUE(saved.ok) << type << " " << width << ": " << saved.detail;
        }
}

// The single-thread dial's computation writes the inclined plane's header, at the grid's edges too.
TEST(SingleThreadHeader, IsTheInclinedPlanes) {
    struct Plane {
        double latitude, declination, inclination;
    };
    for (const Plane& p : {Plane{45, 30, 60}, Plane{0, -45, 90}, Plane{30, 90, 0}, Plane{90, 45, 0},
                           Plane{45, 180, 45}}) {
        auto d = std::make_unique<DialData>();
        SetParameters(DefaultParameters(), *d);
        d->DialType = DialKind::SingleThread;
        d->Latitude = p.latitude;
        d->Declination = p.declination;
        d->Inclination = p.inclination;
        d->ComputeDial();
        const SubstyleValues v = InclinedSubstyle(p.latitude, p.declination, p.inclination, d->OrthoStileLength);
        EXPECT_EQ(d->SubstileHeight, v.height) << p.latitude << " " << p.declination << " " << p.inclination;
        EXPECT_EQ(d->SubstileDistance, v.distance) << p.latitude << " " << p.declination << " " << p.inclination;
        EXPECT_EQ(d->AssoStileLength, v.length) << p.latitude << " " << p.declination << " " << p.inclination;
    }
}

}  // namespace
