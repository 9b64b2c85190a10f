#include "dial/DialData.h"

#include <gtest/gtest.h>
#include <sys/resource.h>

#include <array>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <type_traits>
#include <string>

TEST(DialData, NewRecordHasEmptyTextsAndPictureAndDefinedNumbers) {
    auto dial = std::make_unique<DialData>();
    EXPECT_TRUE(dial->PlaceName.empty());
    EXPECT_TRUE(dial->ImageFile.empty());
    EXPECT_TRUE(dial->BuildingImageFile.empty());
    for (const std::string& text : dial->DataSheetText) EXPECT_TRUE(text.empty());
    EXPECT_TRUE(dial->BackgroundImage.IsEmpty());
    EXPECT_EQ(dial->BackgroundImage.ImageType, 0);
    // Fields that neither the registry nor a project file may reach are defined (0).
    EXPECT_EQ(dial->LReferenceTimeUsed, 0);
    EXPECT_EQ(dial->AmHoursOnly, 0);
    EXPECT_EQ(dial->PmHoursOnly, 0);
    EXPECT_EQ(dial->C.x, 0);
    EXPECT_EQ(dial->BuildingC.y, 0);
    EXPECT_EQ(dial->FrenchLines[48].Analemma[364].Altitude, 0.0);
    EXPECT_EQ(dial->MonoElevationCurves[18].Branches[1].Points[3649].Valid, 0);
}

TEST(DialData, RecordHasTheDocumentedArraySizes) {
    auto d = std::make_unique<DialData>();
    EXPECT_EQ(d->FrenchLines.size(), 49u);
    EXPECT_EQ(d->FrenchLines[0].DatePoints.size(), 13u);
    EXPECT_EQ(d->FrenchLines[0].Lemniscate.size(), 37u);
    EXPECT_EQ(d->FrenchLines[0].Analemma.size(), 365u);
    EXPECT_EQ(d->TemporalLines.size(), 25u);
    EXPECT_EQ(d->AzimuthLines.size(), 37u);
    EXPECT_EQ(d->ElevationLines.size(), 19u);
    EXPECT_EQ(d->ElevationCurves[0].Points.size(), 365u);
    EXPECT_EQ(d->MonoFrenchCurves[0].Points.size(), 3650u);
    EXPECT_EQ(d->MonoElevationCurves[0].Branches[0].Points.size(), 3650u);
    EXPECT_EQ(d->DateLines.size(), 14u);
    EXPECT_EQ(d->DateLines[0].Points.size(), 241u);
    EXPECT_EQ(d->MonoDateLines[0].Points.size(), 2410u);
    EXPECT_EQ(d->AnalemmaticScale.size(), 8u);
    EXPECT_EQ(sizeof(DialPoint), 5 * sizeof(double));
    EXPECT_EQ(sizeof(ElevationPoint), 6 * sizeof(double));  // the int is padded
    // The arrays: one block of about 59 MB beside a small record.
    EXPECT_GT(sizeof(DialGeometry), 58u * 1000 * 1000);
    EXPECT_LT(sizeof(DialGeometry), 60u * 1000 * 1000);
    EXPECT_LT(sizeof(DialData), 64u * 1024);
}

// The arrays read as the std::arrays they stand for: indexing, iteration, conversion, members
// reached through a pointer to member, copying; const through a const record.
TEST(DialData, ArraysReadLikeStdArrays) {
    auto d = std::make_unique<DialData>();
    d->ItalianCurves[3].Points[5].X = 2;
    const DialData& c = *d;
    static_assert(std::is_const_v<std::remove_reference_t<decltype(c.ItalianCurves[3])>>);
    const std::array<CurveRecord, 49>& array = c.ItalianCurves;
    EXPECT_EQ(array[3].Points[5].X, 2);
    EXPECT_EQ(&array[3], &c.ItalianCurves[3]);
    const auto member = &DialData::ItalianCurves;
    EXPECT_EQ((c.*member)[3].Points[5].X, 2);
    int records = 0;
    for (const CurveRecord& r : c.ItalianCurves) records += r.Points[5].X == 2 ? 100 : 1;
    EXPECT_EQ(records, 148);
    d->BabylonianCurves = d->ItalianCurves;
    EXPECT_EQ(c.BabylonianCurves[3].Points[5].X, 2);
    EXPECT_NE(&c.BabylonianCurves[3], &c.ItalianCurves[3]);
}

namespace {

long MinorPageFaults() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_minflt;
}

}  // namespace

// A record costs only the pages that a computation writes: none when it is made, those of its
// type's arrays when it is computed (a vertical dial: about 2.4 MB of 59).
TEST(DialData, ArraysCostOnlyThePagesThatAreWritten) {
#ifdef __SANITIZE_ADDRESS__
    GTEST_SKIP() << "AddressSanitizer writes the shadow of every allocation";
#endif
    const long beforeNew = MinorPageFaults();
    auto d = std::make_unique<DialData>();
    EXPECT_LT(MinorPageFaults() - beforeNew, 64);
    SetNewProjectDefaults(*d);
    const long beforeCompute = MinorPageFaults();
    d->ComputeDial();
    const long pages = MinorPageFaults() - beforeCompute;
    EXPECT_GT(pages, 500) << pages;
    EXPECT_LT(pages, 1500) << pages;  // 6 MB; all the arrays would be 14,400 pages
}

namespace {

// The kernel's flags of the mapping that holds an address ("hg": huge pages asked for), from
// /proc/self/smaps; empty when no mapping holds it.
std::string MappingFlags(const void* address) {
    const auto a = reinterpret_cast<std::uintptr_t>(address);
    std::ifstream smaps("/proc/self/smaps");
    std::string line;
    bool holds = false;
    while (std::getline(smaps, line)) {
        std::uintptr_t start = 0, end = 0;
        char dash = 0;
        std::istringstream range(line);
        if (range >> std::hex >> start >> dash >> end && dash == '-' &&
            line.find(':') > line.find(' ')) {
            holds = a >= start && a < end;
        } else if (holds && line.rfind("VmFlags:", 0) == 0) {
            return line.substr(8) + " ";
        }
    }
    return "";
}

}  // namespace

// The single-thread dial writes its 52 MB of arrays on huge pages, a few dozen first writes
// where small pages took 13,000 (slower than its computation where a page fault is dear); the
// other types' arrays stay on small pages, so that a plane dial still writes only its 2.4 MB.
TEST(DialData, SingleThreadArraysAloneAskForHugePages) {
    if (!std::filesystem::exists("/sys/kernel/mm/transparent_hugepage/enabled"))
        GTEST_SKIP() << "this system has no huge pages";
    auto d = std::make_unique<DialData>();
    EXPECT_EQ(reinterpret_cast<std::uintptr_t>(d->MonoFrenchCurves.data()) % (2 << 20), 0u);
    for (const void* mono : {static_cast<const void*>(d->MonoFrenchCurves.data()),
                             static_cast<const void*>(&d->MonoAzimuthCurves[20]),
                             static_cast<const void*>(&d->MonoDateLines[13].Points[2409])})
        EXPECT_NE(MappingFlags(mono).find(" hg "), std::string::npos) << MappingFlags(mono);
    for (const void* plain : {static_cast<const void*>(d->FrenchLines.data()),
                              static_cast<const void*>(&d->ItalianCurves[20]),
                              static_cast<const void*>(&d->AnalemmaticScale[7])}) {
        EXPECT_NE(MappingFlags(plain), "");
        EXPECT_EQ(MappingFlags(plain).find(" hg "), std::string::npos) << MappingFlags(plain);
    }
}

TEST(DialData, NewProjectDefaults) {
    auto d = std::make_unique<DialData>();
    d->PlaceName = "Somewhere";
    d->RoofPoints = 3;
    d->Roof[2] = {1, 2, 3};
    d->DataSheetText[5] = "x";
    d->AmHoursOnly = 1;
    SetNewProjectDefaults(*d);
    EXPECT_TRUE(d->PlaceName.empty());
    EXPECT_EQ(d->DialType, DialKind::Vertical);
    EXPECT_EQ(d->Latitude, 45.3825);
    EXPECT_EQ(d->Longitude, -7.713333333333334);
    EXPECT_EQ(d->Inclination, 90);
    EXPECT_EQ(d->OrthoStileLength, 25);
    EXPECT_EQ(d->ReferenceTime, 99);
    EXPECT_EQ(d->LReferenceTime, 99);
    EXPECT_EQ(d->XMin, -125);
    EXPECT_EQ(d->XMax, 125);
    EXPECT_EQ(d->YMin, -37);  // -37.5 truncated toward zero
    EXPECT_EQ(d->YMax, 125);
    EXPECT_EQ(d->EllipseRadius, 75);
    EXPECT_EQ(d->Style_P2_z, 25);
    EXPECT_EQ(d->P1P2, 0.001);
    EXPECT_EQ(d->TwilightAngle, -6);
    EXPECT_EQ(d->MorningEvening, 1);
    EXPECT_EQ(d->OreFrancesi + d->Equinozi + d->Solstizi + d->Altre + d->Lemniscata_12, 5);
    EXPECT_EQ(d->OreItaliche + d->Campana + d->Mezzore, 0);
    EXPECT_EQ(d->LemniscataHour, 12);
    EXPECT_EQ(d->XMinimo, 10);
    EXPECT_EQ(d->YMassimo, 80);
    EXPECT_EQ(d->RoofPoints, 0);
    EXPECT_EQ(d->Roof[2].Z, 0);
    EXPECT_TRUE(d->DataSheetText[5].empty());
    EXPECT_EQ(d->ParametersDefined, 0);
    EXPECT_EQ(d->AmHoursOnly, 1);  // not a default: the registry sets it
}

TEST(DialData, MessagesGoThroughTheHandler) {
    std::string seen;
    DialMessageHandler previous =
        SetDialMessageHandler([&seen](const std::string& message) { seen = message; });
    ReportDialMessage("hello");
    EXPECT_EQ(seen, "hello");
    SetDialMessageHandler(previous);
}
