// The turns between degrees and radians are kept apart because their last bits differ, and the
// bytes of the program's outputs depend on those bits: merging two of them must fail here.
#include "astro/Angles.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using namespace qastro;

TEST(Angles, PiIsTheNearestDoubleAndTheDialPiIsCut) {
    volatile double one = 1;  // not folded by the compiler
    EXPECT_EQ(kPi, 4 * std::atan(one));
    EXPECT_EQ(kTruncatedPi, 3.14159265358979);
    EXPECT_NE(kTruncatedPi, kPi);
    EXPECT_NE(kTruncatedDegToRad, kDegToRad);
    EXPECT_NE(kTruncatedRadToDeg, kRadToDeg);
}

TEST(Angles, TheDegreeFormsGiveDifferentBits) {
    // 3 degrees: one product against a product then a quotient (the two products agree);
    // 19 degrees: one product against both two-step forms.
    EXPECT_NE(DegToRad(3), DegTimesPiOver180(3));
    EXPECT_NE(DegTimesPiOver180(3), DegTimesPiTimesOneOver180(3));
    EXPECT_NE(DegToRad(19), DegTimesPiTimesOneOver180(19));
    EXPECT_NE(RadToDeg(0.05), RadTimes180OverPi(0.05));
}

TEST(Angles, EachFormKeepsItsOrder) {
    volatile double pi = 4 * std::atan(1.0);
    for (double x : {3.0, 19.0, -47.5, 0.05, 123.456}) {
        EXPECT_EQ(DegTimesPiOver180(x), x * pi / 180) << x;
        EXPECT_EQ(DegTimesPiTimesOneOver180(x), x * pi * (1.0 / 180)) << x;
        EXPECT_EQ(RadTimes180OverPi(x), x * 180 / pi) << x;
        EXPECT_EQ(DegToRad(x), x * (pi / 180)) << x;
        EXPECT_EQ(RadToDeg(x), x * (180 / pi)) << x;
    }
}

}  // namespace
