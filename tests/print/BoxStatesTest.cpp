// The options dialog's boxes by dial type, and the click rule.
#include <gtest/gtest.h>

#include <map>

#include "print/BoxStates.h"

namespace {

using qprint::BoxIndex;
using qprint::BoxState;
using qprint::BoxValues;

BoxValues AllChecked() {
    BoxValues v;
    v.fill(1);
    return v;
}

// e enabled, d disabled; c checked, u clear; b blank caption. "ec" = enabled, checked.
std::string Code(const BoxState& s) {
    return std::string(s.enabled ? "e" : "d") + (s.checked ? "c" : "u") + (s.blankCaption ? "b" : "");
}

TEST(BoxStates, TypeRulesOnOpeningWithEveryBoxChecked) {
    // Columns: types 0, 5, 7, 9, 12, 99.
    const std::map<int, std::array<const char*, 6>> expected = {
        {1031, {"ec", "ec", "ec", "ec", "ec", "ec"}},  {1268, {"ec", "ec", "ec", "ec", "ec", "ec"}},
        {1046, {"ec", "ec", "ec", "ec", "ec", "ec"}},  {1047, {"ec", "ec", "ec", "ec", "ec", "ec"}},
        {1032, {"ec", "ec", "ec", "ec", "du", "ec"}},  {1040, {"ec", "ec", "ec", "ec", "ecb", "ec"}},
        {1034, {"ec", "du", "ec", "ec", "dub", "ec"}}, {1041, {"ec", "du", "ec", "ec", "ecb", "ec"}},
        {1035, {"ec", "du", "ec", "ec", "dub", "ec"}}, {1043, {"ec", "du", "ec", "ec", "ecb", "ec"}},
        {1036, {"ec", "du", "ec", "ec", "dub", "ec"}}, {1044, {"ec", "du", "ec", "ec", "ecb", "ec"}},
        {1038, {"ec", "du", "ec", "ec", "dub", "ec"}}, {1048, {"ec", "du", "ec", "ec", "ecb", "ec"}},
        {1039, {"ec", "du", "ec", "ec", "dub", "ec"}}, {1263, {"ec", "du", "ec", "ec", "ecb", "ec"}},
        {1265, {"ec", "du", "ec", "ec", "dub", "ec"}}, {1264, {"ec", "du", "ec", "ec", "ecb", "ec"}},
        {1266, {"ec", "du", "ec", "ec", "dub", "ec"}}, {1049, {"ec", "du", "ec", "ec", "ec", "ec"}},
        {1050, {"ec", "du", "ec", "ec", "ec", "ec"}},  {1045, {"ec", "du", "du", "dc", "du", "ec"}},
        {1280, {"ec", "eu", "eu", "eu", "eu", "ec"}},
    };
    const int types[6] = {0, 5, 7, 9, 12, 99};
    ASSERT_EQ(expected.size(), 23u);
    for (int t = 0; t < 6; ++t) {
        const qprint::BoxStates states = qprint::OpeningBoxStates(DialKindOf(types[t]), AllChecked());
        for (const auto& [box, codes] : expected)
            EXPECT_EQ(Code(states[BoxIndex(box)]), codes[t]) << "box " << box << " type " << types[t];
    }
}

TEST(BoxStates, ZodiacBoxFollowsItsSolsticeBoxOnOpening) {
    BoxValues v{};
    v[BoxIndex(1034)] = 1;  // zodiac checked, solstice clear: shown disabled, check kept
    v[BoxIndex(1041)] = 1;
    for (int type : {0, 9, 99}) {
        const auto s = qprint::OpeningBoxStates(DialKindOf(type), v);
        EXPECT_EQ(Code(s[BoxIndex(1034)]), "dc") << type;
        EXPECT_EQ(Code(s[BoxIndex(1035)]), "eu") << type;
        EXPECT_EQ(qprint::ValuesOf(s)[BoxIndex(1034)], 1) << type;
    }
    // The azimuthal dials enable the French zodiac box whatever its pair says.
    EXPECT_EQ(Code(qprint::OpeningBoxStates(DialKind::HorizontalOrthographic, v)[BoxIndex(1034)]), "ec");
}

TEST(BoxStates, ClickRule) {
    BoxValues v{};
    auto s = qprint::OpeningBoxStates(DialKind::Vertical, v);
    // Checking a solstice box enables its zodiac box; clearing it disables and clears it.
    s[BoxIndex(1043)].checked = 1;
    qprint::ApplyBoxClick(s, DialKind::Vertical, 1043);
    EXPECT_EQ(Code(s[BoxIndex(1036)]), "eu");
    s[BoxIndex(1036)].checked = 1;
    s[BoxIndex(1043)].checked = 0;
    qprint::ApplyBoxClick(s, DialKind::Vertical, 1043);
    EXPECT_EQ(Code(s[BoxIndex(1036)]), "du");

    // On the single-thread dial a click changes nothing else.
    auto mono = qprint::OpeningBoxStates(DialKind::SingleThread, AllChecked());
    const auto before = mono;
    mono[BoxIndex(1040)].checked = 0;
    qprint::ApplyBoxClick(mono, DialKind::SingleThread, 1040);
    EXPECT_EQ(mono[BoxIndex(1034)], before[BoxIndex(1034)]);

    // Azimuthal dials: a click that leaves 1040 clear disables and clears 1034.
    v[BoxIndex(1034)] = 1;
    auto az = qprint::OpeningBoxStates(DialKind::HorizontalOrthographic, v);
    qprint::ApplyBoxClick(az, DialKind::HorizontalOrthographic, 1040);
    EXPECT_EQ(Code(az[BoxIndex(1034)]), "du");
}

TEST(BoxStates, BoxTheTypeTurnedOffStaysOff) {
    auto s = qprint::OpeningBoxStates(DialKind::HorizontalAnalemmatic, BoxValues{});
    s[BoxIndex(1040)].checked = 1;
    qprint::ApplyBoxClick(s, DialKind::HorizontalAnalemmatic, 1040);
    EXPECT_EQ(Code(s[BoxIndex(1034)]), "du");
}

TEST(BoxStates, EquationOfTimeCheckedAfterOpeningIsKept) {
    // The type clears the box once, when the dialog opens; a check the user sets afterwards is
    // read back (a repaint applies nothing).
    auto s = qprint::OpeningBoxStates(DialKind::HorizontalOrthographic, AllChecked());
    EXPECT_EQ(s[BoxIndex(1280)].checked, 0);
    s[BoxIndex(1280)].checked = 1;
    qprint::ApplyBoxClick(s, DialKind::HorizontalOrthographic, 1040);
    EXPECT_EQ(qprint::ValuesOf(s)[BoxIndex(1280)], 1);
}

}  // namespace
