/*
 * Exercises the settings object against a registry-like store: factory values, saving, loading,
 * and what happens when values are missing, out of range or cannot be written. Most tests start
 * from factory values, save a set into a store in a temporary folder, disturb one thing and load
 * into a second object that also holds factory values, so a field that was not read shows its
 * default. Saving and loading go through the display, printer, clipboard and general keys in that
 * order, and the partial-read and partial-write tests depend on it. Tests that must see the file
 * itself commit the store and open it again; the others read back through the same store object.
 */
#include "platform/files/AtomicFile.h"
#include "platform/registry/Registry.h"
#include "settings/UserSettings.h"
#include "tests/platform/files/TempFolder.h"
#include "tests/settings/fuzz/CheckUserSettingsBytes.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include "TestPaths.h"

namespace {

// Takes the names from the field table in table order. The tests compare them with a key's value
// names as whole lists, so a reordered, missing or extra value fails as well as a misspelt one.
std::vector<std::string> LineStyleNames() {
    std::vector<std::string> names;
    for (const auto& f : kLineStyleFields) names.emplace_back(f.name);
    return names;
}

// In stored order, which is not the order of the struct's members: ShowCoordParam comes last here.
// The one double takes two entries, its low 32 bits in DeclMethodStyleLength1 and its high 32 bits
// in DeclMethodStyleLength2.
const std::vector<std::string> kGeneralNames = {
    "LatitudeAngleType", "LongitudeAngleType", "DeclinationAngleType", "InclinationAngleType",
    "DeclMeasMethod", "DeclMethodStyleLength1", "DeclMethodStyleLength2", "ShowCoordParam"};

// Every field different from its factory value and within what the preferences sheet lets a
// user set: the roof shadow one of its three items and the character height 1..1000, one of
// each set's own.
UserSettings Changed() {
    // SetDefaultSettings is not called, so the object starts all zero and every field has to be
    // given its value below.
    UserSettings s;
    std::int32_t v = 1000, k = 0;
    for (LineStyleSettings* set : {&s.DisplaySettings, &s.PrinterSettings, &s.ClipboardSettings}) {
        // The counter runs on across the three sets: with 40 fields each, the display set gets
        // -1000 to -1039, the printer set -1040 to -1079 and the clipboard set -1080 to -1119. A
        // value loaded into the wrong field or set therefore cannot pass for the right one.
        for (const auto& f : kLineStyleFields) set->*f.member = -(v++);
        // These two fields are in the table as well, so the loop has just given them negative
        // numbers that loading would refuse; they must be set after it. The roof shadow becomes 0,
        // 1, 0, never the factory 2, and the character height 500, 501, 502.
        set->RoofShadow = k % 2;
        set->FontPercentage = 500 + k++;
    }
    // The 3 is DeclMeasMethod and 12.75 is DeclMethodStyleLength; the ones are the two-way
    // choices, whose factory value is 0.
    s.GeneralSettings = {1, 1, 1, 1, 1, 3, 12.75};
    return s;
}

// Spot checks of each set; the complete list of line-style values is compared through the store
// further down.
TEST(UserSettings, FactoryValues) {
    UserSettings s;
    EXPECT_FALSE(s.DefaultsSet());  // all zero before the defaults
    s.SetDefaultSettings();
    EXPECT_TRUE(s.DefaultsSet());
    // Red sits in the lowest byte: 146 is 0x92, 84 is 0x54 and 18 is 0x12, which gives 0x00125492.
    EXPECT_EQ(Rgb(146, 84, 18), 0x00125492);
    EXPECT_EQ(s.DisplaySettings.GnomonWidth, 100);
    EXPECT_EQ(s.DisplaySettings.ShadowColor, 0x00125492);
    EXPECT_EQ(s.DisplaySettings.DayLinesColor, Rgb(103, 196, 20));
    EXPECT_EQ(s.DisplaySettings.DialBrushColor, Rgb(240, 240, 240));
    EXPECT_EQ(s.DisplaySettings.RoofShadow, 2);
    EXPECT_EQ(s.DisplaySettings.FontPercentage, 15);
    EXPECT_EQ(s.PrinterSettings.GnomonWidth, 13);
    EXPECT_EQ(s.PrinterSettings.DayLinesWidth, 4);
    EXPECT_EQ(s.PrinterSettings.DayLinesColor, Rgb(0, 0, 0));
    EXPECT_EQ(s.PrinterSettings.TwilightHalfHoursColor, Rgb(255, 255, 0));
    EXPECT_EQ(s.PrinterSettings.ExtendedHalfHoursColor, Rgb(255, 200, 200));
    // The clipboard set differs from the display set in its character height alone. Once the
    // copy's 20 is replaced by 15, the two must be equal in every field.
    LineStyleSettings clip = s.ClipboardSettings;
    EXPECT_EQ(clip.FontPercentage, 20);
    clip.FontPercentage = 15;
    EXPECT_EQ(clip, s.DisplaySettings);
    EXPECT_EQ(s.GeneralSettings, (GeneralSettings{0, 0, 0, 0, 0, 0, 10.0}));
}

// The stored values of a line-style set in their order, with the factory values of the display
// and of the printer set (colours as the DWORDs 0x00BBGGRR).
struct FactoryRow {
    const char* name;
    std::int32_t display;
    std::int32_t printer;
};
// Written out by hand and not derived from kLineStyleFields, so that a change of name, order or
// default in the program shows up here. There is no clipboard column: that set uses the display
// values except for a character height of 20. As an example of the colours, 0x1ABFEE is red 238,
// green 191, blue 26.
const FactoryRow kFactoryRows[40] = {
        {"GnomonWidth", 100, 13},
        {"GnomonColor", 0x000000, 0x000000},
        {"ShadowWidth", 100, 13},
        {"ShadowColor", 0x125492, 0x125492},
        {"DayLinesWidth", 1, 4},
        {"DayLinesColor", 0x14C467, 0x000000},
        {"FrenchHoursWidth", 1, 4},
        {"FrenchHoursColor", 0x1ABFEE, 0x0000FF},
        {"FrenchHalfHoursWidth", 1, 4},
        {"FrenchHalfHoursColor", 0x1ABFEE, 0x0000FF},
        {"ItalicHoursWidth", 1, 4},
        {"ItalicHoursColor", 0x1429C4, 0x00FF00},
        {"ItalicHalfHoursWidth", 1, 4},
        {"ItalicHalfHoursColor", 0x1429C4, 0x00FF00},
        {"BabilonicHoursWidth", 1, 4},
        {"BabilonicHoursColor", 0xBEC414, 0xFFFF00},
        {"BabilonicHalfHoursWidth", 1, 4},
        {"BabilonicHalfHoursColor", 0xBEC414, 0xFFFF00},
        {"TemporalHoursWidth", 1, 4},
        {"TemporalHoursColor", 0xBE1414, 0xFF0000},
        {"TemporalHalfHoursWidth", 1, 4},
        {"TemporalHalfHoursColor", 0xBE1414, 0xFF0000},
        {"TwilightHoursWidth", 1, 4},
        {"TwilightHoursColor", 0x646464, 0x00FFFF},
        {"TwilightHalfHoursWidth", 1, 4},
        {"TwilightHalfHoursColor", 0x646464, 0x00FFFF},
        {"BellWidth", 1, 4},
        {"BellColor", 0x0000FF, 0x0000FF},
        {"PagesWidth", 1, 4},
        {"PagesColor", 0xC8C8C8, 0xC8C8C8},
        {"SelectedPagesWidth", 1, 4},
        {"SelectedPagesColor", 0x0000FF, 0x0000FF},
        {"ExtendedHoursWidth", 1, 4},
        {"ExtendedHoursColor", 0xC8C8FF, 0xC8C8FF},
        {"ExtendedHalfHoursWidth", 1, 4},
        {"ExtendedHalfHoursColor", 0xC8C8FF, 0xC8C8FF},
        {"ShadowBrushColor", 0x125492, 0x125492},
        {"DialBrushColor", 0xF0F0F0, 0xF0F0F0},
        {"RoofShadow", 2, 2},
        {"FontPercentage", 15, 15},
};

// An object whose fields are all zero counts as unset, so this makes sure that a single zero width
// in an otherwise filled object is not mistaken for that state.
TEST(UserSettings, AZeroGnomonWidthDoesNotUnsetTheSettings) {
    UserSettings s;
    s.SetDefaultSettings();
    s.ClipboardSettings.GnomonWidth = 0;  // a width the preferences accept
    EXPECT_TRUE(s.DefaultsSet());
}

TEST(UserSettings, EveryLineStyleValueHasItsNameAndFactoryValues) {
    TempFolder tmp;
    UserSettings s;
    s.SetDefaultSettings();
    qreg::Store store(tmp / "r.ini");
    ASSERT_TRUE(s.SaveSettings(store));
    std::vector<std::string> names;
    for (const FactoryRow& row : kFactoryRows) names.emplace_back(row.name);
    // The index matters below: keys[1] selects the printer column and keys[2] the clipboard's own
    // character height.
    const std::string keys[] = {std::string(qreg::kDisplayKey), std::string(qreg::kPrinterKey),
                                std::string(qreg::kClipboardKey)};
    for (const std::string& path : keys) {
        auto key = store.OpenKey(path);
        ASSERT_TRUE(key) << path;
        // Comparing the whole list also proves that nothing beyond the 40 rows was written under
        // the key.
        EXPECT_EQ(key->ValueNames(), names) << path;
        for (const FactoryRow& row : kFactoryRows) {
            std::int32_t v = -1;
            ASSERT_TRUE(key->ReadInt(row.name, v)) << path << " " << row.name;
            std::int32_t expected = path == keys[1] ? row.printer : row.display;
            if (path == keys[2] && std::string(row.name) == "FontPercentage") expected = 20;
            EXPECT_EQ(v, expected) << path << " " << row.name;
        }
    }
}

// The inner block ends the first store's life before the file is opened again, so the second store
// can only know what Commit wrote.
TEST(UserSettings, FirstRunKeepsDefaultsAndSaveWritesEveryValueInOrder) {
    TempFolder tmp;
    const auto file = tmp / "registry.ini";
    UserSettings s;
    s.SetDefaultSettings();
    {
        qreg::Store store(file);
        // Nothing is stored yet, so loading reports false and must leave the defaults as they
        // were. The caller can then save those same values, which is what a first run does.
        EXPECT_FALSE(s.LoadSettings(store));
        UserSettings defaults;
        defaults.SetDefaultSettings();
        EXPECT_EQ(s.DisplaySettings, defaults.DisplaySettings);
        EXPECT_EQ(s.GeneralSettings, defaults.GeneralSettings);
        ASSERT_TRUE(s.SaveSettings(store));
        ASSERT_TRUE(store.Commit());
    }
    qreg::Store store(file);
    for (auto key : {qreg::kDisplayKey, qreg::kPrinterKey, qreg::kClipboardKey})
        EXPECT_EQ(store.OpenKey(key)->ValueNames(), LineStyleNames()) << key;
    EXPECT_EQ(store.OpenKey(qreg::kGeneralKey)->ValueNames(), kGeneralNames);
    // Each variable starts at something other than its expected value, so a read that left it
    // untouched would be noticed.
    std::uint32_t low = 1, high = 0, color = 0;
    auto general = store.OpenKey(qreg::kGeneralKey);
    EXPECT_TRUE(general->ReadDword("DeclMethodStyleLength1", low));
    EXPECT_TRUE(general->ReadDword("DeclMethodStyleLength2", high));
    EXPECT_EQ(low, 0u);
    // 10.0 is 1.25 times 2 to the power 3, in IEEE 754 form 0x4024000000000000, so the high half
    // is 0x40240000 and the low half is 0.
    EXPECT_EQ(high, 0x40240000u);
    EXPECT_TRUE(store.OpenKey(qreg::kDisplayKey)->ReadDword("ShadowColor", color));
    EXPECT_EQ(color, 0x00125492u);
}

// Every field of the saved object differs from its factory value and the loaded object starts from
// factory values, so equality afterwards means that each field really came from the file.
TEST(UserSettings, EveryValueRoundTrips) {
    TempFolder tmp;
    const UserSettings saved = Changed();
    {
        qreg::Store store(tmp / "r.ini");
        ASSERT_TRUE(saved.SaveSettings(store));
        ASSERT_TRUE(store.Commit());
    }
    qreg::Store store(tmp / "r.ini");
    UserSettings loaded;
    loaded.SetDefaultSettings();
    EXPECT_TRUE(loaded.LoadSettings(store));
    EXPECT_EQ(loaded.DisplaySettings, saved.DisplaySettings);
    EXPECT_EQ(loaded.PrinterSettings, saved.PrinterSettings);
    EXPECT_EQ(loaded.ClipboardSettings, saved.ClipboardSettings);
    EXPECT_EQ(loaded.GeneralSettings, saved.GeneralSettings);
}

// A missing value ends the whole load, not just its own key: what was read before it stays, and
// everything after it keeps the defaults, including the keys that were never reached.
TEST(UserSettings, ReadingStopsAtTheFirstMissingValue) {
    TempFolder tmp;
    qreg::Store store(tmp / "r.ini");
    const UserSettings saved = Changed();
    ASSERT_TRUE(saved.SaveSettings(store));
    ASSERT_TRUE(store.OpenKey(qreg::kPrinterKey)->DeleteValue("BellColor"));

    UserSettings loaded;
    loaded.SetDefaultSettings();
    EXPECT_FALSE(loaded.LoadSettings(store));
    UserSettings defaults;
    defaults.SetDefaultSettings();
    EXPECT_EQ(loaded.DisplaySettings, saved.DisplaySettings);
    EXPECT_EQ(loaded.PrinterSettings.BellWidth, saved.PrinterSettings.BellWidth);
    for (const auto& f : kLineStyleFields) {
        // The pointer difference is the field's index in the table. BellWidth has index 26 and the
        // deleted BellColor 27, so indexes 0 to 26 were loaded and 27 to 39 were not. Inserting a
        // field before BellColor means changing this number.
        const bool before = (&f - kLineStyleFields.data()) < 27;  // up to BellWidth
        EXPECT_EQ(loaded.PrinterSettings.*f.member,
                  before ? saved.PrinterSettings.*f.member : defaults.PrinterSettings.*f.member)
            << f.name;
    }
    // These two keys are intact in the store but come after the printer key, so the load never
    // gets to them.
    EXPECT_EQ(loaded.ClipboardSettings, defaults.ClipboardSettings);
    EXPECT_EQ(loaded.GeneralSettings, defaults.GeneralSettings);
}

// The double is taken only when both halves are present. The values stored before it are loaded,
// the double stays at 10.0, and ShowCoordParam, stored after it, keeps its factory 0 although the
// store holds 1.
TEST(UserSettings, MissingHighHalfKeepsTheDoubleAndWhatFollows) {
    TempFolder tmp;
    qreg::Store store(tmp / "r.ini");
    const UserSettings saved = Changed();
    ASSERT_TRUE(saved.SaveSettings(store));
    ASSERT_TRUE(store.OpenKey(qreg::kGeneralKey)->DeleteValue("DeclMethodStyleLength2"));
    UserSettings loaded;
    loaded.SetDefaultSettings();
    EXPECT_FALSE(loaded.LoadSettings(store));
    EXPECT_EQ(loaded.GeneralSettings.InclinationAngleType, 1);
    EXPECT_EQ(loaded.GeneralSettings.DeclMeasMethod, 3);
    EXPECT_EQ(loaded.GeneralSettings.DeclMethodStyleLength, 10.0);
    EXPECT_EQ(loaded.GeneralSettings.ShowCoordParam, 0);
}

// A damaged store's value outside what the preferences sheet lets a user set is not taken; the
// field keeps what it held and the reading goes on. Widths are whole numbers of any size there.
TEST(UserSettings, StoredValuesOutsideTheSheetsLimitsAreNotTaken) {
    // Each case damages a factory object before it is saved and then judges the loaded one. Saving
    // does not check limits, which is how bad values reach the store. Read as a signed number,
    // 0xFF000000 is -16777216 and so falls below the lower limit.
    const struct {
        const char* what;
        void (*damage)(UserSettings&);
        bool (*kept)(const UserSettings& loaded, const UserSettings& stored);
    } cases[] = {
        {"character height 0xFF000000",
         [](UserSettings& s) { s.ClipboardSettings.FontPercentage = static_cast<std::int32_t>(0xFF000000u); },
         [](const UserSettings& l, const UserSettings&) { return l.ClipboardSettings.FontPercentage == 20; }},
        {"character height 0", [](UserSettings& s) { s.DisplaySettings.FontPercentage = 0; },
         [](const UserSettings& l, const UserSettings&) { return l.DisplaySettings.FontPercentage == 15; }},
        {"character height 1001", [](UserSettings& s) { s.PrinterSettings.FontPercentage = 1001; },
         [](const UserSettings& l, const UserSettings&) { return l.PrinterSettings.FontPercentage == 15; }},
        {"character height 1 and 1000 taken",
         [](UserSettings& s) { s.DisplaySettings.FontPercentage = 1, s.PrinterSettings.FontPercentage = 1000; },
         [](const UserSettings& l, const UserSettings&) {
             // Both ends of the range belong to it; the cases above try 0 and 1001, the nearest
             // values outside.
             return l.DisplaySettings.FontPercentage == 1 && l.PrinterSettings.FontPercentage == 1000;
         }},
        {"roof shadow 5", [](UserSettings& s) { s.DisplaySettings.RoofShadow = 5; },
         [](const UserSettings& l, const UserSettings&) { return l.DisplaySettings.RoofShadow == 2; }},
        {"roof shadow -1 and 0", [](UserSettings& s) { s.DisplaySettings.RoofShadow = -1, s.PrinterSettings.RoofShadow = 0; },
         [](const UserSettings& l, const UserSettings&) {
             // The refused -1 leaves the factory 2, while the 0 in the printer set, read later, is
             // still taken.
             return l.DisplaySettings.RoofShadow == 2 && l.PrinterSettings.RoofShadow == 0;
         }},
        {"angle form -3 and 1",
         [](UserSettings& s) { s.GeneralSettings.LatitudeAngleType = -3, s.GeneralSettings.InclinationAngleType = 1; },
         [](const UserSettings& l, const UserSettings&) {
             // Both fields are in the same key, the refused one first, so a bad value does not
             // spoil its neighbours either.
             return l.GeneralSettings.LatitudeAngleType == 0 && l.GeneralSettings.InclinationAngleType == 1;
         }},
        {"table coordinates 2", [](UserSettings& s) { s.GeneralSettings.ShowCoordParam = 2; },
         [](const UserSettings& l, const UserSettings&) { return l.GeneralSettings.ShowCoordParam == 0; }},
        {"widths of any size taken",
         [](UserSettings& s) { s.ClipboardSettings.GnomonWidth = INT32_MAX, s.DisplaySettings.BellWidth = -3; },
         [](const UserSettings& l, const UserSettings&) {
             return l.ClipboardSettings.GnomonWidth == INT32_MAX && l.DisplaySettings.BellWidth == -3;
         }},
    };
    for (const auto& c : cases) {
        TempFolder tmp;
        qreg::Store store(tmp / "r.ini");
        UserSettings s;
        s.SetDefaultSettings();
        s.GeneralSettings.DeclMethodStyleLength = 12.5;  // after every limited value
        c.damage(s);
        ASSERT_TRUE(s.SaveSettings(store));
        UserSettings loaded;
        loaded.SetDefaultSettings();
        // A refused value is not a missing one: the load still reports success, unlike the tests
        // above that delete a value.
        EXPECT_TRUE(loaded.LoadSettings(store)) << c.what;
        EXPECT_TRUE(c.kept(loaded, s)) << c.what;
        // This length is stored after the three line-style sets and the angle forms, so its
        // arrival shows that a refusal among those did not cut the reading short.
        EXPECT_EQ(loaded.GeneralSettings.DeclMethodStyleLength, 12.5) << c.what;
    }
}

// The fuzzer's seeds, damaged values among them, are read to their end and hold what it checks.
TEST(UserSettings, EverySettingsSeedIsReadWithinTheSheetsLimits) {
    int seeds = 0;
    for (const auto& entry : std::filesystem::directory_iterator(QUADRELIO_USER_SETTINGS_SEEDS)) {
        std::string bytes;
        ASSERT_TRUE(qfile::ReadWhole(entry.path(), bytes));
        UserSettings s;
        s.SetDefaultSettings();
        EXPECT_TRUE(s.LoadSettings(*qreg::Store::FromText(bytes))) << entry.path();
        // This check calls abort on a broken limit, so a bad seed ends the whole test program and
        // not just this test.
        CheckUserSettingsBytes(bytes);
        ++seeds;
    }
    // Without this, an empty seed folder would let the test pass with nothing checked.
    EXPECT_GE(seeds, 3);
}

// Saving gives up at the first write that fails and leaves what is already written in the store.
// The 45 permitted writes cover the 40 display values and the first 5 printer values, GnomonWidth
// to DayLinesWidth, and the clipboard key is not even created.
TEST(UserSettings, WritingStopsAtTheFirstFailure) {
    TempFolder tmp;
    qreg::Store store(tmp / "r.ini");
    UserSettings s;
    s.SetDefaultSettings();
    store.FailWritesAfter(45);
    EXPECT_FALSE(s.SaveSettings(store));
    EXPECT_EQ(store.OpenKey(qreg::kDisplayKey)->ValueNames().size(), 40u);
    const auto printer = store.OpenKey(qreg::kPrinterKey)->ValueNames();
    const auto all = LineStyleNames();
    EXPECT_EQ(printer, std::vector<std::string>(all.begin(), all.begin() + 5));
    EXPECT_FALSE(store.KeyExists(qreg::kClipboardKey));
}

}  // namespace
