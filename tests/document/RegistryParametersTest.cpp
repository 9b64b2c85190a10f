/*
 * Checks how dial parameters are saved to and loaded from a registry store: the names and order of
 * the values, their bytes, and what a load does with missing, out-of-range, overlong or oddly
 * encoded data. Most tests take Stored(), change a field, save it, and load the result over
 * DefaultParameters(), so a field shows whether it was read or left alone. The fixture supplies a
 * store backed by a file in a temporary folder, and its Key() lets a test inspect, delete or
 * overwrite single values between saving and loading. Three parameterised suites run such a path
 * over tables of limits, texts and values from earlier versions.
 */
#include "document/RegistryParameters.h"
#include "document/ProjectFile.h"
#include "platform/registry/Registry.h"
#include "tests/platform/files/TempFolder.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstring>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

// Stored values that differ from the defaults, within the limits.
DialParameters Stored() {
    // Fields not assigned below, such as OreFrancesi, keep their default, so a test cannot tell
    // from them whether a load has read them.
    DialParameters p = DefaultParameters();
    p.DialType = DialKind::NorthEquatorial;
    p.Latitude = 41.9;
    p.Longitude = -12.5;
    p.Declination = 20;
    p.Inclination = 70;
    p.OrthoStileLength = 40;
    p.AssoStileLength = 1;
    p.SubstileDistance = 2;
    p.SubstileHeight = 3;
    p.ReferenceTime = 1;
    p.AdditionalMinutes = 60;
    // Both minimums must stay below their maximums: a load refuses a window whose bounds are
    // crossed or equal and keeps the defaults, which would break the round trip.
    p.XMin = -200;
    p.XMax = 210;
    p.YMin = -60;
    p.YMax = 220;
    p.StyleLimitAngle = 5;
    // This must be above zero to come back as stored. A radius of 0 would be replaced on loading
    // by three times OrthoStileLength, here 3 * 40 = 120.
    p.EllipseRadius = 99;
    p.OreItaliche = p.OreBabilonesi = p.OreTemporali = p.OreCampanile = p.OreCrepuscolari = 1;
    p.Mezzore = p.Campana = 1;
    p.Equinozi = p.Solstizi = p.Altre = 0;
    p.Lemniscata_12 = 0;
    p.LemniscataHour = 15;
    p.LemniscataHalfHour = 1;
    p.Lemniscata_inv_prim = p.Lemniscata_est_aut = p.Lemniscata_tutte = 1;
    p.LReferenceTime = 2;
    p.LAdditionalMinutes = 30;
    p.DrawXyAxes = p.DrawSubstyle = p.DrawTriangle = p.ExtendLines = p.DrawReverseData = 1;
    p.Orizzonte = 0;
    p.ImageFile = "/home/u/wall.jpg";
    p.ActivateImage = 1;
    p.P1def = p.P2def = p.Cdef = 1;
    p.P1 = {1, 2};
    p.P2 = {3, 4};
    p.C = {5, 6};
    p.P1P2 = 12.5;
    p.AdditionalDate = 1;
    p.AdditionalDay = 24;
    p.AdditionalMonth = 12;
    p.LongitudeError = -2.5;
    p.Style_P1_x = 1;
    p.Style_P1_y = 2;
    p.Style_P1_z = 3;
    p.Style_P2_x = 4;
    p.Style_P2_y = 5;
    p.Style_P2_z = 6;
    p.Data1A12 = 0;
    p.Ellisse = 0;
    p.Rotazione = 7;
    p.XMinimo = 8;
    p.XMassimo = 9;
    p.YMinimo = 10.5;
    p.YMassimo = 11;
    p.CentroX = 12;
    p.CentroY = 13;
    // The accented letter exists in Windows-1252, so this name is stored without a
    // "PlaceName.UTF-8" value beside it. The tests that compare the key's names with
    // RegistryParameterNames() depend on that.
    p.PlaceName = "Citt\xC3\xA0 di prova";
    p.Ascendenti1 = p.Ascendenti2 = p.Eclittiche1 = p.Eclittiche2 = 1;
    p.LineeAzimut = p.LineeAltezza = 1;
    p.ShowRoofShadow = 1;
    // Five is accepted on loading, while the limits table shows that 6 is refused.
    p.RoofPoints = 5;
    // The three coordinates of a point differ, so swapped axes would show. Point 1, for example,
    // is {1.5, 2.5, 3.5}.
    for (int i = 0; i < 5; ++i) p.Roof[i] = {i + 0.5, i + 1.5, i + 2.5};
    p.TwilightAngle = -12;
    p.ReverseItalic = 1;
    p.BuildingImageFile = "b.png";
    p.BuildingP1def = p.BuildingP2def = p.BuildingCdef = 1;
    p.BuildingP1 = {7, 8};
    p.BuildingP2 = {9, 10};
    p.BuildingC = {11, 12};
    p.BuildingP1P2 = 3.5;
    p.ShowBuildingShadow = 1;
    // Ten points are accepted although the store keeps the coordinates of the first five. The
    // count therefore comes back as 10 while points 5 to 9 do not come back.
    p.BuildingPoints = 10;
    for (int i = 0; i < 10; ++i) p.Building[i] = {i + 0.25, i + 1.25, i + 2.25};
    p.BuildingCenter = {1, 2, 3};
    p.AmHoursOnly = 1;
    p.PmHoursOnly = 1;
    // The default is 1 and this is the last value in the stored order, so a 0 after loading over
    // the defaults proves that the reading went through to the end.
    p.MorningEvening = 0;
    // Not kept in the store:
    p.LReferenceTimeUsed = 1;
    p.DataSheetText[2] = "note";
    return p;
}

// The store's path is built from tmp, and members are initialised in declaration order and
// destroyed in reverse, so tmp has to be declared first. Key() asks the store for the parameters
// key on each call, and the tests use it to reach single values behind the save and load
// functions.
struct Fixture : ::testing::Test {
    TempFolder tmp;
    qreg::Store store{tmp / "registry.ini"};
    qreg::Key Key() { return *store.CreateKey(qreg::kParametersKey); }
};

using RegistryParameters = Fixture;

// Pins the published list of names at chosen places, mainly where one group of fields meets the
// next, and then checks that a save creates the values in that same order. The order matters
// because a load reads along it and stops at the first missing number.
TEST_F(RegistryParameters, NamesAndOrderOfThe197Values) {
    const auto names = RegistryParameterNames();
    ASSERT_EQ(names.size(), 197u);
    EXPECT_EQ(names[0], "DialType");
    EXPECT_EQ(names[1], "Latitude1");
    EXPECT_EQ(names[2], "Latitude2");
    EXPECT_EQ(names[names.size() - 1], "MorningEvening");
    // Gives the position of a name, or names.size() when it is absent. The checks of the form
    // at(a) + 1 == at(b) therefore fail if a is missing, since names.size() + 1 is no possible
    // position.
    auto at = [&](const std::string& n) {
        return std::find(names.begin(), names.end(), n) - names.begin();
    };
    EXPECT_EQ(at("LemniscataHour") + 1, at("LemniscataHalfHour"));
    EXPECT_EQ(at("Roof[0].X1") + 1, at("Roof[0].X2"));
    EXPECT_EQ(at("Roof[0].Z2") + 1, at("Roof[1].X1"));
    EXPECT_EQ(at("RoofPoints") + 1, at("Roof[0].X1"));
    EXPECT_EQ(at("Building[4].Z2") + 1, at("BuildingCenter.X1"));
    EXPECT_EQ(at("Building[5].X1"), static_cast<long>(names.size()));  // not kept
    EXPECT_EQ(at("EllipseRadius2") + 1, at("OreFrancesi"));
    EXPECT_EQ(at("Orizzonte") + 1, at("ImageFile"));
    EXPECT_EQ(at("C.y") + 1, at("P1P21"));
    EXPECT_EQ(at("CentroY2") + 1, at("PlaceName"));
    EXPECT_EQ(at("ReverseItalic") + 1, at("BuildingImageFile"));

    ASSERT_TRUE(SaveParametersToRegistry(Stored(), store));
    EXPECT_EQ(Key().ValueNames(), names);
}

// Each helper below does two jobs in one call: it puts a fresh value into the field of p and
// appends the expected name and raw bytes to the two lists. The sequence of calls is thus the
// expected order of the store. The parameters are saved but not loaded back here, so values beyond
// the reading limits, such as a RoofPoints above 100, do no harm.
TEST_F(RegistryParameters, EveryValueHoldsItsFieldInTheOrderOfTheList) {
    // The list of stored values written out by hand, each field given a value of its own, so
    // that a name written with another field's value, or out of its place, is caught.
    DialParameters p = DefaultParameters();
    std::vector<std::string> names;
    std::vector<std::string> data;  // what each value holds
    int n = 100;
    double x = 0.5;
    // Copies the four bytes as they lie in memory, so the expected data has the machine's own byte
    // order.
    auto dword = [](std::uint32_t v) { return std::string(reinterpret_cast<const char*>(&v), 4); };
    // The counter is raised before use, so no two integer fields get the same number, and a value
    // written from the wrong integer field differs from the expected bytes.
    auto I = [&](const std::string& name, int& f) {
        names.push_back(name);
        data.push_back(dword(static_cast<std::uint32_t>(f = ++n)));
    };
    // The expected number is taken back from the field through DialKindIndex rather than from n,
    // so it agrees with whatever kind DialKindOf returned for that n.
    auto K = [&](const std::string& name, DialKind& f) {
        names.push_back(name);
        f = DialKindOf(++n);
        data.push_back(dword(static_cast<std::uint32_t>(DialKindIndex(f))));
    };
    auto U = [&](const std::string& name, std::uint32_t& f) {
        names.push_back(name);
        data.push_back(dword(f = static_cast<std::uint32_t>(++n)));
    };
    // A double takes two names: suffix 1 for the low 32 bits and suffix 2 for the high 32 bits.
    // The first one, Latitude, gets 1.5, whose bits are 0x3FF8000000000000, so Latitude1 is
    // expected to hold 0 and Latitude2 0x3FF80000. memcpy reads the bits without breaking the
    // aliasing rules.
    auto D = [&](const std::string& name, double& f) {
        f = (x += 1);
        std::uint64_t bits;
        std::memcpy(&bits, &f, 8);
        names.push_back(name + "1");
        data.push_back(dword(static_cast<std::uint32_t>(bits)));
        names.push_back(name + "2");
        data.push_back(dword(static_cast<std::uint32_t>(bits >> 32)));
    };
    // The stored data of a text includes its terminating zero, so "Aosta" is expected as six
    // bytes. The texts used here are plain ASCII and have the same bytes in UTF-8 and
    // Windows-1252.
    auto T = [&](const std::string& name, std::string& f, const std::string& text) {
        f = text;
        names.push_back(name);
        data.push_back(text + '\0');
    };
    K("DialType", p.DialType);
    D("Latitude", p.Latitude);
    D("Longitude", p.Longitude);
    D("Declination", p.Declination);
    D("Inclination", p.Inclination);
    D("OrthoStileLength", p.OrthoStileLength);
    D("AssoStileLength", p.AssoStileLength);
    D("SubstileDistance", p.SubstileDistance);
    D("SubstileHeight", p.SubstileHeight);
    I("ReferenceTime", p.ReferenceTime);
    U("AdditionalMinutes", p.AdditionalMinutes);
    D("XMin", p.XMin);
    D("XMax", p.XMax);
    D("YMin", p.YMin);
    D("YMax", p.YMax);
    D("StyleLimitAngle", p.StyleLimitAngle);
    D("EllipseRadius", p.EllipseRadius);
    I("OreFrancesi", p.OreFrancesi);
    I("OreItaliche", p.OreItaliche);
    I("OreBabilonesi", p.OreBabilonesi);
    I("OreTemporali", p.OreTemporali);
    I("OreCampanile", p.OreCampanile);
    I("OreCrepuscolari", p.OreCrepuscolari);
    I("Mezzore", p.Mezzore);
    I("Campana", p.Campana);
    I("Equinozi", p.Equinozi);
    I("Solstizi", p.Solstizi);
    I("Altre", p.Altre);
    I("Lemniscata_12", p.Lemniscata_12);
    I("LemniscataHour", p.LemniscataHour);
    I("LemniscataHalfHour", p.LemniscataHalfHour);
    I("Lemniscata_inv_prim", p.Lemniscata_inv_prim);
    I("Lemniscata_est_aut", p.Lemniscata_est_aut);
    I("Lemniscata_tutte", p.Lemniscata_tutte);
    I("LReferenceTime", p.LReferenceTime);
    U("LAdditionalMinutes", p.LAdditionalMinutes);
    I("DrawXyAxes", p.DrawXyAxes);
    I("DrawSubstyle", p.DrawSubstyle);
    I("DrawTriangle", p.DrawTriangle);
    I("ExtendLines", p.ExtendLines);
    I("DrawReverseData", p.DrawReverseData);
    I("Orizzonte", p.Orizzonte);
    T("ImageFile", p.ImageFile, "wall.bmp");
    I("ActivateImage", p.ActivateImage);
    I("P1def", p.P1def);
    I("P2def", p.P2def);
    I("Cdef", p.Cdef);
    I("P1.x", p.P1.x);
    I("P1.y", p.P1.y);
    I("P2.x", p.P2.x);
    I("P2.y", p.P2.y);
    I("C.x", p.C.x);
    I("C.y", p.C.y);
    D("P1P2", p.P1P2);
    I("AdditionalDate", p.AdditionalDate);
    I("AdditionalDay", p.AdditionalDay);
    I("AdditionalMonth", p.AdditionalMonth);
    D("LongitudeError", p.LongitudeError);
    D("Style_P1_x", p.Style_P1_x);
    D("Style_P1_y", p.Style_P1_y);
    D("Style_P1_z", p.Style_P1_z);
    D("Style_P2_x", p.Style_P2_x);
    D("Style_P2_y", p.Style_P2_y);
    D("Style_P2_z", p.Style_P2_z);
    I("Data1A12", p.Data1A12);
    I("Ellisse", p.Ellisse);
    D("Rotazione", p.Rotazione);
    D("XMinimo", p.XMinimo);
    D("XMassimo", p.XMassimo);
    D("YMinimo", p.YMinimo);
    D("YMassimo", p.YMassimo);
    D("CentroX", p.CentroX);
    D("CentroY", p.CentroY);
    T("PlaceName", p.PlaceName, "Aosta");
    I("Ascendenti1", p.Ascendenti1);
    I("Ascendenti2", p.Ascendenti2);
    I("Eclittiche1", p.Eclittiche1);
    I("Eclittiche2", p.Eclittiche2);
    I("LineeAzimut", p.LineeAzimut);
    I("LineeAltezza", p.LineeAltezza);
    I("ShowRoofShadow", p.ShowRoofShadow);
    I("RoofPoints", p.RoofPoints);
    // Character 5 of "Roof[0]" is the digit, which selects the point that belongs to the name.
    for (const char* r : {"Roof[0]", "Roof[1]", "Roof[2]", "Roof[3]", "Roof[4]"}) {
        SpacePoint& s = p.Roof[static_cast<std::size_t>(r[5] - '0')];
        D(std::string(r) + ".X", s.X);
        D(std::string(r) + ".Y", s.Y);
        D(std::string(r) + ".Z", s.Z);
    }
    D("TwilightAngle", p.TwilightAngle);
    I("ReverseItalic", p.ReverseItalic);
    T("BuildingImageFile", p.BuildingImageFile, "house.png");
    I("BuildingP1def", p.BuildingP1def);
    I("BuildingP2def", p.BuildingP2def);
    I("BuildingCdef", p.BuildingCdef);
    I("BuildingP1.x", p.BuildingP1.x);
    I("BuildingP1.y", p.BuildingP1.y);
    I("BuildingP2.x", p.BuildingP2.x);
    I("BuildingP2.y", p.BuildingP2.y);
    I("BuildingC.x", p.BuildingC.x);
    I("BuildingC.y", p.BuildingC.y);
    D("BuildingP1P2", p.BuildingP1P2);
    I("ShowBuildingShadow", p.ShowBuildingShadow);
    I("BuildingPoints", p.BuildingPoints);
    // The loop ends at Building[4] because the later points have no values in the store. In these
    // longer names the digit is character 9.
    for (const char* r : {"Building[0]", "Building[1]", "Building[2]", "Building[3]",
                          "Building[4]"}) {
        SpacePoint& s = p.Building[static_cast<std::size_t>(r[9] - '0')];
        D(std::string(r) + ".X", s.X);
        D(std::string(r) + ".Y", s.Y);
        D(std::string(r) + ".Z", s.Z);
    }
    D("BuildingCenter.X", p.BuildingCenter.X);
    D("BuildingCenter.Y", p.BuildingCenter.Y);
    D("BuildingCenter.Z", p.BuildingCenter.Z);
    I("AmHoursOnly", p.AmHoursOnly);
    I("PmHoursOnly", p.PmHoursOnly);
    I("MorningEvening", p.MorningEvening);
    // The 64 doubles give 128 names, and the 66 single numbers and 3 texts give the other 69.
    ASSERT_EQ(names.size(), 197u);

    EXPECT_EQ(RegistryParameterNames(), names);
    ASSERT_TRUE(SaveParametersToRegistry(p, store));
    ASSERT_EQ(Key().ValueNames(), names);
    // The data is compared as raw bytes, so a wrong width, byte order or missing terminator shows
    // as well as a wrong number. The name is printed with a failure because the position alone
    // says little.
    for (std::size_t k = 0; k < names.size(); ++k) {
        std::string stored;
        ASSERT_TRUE(Key().ReadData(names[k], stored)) << names[k];
        EXPECT_EQ(stored, data[k]) << names[k];
    }
}

TEST_F(RegistryParameters, DoublesAreStoredAsTheirTwoHalves) {
    DialParameters p = DefaultParameters();
    p.EllipseRadius = 10.0;
    ASSERT_TRUE(SaveParametersToRegistry(p, store));
    // The starting values differ from the expected halves, so a read that leaves its argument
    // untouched cannot pass.
    std::uint32_t low = 1, high = 0;
    EXPECT_TRUE(Key().ReadDword("EllipseRadius1", low));
    EXPECT_TRUE(Key().ReadDword("EllipseRadius2", high));
    EXPECT_EQ(low, 0u);
    // 10.0 is 1.25 * 2^3, with the bits 0x4024000000000000: the upper half carries sign, exponent
    // and leading fraction, and the lower half is zero.
    EXPECT_EQ(high, 0x40240000u);
}

TEST_F(RegistryParameters, StoredValuesReadBackOverTheDefaults) {
    const DialParameters saved = Stored();
    ASSERT_TRUE(SaveParametersToRegistry(saved, store));
    // The second store reads the same file, so the changes have to be written out first. This
    // makes the test cover the file form too and not just the values in memory.
    ASSERT_TRUE(store.Commit());
    qreg::Store again(tmp / "registry.ini");
    DialParameters p = DefaultParameters();
    EXPECT_TRUE(LoadParametersFromRegistry(p, again));
    DialParameters expected = saved;
    // What the store does not keep stays as it was.
    expected.LReferenceTimeUsed = 0;
    expected.DataSheetText[2].clear();
    // Points 5 to 9 have no values in the store, so after loading over the defaults they are zero,
    // although BuildingPoints still says 10.
    for (int i = 5; i < 10; ++i) expected.Building[i] = {0, 0, 0};
    EXPECT_EQ(DumpParameters(p), DumpParameters(expected));
}

TEST_F(RegistryParameters, MissingKeyReadsNothing) {
    DialParameters p = DefaultParameters();
    // Nothing has been saved and Key() is not called beforehand, so no parameters key has been
    // made in this store. The load reports failure and leaves the parameters at their defaults.
    EXPECT_FALSE(LoadParametersFromRegistry(p, store));
    EXPECT_EQ(DumpParameters(p), DumpParameters(DefaultParameters()));
}

TEST_F(RegistryParameters, ReadingStopsAtAMissingValue) {
    ASSERT_TRUE(SaveParametersToRegistry(Stored(), store));
    // The values before this one in the list are still there and are taken; those after it are
    // present in the store as well but must not be read.
    ASSERT_TRUE(Key().DeleteValue("OreCampanile"));
    DialParameters p = DefaultParameters();
    EXPECT_FALSE(LoadParametersFromRegistry(p, store));
    EXPECT_EQ(p.OreTemporali, 1);
    EXPECT_EQ(p.EllipseRadius, 99);
    // Stored() has 1 for this field and for OreCrepuscolari, so the zeros are the defaults that
    // remained. MorningEvening likewise stays at 1 instead of the stored 0.
    EXPECT_EQ(p.OreCampanile, 0);
    EXPECT_EQ(p.OreCrepuscolari, 0);
    EXPECT_EQ(p.MorningEvening, 1);
    EXPECT_EQ(p.PlaceName, "");
}

TEST_F(RegistryParameters, MissingHalfOfADoubleStopsThere) {
    ASSERT_TRUE(SaveParametersToRegistry(Stored(), store));
    // The low half, Roof[1].Y1, is still in the store. A double is taken only with both halves, so
    // Y keeps its default 0 instead of becoming a mixture, while X, which comes before it, is
    // already 1.5.
    ASSERT_TRUE(Key().DeleteValue("Roof[1].Y2"));
    DialParameters p = DefaultParameters();
    EXPECT_FALSE(LoadParametersFromRegistry(p, store));
    EXPECT_EQ(p.Roof[1].X, 1.5);
    EXPECT_EQ(p.Roof[1].Y, 0);
    // The default of -6 remains, not the stored -12, since this value follows the gap.
    EXPECT_EQ(p.TwilightAngle, -6);
}

// Two kinds of missing value do not end the reading, unlike a missing OreCampanile: the lemniscate
// hour with its half hour, and a text. Lemniscata_tutte and MorningEvening lie after the gaps and
// still get their stored values.
TEST_F(RegistryParameters, EarlierVersionsWithoutTheLemniscateHourGoOn) {
    ASSERT_TRUE(SaveParametersToRegistry(Stored(), store));
    ASSERT_TRUE(Key().DeleteValue("LemniscataHour"));
    ASSERT_TRUE(Key().DeleteValue("LemniscataHalfHour"));
    ASSERT_TRUE(Key().DeleteValue("PlaceName"));
    DialParameters p = DefaultParameters();
    // These differ from both the stored values and the expected results, so the test shows that a
    // missing hour is set to 12, a missing half hour to 0 and a missing name to empty, rather than
    // being left as the caller had them.
    p.LemniscataHour = 5;
    p.LemniscataHalfHour = 1;
    p.PlaceName = "old";
    LoadParametersFromRegistry(p, store);
    EXPECT_EQ(p.LemniscataHour, 12);
    EXPECT_EQ(p.LemniscataHalfHour, 0);
    EXPECT_EQ(p.PlaceName, "");
    EXPECT_EQ(p.Lemniscata_tutte, 1);
    EXPECT_EQ(p.MorningEvening, 0);
}

TEST_F(RegistryParameters, SingleThreadDialTypeIsTaken) {
    DialParameters saved = Stored();
    saved.DialType = DialKind::SingleThread;
    ASSERT_TRUE(SaveParametersToRegistry(saved, store));
    DialParameters p = DefaultParameters();
    EXPECT_TRUE(LoadParametersFromRegistry(p, store));
    EXPECT_EQ(p.DialType, DialKind::SingleThread);
    EXPECT_EQ(p.Latitude, 41.9);
}

TEST_F(RegistryParameters, EllipseRadiusNotAboveZeroBecomesThreeStyleLengths) {
    DialParameters saved = Stored();
    saved.EllipseRadius = 0;
    saved.OrthoStileLength = 40;
    ASSERT_TRUE(SaveParametersToRegistry(saved, store));
    DialParameters p = DefaultParameters();
    LoadParametersFromRegistry(p, store);
    // Three times the stored OrthoStileLength: 3 * 40 = 120. The length precedes the radius in the
    // list, so it has been read by the time the radius is replaced.
    EXPECT_EQ(p.EllipseRadius, 120);
}

// One row of the limits table. The change is a plain function pointer, so the lambdas in the table
// must not capture anything.
struct BadStored {
    const char* what;
    void (*set)(DialParameters&);
    const char* field;  // DumpParameters line that keeps its default
};

class RegistryLimits : public Fixture, public ::testing::WithParamInterface<BadStored> {};

// A value outside its limits is treated differently from a missing one: the field keeps its
// default, the load still returns true, and the later values are read. The test compares one line
// of the dumped parameters, which lets a single body check fields of different types by name.
TEST_P(RegistryLimits, ValueOutsideItsLimitsKeepsTheDefaultAndReadingGoesOn) {
    DialParameters saved = Stored();
    GetParam().set(saved);
    ASSERT_TRUE(SaveParametersToRegistry(saved, store));
    DialParameters p = DefaultParameters();
    EXPECT_TRUE(LoadParametersFromRegistry(p, store));
    // The newline in front and the equals sign behind make the match exact. Without the newline
    // "ReferenceTime" could match inside "LReferenceTime", and without the sign "XMin" could match
    // "XMinimo". The dumps get a newline in front so that their first line can be found too.
    const std::string field = std::string("\n") + GetParam().field + "=";
    const std::string got = "\n" + DumpParameters(p);
    const std::string def = "\n" + DumpParameters(DefaultParameters());
    // Cuts out the text from the newline before the field up to the next one; the search for the
    // end starts at at + 1 to step over the newline it begins with. A field name that the dump
    // lacks makes substr throw, so a misspelt row fails instead of comparing nothing.
    auto line = [&](const std::string& dump) {
        const auto at = dump.find(field);
        return dump.substr(at, dump.find('\n', at + 1) - at);
    };
    EXPECT_EQ(line(got), line(def));
    EXPECT_EQ(p.MorningEvening, 0);  // read on to the end
    EXPECT_EQ(p.PlaceName, saved.PlaceName);
}

// Each change is made to Stored(), so the rest of the window there decides the window rows: XMin =
// 300 lies above the stored XMax of 210, and both bounds then keep their defaults, which is why
// two rows make the same change and look at different fields. Setting YMax equal to YMin shows
// that an empty window is refused as well. The counts 6 and 11 are one above the 5 and 10 that
// Stored() brings back.
INSTANTIATE_TEST_SUITE_P(
    Stored, RegistryLimits,
    ::testing::Values(
        BadStored{"latitude", [](DialParameters& p) { p.Latitude = 100; }, "Latitude"},
        BadStored{"type", [](DialParameters& p) { p.DialType = DialKindOf(15); }, "DialType"},
        BadStored{"zone", [](DialParameters& p) { p.ReferenceTime = 13; }, "ReferenceTime"},
        BadStored{"style", [](DialParameters& p) { p.OrthoStileLength = -1; }, "OrthoStileLength"},
        BadStored{"window x", [](DialParameters& p) { p.XMin = 300; }, "XMin"},
        BadStored{"window x max", [](DialParameters& p) { p.XMin = 300; }, "XMax"},
        BadStored{"window y", [](DialParameters& p) { p.YMax = p.YMin; }, "YMax"},
        BadStored{"roof", [](DialParameters& p) { p.RoofPoints = 6; }, "RoofPoints"},
        BadStored{"building", [](DialParameters& p) { p.BuildingPoints = 11; }, "BuildingPoints"},
        // Values the computation and the drawing would overflow on.
        BadStored{"inclination", [](DialParameters& p) { p.Inclination = -3e9; }, "Inclination"},
        BadStored{"inclination -inf", [](DialParameters& p) { p.Inclination = -HUGE_VAL; }, "Inclination"},
        BadStored{"lemniscate zone", [](DialParameters& p) { p.LReferenceTime = INT_MAX; }, "LReferenceTime"},
        BadStored{"lemniscate hour", [](DialParameters& p) { p.LemniscataHour = INT_MAX; }, "LemniscataHour"},
        BadStored{"window y inf", [](DialParameters& p) { p.YMax = HUGE_VAL; }, "YMax"},
        BadStored{"window y -inf", [](DialParameters& p) { p.YMin = -HUGE_VAL; }, "YMin"},
        BadStored{"style inf", [](DialParameters& p) { p.OrthoStileLength = HUGE_VAL; }, "OrthoStileLength"}));

// A picture path longer than the 100-byte buffer of earlier versions comes back whole (they
// read it empty), and so does a place name of 50 letters.
TEST_F(RegistryParameters, TextsBeyondTheOldBuffersComeBack) {
    DialParameters saved = Stored();
    saved.PlaceName = std::string(50, 'n');
    saved.ImageFile = std::string(100, 'i');
    ASSERT_TRUE(SaveParametersToRegistry(saved, store));
    DialParameters p = DefaultParameters();
    // A text that differs from the stored one and is not empty, so the final check tells a path
    // that was read from one that was left alone or cleared.
    p.ImageFile = "previous";
    EXPECT_TRUE(LoadParametersFromRegistry(p, store));
    EXPECT_EQ(p.PlaceName, std::string(50, 'n'));
    EXPECT_EQ(p.ImageFile, std::string(100, 'i'));
    EXPECT_EQ(p.ActivateImage, 1);
}

// `text` written `times` over.
std::string Times(std::size_t times, const std::string& text) {
    // The count constructor of std::string repeats a single byte, so letters of several UTF-8
    // bytes are repeated here as whole strings. Zero times gives an empty string.
    std::string out;
    for (std::size_t i = 0; i < times; ++i) out += text;
    return out;
}

const std::string kCz = "\xC4\x8C";  // Č, which Windows-1252 lacks
// The literals are split before "belsk" and "dy" because a hex escape takes in all the hex digits
// that follow it, and b, e and d are such digits.
const std::string kPangram =          // 38 letters, 53 bytes
    "P\xC5\x99\xC3\xADli\xC5\xA1 \xC5\xBElu\xC5\xA5ou\xC4\x8Dk\xC3\xBD k\xC5\xAF\xC5\x88 "
    "\xC3\xBAp\xC4\x9Bl \xC4\x8F\xC3\xA1" "belsk\xC3\xA9 \xC3\xB3" "dy";
// Windows-1252 uses one byte a letter, so the 53 bytes shrink to 38. The letters í, š, ž, ý, ú, á,
// é and ó have a code there and keep it, for example š as 9A; the seven others become one '?'
// each.
const std::string kPangramStored =
    "P?\xEDli\x9A \x9Elu?ou?k\xFD k?? \xFAp?l ?\xE1" "belsk\xE9 \xF3" "dy";
// A picture path of 100 characters: "/home/jiří/" and 85 x "č" before ".jpg".
const std::string kPicture = "/home/ji\xC5\x99\xC3\xAD/" + Times(85, "\xC4\x8D") + ".jpg";
// One byte for each of the 100 characters: ř turns into '?', í into ED, and the 85 letters č into
// 85 question marks.
const std::string kPictureStored = "/home/ji?\xED/" + std::string(85, '?') + ".jpg";

// A text is stored in Windows-1252 in the value of its own name, as every earlier version stored
// it ('?' for a letter the code page lacks); when that value alone would read back as something
// else, "<name>.UTF-8" beside it holds the text. Every text the parameters sheet takes (a place
// name of up to 50 characters), a picture path, and every text a project file holds (up to
// 4096 characters) comes back whole.
struct StoredTextCase {
    // The member pointer picks the field in memory and the name picks its value in the store, so
    // the same test body serves the place name and both picture paths.
    const char* what;
    std::string DialParameters::*field;
    const char* name;
    std::string text;    // in memory (UTF-8)
    std::string stored;  // the value's data without its terminating zero
    bool whole;          // whether "<name>.UTF-8" holds the text
};

// GoogleTest finds this overload by argument lookup and prints the short name of the row;
// otherwise it would show the object's bytes.
void PrintTo(const StoredTextCase& c, std::ostream* os) { *os << c.what; }

class RegistryText : public Fixture, public ::testing::WithParamInterface<StoredTextCase> {};

TEST_P(RegistryText, IsWindows1252WhenThatHoldsItAndComesBackWhole) {
    const StoredTextCase& c = GetParam();
    // The texts in Stored() fit Windows-1252, so the field under test is the one that can add a
    // ".UTF-8" value to the key.
    DialParameters saved = Stored();
    saved.*c.field = c.text;
    ASSERT_TRUE(SaveParametersToRegistry(saved, store));
    std::string data;
    ASSERT_TRUE(Key().ReadData(c.name, data));
    EXPECT_EQ(data, c.stored + '\0');
    const std::string wholeName = std::string(c.name) + ".UTF-8";
    std::vector<std::string> names = RegistryParameterNames();
    if (c.whole) {
        ASSERT_TRUE(Key().ReadData(wholeName, data));
        EXPECT_EQ(data, c.text + '\0');
        // The whole text must stand directly after the value it belongs to, and all the other
        // names keep their order. When no whole text is expected the list stays unchanged, so an
        // unneeded ".UTF-8" value fails the comparison below.
        names.insert(std::find(names.begin(), names.end(), c.name) + 1, wholeName);
    }
    // A Windows-1252 text leaves the key as it always was: its values, in their order.
    EXPECT_EQ(Key().ValueNames(), names);

    ASSERT_TRUE(store.Commit());
    qreg::Store again(tmp / "registry.ini");
    DialParameters p = DefaultParameters();
    EXPECT_TRUE(LoadParametersFromRegistry(p, again));
    EXPECT_EQ(p.*c.field, c.text);
}

// A whole text is expected when the stored bytes alone would read back differently. "Ã¨" is stored
// as C3 A8, which is also UTF-8 for è, a letter Windows-1252 has, so the bytes still read as
// Windows-1252 and nothing is added. "ÄŒ" becomes C4 8C, UTF-8 for Č, which Windows-1252 lacks; it
// would read as Č, so the text goes beside it. In the cut row the lone C5 at the end makes the
// bytes malformed UTF-8, and they read as Windows-1252 again.
INSTANTIATE_TEST_SUITE_P(
    Stored, RegistryText,
    ::testing::Values(
        StoredTextCase{"Ascii", &DialParameters::PlaceName, "PlaceName", "Aosta", "Aosta", false},
        StoredTextCase{"Windows1252", &DialParameters::PlaceName, "PlaceName", "Forl\xC3\xAC \xE2\x82\xAC \xC5\xA0",
                       "Forl\xEC \x80 \x8A", false},
        StoredTextCase{"Czech", &DialParameters::PlaceName, "PlaceName", "Plze\xC5\x88 \xC4\x8C" "ech",
                       "Plze? ?ech", true},
        // Windows-1252 bytes that happen to read as UTF-8 of letters it holds
        StoredTextCase{"LooksLikeUtf8", &DialParameters::PlaceName, "PlaceName", "\xC3\x83\xC2\xA8", "\xC3\xA8", false},
        // ... and of letters it lacks (KrČ Hof Š): the value keeps its bytes, the text is beside it
        StoredTextCase{"LooksLikeCzechUtf8", &DialParameters::PlaceName, "PlaceName",
                       "Kr\xC3\x84\xC5\x92 Hof \xC3\x85\xC2\xA0", "Kr\xC4\x8C Hof \xC5\xA0", true},
        StoredTextCase{"LooksLikeCzechUtf8Cut", &DialParameters::PlaceName, "PlaceName",
                       "Kr\xC3\x84\xC5\x92 Hof \xC3\x85", "Kr\xC4\x8C Hof \xC5", false},
        // Accents written apart: the value holds the code page's letter, the text is beside it
        StoredTextCase{"Decomposed", &DialParameters::PlaceName, "PlaceName", "Forli\xCC\x80", "Forl\xEC", true},
        StoredTextCase{"Pangram", &DialParameters::PlaceName, "PlaceName", kPangram, kPangramStored, true},
        StoredTextCase{"Czech25", &DialParameters::PlaceName, "PlaceName", Times(25, kCz), std::string(25, '?'), true},
        StoredTextCase{"Czech24AndA", &DialParameters::PlaceName, "PlaceName", Times(24, kCz) + "a",
                       std::string(24, '?') + "a", true},
        // The longest names the sheet takes: 50 characters.
        StoredTextCase{"Longest", &DialParameters::PlaceName, "PlaceName", Times(50, "\xC3\xA8"),
                       std::string(50, '\xE8'), false},
        StoredTextCase{"LongestCzech", &DialParameters::PlaceName, "PlaceName", Times(50, kCz), std::string(50, '?'),
                       true},
        StoredTextCase{"LongestBeyondU+FFFF", &DialParameters::PlaceName, "PlaceName", Times(50, "\xF0\x9D\x84\x9E"),
                       std::string(50, '?'), true},
        StoredTextCase{"Picture", &DialParameters::ImageFile, "ImageFile", kPicture, kPictureStored, true},
        StoredTextCase{"BuildingPicture", &DialParameters::BuildingImageFile, "BuildingImageFile", kPicture,
                       kPictureStored, true},
        // The longest texts a project file holds, which an opened project brings.
        StoredTextCase{"ProjectPlaceName", &DialParameters::PlaceName, "PlaceName",
                       Times(qdl::kMaxPlaceNameLength, kCz), std::string(qdl::kMaxPlaceNameLength, '?'), true},
        StoredTextCase{"LongestPicture", &DialParameters::ImageFile, "ImageFile",
                       Times(qdl::kMaxFileNameLength, "\xC3\xA8"), std::string(qdl::kMaxFileNameLength, '\xE8'), false},
        StoredTextCase{"Empty", &DialParameters::PlaceName, "PlaceName", "", "", false}));

TEST_F(RegistryParameters, AWindows1252TextTakesAwayTheWholeTextBesideIt) {
    DialParameters saved = Stored();
    saved.PlaceName = kPangram;
    // This first save puts "PlaceName.UTF-8" into the key, since the pangram has letters
    // Windows-1252 lacks. The second save has to remove it, or the key would keep a name that is
    // not in the list.
    ASSERT_TRUE(SaveParametersToRegistry(saved, store));
    saved.PlaceName = "Aosta";
    ASSERT_TRUE(SaveParametersToRegistry(saved, store));
    EXPECT_EQ(Key().ValueNames(), RegistryParameterNames());
    DialParameters p = DefaultParameters();
    EXPECT_TRUE(LoadParametersFromRegistry(p, store));
    EXPECT_EQ(p.PlaceName, "Aosta");
}

TEST_F(RegistryParameters, TextsLongerThanTheirLimitReadEmpty) {
    DialParameters saved = Stored();
    // One character beyond the limit. The limit counts characters and not bytes, as the text table
    // has a name of exactly kMaxPlaceNameLength two-byte letters that comes back whole. Saving
    // does not refuse the longer text; the limit takes effect on loading.
    saved.PlaceName = Times(qdl::kMaxPlaceNameLength + 1, kCz);
    saved.ImageFile = Times(qdl::kMaxFileNameLength + 1, kCz);
    saved.BuildingImageFile = std::string(qdl::kMaxFileNameLength + 1, 'b');
    ASSERT_TRUE(SaveParametersToRegistry(saved, store));
    // Starting from Stored() gives the three texts a content, so their being empty afterwards
    // shows that the load cleared them.
    DialParameters p = Stored();
    EXPECT_FALSE(LoadParametersFromRegistry(p, store));
    EXPECT_EQ(p.PlaceName, "");
    EXPECT_EQ(p.ImageFile, "");
    // This value follows the other two in the list, so its clearing also shows that an overlong
    // text does not end the reading, although it makes the load return false.
    EXPECT_EQ(p.BuildingImageFile, "");
    EXPECT_EQ(p.MorningEvening, 0);  // and the reading went on
}

// Values as earlier versions left them. The version before this one stored a text Windows-1252
// cannot hold in UTF-8 in the value itself, unmarked: a value whose bytes are well-formed UTF-8
// with a letter Windows-1252 lacks reads as UTF-8, also when an older version stored those bytes
// as Windows-1252 ("KrÄŒ Hof Å" reads "KrČ Hof Š"). A whole text beside a value that a version
// which does not know it has written since is not taken.
struct EarlierCase {
    // One row of values written straight into the store. A null whole means that no
    // "PlaceName.UTF-8" is written, and read is the UTF-8 text expected in memory.
    const char* what;
    std::string stored;  // "PlaceName"
    const char* whole;   // "PlaceName.UTF-8", or none
    std::string read;
};

// Prints the row's short name in test messages, as for StoredTextCase.
void PrintTo(const EarlierCase& c, std::ostream* os) { *os << c.what; }

class RegistryEarlierText : public Fixture, public ::testing::WithParamInterface<EarlierCase> {};

TEST_P(RegistryEarlierText, ReadsAsItWasMeant) {
    const EarlierCase& c = GetParam();
    // A full save comes first so that all the other values exist and the reading can reach
    // MorningEvening. The name saved here fits Windows-1252 and leaves no whole text behind, so a
    // row with a null whole really has none.
    ASSERT_TRUE(SaveParametersToRegistry(Stored(), store));
    ASSERT_TRUE(Key().WriteText("PlaceName", c.stored));
    if (c.whole) {
        ASSERT_TRUE(Key().WriteText("PlaceName.UTF-8", c.whole));
    }
    DialParameters p = DefaultParameters();
    LoadParametersFromRegistry(p, store);
    EXPECT_EQ(p.PlaceName, c.read);
    EXPECT_EQ(p.MorningEvening, 0);  // read on to the end
}

// A whole text counts only if its Windows-1252 form matches the value beside it. "Plzeň" gives
// "Plze?", which is not "Aosta", so the value wins. For "Forli" with a separate grave accent two
// forms are accepted: the single letter EC that a save writes now, and "Forli?", where the accent
// was converted on its own. A lone E0 at the end of a value is malformed UTF-8 and therefore reads
// as à.
INSTANTIATE_TEST_SUITE_P(
    Stored, RegistryEarlierText,
    ::testing::Values(EarlierCase{"Windows1252", "Citt\xE0", nullptr, "Citt\xC3\xA0"},
                      EarlierCase{"Utf8", "Plze\xC5\x88", nullptr, "Plze\xC5\x88"},
                      EarlierCase{"Utf8Pangram", kPangram, nullptr, kPangram},
                      EarlierCase{"Utf8Longest", Times(50, kCz), nullptr, Times(50, kCz)},
                      EarlierCase{"Utf8Longer", Times(qdl::kMaxPlaceNameLength + 1, kCz), nullptr, ""},
                      EarlierCase{"Windows1252LikeUtf8", "Kr\xC4\x8C Hof \xC5\xA0", nullptr,
                                  "Kr\xC4\x8C Hof \xC5\xA0"},
                      EarlierCase{"Windows1252OverWhole", "Aosta", "Plze\xC5\x88", "Aosta"},
                      EarlierCase{"Utf8OverWhole", "Brno \xC4\x8C", "Plze\xC5\x88", "Brno \xC4\x8C"},
                      // Earlier versions converted an accent written apart as a character of its own.
                      EarlierCase{"DecomposedAsEarlier", "Forli?", "Forli\xCC\x80", "Forli\xCC\x80"}));

// A whole text beside the value that is not well-formed UTF-8 (a file damaged or edited by hand)
// is not taken, even when its Windows-1252 form is the value: the value's own text is read.
INSTANTIATE_TEST_SUITE_P(
    MalformedWhole, RegistryEarlierText,
    ::testing::Values(EarlierCase{"CutTwoBytes", "Forl?", "Forl\xC3", "Forl?"},
                      EarlierCase{"CutThreeBytes", "Caf??", "Caf\xE2\x82", "Caf??"},
                      EarlierCase{"CutFourBytes", "a???", "a\xF0\x9D\x84", "a???"},
                      EarlierCase{"CutBeforeText", "Plze?n", "Plze\xC5n", "Plze?n"},
                      EarlierCase{"OverlongSlash", "a??b", "a\xC0\xAF" "b", "a??b"},
                      EarlierCase{"OverlongThreeBytes", "???", "\xE0\x80\xAF", "???"},
                      EarlierCase{"Surrogate", "Brno ???", "Brno \xED\xA0\x80", "Brno ???"},
                      EarlierCase{"StrayContinuation", "Brno ?", "Brno \x80", "Brno ?"},
                      EarlierCase{"BytesFEFF", "Ko??n", "Ko\xFE\xFFn", "Ko??n"},
                      EarlierCase{"BeyondLastCodePoint", "????", "\xF4\x90\x80\x80", "????"},
                      EarlierCase{"WellFormed", "Plze?", "Plze\xC5\x88", "Plze\xC5\x88"}));

TEST_F(RegistryParameters, WritingStopsAtTheFirstNumberThatCannotBeWritten) {
    // Three value writes succeed, DialType and the two halves of Latitude, and the fourth,
    // Longitude1, fails. The save returns false without trying the remaining values, and what was
    // already written stays in the key.
    store.FailWritesAfter(3);
    EXPECT_FALSE(SaveParametersToRegistry(Stored(), store));
    EXPECT_EQ(Key().ValueNames(),
              (std::vector<std::string>{"DialType", "Latitude1", "Latitude2"}));
}

}  // namespace
