#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "dial/SunDirection.h"
#include "document/ProjectFile.h"
#include "platform/canvas/RecordingCanvas.h"
#include "render/Mapping.h"
#include "saver/LiveFrame.h"
#include "saver/LivePainter.h"
#include "saver/SaverLoader.h"

namespace qsaver {
namespace {

using qrender::TruncToInt;

std::unique_ptr<DialData> Dial(int type, double xmin, double xmax, double ymin, double ymax) {
    auto d = std::make_unique<DialData>();
    SetNewProjectDefaults(*d);
    d->DialType = DialKindOf(type);
    d->XMin = xmin;
    d->XMax = xmax;
    d->YMin = ymin;
    d->YMax = ymax;
    d->ParametersDefined = 1;
    return d;
}

TEST(LivePainter, FitTallerAndWider) {
    auto d = Dial(0, -100, 100, -50, 50);  // 2:1
    // A taller window: full width, centred vertically.
    SaverFit f = FitDialToWindow(*d, 400, 400);
    EXPECT_DOUBLE_EQ(f.scale, 2.0);
    EXPECT_EQ(f.originX, 0);
    EXPECT_EQ(f.originY, 100);
    // A wider window: full height, centred horizontally.
    f = FitDialToWindow(*d, 1000, 300);
    EXPECT_DOUBLE_EQ(f.scale, 3.0);
    EXPECT_EQ(f.originX, 200);
    EXPECT_EQ(f.originY, 0);
    EXPECT_EQ(MapDialXToWindow(-100, *d, f), 200);
    EXPECT_EQ(MapDialXToWindow(-100 - 1.0 / 6, *d, f), 199);  // half a pixel left: truncated toward zero
    EXPECT_EQ(MapDialYToWindow(50, *d, f), 300);
}

TEST(LivePainter, ShepherdFit) {
    auto d = Dial(13, 0, 200, 0, 100);
    const SaverFit f = FitDialToWindow(*d, 400, 400);
    EXPECT_DOUBLE_EQ(f.scale, 2.0 * 0.9);
    EXPECT_EQ(f.originX, 0);
    EXPECT_EQ(f.originY, 20);
}

TEST(LivePainter, HugeCoordinatesSaturate) {
    auto d = Dial(0, -1, 1, -1, 1);
    const SaverFit f = FitDialToWindow(*d, 100, 100);
    EXPECT_EQ(MapDialXToWindow(1e300, *d, f), 2147483647);
    EXPECT_EQ(MapDialYToWindow(-1e300, *d, f), -2147483647 - 1);
    // Turned up for the canvas, that row stays at the far edge instead of wrapping.
    EXPECT_EQ(LiveFrame::At(0, -2147483647 - 1).y, 2147483647);
    EXPECT_EQ(LiveFrame::At(0, 2147483647).y, -2147483647);
}

TEST(LivePainter, Title) {
    const struct {
        const char* path;
        const char* title;
    } cases[] = {{"/home/a/Dials/South wall.qdl", "South wall"}, {"South wall.qdl", "South wall"},
                 {"/home/a/South wall", ""}, {"/home/a/South wall.QDL", ""}, {"", ""},
                 {"/a/b.qdl.bak", "b"}, {"/a.qdl/b", ""}};
    for (const auto& c : cases) EXPECT_EQ(SaverTitle(c.path), c.title) << c.path;
}

struct Painted {
    std::string log;
};

Painted Paint(const DialData& dial, const LiveSun& sun, int W, int H) {
    qcanvas::RecordingCanvas canvas(qcanvas::Extent{W, H}, 1.0);
    PaintLiveDial(canvas, LivePaint{dial, sun, "South wall", W, H});
    return Painted{canvas.Text()};
}

std::unique_ptr<DialData> Computed(int type) {
    DialParameters p = DefaultParameters();
    p.DialType = DialKindOf(type);
    auto d = std::make_unique<DialData>();
    EXPECT_EQ(LoadProjectBytes(qdl::EncodeProject(p), *d), LoadOutcome::Read);
    return d;
}

// The numbers placed at a dial's first paint are written again by its later paints, whatever
// the sun: each paint's log is the one a paint placing its numbers anew writes. A window of
// another size or another title places them anew.
TEST(LivePainter, LaterPaintsWriteTheNumbersTheFirstPlaced) {
    const auto paint = [](const DialData& d, const LiveSun& sun, const std::string& title, int W, int H,
                          PlacedNumbers* numbers) {
        qcanvas::RecordingCanvas canvas(qcanvas::Extent{W, H}, 1.0);
        PaintLiveDial(canvas, LivePaint{d, sun, title, W, H, numbers});
        return canvas.Text();
    };
    const struct {
        int type;
        double latitude;
    } cases[] = {{0, 45}, {1, -33.87}, {5, 45}, {11, 59.91}, {12, 45}, {13, -33.45}, {14, 45}};
    for (const auto& c : cases) {
        auto d = Computed(c.type);
        d->Latitude = c.latitude;
        d->OreFrancesi = d->OreItaliche = d->OreBabilonesi = d->OreTemporali = d->LineeAzimut = 1;
        d->ComputeDial();
        const LiveSun morning = TickAt(LocalDateTime{2026, 6, 21, 9, 0, 0, false}, 0, c.latitude, 0);
        const LiveSun evening = TickAt(LocalDateTime{2026, 12, 21, 17, 30, 0, false}, 0, c.latitude, 0);
        PlacedNumbers numbers;
        for (const auto& [sun, title, W, H] : {std::tuple{&morning, "A", 900, 600}, std::tuple{&evening, "A", 900, 600},
                                                std::tuple{&morning, "A", 900, 600}, std::tuple{&evening, "B", 900, 600},
                                                std::tuple{&evening, "B", 1280, 1024}, std::tuple{&morning, "B", 1280, 1024}}) {
            const std::string kept = paint(*d, *sun, title, W, H, &numbers);
            EXPECT_EQ(kept, paint(*d, *sun, title, W, H, nullptr)) << c.type << " " << title << " " << W;
            EXPECT_NE(kept.find("\" 9\""), std::string::npos) << c.type;
        }
    }
}

TEST(LivePainter, CaptionBeforeAndAfterTheFirstTick) {
    auto d = Computed(0);
    LiveSun before;
    const Painted a = Paint(*d, before, 900, 600);
    EXPECT_NE(a.log.find("South wall"), std::string::npos);
    EXPECT_NE(a.log.find("Vellanor"), std::string::npos);
    EXPECT_EQ(a.log.find("EdT"), std::string::npos);
    LiveSun after = TickAt(LocalDateTime{2026, 6, 21, 11, 0, 0, false}, -60, d->Latitude, d->Longitude);
    const Painted b = Paint(*d, after, 900, 600);
    EXPECT_NE(b.log.find(" 11:00:00 - EdT -00:01:"), std::string::npos);
}

TEST(LivePainter, FixedColours) {
    auto d = Computed(0);
    const LiveSun sun = TickAt(LocalDateTime{2026, 6, 21, 11, 0, 0, false}, -60, d->Latitude, d->Longitude);
    const LivePens pens = MakeLivePens(900);
    EXPECT_EQ(pens.GnomonPen, qcanvas::Pen::Solid(3, qcanvas::Rgb(255, 255, 255)));
    EXPECT_EQ(pens.ShadowPen, qcanvas::Pen::Solid(3, qcanvas::Rgb(146, 84, 18)));
    EXPECT_EQ(pens.FrenchPen, qcanvas::Pen::Solid(1, qcanvas::Rgb(238, 231, 26)));
    EXPECT_EQ(pens.FrenchHalfPen, qcanvas::Pen::Dash(1, qcanvas::Rgb(238, 231, 26)));
    EXPECT_EQ(pens.DateLinePen, qcanvas::Pen::Solid(1, qcanvas::Rgb(103, 196, 20)));
    EXPECT_EQ(pens.GuidePen, qcanvas::Pen::Dash(1, qcanvas::Rgb(200, 200, 200)));
    // A window 200 pixels wide has the thinnest gnomon and shadow.
    EXPECT_EQ(MakeLivePens(200).GnomonPen.width, 0);
    EXPECT_EQ(MakeLivePens(200).ShadowPen.width, 0);
    const Painted p = Paint(*d, sun, 900, 600);
    EXPECT_NE(p.log.find(qcanvas::RecordingCanvas::ColorName(qcanvas::Rgb(146, 84, 18))), std::string::npos);
}

TEST(LivePainter, ShadowOnlyWhenTheSunIsValid) {
    auto d = Computed(0);
    const std::string shadow = qcanvas::RecordingCanvas::PenName(qcanvas::Pen::Solid(3, qcanvas::Rgb(146, 84, 18)));
    LiveSun none;
    EXPECT_EQ(Paint(*d, none, 900, 600).log.find(shadow), std::string::npos);
    const LiveSun sun = TickAt(LocalDateTime{2026, 6, 21, 11, 0, 0, false}, -60, d->Latitude, d->Longitude);
    EXPECT_NE(Paint(*d, sun, 900, 600).log.find(shadow), std::string::npos);
}

TEST(LivePainter, EveryTypePaintsAtNoonAndAtNight) {
    for (int type = 0; type <= 14; ++type) {
        auto d = Computed(type);
        for (int hour : {0, 12}) {
            const LiveSun sun = TickAt(LocalDateTime{2026, 6, 21, hour, 0, 0, false}, -60, d->Latitude, d->Longitude);
            const Painted p = Paint(*d, sun, 640, 480);
            EXPECT_FALSE(p.log.empty()) << type;
        }
    }
}

// The largest width or height of a text's box in a paint's log ("text L,T,R,B ..."): a label's
// box is a few label sizes about its point, or the caption's text.
long long LargestTextBox(const std::string& log) {
    long long largest = 0;
    std::istringstream in(log);
    for (std::string line; std::getline(in, line);) {
        long long l = 0, t = 0, r = 0, b = 0;
        if (std::sscanf(line.c_str(), "text %lld,%lld,%lld,%lld", &l, &t, &r, &b) != 4) continue;
        largest = std::max({largest, std::llabs(r - l), std::llabs(b - t)});
    }
    return largest;
}

// Values a project file can hold that no sheet gives: for every type the chosen date is
// dropped and the radius is the new project's where the file is read, and the painter takes an
// hour too large to double and a radius that maps beyond the window's pixels, whose labels
// stay at the window's far side instead of wrapping round to the other.
TEST(LivePainter, DamagedValuesOfEveryTypeAreBoundedOrDrawnWithoutOverflow) {
    for (int type = 0; type <= 14; ++type) {
        for (double radius : {1e308, -1e308, 1e9, -1e9}) {
            SCOPED_TRACE(std::to_string(type) + " " + std::to_string(radius));
            DialParameters p = DefaultParameters();
            p.DialType = DialKindOf(type);
            p.AdditionalDate = 1;
            p.AdditionalDay = INT_MAX;
            p.AdditionalMonth = 6;
            p.EllipseRadius = radius;
            p.Lemniscata_12 = 1;
            p.LemniscataHour = INT_MAX;
            auto d = std::make_unique<DialData>();
            ASSERT_EQ(LoadProjectBytes(qdl::EncodeProject(p), *d), LoadOutcome::Read);
            EXPECT_EQ(d->AdditionalDay, 0);
            EXPECT_EQ(d->AdditionalMonth, 0);
            EXPECT_EQ(d->EllipseRadius, std::fabs(radius) > 1e9 ? 3 * p.OrthoStileLength : radius);
            const LiveSun sun = TickAt(LocalDateTime{2026, 6, 21, 12, 0, 0, false}, -60, d->Latitude, d->Longitude);
            const std::string log = Paint(*d, sun, 640, 480).log;
            EXPECT_FALSE(log.empty());
            EXPECT_LE(LargestTextBox(log), 640);
        }
    }
}

TEST(LivePainter, LemniscateHourOutOfRangeDrawsNoLemniscate) {
    DialParameters p = DefaultParameters();
    p.OreFrancesi = 0;
    p.Lemniscata_12 = 1;
    p.Mezzore = 0;
    p.Equinozi = p.Solstizi = p.Altre = 0;
    auto good = std::make_unique<DialData>();
    LoadProjectBytes(qdl::EncodeProject(p), *good);
    p.LemniscataHour = 30;
    auto bad = std::make_unique<DialData>();
    LoadProjectBytes(qdl::EncodeProject(p), *bad);
    LiveSun none;
    const std::string french = qcanvas::RecordingCanvas::PenName(qcanvas::Pen::Solid(1, qcanvas::Rgb(238, 231, 26)));
    EXPECT_NE(Paint(*good, none, 640, 480).log.find(french), std::string::npos);
    EXPECT_EQ(Paint(*bad, none, 640, 480).log.find(french), std::string::npos);
}


// The lines of the log that follow the first selection of `pen`.
std::vector<std::string> After(const std::string& log, const std::string& pen) {
    std::vector<std::string> lines;
    std::size_t at = log.find(pen);
    if (at == std::string::npos) return lines;
    std::istringstream in(log.substr(at));
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

const std::string kShadowPen = qcanvas::RecordingCanvas::PenName(qcanvas::Pen::Solid(3, qcanvas::Rgb(146, 84, 18)));

LiveSun Sun(double azimuth, double altitude, double declination = 0, int day = 172) {
    LiveSun s;
    s.valid = true;
    s.azimuthDeg = azimuth;
    s.altitudeDeg = altitude;
    s.declinationDeg = declination;
    s.dayOfYear = day;
    return s;
}

TEST(LivePainter, ShadowConditionsOfTheVerticalAndHorizontalTypes) {
    auto wall = Computed(0);
    const double D = wall->Declination;
    // The sun 90 degrees off the wall's normal casts no shadow; 89.99 does.
    EXPECT_EQ(Paint(*wall, Sun(D + 90, 20), 900, 600).log.find(kShadowPen), std::string::npos);
    EXPECT_NE(Paint(*wall, Sun(D + 89.99, 20), 900, 600).log.find(kShadowPen), std::string::npos);
    // The vertical types accept the sun on the horizon, the horizontal ones do not.
    EXPECT_NE(Paint(*wall, Sun(D, 0), 900, 600).log.find(kShadowPen), std::string::npos);
    auto ground = Computed(1);
    EXPECT_EQ(Paint(*ground, Sun(0, 0), 900, 600).log.find(kShadowPen), std::string::npos);

    // The astrolabe's sun marker at an altitude of 90 sits on the foot of the style.
    auto astrolabe = Computed(8);
    const SaverFit f = FitDialToWindow(*astrolabe, 900, 600);
    const int x = MapDialXToWindow(0, *astrolabe, f), y = MapDialYToWindow(0, *astrolabe, f);
    // Half-width 2u, half-height 8v/3, each edge truncated toward zero.
    const std::string marker = "ellipse " + std::to_string(x - 6) + "," + std::to_string(-TruncToInt(y - 16 / 3.0)) +
                               "," + std::to_string(x + 6) + "," + std::to_string(-TruncToInt(y + 16 / 3.0));
    const std::vector<std::string> lines = After(Paint(*astrolabe, Sun(30, 90), 900, 600).log, kShadowPen);
    EXPECT_NE(std::find(lines.begin(), lines.end(), marker), lines.end()) << marker;
}

// A dial whose type has no declination or inclination of its own paints the same whatever the
// record keeps from an earlier wall. The polar style, parallel to its plane at every latitude,
// casts the bar's shadow at the equator too, where it was drawn from the foot when the record
// held a declination of 0 or 180.
TEST(LivePainter, TypesWithoutAPlaneOfTheirOwnPaintTheSameWhateverTheRecordKeeps) {
    const struct {
        double declination, inclination;
    } kept[] = {{30, 90}, {180, 150}, {-90, 0}};
    for (const int type : {1, 2, 3, 4, 5, 7, 8, 13, 14}) {
        for (const double latitude : {0.0, 45.0, -35.0}) {
            const auto paint = [&](double declination, double inclination) {
                DialParameters p = DefaultParameters();
                p.DialType = DialKindOf(type);
                p.Latitude = latitude;
                p.Declination = declination;
                p.Inclination = inclination;
                auto d = std::make_unique<DialData>();
                EXPECT_EQ(LoadProjectBytes(qdl::EncodeProject(p), *d), LoadOutcome::Read);
                return Paint(*d, Sun(30, 40, 10), 900, 600).log;
            };
            const std::string plain = paint(0, 90);
            for (const auto& k : kept)
                EXPECT_EQ(paint(k.declination, k.inclination), plain)
                    << "type " << type << " at " << latitude << ", declination " << k.declination << ", inclination "
                    << k.inclination;
        }
    }
}

// The analemmatic dial's hour marker goes where the simulation puts it, on the hour the shadow
// reads: at the tropic of Capricorn on the December solstice at 8 in the morning (Sao Paulo's
// zone) it stayed at noon, where the gnomon stands that day.
TEST(LivePainter, AnalemmaticMarkerOnTheHourTheShadowReads) {
    DialParameters p = DefaultParameters();
    p.DialType = DialKind::HorizontalAnalemmatic;
    p.Latitude = -23.5;
    p.Longitude = 46.6;
    p.ReferenceTime = -3;
    auto d = std::make_unique<DialData>();
    ASSERT_EQ(LoadProjectBytes(qdl::EncodeProject(p), *d), LoadOutcome::Read);
    const LiveSun sun = TickAt(LocalDateTime{2026, 12, 21, 8, 0, 0, false}, 180, p.Latitude, p.Longitude);
    const std::vector<std::string> lines = After(Paint(*d, sun, 900, 600).log, kShadowPen);
    // The marker is the last ellipse drawn.
    double x = 0, y = 0;
    int found = 0;
    for (const std::string& line : lines) {
        long long l = 0, t = 0, r = 0, b = 0;
        if (std::sscanf(line.c_str(), "ellipse %lld,%lld,%lld,%lld", &l, &t, &r, &b) != 4) continue;
        x = (l + r) / 2.0;
        y = -(t + b) / 2.0;
        ++found;
    }
    ASSERT_GE(found, 2);  // the tip's dot, then the marker
    const SaverFit f = FitDialToWindow(*d, 900, 600);
    auto distanceTo = [&](double hour) {
        const DialPoint& h = d->FrenchLines[static_cast<std::size_t>(2 * hour)].DatePoints[0];
        return std::hypot(x - MapDialXToWindow(h.X, *d, f), y - MapDialYToWindow(h.Y, *d, f));
    };
    EXPECT_LT(distanceTo(8), 4) << "8 h at " << distanceTo(8) << " pixels, noon at " << distanceTo(12);
}

// The analemmatic marker on every lit whole and half hour of the solstices and the equinoxes, in
// both hemispheres, on the ground and on walls facing the equator, the pole or declining: within
// 0.001 of the ellipse's radius of the hour's point, and the pixel the window's truncations give.
// A wall facing the equator at 15 S marked no hour, one declining 150 degrees just south of the
// equator marked a point up to the radius away.
TEST(LivePainter, AnalemmaticMarkerOnEveryLitHourOfTheSolsticesAndEquinoxes) {
    const struct {
        int type;
        double latitude, wallDeclination;
    } places[] = {{5, 45, 0},  {5, -45, 0},   {5, -15, 0},    {6, 15, 0},      {6, -15, 180},
                  {6, 45, 0},  {6, -45, 180}, {6, -45, 0},    {6, -0.001, 150}, {6, -33.9, -150}};
    const int W = 9000, H = 6000;
    const std::string shadowPen = qcanvas::RecordingCanvas::PenName(MakeLivePens(W).ShadowPen);
    for (const auto& place : places) {
        DialParameters p = DefaultParameters();
        p.DialType = DialKindOf(place.type);
        p.Latitude = place.latitude;
        p.Declination = place.wallDeclination;
        p.ReferenceTime = 99;  // local true solar time: the hour angle is (hour - 12) x 15
        auto d = std::make_unique<DialData>();
        ASSERT_EQ(LoadProjectBytes(qdl::EncodeProject(p), *d), LoadOutcome::Read);
        const SaverFit f = FitDialToWindow(*d, W, H);
        const double tolerance = 0.001 * d->EllipseRadius * f.scale + 2;  // 2: the truncations to pixels
        int read = 0;
        for (double delta : {-23.44, 0.0, 23.44})
            for (int half = 0; half <= 48; ++half) {
                const double hour = half / 2.0;
                const double az = SunAzimuth(hour, delta, d->LongitudeError, d->Latitude);
                const double alt = SunAltitude(hour, delta, d->LongitudeError, d->Latitude);
                const double off = std::remainder(az - d->Declination, 360);
                if (place.type == 6 ? !(std::fabs(off) <= 89.99 && alt >= 0) : !(alt >= 0)) continue;
                ++read;
                // The tip's dot, then the marker: the ellipses after the shadow's pen was last chosen.
                const std::string log = Paint(*d, Sun(az, alt, delta), W, H).log;
                std::istringstream in(log.substr(std::min(log.rfind("pen " + shadowPen + "\n"), log.size())));
                std::vector<std::pair<double, double>> centres;
                for (std::string line; std::getline(in, line);) {
                    long long l = 0, t = 0, r = 0, b = 0;
                    if (std::sscanf(line.c_str(), "ellipse %lld,%lld,%lld,%lld", &l, &t, &r, &b) == 4)
                        centres.emplace_back((l + r) / 2.0, -(t + b) / 2.0);
                }
                const DialPoint& h = d->FrenchLines[static_cast<std::size_t>(half)].DatePoints[0];
                if (centres.size() != 2) {
                    ADD_FAILURE() << "no marker at " << place.latitude << " " << place.wallDeclination << ": " << hour
                                  << " h, the sun at " << delta;
                    continue;
                }
                EXPECT_LT(std::hypot(centres[1].first - MapDialXToWindow(h.X, *d, f),
                                     centres[1].second - MapDialYToWindow(h.Y, *d, f)),
                          tolerance)
                    << place.latitude << " " << place.wallDeclination << ": " << hour << " h, the sun at " << delta;
            }
        EXPECT_GT(read, 10) << place.latitude << " " << place.wallDeclination;
    }
}

TEST(LivePainter, HorizonOptionClipsTheWallsAtTheFootButNotTheHorizontalDial) {
    const struct {
        int type;
        bool atFoot;
    } cases[] = {{0, true}, {1, false}, {9, true}};
    for (const auto& c : cases) {
        auto d = Computed(c.type);
        d->Orizzonte = 1;
        const SaverFit f = FitDialToWindow(*d, 900, 600);
        const double top = c.atFoot ? std::max(d->YMin, 0.0) : d->YMin;
        const std::string clip = "clip " + std::to_string(MapDialXToWindow(d->XMin, *d, f)) + "," +
                                 std::to_string(-MapDialYToWindow(top, *d, f)) + "," +
                                 std::to_string(MapDialXToWindow(d->XMax, *d, f)) + "," +
                                 std::to_string(-MapDialYToWindow(std::max(d->YMax, c.atFoot ? 0.0 : d->YMax), *d, f));
        EXPECT_NE(Paint(*d, LiveSun{}, 900, 600).log.find(clip), std::string::npos) << c.type << " " << clip;
    }
}

TEST(LivePainter, HourNumbersHangBelowTheLineEndInTheSmallFont) {
    DialParameters p = DefaultParameters();
    p.DialType = DialKind::Horizontal;
    auto d = std::make_unique<DialData>();
    LoadProjectBytes(qdl::EncodeProject(p), *d);
    const std::string log = Paint(*d, LiveSun{}, 900, 600).log;  // u = 3, v = 2
    EXPECT_NE(log.find("font \"Arial\" 12 0 0"), std::string::npos);
    std::istringstream in(log);
    int numbers = 0;
    for (std::string line; std::getline(in, line);) {
        int l = 0, t = 0, r = 0, b = 0;
        char text[8] = {};
        if (std::sscanf(line.c_str(), "text %d,%d,%d,%d VCENTER|NOCLIP \"%7[^\"]\"", &l, &t, &r, &b, text) != 5) continue;
        ++numbers;
        EXPECT_EQ(r - l, 4 * 3) << line;
        EXPECT_EQ(t - b, 8 * 2 - 3 * 3) << line;  // from 3u to 8v below the end
        EXPECT_EQ(std::strlen(text), 2u) << line;
    }
    EXPECT_GT(numbers, 5);
}

TEST(LivePainter, ShepherdBladeStandsAtTheEdgesAtTheSolstices) {
    auto d = Computed(13);
    const SaverFit f = FitDialToWindow(*d, 900, 600);
    const struct {
        double declination;
        double x;
    } cases[] = {{-23.44, d->XMin}, {23.44, d->XMax}, {0, (d->XMin + d->XMax) / 2}};
    for (const auto& c : cases) {
        const std::vector<std::string> lines = After(Paint(*d, Sun(0, 40, c.declination), 900, 600).log, kShadowPen);
        ASSERT_GE(lines.size(), 4u) << c.declination;
        int x = 0, y = 0;
        ASSERT_EQ(std::sscanf(lines[2].c_str(), "moveto %d,%d", &x, &y), 2) << lines[2];
        EXPECT_NEAR(x, MapDialXToWindow(c.x, *d, f), 1) << c.declination;
        EXPECT_EQ(-y, MapDialYToWindow(0, *d, f)) << c.declination;
    }
    // Type 14 on 1 January: a 365th of the width from the left edge.
    auto byDay = Computed(14);
    const SaverFit g = FitDialToWindow(*byDay, 900, 600);
    const double x = byDay->XMin + (byDay->XMax - byDay->XMin) * 1 * 0.0027397260273972603;
    const std::vector<std::string> lines = After(Paint(*byDay, Sun(0, 20, -23, 1), 900, 600).log, kShadowPen);
    ASSERT_GE(lines.size(), 3u);
    EXPECT_EQ(lines[2], "moveto " + std::to_string(MapDialXToWindow(x, *byDay, g)) + "," +
                            std::to_string(-MapDialYToWindow(0, *byDay, g)));
    // A sun at 0.01 degrees or lower raises no blade.
    EXPECT_EQ(Paint(*d, Sun(0, 0.01, 0), 900, 600).log.find(kShadowPen), std::string::npos);
}

TEST(SingleThreadTimeMark, CrossingsOfTodaysCurve) {
    DateCurve ellipse;
    ellipse.ax = 2;
    ellipse.ay = 1;
    DateCurve rectangle = ellipse;
    rectangle.ellipse = false;
    const struct {
        const char* name;
        DateCurve curve;
        DialXY s1, s2;
        double z;
        bool bothOff;
        std::optional<DialXY> mark;
    } cases[] = {
        // One crossing between the thread's shadows, the other beyond both ends.
        {"rectangle, first crossing inside", rectangle, {0, 0}, {3, 0.3}, 0, true, DialXY{2, 0.2}},
        {"rectangle, second crossing inside", rectangle, {-3, -0.3}, {0, 0}, 0, true, DialXY{-2, -0.2}},
        // A shadow that only touches a corner crosses once: that crossing is marked.
        {"rectangle, through a corner only", rectangle, {0, 3}, {1, 2}, 0, true, DialXY{2, 1}},
        {"rectangle, missed", rectangle, {0, 3}, {1, 3}, 0, true, std::nullopt},
        // Neither rule decides: the crossing nearer the middle of the shadow, or by the sun's direction.
        {"ellipse, nearer the middle", ellipse, {0, 0}, {3, 0}, 0, true, DialXY{2, 0}},
        {"ellipse, toward the sun", ellipse, {0, 0}, {3, 0}, 90, false, DialXY{2, 0}},
        {"ellipse, away from the sun", ellipse, {0, 0}, {3, 0}, -90, false, DialXY{-2, 0}},
        {"ellipse, missed", ellipse, {0, 5}, {3, 5}, 0, true, std::nullopt},
        {"ellipse, vertical shadow", ellipse, {1, -3}, {1, 3}, 180, true, DialXY{1, -std::sqrt(0.75)}},
    };
    for (const auto& c : cases) {
        const std::optional<DialXY> mark = SingleThreadTimeMark(c.curve, c.s1, c.s2, c.z, c.bothOff);
        ASSERT_EQ(mark.has_value(), c.mark.has_value()) << c.name;
        if (!mark) continue;
        EXPECT_NEAR(mark->x, c.mark->x, 1e-12) << c.name;
        EXPECT_NEAR(mark->y, c.mark->y, 1e-12) << c.name;
    }
}

// The equatorial faces' shadow lies on the hour the clock reads, as the simulation casts it:
// the south face, laid out as seen on itself, showed 20 h at 8 in the morning (33.87 S, 21
// December, local mean time at longitude 0), in both hemispheres.
TEST(LivePainter, EquatorialShadowOnTheHourOfTheClock) {
    const struct {
        int type;
        double latitude;
        int month, hour;
    } cases[] = {{4, -33.87, 12, 8}, {4, -33.87, 12, 15}, {4, 45, 12, 10}, {4, 45, 12, 14},
                 {3, 33.87, 6, 8},   {3, 33.87, 6, 15},   {3, -45, 6, 10},  {3, -45, 6, 14}};
    for (const auto& c : cases) {
        DialParameters p = DefaultParameters();
        p.DialType = DialKindOf(c.type);
        p.Latitude = c.latitude;
        p.Longitude = 0;
        p.ReferenceTime = 0;
        auto d = std::make_unique<DialData>();
        ASSERT_EQ(LoadProjectBytes(qdl::EncodeProject(p), *d), LoadOutcome::Read);
        const LiveSun sun = TickAt(LocalDateTime{2026, c.month, 21, c.hour, 0, 0, false}, 0, c.latitude, 0);
        const std::vector<std::string> lines = After(Paint(*d, sun, 900, 600).log, kShadowPen);
        int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
        ASSERT_GE(lines.size(), 4u) << c.type << " " << c.latitude << " " << c.hour;
        ASSERT_EQ(std::sscanf(lines[2].c_str(), "moveto %d,%d", &x0, &y0), 2) << lines[2];
        ASSERT_EQ(std::sscanf(lines[3].c_str(), "lineto %d,%d", &x1, &y1), 2) << lines[3];
        const SaverFit f = FitDialToWindow(*d, 900, 600);
        const DialPoint& h = d->FrenchLines[static_cast<std::size_t>(2 * c.hour)].DatePoints[0];  // a solstice's
        const double shadow = std::atan2(-(y1 - y0), x1 - x0);
        const double line = std::atan2(MapDialYToWindow(h.Y, *d, f) - MapDialYToWindow(0, *d, f),
                                       MapDialXToWindow(h.X, *d, f) - MapDialXToWindow(0, *d, f));
        EXPECT_LT(std::fabs(std::remainder(shadow - line, 2 * M_PI)), 0.03)
            << c.type << " " << c.latitude << " at " << c.hour << " h";
    }
}

}  // namespace
}  // namespace qsaver
