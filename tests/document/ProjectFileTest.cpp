/*
 * Pins down the binary project format by comparing the encoder and decoder with bytes put together
 * by hand. Two tests fix the full layout; others go through round trips, files of earlier
 * versions, value limits, text forms, and cut or damaged files. Most tests encode a record from
 * Unusual(), whose fields differ from the defaults, and decode it into one from Stale(), whose
 * preset values reveal fields the reader leaves alone. Whole records are compared through their
 * text dump, and since LongitudeError isn't in the stream it has to be copied across first.
 */
#include "document/ProjectFile.h"
#include "platform/files/AtomicFile.h"
#include "tests/document/ProjectBytes.h"
#include "tests/document/fuzz/CheckProjectBytes.h"

#include <climits>
#include <cmath>
#include <gtest/gtest.h>
#include <limits>
#include "TestPaths.h"

namespace {

using qdl::DecodeProject;
using qdl::EncodeProject;
using qdl::ReadStatus;

// A project in which every field differs from its default and from its row's fallback.
DialParameters Unusual() {
    // Starting from the defaults, the macro visits each listed field and gives it the next value
    // of a running counter, after which the fields with limits are overwritten. A field added to
    // the list is thereby covered without a change here, unless the reader checks its range.
    DialParameters p = DefaultParameters();
    int n = 2;
    double d = 1.25;
#define QUADRELIO_SET(name) Set(p.name, n, d);
    // The branch is chosen by the field's type at compile time. That is required, not a matter of
    // taste: in a plain if, assigning a number to a text or a point would have to compile for
    // every type.
    auto Set = [](auto& field, int& i, double& x) {
        using T = std::decay_t<decltype(field)>;
        // Integers count up from 2, and doubles step by 0.5 from 1.25, so the first double is
        // 1.75. Points take several steps; braces fix the order from left to right, so a pixel
        // point met at 2 becomes {2, -3}.
        if constexpr (std::is_same_v<T, int>) field = i++;
        else if constexpr (std::is_same_v<T, DialKind>) field = DialKindOf(i++);
        else if constexpr (std::is_same_v<T, std::uint32_t>) field = static_cast<std::uint32_t>(i++);
        else if constexpr (std::is_same_v<T, double>) field = (x += 0.5);
        else if constexpr (std::is_same_v<T, PixelPoint>) field = {i++, -(i++)};
        else if constexpr (std::is_same_v<T, SpacePoint>) field = {x += 1, -(x += 1), x += 1};
        else if constexpr (std::is_same_v<T, std::string>) field = "t" + std::to_string(i++) + "\xC3\xA8";  // è
        else
            for (auto& e : field) {
                if constexpr (std::is_same_v<std::decay_t<decltype(e)>, SpacePoint>)
                    e = {x += 1, -(x += 1), x += 1};
                else
                    e = "text \xC3\xA0 " + std::to_string(i++);  // à
            }
    };
    QUADRELIO_PARAMETER_FIELDS(QUADRELIO_SET)
#undef QUADRELIO_SET
    // Keep the checked fields within their limits.
    p.DialType = DialKind::SingleThread;
    p.Latitude = 44.5;
    p.Longitude = -11.25;
    p.Declination = 12.75;
    // The expected fallbacks of the version tests are derived from this length: 94.5 is three
    // times 31.5. Changing it means changing them.
    p.OrthoStileLength = 31.5;
    p.SubstileDistance = -12.5;
    p.SubstileHeight = 40.25;
    // Differs from the lemniscate's zone on the next line, so a test can see when an old file
    // takes the dial's zone for both.
    p.ReferenceTime = 1;
    p.LReferenceTime = -3;
    p.LemniscataHour = 7;
    p.Inclination = 80.5;
    p.XMin = -100.5;
    p.XMax = 120.25;
    p.YMin = -40.75;
    p.YMax = 99.5;
    p.RoofPoints = 4;
    p.BuildingPoints = 9;
    p.AdditionalDay = 29;
    p.AdditionalMonth = 2;
    p.ActivateImage = 1;
    return p;
}

// A record for reading into: values that no stream or default gives.
DialParameters Stale() {
    DialParameters p;
    // Files that predate these points leave them untouched, and the version tests look for exactly
    // these numbers to prove it.
    p.C = {-77, -78};
    p.BuildingC = {-79, -80};
    p.LongitudeError = 3.5;
    return p;
}

// The size is asserted after each group, so a mistake in the hand-built bytes shows up near its
// place and not as a shifted comparison at the end. The same bytes are then held against the
// encoder, the seed file and the decoder.
TEST(ProjectFile, DefaultProjectIsTheHandBuiltLayoutOf903Bytes) {
    const DialParameters p = DefaultParameters();
    ProjectBytes b;
    b.I32(0).F64(0).F64(45.3825).F64(-7.713333333333334).F64(25).F64(0).F64(0).F64(0);
    // A 4-byte dial type and seven 8-byte doubles: 4 + 56 = 60.
    ASSERT_EQ(b.Size(), 60u);
    // The reference time, then the window in the order XMin, XMax, YMin, YMax: 60 + 4 + 32 = 96.
    b.I32(99).F64(-125).F64(125).F64(-37).F64(125);
    ASSERT_EQ(b.Size(), 96u);
    // OreFrancesi .. Orizzonte
    for (int flag : {1, 0, 0, 0, 0, 1, 1, 1, 1, 0, 0, 0, 1}) b.I32(flag);
    // Thirteen 4-byte flags bring 96 to 148. The oldest files end here, so this offset must never
    // move.
    ASSERT_EQ(b.Size(), 148u);
    // The version stands in the middle of the stream, not at its start, because the first group
    // existed without one.
    b.U8(23).U8(10).I32(0);                  // version, OreCampanile
    b.I32(0).I32(0).F64(75).F64(90);         // OreCrepuscolari, Campana, EllipseRadius, Inclination
    b.I32(0).I32(0).I32(0).I32(0);           // DrawXyAxes, DrawSubstyle, DrawTriangle, ExtendLines
    ASSERT_EQ(b.Size(), 194u);
    b.U8(0).I32(0);                          // ImageFile, ActivateImage
    for (int i = 0; i < 6; ++i) b.I32(0);    // P1, P2, C
    b.I32(0).I32(0).I32(0).F64(0.001);       // P1def, P2def, Cdef, P1P2
    b.F64(0.1).I32(0);                       // StyleLimitAngle, DrawReverseData
    b.I32(0).I32(0).I32(0).U32(0);           // AdditionalDate, Day, Month, AdditionalMinutes
    b.I32(0).I32(99).U32(0);                 // LReferenceTimeUsed, LReferenceTime, LAdditionalMinutes
    // The second point's last coordinate equals the default style length of 25.
    b.F64(0).F64(0).F64(0).F64(0).F64(0).F64(25);  // the thread's two points
    b.I32(1).I32(1);                         // Data1A12, Ellisse
    b.F64(0).F64(10).F64(80).F64(10).F64(80).F64(0).F64(0);
    b.I32(12).I32(0);                        // LemniscataHour, LemniscataHalfHour
    b.U8(0);                                 // PlaceName
    for (int i = 0; i < 6; ++i) b.I32(0);    // Ascendenti1 .. LineeAltezza
    b.I32(0).I32(0);                         // ShowRoofShadow, RoofPoints
    // Five points of three coordinates are written whatever RoofPoints says, so the count doesn't
    // change the layout.
    for (int i = 0; i < 15; ++i) b.F64(0);   // Roof
    b.F64(-6).I32(0);                        // TwilightAngle, ReverseItalic
    for (int i = 0; i < 6; ++i) b.U8(0);     // DataSheetText
    b.U8(0);                                 // BuildingImageFile
    for (int i = 0; i < 6; ++i) b.I32(0);    // BuildingP1, BuildingP2, BuildingC
    b.I32(0).I32(0).I32(0).F64(0.001);
    b.I32(0).I32(0);                         // ShowBuildingShadow, BuildingPoints
    // Ten points and the centre, three coordinates each: 11 x 3 = 33.
    for (int i = 0; i < 33; ++i) b.F64(0);   // Building, BuildingCenter
    b.I32(0).I32(0).I32(1);                  // AmHoursOnly, PmHoursOnly, MorningEvening
    ASSERT_EQ(b.Size(), 903u);

    const std::string written = EncodeProject(p);
    ASSERT_EQ(written.size(), 903u);
    EXPECT_EQ(static_cast<unsigned char>(written[148]), 0x17);
    EXPECT_EQ(static_cast<unsigned char>(written[149]), 0x0A);
    // A loop instead of one comparison, so that a failure names the first differing offset. The
    // size was asserted before, which keeps the index valid on both sides.
    for (std::size_t i = 0; i < written.size(); ++i)
        ASSERT_EQ(static_cast<unsigned char>(written[i]), static_cast<unsigned char>(b.bytes[i]))
            << "byte " << i;

    // The seed file the fuzzer and the qtool test start from is this very layout.
    std::string seed;
    ASSERT_TRUE(qfile::ReadWhole(std::string(QUADRELIO_QDL_SEEDS) + "/default-23.10.qdl", seed));
    EXPECT_EQ(seed, b.bytes);

    // Decoding into preset values shows that the stream really sets the fields; a fresh record
    // could hold some of the right values already.
    DialParameters back = Stale();
    const auto r = DecodeProject(b.bytes, back);
    EXPECT_EQ(r.status, ReadStatus::Ok);
    EXPECT_EQ(r.major, 23);
    EXPECT_EQ(r.minor, 10);
    back.LongitudeError = p.LongitudeError;  // not in the file
    EXPECT_EQ(DumpParameters(back), DumpParameters(p));
}

TEST(ProjectFile, EveryFieldStandsAtItsPlaceInTheHandBuiltLayout) {
    // Each field gets a value of its own as the layout names it, so that two fields swapped in
    // the stream cannot go unnoticed (in the default project most of them are 0).
    DialParameters p = DefaultParameters();
    ProjectBytes b;
    int i = 100;
    double d = 0.5;
    // Each helper stores the next value in the field and appends the same value to the bytes, so
    // record and stream cannot drift apart. The first integer is 101 and the first double 1.5.
    auto I = [&](int& f) { b.I32(f = ++i); };
    auto U = [&](std::uint32_t& f) { b.U32(f = static_cast<std::uint32_t>(++i)); };
    auto D = [&](double& f) { b.F64(f = (d += 1)); };
    auto Pt = [&](PixelPoint& f) { I(f.x); I(f.y); };
    auto Sp = [&](SpacePoint& f) { D(f.X); D(f.Y); D(f.Z); };
    auto T = [&](std::string& f, const std::string& text) {
        f = text;
        // The length goes into a single byte, so this serves only texts of fewer than 255 plain
        // characters.
        b.U8(static_cast<std::uint8_t>(text.size())).Chars(text);
    };
    p.DialType = DialKind::Inclined;
    b.I32(DialKindIndex(p.DialType));
    // Fields with limits get explicit values, because the running counters would soon leave the
    // allowed ranges.
    b.F64(p.Declination = -33.5).F64(p.Latitude = 41.25).F64(p.Longitude = -12.75);
    b.F64(p.OrthoStileLength = 30).F64(p.AssoStileLength = 31).F64(p.SubstileDistance = 32);
    b.F64(p.SubstileHeight = 33).I32(p.ReferenceTime = 2);
    b.F64(p.XMin = -140).F64(p.XMax = 150).F64(p.YMin = -60).F64(p.YMax = 170);
    ASSERT_EQ(b.Size(), 96u);
    for (int* flag : {&p.OreFrancesi, &p.OreItaliche, &p.OreBabilonesi, &p.OreTemporali,
                      &p.Mezzore, &p.Equinozi, &p.Solstizi, &p.Altre, &p.Lemniscata_12,
                      &p.Lemniscata_inv_prim, &p.Lemniscata_est_aut, &p.Lemniscata_tutte,
                      &p.Orizzonte})
        I(*flag);
    ASSERT_EQ(b.Size(), 148u);
    b.U8(23).U8(10);
    I(p.OreCampanile);
    // The number at the end of a line, here and below, is the version whose files first contain
    // that row.
    I(p.OreCrepuscolari);                                   // 6.6
    I(p.Campana);                                           // 7.1
    D(p.EllipseRadius);                                     // 7.2
    b.F64(p.Inclination = 95.5);                            // 12.0
    I(p.DrawXyAxes); I(p.DrawSubstyle); I(p.DrawTriangle);  // 13.0
    I(p.ExtendLines);                                       // 13.3
    ASSERT_EQ(b.Size(), 194u);
    T(p.ImageFile, "wall.bmp");                             // 14.1
    I(p.ActivateImage); Pt(p.P1); Pt(p.P2); Pt(p.C); I(p.P1def); I(p.P2def); I(p.Cdef);
    D(p.P1P2);
    D(p.StyleLimitAngle);                                   // 14.11
    I(p.DrawReverseData);                                   // 15.3
    I(p.AdditionalDate); b.I32(p.AdditionalDay = 28).I32(p.AdditionalMonth = 11);  // 16.5
    U(p.AdditionalMinutes);                                 // 16.13
    I(p.LReferenceTimeUsed); b.I32(p.LReferenceTime = 3); U(p.LAdditionalMinutes);  // 17.7
    D(p.Style_P1_x); D(p.Style_P1_y); D(p.Style_P1_z);      // 17.19
    D(p.Style_P2_x); D(p.Style_P2_y); D(p.Style_P2_z);
    I(p.Data1A12); I(p.Ellisse);
    D(p.Rotazione); D(p.XMinimo); D(p.XMassimo); D(p.YMinimo); D(p.YMassimo);
    D(p.CentroX); D(p.CentroY);
    b.I32(p.LemniscataHour = 9); I(p.LemniscataHalfHour);   // 18.5
    T(p.PlaceName, "Aosta");                                // 19.2
    I(p.Ascendenti1); I(p.Ascendenti2); I(p.Eclittiche1); I(p.Eclittiche2);  // 19.4
    I(p.LineeAzimut); I(p.LineeAltezza);                    // 20.1
    I(p.ShowRoofShadow); b.I32(p.RoofPoints = 5);           // 21.1
    for (SpacePoint& r : p.Roof) Sp(r);
    D(p.TwilightAngle); I(p.ReverseItalic);                 // 21.5
    // Six texts of one to six letters, \"a\" to \"ffffff\" in length pattern, add 21 bytes;
    // different lengths make a swap visible in the layout as well.
    for (int k = 0; k < 6; ++k) T(p.DataSheetText[k], std::string(k + 1, 'a' + k));  // 21.11
    T(p.BuildingImageFile, "house.png");                    // 22.0
    Pt(p.BuildingP1); Pt(p.BuildingP2); Pt(p.BuildingC);
    I(p.BuildingP1def); I(p.BuildingP2def); I(p.BuildingCdef); D(p.BuildingP1P2);
    I(p.ShowBuildingShadow); b.I32(p.BuildingPoints = 10);
    for (SpacePoint& r : p.Building) Sp(r);
    Sp(p.BuildingCenter);
    I(p.AmHoursOnly); I(p.PmHoursOnly);                     // 23.0
    I(p.MorningEvening);                                    // 23.9
    // The 903 bytes already hold one length byte for each text, so only the characters are added:
    // \"wall.bmp\", \"Aosta\", the 21 letters and \"house.png\", 946 in all.
    ASSERT_EQ(b.Size(), 903u + 8 + 5 + 21 + 9);

    const std::string written = EncodeProject(p);
    ASSERT_EQ(written.size(), b.Size());
    for (std::size_t k = 0; k < written.size(); ++k)
        ASSERT_EQ(static_cast<unsigned char>(written[k]), static_cast<unsigned char>(b.bytes[k]))
            << "byte " << k;

    DialParameters back = Stale();
    ASSERT_EQ(DecodeProject(b.bytes, back).status, ReadStatus::Ok);
    back.LongitudeError = p.LongitudeError;  // not in the file
    EXPECT_EQ(DumpParameters(back), DumpParameters(p));
}

TEST(ProjectFile, EveryFieldRoundTrips) {
    const DialParameters p = Unusual();
    DialParameters back = Stale();
    // Copied before decoding this time, which works because the reader doesn't touch the field.
    back.LongitudeError = p.LongitudeError;
    const auto r = DecodeProject(EncodeProject(p), back);
    ASSERT_EQ(r.status, ReadStatus::Ok) << r.badField;
    EXPECT_EQ(DumpParameters(back), DumpParameters(p));
    // The picture and the obstacle outlines are kept as the file holds them.
    EXPECT_EQ(back.ImageFile, p.ImageFile);
    EXPECT_EQ(back.ActivateImage, 1);
    EXPECT_EQ(back.RoofPoints, 4);
    EXPECT_EQ(back.Building[9].Z, p.Building[9].Z);
}

// A picture can't be active without a name, so the reader clears the flag when the name is empty.
TEST(ProjectFile, ActivateImageNeedsAPictureName) {
    DialParameters p = Unusual();
    p.ImageFile.clear();
    p.ActivateImage = 1;
    DialParameters back = Stale();
    ASSERT_TRUE(DecodeProject(EncodeProject(p), back).ok());
    EXPECT_EQ(back.ActivateImage, 0);
}

// One row of the stream: the version that introduced it and one of its fields, with the value
// that field takes in a file that predates the row (for Unusual(): L = 31.5, ReferenceTime 1,
// AdditionalMinutes defaulted to 0 where row 11 is absent too).
struct GateCase {
    int major, minor;        // the row's version
    // A version just below the row's. Where the row opens a new major, this is the previous major
    // with minor 99.
    int beforeMajor, beforeMinor;
    std::string field;       // its line in DumpParameters
    std::string fallback;    // its value in the older file
};

class VersionGate : public ::testing::TestWithParam<GateCase> {};

// Returns the text after \"field=\" in the dump. An unknown name gives \"?\", which matches no
// fallback in the table, so a misspelt field fails the test.
std::string Line(const DialParameters& p, const std::string& field) {
    const std::string dump = "\n" + DumpParameters(p);
    const std::size_t at = dump.find("\n" + field + "=");
    if (at == std::string::npos) return "?";
    // Skips the newline and the equals sign around the name. For an empty text the next newline is
    // found at start itself, giving an empty string.
    const std::size_t start = at + field.size() + 2;
    return dump.substr(start, dump.find('\n', start) - start);
}

// Writes the same record twice, once as the version that introduced the row and once as the
// version before it. The first must return the record's value, the second the fallback, so
// together they pin the gate to one exact version.
TEST_P(VersionGate, RowIsReadFromItsVersionOnAndDefaultedBefore) {
    const GateCase& c = GetParam();
    const DialParameters p = Unusual();

    DialParameters now = Stale();
    auto r = DecodeProject(qdl::EncodeProjectAsVersion(p, c.major, c.minor), now);
    ASSERT_EQ(r.status, ReadStatus::Ok) << r.badField;
    EXPECT_EQ(Line(now, c.field), Line(p, c.field));

    DialParameters before = Stale();
    r = DecodeProject(qdl::EncodeProjectAsVersion(p, c.beforeMajor, c.beforeMinor), before);
    ASSERT_EQ(r.status, ReadStatus::Ok) << r.badField;
    EXPECT_EQ(Line(before, c.field), c.fallback);
}

// Fallbacks are what old files mean, not the defaults of a new project: StyleLimitAngle falls back
// to 28 although a new project has 0.1, and XMassimo to 100 instead of 80. Some depend on other
// fields of the record: EllipseRadius is 3 x 31.5 = 94.5, Style_P2_z is the style length, and the
// lemniscate's zone is the dial's.
INSTANTIATE_TEST_SUITE_P(
    ProjectFile, VersionGate,
    ::testing::Values(
        GateCase{6, 6, 6, 5, "OreCrepuscolari", "0"},
        GateCase{7, 1, 7, 0, "Campana", "0"},
        GateCase{7, 2, 7, 1, "EllipseRadius", "94.5"},
        GateCase{12, 0, 11, 99, "Inclination", "90"},
        GateCase{13, 0, 12, 99, "DrawTriangle", "0"},
        GateCase{13, 3, 13, 2, "ExtendLines", "0"},
        GateCase{14, 1, 14, 0, "P1P2", "0.001"},
        GateCase{14, 1, 14, 0, "P2.y", "0"},
        GateCase{14, 1, 14, 0, "C.x", "-77"},  // C keeps what the record held
        GateCase{14, 11, 14, 10, "StyleLimitAngle", "28"},
        GateCase{15, 3, 15, 2, "DrawReverseData", "0"},
        GateCase{16, 5, 16, 4, "AdditionalMonth", "0"},
        GateCase{16, 13, 16, 12, "AdditionalMinutes", "0"},
        GateCase{17, 7, 17, 6, "LReferenceTimeUsed", "1"},
        GateCase{17, 7, 17, 6, "LReferenceTime", "1"},
        GateCase{17, 19, 17, 18, "Style_P2_z", "31.5"},
        GateCase{17, 19, 17, 18, "XMassimo", "100"},
        GateCase{17, 19, 17, 18, "Data1A12", "1"},
        GateCase{18, 5, 18, 4, "LemniscataHour", "12"},
        GateCase{19, 2, 19, 1, "PlaceName", ""},
        GateCase{19, 4, 19, 3, "Eclittiche2", "0"},
        GateCase{20, 1, 20, 0, "LineeAltezza", "0"},
        GateCase{21, 1, 21, 0, "Roof[4].Z", "0"},
        GateCase{21, 5, 21, 4, "TwilightAngle", "-6"},
        GateCase{21, 11, 21, 10, "DataSheetText[5]", ""},
        GateCase{22, 0, 21, 99, "BuildingCenter.Y", "0"},
        GateCase{22, 0, 21, 99, "BuildingC.y", "-80"},
        GateCase{23, 0, 22, 99, "PmHoursOnly", "0"},
        GateCase{23, 9, 23, 8, "MorningEvening", "1"}));

TEST(ProjectFile, GatesOfAWholeMajorTakeAnyMinor) {
    const DialParameters p = Unusual();
    DialParameters back = Stale();
    // Minor 200 counts as -56: still version 12 for the 12.0 gate, but older than 13.3.
    ASSERT_TRUE(DecodeProject(qdl::EncodeProjectAsVersion(p, 13, 200), back).ok());
    EXPECT_EQ(back.Inclination, p.Inclination);
    // Its row came with 13.0. A gate that compared the minor as well would find -56 below 0 and
    // drop the row; the gate for 13.3 does compare it, which is why ExtendLines falls back to 0.
    EXPECT_EQ(back.DrawTriangle, p.DrawTriangle);
    EXPECT_EQ(back.ExtendLines, 0);
}

// With a real zone, the old file's dial zone and its extra minutes are copied to the lemniscate
// and marked as used. The value 99 switches this off and gives zeros.
TEST(ProjectFile, LemniscateZoneOfOldFilesFollowsTheDialsZone) {
    DialParameters p = Unusual();
    p.ReferenceTime = 1;
    p.AdditionalMinutes = 30;
    DialParameters back = Stale();
    ASSERT_TRUE(DecodeProject(qdl::EncodeProjectAsVersion(p, 17, 6), back).ok());
    EXPECT_EQ(back.LReferenceTimeUsed, 1);
    EXPECT_EQ(back.LReferenceTime, 1);
    EXPECT_EQ(back.LAdditionalMinutes, 30u);
    p.ReferenceTime = 99;
    // Reads into the same record on purpose: the 1, 1 and 30 left by the first reading must be
    // reset, not just left unset.
    ASSERT_TRUE(DecodeProject(qdl::EncodeProjectAsVersion(p, 17, 6), back).ok());
    EXPECT_EQ(back.LReferenceTimeUsed, 0);
    EXPECT_EQ(back.LReferenceTime, 0);
    EXPECT_EQ(back.LAdditionalMinutes, 0u);
}

// A stream that stops after 148 bytes has no version and is accepted as the oldest form.
// Everything beyond the first group then comes from fallbacks.
TEST(ProjectFile, FirstGroupAloneGetsTheLegacyDefaults) {
    const DialParameters p = Unusual();
    const std::string first = qdl::EncodeProjectFirstGroup(p);
    ASSERT_EQ(first.size(), 148u);
    EXPECT_EQ(first, EncodeProject(p).substr(0, 148));
    DialParameters back = Stale();
    const auto r = DecodeProject(first, back);
    ASSERT_EQ(r.status, ReadStatus::Ok);
    // The only sign that separates such a file from one that carries a version.
    EXPECT_FALSE(r.hasVersion);
    EXPECT_EQ(back.OreCampanile, 0);
    EXPECT_EQ(back.Inclination, 90);
    EXPECT_EQ(back.StyleLimitAngle, 28);
    EXPECT_EQ(back.EllipseRadius, 3 * 31.5);
    // Without a version the style length goes into the first point and the second gets 0. Files
    // that have a version older than 17.19 put it into the second point instead, so the two
    // fallbacks must not be merged.
    EXPECT_EQ(back.Style_P1_z, 31.5);
    EXPECT_EQ(back.Style_P2_z, 0);
    EXPECT_EQ(back.MorningEvening, 1);
    EXPECT_EQ(back.AmHoursOnly, 0);
    EXPECT_EQ(back.PmHoursOnly, 0);
    EXPECT_EQ(back.ImageFile, "");
    EXPECT_EQ(back.P1P2, 0.001);
    EXPECT_EQ(back.Latitude, p.Latitude);
}

// The version bytes are read as signed, so 200 becomes 200 - 256 = -56 and lies below every gate.
// OreCampanile is still read, because it follows whenever a version is present at all.
TEST(ProjectFile, VersionByteOf128OrMoreIsOlderThanEveryGate) {
    const DialParameters p = Unusual();
    ProjectBytes b;
    b.Chars(qdl::EncodeProjectFirstGroup(p)).U8(200).U8(10).I32(1);
    DialParameters back = Stale();
    const auto r = DecodeProject(b.bytes, back);
    ASSERT_EQ(r.status, ReadStatus::Ok);
    EXPECT_EQ(r.major, -56);
    EXPECT_EQ(back.OreCampanile, 1);
    EXPECT_EQ(back.Inclination, 90);
    EXPECT_EQ(back.MorningEvening, 1);
    // And the writer of such a version writes nothing after OreCampanile.
    EXPECT_EQ(qdl::EncodeProjectAsVersion(p, 200, 10).size(), 154u);
}

// The stream carries no total length, so the reader simply stops after the last field it knows.
TEST(ProjectFile, BytesAfterTheLastFieldAreIgnored) {
    const DialParameters p = Unusual();
    DialParameters back = Stale();
    back.LongitudeError = p.LongitudeError;
    EXPECT_TRUE(DecodeProject(EncodeProject(p) + "trailing", back).ok());
    EXPECT_EQ(DumpParameters(back), DumpParameters(p));
}

// ---- Limits -----------------------------------------------------------------------------------

struct RangeCase {
    const char* what;
    void (*set)(DialParameters&);
    bool good;
};

class RangeEdge : public ::testing::TestWithParam<RangeCase> {};

// A value outside its limits must not stop the reading, since the layout is still intact.
// MorningEvening is the last field in the stream, so finding the record's value there proves the
// reader reached the end.
TEST_P(RangeEdge, OutOfRangeMarksTheFileBadButReadsItToTheEnd) {
    DialParameters p = Unusual();
    GetParam().set(p);
    DialParameters back = Stale();
    const auto r = DecodeProject(EncodeProject(p), back);
    EXPECT_EQ(r.status, GetParam().good ? ReadStatus::Ok : ReadStatus::OutOfRange) << r.badField;
    if (!GetParam().good) {
        EXPECT_STREQ(r.message(), "Error while reading file");
    }
    EXPECT_EQ(back.MorningEvening, p.MorningEvening);  // read on to the last field
}

// Comparisons with NaN are false, so a check of the form \"below the minimum or above the
// maximum\" would let it pass. The limits must be written so that NaN fails them.
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInf = std::numeric_limits<double>::infinity();

// The limits come in pairs, a value that is still allowed and one just beyond. Note which ends
// belong to the range: 90, 180 and 1e9 do, 360 doesn't, and a style length must be above 0. Zones
// run from -11 to 12 with 99 as an extra value, and a window needs at least 0.001 between its
// bounds.
INSTANTIATE_TEST_SUITE_P(
    ProjectFile, RangeEdge,
    ::testing::Values(
        RangeCase{"lat 90", [](DialParameters& p) { p.Latitude = 90; }, true},
        RangeCase{"lat -90", [](DialParameters& p) { p.Latitude = -90; }, true},
        RangeCase{"lat 90.000001", [](DialParameters& p) { p.Latitude = 90.000001; }, false},
        RangeCase{"lat NaN", [](DialParameters& p) { p.Latitude = kNaN; }, false},
        RangeCase{"lon 180", [](DialParameters& p) { p.Longitude = 180; }, true},
        RangeCase{"lon -180.5", [](DialParameters& p) { p.Longitude = -180.5; }, false},
        RangeCase{"decl -180", [](DialParameters& p) { p.Declination = -180; }, true},
        RangeCase{"decl 181", [](DialParameters& p) { p.Declination = 181; }, false},
        RangeCase{"style 1e-9", [](DialParameters& p) { p.OrthoStileLength = 1e-9; }, true},
        RangeCase{"style 0", [](DialParameters& p) { p.OrthoStileLength = 0; }, false},
        RangeCase{"substyle 359.9", [](DialParameters& p) { p.SubstileDistance = 359.9; }, true},
        RangeCase{"substyle 360", [](DialParameters& p) { p.SubstileDistance = 360; }, false},
        RangeCase{"height -360", [](DialParameters& p) { p.SubstileHeight = -360; }, false},
        RangeCase{"height NaN", [](DialParameters& p) { p.SubstileHeight = kNaN; }, false},
        RangeCase{"zone 12", [](DialParameters& p) { p.ReferenceTime = 12; }, true},
        RangeCase{"zone -11", [](DialParameters& p) { p.ReferenceTime = -11; }, true},
        RangeCase{"zone 99", [](DialParameters& p) { p.ReferenceTime = 99; }, true},
        RangeCase{"zone 13", [](DialParameters& p) { p.ReferenceTime = 13; }, false},
        RangeCase{"zone -12", [](DialParameters& p) { p.ReferenceTime = -12; }, false},
        RangeCase{"xmin = xmax", [](DialParameters& p) { p.XMin = p.XMax; }, false},
        RangeCase{"ymin > ymax", [](DialParameters& p) { p.YMin = p.YMax + 1; }, false},
        RangeCase{"xmax NaN", [](DialParameters& p) { p.XMax = kNaN; }, false},
        RangeCase{"type 12", [](DialParameters& p) { p.DialType = DialKind::SingleThread; }, true},
        RangeCase{"type 0", [](DialParameters& p) { p.DialType = DialKind::Vertical; }, true},
        RangeCase{"type 14", [](DialParameters& p) { p.DialType = DialKind::ShepherdByDay; }, true},
        RangeCase{"type 15", [](DialParameters& p) { p.DialType = DialKindOf(15); }, false},
        RangeCase{"type -1", [](DialParameters& p) { p.DialType = DialKindOf(-1); }, false},
        RangeCase{"roof 5", [](DialParameters& p) { p.RoofPoints = 5; }, true},
        RangeCase{"roof 6", [](DialParameters& p) { p.RoofPoints = 6; }, false},
        RangeCase{"roof -1", [](DialParameters& p) { p.RoofPoints = -1; }, false},
        RangeCase{"building 10", [](DialParameters& p) { p.BuildingPoints = 10; }, true},
        RangeCase{"building 11", [](DialParameters& p) { p.BuildingPoints = 11; }, false},
        // Values that overflowed the computation and the drawing when taken as they stood.
        RangeCase{"incl 0", [](DialParameters& p) { p.Inclination = 0; }, true},
        RangeCase{"incl 180", [](DialParameters& p) { p.Inclination = 180; }, true},
        RangeCase{"incl -3e9", [](DialParameters& p) { p.Inclination = -3e9; }, false},
        RangeCase{"incl -inf", [](DialParameters& p) { p.Inclination = -kInf; }, false},
        RangeCase{"incl -1e308", [](DialParameters& p) { p.Inclination = -1e308; }, false},
        RangeCase{"lemniscate zone 12", [](DialParameters& p) { p.LReferenceTime = 12; }, true},
        RangeCase{"lemniscate zone 99", [](DialParameters& p) { p.LReferenceTime = 99; }, true},
        RangeCase{"lemniscate zone INT_MAX", [](DialParameters& p) { p.LReferenceTime = INT_MAX; }, false},
        RangeCase{"lemniscate zone INT_MIN", [](DialParameters& p) { p.LReferenceTime = INT_MIN; }, false},
        RangeCase{"lemniscate hour 0", [](DialParameters& p) { p.LemniscataHour = 0; }, true},
        RangeCase{"lemniscate hour 24", [](DialParameters& p) { p.LemniscataHour = 24; }, true},
        RangeCase{"lemniscate hour 25", [](DialParameters& p) { p.LemniscataHour = 25; }, false},
        RangeCase{"lemniscate hour INT_MAX", [](DialParameters& p) { p.LemniscataHour = INT_MAX; }, false},
        RangeCase{"lemniscate hour -1", [](DialParameters& p) { p.LemniscataHour = -1; }, false},
        RangeCase{"ymax inf", [](DialParameters& p) { p.YMax = kInf; }, false},
        RangeCase{"ymax 1e9", [](DialParameters& p) { p.YMax = 1e9; }, true},
        RangeCase{"ymax 1e308", [](DialParameters& p) { p.YMax = 1e308; }, false},
        RangeCase{"xmin -1e308", [](DialParameters& p) { p.XMin = -1e308; }, false},
        RangeCase{"window 0.001 wide", [](DialParameters& p) { p.XMax = p.XMin + 0.001; }, true},
        RangeCase{"window 0.0009 high", [](DialParameters& p) { p.YMax = p.YMin + 0.0009; }, false},
        RangeCase{"window a denormal wide",
                  [](DialParameters& p) { p.XMin = 0, p.XMax = std::numeric_limits<double>::denorm_min(); }, false},
        RangeCase{"ellipse 1e9", [](DialParameters& p) { p.EllipseRadius = 1e9; }, true},
        RangeCase{"ellipse -1e9", [](DialParameters& p) { p.EllipseRadius = -1e9; }, true},
        RangeCase{"ellipse 1e308", [](DialParameters& p) { p.EllipseRadius = 1e308; }, false},
        RangeCase{"ellipse -1e308", [](DialParameters& p) { p.EllipseRadius = -1e308; }, false},
        RangeCase{"ellipse NaN", [](DialParameters& p) { p.EllipseRadius = kNaN; }, false},
        RangeCase{"no chosen date", [](DialParameters& p) { p.AdditionalDay = p.AdditionalMonth = 0; }, true},
        RangeCase{"31 December", [](DialParameters& p) { p.AdditionalDay = 31, p.AdditionalMonth = 12; }, true},
        RangeCase{"day 32", [](DialParameters& p) { p.AdditionalDay = 32, p.AdditionalMonth = 1; }, false},
        RangeCase{"day -1", [](DialParameters& p) { p.AdditionalDay = -1, p.AdditionalMonth = 1; }, false},
        RangeCase{"day INT_MAX", [](DialParameters& p) { p.AdditionalDay = INT_MAX, p.AdditionalMonth = 6; }, false},
        RangeCase{"month 13", [](DialParameters& p) { p.AdditionalDay = 1, p.AdditionalMonth = 13; }, false},
        RangeCase{"month INT_MIN", [](DialParameters& p) { p.AdditionalDay = 1, p.AdditionalMonth = INT_MIN; }, false},
        RangeCase{"ymin -inf", [](DialParameters& p) { p.YMin = -kInf; }, false},
        RangeCase{"xmin -inf", [](DialParameters& p) { p.XMin = -kInf; }, false},
        RangeCase{"style inf", [](DialParameters& p) { p.OrthoStileLength = kInf; }, false},
        RangeCase{"ellipse inf", [](DialParameters& p) { p.EllipseRadius = kInf; }, false}));

// ---- Texts ------------------------------------------------------------------------------------

struct PrefixCase {
    // Counted in stored characters, not in the bytes the text takes in memory.
    std::size_t length;
    std::string prefix;
};

class TextPrefix : public ::testing::TestWithParam<PrefixCase> {};

TEST_P(TextPrefix, LengthPrefixFormAndRoundTrip) {
    DialParameters p = DefaultParameters();
    // The degree sign has two bytes in UTF-8 but one in the code page, so a prefix computed from
    // the size in memory would come out twice too large.
    for (std::size_t i = 0; i < GetParam().length; ++i) p.DataSheetText[0] += "\xC2\xB0";  // °, 0xB0
    const std::string bytes = EncodeProject(p);
    // DataSheetText[0] follows TwilightAngle and ReverseItalic at offset 568.
    EXPECT_EQ(bytes.substr(568, GetParam().prefix.size()), GetParam().prefix);
    // The 903 bytes include the one-byte prefix of the empty text, which the new prefix replaces.
    // For 255 characters that is 903 + 3 - 1 + 255 = 1160.
    EXPECT_EQ(bytes.size(), 903 + GetParam().prefix.size() - 1 + GetParam().length);
    DialParameters back = Stale();
    ASSERT_TRUE(DecodeProject(bytes, back).ok());
    EXPECT_EQ(back.DataSheetText[0], p.DataSheetText[0]);
}

// Each case lies on an edge of the prefix forms. One byte serves up to 254; FF leads to a 16-bit
// length, whose value FFFE is taken by the marker for wide text, so 65533 is its largest; from
// 65534 on, FF FF FF leads to a 32-bit length. The explicit sizes keep the zero bytes inside the
// strings.
INSTANTIATE_TEST_SUITE_P(ProjectFile, TextPrefix,
                         ::testing::Values(PrefixCase{254, std::string("\xFE", 1)},
                                           PrefixCase{255, std::string("\xFF\xFF\x00", 3)},
                                           PrefixCase{65533, std::string("\xFF\xFD\xFF", 3)},
                                           PrefixCase{65534, std::string("\xFF\xFF\xFF\xFE\xFF\x00\x00", 7)}));

// The stream up to PlaceName (row 15) of a default project, and what follows it.
std::pair<std::string, std::string> AroundPlaceName() {
    const std::string bytes = EncodeProject(DefaultParameters());
    // Leaves out the byte at 403, the length of the empty name, so that a test can put a prefix
    // and text of its own between the two parts.
    return {bytes.substr(0, 403), bytes.substr(404)};
}

TEST(ProjectFile, WideTextIsReadWhole) {
    auto [head, tail] = AroundPlaceName();
    ProjectBytes b;
    // FF, then FE FF, marks the text as wide, and the 8 counts UTF-16 units. The surrogate pair
    // uses two of them, so eight units give seven characters.
    b.Chars(head).U8(0xFF).U16(0xFFFE).U8(8);
    // À € 中 A, 😀 as its surrogate pair, a low and a high surrogate each alone
    for (std::uint16_t c : {0x00C0, 0x20AC, 0x4E2D, 0x0041, 0xD83D, 0xDE00, 0xDC00, 0xD800}) b.U16(c);
    b.Chars(tail);
    DialParameters back = Stale();
    ASSERT_TRUE(DecodeProject(b.bytes, back).ok());
    // Each lone surrogate becomes one question mark and doesn't disturb its neighbours.
    EXPECT_EQ(back.PlaceName, "\xC3\x80\xE2\x82\xAC\xE4\xB8\xAD" "A\xF0\x9F\x98\x80??");
}

// A text the code page holds keeps the single-byte form every file has had; one it does not is
// written wide (FF FE FF, the length in UTF-16 characters, UTF-16LE), and both read back whole.
struct StoredTextCase {
    const char* what;
    std::string text;    // in memory (UTF-8)
    std::string stored;  // the text's bytes in the file
    // Differs from text only where the input isn't valid UTF-8, as the bad bytes are stored as
    // question marks.
    std::string readBack;
};

// GoogleTest finds this overload by argument-dependent lookup and prints the case's name in place
// of the raw structure.
void PrintTo(const StoredTextCase& c, std::ostream* os) { *os << c.what; }

std::string Wide(std::initializer_list<std::uint16_t> units) {
    ProjectBytes b;
    // The count is a single byte here, which suits fewer than 255 units; longer wide texts need
    // the longer prefix.
    b.U8(0xFF).U16(0xFFFE).U8(static_cast<std::uint8_t>(units.size()));
    for (std::uint16_t u : units) b.U16(u);
    return b.bytes;
}

class StoredText : public ::testing::TestWithParam<StoredTextCase> {};

TEST_P(StoredText, IsSingleByteWhenTheCodePageHoldsItAndWideOtherwise) {
    const StoredTextCase& c = GetParam();
    auto [head, tail] = AroundPlaceName();
    DialParameters p = DefaultParameters();
    p.PlaceName = c.text;
    const std::string bytes = EncodeProject(p);
    // Comparing the whole stream also proves that the choice of text form leaves the fields before
    // and after it as they were.
    EXPECT_EQ(bytes, head + c.stored + tail);
    DialParameters back = Stale();
    ASSERT_TRUE(DecodeProject(bytes, back).ok());
    EXPECT_EQ(back.PlaceName, c.readBack);
}

// One letter outside the code page makes the whole text wide, as in \"Plzeň Čech\". The letters of
// \"Città € Š\" all have a byte there, so nine characters take nine bytes. An invalid byte is
// replaced first and doesn't force the wide form: \"a\" with a stray E8 is stored as \"a?\".
INSTANTIATE_TEST_SUITE_P(
    ProjectFile, StoredText,
    ::testing::Values(
        StoredTextCase{"Ascii", "Aosta", "\x05" "Aosta", "Aosta"},
        StoredTextCase{"Windows1252Letters", "Citt\xC3\xA0 \xE2\x82\xAC \xC5\xA0", "\x09" "Citt\xE0 \x80 \x8A",
                       "Citt\xC3\xA0 \xE2\x82\xAC \xC5\xA0"},
        StoredTextCase{"Czech", "Plze\xC5\x88 \xC4\x8C" "ech",
                       Wide({'P', 'l', 'z', 'e', 0x0148, ' ', 0x010C, 'e', 'c', 'h'}),
                       "Plze\xC5\x88 \xC4\x8C" "ech"},
        StoredTextCase{"BeyondTheBasicPlane", "\xF0\x9F\x98\x80", Wide({0xD83D, 0xDE00}), "\xF0\x9F\x98\x80"},
        StoredTextCase{"BytesThatAreNoUtf8", "a\xE8", "\x02" "a?", "a?"},
        StoredTextCase{"NoUtf8BesideCzech", "\xE8\xC5\x88", Wide({'?', 0x0148}), "?\xC5\x88"}));

TEST(ProjectFile, LongWideTextHasTheLongLengthPrefix) {
    auto [head, tail] = AroundPlaceName();
    DialParameters p = DefaultParameters();
    for (int i = 0; i < 300; ++i) p.PlaceName += "\xC5\x99";  // ř
    ProjectBytes b;
    // The wide marker is followed by the usual prefix rules: 300 is beyond 254, so FF and a 16-bit
    // count come next, and then 600 bytes of text.
    b.Chars(head).U8(0xFF).U16(0xFFFE).U8(0xFF).U16(300);
    for (int i = 0; i < 300; ++i) b.U16(0x0159);
    b.Chars(tail);
    EXPECT_EQ(EncodeProject(p), b.bytes);
    DialParameters back = Stale();
    ASSERT_TRUE(DecodeProject(b.bytes, back).ok());
    EXPECT_EQ(back.PlaceName, p.PlaceName);
}

// The reader's limits count the characters of the file's form, not the bytes held in memory:
// what the reader takes can be saved again.
TEST(ProjectFile, TextTooLongCountsStoredCharacters) {
    DialParameters p = DefaultParameters();
    for (std::size_t i = 0; i < qdl::kMaxPlaceNameLength; ++i) p.PlaceName += "\xC3\xA8";  // è, one byte stored
    EXPECT_EQ(qdl::TextTooLong(p), "");
    p.PlaceName.clear();
    for (std::size_t i = 0; i < qdl::kMaxPlaceNameLength; ++i) p.PlaceName += "\xC4\x8D";  // č, one character wide
    EXPECT_EQ(qdl::TextTooLong(p), "");
    p.PlaceName += "x";
    EXPECT_EQ(qdl::TextTooLong(p), "PlaceName");
}

TEST(ProjectFile, LongWideLengthPrefixIsAccepted) {
    auto [head, tail] = AroundPlaceName();
    ProjectBytes b;
    b.Chars(head).U8(0xFF).U16(0xFFFE).U8(0xFF).U16(300);
    // The writer would store these letters in single bytes; the reader must accept the wide form
    // even where it wasn't needed.
    for (int i = 0; i < 300; ++i) b.U16('x');
    b.Chars(tail);
    DialParameters back = Stale();
    ASSERT_TRUE(DecodeProject(b.bytes, back).ok());
    EXPECT_EQ(back.PlaceName, std::string(300, 'x'));
}

// Each prefix announces more than the file contains or a name may have. The reader has to compare
// the length with both before it takes the text, otherwise four damaged bytes could ask for
// gigabytes.
TEST(ProjectFile, HostileTextLengthsAreRefusedWithoutReadingOn) {
    auto [head, tail] = AroundPlaceName();
    const std::vector<ProjectBytes> hostile = {
        // 4 GB announced, a few bytes there
        ProjectBytes().Chars(head).U8(0xFF).U16(0xFFFF).U32(0xFFFFFFFEu).Chars(tail),
        // an 8-byte length
        ProjectBytes().Chars(head).U8(0xFF).U16(0xFFFF).U32(0xFFFFFFFFu).U32(5).U32(0).Chars("abcde").Chars(tail),
        // wide: 2 x 60000 bytes announced
        ProjectBytes().Chars(head).U8(0xFF).U16(0xFFFE).U8(0xFF).U16(60000).Chars(tail),
        // present, but longer than a place name can be
        ProjectBytes()
            .Chars(head)
            .U8(0xFF)
            .U16(static_cast<std::uint16_t>(qdl::kMaxPlaceNameLength + 1))
            .Chars(std::string(qdl::kMaxPlaceNameLength + 1, 'a'))
            .Chars(tail),
    };
    for (const auto& b : hostile) {
        DialParameters back = Stale();
        const auto r = DecodeProject(b.bytes, back);
        EXPECT_EQ(r.status, ReadStatus::BadFormat);
        EXPECT_STREQ(r.message(), "Formato file inatteso.");
        EXPECT_EQ(r.badField, "PlaceName");
        // A refused text must not leave an overlong remainder in the record.
        EXPECT_LE(back.PlaceName.size(), qdl::kMaxPlaceNameLength);
    }
}

// ---- Truncation -------------------------------------------------------------------------------

TEST(ProjectFile, EveryCutInsideTheStreamIsAnUnexpectedFormat) {
    DialParameters p = Unusual();
    const std::string bytes = EncodeProject(p);
    // Tries every possible length short of the full stream. Because the texts in this record
    // aren't empty, the cuts also fall inside prefixes, characters and numbers.
    for (std::size_t n = 0; n < bytes.size(); ++n) {
        DialParameters back = Stale();
        const auto r = DecodeProject(std::string_view(bytes).substr(0, n), back);
        // At exactly 148 bytes the file is complete in the oldest form. One byte more starts a
        // version, and from there on each missing byte is an error.
        if (n == 148) {
            EXPECT_EQ(r.status, ReadStatus::Ok);  // the first group alone is an old file
        } else {
            ASSERT_EQ(r.status, ReadStatus::BadFormat) << "cut at " << n;
            EXPECT_STREQ(r.message(), "Formato file inatteso.");
        }
    }
}

TEST(ProjectFile, AFileEndingWithItsVersionsLastFieldIsComplete) {
    const DialParameters p = Unusual();
    const std::string v66 = qdl::EncodeProjectAsVersion(p, 6, 6);
    // The first group, the version, OreCampanile and OreCrepuscolari: 148 + 2 + 4 + 4 = 158. The
    // version decides which field is the last one, so nothing is missing here, whereas 157 bytes
    // cut that field short.
    EXPECT_EQ(v66.size(), 158u);
    DialParameters back = Stale();
    EXPECT_TRUE(DecodeProject(v66, back).ok());
    EXPECT_EQ(DecodeProject(v66.substr(0, 157), back).status, ReadStatus::BadFormat);
    EXPECT_EQ(DecodeProject(v66.substr(0, 149), back).status, ReadStatus::BadFormat);
    EXPECT_EQ(DecodeProject("", back).status, ReadStatus::BadFormat);
}

// ---- Damaged files: a deterministic sweep of the checks the fuzzer runs ------------------------

TEST(ProjectFile, SeedFilesReadAsExpected) {
    const std::filesystem::path seeds = QUADRELIO_QDL_SEEDS;
    int count = 0;
    for (const auto& entry : std::filesystem::directory_iterator(seeds)) {
        std::string bytes;
        ASSERT_TRUE(qfile::ReadWhole(entry.path(), bytes));
        DialParameters p;
        // Damaged values that once overflowed the computation or the drawing.
        const bool damaged = entry.path().filename().string().starts_with("out-of-range-");
        // The expected status follows from the file's name, so a new seed with values outside the
        // limits has to carry the prefix tested above.
        EXPECT_EQ(DecodeProject(bytes, p).status, damaged ? ReadStatus::OutOfRange : ReadStatus::Ok)
            << entry.path();
        CheckProjectBytes(bytes);
        ++count;
    }
    // Without a minimum the test would pass on an empty folder, as the loop would check nothing.
    EXPECT_GE(count, 6);
}

// Replaces each byte in turn by five values and runs the shared checks on the result. No
// particular status is expected, because some changes still give a valid project and others don't.
TEST(ProjectFile, DamagedBytesNeverBreakTheReader) {
    DialParameters p = Unusual();
    // Long enough for the 16-bit length; with the wide text below and the short texts, the sweep
    // meets several prefix forms.
    p.PlaceName = std::string(300, 'p');
    p.DataSheetText[1] = "p\xC5\x99i\xC4\x8Dt\xC4\x9Bte";  // přičtěte: a wide text
    const std::string bytes = EncodeProject(p);
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        // These are edges of a byte's meaning: 7F and 80 lie on either side of the sign change in
        // the version, and FE and FF on either side of the step to a longer text prefix.
        for (unsigned char v : {0x00, 0x7F, 0x80, 0xFE, 0xFF}) {
            // A fresh copy each time, so only one byte is ever wrong.
            std::string damaged = bytes;
            damaged[i] = static_cast<char>(v);
            CheckProjectBytes(damaged);
        }
    }
}

}  // namespace
