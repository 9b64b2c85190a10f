// The gnomon construction's text: layouts, number forms and pictures by dial type.
#include <gtest/gtest.h>

#include <cctype>
#include <cmath>
#include <cstdio>
#include <map>
#include <memory>
#include <string>
#include <utility>

#include "dial/DialData.h"
#include "platform/canvas/RecordingCanvas.h"
#include "render/Mapping.h"
#include "render/StyleDesign.h"
#include "render/StylePictures.h"
#include "tests/dial/TestDial.h"

namespace {

using qrender::BuildStyleDesign;
using qrender::StyleDesignText;

std::unique_ptr<DialData> Dial(int type, double latitude, double ad, double bd, double beta, double alpha,
                               double limit = 10) {
    auto d = std::make_unique<DialData>();
    d->DialType = DialKindOf(type);
    d->Latitude = latitude;
    d->OrthoStileLength = ad;
    d->AssoStileLength = bd;
    d->SubstileDistance = beta;
    d->SubstileHeight = alpha;
    d->StyleLimitAngle = limit;
    return d;
}

std::vector<std::string> Texts(const StyleDesignText& t) {
    std::vector<std::string> v;
    for (const auto& l : t.lines) v.push_back(l.text);
    return v;
}

std::vector<double> Gaps(const StyleDesignText& t) {
    std::vector<double> v;
    for (const auto& l : t.lines) v.push_back(l.gapU);
    return v;
}

TEST(StyleDesign, AlphaEqualToTheLimitIsATriangle) {
    auto d = Dial(0, 45, 10, 14.142, 0, 10);
    const auto t = BuildStyleDesign(*d);
    ASSERT_TRUE(t);
    EXPECT_EQ(t->widthDivisor, 120);
    EXPECT_EQ(Texts(*t),
              (std::vector<std::string>{"Ortostilo AD", "10.00", "Assostilo BD", "14.14", "Distanza sustilare beta",
                                        "0.00 gradi", "Altezza sustilare alfa", "10.00 gradi", "Sustilare AB", "56.71",
                                        "A(0.00 ; 0.00)", "B(0.00 ; -56.71)"}));
    EXPECT_EQ(Gaps(*t), (std::vector<double>{2, 2, 5, 2, 5, 2, 5, 2, 5, 2, 5, 2}));
    EXPECT_EQ(t->picture, 158);
    d->SubstileHeight = 9.99;
    const auto plate = BuildStyleDesign(*d);
    EXPECT_EQ(plate->widthDivisor, 135);
    EXPECT_EQ(plate->picture, 162);
    EXPECT_EQ(plate->lines.size(), 15u);
    EXPECT_EQ(plate->lines[10].text, "AE = AF = 10.00");
    EXPECT_EQ(plate->lines[11].text, "EG = 8.24");
    EXPECT_EQ(plate->lines[12].text, "FH = 11.76");
    EXPECT_EQ(plate->lines[13].text, "GD = DH = 10.15");
    EXPECT_EQ(plate->lines[14].text,
              "A(0.00 ; 0.00)      E(0.00 ; -10.00)      F(0.00 ; 10.00)      B(0.00 ; -56.77)");
    EXPECT_EQ(plate->lines[2].gapU, 3);
}

TEST(StyleDesign, ExponentFormsAtTenThousand) {
    // BD's test, as AB's, is on its size: -20000 takes the exponent form as 20000 does (a
    // wall at the pole has a BD of -1.5e16, a horizontal dial at latitude -0 one of -inf).
    auto d = Dial(1, 60, 10, -20000, 0, 30);
    auto t = BuildStyleDesign(*d);
    EXPECT_EQ(t->lines[3].text, "2E+004");
    EXPECT_EQ(t->lines[9].text, "1E+004");  // |cos 60 * -20000| = 10000
    d->AssoStileLength = 10000;
    t = BuildStyleDesign(*d);
    EXPECT_EQ(t->lines[3].text, "1E+004");
    EXPECT_EQ(t->lines[11].text, "B(0.00 ; 5000.00)");
    d->AssoStileLength = 20000;
    EXPECT_EQ(BuildStyleDesign(*d)->lines[11].text, "B(0.00 ; 1E+004)");
}

// The triangle by the signs of latitude, alpha and beta; the plate by the corner where B lies
// (B = -(sin beta, cos beta) AB, turned over when alpha < 0) and, with E on B's side when
// alpha >= 0, the pictures with E and F exchanged when alpha < 0.
TEST(StyleDesign, VerticalPicturesBySigns) {
    struct Case {
        double phi, beta, alpha;
        int triangle, plate;
    };
    const Case cases[] = {
        {45, 10, 30, 158, 162}, {45, -10, 30, 161, 165}, {45, 10, -30, 159, 276},
        {45, -10, -30, 160, 277}, {0, 0, 30, 158, 162},  // latitude 0 counts as positive
        {-45, 10, -30, 161, 276},
    };
    for (const Case& c : cases) {
        auto d = Dial(0, c.phi, 10, 20, c.beta, c.alpha, 20);
        EXPECT_EQ(BuildStyleDesign(*d)->picture, c.triangle) << c.phi << " " << c.beta << " " << c.alpha;
        d->StyleLimitAngle = 40;
        EXPECT_EQ(BuildStyleDesign(*d)->picture, c.plate) << c.phi << " " << c.beta << " " << c.alpha;
    }
}

// A computed inclined dial (new-project defaults otherwise) with its style limit at `limit`.
std::unique_ptr<DialData> Inclined(double latitude, double declination, double inclination, double ad,
                                   double limit) {
    auto d = qtest::TestDial(11).Latitude(latitude).Wall(declination, inclination).Gnomon(ad).Computed();
    d->StyleLimitAngle = limit;
    return d;
}

TEST(StyleDesign, InclinedPlateRows) {
    // B where the hour lines meet; the edge EF along AB, |AD| either side of A, E away from B
    // under the longer support EG; the picture with E and F exchanged that puts B where it lies.
    struct Case {
        double lat, dec, incl, ad;
        const char* points;
        int picture;
    };
    const Case cases[] = {
        {45.38, 30, 60, 25, "A(0.00 ; 0.00)      E(8.91 ; 23.36)      F(-8.91 ; -23.36)      B(-51.37 ; -134.66)", 275},
        {45.38, 150, 60, 25, "A(0.00 ; 0.00)      E(-18.68 ; -16.61)      F(18.68 ; 16.61)      B(9.95 ; 8.84)", 276},
        {-33.5, 40, 70, 25, "A(0.00 ; 0.00)      E(21.81 ; -12.22)      F(-21.81 ; 12.22)      B(-16.98 ; 9.51)", 277},
        {45.38, -30, 60, 25, "A(0.00 ; 0.00)      E(-8.91 ; 23.36)      F(8.91 ; -23.36)      B(51.37 ; -134.66)", 278},
        // A negative AD turns the dial's points over, B with them.
        {45.38, 30, 60, -25, "A(0.00 ; 0.00)      E(-8.91 ; -23.36)      F(8.91 ; 23.36)      B(51.37 ; 134.66)", 276},
        // Facing south: B on the plane's line of greatest slope, no negative zero.
        {45.38, 0, 60, 25, "A(0.00 ; 0.00)      E(0.00 ; 25.00)      F(0.00 ; -25.00)      B(0.00 ; -95.84)", 278},
    };
    for (const Case& c : cases) {
        const auto t = BuildStyleDesign(*Inclined(c.lat, c.dec, c.incl, c.ad, 90));
        ASSERT_TRUE(t);
        EXPECT_EQ(t->widthDivisor, 135);
        EXPECT_EQ(t->lines.back().text, c.points) << c.dec << " " << c.incl << " " << c.ad;
        EXPECT_EQ(t->picture, c.picture) << c.dec << " " << c.incl << " " << c.ad;
    }
    // The triangle's picture by the same quadrants of B.
    EXPECT_EQ(BuildStyleDesign(*Inclined(45.38, 30, 60, 25, 0))->picture, 158);
    EXPECT_EQ(BuildStyleDesign(*Inclined(45.38, 150, 60, 25, 0))->picture, 159);
    EXPECT_EQ(BuildStyleDesign(*Inclined(-33.5, 40, 70, 25, 0))->picture, 160);
    EXPECT_EQ(BuildStyleDesign(*Inclined(45.38, -30, 60, 25, 0))->picture, 161);
}

TEST(StyleDesign, HorizontalPlatePutsBOnTheGdLine) {
    auto d = Dial(1, 45, 10, 14.142, 0, 5);
    const auto t = BuildStyleDesign(*d);
    EXPECT_EQ(t->widthDivisor, 120);
    EXPECT_EQ(t->lines.size(), 14u);
    EXPECT_EQ(t->lines.back().text, "GD = DH = 10.04   B(0.00 ; 10.00)");
    EXPECT_EQ(t->picture, 205);
    d->SubstileDistance = -3;
    EXPECT_EQ(BuildStyleDesign(*d)->picture, 207);
    d->SubstileHeight = 30;
    EXPECT_EQ(BuildStyleDesign(*d)->picture, 204);  // latitude and beta: 45 and -3
    d->Latitude = 0;
    d->SubstileDistance = 0;
    EXPECT_EQ(BuildStyleDesign(*d)->picture, 203);
    
}

// Each plane picture puts its letters where the constructions that choose it write the points:
// B in its corner from A (y up on the canvas) and, on a plate, E or F next to B as named. The
// side view with B on the right (205, the horizontal dial with alpha >= 0, whose EG is the
// shorter) has E next to B; the one with B on the left (207, alpha < 0) F.
TEST(StyleDesign, PicturesPutTheLettersWhereThePointsAre) {
    struct Case {
        int picture;
        int right, up;       // B right of A (1) or left (-1), above (1), below (-1) or level (0)
        char nextToB;        // the plate's point on B's side, or 0
    } cases[] = {
        {158, -1, 1, 0},    {159, 1, -1, 0},    {160, -1, -1, 0},   {161, 1, 1, 0},
        {162, -1, 1, 'E'},  {163, 1, -1, 'E'},  {164, -1, -1, 'E'}, {165, 1, 1, 'E'},
        {275, -1, 1, 'F'},  {276, 1, -1, 'F'},  {277, -1, -1, 'F'}, {278, 1, 1, 'F'},
        {205, 1, 0, 'E'},   {207, -1, 0, 'F'},
    };
    for (const Case& c : cases) {
        qcanvas::RecordingCanvas canvas({2000, 2000}, 1.0);
        ASSERT_TRUE(qrender::DrawStylePicture(canvas, c.picture, {0, 0}));
        // The centre of each one-letter label's box.
        std::map<char, std::pair<double, double>> at;
        for (const std::string& line : canvas.Log()) {
            int l = 0, t = 0, r = 0, b = 0;
            char letter = 0, quote = 0;
            if (std::sscanf(line.c_str(), "text %d,%d,%d,%d %*s \"%c%c", &l, &t, &r, &b, &letter, &quote) == 6 &&
                quote == '"')
                at[letter] = {(l + r) / 2.0, (t + b) / 2.0};
        }
        ASSERT_TRUE(at.count('A') && at.count('B')) << c.picture;
        const double dx = at['B'].first - at['A'].first, dy = at['B'].second - at['A'].second;
        EXPECT_EQ(dx > 0 ? 1 : -1, c.right) << c.picture;
        if (c.up != 0) {
            EXPECT_EQ(dy > 0 ? 1 : -1, c.up) << c.picture;
        }
        if (!c.nextToB) continue;
        const auto distanceToB = [&](char letter) {
            return std::hypot(at[letter].first - at['B'].first, at[letter].second - at['B'].second);
        };
        const char other = c.nextToB == 'E' ? 'F' : 'E';
        EXPECT_LT(distanceToB(c.nextToB), distanceToB(other)) << c.picture;
    }
}

TEST(StyleDesign, OtherTypes) {
    auto d = Dial(2, 45, 10, 0, 0, 0);
    EXPECT_EQ(Texts(*BuildStyleDesign(*d)),
              (std::vector<std::string>{"Ortostilo AD", "10.00", "AE = AF = 10.00", "EG = 10.00", "FH = 10.00",
                                        "GD = DH = 10.00"}));
    EXPECT_EQ(BuildStyleDesign(*d)->picture, 208);
    for (int type : {3, 4, 7, 8, 9, 10}) {
        d->DialType = DialKindOf(type);
        const auto t = BuildStyleDesign(*d);
        EXPECT_EQ(t->lines[9].text, "0.00");
        EXPECT_EQ(t->picture, 209);
    }
    d->DialType = DialKind::HorizontalAnalemmatic;
    for (int i = 0; i < 7; ++i) d->AnalemmaticScale[i] = {0, i * 1.5};
    auto t = BuildStyleDesign(*d);
    EXPECT_EQ(t->lines.size(), 14u);
    EXPECT_EQ(t->lines[0].text, "21-dic");
    EXPECT_EQ(t->lines[13].text, "(0.00 , 9.00)");
    EXPECT_EQ(Gaps(*t)[1], 1.5);
    EXPECT_EQ(Gaps(*t)[2], 4);
    EXPECT_EQ(t->picture, 210);
    d->DialType = DialKind::VerticalAnalemmatic;
    EXPECT_EQ(BuildStyleDesign(*d)->picture, 223);
    d->DialType = DialKind::SingleThread;
    d->Style_P1_z = 10;
    d->Style_P2_x = 3;
    d->Style_P2_y = 4;
    d->Style_P2_z = 15;
    EXPECT_EQ(Texts(*BuildStyleDesign(*d)),
              (std::vector<std::string>{"P1", "(0.00 , 0.00 , 10.00)", "P2", "(3.00 , 4.00 , 15.00)", "Sustilare AB",
                                        "5.00", "Distanza sustilare beta", "36.87 gradi", "Altezza sustilare alfa",
                                        "45.00 gradi"}));
    EXPECT_EQ(BuildStyleDesign(*d)->picture, 236);
    d->DialType = DialKind::ShepherdByDeclination;
    d->SubstileHeight = -20;
    t = BuildStyleDesign(*d);
    EXPECT_EQ(Texts(*t), (std::vector<std::string>{"Ortostilo AD", "10.00", "Altezza sustilare alfa", "20.00 gradi"}));
    EXPECT_EQ(Gaps(*t), (std::vector<double>{2, 2, 5, 2}));
    EXPECT_EQ(t->picture, 258);
    d->DialType = DialKindOf(15);
    EXPECT_FALSE(BuildStyleDesign(*d));
}

// A value that rounds to zero reads 0.00 whatever its sign: a wall facing due south, a point on
// an axis, a thread above the foot.
TEST(StyleDesign, NoNumberIsANegativeZero) {
    struct Case {
        int type;
        double beta, alpha, p2x, p2y;
        std::size_t line;
        const char* text;
    } cases[] = {
        {0, -1e-12, 30, 0, 0, 5, "0.00 gradi"},
        {0, -0.004, 30, 0, 0, 5, "0.00 gradi"},
        {0, -0.006, 30, 0, 0, 5, "-0.01 gradi"},
        {5, 0, 0, 0, 0, 1, "(0.00 , 0.00)"},
        {1, -1e-12, 30, 0, 0, 5, "0.00 gradi"},
        {12, 0, 0, -0.0, 4, 7, "0.00 gradi"},
        {12, 0, 0, -0.001, 4, 3, "(0.00 , 4.00 , 15.00)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.text) + " type " + std::to_string(c.type));
        auto d = Dial(c.type, 45, 10, 14.142, c.beta, c.alpha);
        d->Style_P1_z = 10;
        d->Style_P2_x = c.p2x;
        d->Style_P2_y = c.p2y;
        d->Style_P2_z = 15;
        d->AnalemmaticScale[0] = {-1e-9, 0};
        const auto t = BuildStyleDesign(*d);
        ASSERT_TRUE(t);
        ASSERT_LT(c.line, t->lines.size());
        EXPECT_EQ(t->lines[c.line].text, c.text);
    }
}

TEST(StyleDesign, WordsComeFromTheInterfaceLanguage) {
    auto d = Dial(13, 45, 10, 0, 0, 20);
    const auto t = BuildStyleDesign(*d, [](const char* it) { return std::string(it) == "gradi" ? "degrees" : it; });
    EXPECT_EQ(t->lines[3].text, "20.00 degrees");
}

TEST(MapToRectX, MapsOntoTheRectanglesWidth) {
    const qrender::AxisRect r{100, 0, 1300, 800};
    EXPECT_EQ(qrender::MapToRectX(0.01, r, 0, 10), 101);
    EXPECT_EQ(qrender::MapToRectX(3.0, r, 0, 10), 460);
    EXPECT_EQ(qrender::MapToRectY(0.01, r, 0, 10), 0);
}

}  // namespace

#include "platform/canvas/RecordingCanvas.h"
#include "render/StylePictures.h"

namespace {

std::string PictureLog(int id) {
    qcanvas::RecordingCanvas canvas({2000, 2000}, 1.0);
    EXPECT_TRUE(qrender::DrawStylePicture(canvas, id, {0, 0})) << id;
    return canvas.Text();
}

TEST(StylePictures, EveryPictureIsDrawnAtItsSize) {
    for (int id : qrender::kStylePictureIds) {
        const auto size = qrender::StylePictureSizeOf(id);
        EXPECT_GE(size.width, 434) << id;
        EXPECT_GE(size.height, 355) << id;
        EXPECT_FALSE(PictureLog(id).empty());
    }
    EXPECT_EQ(qrender::StylePictureSizeOf(162).width, 444);
    EXPECT_EQ(qrender::StylePictureSizeOf(236).height, 355);
    EXPECT_EQ(qrender::StylePictureSizeOf(258).width, 435);
    EXPECT_EQ(qrender::StylePictureSizeOf(157).width, 0);
    qcanvas::RecordingCanvas canvas;
    EXPECT_FALSE(qrender::DrawStylePicture(canvas, 157, {0, 0}));
    // Mirror images and exchanged letters are different drawings of one figure.
    EXPECT_NE(PictureLog(158), PictureLog(159));
    EXPECT_NE(PictureLog(162), PictureLog(275));
    EXPECT_NE(PictureLog(203), PictureLog(204));
}

}  // namespace

namespace {

// Where the dial's French hour lines meet: lines k and k + 8 through their winter and summer
// points, crossed.
std::pair<double, double> HourLinesMeet(const DialData& d, int k) {
    const auto& a = d.FrenchLines[k].DatePoints;
    const auto& b = d.FrenchLines[k + 8].DatePoints;
    const double ax = a[6].X - a[0].X, ay = a[6].Y - a[0].Y, bx = b[6].X - b[0].X, by = b[6].Y - b[0].Y;
    const double t = ((b[0].X - a[0].X) * by - (b[0].Y - a[0].Y) * bx) / (ax * by - ay * bx);
    return {a[0].X + t * ax, a[0].Y + t * ay};
}

// The B the window writes, on its own line or at the end of the plate's point line.
std::pair<double, double> PrintedB(const StyleDesignText& t) {
    for (const auto& line : t.lines) {
        const auto at = line.text.find("B(");
        if (at == std::string::npos) continue;
        double x = 0, y = 0;
        if (std::sscanf(line.text.c_str() + at, "B(%lf ; %lf)", &x, &y) == 2) return {x, y};
    }
    ADD_FAILURE() << "no B";
    return {0, 0};
}

}  // namespace

// The style's foot B, where a maker sets the polar style, is where the dial's own hour lines meet,
// on walls and inclined planes of every declination, both hemispheres and both layouts.
TEST(StyleDesign, BIsWhereTheHourLinesMeet) {
    struct Case {
        int type;
        double latitude, declination, inclination, gnomon;
    } cases[] = {
        {0, 45.38, 0, 90, 25},    {0, 45.38, 30, 90, 25},   {0, 45.38, -60, 90, 25},  {0, 45.38, 150, 90, 25},
        {0, -33.5, 20, 90, 25},   {0, -33.5, -170, 90, 25}, {0, 45.38, 85, 90, 25},   {1, 45.38, 0, 0, 25},
        {1, -33.5, 0, 0, 25},     {11, 45.38, 30, 60, 25},  {11, 45.38, -30, 60, 25}, {11, 45.38, 30, 120, 25},
        {11, 45.38, 150, 60, 25}, {11, 45.38, -100, 30, 25}, {11, -33.5, 40, 70, 25}, {11, -33.5, -160, 45, 25},
        {11, 45.38, 10, 40, 25},  {11, 45.38, 80, 80, 25},  {11, 20, 0, 35, 25},      {11, 45.38, 30, 60, -25},
    };
    for (const Case& c : cases) {
        auto d =
            qtest::TestDial(c.type).Latitude(c.latitude).Wall(c.declination, c.inclination).Gnomon(c.gnomon).Computed();
        const auto meet = HourLinesMeet(*d, 20);
        EXPECT_NEAR(std::hypot(meet.first - HourLinesMeet(*d, 14).first, meet.second - HourLinesMeet(*d, 14).second),
                    0, 1e-6);
        for (const double limit : {0.0, 90.0}) {  // the triangle and the plate layout
            d->StyleLimitAngle = limit;
            const auto t = BuildStyleDesign(*d);
            ASSERT_TRUE(t);
            const auto b = PrintedB(*t);
            const std::string what = "type " + std::to_string(c.type) + " lat " + std::to_string(c.latitude) +
                                     " decl " + std::to_string(c.declination) + " incl " +
                                     std::to_string(c.inclination) + " AD " + std::to_string(c.gnomon) +
                                     " limit " + std::to_string(limit);
            EXPECT_NEAR(b.first, meet.first, 0.006) << what;
            EXPECT_NEAR(b.second, meet.second, 0.006) << what;
        }
    }
}

namespace {

// The inclined dial's beta is asin(sin |D| cos phi / cos alpha): on a wall at the equator facing
// south-east the ratio is 1 but for rounding, and the design says 90; on a plane parallel to the
// equator (alpha 90) the style has no substyle and the design says 0, as the dial takes it.
TEST(StyleDesign, InclinedBetaAtTheEdgesOfItsArcsine) {
    struct Case {
        double latitude, declination, inclination;
        const char* beta;
    };
    for (const Case& c : {Case{0, -45, 90, "90.00 gradi"}, Case{0, 30, 90, "90.00 gradi"},
                          Case{45, 180, 45, "0.00 gradi"}, Case{90, 60, 0, "0.00 gradi"}}) {
        const auto d = qtest::TestDial(11).Latitude(c.latitude).Wall(c.declination, c.inclination).Computed();
        const auto t = BuildStyleDesign(*d);
        ASSERT_TRUE(t);
        const std::vector<std::string> texts = Texts(*t);
        EXPECT_EQ(texts[5], c.beta) << c.latitude << " " << c.declination << " " << c.inclination;
    }
}

}  // namespace

namespace {

// The window's plate points E and F, and whether any line holds a
// number that is none or infinite.
struct WindowPoints {
    double ex = 0, ey = 0, fx = 0, fy = 0;
    bool plate = false;
    bool unwritten = false;
};

WindowPoints ReadWindow(const StyleDesignText& t) {
    WindowPoints w;
    for (std::size_t i = 0; i < t.lines.size(); ++i) {
        std::string lower = t.lines[i].text;
        for (char& ch : lower) ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
        if (lower.find("nan") != std::string::npos || lower.find("inf") != std::string::npos) w.unwritten = true;
        w.plate = std::sscanf(t.lines[i].text.c_str(), "A(0.00 ; 0.00)      E(%lf ; %lf)      F(%lf ; %lf)", &w.ex,
                              &w.ey, &w.fx, &w.fy) == 4 ||
                  w.plate;
    }
    return w;
}

}  // namespace

// Over a grid of inclined planes, among them every plane of the grid whose polar style lies in
// it (the style's foot at infinity, the hour lines parallel, as on a vertical dial at the pole):
// the window writes every number; B is where the hour lines meet or, when they are parallel, lies
// far along them; the plate's E and F are |AD| from A along AB, F towards B.
TEST(StyleDesign, InclinedPlanesWithTheStyleInThePlane) {
    int parallel = 0;
    for (double latitude = -90; latitude <= 90; latitude += 30)
        for (double declination = -180; declination <= 180; declination += 30)
            for (double inclination = 0; inclination <= 180; inclination += 30) {
                auto d = qtest::TestDial(11).Latitude(latitude).Wall(declination, inclination).Gnomon(25).Computed();
                const std::string what = "lat " + std::to_string(latitude) + " decl " + std::to_string(declination) +
                                         " incl " + std::to_string(inclination);
                const qrender::StyleFoot b = qrender::InclinedStyleFoot(*d);
                ASSERT_TRUE(std::isfinite(b.x) && std::isfinite(b.y)) << what;
                const double ab = std::hypot(b.x, b.y);
                if (ab >= 1e10) {
                    // The hour lines run along AB.
                    ++parallel;
                    int lines = 0;
                    for (const auto& line : d->FrenchLines) {
                        const auto& p = line.DatePoints;
                        if (std::fabs(p[0].X) >= 1e10 || std::fabs(p[6].X) >= 1e10 || std::fabs(p[0].Y) >= 1e10 ||
                            std::fabs(p[6].Y) >= 1e10)
                            continue;
                        const double lx = p[6].X - p[0].X, ly = p[6].Y - p[0].Y;
                        if (std::hypot(lx, ly) < 1e-6) continue;
                        ++lines;
                        EXPECT_NEAR((lx * b.y - ly * b.x) / (std::hypot(lx, ly) * ab), 0, 1e-9) << what;
                    }
                    EXPECT_GT(lines, 0) << what;
                }
                for (const double limit : {0.0, 90.0}) {  // the triangle and the plate layout
                    d->StyleLimitAngle = limit;
                    const auto t = BuildStyleDesign(*d);
                    ASSERT_TRUE(t);
                    const WindowPoints w = ReadWindow(*t);
                    EXPECT_FALSE(w.unwritten) << what << " limit " << limit << ": " << t->lines.back().text;
                    const auto printed = PrintedB(*t);
                    EXPECT_TRUE(std::isfinite(printed.first) && std::isfinite(printed.second)) << what;
                    EXPECT_EQ(w.plate, std::fabs(d->SubstileHeight) < limit) << what;
                    if (!w.plate) continue;
                    EXPECT_NEAR(std::hypot(w.fx, w.fy), 25, 0.01) << what;
                    EXPECT_NEAR(w.ex, -w.fx, 1e-9) << what;
                    EXPECT_NEAR(w.ey, -w.fy, 1e-9) << what;
                    EXPECT_NEAR((w.fx * b.x + w.fy * b.y) / ab, 25, 0.01) << what;
                }
            }
    // The grid's planes that hold their polar style: 25 of them meet it exactly 0 in the
    // plane's frame, the others but for rounding.
    EXPECT_GE(parallel, 25);
}

// A style in the plane of the dial meets it at infinity: B is written as on the vertical dial
// at the pole (B(0.00 ; -2E+016) beside AB 2E+016), |AB| along the hour lines, E and F |AD|
// either side of A along them; across them B stays at 0 (the substyle has no part there but
// for rounding, whose ratios gave 0.98 and -6E+014).
TEST(StyleDesign, StyleInThePlaneWritesBAsTheVerticalDial) {
    struct Case {
        double latitude, declination, inclination;
        const char* ab;
        const char* points;
    } cases[] = {
        {-60, -180, 60, "2E+016", "A(0.00 ; 0.00)      E(0.00 ; -25.00)      F(0.00 ; 25.00)      B(0.00 ; 2E+016)"},
        {-30, 0, 150, "2E+016", "A(0.00 ; 0.00)      E(0.00 ; 25.00)      F(0.00 ; -25.00)      B(0.00 ; -2E+016)"},
        {0, 90, 0, "1E+031", "A(0.00 ; 0.00)      E(25.00 ; 0.00)      F(-25.00 ; 0.00)      B(-1E+031 ; 0.00)"},
    };
    for (const Case& c : cases) {
        const auto t = BuildStyleDesign(*Inclined(c.latitude, c.declination, c.inclination, 25, 90));
        ASSERT_TRUE(t);
        const std::vector<std::string> texts = Texts(*t);
        EXPECT_EQ(texts[9], c.ab) << c.latitude << " " << c.declination;
        EXPECT_EQ(texts.back(), c.points) << c.latitude << " " << c.declination;
    }
    const auto vertical = BuildStyleDesign(*qtest::TestDial(0).Latitude(90).Gnomon(25).Computed());
    EXPECT_EQ(Texts(*vertical)[9], "2E+016");
    EXPECT_EQ(vertical->lines.back().text,
              "A(0.00 ; 0.00)      E(0.00 ; -25.00)      F(0.00 ; 25.00)      B(0.00 ; -2E+016)");
}

namespace {

// A vertical dial's B at a pole, where its polar style stands parallel to the wall and meets it
// at infinity straight above or below the point at -AD tan D across from A, as the style meets
// the wall at every other latitude: the south pole's B took an x of some 46 from the substyle's
// sine, which rounding made there, on the side opposite the north pole's and the neighbouring
// latitudes', and its picture the other corner.
TEST(StyleDesign, VerticalDialAtThePolesPutsBAboveOrBelowTheSamePoint) {
    struct Case {
        double declination;
        const char *south, *north;
    } cases[] = {
        {0, "B(0.00 ; 2E+016)", "B(0.00 ; -2E+016)"},
        {30, "B(-14.43 ; 2E+016)", "B(-14.43 ; -2E+016)"},
        {-60, "B(43.30 ; 3E+016)", "B(43.30 ; -3E+016)"},
        {-165, "B(-6.70 ; -2E+016)", "B(-6.70 ; 2E+016)"},
        {180, "B(0.00 ; -2E+016)", "B(0.00 ; 2E+016)"},
        // A wall facing west: B at infinity in both coordinates, on the same side at both poles.
        {90, "B(-4E+017 ; 1E+031)", "B(-4E+017 ; -1E+031)"},
    };
    const auto lastLine = [](double latitude, double declination) {
        const auto d = qtest::TestDial(0).Latitude(latitude).Wall(declination, 90).Gnomon(25).Computed();
        const auto t = BuildStyleDesign(*d);
        return t ? std::make_pair(t->lines.back().text, t->picture) : std::make_pair(std::string(), 0);
    };
    for (const Case& c : cases) {
        for (const double pole : {-90.0, 90.0}) {
            const auto [line, picture] = lastLine(pole, c.declination);
            const std::string b = pole < 0 ? c.south : c.north;
            EXPECT_EQ(line.substr(line.rfind("B(")), b) << pole << " " << c.declination;
            // The plate's picture shows B in the corner where it lies a thousandth of a degree
            // off the pole (on the axis, x 0, either corner will do).
            if (c.declination == 0 || c.declination == 180) continue;
            const double near = pole < 0 ? -89.999 : 89.999;
            EXPECT_EQ(picture, lastLine(near, c.declination).second) << pole << " " << c.declination;
        }
    }
}

}  // namespace
