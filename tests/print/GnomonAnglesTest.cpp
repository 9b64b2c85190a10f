// The gnomon's angles where the gnomon window, the technical sheet and the printed construction
// page write them: the substyle distance beta (the angle at B between the vertical BC and the
// substyle) and the style height alfa, as the pictures mark them. A wall south of the equator
// writes its northern mirror's angles; the record keeps the dial's own.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "dial/TechnicalSheet.h"
#include "print/StyleDesignPage.h"
#include "render/StyleDesign.h"
#include "tests/dial/TestDial.h"

namespace {

struct AnglesCase {
    const char* name;
    int type;
    double latitude, declination, inclination;
    const char* beta;      // the window's and the sheet's
    const char* pageBeta;  // the page's (a size), nullptr where the page gives the plane no substyle
    const char* alpha;
};

class GnomonAngles : public ::testing::TestWithParam<AnglesCase> {};

// The text after `label` among the window's lines: the line below it.
std::string WindowValue(const qrender::StyleDesignText& t, const std::string& label) {
    for (std::size_t i = 0; i + 1 < t.lines.size(); ++i)
        if (t.lines[i].text == label) return t.lines[i + 1].text;
    return "(no " + label + ")";
}

bool HasLine(const std::string& text, const std::string& line) {
    return ("\r\n" + text + "\r\n").find("\r\n" + line + "\r\n") != std::string::npos;
}

std::vector<std::string> PageCells(const DialData& d) {
    std::vector<std::string> cells;
    for (const auto& cell : qprint::BuildStyleDesignLayout(d, {19000, 28000}, true).cells) cells.push_back(cell.text);
    return cells;
}

bool Contains(const std::vector<std::string>& texts, const std::string& text) {
    return std::find(texts.begin(), texts.end(), text) != texts.end();
}

TEST_P(GnomonAngles, AreThoseThePictureMarks) {
    const AnglesCase& c = GetParam();
    auto d = qtest::TestDial(c.type).Latitude(c.latitude).Wall(c.declination, c.inclination).Defined();
    const double storedDistance = d->SubstileDistance, storedHeight = d->SubstileHeight;

    const auto window = qrender::BuildStyleDesign(*d);
    ASSERT_TRUE(window);
    EXPECT_EQ(WindowValue(*window, "Distanza sustilare beta"), std::string(c.beta) + " gradi");
    EXPECT_EQ(WindowValue(*window, "Altezza sustilare alfa"), std::string(c.alpha) + " gradi");

    d->BuildTechnicalSheet();
    EXPECT_TRUE(HasLine(d->DataSheetText[2], std::string("Distanza sustilare beta : ") + c.beta + " gradi"))
        << d->DataSheetText[2];
    EXPECT_TRUE(HasLine(d->DataSheetText[2], std::string("Altezza sustilare alfa : ") + c.alpha + " gradi"))
        << d->DataSheetText[2];

    const std::vector<std::string> page = PageCells(*d);
    if (c.pageBeta) {
        EXPECT_TRUE(Contains(page, std::string("Distanza sustilare beta = ") + c.pageBeta + " gradi")) << c.pageBeta;
    }
    EXPECT_TRUE(Contains(page, std::string("Altezza sustilare alfa = ") + c.alpha + " gradi")) << c.alpha;

    // What is written leaves the record's values as the dial computed them.
    EXPECT_EQ(d->SubstileDistance, storedDistance);
    EXPECT_EQ(d->SubstileHeight, storedHeight);
}

INSTANTIATE_TEST_SUITE_P(
    Walls, GnomonAngles,
    ::testing::Values(
        // South of the equator: the walls facing the equator, the pole, west and east.
        AnglesCase{"South45FacingNorth", 0, -45, 180, 90, "0.00", "0.00", "45.00"},
        AnglesCase{"CapeTownFacingNorthWest", 0, -33.92, 130, 90, "48.72", "48.72", "32.24"},
        AnglesCase{"South45Facing140", 0, -45, 140, 90, "32.73", "32.73", "32.80"},
        AnglesCase{"South45FacingMinus140", 0, -45, -140, 90, "-32.73", "32.73", "32.80"},
        AnglesCase{"South45FacingSouth", 0, -45, 0, 90, "0.00", "0.00", "45.00"},
        AnglesCase{"South45Facing60", 0, -45, 60, 90, "40.89", "40.89", "20.70"},
        // Their northern mirrors (the latitude's opposite, the declination's supplement).
        AnglesCase{"North45FacingSouth", 0, 45, 0, 90, "0.00", "0.00", "45.00"},
        AnglesCase{"CapeTownMirrorFacingSouthWest", 0, 33.92, 50, 90, "48.72", "48.72", "32.24"},
        AnglesCase{"North45Facing40", 0, 45, 40, 90, "32.73", "32.73", "32.80"},
        AnglesCase{"North45FacingMinus40", 0, 45, -40, 90, "-32.73", "32.73", "32.80"},
        AnglesCase{"North45FacingNorth", 0, 45, 180, 90, "0.00", "0.00", "45.00"},
        AnglesCase{"North45Facing120", 0, 45, 120, 90, "40.89", "40.89", "20.70"},
        // Ordinary walls in the north, written as they were.
        AnglesCase{"Torino", 0, 45.0703, 10.5, 90, "10.30", "10.30", "43.98"},
        AnglesCase{"North60FacingEast", 0, 60, -75, 90, "-29.15", "29.15", "7.44"},
        // A wall parallel to the equator has no substyle: its angle is 0, as beside it.
        AnglesCase{"EquatorFacingNorth", 0, 0, 180, 90, "0.00", "0.00", "90.00"},
        AnglesCase{"VerticalOrthographicEquatorFacingNorth", 9, 0, -180, 90, "0.00", nullptr, "90.00"},
        // The other walls, planes and grounds of both hemispheres.
        AnglesCase{"VerticalOrthographicSouth", 9, -45, 140, 90, "32.73", nullptr, "90.00"},
        AnglesCase{"VerticalAstrolabeNorth", 10, 45, 40, 90, "32.73", nullptr, "90.00"},
        AnglesCase{"InclinedSouth", 11, -45, 140, 60, "27.23", "27.23", "6.64"},
        AnglesCase{"InclinedNorth", 11, 45, 40, 60, "27.23", "27.23", "6.64"},
        AnglesCase{"InclinedSouthWallFacingNorth", 11, -45, 180, 90, "0.00", "0.00", "45.00"},
        AnglesCase{"HorizontalSouth", 1, -34.6, 0, 0, "0.00", "0.00", "34.60"},
        AnglesCase{"HorizontalNorth", 1, 34.6, 0, 0, "0.00", "0.00", "34.60"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
