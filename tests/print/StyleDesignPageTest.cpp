// The printed gnomon construction: the cells, rules and picture of its layout for each kind of
// dial, in portrait and landscape, and the page on the recording canvas.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <memory>
#include <regex>
#include <string>
#include <utility>
#include <vector>

#include "PrintFixture.h"
#include "print/StyleDesignPage.h"
#include "render/StyleDesign.h"

namespace {

using qprint::BuildStyleDesignLayout;
using qprint::PageSize;
using qprint::StyleDesignLayout;

constexpr PageSize kPortrait{19000, 28000};
constexpr PageSize kLandscape{28000, 19000};

std::unique_ptr<DialData> Dial(int type) {
    auto d = printtest::WallDial(type, 30);
    d->OrthoStileLength = 10;
    d->AssoStileLength = 15;
    d->SubstileDistance = 20;
    d->SubstileHeight = 40;
    d->StyleLimitAngle = 0.1;
    return d;
}

// The text of the cell whose box starts at (left, top), or "(none)".
std::string CellAt(const StyleDesignLayout& l, int left, int top) {
    for (const auto& c : l.cells)
        if (c.box.left == left && c.box.top == top) return c.text;
    return "(none)";
}

bool HasCell(const StyleDesignLayout& l, const std::string& text) {
    return std::any_of(l.cells.begin(), l.cells.end(), [&](const auto& c) { return c.text == text; });
}

// Portrait print: columns 950, 3800, 4750, 6333, 7600, 9500, 11400, 12666, 14250, 15200, 18905;
// row lines from -1680 down by 560.
int R(int i) { return -1680 - 560 * i; }

TEST(StyleDesignPage, DecliningVerticalDialPortrait) {
    auto d = Dial(0);
    const StyleDesignLayout l = BuildStyleDesignLayout(*d, kPortrait, true);
    EXPECT_EQ(l.heading[0], (qcanvas::Rect{950, -1680, 18905, -2240}));
    EXPECT_EQ(l.heading[2], (qcanvas::Rect{950, -2800, 18905, -3360}));
    EXPECT_EQ(CellAt(l, 950, R(4)), "Declinazione = 30:00:00 ovest");
    EXPECT_EQ(CellAt(l, 9500, R(4)), "Inclinazione = 90:00:00");
    EXPECT_EQ(l.cells.front().box, (qcanvas::Rect{950, -3920, 9500, -4480}));
    EXPECT_EQ(CellAt(l, 950, R(6)), "Assostilo BD = 15.00");
    EXPECT_EQ(CellAt(l, 6333, R(6)), "Ortostilo AD = 10.00");
    EXPECT_EQ(CellAt(l, 950, R(7)), "Distanza sustilare beta = 27.49 gradi");
    EXPECT_EQ(CellAt(l, 9500, R(7)), "Altezza sustilare alfa = 40.00 gradi");
    EXPECT_EQ(CellAt(l, 950, R(8)), "A = (0.00 ; 0.00)");
    // Ordinary construction: B and C from the substyle, the plate's points and lengths unknown.
    EXPECT_EQ(CellAt(l, 11400, R(8)), "E = (.... ; ....)");
    EXPECT_EQ(CellAt(l, 950, R(9)), "AE = AF = ....");
    EXPECT_EQ(l.picture, 158);
    // 445 x 364 stretched to 17100 wide from (1200, -14000) ends at -27987.
    EXPECT_EQ(l.pictureBox, (qcanvas::Rect{1200, -14000, 18300, -27987}));
    EXPECT_EQ(l.rules.front(), (std::pair<qcanvas::Point, qcanvas::Point>{{950, -3920}, {18905, -3920}}));
    // The signs of alpha and beta choose the triangle's picture.
    const int pictures[4][3] = {{40, 20, 158}, {40, -20, 161}, {-40, -20, 160}, {-40, 20, 159}};
    for (const auto& [alpha, beta, picture] : pictures) {
        d->SubstileHeight = alpha, d->SubstileDistance = beta;
        EXPECT_EQ(BuildStyleDesignLayout(*d, kPortrait, true).picture, picture) << alpha << " " << beta;
    }
}

TEST(StyleDesignPage, WallFacingSouthAndDeclinationSigns) {
    auto d = Dial(0);
    d->Declination = 0;
    StyleDesignLayout l = BuildStyleDesignLayout(*d, kPortrait, true);
    EXPECT_EQ(CellAt(l, 950, R(4)), "Declinazione = 00:00:00 est");
    EXPECT_EQ(CellAt(l, 950, R(11)), "Equinoziale / Orizzonte = (INF ; 0.00)");
    d->Declination = -10.5;
    EXPECT_EQ(CellAt(BuildStyleDesignLayout(*d, kPortrait, true), 950, R(4)), "Declinazione = 10:30:00 est");
    d->Declination = 10.9999999;
    EXPECT_EQ(CellAt(BuildStyleDesignLayout(*d, kPortrait, true), 950, R(4)), "Declinazione = 11:00:00 ovest");
    // No substyle distance: the intercepts on the equinox's temporal noon height.
    d->SubstileDistance = 0;
    d->TemporalLines[12].DatePoints[3].Y = -12.5;
    l = BuildStyleDesignLayout(*d, kPortrait, true);
    EXPECT_EQ(CellAt(l, 950, R(12)), "Equinoziale Intercetto 1 = (-100.00 ; -12.50)");
    EXPECT_EQ(CellAt(l, 9500, R(12)), "Equinoziale Intercetto 2 = (100.00 ; -12.50)");
}

TEST(StyleDesignPage, HorizontalDial) {
    auto d = Dial(1);
    d->Declination = 0;
    d->Inclination = 0;
    const StyleDesignLayout l = BuildStyleDesignLayout(*d, kPortrait, true);
    EXPECT_EQ(CellAt(l, 950, R(11)), "Equinoziale / Orizzonte = (INF ; INF)");
    // Noon at latitude 45: the sun 45 high due south, 10 below A.
    EXPECT_EQ(CellAt(l, 6333, R(11)), "Equinoziale / Mezzod\xC3\xAC = (0.00 ; -10.00)");
    EXPECT_EQ(CellAt(l, 12666, R(11)), "Equinoziale / Sustilare = (0.00 ; -10.00)");
    // |cos 45 * 15|; the equinoctial line through (0, -10) leaves the window at the bottom edge.
    EXPECT_EQ(CellAt(l, 12666, R(6)), "Sustilare AB = 10.61");
    EXPECT_EQ(CellAt(l, 950, R(12)), "Equinoziale Intercetto 1 = (-100.00 ; 26.40)");
    EXPECT_EQ(CellAt(l, 9500, R(12)), "Equinoziale Intercetto 2 = (100.00 ; -46.40)");
}

TEST(StyleDesignPage, PolarDialWithoutStyleHeight) {
    auto d = Dial(2);
    d->SubstileHeight = 0;
    const StyleDesignLayout l = BuildStyleDesignLayout(*d, kPortrait, true);
    EXPECT_EQ(CellAt(l, 12666, R(6)), "Sustilare AB = 1E+040");
    EXPECT_EQ(CellAt(l, 950, R(11)), "Equinoziale / Orizzonte = (.... ; ....)");
    EXPECT_EQ(CellAt(l, 6333, R(11)), "Equinoziale / Mezzod\xC3\xAC = (0.00 ; 0.00)");
    EXPECT_EQ(CellAt(l, 12666, R(11)), "Equinoziale / Sustilare = (0.00 ; 0.00)");
    EXPECT_EQ(CellAt(l, 950, R(9)), "AE = AF = 10.00");
    EXPECT_EQ(CellAt(l, 4750, R(9)), "GD = DH = 10.00");
    EXPECT_EQ(l.picture, 208);
    // The shallow construction's order: the lengths, then E, F, B, C.
    const auto at = [&](const std::string& t) {
        return std::find_if(l.cells.begin(), l.cells.end(), [&](const auto& c) { return c.text == t; }) - l.cells.begin();
    };
    EXPECT_LT(at("AE = AF = 10.00"), at("EG = 10.00"));
    EXPECT_LT(at("GD = DH = 10.00"), at(CellAt(l, 11400, R(8))));
}

// The inclined dial's printed construction is the window's: B where the dial's hour lines meet
// (declination 30, inclination 60: the lines meet at (-51.38 ; -134.69)), C under it, E and F
// |AD| from A along AB with E away from B, and the window's picture for B's place.
TEST(StyleDesignPage, InclinedDialAsTheWindow) {
    struct Case {
        double lat, dec, incl, limit;
        const char* b;
        const char* e;
        const char* f;
        int picture;
    } cases[] = {
        {45.3825, 30, 60, 0, "B = (-51.38 ; -134.69)", "E = (.... ; ....)", "F = (.... ; ....)", 158},
        {45.3825, -30, 60, 0, "B = (51.38 ; -134.69)", "E = (.... ; ....)", "F = (.... ; ....)", 161},
        {45.3825, 150, 60, 0, "B = (9.95 ; 8.85)", "E = (.... ; ....)", "F = (.... ; ....)", 159},
        {45.3825, 30, 60, 90, "B = (-51.38 ; -134.69)", "E = (8.91 ; 23.36)", "F = (-8.91 ; -23.36)", 275},
        {-33.5, 40, 70, 90, "B = (-16.98 ; 9.51)", "E = (21.81 ; -12.22)", "F = (-21.81 ; 12.22)", 277},
    };
    for (const Case& c : cases) {
        auto d = std::make_unique<DialData>();
        SetNewProjectDefaults(*d);
        d->DialType = DialKind::Inclined;
        d->Latitude = c.lat;
        d->Declination = c.dec;
        d->Inclination = c.incl;
        d->ComputeDial();
        d->ParametersDefined = 1;
        d->StyleLimitAngle = c.limit;
        const StyleDesignLayout l = BuildStyleDesignLayout(*d, kPortrait, true);
        const std::string what = std::to_string(c.dec) + " " + std::to_string(c.incl);
        EXPECT_EQ(CellAt(l, 3800, R(8)), c.b) << what;
        EXPECT_EQ(CellAt(l, 11400, R(8)), c.e) << what;
        EXPECT_EQ(CellAt(l, 15200, R(8)), c.f) << what;
        EXPECT_EQ(l.picture, c.picture) << what;
        EXPECT_EQ(l.picture, qrender::BuildStyleDesign(*d)->picture) << what;
    }
}

TEST(StyleDesignPage, AnalemmaticShepherdsAndSingleThreadDials) {
    auto a = Dial(5);
    for (int i = 0; i < 8; ++i) a->AnalemmaticScale[i] = {0.5 * i, -1.0 * i};
    StyleDesignLayout l = BuildStyleDesignLayout(*a, kPortrait, true);
    EXPECT_EQ(CellAt(l, 950, R(6)), "21-dic = (0.00 , 0.00)");
    EXPECT_EQ(CellAt(l, 6333, R(8)), "21-giu = (3.00 , -6.00)");
    EXPECT_EQ(CellAt(l, 950, R(8)), "(none)");
    EXPECT_EQ(CellAt(l, 12666, R(8)), "(none)");
    EXPECT_EQ(l.cells.size(), 9u);
    EXPECT_EQ(l.picture, 210);
    a->DialType = DialKind::VerticalAnalemmatic;
    EXPECT_EQ(BuildStyleDesignLayout(*a, kPortrait, true).picture, 223);

    auto s = Dial(13);
    l = BuildStyleDesignLayout(*s, kPortrait, true);
    for (const char* t : {"Declinazione = ....", "Inclinazione = ....", "Assostilo BD = ....", "A = (.... ; ....)",
                          "B = (.... ; ....)", "C = (.... ; ....)", "E = (.... ; ....)", "GD = DH = ....",
                          "Ortostilo AD = 10.00", "Sustilare AB = 0.00", "Altezza sustilare alfa = 40.00 gradi",
                          "Equinoziale / Orizzonte = (.... ; ....)", "Equinoziale Intercetto 2 = (.... ; ....)"})
        EXPECT_TRUE(HasCell(l, t)) << t;
    EXPECT_EQ(l.picture, 258);
    EXPECT_EQ(l.pictureBox.bottom, -14000 - 356 * 17100 / 435);

    auto m = Dial(12);
    l = BuildStyleDesignLayout(*m, kPortrait, true);
    EXPECT_TRUE(l.cells.empty());
    EXPECT_TRUE(l.rules.empty());
    EXPECT_EQ(l.picture, 0);
}

TEST(StyleDesignPage, LandscapePositions) {
    auto d = Dial(0);
    const StyleDesignLayout l = BuildStyleDesignLayout(*d, kLandscape, false);
    EXPECT_EQ(l.heading[0], (qcanvas::Rect{7000, -950, 21000, -1330}));
    EXPECT_EQ(CellAt(l, 7000, -950 - 4 * 380), "Declinazione = 30:00:00 ovest");
    EXPECT_EQ(CellAt(l, 11666, -950 - 6 * 380), "Ortostilo AD = 10.00");
    // 14000 wide from (7000, -7600): a 445 x 364 picture ends 51 below the page.
    EXPECT_EQ(l.pictureBox, (qcanvas::Rect{7000, -7600, 21000, -19051}));
}

std::pair<std::string, std::vector<std::pair<int, int>>> Print(const DialData& dial, bool landscape) {
    printtest::PrintedPage page = printtest::PrintPage(dial, 2, landscape);
    return {std::move(page.text), std::move(page.sizes)};
}

TEST(StyleDesignPage, ThePage) {
    auto d = Dial(0);
    const auto [text, sizes] = Print(*d, false);
    EXPECT_EQ(sizes, (std::vector<std::pair<int, int>>{{19000, 28000}}));
    EXPECT_NE(text.find("text 950,-1680,18905,-2240 CENTER|VCENTER|NOCLIP \"meridiana.qdl\""), std::string::npos);
    EXPECT_NE(text.find("\"Ortostilo AD = 10.00\""), std::string::npos);
    EXPECT_NE(text.find("pen solid 1 #C8C8C8"), std::string::npos);
    EXPECT_NE(text.find("font \"Arial\" 300"), std::string::npos);
    // The picture fills its box white first.
    EXPECT_NE(text.find("fillrect 1200,-14000,18300,-27987"), std::string::npos) << text.substr(text.find("fillrect"), 60);
    EXPECT_EQ(Print(*d, true).second, (std::vector<std::pair<int, int>>{{28000, 19000}}));
    d->ParametersDefined = 0;
    const auto blank = Print(*d, false);
    EXPECT_TRUE(blank.second.empty());
    EXPECT_EQ(blank.first.find("text "), std::string::npos);
}

// A computed dial of `type` with its style limit at `limit`.
std::unique_ptr<DialData> Computed(int type, double latitude, double declination, double inclination, double limit) {
    auto d = std::make_unique<DialData>();
    SetNewProjectDefaults(*d);
    d->DialType = DialKindOf(type);
    d->Latitude = latitude;
    d->Declination = declination;
    d->Inclination = inclination;
    d->ComputeDial();
    d->ParametersDefined = 1;
    d->StyleLimitAngle = limit;
    return d;
}

// The printed construction of inclined planes, among them every plane of the grid whose polar
// style lies in it (B at infinity): every number is written, and B, C, E and F are the
// window's.
TEST(StyleDesignPage, InclinedPlanesWithTheStyleInThePlane) {
    for (double latitude = -90; latitude <= 90; latitude += 30)
        for (double declination = -180; declination <= 180; declination += 30)
            for (double inclination = 0; inclination <= 180; inclination += 30)
                for (const double limit : {0.0, 90.0}) {
                    auto d = Computed(11, latitude, declination, inclination, limit);
                    const std::string what = std::to_string(latitude) + " " + std::to_string(declination) + " " +
                                             std::to_string(inclination) + " limit " + std::to_string(limit);
                    const StyleDesignLayout l = BuildStyleDesignLayout(*d, kPortrait, true);
                    for (const auto& cell : l.cells) {
                        std::string lower = cell.text;
                        std::transform(lower.begin(), lower.end(), lower.begin(),
                                       [](unsigned char ch) { return static_cast<char>(std::tolower(ch)); });
                        EXPECT_EQ(lower.find("nan"), std::string::npos) << what << ": " << cell.text;
                    }
                    const std::string b = CellAt(l, 3800, R(8)), c = CellAt(l, 7600, R(8));
                    for (const std::string& point : {b, c, CellAt(l, 11400, R(8)), CellAt(l, 15200, R(8))})
                        EXPECT_EQ(point.find("INF"), std::string::npos) << what << ": " << point;
                    // The window's B, and E and F on its plate's point line, as numbers (the
                    // window writes no negative zero).
                    const auto window = qrender::BuildStyleDesign(*d);
                    ASSERT_TRUE(window);
                    const std::string last = window->lines.back().text;
                    const auto same = [&](const char* name, const std::string& cell) {
                        double wx = 1, wy = 1, px = 2, py = 2;
                        const std::size_t at = last.rfind(std::string(name) + "(");
                        ASSERT_NE(at, std::string::npos) << what;
                        ASSERT_EQ(std::sscanf(last.c_str() + at + 1, "(%lf ; %lf)", &wx, &wy), 2) << what;
                        ASSERT_EQ(std::sscanf(cell.c_str(), (std::string(name) + " = (%lf ; %lf)").c_str(), &px, &py), 2)
                            << what << ": " << cell;
                        EXPECT_EQ(wx, px) << what << " " << name;
                        EXPECT_EQ(wy, py) << what << " " << name;
                    };
                    same("B", b);
                    if (last.find(" E(") == std::string::npos) continue;
                    same("E", CellAt(l, 11400, R(8)));
                    same("F", CellAt(l, 15200, R(8)));
                }
}

// Point B, where the polar style meets the plane, on every dial type over a grid of planes: the
// gnomon window's B wherever the window writes one (B = A where its picture shows so), and
// across A from the equinoctial noon point wherever both are finite and apart from A: the line
// through the tip D square to the style meets the substyle on the other side of A from B, and
// the equinoctial line crosses the substyle there, square to it.
TEST(StyleDesignPage, PointBIsTheWindowsAcrossAFromTheEquinoctialNoon) {
    const auto parse = [](const std::string& text, const std::string& after, double& x, double& y) {
        const std::size_t at = text.rfind(after);
        return at != std::string::npos && std::sscanf(text.c_str() + at + after.size(), "(%lf ; %lf)", &x, &y) == 2;
    };
    // A coordinate from 1e15 on is a point at infinity (the page's INF).
    const auto finite = [](double v) { return std::fabs(v) < 1e15; };
    constexpr int kStyleOnA = 209;  // the window's picture of a style square to the plane at A
    int compared = 0, across = 0;
    for (int type = 0; type < kDialKindCount; ++type) {
        // The declination of the walls and of any plane, the inclination of any plane; the
        // single-thread dial's page, its heading alone, on one plane a latitude.
        const DialKind kind = DialKindOf(type);
        const DialPlane plane = TraitsOf(kind)->plane;
        const bool anyPlane = plane == DialPlane::Inclined && kind != DialKind::SingleThread;
        const std::vector<double> declinations = plane == DialPlane::Vertical || anyPlane
                                                     ? std::vector<double>{-150, -60, 0, 30, 120, 180}
                                                     : std::vector<double>{0};
        const std::vector<double> inclinations =
            anyPlane ? std::vector<double>{0, 45, 90, 135, 180} : std::vector<double>{90};
        for (const double latitude : {-90.0, -40.0, 0.0, 20.0, 40.0, 90.0})
            for (const double declination : declinations)
                for (const double inclination : inclinations) {
                    auto d = std::make_unique<DialData>();
                    SetNewProjectDefaults(*d);
                    d->DialType = kind;
                    d->Latitude = latitude;
                    d->Declination = declination;
                    d->Inclination = inclination;
                    d->ComputeDial();
                    d->ParametersDefined = 1;
                    const auto window = qrender::BuildStyleDesign(*d);
                    ASSERT_TRUE(window);
                    std::string windowB;
                    for (const auto& line : window->lines)
                        if (const std::size_t at = line.text.rfind("B("); at != std::string::npos)
                            windowB = line.text.substr(at + 1);
                    // The ordinary construction and, at a limit of 90, the shallow-style one.
                    for (const double limit : {d->StyleLimitAngle, 90.0}) {
                        d->StyleLimitAngle = limit;
                        const std::string what = std::to_string(type) + " " + std::to_string(latitude) + " " +
                                                 std::to_string(declination) + " " + std::to_string(inclination) +
                                                 " limit " + std::to_string(limit);
                        const StyleDesignLayout l = BuildStyleDesignLayout(*d, kPortrait, true);
                        const std::string b = CellAt(l, 3800, R(8));
                        if (!windowB.empty()) {
                            EXPECT_EQ(b, "B = " + windowB) << what;
                            ++compared;
                        } else if (window->picture == kStyleOnA) {
                            EXPECT_EQ(b, "B = (0.00 ; 0.00)") << what;
                        }
                        double bx = 0, by = 0, nx = 0, ny = 0;
                        if (!parse(b, "B = ", bx, by) || !parse(CellAt(l, 6333, R(11)), " = ", nx, ny)) continue;
                        if (!finite(bx) || !finite(by) || !finite(nx) || !finite(ny)) continue;
                        if ((bx == 0 && by == 0) || (nx == 0 && ny == 0)) continue;
                        EXPECT_LT(bx * nx + by * ny, 0) << what << ": " << b << ", " << CellAt(l, 6333, R(11));
                        ++across;
                    }
                }
    }
    // The window writes B on every plane of the vertical (36), horizontal (6) and inclined (180)
    // dials, each in both constructions.
    EXPECT_EQ(compared, 2 * (36 + 6 + 180));
    EXPECT_GT(across, 250);
}

// The printed construction and the technical sheet write their numbers as the gnomon window
// does: a coordinate or angle that rounds to zero without a sign, a point at infinity as the
// window's infinite distance and its other coordinate a number; a point that the window writes
// too has the window's numbers.
TEST(StyleDesignPage, NumbersWrittenAsTheWindowWritesThem) {
    struct Case {
        int type;
        double latitude, declination, inclination;
        int section;                // 2 the construction, 0 the technical sheet
        const char* printed;        // a text that the page prints
        const char* windowPoint;    // a point of the window's last line that the page writes too, or nullptr
    } cases[] = {
        // The style in the plane: F lies on the axis.
        {11, -60, -180, 60, 2, "\"F = (0.00 ; 25.00)\"", "F(0.00 ; 25.00)"},
        // The new project's vertical dial: B and C on the axis, the horizon at infinity.
        {0, 45.3825, 0, 90, 2, "\"B = (0.00 ; -25.34)\"", "B(0.00 ; -25.34)"},
        {0, 45.3825, 0, 90, 2, "\"C = (0.00 ; 0.00)\"", nullptr},
        {0, 45.3825, 0, 90, 2, "\"Equinoziale / Orizzonte = (INF ; 0.00)\"", nullptr},
        {1, 45.3825, 0, 0, 2, "\"Equinoziale / Orizzonte = (INF ; INF)\"", nullptr},
        {1, 45.3825, 0, 0, 2, "\"C = (0.00 ; 0.00)\"", nullptr},
        {2, 45.3825, 0, 90, 2, "\"E = (0.00 ; -25.00)\"", nullptr},
        {2, 45.3825, 0, 90, 2, "\"Equinoziale Intercetto 1 = (-125.00 ; 0.00)\"", nullptr},
        {11, 45.3825, 0, 90, 2, "\"Equinoziale / Orizzonte = (INF ; 0.00)\"", nullptr},
        {11, 45.3825, 0, 90, 2, "\"Equinoziale / Mezzod\xC3\xAC = (0.00 ; 24.67)\"", "B(0.00 ; -25.34)"},
        // A wall facing north at the equator lies parallel to the equator: its equinoctial line
        // is at infinity, and noon has no point on it.
        {11, 0, 180, 90, 2, "\"Equinoziale / Mezzod\xC3\xAC = (.... ; ....)\"", nullptr},
        // The horizontal dial's B to the south of A, across it from the equinoctial noon point.
        {1, 40, 0, 0, 2, "\"B = (0.00 ; 29.79)\"", "B(0.00 ; 29.79)"},
        {1, 40, 0, 0, 2, "\"Equinoziale / Mezzod\xC3\xAC = (0.00 ; -20.98)\"", nullptr},
        {1, -40, 0, 0, 2, "\"B = (0.00 ; -29.79)\"", "B(0.00 ; -29.79)"},
        // The horizontal dial at the equator: B at infinity along the substyle, on the axis.
        {1, 0, 0, 0, 2, "\"B = (0.00 ; INF)\"", "B(0.00 ; INF)"},
        {1, 0, 0, 0, 2, "\"C = (0.00 ; 0.00)\"", nullptr},
        // A horizontal plane at the pole, parallel to the equator: the equinoctial line lies at
        // infinity and never crosses the window's edges.
        {11, 90, 90, 0, 2, "\"Equinoziale Intercetto 1 = (.... ; ....)\"", nullptr},
        // BD by its size, as AB: a wall at the pole (BD -1.5e16 facing north), a horizontal dial
        // at latitude -0 (BD -inf), on the page and on the sheet.
        {0, 90, 180, 90, 2, "\"Assostilo BD = 2E+016\"", nullptr},
        {0, 90, 180, 90, 0, "Assostilo BD : 2E+016", nullptr},
        {1, -0.0, 0, 0, 2, "\"Assostilo BD = INF\"", nullptr},
        {1, -0.0, 0, 0, 0, "Assostilo BD : INF", nullptr},
        // A vertical plane at the equator: the substyle's equinoctial point as on the wall of
        // type 0 and at latitudes +-0.001, where rounding carried the arcsine past 1.
        {11, 0, 45, 90, 2, "\"Equinoziale / Sustilare = (25.00 ; 0.00)\"", nullptr},
        {11, 0, 45, 90, 2, "\"Equinoziale Intercetto 1 = (25.00 ; -37.00)\"", nullptr},
        {0, 0, 45, 90, 2, "\"Equinoziale / Sustilare = (25.00 ; 0.00)\"", nullptr},
        {11, 0.001, 45, 90, 2, "\"Equinoziale / Sustilare = (25.00 ; 0.00)\"", nullptr},
        {11, -0.001, 45, 90, 2, "\"Equinoziale / Sustilare = (25.00 ; 0.00)\"", nullptr},
        {0, 30, -180, 90, 0, "Distanza sustilare beta : 0.00 gradi", nullptr},
        {0, -90, -180, 90, 0, "Altezza sustilare alfa : 0.00 gradi", nullptr},
    };
    for (const Case& c : cases) {
        auto d = std::make_unique<DialData>();
        SetNewProjectDefaults(*d);
        d->DialType = DialKindOf(c.type);
        d->Latitude = c.latitude;
        d->Declination = c.declination;
        d->Inclination = c.inclination;
        d->ComputeDial();
        d->ParametersDefined = 1;
        if (c.section == 0) {
            ASSERT_TRUE(qprint::PrepareDataSheetTexts(*d));
        }
        const std::string page = printtest::PrintPage(*d, c.section).text;
        const std::string what = std::to_string(c.type) + " " + std::to_string(c.latitude) + " " +
                                 std::to_string(c.declination) + " " + std::to_string(c.inclination);
        EXPECT_TRUE(printtest::Has(page, c.printed)) << what << ": " << c.printed;
        EXPECT_FALSE(printtest::Has(page, "-0.00")) << what;
        EXPECT_FALSE(printtest::Has(page, "inf")) << what;
        EXPECT_FALSE(printtest::Has(page, "nan")) << what;
        // No coordinate of 16 digits or more on the construction: 1e15 on is at infinity.
        EXPECT_FALSE(c.section == 2 && std::regex_search(page, std::regex("[0-9]{16}"))) << what;
        if (!c.windowPoint) continue;
        // The window's point "F(x ; y)" is the page's "F = (x ; y)".
        const auto window = qrender::BuildStyleDesign(*d);
        ASSERT_TRUE(window);
        const std::string& last = window->lines.back().text;
        const std::string point = c.windowPoint;
        ASSERT_TRUE(printtest::Has(last, point)) << what << ": " << last;
        EXPECT_TRUE(printtest::Has(page, "\"" + point.substr(0, 1) + " = " + point.substr(1) + "\"")) << what;
    }
}

// The window's line that starts with `start` ("EG = "), or "(none)".
std::string WindowLine(const DialData& d, const std::string& start) {
    const auto window = qrender::BuildStyleDesign(d);
    if (!window) return "(none)";
    for (const auto& line : window->lines)
        if (line.text.rfind(start, 0) == 0) return line.text;
    return "(none)";
}

// The plate that holds a shallow style, on every plane of the vertical, horizontal, polar and
// inclined dials (both hemispheres, latitudes +-0 and +-90): the style falls from D, |AD| over
// A, to its foot B, so the upright at the one of E and F nearer B is the shorter; EG and FH are
// the window's, and so are E and F where the window writes them; the picture shows B in the
// corner where the page writes it and names the point on B's side as the page does.
TEST(StyleDesignPage, PlateUprightNearerBIsTheShorterAndTheWindows) {
    const auto point = [](const std::string& cell, const char* name, double& x, double& y) {
        return std::sscanf(cell.c_str(), (std::string(name) + " = (%lf ; %lf)").c_str(), &x, &y) == 2;
    };
    int uprights = 0, corners = 0;
    for (const int type : {0, 1, 2, 11}) {
        const bool wall = type == 0 || type == 11;
        const std::vector<double> declinations =
            wall ? std::vector<double>{-150, -90, -60, 0, 30, 90, 120, 180} : std::vector<double>{0};
        const std::vector<double> inclinations =
            type == 11 ? std::vector<double>{0, 45, 90, 135, 180} : std::vector<double>{90};
        for (const double latitude : {-90.0, -45.0, -15.0, -0.0, 0.0, 5.0, 15.0, 45.0, 90.0})
            for (const double declination : declinations)
                for (const double inclination : inclinations) {
                    // A limit of 90: the plate for every style that is not square to the plane.
                    auto d = Computed(type, latitude, declination, inclination, 90);
                    const std::string what = std::to_string(type) + " " + std::to_string(latitude) + " " +
                                             std::to_string(declination) + " " + std::to_string(inclination);
                    const StyleDesignLayout l = BuildStyleDesignLayout(*d, kPortrait, true);
                    const std::string eg = CellAt(l, 9500, R(9)), fh = CellAt(l, 14250, R(9));
                    if (eg == "EG = ....") continue;  // the style square to the plane
                    EXPECT_EQ(eg, WindowLine(*d, "EG = ")) << what;
                    EXPECT_EQ(fh, WindowLine(*d, "FH = ")) << what;
                    const std::string e = CellAt(l, 11400, R(8)), f = CellAt(l, 15200, R(8));
                    const auto window = qrender::BuildStyleDesign(*d);
                    ASSERT_TRUE(window);
                    const std::string last = window->lines.back().text;
                    if (wall) {
                        EXPECT_TRUE(printtest::Has(last, " E" + e.substr(4) + " ")) << what << ": " << e << " / " << last;
                        EXPECT_TRUE(printtest::Has(last, " F" + f.substr(4) + " ")) << what << ": " << f << " / " << last;
                    }
                    double ex = 0, ey = 0, fx = 0, fy = 0, bx = 0, by = 0, egv = 0, fhv = 0;
                    ASSERT_TRUE(point(e, "E", ex, ey) && point(f, "F", fx, fy)) << what;
                    ASSERT_EQ(std::sscanf(eg.c_str(), "EG = %lf", &egv) + std::sscanf(fh.c_str(), "FH = %lf", &fhv), 2);
                    // B by its sides of A; a point at infinity written without its sign has none.
                    const std::string b = CellAt(l, 3800, R(8));
                    if (!point(b, "B", bx, by) || printtest::Has(b, "INF") || (bx == 0 && by == 0)) continue;
                    const double towardsB = ex * bx + ey * by;  // > 0: E nearer B than F (F = -E)
                    EXPECT_DOUBLE_EQ(fx, -ex) << what;
                    EXPECT_DOUBLE_EQ(fy, -ey) << what;
                    if (egv != fhv && towardsB != 0) {
                        EXPECT_EQ(towardsB > 0, egv < fhv) << what << ": " << e << " " << b << " " << eg << " " << fh;
                        ++uprights;
                    }
                    if (type == 2) continue;  // the polar dial's own picture
                    const int picture = l.picture;
                    const bool eNextToB = picture >= 162 && picture <= 165;
                    ASSERT_TRUE(eNextToB || (picture >= 275 && picture <= 278)) << what << ": " << picture;
                    if (towardsB != 0) {
                        EXPECT_EQ(eNextToB, towardsB > 0) << what << ": " << picture;
                    }
                    // The plates' corners of B: up-left, down-right, down-left, up-right (y down).
                    if (bx == 0 || by == 0) continue;
                    const int corner = (picture - (eNextToB ? 162 : 275));
                    const int expected = bx < 0 ? (by < 0 ? 0 : 2) : (by < 0 ? 3 : 1);
                    EXPECT_EQ(corner, expected) << what << ": " << b << " picture " << picture;
                    ++corners;
                }
    }
    EXPECT_GT(uprights, 150);
    EXPECT_GT(corners, 100);
}

// The triangle's picture shows B in the corner where the page writes it: the horizontal dial's
// B lies to the south, at a positive y, in the northern hemisphere.
TEST(StyleDesignPage, TrianglePictureShowsBWhereItIs) {
    int checked = 0;
    for (const int type : {0, 1, 11})
        for (const double latitude : {-60.0, -30.0, 5.0, 30.0, 60.0})
            for (const double declination : {-150.0, -60.0, 30.0, 120.0})
                for (const double inclination : {45.0, 90.0, 135.0}) {
                    auto d = Computed(type, latitude, declination, inclination, 0);
                    const StyleDesignLayout l = BuildStyleDesignLayout(*d, kPortrait, true);
                    double bx = 0, by = 0;
                    const std::string b = CellAt(l, 3800, R(8));
                    ASSERT_EQ(std::sscanf(b.c_str(), "B = (%lf ; %lf)", &bx, &by), 2) << b;
                    if (by == 0 || l.picture < 158 || l.picture > 161) continue;
                    // 158 up-left, 159 down-right, 160 down-left, 161 up-right (y down); B on
                    // the axis, x 0, is drawn on either side.
                    EXPECT_EQ(l.picture == 158 || l.picture == 161, by < 0) << type << " " << latitude << " " << b;
                    if (bx != 0) {
                        EXPECT_EQ(l.picture == 158 || l.picture == 160, bx < 0) << type << " " << latitude << " " << b;
                    }
                    ++checked;
                }
    EXPECT_GT(checked, 80);
}

// The plate as the window names it, on the planes of the report: a wall of declination 60
// (the style falls to B, up and left of A: E next to it, under the shorter upright), the
// horizontal dial (E towards the south, where B lies north of the equator) and its picture.
TEST(StyleDesignPage, PlateAsTheWindowNamesIt) {
    struct Case {
        int type;
        double latitude, declination, limit;
        const char *e, *f, *b, *eg, *fh;
        int picture;
    } cases[] = {
        {0, 45, 60, 30, "E = (-16.37 ; -18.90)", "F = (16.37 ; 18.90)", "B = (-43.30 ; -50.00)", "EG = 15.55",
         "FH = 34.45", 162},
        {0, 45, -60, 30, "E = (16.37 ; -18.90)", "F = (-16.37 ; 18.90)", "B = (43.30 ; -50.00)", "EG = 15.55",
         "FH = 34.45", 165},
        {0, 45, 120, 30, "E = (-16.37 ; -18.90)", "F = (16.37 ; 18.90)", "B = (43.30 ; 50.00)", "EG = 34.45",
         "FH = 15.55", 276},
        {1, 15, 0, 30, "E = (0.00 ; 25.00)", "F = (0.00 ; -25.00)", "B = (0.00 ; 93.30)", "EG = 18.30", "FH = 31.70",
         163},
        {1, 5, 0, 10, "E = (0.00 ; 25.00)", "F = (0.00 ; -25.00)", "B = (0.00 ; 285.75)", "EG = 22.81",
         "FH = 27.19", 163},
        {1, -15, 0, 30, "E = (0.00 ; 25.00)", "F = (0.00 ; -25.00)", "B = (0.00 ; -93.30)", "EG = 31.70",
         "FH = 18.30", 278},
    };
    for (const Case& c : cases) {
        auto d = Computed(c.type, c.latitude, c.declination, c.type == 1 ? 0 : 90, c.limit);
        const StyleDesignLayout l = BuildStyleDesignLayout(*d, kPortrait, true);
        const std::string what = std::to_string(c.type) + " " + std::to_string(c.latitude) + " " +
                                 std::to_string(c.declination);
        EXPECT_EQ(CellAt(l, 11400, R(8)), c.e) << what;
        EXPECT_EQ(CellAt(l, 15200, R(8)), c.f) << what;
        EXPECT_EQ(CellAt(l, 3800, R(8)), c.b) << what;
        EXPECT_EQ(CellAt(l, 9500, R(9)), c.eg) << what;
        EXPECT_EQ(CellAt(l, 14250, R(9)), c.fh) << what;
        EXPECT_EQ(l.picture, c.picture) << what;
    }
}

// A plane parallel to the equator has its equinoctial line at infinity: like the equatorial
// dials, the page writes no point of it; a plane a degree off writes its three points, but its
// line, a thousand units off, never enters the drawing window and has no intercepts; a plane
// whose line crosses the window writes them all.
TEST(StyleDesignPage, EquinoctialLineAtInfinityHasNoPoints) {
    struct Case {
        int type;
        double latitude, declination, inclination;
        int written;  // how many of the five cells have numbers
    } cases[] = {
        {11, 45, 180, 45, 0}, {11, 90, 90, 0, 0},   {11, 0, 180, 90, 0}, {11, -90, 0, 180, 0}, {11, -45, 0, 45, 0},
        {1, 90, 0, 0, 0},     {1, -90, 0, 0, 0},    {0, 0, 0, 90, 0},    {0, 0, 180, 90, 0},   {11, 45, 180, 46, 3},
        {1, 89, 0, 0, 3},     {0, 1, 0, 90, 3},     {0, 45, 0, 90, 5},   {11, 45, 180, 120, 5}, {1, 45, 0, 0, 5},
    };
    const std::string cells[5][2] = {{"950", "Equinoziale / Orizzonte"},
                                     {"6333", "Equinoziale / Mezzod\xC3\xAC"},
                                     {"12666", "Equinoziale / Sustilare"},
                                     {"950", "Equinoziale Intercetto 1"},
                                     {"9500", "Equinoziale Intercetto 2"}};
    for (const Case& c : cases) {
        auto d = Computed(c.type, c.latitude, c.declination, c.inclination, 0.1);
        const StyleDesignLayout l = BuildStyleDesignLayout(*d, kPortrait, true);
        for (int i = 0; i < 5; ++i) {
            const std::string cell = CellAt(l, std::stoi(cells[i][0]), R(i < 3 ? 11 : 12));
            const std::string what = std::to_string(c.type) + " " + std::to_string(c.latitude) + " " +
                                     std::to_string(c.declination) + " " + std::to_string(c.inclination) + ": " + cell;
            EXPECT_EQ(cell.rfind(cells[i][1], 0), 0u) << what;
            EXPECT_EQ(cell == cells[i][1] + " = (.... ; ....)", i >= c.written) << what;
        }
    }
}

// Points at infinity on planes at the equator and the poles, in both hemispheres and at
// latitude -0, each beside a plane near it whose point is finite: the page writes INF for a
// coordinate that runs off to infinity and keeps the finite one, the neighbour's; dots for the
// intercepts of an equinoctial line that never enters the drawing window; and C below B at a
// pole, where the neighbour's is. They were numbers that rounding made: an inclined wall's noon
// at the equator at 1467.39 (the vertical dial on the same wall -6.70), at a pole on a wall
// facing east or west at -8.33 or -18.30, two equal intercepts 1e15 off the window, C at the
// south pole at 46.21 where the north pole's is 0.00.
TEST(StyleDesignPage, PointsAtInfinityAtTheEquatorAndThePoles) {
    struct Plane {
        double latitude, declination, inclination;
    };
    const char* const noon = "Equinoziale / Mezzod\xC3\xAC = ";
    struct Case {
        int type;
        const char* cell;  // the text before the point
        Plane far;
        const char* farPoint;
        Plane near;
        const char* nearPoint;
    } cases[] = {
        // Noon: the sun overhead, along a wall of the inclined dial at the equator; along the
        // horizon at a pole, along a wall or a sloping plane facing east or west.
        {11, noon, {0, -165, 90}, "(-6.70 ; INF)", {0.001, -165, 90}, "(-6.70 ; -1482923.84)"},
        {11, noon, {-0.0, 30, 90}, "(-14.43 ; INF)", {-0.001, 30, 90}, "(-14.43 ; -1653986.62)"},
        {11, noon, {-0.001, 90, 90}, "(INF ; INF)", {-0.001, 89, 90}, "(-1432.25 ; -82074322.53)"},
        {0, noon, {-90, -90, 90}, "(INF ; INF)", {-90, -89, 90}, "(1432.25 ; 0.00)"},
        {0, noon, {90, 90, 90}, "(INF ; INF)", {90, 89, 90}, "(-1432.25 ; 0.00)"},
        {11, noon, {90, 90, 60}, "(INF ; 43.30)", {89.999, 90, 60}, "(-2864788.98 ; 43.30)"},
        {11, noon, {-90, -90, 120}, "(INF ; -43.30)", {-89.999, -90, 120}, "(2864788.98 ; -43.30)"},
        // An equinoctial line level with the window's edges, above or below it.
        {11, "Equinoziale Intercetto 1 = ", {0, 180, 120}, "(.... ; ....)", {30, 180, 120}, "(-125.00 ; -14.43)"},
        {11, "Equinoziale Intercetto 2 = ", {45, 180, 60}, "(.... ; ....)", {45, 180, 120}, "(125.00 ; -6.70)"},
        {0, "Equinoziale Intercetto 1 = ", {-0.001, 180, 90}, "(.... ; ....)", {-45, 180, 90}, "(-125.00 ; 25.00)"},
        {0, "Equinoziale Intercetto 2 = ", {0.001, 0, 90}, "(.... ; ....)", {45, 0, 90}, "(125.00 ; 25.00)"},
        // C, below B at infinity, at the south pole as at the north pole and nearby.
        {0, "C = ", {-90, 0, 90}, "(0.00 ; 0.00)", {-89.999, 0, 90}, "(0.00 ; 0.00)"},
        {0, "C = ", {-90, 30, 90}, "(-14.43 ; 0.00)", {90, 30, 90}, "(-14.43 ; 0.00)"},
        {0, "C = ", {-90, -165, 90}, "(-6.70 ; 0.00)", {-89.999, -165, 90}, "(-6.70 ; 0.00)"},
        {0, "C = ", {-90, -89, 90}, "(1432.25 ; 0.00)", {90, -89, 90}, "(1432.25 ; 0.00)"},
    };
    const auto page = [](int type, const Plane& p) {
        auto d = std::make_unique<DialData>();
        SetNewProjectDefaults(*d);
        d->DialType = DialKindOf(type);
        d->Latitude = p.latitude;
        d->Declination = p.declination;
        d->Inclination = p.inclination;
        d->ComputeDial();
        d->ParametersDefined = 1;
        return printtest::PrintPage(*d, 2).text;
    };
    for (const Case& c : cases)
        for (const auto& [plane, point] : {std::pair{c.far, c.farPoint}, std::pair{c.near, c.nearPoint}}) {
            const std::string text = page(c.type, plane);
            const std::string what = std::to_string(c.type) + " " + std::to_string(plane.latitude) + " " +
                                     std::to_string(plane.declination) + " " + std::to_string(plane.inclination);
            const std::string cell = std::string(c.cell) + point;
            EXPECT_TRUE(printtest::Has(text, "\"" + cell + "\"")) << what << ": " << cell;
            // C lies on the horizontal through A, straight below or above B.
            const auto x = [&](const char* name) {
                const std::size_t at = text.find(name);
                return at == std::string::npos ? "(none)" : text.substr(at + 6, text.find(" ; ", at) - at - 6);
            };
            EXPECT_EQ(x("\"C = ("), x("\"B = (")) << what;
            // A line has both its intercepts or neither.
            EXPECT_EQ(printtest::Has(text, "Intercetto 1 = (.... ; ....)"),
                      printtest::Has(text, "Intercetto 2 = (.... ; ....)"))
                << what;
        }
}

// The page writes the plane the dial lies on, as the technical sheet does, whatever the record
// still holds from an earlier dial (here a plane of declination 20, inclination 60).
TEST(StyleDesignPage, PlaneTheDialIsOn) {
    struct Case {
        int type;
        const char *declination, *inclination;
    } cases[] = {
        {0, "Declinazione = 20:00:00 ovest", "Inclinazione = 90:00:00"},
        {1, "Declinazione = 00:00:00 est", "Inclinazione = 00:00:00"},
        {2, "Declinazione = 00:00:00 est", "Inclinazione = 45:00:00"},
        {3, "Declinazione = 180:00:00 ovest", "Inclinazione = 45:00:00"},
        {5, "Declinazione = 00:00:00 est", "Inclinazione = 00:00:00"},
        {6, "Declinazione = 20:00:00 ovest", "Inclinazione = 90:00:00"},
        {7, "Declinazione = 00:00:00 est", "Inclinazione = 00:00:00"},
        {9, "Declinazione = 20:00:00 ovest", "Inclinazione = 90:00:00"},
        {11, "Declinazione = 20:00:00 ovest", "Inclinazione = 60:00:00"},
    };
    for (const Case& c : cases) {
        auto d = Computed(c.type, 45, 20, 60, 0.1);
        const StyleDesignLayout l = BuildStyleDesignLayout(*d, kPortrait, true);
        EXPECT_EQ(CellAt(l, 950, R(4)), c.declination) << c.type;
        EXPECT_EQ(CellAt(l, 9500, R(4)), c.inclination) << c.type;
    }
}

}  // namespace
