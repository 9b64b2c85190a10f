#pragma once
// DialData: the one record that describes a sundial project. A parameter header (place, time
// reference, dial type, plane, gnomon, drawing window, line-family switches, picture, obstacle
// outlines, data-sheet texts) followed by fixed-size arrays holding the computed geometry of every
// line family, and the longitude correction.
//
// The computed arrays are large (about 59 MB, most of it the single-thread dial's arrays) but a
// type uses little of them (about 2.4 MB on every type but the single-thread dial). They live in
// one block of zero bytes (DialGeometry) taken from the system, whose pages cost nothing until a
// computation writes them (the single-thread dial's arrays on huge pages, the others on small
// ones, so that a type pays only for what it writes, and the single-thread dial pays few page
// faults for its 52 MB); the record reaches each array through a member of the array's own
// name that reads like the array (GeometryArray), so readers write d.FrenchLines[k] as for a
// plain array. The record itself is small. Copying is disabled so that it cannot happen by accident.
//
// Conventions:
//  - angles are doubles in degrees; latitude positive north, longitude and wall declination
//    positive west;
//  - lengths and coordinates are in the dial's unit, the unit of OrthoStileLength;
//  - flags are 32-bit ints, 0 or 1;
//  - texts are UTF-8 strings;
//  - a point with |X| >= 1e10 or |Y| >= 1e10 does not exist (ComputeDial writes 1e40 for such
//    points, 1e30 on the single-thread dial, 1e49 for a length without bound).
#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "dial/DialKinds.h"
#include "dial/DialPicture.h"

// Readers treat a coordinate of this magnitude or more as "no point".
inline constexpr double kAbsentLimit = 1e10;
// What the computation writes for a coordinate that has no value.
inline constexpr double kAbsentPoint = 1e40;
// What the single-thread dial writes for a coordinate that has no value.
inline constexpr double kAbsentPointMono = 1e30;
// What the computation writes for a length without bound.
inline constexpr double kUnboundedLength = 1e49;

inline bool IsAbsentCoordinate(double x, double y) {
    return !(x > -kAbsentLimit && x < kAbsentLimit && y > -kAbsentLimit && y < kAbsentLimit);
}

// One computed point of a dial line.
//  Aux: the point's time in hours (families defined by a time), the distance from the dial centre
//       along the hour line (date points of the French hour lines), otherwise not written;
//  X, Y: dial coordinates;
//  Azimuth, Altitude: the sun's direction when it casts this point (the azimuth's origin depends
//       on the dial type); Altitude <= 0 interrupts a drawn line.
struct DialPoint {
    double Aux;
    double X;
    double Y;
    double Azimuth;
    double Altitude;
};

// A point of the elevation arrays: Valid is 1 when the sun can stand there.
struct ElevationPoint {
    int Valid;
    DialPoint Point;
};

struct HourLineRecord {
    double Hour;
    double Angle;                          // the hour line's angle on the plane, degrees
    std::array<DialPoint, 13> DatePoints;  // crossings with the date lines (7 used)
    std::array<DialPoint, 37> Lemniscate;  // mean-time curve at the 37 day marks
    std::array<DialPoint, 365> Analemma;   // the same curve day by day
};

struct LineRecord {
    double Value;
    std::array<DialPoint, 13> DatePoints;  // 7 used; all 13 for the ascendant and ecliptic lines
};

struct CurveRecord {
    double Value;
    std::array<DialPoint, 365> Points;  // the line traced by declination (95 used)
};

struct MonoCurveRecord {
    double Value;
    std::array<DialPoint, 3650> Points;  // one point per tenth of a day
};

struct ElevationBranch {
    double Value;
    std::array<ElevationPoint, 13> Points;  // 7 used
};

// Branch 0 is the western (afternoon) branch, branch 1 the eastern (morning) one, except on the
// shepherd's dials, which have them the other way round.
struct ElevationLineRecord {
    std::array<ElevationBranch, 2> Branches;
};

struct ElevationCurveRecord {
    double Value;
    std::array<ElevationPoint, 365> Points;  // 361 used; the shepherd's dials use all 365
};

struct MonoElevationBranch {
    double Value;
    std::array<ElevationPoint, 3650> Points;
};

// Branch 0 is the morning one.
struct MonoElevationCurveRecord {
    std::array<MonoElevationBranch, 2> Branches;
};

struct DateLineRecord {
    double Value;                       // not written by the computation
    std::array<DialPoint, 241> Points;  // every tenth of an hour from 0 to 24
};

struct MonoDateLineRecord {
    double Value;
    std::array<DialPoint, 2410> Points;
};

struct ScalePoint {
    double X;
    double Y;
};

// A pixel position in a picture.
struct PixelPoint {
    int x;
    int y;
};

// A point in space, in dial units.
struct SpacePoint {
    double X;
    double Y;
    double Z;
};

// The computed geometry of a record: every line family, plain numbers only, so that a block of
// zero bytes is a valid all-zero geometry.
struct DialGeometry {
    std::array<HourLineRecord, 49> FrenchLines;
    std::array<LineRecord, 49> ItalianLines;
    std::array<LineRecord, 49> BabylonianLines;
    std::array<LineRecord, 25> TemporalLines;
    std::array<LineRecord, 49> TwilightLines;
    std::array<LineRecord, 25> AscendantLines;
    std::array<LineRecord, 25> EclipticLines;
    std::array<LineRecord, 37> AzimuthLines;
    std::array<ElevationLineRecord, 19> ElevationLines;
    std::array<CurveRecord, 49> FrenchCurves;
    std::array<CurveRecord, 49> ItalianCurves;
    std::array<CurveRecord, 49> BabylonianCurves;
    std::array<CurveRecord, 25> TemporalCurves;
    std::array<CurveRecord, 49> TwilightCurves;
    std::array<CurveRecord, 25> AscendantCurves;
    std::array<CurveRecord, 25> EclipticCurves;
    std::array<CurveRecord, 37> AzimuthCurves;
    std::array<ElevationCurveRecord, 19> ElevationCurves;
    std::array<DateLineRecord, 14> DateLines;
    std::array<ScalePoint, 8> AnalemmaticScale;
    // The single-thread dial's arrays, together at the end: they alone are laid on huge pages.
    std::array<MonoCurveRecord, 49> MonoFrenchCurves;
    std::array<MonoCurveRecord, 49> MonoItalianCurves;
    std::array<MonoCurveRecord, 49> MonoBabylonianCurves;
    std::array<MonoCurveRecord, 25> MonoTemporalCurves;
    std::array<MonoCurveRecord, 49> MonoTwilightCurves;
    std::array<MonoCurveRecord, 25> MonoAscendantCurves;
    std::array<MonoCurveRecord, 25> MonoEclipticCurves;
    std::array<MonoCurveRecord, 37> MonoAzimuthCurves;
    std::array<MonoElevationCurveRecord, 19> MonoElevationCurves;
    std::array<MonoDateLineRecord, 14> MonoDateLines;
};

// The azimuth records run from azimuth 0 round to 360 degrees (kept as 0), so the last is the line
// of the first again: drawn twice, numbered once. Whether `record` is that repeat among the
// records drawn from `firstDrawn` on; drawn from record 18 (180 degrees) on, as the shepherd's
// dials draw their morning, the line has no other record and the last is numbered.
constexpr bool RepeatsAzimuthZero(int firstDrawn, int record) {
    constexpr int last = static_cast<int>(std::tuple_size<decltype(DialGeometry::AzimuthCurves)>::value) - 1;
    return firstDrawn == 0 && record == last;
}

// One computed array of a record. It reads and writes like the std::array it stands for
// (indexing, size, iteration, data(), conversion to the array) while its elements live in the
// record's geometry block; a const record gives const elements. Its own address and size are
// not the elements': take data() and sizeof(DialGeometry::Name) for a copy of raw bytes.
template <class T, std::size_t N>
class GeometryArray {
public:
    using Array = std::array<T, N>;
    using value_type = T;
    using size_type = std::size_t;
    using reference = T&;
    using const_reference = const T&;
    using iterator = T*;
    using const_iterator = const T*;

    explicit GeometryArray(Array& elements) : a_(&elements) {}
    GeometryArray(const GeometryArray&) = delete;
    // Copies the elements, as std::array does.
    GeometryArray& operator=(const GeometryArray& other) {
        *a_ = *other.a_;
        return *this;
    }
    GeometryArray& operator=(const Array& elements) {
        *a_ = elements;
        return *this;
    }

    T& operator[](std::size_t i) { return (*a_)[i]; }
    const T& operator[](std::size_t i) const { return (*a_)[i]; }
    T& at(std::size_t i) { return a_->at(i); }
    const T& at(std::size_t i) const { return a_->at(i); }
    T& front() { return a_->front(); }
    const T& front() const { return a_->front(); }
    T& back() { return a_->back(); }
    const T& back() const { return a_->back(); }
    static constexpr std::size_t size() { return N; }
    static constexpr bool empty() { return N == 0; }
    void fill(const T& value) { a_->fill(value); }
    T* data() { return a_->data(); }
    const T* data() const { return a_->data(); }
    T* begin() { return a_->data(); }
    T* end() { return a_->data() + N; }
    const T* begin() const { return a_->data(); }
    const T* end() const { return a_->data() + N; }
    operator Array&() { return *a_; }
    operator const Array&() const { return *a_; }

private:
    Array* a_;
};

struct DialData {
private:
    // Gives back the mapping that holds the geometry.
    struct FreeGeometry {
        void* mapping = nullptr;
        std::size_t length = 0;
        void operator()(DialGeometry* g) const;
    };
    using GeometryBlock = std::unique_ptr<DialGeometry, FreeGeometry>;
    static GeometryBlock AllocateGeometry();
    // Declared first: the array members below point into it.
    GeometryBlock geometry_;
    friend void PoisonComputedArrays(DialData& dial);

public:
    DialData();
    ~DialData();
    DialData(const DialData&) = delete;
    DialData& operator=(const DialData&) = delete;

    // Fills the computed part from the parameter header for the current dial type. Writes
    // LongitudeError first, then the plane constants and the arrays of the type; arrays the type
    // does not own keep whatever they held. A dial type outside 0..14 reports
    // "Error in the dial type number !" through the dial message handler and writes nothing else.
    void ComputeDial();

    // Shade tests for a sun at (azimuth from the south, west positive; altitude), in degrees:
    // 0 when the roof or balcony outline, or the building outline, shades the dial, else 1.
    int IsLitByRoof(double azimuth, double altitude) const;
    int IsLitByBuilding(double azimuth, double altitude) const;

    // Writes the six texts of the technical data sheet (DataSheetText) from the parameters and
    // the computed plane constants, with the words of the installed string lookup.
    void BuildTechnicalSheet();

    // ---- Parameter header -------------------------------------------------------------------
    std::string PlaceName;  // at most 50 characters
    DialKind DialType = DialKind::Vertical;  // stored as its number; IsDialKind refuses one outside 0..14
    double Latitude = 0;
    double Longitude = 0;
    double Declination = 0;  // of the plane's normal, from the south, west positive
    double Inclination = 0;  // 90 = vertical
    int ReferenceTime = 0;   // zone in whole hours east of Greenwich, -11..12; 99 = local true time
    std::uint32_t AdditionalMinutes = 0;
    double OrthoStileLength = 0;  // the dial's unit of length
    double AssoStileLength = 0;   // written by ComputeDial
    double SubstileDistance = 0;  // written by ComputeDial
    double SubstileHeight = 0;    // written by ComputeDial
    double XMin = 0;
    double XMax = 0;
    double YMin = 0;
    double YMax = 0;
    double StyleLimitAngle = 0;
    double EllipseRadius = 0;
    int OreFrancesi = 0;
    int OreItaliche = 0;
    int OreBabilonesi = 0;
    int OreTemporali = 0;
    int OreCampanile = 0;
    int OreCrepuscolari = 0;
    int Ascendenti1 = 0;
    int Ascendenti2 = 0;
    int Eclittiche1 = 0;
    int Eclittiche2 = 0;
    int LineeAzimut = 0;
    int LineeAltezza = 0;
    int Mezzore = 0;
    int Equinozi = 0;
    int Solstizi = 0;
    int Altre = 0;
    int Campana = 0;
    int Lemniscata_12 = 0;
    int LemniscataHour = 0;
    int LemniscataHalfHour = 0;
    int Lemniscata_inv_prim = 0;
    int Lemniscata_est_aut = 0;
    int Lemniscata_tutte = 0;
    int LReferenceTimeUsed = 0;
    int LReferenceTime = 0;
    std::uint32_t LAdditionalMinutes = 0;
    int Orizzonte = 0;
    int DrawXyAxes = 0;
    int DrawSubstyle = 0;
    int DrawTriangle = 0;
    int ExtendLines = 0;
    int DrawReverseData = 0;
    std::string ImageFile;
    int ActivateImage = 0;
    PixelPoint P1 = {0, 0};
    PixelPoint P2 = {0, 0};
    PixelPoint C = {0, 0};
    int P1def = 0;
    int P2def = 0;
    int Cdef = 0;
    double P1P2 = 0;
    int ParametersDefined = 0;
    DialPicture BackgroundImage;
    int AdditionalDate = 0;
    int AdditionalDay = 0;
    int AdditionalMonth = 0;
    double Style_P1_x = 0;
    double Style_P1_y = 0;
    double Style_P1_z = 0;
    double Style_P2_x = 0;
    double Style_P2_y = 0;
    double Style_P2_z = 0;
    int Data1A12 = 0;
    int Ellisse = 0;
    double Rotazione = 0;
    double XMinimo = 0;
    double XMassimo = 0;
    double YMinimo = 0;
    double YMassimo = 0;
    double CentroX = 0;
    double CentroY = 0;
    int ShowRoofShadow = 0;
    int RoofPoints = 0;  // at most 5
    std::array<SpacePoint, 5> Roof = {};
    std::string BuildingImageFile;
    PixelPoint BuildingP1 = {0, 0};
    PixelPoint BuildingP2 = {0, 0};
    PixelPoint BuildingC = {0, 0};
    int BuildingP1def = 0;
    int BuildingP2def = 0;
    int BuildingCdef = 0;
    double BuildingP1P2 = 0;
    int ShowBuildingShadow = 0;
    int BuildingPoints = 0;  // at most 10
    std::array<SpacePoint, 10> Building = {};
    SpacePoint BuildingCenter = {0, 0, 0};
    double TwilightAngle = 0;
    int MorningEvening = 0;  // 1: twilight lines count from the evening twilight
    int ReverseItalic = 0;
    int AmHoursOnly = 0;
    int PmHoursOnly = 0;
    std::array<std::string, 6> DataSheetText;

    // ---- Computed part (written only by ComputeDial) ------------------------------------------
    // Zero in a new record.
    GeometryArray<HourLineRecord, 49> FrenchLines{geometry_->FrenchLines};
    GeometryArray<LineRecord, 49> ItalianLines{geometry_->ItalianLines};
    GeometryArray<LineRecord, 49> BabylonianLines{geometry_->BabylonianLines};
    GeometryArray<LineRecord, 25> TemporalLines{geometry_->TemporalLines};
    GeometryArray<LineRecord, 49> TwilightLines{geometry_->TwilightLines};
    GeometryArray<LineRecord, 25> AscendantLines{geometry_->AscendantLines};
    GeometryArray<LineRecord, 25> EclipticLines{geometry_->EclipticLines};
    GeometryArray<LineRecord, 37> AzimuthLines{geometry_->AzimuthLines};
    GeometryArray<ElevationLineRecord, 19> ElevationLines{geometry_->ElevationLines};
    GeometryArray<CurveRecord, 49> FrenchCurves{geometry_->FrenchCurves};
    GeometryArray<MonoCurveRecord, 49> MonoFrenchCurves{geometry_->MonoFrenchCurves};
    GeometryArray<CurveRecord, 49> ItalianCurves{geometry_->ItalianCurves};
    GeometryArray<MonoCurveRecord, 49> MonoItalianCurves{geometry_->MonoItalianCurves};
    GeometryArray<CurveRecord, 49> BabylonianCurves{geometry_->BabylonianCurves};
    GeometryArray<MonoCurveRecord, 49> MonoBabylonianCurves{geometry_->MonoBabylonianCurves};
    GeometryArray<CurveRecord, 25> TemporalCurves{geometry_->TemporalCurves};
    GeometryArray<MonoCurveRecord, 25> MonoTemporalCurves{geometry_->MonoTemporalCurves};
    GeometryArray<CurveRecord, 49> TwilightCurves{geometry_->TwilightCurves};
    GeometryArray<MonoCurveRecord, 49> MonoTwilightCurves{geometry_->MonoTwilightCurves};
    GeometryArray<CurveRecord, 25> AscendantCurves{geometry_->AscendantCurves};
    GeometryArray<MonoCurveRecord, 25> MonoAscendantCurves{geometry_->MonoAscendantCurves};
    GeometryArray<CurveRecord, 25> EclipticCurves{geometry_->EclipticCurves};
    GeometryArray<MonoCurveRecord, 25> MonoEclipticCurves{geometry_->MonoEclipticCurves};
    GeometryArray<CurveRecord, 37> AzimuthCurves{geometry_->AzimuthCurves};
    GeometryArray<MonoCurveRecord, 37> MonoAzimuthCurves{geometry_->MonoAzimuthCurves};
    GeometryArray<ElevationCurveRecord, 19> ElevationCurves{geometry_->ElevationCurves};
    GeometryArray<MonoElevationCurveRecord, 19> MonoElevationCurves{geometry_->MonoElevationCurves};
    GeometryArray<DateLineRecord, 14> DateLines{geometry_->DateLines};
    GeometryArray<MonoDateLineRecord, 14> MonoDateLines{geometry_->MonoDateLines};
    GeometryArray<ScalePoint, 8> AnalemmaticScale{geometry_->AnalemmaticScale};

    // Correction between local solar time and the dial's time reference, degrees; written first
    // by every computation.
    double LongitudeError = 0;
};

// The new-project values of a record's picture and obstacle fields, for DialData and any record
// with the same field names. C and BuildingC keep theirs.
// The picture and its reference points:
template <class Record>
void ResetPictureReference(Record& r) {
    r.ImageFile.clear();
    r.ActivateImage = 0;
    r.P1def = 0;
    r.P2def = 0;
    r.Cdef = 0;
    r.P1 = {0, 0};
    r.P2 = {0, 0};
    r.P1P2 = 0.001;
}

// The roof or balcony outline:
template <class Record>
void ResetRoofOutline(Record& r) {
    r.ShowRoofShadow = 0;
    r.RoofPoints = 0;
    for (SpacePoint& p : r.Roof) p = {0, 0, 0};
}

// The building's picture, reference points and outline:
template <class Record>
void ResetBuildingOutline(Record& r) {
    r.BuildingImageFile.clear();
    r.BuildingP1def = 0;
    r.BuildingP2def = 0;
    r.BuildingCdef = 0;
    r.BuildingP1 = {0, 0};
    r.BuildingP2 = {0, 0};
    r.BuildingP1P2 = 0.001;
    r.ShowBuildingShadow = 0;
    r.BuildingPoints = 0;
    for (SpacePoint& p : r.Building) p = {0, 0, 0};
    r.BuildingCenter = {0, 0, 0};
}

// All three.
template <class Record>
void ResetPictureAndObstacleFields(Record& r) {
    ResetPictureReference(r);
    ResetRoofOutline(r);
    ResetBuildingOutline(r);
}

// Gives the header the defaults of a new project (vertical dial at 45.3825 N, 7.7133 E, local
// true time, style 25, French hours, equinox, solstice and zodiac date lines and the noon
// lemniscate on). Texts become empty and the picture is emptied; the computed part is untouched.
// Leaves LReferenceTimeUsed, AmHoursOnly, PmHoursOnly, C and BuildingC as they are.
void SetNewProjectDefaults(DialData& dial);

// The drawing window (XMin..XMax across, YMin..YMax down, in the dial's unit around the
// gnomon's foot) that a new project gives a gnomon of length L: 5 L to either side, from the
// integer part of -1.5 L (towards zero) down to 5 L.
struct DialWindow {
    double XMin, XMax, YMin, YMax;
};
DialWindow NewProjectWindow(double L);

// Test support: sets every byte of the computed arrays to 0xFF (doubles become NaN, ints -1),
// so that a test can show that what a computation leaves unwritten is read by no one.
void PoisonComputedArrays(DialData& dial);

// The computation reports its one low-level error ("Error in the dial type number !") through
// this handler; the application shows it in a message box. Without a handler the message goes to
// standard error. Returns the previous handler.
using DialMessageHandler = std::function<void(const std::string& message)>;
DialMessageHandler SetDialMessageHandler(DialMessageHandler handler);
void ReportDialMessage(const std::string& message);
