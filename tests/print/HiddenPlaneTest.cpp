// A new project starts from the last one's parameters, so a dial whose type has no declination
// of its own (on the ground, on the polar or equatorial plane, a shepherd's cylinder) or no
// inclination (every type but the inclined and single-thread dials) may keep a wall's in its
// record, greyed out in the parameters sheet. Every printed page of such a dial is the one it
// has without them.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "PrintFixture.h"
#include "print/PrintJob.h"
#include "tests/dial/TestDial.h"

namespace {

struct HiddenCase {
    const char* name;
    int type;
    double latitude;
    double styleLimit;  // 0: a polar style at 0 degrees meets the plane (the ordinary construction)
};

class HiddenPlane : public ::testing::TestWithParam<HiddenCase> {};

std::unique_ptr<DialData> Dial(const HiddenCase& c, double declination, double inclination) {
    auto d = qtest::TestDial(c.type)
                 .Latitude(c.latitude)
                 .Wall(declination, inclination)
                 .With([&](DialData& dial) {
                     dial.StyleLimitAngle = c.styleLimit;
                     dial.PlaceName = "Reykjavik";
                 })
                 .Defined();
    d->BuildTechnicalSheet();
    return d;
}

TEST_P(HiddenPlane, LeavesEveryPageAsItIs) {
    const HiddenCase& c = GetParam();
    const auto plain = Dial(c, 0, 90);
    const struct {
        double declination, inclination;
    } hidden[] = {{130, 90}, {-60, 30}, {180, 150}, {90, 0}};
    for (const auto& h : hidden) {
        const auto kept = Dial(c, h.declination, h.inclination);
        for (int section = 0; section < qprint::kSectionCount; ++section)
            EXPECT_EQ(printtest::PrintPage(*kept, section).text, printtest::PrintPage(*plain, section).text)
                << "section " << section << ", declination " << h.declination << ", inclination " << h.inclination;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Types, HiddenPlane,
    ::testing::Values(HiddenCase{"HorizontalReykjavik", 1, 64.15, 0.1}, HiddenCase{"HorizontalBuenosAires", 1, -34.6, 0.1},
                      HiddenCase{"HorizontalEquator", 1, 0, 0.1}, HiddenCase{"Polar", 2, 45, 0.1},
                      HiddenCase{"PolarSouth", 2, -35, 0.1}, HiddenCase{"PolarStyleMeetingThePlane", 2, 45, 0},
                      HiddenCase{"PolarStyleMeetingThePlaneSouth", 2, -35, 0},
                      HiddenCase{"NorthEquatorial", 3, 45, 0.1}, HiddenCase{"SouthEquatorial", 4, -35, 0.1},
                      HiddenCase{"HorizontalAnalemmatic", 5, 45, 0.1},
                      HiddenCase{"HorizontalOrthographic", 7, -35, 0.1}, HiddenCase{"HorizontalAstrolabe", 8, 64.15, 0.1},
                      HiddenCase{"ShepherdByDeclination", 13, 45, 0.1}, HiddenCase{"ShepherdByDay", 14, -35, 0.1}),
    [](const auto& info) { return std::string(info.param.name); });

// The walls have no inclination of their own: theirs is 90 whatever the record holds.
TEST(HiddenPlane, WallsLeaveEveryPageAsItIs) {
    for (const int type : {0, 6, 9, 10}) {
        const HiddenCase c{"Wall", type, -33.92, 0.1};
        const auto plain = Dial(c, 130, 90);
        for (const double inclination : {30.0, 150.0}) {
            const auto kept = Dial(c, 130, inclination);
            for (int section = 0; section < qprint::kSectionCount; ++section)
                EXPECT_EQ(printtest::PrintPage(*kept, section).text, printtest::PrintPage(*plain, section).text)
                    << "type " << type << ", section " << section << ", inclination " << inclination;
        }
    }
}

// The cases that read the hidden field: a horizontal dial's substyle is the meridian, a polar
// dial's too, and the polar style meets the equinoctial line at the foot of the orthostyle.
TEST(HiddenPlane, ConstructionPageWritesThePlanesOwnAngles) {
    const struct {
        HiddenCase dial;
        double declination, inclination;
        const char* cell;
    } cases[] = {
        {{"Reykjavik", 1, 64.15, 0.1}, 130, 90, "Distanza sustilare beta = 0.00 gradi"},
        {{"BuenosAires", 1, -34.6, 0.1}, -60, 90, "Distanza sustilare beta = 0.00 gradi"},
        {{"Polar", 2, 45, 0.1}, 60, 30, "Distanza sustilare beta = 0.00 gradi"},
        {{"PolarOrdinary", 2, 45, 0}, 0, 90, "Equinoziale / Sustilare = (0.00 ; 0.00)"},
        {{"PolarOrdinarySouth", 2, -35, 0}, 60, 30, "Equinoziale / Sustilare = (0.00 ; 0.00)"},
    };
    for (const auto& c : cases) {
        const auto d = Dial(c.dial, c.declination, c.inclination);
        EXPECT_TRUE(printtest::Has(printtest::PrintPage(*d, 2).text, c.cell)) << c.dial.name << ": " << c.cell;
    }
}

}  // namespace
