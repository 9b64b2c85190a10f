/*
 * Turns mouse and key events on the drawing into changes of the dial and of the view's state, then
 * asks the host to repaint, recompute or mark the document modified. Client pixels become logical
 * units and then dial coordinates, while the button flags and the last mouse point carry a drag
 * from one event to the next. Moves without a button decide which window edge is hovered, and that
 * decides what the next drag does. Changes to the dial's window are tested before they are stored:
 * the foot, at coordinate 0, must stay inside, and WindowInRange must accept the limits.
 */
#include "view/ViewInteraction.h"

#include <cmath>

#include "astro/AstroMath.h"
#include "dial/DialData.h"
#include "document/Parameters.h"
#include "platform/text/Format.h"
#include "platform/text/Translate.h"
#include "render/Mapping.h"
#include "render/SheetGrid.h"

namespace qview {
namespace {

// Any nonzero flag counts as set, so 5 becomes 0, and the result is always 0 or 1.
int Toggled(int flag) { return flag == 0 ? 1 : 0; }

// Edges are numbered as EdgeHover assigns them: 0 is XMin, 1 XMax, 2 YMin and 3 YMax.
ViewCursor EdgeCursor(int edge) { return edge < 2 ? ViewCursor::SizeWE : ViewCursor::SizeNS; }

}  // namespace

bool ViewInteraction::Defined() const { return dial_.ParametersDefined != 0; }

// Logical units per dial unit at the present zoom. Conversions divide by it, so neither factor may
// be zero.
double ViewInteraction::Unit() const { return view_.Scale * view_.Zoom; }

// The scale must be positive and finite because the drags divide by it through StepScale.
bool ViewInteraction::PictureActive() const {
    return dial_.ActivateImage && view_.PictureScale > 0 && std::isfinite(view_.PictureScale);
}

// Steps per dial unit: the picture's own scale when it is active, otherwise 1000, which makes one
// step 0.001 of a dial unit.
double ViewInteraction::StepScale() const { return PictureActive() ? view_.PictureScale : 1000.0; }

// Dial length per pixel, from two marked points and the known length between them: points (0, 0)
// and (300, 400) with a length of 250 give 250 / 500 = 0.5. Coincident points give 0, which
// callers must test before dividing.
double ViewInteraction::BuildingUnit() const {
    const double pixels = std::hypot(dial_.BuildingP2.x - dial_.BuildingP1.x, dial_.BuildingP2.y - dial_.BuildingP1.y);
    return pixels > 0 ? dial_.BuildingP1P2 / pixels : 0;
}

ViewInteraction::DialPosition ViewInteraction::DialPointAt(int px, int py) const {
    // The client position in logical units (y up), then the drawing's mapping inverted.
    const double lpp = host_.LogicalPerPixel();
    const double lx = px * lpp, ly = -py * lpp;
    // Example for x: logical position 500, no offset, origin 100, unit 2 and XMin -150 give -150 +
    // 400 / 2 = 50. Since ly is negated, a larger py gives a larger dial y: YMin is the upper edge
    // on the screen.
    return DialPosition{dial_.XMin + (lx - view_.DeviceOffsetX - view_.OriginX) / Unit(),
                        dial_.YMin + (view_.OriginY + view_.DeviceOffsetY - ly) / Unit()};
}

void ViewInteraction::OnLButtonDown(int px, int py) {
    // Drags measure from this point and move it along with the cursor, so each move event adds
    // just its own distance.
    view_.LastMousePoint = {px, py};
    view_.LeftButtonDown = 1;
    if (view_.EdgeHover) host_.SetCursor(EdgeCursor(view_.HoverEdge));
}

void ViewInteraction::OnLButtonUp() { view_.LeftButtonDown = 0; }

void ViewInteraction::OnRButtonUp() { view_.RightButtonDown = 0; }

void ViewInteraction::OnRButtonDown(int px, int py) {
    view_.LastMousePoint = {px, py};
    view_.RightButtonDown = 1;
    if (!Defined() || !view_.ShowPages) return;
    const DialPosition p = DialPointAt(px, py);
    // Sheets are numbered from 1 and 0 means no sheet, hence the test and the n - 1 index.
    if (const int n = qrender::SheetGrid(dial_, view_.PageWidth, view_.PageHeight).SheetAt(p.x, p.y)) {
        int& selected = view_.SelectedPages[static_cast<std::size_t>(n - 1)];
        selected = Toggled(selected);
    }
    host_.Repaint();
}

void ViewInteraction::OnLButtonDblClk(int px, int py) {
    const DialPosition p = DialPointAt(px, py);
    // Distances in the status bar are measured from this point until the next double click or
    // Escape.
    view_.DistanceOrigin.x = p.x;
    view_.DistanceOrigin.y = p.y;
    host_.SetStatusText(2, "d = 0.00");
}

void ViewInteraction::OnMouseMove(int px, int py, HeldButtons held) {
    // A button released outside the window may send no button-up here, so the real button state
    // clears a flag left set; otherwise the drag would resume on return.
    if (!held.left) view_.LeftButtonDown = 0;
    if (!held.right) view_.RightButtonDown = 0;
    if (!Defined()) return;
    if (view_.LeftButtonDown && view_.EdgeHover) {
        EdgeDrag(px, py);
    } else if (view_.LeftButtonDown) {
        // The shepherd's dials keep their lines where their dates put them.
        if (IsShepherd(dial_.DialType)) return;
        MoveLinesAndGnomon(px, py);
    } else if (view_.RightButtonDown) {
        RightDrag(px, py);
    }
    // Worked out after the drag, so the read-outs use the window and origin that the drag has just
    // changed.
    const DialPosition p = DialPointAt(px, py);
    StatusReadOuts(p.x, p.y);
    // Hovering is frozen while a button is down. Otherwise a fast drag could leave the edge's
    // tolerance and switch to another edge or another kind of drag.
    if (!view_.LeftButtonDown && !view_.RightButtonDown) EdgeHover(p.x, p.y);
}

void ViewInteraction::StatusReadOuts(double x, double y) {
    host_.SetStatusText(1, qtext::Format("(x , y) = (%.2lf , %.2lf)", x, y));
    host_.SetStatusText(2, qtext::Format("d = %.2lf", std::hypot(x - view_.DistanceOrigin.x, y - view_.DistanceOrigin.y)));
    host_.SetStatusText(3, qtext::Format(qtext::Translated("(L x A) = (%.2lf x %.2lf)"), dial_.XMax - dial_.XMin,
                                         dial_.YMax - dial_.YMin));
}

void ViewInteraction::EdgeHover(double x, double y) {
    // The tolerance is 1/500 of the window's width, divided by the zoom so that it stays the same
    // on the screen: a width of 1000 at zoom 2 gives 1 dial unit. The Y edges use it too.
    const double t = (dial_.XMax - dial_.XMin) / (view_.Zoom * 500);
    const bool inX = dial_.XMin <= x && x <= dial_.XMax, inY = dial_.YMin <= y && y <= dial_.YMax;
    int edge = -1;
    // The order decides at corners, where two edges are in reach: an X edge wins over a Y edge.
    if (std::fabs(x - dial_.XMin) < t && inY) edge = 0;
    else if (std::fabs(x - dial_.XMax) < t && inY) edge = 1;
    else if (std::fabs(y - dial_.YMin) < t && inX) edge = 2;
    else if (std::fabs(y - dial_.YMax) < t && inX) edge = 3;
    const int before = view_.EdgeHover;
    if (edge >= 0) {
        view_.HoverEdge = edge;
        host_.SetCursor(EdgeCursor(edge));
        view_.EdgeHover = 1;
    } else {
        view_.EdgeHover = 0;
    }
    // Repaints when the hover state flips, not at every mouse move.
    if (view_.EdgeHover != before) host_.Repaint();
}

void ViewInteraction::EdgeDrag(int px, int py) {
    const DialPosition p = DialPointAt(px, py);
    // The cursor's logical position, as the new origin of a moved XMin or YMin edge: the edge
    // is drawn under the cursor and, scrolled or not, the rest of the drawing stays in place.
    const double lpp = host_.LogicalPerPixel();
    const int lx = TruncToInt(px * lpp), ly = TruncToInt(-py * lpp);
    switch (view_.HoverEdge) {
        case 0:
            // A strict sign test keeps the foot inside: the low edges must stay below 0 and the
            // high edges above it.
            if (p.x < 0 && WindowInRange(p.x, dial_.XMax, dial_.YMin, dial_.YMax)) {
                dial_.XMin = p.x;
                // The mapping places XMin at the origin plus the device offset. Solving that for
                // the cursor's position puts the new edge under the cursor and leaves the other
                // points where they were.
                view_.OriginX = lx - view_.DeviceOffsetX;
                host_.SetCursor(ViewCursor::SizeWE);
            }
            break;
        case 1:
            if (p.x > 0 && WindowInRange(dial_.XMin, p.x, dial_.YMin, dial_.YMax)) {
                // The mapping is measured from XMin and YMin, so moving a high edge needs no
                // change of origin.
                dial_.XMax = p.x;
                host_.SetCursor(ViewCursor::SizeWE);
            }
            break;
        case 2:
            if (p.y < 0 && WindowInRange(dial_.XMin, dial_.XMax, p.y, dial_.YMax)) {
                dial_.YMin = p.y;
                view_.OriginY = ly - view_.DeviceOffsetY;
                host_.SetCursor(ViewCursor::SizeNS);
            }
            break;
        case 3:
            if (p.y > 0 && WindowInRange(dial_.XMin, dial_.XMax, dial_.YMin, p.y)) {
                dial_.YMax = p.y;
                host_.SetCursor(ViewCursor::SizeNS);
            }
            break;
        default: break;
    }
    host_.MarkModified();
    view_.Zoomed = 1;
    // Shepherd's dials are computed again for the new window; for the other kinds a repaint is
    // enough.
    if (IsShepherd(dial_.DialType)) host_.ComputeDial();
    host_.Repaint();
}

// Shifts the dial's window against the drag, so the lines follow the cursor while the view's
// origin stays put. The picture centre, roof and building data are shifted as well, to keep their
// place relative to the picture.
void ViewInteraction::MoveLinesAndGnomon(int px, int py) {
    host_.SetCursor(ViewCursor::SizeAll);
    const double lpp = host_.LogicalPerPixel();
    const long dx = std::lround((px - view_.LastMousePoint[0]) * lpp);
    const long dy = std::lround((py - view_.LastMousePoint[1]) * lpp);
    view_.LastMousePoint = {px, py};
    if (!dial_.ActivateImage) view_.PictureScale = 1000;
    const double scale = StepScale();
    // The movement becomes whole steps, then a dial distance, so that the integer picture centre
    // and the window move by the same amount: 30 logical units at scale 1000 and unit 10 are 3000
    // steps, or 3 dial units.
    const int pxSteps = TruncToInt(dx * scale / Unit()), pySteps = TruncToInt(dy * scale / Unit());
    const double sx = pxSteps / scale, sy = pySteps / scale;
    const bool picture = PictureActive();
    const double cosD = std::cos(DegToRad(dial_.Declination)), sinD = std::sin(DegToRad(dial_.Declination));
    // Stored counts are clamped to the array: a count of 12 with 10 elements loops over 10, and a
    // negative one over none.
    const int roofPoints = std::min(std::max(dial_.RoofPoints, 0), static_cast<int>(dial_.Roof.size()));
    const int buildingPoints = std::min(std::max(dial_.BuildingPoints, 0), static_cast<int>(dial_.Building.size()));
    // Each axis moves while the foot stays in the window and the window within its limits.
    if (dial_.XMin - sx <= 0 && 0 <= dial_.XMax - sx &&
        WindowInRange(dial_.XMin - sx, dial_.XMax - sx, dial_.YMin, dial_.YMax)) {
        dial_.XMin -= sx;
        dial_.XMax -= sx;
        host_.MarkModified();
        if (picture) {
            dial_.C.x += pxSteps;
            for (int i = 0; i < roofPoints; ++i) dial_.Roof[static_cast<std::size_t>(i)].X -= sx;
        }
        for (int i = 0; i < buildingPoints; ++i) {
            // A shift along the wall is split over the building's two horizontal axes by the
            // declination: at 0 degrees all of it goes to X, at 90 degrees to Y.
            dial_.Building[static_cast<std::size_t>(i)].X -= cosD * sx;
            dial_.Building[static_cast<std::size_t>(i)].Y -= sinD * sx;
        }
        // Building pixels need the length per pixel; when that is 0 the division is skipped and
        // the centre stays.
        if (const double u = BuildingUnit(); u > 0) {
            dial_.BuildingC.x += TruncToInt(cosD * sx / u);
            dial_.BuildingC.y += TruncToInt(sinD * sx / u);
        }
    }
    // Tested apart from X, so a drag blocked on one axis still moves the other. XMin and XMax
    // already hold any shift made above.
    if (dial_.YMin - sy <= 0 && 0 <= dial_.YMax - sy &&
        WindowInRange(dial_.XMin, dial_.XMax, dial_.YMin - sy, dial_.YMax - sy)) {
        dial_.YMin -= sy;
        dial_.YMax -= sy;
        host_.MarkModified();
        if (picture) {
            dial_.C.y += pySteps;
            for (int i = 0; i < roofPoints; ++i) dial_.Roof[static_cast<std::size_t>(i)].Y -= sy;
        }
        dial_.BuildingCenter.Z -= sy;
    }
    host_.Repaint();
}

void ViewInteraction::RightDrag(int px, int py) {
    host_.SetCursor(ViewCursor::SizeAll);
    const double lpp = host_.LogicalPerPixel();
    // Previous minus current, the reverse of dx in MoveLinesAndGnomon. A move from 100 to 110 at
    // one unit per pixel gives -10, and subtracting that moves the origin 10 to the right.
    const long ex = std::lround((view_.LastMousePoint[0] - px) * lpp);
    const long ey = std::lround((view_.LastMousePoint[1] - py) * lpp);
    view_.LastMousePoint = {px, py};
    if (!view_.EdgeHover) {
        // A plain pan changes the view alone, so this branch does not mark the document modified.
        view_.OriginX -= static_cast<int>(ex);
        view_.OriginY += static_cast<int>(ey);
    } else {
        // The dial and its window slide together over the background picture.
        if (!dial_.ActivateImage) view_.PictureScale = 1000;
        const double scale = StepScale();
        const int ax = TruncToInt(ex * scale / Unit()), ay = TruncToInt(ey * scale / Unit());
        // The origin moves by the distance the whole steps stand for, not by the raw mouse
        // distance, so the dial and the picture centre change by matching amounts.
        view_.OriginX -= TruncToInt(ax * Unit() / scale);
        view_.OriginY += TruncToInt(ay * Unit() / scale);
        dial_.C.x -= ax;
        dial_.C.y -= ay;
        const double mx = ax / scale, my = ay / scale;
        const int roofPoints = std::min(std::max(dial_.RoofPoints, 0), static_cast<int>(dial_.Roof.size()));
        for (int i = 0; i < roofPoints; ++i) {
            // mx and my have the opposite sign to sx and sy in MoveLinesAndGnomon, so adding here
            // does what subtracting does there.
            dial_.Roof[static_cast<std::size_t>(i)].X += mx;
            dial_.Roof[static_cast<std::size_t>(i)].Y += my;
        }
        dial_.BuildingCenter.Z += my;
        const double cosD = std::cos(DegToRad(dial_.Declination)), sinD = std::sin(DegToRad(dial_.Declination));
        const int buildingPoints = std::min(std::max(dial_.BuildingPoints, 0), static_cast<int>(dial_.Building.size()));
        for (int i = 0; i < buildingPoints; ++i) {
            dial_.Building[static_cast<std::size_t>(i)].X += cosD * mx;
            dial_.Building[static_cast<std::size_t>(i)].Y += sinD * mx;
        }
        if (const double u = BuildingUnit(); u > 0) {
            dial_.BuildingC.x -= TruncToInt(cosD * mx / u);
            dial_.BuildingC.y -= TruncToInt(sinD * mx / u);
        }
        host_.MarkModified();
    }
    view_.Zoomed = 1;
    host_.Repaint();
}

// Finds the device position of the visible centre before and after the change of zoom and moves
// the origin by the difference, so the centre stays put. If it went from 400 to 410, the origin
// moves by -10.
void ViewInteraction::ZoomAboutVisibleCentre(double factor) {
    const double zoom = view_.Zoom * factor;
    // Written as a negated range so that NaN is refused too. A zoom outside the limits is dropped,
    // not clamped.
    if (!(zoom >= kMinZoom && zoom <= kMaxZoom)) return;
    const double cx = (view_.VisibleRect.x1 + view_.VisibleRect.x2) / 2;
    const double cy = (view_.VisibleRect.y1 + view_.VisibleRect.y2) / 2;
    const qrender::DialMapping before(view_.Mapping(), view_.DeviceOffsetX, view_.DeviceOffsetY, dial_);
    const int x0 = before.DialToDeviceX(cx), y0 = before.DialToDeviceY(cy);
    view_.Zoom = zoom;
    const qrender::DialMapping after(view_.Mapping(), view_.DeviceOffsetX, view_.DeviceOffsetY, dial_);
    view_.OriginX += x0 - after.DialToDeviceX(cx);
    view_.OriginY += y0 - after.DialToDeviceY(cy);
    view_.Zoomed = 1;
    host_.Repaint();
}

void ViewInteraction::OnMouseWheel(int delta) {
    if (!Defined()) return;
    // One wheel notch of 120 gives a factor of 0.975, and -120 gives 1.025.
    ZoomAboutVisibleCentre(1 - delta / 4800.0);
}

void ViewInteraction::Arrow(int key) {
    const double scale = StepScale();
    // Each press moves about 100 logical units, so the step looks alike at any zoom; at least one
    // step is kept so that a key press never rounds to nothing.
    const int n = std::max(TruncToInt(100 * scale / Unit()), 1);
    const double s = n / scale;
    const bool picture = PictureActive();
    const bool horizontal = key == keys::Left || key == keys::Right;
    // Right and Down move the lines right and down: the window goes the other way.
    const double shift = (key == keys::Right || key == keys::Down) ? -s : s;
    // References to the chosen axis, so one test and one pair of additions serve all four keys and
    // write straight into the dial.
    double& low = horizontal ? dial_.XMin : dial_.YMin;
    double& high = horizontal ? dial_.XMax : dial_.YMax;
    if (!(low + shift <= 0 && 0 <= high + shift)) return;  // the foot must stay in the window
    // and the window within the limits a project holds
    const double xShift = horizontal ? shift : 0, yShift = horizontal ? 0 : shift;
    if (!WindowInRange(dial_.XMin + xShift, dial_.XMax + xShift, dial_.YMin + yShift, dial_.YMax + yShift)) return;
    low += shift;
    high += shift;
    // The picture centre moves against the window, as in MoveLinesAndGnomon: Right lowers XMin and
    // raises C.x by n steps.
    if (picture) (horizontal ? dial_.C.x : dial_.C.y) += shift < 0 ? n : -n;
    host_.MarkModified();
    host_.Repaint();
}

// For flags that affect drawing alone; a flag that changes the computation needs ComputeDial as
// well.
void ViewInteraction::ToggleAndRepaint(int& flag) {
    flag = Toggled(flag);
    host_.Repaint();
    host_.MarkModified();
}

// Must list the same keys as the switch in OnKeyDown: a key missing here is reported as unhandled
// and never reaches its case.
bool ViewInteraction::IsTableKey(int k) {
    switch (k) {
        case keys::Left: case keys::Right: case keys::Up: case keys::Down: case keys::PageUp: case keys::PageDown:
        case keys::Escape: case keys::NumPlus: case keys::Plus: case keys::NumMinus: case keys::Minus:
        case 'F': case 'B': case 'I': case 'C': case 'T': case 'R': case 'L': case 'M': case 'E': case 'S':
        case 'A': case 'N': case 'P': case '1': case '2': case '3':
            return true;
        default: return false;
    }
}

// Returns whether the key was consumed. Table keys are consumed even while the dial is undefined,
// although they then do nothing.
bool ViewInteraction::OnKeyDown(int k) {
    if (!dial_.ActivateImage) view_.PictureScale = 1000;
    if (!IsTableKey(k)) return false;
    if (!Defined()) return true;
    switch (k) {
        case keys::Left: case keys::Right: case keys::Up: case keys::Down: Arrow(k); break;
        case keys::PageUp: ZoomAboutVisibleCentre(1.02); break;
        case keys::PageDown: ZoomAboutVisibleCentre(0.98); break;
        case keys::Escape: {
            // The zoom is reset before the cursor is converted, because DialPointAt divides by it.
            // The distance origin returns to the foot, so the distance shown is simply the length
            // of (x, y).
            view_.Zoom = 1.0;
            view_.Zoomed = 0;
            view_.DistanceOrigin.x = view_.DistanceOrigin.y = 0;
            const std::array<int, 2> at = host_.CursorPosition();
            const DialPosition p = DialPointAt(at[0], at[1]);
            host_.SetStatusText(2, qtext::Format("d = %.2lf", std::hypot(p.x, p.y)));
            host_.Repaint();
            break;
        }
        case 'F': ToggleAndRepaint(dial_.OreFrancesi); break;
        case 'B': ToggleAndRepaint(dial_.OreBabilonesi); break;
        case 'I':
            dial_.OreItaliche = Toggled(dial_.OreItaliche);
            // Turning this set on turns OreCampanile off, and case 'C' does the reverse. Both may
            // be off, but these keys never leave both on.
            if (dial_.OreItaliche) dial_.OreCampanile = 0;
            host_.Repaint();
            host_.MarkModified();
            break;
        case 'C':
            dial_.OreCampanile = Toggled(dial_.OreCampanile);
            if (dial_.OreCampanile) dial_.OreItaliche = 0;
            host_.Repaint();
            host_.MarkModified();
            break;
        case 'T': ToggleAndRepaint(dial_.OreTemporali); break;
        case 'R': ToggleAndRepaint(dial_.OreCrepuscolari); break;
        case 'L': ToggleAndRepaint(dial_.Orizzonte); break;
        case 'M': ToggleAndRepaint(dial_.Mezzore); break;
        case 'E': ToggleAndRepaint(dial_.Equinozi); break;
        case 'S': ToggleAndRepaint(dial_.Solstizi); break;
        case 'A': ToggleAndRepaint(dial_.Altre); break;
        case 'N':
            host_.SetCursor(ViewCursor::Wait);
            // Both flags flip together, so a pair of 1 and 0 becomes 0 and 1. The dial is then
            // computed again, which the plain line toggles do not need.
            dial_.Lemniscata_inv_prim = Toggled(dial_.Lemniscata_inv_prim);
            dial_.Lemniscata_est_aut = Toggled(dial_.Lemniscata_est_aut);
            host_.ComputeDial();
            host_.Repaint();
            host_.MarkModified();
            host_.SetCursor(ViewCursor::Arrow);
            break;
        case 'P':
            view_.ShowPages = Toggled(view_.ShowPages);
            host_.Repaint();
            break;
        case '1':
        case '2':
        case '3':
            // '1' sets the first flag, '2' the second and '3' clears both, so the two are never
            // set together here.
            dial_.AmHoursOnly = k == '1' ? 1 : 0;
            dial_.PmHoursOnly = k == '2' ? 1 : 0;
            host_.Repaint();
            break;
        case keys::NumPlus:
        case keys::Plus:
        case keys::NumMinus:
        case keys::Minus: {
            // The key still counts as consumed for this dial kind, but the length stays unchanged.
            if (dial_.DialType == DialKind::SingleThread) break;
            host_.SetCursor(ViewCursor::Wait);
            if (k == keys::NumPlus || k == keys::Plus) {
                // The gnomon grows up to the longest length of the drawing: beyond it the
                // oblique style overflows.
                const double longer = dial_.OrthoStileLength * 1.01;
                if (!GnomonLengthInRange(longer)) {
                    // This early way out must restore the cursor itself, since it skips the end of
                    // the case.
                    host_.SetCursor(ViewCursor::Arrow);
                    break;
                }
                dial_.OrthoStileLength = longer;
            } else {
                // The factor is 1 / 1.01, so a shrink undoes a growth: 100 grows to 101 and
                // returns to 100, apart from rounding. The length is held at 0.1 or more.
                dial_.OrthoStileLength *= 0.9900990099009901;
                if (dial_.OrthoStileLength <= 0.1) dial_.OrthoStileLength = 0.1;
            }
            host_.ComputeDial();
            host_.MarkModified();
            host_.Repaint();
            host_.SetCursor(ViewCursor::Arrow);
            break;
        }
        default: break;
    }
    return true;
}

}  // namespace qview
