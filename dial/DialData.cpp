#include "dial/DialData.h"

#include <sys/mman.h>

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <new>
#include <utility>

namespace {

constexpr std::size_t kHugePage = std::size_t{2} << 20;

constexpr std::size_t RoundUp(std::size_t n, std::size_t unit) {
    return (n + unit - 1) / unit * unit;
}

// The single-thread dial's arrays: from the first of them to the end of the geometry.
constexpr std::size_t kMonoOffset = offsetof(DialGeometry, MonoFrenchCurves);
constexpr std::size_t kMonoBytes = RoundUp(sizeof(DialGeometry) - kMonoOffset, kHugePage);

}  // namespace

// The geometry comes straight from the system as untouched zero pages, so a new record costs no
// page until a computation writes one. A first write of a page costs a page fault, dear on some
// machines (a virtual machine's fault may wait for its host): the single-thread dial writes
// 52 MB, 13,000 small pages, and paid more for them than for its computation. Its arrays
// therefore start on a huge-page boundary and the system is asked for huge pages there (26
// faults); the other types' arrays stay on small pages, where a type writes about 2.4 MB of
// their 6. Without huge pages (switched off, or none free) the system gives small ones.
DialData::GeometryBlock DialData::AllocateGeometry() {
    const std::size_t length = kHugePage + kMonoOffset + kMonoBytes;
    void* mapping =
        mmap(nullptr, length, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (mapping == MAP_FAILED) throw std::bad_alloc();
    const auto base = reinterpret_cast<std::uintptr_t>(mapping);
    const std::uintptr_t mono = RoundUp(base + kMonoOffset, kHugePage);
    madvise(reinterpret_cast<void*>(mono), kMonoBytes, MADV_HUGEPAGE);  // a wish: may be refused
    return GeometryBlock(reinterpret_cast<DialGeometry*>(mono - kMonoOffset),
                         FreeGeometry{mapping, length});
}

void DialData::FreeGeometry::operator()(DialGeometry*) const { munmap(mapping, length); }

// Every header member has an initialiser in the class: texts empty, picture empty, numbers zero;
// the arrays are zero too, so that nothing in a new record is undefined.
DialData::DialData() : geometry_(AllocateGeometry()) {}
DialData::~DialData() = default;

void PoisonComputedArrays(DialData& dial) {
    std::memset(static_cast<void*>(dial.geometry_.get()), 0xFF, sizeof(DialGeometry));
}

DialWindow NewProjectWindow(double L) { return {-5 * L, 5 * L, std::trunc(-1.5 * L), 5 * L}; }

void SetNewProjectDefaults(DialData& d) {
    const double L = 25.0;
    d.ParametersDefined = 0;
    d.PlaceName.clear();
    d.DialType = DialKind::Vertical;
    d.Latitude = 45.3825;
    d.Longitude = -7.713333333333334;
    d.Declination = 0;
    d.Inclination = 90;
    d.OrthoStileLength = L;
    d.AssoStileLength = 0;
    d.SubstileDistance = 0;
    d.SubstileHeight = 0;
    d.ReferenceTime = 99;
    d.AdditionalMinutes = 0;
    const DialWindow window = NewProjectWindow(L);
    d.XMin = window.XMin;
    d.XMax = window.XMax;
    d.YMin = window.YMin;
    d.YMax = window.YMax;
    d.StyleLimitAngle = 0.1;
    d.EllipseRadius = 3 * L;
    d.OreFrancesi = 1;
    d.OreItaliche = 0;
    d.OreBabilonesi = 0;
    d.OreTemporali = 0;
    d.OreCampanile = 0;
    d.OreCrepuscolari = 0;
    d.Ascendenti1 = 0;
    d.Ascendenti2 = 0;
    d.Eclittiche1 = 0;
    d.Eclittiche2 = 0;
    d.LineeAzimut = 0;
    d.LineeAltezza = 0;
    d.Mezzore = 0;
    d.Campana = 0;
    d.Equinozi = 1;
    d.Solstizi = 1;
    d.Altre = 1;
    d.Lemniscata_12 = 1;
    d.LemniscataHour = 12;
    d.LemniscataHalfHour = 0;
    d.Lemniscata_inv_prim = 0;
    d.Lemniscata_est_aut = 0;
    d.Lemniscata_tutte = 0;
    d.LReferenceTime = d.ReferenceTime;
    d.LAdditionalMinutes = d.AdditionalMinutes;
    d.Orizzonte = 1;
    d.DrawXyAxes = 0;
    d.DrawSubstyle = 0;
    d.DrawTriangle = 0;
    d.ExtendLines = 0;
    d.DrawReverseData = 0;
    ResetPictureAndObstacleFields(d);
    d.BackgroundImage.Clear();
    d.AdditionalDate = 0;
    d.AdditionalDay = 0;
    d.AdditionalMonth = 0;
    d.LongitudeError = 0;
    d.Style_P1_x = 0;
    d.Style_P1_y = 0;
    d.Style_P1_z = 0;
    d.Style_P2_x = 0;
    d.Style_P2_y = 0;
    d.Style_P2_z = L;
    d.Data1A12 = 1;
    d.Ellisse = 1;
    d.Rotazione = 0;
    d.CentroX = 0;
    d.CentroY = 0;
    d.XMinimo = 10;
    d.XMassimo = 80;
    d.YMinimo = 10;
    d.YMassimo = 80;
    for (std::string& text : d.DataSheetText) text.clear();
    d.TwilightAngle = -6;
    d.MorningEvening = 1;
    d.ReverseItalic = 0;
}

namespace {

DialMessageHandler& Handler() {
    static DialMessageHandler handler;
    return handler;
}

}  // namespace

DialMessageHandler SetDialMessageHandler(DialMessageHandler handler) {
    return std::exchange(Handler(), std::move(handler));
}

void ReportDialMessage(const std::string& message) {
    if (Handler())
        Handler()(message);
    else
        std::fprintf(stderr, "%s\n", message.c_str());
}
