// The main view's mouse and keyboard on its state and the project record: the key table, the
// wheel and page zoom, the arrows and their refusals, the edge hover and drags, the drags of
// lines, drawing and picture, the sheet selection, the read-outs, and what happens before the
// dial is defined.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "dial/DialData.h"
#include "render/Mapping.h"
#include "view/ViewInteraction.h"

namespace qview {
namespace {

using qrender::DialMapping;
using qrender::DialViewState;

// Keeps counts and last values of what the interaction asks of its host, so a test can tell a
// repaint from a computation or a change to the project. ComputeDial just counts: no dial is
// computed in these tests.
class RecordingHost : public InteractionHost {
public:
    void ComputeDial() override { ++computed; }
    void MarkModified() override { modified = true; }
    void Repaint() override { ++repaints; }
    // The index is not checked, so a pane outside 0 to 3 would write beyond the array. A pane that
    // was never set stays empty, which the shepherd's dial test relies on.
    void SetStatusText(int pane, const std::string& text) override { panes[static_cast<std::size_t>(pane)] = text; }
    // The history is needed besides the last value: a Wait followed by an Arrow would otherwise
    // look as if the cursor had never changed.
    void SetCursor(ViewCursor c) override {
        cursor = c;
        cursors.push_back(c);
    }
    // Ten logical units per pixel together with the fixture's Scale of 1000 make one dial unit 100
    // pixels wide at zoom 1. The expected numbers in the mouse tests depend on this.
    double LogicalPerPixel() const override { return 10; }
    // Escape arrives without coordinates, so its distance read-out has to ask the host where the
    // mouse is.
    std::array<int, 2> CursorPosition() const override { return mouse; }

    int computed = 0, repaints = 0;
    bool modified = false;
    std::array<std::string, 4> panes;
    ViewCursor cursor = ViewCursor::Arrow;
    std::vector<ViewCursor> cursors;
    std::array<int, 2> mouse{};
};

// A 20 x 20 window from (-10, -10) drawn at 1000 logical units (100 pixels) per dial unit from
// the client's corner: the pixel (px, py) is the dial point (px / 100 - 10, py / 100 - 10).
struct Fixture {
    // The window is set symmetrically about (0, 0), the gnomon's foot, because arrows and drags
    // are refused when they would push the foot outside it. ParametersDefined must be set or most
    // events are ignored.
    Fixture() : dial(std::make_unique<DialData>()) {
        DialData& d = *dial;
        d.ParametersDefined = 1;
        d.DialType = DialKind::Vertical;
        d.XMin = d.YMin = -10;
        d.XMax = d.YMax = 10;
        d.OrthoStileLength = 5;
        view.Scale = 1000;
        view.VisibleRect = {-10, 10, -10, 10};
    }
    // Makes a new object for each event, so whatever has to last from one event to the next
    // (pressed buttons, the last mouse point, the hovered edge) must live in the view state, the
    // dial or the host and not in ViewInteraction itself.
    ViewInteraction Input() { return ViewInteraction(view, *dial, host); }

    std::unique_ptr<DialData> dial;
    DialViewState view;
    RecordingHost host;
};

// ---- keys ----

struct ToggleCase {
    int key;
    // A pointer to member lets one test body serve each flag in the table: a new toggle key needs
    // just a new row.
    int DialData::*flag;
};

class ToggleKeyTest : public ::testing::TestWithParam<ToggleCase> {};

// Two presses take the flag from 5 to 0 and then to 1, each with its own repaint. These flags
// choose what is drawn, so the dial must not be computed again.
TEST_P(ToggleKeyTest, TogglesMarksModifiedAndRepaints) {
    Fixture f;
    const ToggleCase& c = GetParam();
    f.dial.get()->*c.flag = 5;  // anything but 0 becomes 0
    EXPECT_TRUE(f.Input().OnKeyDown(c.key));
    EXPECT_EQ(f.dial.get()->*c.flag, 0);
    EXPECT_TRUE(f.Input().OnKeyDown(c.key));
    EXPECT_EQ(f.dial.get()->*c.flag, 1);
    EXPECT_TRUE(f.host.modified);
    EXPECT_EQ(f.host.repaints, 2);
    EXPECT_EQ(f.host.computed, 0);
}

INSTANTIATE_TEST_SUITE_P(Letters, ToggleKeyTest,
                         ::testing::Values(ToggleCase{'F', &DialData::OreFrancesi}, ToggleCase{'B', &DialData::OreBabilonesi},
                                           ToggleCase{'T', &DialData::OreTemporali},
                                           ToggleCase{'R', &DialData::OreCrepuscolari}, ToggleCase{'L', &DialData::Orizzonte},
                                           ToggleCase{'M', &DialData::Mezzore}, ToggleCase{'E', &DialData::Equinozi},
                                           ToggleCase{'S', &DialData::Solstizi}, ToggleCase{'A', &DialData::Altre}));

TEST(Keys, ItalianAndBellTowerHoursExcludeEachOther) {
    Fixture f;
    f.dial->OreCampanile = 1;
    f.Input().OnKeyDown('I');
    EXPECT_EQ(f.dial->OreItaliche, 1);
    EXPECT_EQ(f.dial->OreCampanile, 0);
    f.Input().OnKeyDown('I');
    EXPECT_EQ(f.dial->OreItaliche, 0);
    EXPECT_EQ(f.dial->OreCampanile, 0);
    f.Input().OnKeyDown('C');
    f.Input().OnKeyDown('I');
    f.Input().OnKeyDown('C');
    EXPECT_EQ(f.dial->OreCampanile, 1);
    EXPECT_EQ(f.dial->OreItaliche, 0);
}

// Each half is flipped on its own, so 1 and 0 become 0 and 1 rather than both taking the same
// value. The cursor history shows that the computation runs between Wait and Arrow.
TEST(Keys, NTogglesEachLemniscateHalfAndComputes) {
    Fixture f;
    f.dial->Lemniscata_inv_prim = 1;
    f.Input().OnKeyDown('N');
    EXPECT_EQ(f.dial->Lemniscata_inv_prim, 0);
    EXPECT_EQ(f.dial->Lemniscata_est_aut, 1);
    EXPECT_EQ(f.host.computed, 1);
    EXPECT_TRUE(f.host.modified);
    EXPECT_EQ(f.host.cursors, (std::vector<ViewCursor>{ViewCursor::Wait, ViewCursor::Arrow}));
}

// AmHoursOnly and PmHoursOnly are fields of the dial record, yet changing them must not mark the
// project as modified. Keys 1 and 2 each clear the other's flag, and 3 clears both.
TEST(Keys, SheetsAndHalfDaysRepaintWithoutModifying) {
    Fixture f;
    f.Input().OnKeyDown('P');
    EXPECT_EQ(f.view.ShowPages, 1);
    f.Input().OnKeyDown('1');
    EXPECT_EQ(f.dial->AmHoursOnly, 1);
    EXPECT_EQ(f.dial->PmHoursOnly, 0);
    f.Input().OnKeyDown('2');
    EXPECT_EQ(f.dial->AmHoursOnly, 0);
    EXPECT_EQ(f.dial->PmHoursOnly, 1);
    f.Input().OnKeyDown('3');
    EXPECT_EQ(f.dial->AmHoursOnly + f.dial->PmHoursOnly, 0);
    EXPECT_FALSE(f.host.modified);
    EXPECT_EQ(f.host.repaints, 4);
}

// The computed field also gives the expected modified state: 1 means the key was accepted, 0 that
// this dial type ignores it.
struct LengthCase {
    int key;
    int type;
    double before, after;
    int computed;
};

class GnomonLengthTest : public ::testing::TestWithParam<LengthCase> {};

TEST_P(GnomonLengthTest, PlusAndMinusScaleTheGnomon) {
    const LengthCase& c = GetParam();
    Fixture f;
    f.dial->DialType = DialKindOf(c.type);
    f.dial->OrthoStileLength = c.before;
    f.Input().OnKeyDown(c.key);
    EXPECT_DOUBLE_EQ(f.dial->OrthoStileLength, c.after);
    EXPECT_EQ(f.host.computed, c.computed);
    EXPECT_EQ(f.host.modified, c.computed == 1);
}

// Minus multiplies by 1 / 1.01, so it undoes one Plus apart from rounding. The length never drops
// below 0.1 in these rows: 0.1005 x 0.990099 is about 0.0995 and is raised to 0.1. At the limit
// the key still computes and marks the project as modified, while type 12 ignores both keys.
INSTANTIATE_TEST_SUITE_P(
    Keys, GnomonLengthTest,
    ::testing::Values(LengthCase{keys::Plus, 0, 10, 10 * 1.01, 1}, LengthCase{keys::NumPlus, 1, 10, 10 * 1.01, 1},
                      LengthCase{keys::Minus, 0, 10, 10 * 0.9900990099009901, 1},
                      LengthCase{keys::NumMinus, 0, 0.1, 0.1, 1}, LengthCase{keys::Minus, 0, 0.1005, 0.1, 1},
                      LengthCase{keys::Plus, 12, 10, 10, 0}, LengthCase{keys::NumMinus, 12, 10, 10, 0}));

// Even a key that is not handled, for which OnKeyDown returns false, copies Scale (1000) into
// PictureScale when no picture is active. With a picture active, its own scale of 3 is kept.
TEST(Keys, AnotherKeyDoesNothingButFixesThePictureScale) {
    Fixture f;
    f.view.PictureScale = 3;
    EXPECT_FALSE(f.Input().OnKeyDown('Z'));
    EXPECT_EQ(f.view.PictureScale, 1000);
    EXPECT_EQ(f.host.repaints, 0);
    f.dial->ActivateImage = 1;
    f.view.PictureScale = 3;
    f.Input().OnKeyDown('Z');
    EXPECT_EQ(f.view.PictureScale, 3);
}

// ---- arrows ----

struct ArrowCase {
    int key;
    double xmin, ymin;  // the window's corner before (its size stays 20)
    int activate;
    double pictureScale, scale;
    double xminAfter, yminAfter;
    int cx, cy;  // the picture's foot after, from (0, 0)
};

class ArrowTest : public ::testing::TestWithParam<ArrowCase> {};

// The expected corners also tell whether the arrow was accepted: a refused one must neither mark
// the project nor repaint. An accepted move keeps the window's size, and Zoomed stays 0 because
// the view itself has not been panned.
TEST_P(ArrowTest, MovesTheWindowByWholePicturePixels) {
    const ArrowCase& c = GetParam();
    Fixture f;
    f.dial->XMin = c.xmin;
    f.dial->XMax = c.xmin + 20;
    f.dial->YMin = c.ymin;
    f.dial->YMax = c.ymin + 20;
    f.dial->ActivateImage = c.activate;
    f.view.PictureScale = c.pictureScale;
    f.view.Scale = c.scale;
    f.Input().OnKeyDown(c.key);
    EXPECT_DOUBLE_EQ(f.dial->XMin, c.xminAfter);
    EXPECT_DOUBLE_EQ(f.dial->XMax, c.xminAfter + 20);
    EXPECT_DOUBLE_EQ(f.dial->YMin, c.yminAfter);
    EXPECT_EQ(f.dial->C.x, c.cx);
    EXPECT_EQ(f.dial->C.y, c.cy);
    const bool moved = c.xmin != c.xminAfter || c.ymin != c.yminAfter;
    EXPECT_EQ(f.host.modified, moved);
    EXPECT_EQ(f.host.repaints, moved ? 1 : 0);
    EXPECT_EQ(f.view.Zoomed, 0);
}

// Right lowers XMin, which moves the drawing to the right. At Scale 1000 the step is 100
// thousandths, or 0.1. At 1e9 it would be 0.0001, so it is raised to 0.001. With a picture of 50
// pixels per unit, 0.1 is 5 pixels, and C.y falls when YMin rises. In the last row YMax is 0, so
// another step down would leave the foot outside.
INSTANTIATE_TEST_SUITE_P(
    Keys, ArrowTest,
    ::testing::Values(
        // No picture: 100 000 / (Scale x Zoom) thousandths of a unit.
        ArrowCase{keys::Right, -10, -10, 0, 7, 1000, -10.1, -10, 0, 0},
        ArrowCase{keys::Left, -10, -10, 0, 7, 1000, -9.9, -10, 0, 0},
        ArrowCase{keys::Up, -10, -10, 0, 7, 1000, -10, -9.9, 0, 0},
        ArrowCase{keys::Down, -10, -10, 0, 7, 1000, -10, -10.1, 0, 0},
        ArrowCase{keys::Right, -10, -10, 0, 7, 1e9, -10.001, -10, 0, 0},  // at least one step
        // A picture of 50 pixels per unit: 5 pixels, the picture's foot follows.
        ArrowCase{keys::Right, -10, -10, 1, 50, 1000, -10.1, -10, 5, 0},
        ArrowCase{keys::Up, -10, -10, 1, 50, 1000, -10, -9.9, 0, -5},
        // A picture scale of 0 is no picture.
        ArrowCase{keys::Right, -10, -10, 1, 0, 1000, -10.1, -10, 0, 0},
        // The foot stays inside: refused at XMin = 0 to the left, accepted to the right.
        ArrowCase{keys::Left, 0, -10, 0, 7, 1000, 0, -10, 0, 0},
        ArrowCase{keys::Right, 0, -10, 0, 7, 1000, -0.1, -10, 0, 0},
        ArrowCase{keys::Down, -10, -20, 0, 7, 1000, -10, -20, 0, 0}));

// ---- zoom ----

int CentreX(const Fixture& f) {
    // Goes through the mapping used for drawing and not through ViewInteraction, so the zoom is
    // checked against where the centre is really drawn.
    const DialMapping m(f.view.Mapping(), f.view.DeviceOffsetX, f.view.DeviceOffsetY, *f.dial);
    return m.DialToDeviceX((f.view.VisibleRect.x1 + f.view.VisibleRect.x2) / 2);
}

// The factor is 1 - delta / 4800: 120 gives 0.975 and -60 gives 1.0125. The visible rectangle is
// off centre on purpose, with its middle at x = 2, so zooming about the window's centre or its
// corner would shift CentreX and fail.
TEST(Zoom, AWheelNotchAwayZoomsOutAboutTheVisibleCentre) {
    Fixture f;
    f.view.VisibleRect = {-4, 8, -6, 2};
    const int before = CentreX(f);
    f.Input().OnMouseWheel(120);
    EXPECT_DOUBLE_EQ(f.view.Zoom, 0.975);
    EXPECT_EQ(CentreX(f), before);
    EXPECT_EQ(f.view.Zoomed, 1);
    EXPECT_EQ(f.host.repaints, 1);
    EXPECT_FALSE(f.host.modified);
    f.Input().OnMouseWheel(-60);  // as it comes
    EXPECT_DOUBLE_EQ(f.view.Zoom, 0.975 * 1.0125);
}

// The two page factors are not inverses: one up and one down leave 1.02 x 0.98 = 0.9996, so Zoomed
// stays 1.
TEST(Zoom, PageKeysAndEscape) {
    Fixture f;
    f.Input().OnKeyDown(keys::PageUp);
    EXPECT_DOUBLE_EQ(f.view.Zoom, 1.02);
    f.Input().OnKeyDown(keys::PageDown);
    EXPECT_DOUBLE_EQ(f.view.Zoom, 1.02 * 0.98);
    EXPECT_EQ(f.view.Zoomed, 1);
    f.view.DistanceOrigin = {3, 4};
    f.view.OriginX = f.view.OriginY = 0;  // with zoom 1: the pixel (1300, 1400) is (3, 4)
    f.host.mouse = {1300, 1400};
    // Escape resets the zoom and the distance origin first and then refreshes the read-out, so the
    // distance of (3, 4) is measured from (0, 0) and gives 5.00. Against the old origin it would
    // have been 0.00.
    f.Input().OnKeyDown(keys::Escape);
    EXPECT_EQ(f.view.Zoom, 1.0);
    EXPECT_EQ(f.view.Zoomed, 0);
    EXPECT_EQ(f.view.DistanceOrigin.x, 0);
    EXPECT_EQ(f.host.panes[2], "d = 5.00");
    EXPECT_EQ(f.dial->XMin, -10);
    EXPECT_FALSE(f.host.modified);
}

// The whole step is dropped, not cut to the nearest limit, and nothing is repainted. With 1 -
// delta / 4800, a delta of 9600 gives -1. The last step would give 0.00101 x 0.98 = 0.00098980,
// below 0.001.
TEST(Zoom, AStepThatWouldLeaveTheRangeIsIgnored) {
    Fixture f;
    f.Input().OnMouseWheel(4800);  // factor 0
    f.Input().OnMouseWheel(9600);  // negative
    EXPECT_EQ(f.view.Zoom, 1.0);
    EXPECT_EQ(f.host.repaints, 0);
    f.Input().OnMouseWheel(-4800 * 1000);  // factor 1001
    EXPECT_EQ(f.view.Zoom, 1.0);
    f.view.Zoom = 0.00101;
    f.Input().OnKeyDown(keys::PageDown);
    EXPECT_EQ(f.view.Zoom, 0.00101);
}

// ---- mouse ----

TEST(Mouse, StatusPanesShowThePointTheDistanceAndTheWindow) {
    Fixture f;
    f.view.DistanceOrigin = {0, 0};
    // The pixel (1000, 500) is the dial point (0, -5), 5 units from the origin. The last pane
    // shows the window's size and does not depend on the mouse.
    f.Input().OnMouseMove(1000, 500);
    EXPECT_EQ(f.host.panes[1], "(x , y) = (0.00 , -5.00)");
    EXPECT_EQ(f.host.panes[2], "d = 5.00");
    EXPECT_EQ(f.host.panes[3], "(L x A) = (20.00 x 20.00)");
    // The double click refreshes the distance at once, without waiting for the next move: the new
    // origin is (3, 0), the very point under the cursor.
    f.Input().OnLButtonDblClk(1300, 1000);
    EXPECT_EQ(f.view.DistanceOrigin.x, 3);
    EXPECT_EQ(f.host.panes[2], "d = 0.00");
}

TEST(Mouse, TheReadOutIsTheDrawingsInverseInAScrolledZoomedView) {
    Fixture f;
    f.view.Zoom = 2;
    f.view.OriginX = 700;
    f.view.OriginY = -300;
    f.view.DeviceOffsetX = -400;
    f.view.DeviceOffsetY = 250;
    const DialMapping m(f.view.Mapping(), f.view.DeviceOffsetX, f.view.DeviceOffsetY, *f.dial);
    // The point is mapped back to logical units, ten per pixel: 123 becomes 1230, and 45 becomes
    // -450 because logical y grows upwards while pixels grow downwards. The tolerance of 1 is a
    // tenth of a pixel.
    const auto p = f.Input().DialPointAt(123, 45);
    EXPECT_NEAR(m.DialToDeviceX(p.x), 1230, 1);
    EXPECT_NEAR(m.DialToDeviceY(p.y), -450, 1);
}

struct HoverCase {
    int px, py;
    int hover, edge;
    ViewCursor cursor;
};

class EdgeHoverTest : public ::testing::TestWithParam<HoverCase> {};

TEST_P(EdgeHoverTest, WithinTheToleranceOfAnEdge) {
    const HoverCase& c = GetParam();
    Fixture f;  // tolerance 20 / 500 = 0.04 units: 4 pixels
    // The 9 is no valid edge. It shows that a move away from the edges clears EdgeHover but leaves
    // HoverEdge as it was, so HoverEdge has a meaning only while EdgeHover is 1.
    f.view.HoverEdge = 9;
    f.Input().OnMouseMove(c.px, c.py);
    EXPECT_EQ(f.view.EdgeHover, c.hover);
    EXPECT_EQ(f.view.HoverEdge, c.hover ? c.edge : 9);
    EXPECT_EQ(f.host.cursor, c.cursor);
    EXPECT_EQ(f.host.repaints, c.hover);
}

// Edges 0 to 3 are XMin, XMax, YMin and YMax. Three pixels are 0.03 units, inside the tolerance on
// either side of the edge, and five are 0.05, outside it. In the last row x is near edge 0, but y
// = 11 lies beyond the window's end, so the edge is not hit.
INSTANTIATE_TEST_SUITE_P(Mouse, EdgeHoverTest,
                         ::testing::Values(HoverCase{3, 1000, 1, 0, ViewCursor::SizeWE},
                                           HoverCase{-3, 1000, 1, 0, ViewCursor::SizeWE},
                                           HoverCase{5, 1000, 0, 0, ViewCursor::Arrow},
                                           HoverCase{1997, 500, 1, 1, ViewCursor::SizeWE},
                                           HoverCase{500, 2, 1, 2, ViewCursor::SizeNS},
                                           HoverCase{500, 2003, 1, 3, ViewCursor::SizeNS},
                                           HoverCase{2, 2, 1, 0, ViewCursor::SizeWE},  // a corner: edge 0 first
                                           HoverCase{3, 2100, 0, 0, ViewCursor::Arrow}));

TEST(Mouse, HoverRepaintsOnlyWhenItChanges) {
    Fixture f;
    f.Input().OnMouseMove(2, 1000);
    f.Input().OnMouseMove(1, 1000);
    EXPECT_EQ(f.host.repaints, 1);
    f.Input().OnMouseMove(500, 1000);
    EXPECT_EQ(f.host.repaints, 2);
    f.Input().OnMouseMove(600, 1000);
    EXPECT_EQ(f.host.repaints, 2);
    // At zoom 4 a pixel is 0.0025 units, so pixel 6 is 0.015 units away and misses, while pixel 3
    // is 0.0075 away and hits. On screen the tolerance stays 4 pixels.
    f.view.Zoom = 4;  // the tolerance shrinks with the zoom: 0.01 units
    f.Input().OnMouseMove(6, 1000);  // 0.015 units from the edge
    EXPECT_EQ(f.view.EdgeHover, 0);
    f.Input().OnMouseMove(3, 1000);
    EXPECT_EQ(f.view.EdgeHover, 1);
}

TEST(Mouse, LeftEdgeDragFollowsTheCursorAndStopsShortOfTheFoot) {
    Fixture f;
    // The move must come before the button: it sets EdgeHover and HoverEdge, which decide whether
    // the drag resizes the window or moves the lines.
    f.Input().OnMouseMove(1, 1000);
    f.Input().OnLButtonDown(1, 1000);
    f.Input().OnMouseMove(500, 1000, {.left = true});  // x = -5
    EXPECT_DOUBLE_EQ(f.dial->XMin, -5);
    // XMin rose by 5 units, so the origin moves by 5 x 1000 to keep the rest of the drawing where
    // it was. The next move is read against this new state: -5 + (9990 - 5000) / 1000 = -0.01.
    EXPECT_EQ(f.view.OriginX, 5000);
    EXPECT_EQ(f.view.Zoomed, 1);
    EXPECT_TRUE(f.host.modified);
    f.Input().OnMouseMove(999, 1000, {.left = true});  // just before the foot: x = -0.01 against the new window
    const double last = f.dial->XMin;
    EXPECT_LT(last, 0);
    f.Input().OnMouseMove(1200, 1000, {.left = true});  // beyond the foot: refused
    EXPECT_EQ(f.dial->XMin, last);
    EXPECT_EQ(f.host.computed, 0);
}

// A shepherd's dial is computed on each step of an edge drag, unlike the vertical dial above,
// which just repaints. YMax may not pass the foot at y = 0, so -1 is refused.
TEST(Mouse, EdgeDragsOfTheOtherEdgesAndOfAShepherdsDial) {
    Fixture f;
    f.dial->DialType = DialKind::ShepherdByDeclination;
    f.Input().OnMouseMove(1000, 2001);  // edge 3
    f.Input().OnLButtonDown(1000, 2001);
    f.Input().OnMouseMove(1000, 1500, {.left = true});  // y = 5
    EXPECT_DOUBLE_EQ(f.dial->YMax, 5);
    EXPECT_EQ(f.host.computed, 1);
    f.Input().OnMouseMove(1000, 900, {.left = true});  // y = -1: refused, but still computed and repainted
    EXPECT_DOUBLE_EQ(f.dial->YMax, 5);
    EXPECT_EQ(f.host.computed, 2);
    EXPECT_EQ(f.view.EdgeHover, 1);  // kept during the drag
}

TEST(Mouse, AnEdgeDragInAScrolledViewKeepsTheRestOfTheDrawingInPlace) {
    Fixture f;
    f.view.DeviceOffsetX = -3000;  // scrolled 30 mm to the right
    f.view.DeviceOffsetY = 2000;
    // The mapping is built anew on each call because the drag changes both the window and the
    // view's origin; one kept from the start would hide a shift. The right and bottom edges are
    // taken before the drag as the reference.
    const auto mapping = [&] { return DialMapping(f.view.Mapping(), f.view.DeviceOffsetX, f.view.DeviceOffsetY, *f.dial); };
    const int rightEdge = mapping().DialToDeviceX(f.dial->XMax);
    const int bottomEdge = mapping().DialToDeviceY(f.dial->YMax);
    // The YMin edge is drawn at logical y 2000, 200 pixels above the client area.
    f.Input().OnMouseMove(600, -199);
    ASSERT_EQ(f.view.EdgeHover, 1);
    ASSERT_EQ(f.view.HoverEdge, 2);
    f.Input().OnLButtonDown(600, -199);
    f.Input().OnMouseMove(600, 300, {.left = true});  // logical -3000: y = -10 + 5000 / 1000
    EXPECT_DOUBLE_EQ(f.dial->YMin, -5);
    EXPECT_EQ(mapping().DialToDeviceY(f.dial->YMin), -3000);  // under the cursor
    EXPECT_EQ(mapping().DialToDeviceY(f.dial->YMax), bottomEdge);
    EXPECT_EQ(mapping().DialToDeviceX(f.dial->XMax), rightEdge);
}

// Moving right lowers XMin, as the right arrow does. Later the window is placed with XMin = -0.05,
// and going from pixel 1010 to 995 would raise it by 0.15 to 0.10, past the foot, so that step is
// refused.
TEST(Mouse, LeftDragMovesLinesAndGnomonByWholeStepsAndKeepsTheFootInside) {
    Fixture f;
    f.Input().OnLButtonDown(1000, 1000);
    f.Input().OnMouseMove(1010, 1020, {.left = true});  // 100 and 200 logical units: 0.1 and 0.2 dial units
    EXPECT_DOUBLE_EQ(f.dial->XMin, -10.1);
    EXPECT_DOUBLE_EQ(f.dial->YMin, -10.2);
    EXPECT_EQ(f.host.cursor, ViewCursor::SizeAll);
    EXPECT_EQ(f.view.Zoomed, 0);
    f.dial->XMin = -0.05;
    f.dial->XMax = 19.95;
    f.Input().OnMouseMove(995, 1020, {.left = true});  // the window would leave the foot on the right
    EXPECT_DOUBLE_EQ(f.dial->XMin, -0.05);
}

// The building's foot moves in picture pixels, which needs the distance between P1 and P2 as a
// divisor. When they coincide there is no scale, so C stays at 7 while the building's own points
// still move. Once they are 10 pixels apart, 0.5 / 10 = 0.05 units per pixel. Each move counts
// from the previous one, so the second adds 2 pixels and not 4.
TEST(Mouse, LeftDragMovesTheBuildingAlongTheWallAndCoincidentReferencePointsLeaveItsFoot) {
    Fixture f;
    f.dial->BuildingPoints = 1;
    f.dial->Building[0] = {1, 1, 1};
    f.dial->BuildingP1 = {0, 0};
    f.dial->BuildingP2 = {0, 0};
    f.dial->BuildingC = {7, 7};
    f.Input().OnLButtonDown(1000, 1000);
    f.Input().OnMouseMove(1010, 1000, {.left = true});
    EXPECT_DOUBLE_EQ(f.dial->Building[0].X, 0.9);
    EXPECT_EQ(f.dial->BuildingC.x, 7);
    f.dial->BuildingP2 = {10, 0};
    f.dial->BuildingP1P2 = 0.5;  // 0.05 units per pixel: 0.1 units are 2 pixels
    f.Input().OnMouseMove(1020, 1000, {.left = true});
    EXPECT_EQ(f.dial->BuildingC.x, 9);
}

// The whole move is ignored, not just the shift of the window: pane 1 stays empty, so the read-out
// is not refreshed either.
TEST(Mouse, ShepherdsDialsIgnoreALeftDragAwayFromTheEdges) {
    Fixture f;
    f.dial->DialType = DialKind::ShepherdByDay;
    f.Input().OnLButtonDown(1000, 1000);
    f.Input().OnMouseMove(1100, 1000, {.left = true});
    EXPECT_EQ(f.dial->XMin, -10);
    EXPECT_TRUE(f.host.panes[1].empty());
}

// A plain right drag shifts the view's origin by 10 logical units per pixel, upwards for a move
// up, and leaves the project unmodified. Started on an edge with a picture active, it also moves
// the picture's foot by 0.2 x 50 = 10 pixels. That foot is stored in the dial record, so the
// project is marked.
TEST(Mouse, RightDragPansOrSlidesOverThePicture) {
    Fixture f;
    f.Input().OnRButtonDown(1000, 1000);
    f.Input().OnMouseMove(1010, 990, {.right = true});
    EXPECT_EQ(f.view.OriginX, 100);
    EXPECT_EQ(f.view.OriginY, 100);
    EXPECT_EQ(f.view.Zoomed, 1);
    EXPECT_FALSE(f.host.modified);
    f.Input().OnRButtonUp();

    Fixture g;
    g.Input().OnMouseMove(1, 1000);  // on edge 0
    g.dial->ActivateImage = 1;
    g.view.PictureScale = 50;
    g.Input().OnRButtonDown(1, 1000);
    g.Input().OnMouseMove(21, 1000, {.right = true});  // 200 logical: 0.2 units, 10 picture pixels
    EXPECT_EQ(g.dial->C.x, 10);
    EXPECT_EQ(g.view.OriginX, 200);
    EXPECT_TRUE(g.host.modified);
}

// A 20 x 20 window cut into 8 x 15 sheets needs 3 columns and 2 rows, numbered row by row from 0:
// row 2, column 3 is (2 - 1) x 3 + (3 - 1) = 5. With the sheets hidden a right click neither
// selects nor repaints, so the count stays at 4.
TEST(Mouse, RightClickTogglesTheSheetUnderTheCursor) {
    Fixture f;
    f.view.ShowPages = 1;
    f.view.PageWidth = 8;  // three columns, two rows
    f.view.PageHeight = 15;
    f.Input().OnRButtonDown(1700, 1600);  // (7, 6): row 2, column 3
    EXPECT_EQ(f.view.SelectedPages[5], 1);
    f.Input().OnRButtonDown(1700, 1600);
    EXPECT_EQ(f.view.SelectedPages[5], 0);
    f.Input().OnRButtonDown(100, 100);  // (-9, -9)
    EXPECT_EQ(f.view.SelectedPages[0], 1);
    f.Input().OnRButtonDown(0, 100);  // on the edge: nothing, but repainted
    EXPECT_EQ(f.view.SelectedPages[0], 1);
    EXPECT_EQ(f.host.repaints, 4);
    f.view.ShowPages = 0;
    f.Input().OnRButtonDown(100, 100);
    EXPECT_EQ(f.view.SelectedPages[0], 1);
    EXPECT_EQ(f.host.repaints, 4);
}

// The button flags and the press position are still recorded. The later move with both buttons
// held leaves LastMousePoint at (300, 400), as moves are ignored until the dial is defined. The
// distance origin follows a double click all the same.
TEST(Mouse, BeforeTheDialIsDefinedOnlyTheButtonsAndTheDoubleClickAct) {
    Fixture f;
    f.dial->ParametersDefined = 0;
    f.view.ShowPages = 1;
    f.view.PageWidth = f.view.PageHeight = 5;
    f.Input().OnMouseMove(1, 1000);
    f.Input().OnMouseWheel(120);
    f.Input().OnKeyDown('F');
    f.Input().OnKeyDown(keys::Right);
    f.Input().OnRButtonDown(500, 500);
    f.Input().OnLButtonDown(300, 400);
    f.Input().OnMouseMove(800, 800, {.left = true, .right = true});
    EXPECT_EQ(f.view.EdgeHover, 0);
    EXPECT_EQ(f.view.Zoom, 1.0);
    EXPECT_EQ(f.dial->OreFrancesi, 0);
    EXPECT_EQ(f.dial->XMin, -10);
    EXPECT_EQ(f.view.SelectedPages[0] + f.view.SelectedPages[5], 0);
    EXPECT_EQ(f.view.LeftButtonDown, 1);
    EXPECT_EQ(f.view.RightButtonDown, 1);
    EXPECT_EQ(f.view.LastMousePoint, (std::array<int, 2>{300, 400}));
    EXPECT_EQ(f.host.repaints, 0);
    EXPECT_FALSE(f.host.modified);
    f.Input().OnLButtonDblClk(1200, 1000);
    EXPECT_EQ(f.view.DistanceOrigin.x, 2);
}

}  // namespace
}  // namespace qview
