/*
 * Paints a dial onto a canvas for the screen, a printed page, a sheet of an enlarged print or an
 * export. DrawDialView first settles the mapping from dial units to logical units for the target,
 * then builds the pens, fonts and mark sizes that depend on it. It paints from back to front:
 * background and window, sheet grid, marks and axes, then the dial type's renderer and the
 * overlays. The view state is input and output at once: fit, sheet size and visible rectangle are
 * written into it and read by later steps and later paints. Logical y grows upward, so positions
 * below the top of the surface are negative.
 */
#include "render/DialFrame.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "astro/Angles.h"
#include "astro/AstroMath.h"
#include "platform/text/Format.h"
#include "render/DialRenderers.h"
#include "render/SheetGrid.h"

namespace qrender {
namespace {

using qcanvas::Point;
using qcanvas::Rect;

qcanvas::ColorRef Colour(std::int32_t c) { return static_cast<qcanvas::ColorRef>(c); }

// 1:X sheet size in dial units from a printable area in logical units.
void MeasureSheets(DialViewState& view, qcanvas::Extent printable) {
    const SheetSize size =
        SheetSizeOf(printable.cx, printable.cy, SheetScale(view.PrintScaleFactor, view.PrintScaleUnit));
    // Kept in the view because DrawSheetGrid takes the sheet size from there; this must therefore
    // run before the grid is drawn.
    view.PageWidth = size.width;
    view.PageHeight = size.height;
}

// The background picture (screen and export): the part of the picture under the visible
// rectangle, drawn into `dest`, cut where it leaves the picture.
void DrawBackgroundPicture(DialDrawing& d, Rect dest) {
    const DialPicture& picture = d.dial.BackgroundImage;
    if (picture.IsEmpty()) return;
    const VisibleRectangle& vr = d.view.VisibleRect;
    const double s = d.view.PictureScale, dd = d.view.ReverseDistortion;
    // Two scales meet here: s is picture pixels per dial unit, k is logical units per dial unit. A
    // cut of n pixels is thus n / s * k logical units; 100 pixels at s = 2 and k = 50 are 2500
    // units. Rows carry the extra factor dd.
    const double k = d.mapping.record.Zoom * d.mapping.record.Scale;
    // C is the picture pixel under the dial's origin. With C.x = 300, s = 2 and a visible left
    // edge at -200 the result is -100, a place 100 pixels left of the picture.
    int left = TruncToInt(d.dial.C.x + s * vr.x1);
    int top = TruncToInt(d.dial.C.y + dd * s * vr.y1);
    // Measured from the truncated left edge, so that the truncation does not change the width by
    // more than its own fraction.
    int right = TruncToInt(left + s * (vr.x2 - vr.x1));
    int bottom = TruncToInt(top + dd * s * (vr.y2 - vr.y1));
    // The part missing on the left is taken off the destination as well, or the picture would be
    // stretched and slide against the dial. The left -100 of the example moves dest.left by 2500
    // and becomes 0.
    if (left < 0) {
        dest.left += TruncToInt(-left / s * k);
        left = 0;
    }
    // Works from the left edge as already cut, both in the picture and in the destination, so it
    // must come after the cut on the left. The rows below follow the same order.
    if (right > picture.Width - 1) {
        right = picture.Width - 1;
        dest.right = dest.left + TruncToInt((right - left) / s * k);
    }
    // Subtracted, since moving down the surface means a smaller logical y, while picture rows grow
    // downward.
    if (top < 0) {
        dest.top -= TruncToInt(-top / (dd * s) * k);
        top = 0;
    }
    if (bottom > picture.Height - 1) {
        bottom = picture.Height - 1;
        dest.bottom = dest.top - TruncToInt((bottom - top) / (dd * s) * k);
    }
    // True when the picture lies wholly beside the visible rectangle. A left of 1000 in a picture
    // 640 wide, for instance, meets a right cut to 639.
    if (right <= left || bottom <= top) return;
    qcanvas::RasterView view{picture.Width, picture.Height, picture.Rgba.data(), 4};
    d.canvas.DrawPicture(view, qcanvas::PixelRect{left, top, right, bottom}, dest);
}

// The grid of 1:X sheets over the dial, their numbers and the selected sheets.
void DrawSheetGrid(DialDrawing& d) {
    const DialData& dial = d.dial;
    DialViewState& view = d.view;
    const SheetGrid grid(dial, view.PageWidth, view.PageHeight);
    // Leaves before the canvas is touched, so there is nothing to put back.
    if (grid.Empty()) return;
    const double PW = grid.PageWidth(), PH = grid.PageHeight();
    qcanvas::Canvas& c = d.canvas;
    // Pen, brush and font are put back at the end, because the later steps of DrawDialView draw on
    // the same canvas with whatever is current.
    const qcanvas::Pen pen = c.CurrentPen();
    const qcanvas::Brush brush = c.CurrentBrush();
    const qcanvas::Font font = c.CurrentFont();
    c.SetPen(d.kit.PagesPen);
    for (double x : grid.VerticalSeparators()) {
        c.MoveTo(d.P(x, dial.YMin));
        c.LineTo(d.P(x, dial.YMax));
    }
    for (double y : grid.HorizontalSeparators()) {
        c.MoveTo(d.P(dial.XMin, y));
        c.LineTo(d.P(dial.XMax, y));
    }
    c.SetPen(d.kit.SelectedPagesPen);
    for (int n = 1; n <= grid.NumberedSheets(); ++n) {
        const Sheet sheet = grid.SheetNumber(n);
        const double x = sheet.left, y = sheet.top;
        // A tenth of the sheet's height. The difference is negative because y grows downward in
        // dial units and upward in logical ones, and a negative font height means a character
        // height: a sheet 5000 units high gives -500.
        c.SetFont(qcanvas::Font{"Arial", (d.Y(y + PH) - d.Y(y)) / 10, 0, 0, false});
        c.SetTextColor(Colour(d.styles.PagesColor));
        if (view.NumberSheets) {
            const std::string text = qtext::Format("%d", n);
            const unsigned flags = qcanvas::kTextCenter | qcanvas::kTextVCenter | qcanvas::kTextSingleLine;
            // The number goes into all four corners, each box a fifth of the sheet wide and an
            // eighth high.
            auto box = [&](double x1, double y1, double x2, double y2) {
                return Rect{d.X(x1), d.Y(y1), d.X(x2), d.Y(y2)};
            };
            c.DrawText(text, box(x, y, x + 0.2 * PW, y + 0.125 * PH), flags);
            c.DrawText(text, box(x + 0.8 * PW, y, x + PW, y + 0.125 * PH), flags);
            c.DrawText(text, box(x + 0.8 * PW, y + 0.875 * PH, x + PW, y + PH), flags);
            c.DrawText(text, box(x, y + 0.875 * PH, x + 0.2 * PW, y + PH), flags);
        }
        // Sheets are numbered from 1 and the selection is indexed from 0, so sheet 1 is slot 0.
        if (view.SelectedPages[static_cast<std::size_t>(n - 1)]) {
            // Without a brush the rectangle is only an outline; a filled one would cover what is
            // already drawn in the sheet.
            c.SetBrush(d.kit.NullBrush);
            c.Rectangle(Rect{d.X(x), d.Y(y), d.X(x + PW), d.Y(y + PH)});
        }
    }
    grid.ForgetMissing(view.SelectedPages);
    c.SetPen(pen);
    c.SetBrush(brush);
    c.SetFont(font);
}

// Title, place and coordinates above a printed dial.
void DrawPrintCaption(DialDrawing& d) {
    // Has to run before the clip to the drawing window is set, since its three lines stand above
    // that window.
    const DialData& dial = d.dial;
    const double w = dial.XMax - dial.XMin;
    // The boxes span only the middle fifth of the dial's width. Longer text runs out evenly on
    // both sides, because it is centred and not clipped.
    const int left = d.X(dial.XMin + 0.4 * w), right = d.X(dial.XMin + 0.6 * w);
    const int t = d.Y(dial.YMin);
    // The label height is negative, so subtracting it moves up the page. With t = -1000 and f =
    // -200 the title fills -100 to -400, the place -400 to -700 and the coordinates -700 to -1000.
    const double f = d.labelHeight;
    const unsigned flags = qcanvas::kTextCenter | qcanvas::kTextVCenter | qcanvas::kTextNoClip;
    d.canvas.SetFont(d.kit.LabelFont);
    d.canvas.DrawText(d.context.documentTitle, Rect{left, TruncToInt(t - 4.5 * f), right, TruncToInt(t - 3 * f)}, flags);
    d.canvas.DrawText(dial.PlaceName, Rect{left, TruncToInt(t - 3 * f), right, t - TruncToInt(1.5 * f)}, flags);
    int deg = 0, min = 0, sec = 0;
    // The sign is taken off here and returns as a letter: a latitude of -33.5 reads 33:30:00 S.
    // Zero counts as N.
    DegreesToDms(std::fabs(dial.Latitude), &deg, &min, &sec);
    std::string place = qtext::Format("%02d:%02d:%02d", deg, min, sec);
    place += dial.Latitude < 0 ? " S  -  " : " N  -  ";
    DegreesToDms(std::fabs(dial.Longitude), &deg, &min, &sec);
    place += qtext::Format("%02d:%02d:%02d", deg, min, sec);
    // Longitudes are positive to the west, so -12.5 is printed as 12:30:00 E, and zero gets W.
    place += dial.Longitude < 0 ? " E" : " W";
    d.canvas.DrawText(place, Rect{left, TruncToInt(t - 1.5 * f), right, t}, flags);
}

}  // namespace

bool RenderDialType(DialDrawing& d) {
    const DialData& dial = d.dial;
    // Asked first: a dial that can be described as a plane never reaches the switch, which handles
    // only the kinds with a renderer of their own.
    if (const std::optional<PlaneDial> plane = PlaneDialOf(dial)) {
        RenderPlaneDial(d, *plane);
        return true;
    }
    switch (dial.DialType) {
        case DialKind::HorizontalAnalemmatic: RenderAnalemmaticDial(d); return true;
        case DialKind::VerticalAnalemmatic: RenderAnalemmaticDial(d); return true;
        case DialKind::SingleThread: RenderSingleThreadDial(d); return true;
        case DialKind::ShepherdByDeclination: RenderShepherdDial(d); return true;
        case DialKind::ShepherdByDay: RenderShepherdDial(d); return true;
        // False means that no renderer ran; DrawDialView turns it into a message.
        default: return false;
    }
}

// Hours get solid pens and half hours dashed ones, so the two stay distinct even in one colour.
// The label height is handed in because it depends on the mapping, which must be settled first.
DrawingKit::DrawingKit(const LineStyleSettings& s, int labelHeight) {
    using qcanvas::Pen;
    auto solid = [](std::int32_t w, std::int32_t c) { return Pen::Solid(w, Colour(c)); };
    auto dash = [](std::int32_t w, std::int32_t c) { return Pen::Dash(w, Colour(c)); };
    NullPen = Pen::None();
    GnomonPen = solid(s.GnomonWidth, s.GnomonColor);
    ShadowPen = solid(s.ShadowWidth, s.ShadowColor);
    DayLinesPen = solid(s.DayLinesWidth, s.DayLinesColor);
    FrenchHoursPen = solid(s.FrenchHoursWidth, s.FrenchHoursColor);
    FrenchHalfHoursPen = dash(s.FrenchHalfHoursWidth, s.FrenchHalfHoursColor);
    ItalicHoursPen = solid(s.ItalicHoursWidth, s.ItalicHoursColor);
    ItalicHalfHoursPen = dash(s.ItalicHalfHoursWidth, s.ItalicHalfHoursColor);
    BabilonicHoursPen = solid(s.BabilonicHoursWidth, s.BabilonicHoursColor);
    BabilonicHalfHoursPen = dash(s.BabilonicHalfHoursWidth, s.BabilonicHalfHoursColor);
    TemporalHoursPen = solid(s.TemporalHoursWidth, s.TemporalHoursColor);
    TemporalHalfHoursPen = dash(s.TemporalHalfHoursWidth, s.TemporalHalfHoursColor);
    TwilightHoursPen = solid(s.TwilightHoursWidth, s.TwilightHoursColor);
    TwilightHalfHoursPen = dash(s.TwilightHalfHoursWidth, s.TwilightHalfHoursColor);
    BellPen = solid(s.BellWidth, s.BellColor);
    // Besides the sheet separators, this pen draws the axes and the substyle, and the next one
    // also the outline of a hovered edge; a change of either style shows in those places too.
    PagesPen = dash(s.PagesWidth, s.PagesColor);
    SelectedPagesPen = dash(s.SelectedPagesWidth, s.SelectedPagesColor);
    ExtendedHoursPen = solid(s.ExtendedHoursWidth, s.ExtendedHoursColor);
    ExtendedHalfHoursPen = dash(s.ExtendedHalfHoursWidth, s.ExtendedHalfHoursColor);
    BlackBrush = qcanvas::Brush::Solid(qcanvas::Rgb(0, 0, 0));
    NullBrush = qcanvas::Brush::None();
    ShadowBrush = qcanvas::Brush::Solid(Colour(s.ShadowBrushColor));
    DialBrush = qcanvas::Brush::Solid(Colour(s.DialBrushColor));
    LabelFont = qcanvas::Font{"Arial", labelHeight, 0, 0, false};
    GlyphFont = qcanvas::Font{"Wingdings", labelHeight, 0, 0, false};
}

int LabelHeight(const DialMapping& mapping, const DialData& dial, int fontPercentage) {
    // In doubles: the two device positions may each be saturated at the ends of the int range.
    const double height = static_cast<double>(mapping.DialToDeviceY(dial.YMax)) - mapping.DialToDeviceY(dial.YMin);
    // The setting counts in thousandths of the dial's drawn height: 20 on a dial 18000 units high
    // gives -360. The sign is kept on purpose, as a negative height asks for a character height.
    return TruncToInt(height * fontPercentage * 0.001);
}

// Without defined parameters the screen is filled with the window colour and the view is left
// untouched. Otherwise the steps depend on their order: each draws over the earlier ones and
// relies on the clip, pen and brush they leave.
void DrawDialView(qcanvas::Canvas& canvas, const DialData& dial, DialViewState& view, const RenderContext& context) {
    // Callers always pass the line styles of their target; without them everything is drawn
    // with the thinnest black pens.
    static const LineStyleSettings kNoStyles{};
    // The fallback is static because the drawing keeps a reference to the styles, not a copy.
    const LineStyleSettings& styles = context.styles ? *context.styles : kNoStyles;
    const RenderTarget target = context.target;
    const bool screen = target == RenderTarget::Screen;
    const bool printing = target == RenderTarget::DialPage || target == RenderTarget::ScaledSheet;
    const qcanvas::Extent surface = canvas.SurfaceExtent();
    // The surface runs from 0 down to minus its height, hence the negative bottom: 18520 units
    // high ends at -18520.
    const int clientRight = surface.cx, clientBottom = -surface.cy;

    // 1. The screen's back buffer starts in the window colour.
    if (screen) canvas.FillRect(Rect{0, 0, clientRight, clientBottom}, context.windowColor);
    // 2. Nothing to draw without parameters.
    if (!dial.ParametersDefined) return;

    // 3 and 4. Mapping of the target.
    MappingRecord record;
    // Stay 0 for a scaled sheet and a dial page; only the export and the scrolled screen shift the
    // drawing.
    int offsetX = 0, offsetY = 0;
    switch (target) {
        case RenderTarget::ScaledSheet:
            // The sheets of the printable area the grid was measured on.
            MeasureSheets(view, context.printerPage);
            record = context.mapping;
            break;
        case RenderTarget::Export:
            record = context.mapping;
            offsetX = context.deviceOffsetX;
            offsetY = context.deviceOffsetY;
            if (view.ShowPages) MeasureSheets(view, context.printerPage);
            break;
        case RenderTarget::DialPage:
        case RenderTarget::Screen: {
            if (screen) {
                view.LogicalPageWidth = 30000;
                view.LogicalPageHeight = 20000;
            } else if (context.printLandscape) {
                view.LogicalPageWidth = 28000;
                view.LogicalPageHeight = 19000;
            } else {
                view.LogicalPageWidth = 19000;
                view.LogicalPageHeight = 28000;
            }
            const double W = view.LogicalPageWidth, H = view.LogicalPageHeight;
            const double w = dial.XMax - dial.XMin, h = dial.YMax - dial.YMin;
            if (!screen) {
                double scale = 0;
                int ox = 0, oy = 0;
                // The smaller scale of the two directions wins, with only nine tenths of the
                // height on offer. On landscape paper (28000 x 19000) a dial 100 wide and 50 high
                // has the ratio 0.5, below 0.61, so the width decides: scale 280, ox 0 and oy -0.5
                // * (19000 - 14000) = -2500.
                if (0.9 * H / W > h / w) {
                    scale = W / w;
                    ox = 0;
                    oy = TruncToInt(-0.5 * (H - h * scale));
                } else {
                    scale = 0.9 * H / h;
                    ox = TruncToInt((W - w * scale) / 2);
                    oy = TruncToInt(-(H - h * scale) / 2);  // centred vertically as well
                }
                // The limits keep the fit from starting outside the page, then a margin is added
                // to the left and above. The example ends at 750, -3500. At least 1000 units stay
                // free above the dial, where DrawPrintCaption writes.
                ox = std::max(ox, 0) + 750;
                oy = std::min(oy, 0) - 1000;
                // The page's own fit; the screen's fit and zoom stay as they are.
                record = MappingRecord{ox, oy, scale, 1.0};
            } else {
                // Until the user has zoomed, the fit is computed anew at every paint and so
                // follows the window's size; afterwards the stored mapping is used as it is.
                if (!view.Zoomed) {
                    // The dial is fitted to the fixed logical page, not to the client area: 100 x
                    // 50 dial units on 30000 x 20000 give min(300, 400) = 300.
                    const double scale = H / W > h / w ? W / w : H / h;
                    const double R = clientRight, Hc = -clientBottom;
                    // Centred across, but with only a third of the spare height above. At zoom 1
                    // on a client area of 26458 x 18520 the same dial is 30000 wide, so ox is
                    // negative and becomes 0 below, while oy is -(18520 - 15000) / 3 = -1173.
                    int ox = TruncToInt((R - w * scale * view.Zoom) / 2);
                    int oy = TruncToInt(-(Hc - h * scale * view.Zoom) / 3);
                    // Must be stored in this paint already, because step 5 works out the visible
                    // rectangle from the view's mapping and not from the record.
                    view.Scale = scale;
                    view.OriginX = std::max(ox, 0);
                    view.OriginY = std::min(oy, 0);
                    record = MappingRecord{view.OriginX, view.OriginY, view.Scale, 1.0};
                } else {
                    record = view.Mapping();
                }
                // Scrolling forward moves the drawing back, so the scroll position enters with its
                // sign turned.
                view.DeviceOffsetX = -context.scrollPosition.x;
                view.DeviceOffsetY = -context.scrollPosition.y;
            }
            if (screen) {
                offsetX = view.DeviceOffsetX;
                offsetY = view.DeviceOffsetY;
            }
            // On screen the sheets are measured on the printer's page, on paper on the surface
            // being printed. This comes ahead of step 8, which needs the size.
            if (view.ShowPages && !view.SimulationActive) MeasureSheets(view, screen ? context.printerPage : surface);
            break;
        }
    }

    DialMapping mapping(record, offsetX, offsetY, dial);
    const int labelHeight = LabelHeight(mapping, dial, styles.FontPercentage);
    // The mark units follow the logical page: 30000 x 20000 gives u = 100 and v = 222, portrait
    // paper u = 63 and v = 311. Export and scaled sheets set no page size here; they use the one
    // the view holds, or the screen's if it holds none.
    const int pageW = view.LogicalPageWidth > 0 ? view.LogicalPageWidth : 30000;
    const int pageH = view.LogicalPageHeight > 0 ? view.LogicalPageHeight : 20000;
    DialDrawing d{canvas, dial, styles, view, context, mapping, DrawingKit(styles, labelHeight), labelHeight,
                  pageW / 300, pageH / 90, Rect{}, std::nullopt, std::nullopt, GnomonEnds{}, {}};
    // Filled in after construction because it needs the drawing's own mapping. Its top is
    // numerically larger than its bottom.
    d.dialRect = Rect{d.X(dial.XMin), d.Y(dial.YMin), d.X(dial.XMax), d.Y(dial.YMax)};
    d.DialClipRegion = d.dialRect;
    canvas.SetFont(d.kit.LabelFont);

    // A picture scale of 0 (or worse) places the picture nowhere: the dial is drawn without it.
    const bool hasPicture = !dial.ImageFile.empty() && dial.ActivateImage && !dial.BackgroundImage.IsEmpty() &&
                            view.PictureScale > 0 && std::isfinite(view.PictureScale);
    switch (target) {
        case RenderTarget::ScaledSheet:
            // Drawn with the surface's own pen and brush.
            canvas.Rectangle(d.dialRect);
            canvas.SetClip(d.DialClipRegion);
            break;
        case RenderTarget::Export: {
            const VisibleRectangle& vr = context.visibleRect;
            const Rect visible{d.X(vr.x1), d.Y(vr.y1), d.X(vr.x2), d.Y(vr.y2)};
            canvas.FillRect(visible, context.windowColor);
            if (hasPicture && context.drawPicture) {
                // DrawBackgroundPicture reads the rectangle from the view, so the view is lent the
                // exported one for the call and then gets its own back.
                VisibleRectangle saved = view.VisibleRect;
                view.VisibleRect = vr;
                DrawBackgroundPicture(d, visible);
                view.VisibleRect = saved;
                // The rectangle of the drawing window comes next and would paint over the picture
                // with any filling brush.
                canvas.SetBrush(d.kit.NullBrush);
            } else if (!view.SimulationActive) {
                canvas.SetBrush(d.kit.DialBrush);
            }
            canvas.Rectangle(d.dialRect);
            canvas.SetClip(d.DialClipRegion);
            break;
        }
        case RenderTarget::DialPage:
        case RenderTarget::Screen: {
            // 5. Visible rectangle, picture, drawing window.
            // On screen from the view's fields, on paper from the page's fit.
            const MappingRecord m = screen ? view.Mapping() : record;
            const double k = m.Scale * m.Zoom;
            // The mapping solved backwards for the four edges of the surface. With k = 300, no
            // scrolling, XMin = -50 and OriginX = 0, the edges are x1 = -50 and x2 = -50 + 26458 /
            // 300 = 38.19. k must not be 0.
            view.VisibleRect.x1 = dial.XMin - (m.OriginX + offsetX) / k;
            view.VisibleRect.y1 = dial.YMin + (m.OriginY + offsetY) / k;
            view.VisibleRect.x2 = dial.XMin + (clientRight - offsetX - m.OriginX) / k;
            view.VisibleRect.y2 = dial.YMin + (m.OriginY + offsetY - clientBottom) / k;
            const qcanvas::Brush before = canvas.CurrentBrush();
            if (hasPicture && !printing) {
                DrawBackgroundPicture(d, Rect{0, 0, clientRight, clientBottom});
                canvas.SetBrush(d.kit.NullBrush);
            } else if (!printing && !view.SimulationActive) {
                canvas.SetBrush(d.kit.DialBrush);
            }
            const qcanvas::Pen pen = canvas.CurrentPen();
            if (view.EdgeHover) canvas.SetPen(d.kit.SelectedPagesPen);
            canvas.Rectangle(d.dialRect);
            canvas.SetPen(pen);
            // Put back only on screen outside a simulation; in the other cases the brush chosen
            // above stays current for the steps that follow.
            if (screen && !view.SimulationActive) canvas.SetBrush(before);
            // 6. Caption of a printed dial.
            if (printing) DrawPrintCaption(d);
            // 7. Clip to the drawing window, except in print preview.
            if (d.PrintPreview()) d.DialClipRegion.reset();
            else canvas.SetClip(d.DialClipRegion);
            break;
        }
    }

    // 8. 1:X sheet grid.
    if (view.ShowPages && !view.SimulationActive) DrawSheetGrid(d);
    // 9. Edge outline while the mouse is over an edge.
    if (screen && view.EdgeHover) {
        // Drawn a second time, since the sheet grid of step 8 may have run over the border drawn
        // in step 5.
        const qcanvas::Pen pen = canvas.CurrentPen();
        canvas.SetPen(d.kit.SelectedPagesPen);
        const Rect& r = d.dialRect;
        canvas.MoveTo({r.left, r.top});
        canvas.LineTo({r.right, r.top});
        canvas.LineTo({r.right, r.bottom});
        canvas.LineTo({r.left, r.bottom});
        canvas.LineTo({r.left, r.top});
        canvas.SetPen(pen);
    }
    // 10. Measured marks.
    if (dial.DrawReverseData) DrawMeasuredMarks(d);
    // 11. Axes.
    if (dial.DrawXyAxes) {
        // An axis whose zero lies outside the drawing window is still issued; the clip set in step
        // 7 keeps it from showing, except in print preview, which has none.
        const qcanvas::Pen pen = canvas.CurrentPen();
        canvas.SetPen(d.kit.PagesPen);
        canvas.MoveTo(d.P(dial.XMin, 0.0));
        canvas.LineTo(d.P(dial.XMax, 0.0));
        canvas.MoveTo(d.P(0.0, dial.YMin));
        canvas.LineTo(d.P(0.0, dial.YMax));
        canvas.SetPen(pen);
    }
    // 12. Substyle.
    if (dial.DrawSubstyle && !IsEquatorial(dial.DialType)) {
        const qcanvas::Pen pen = canvas.CurrentPen();
        canvas.SetPen(d.kit.PagesPen);
        // The line runs through the origin at this angle from the vertical, so its height at x is
        // x / t: at 45 degrees it joins (XMin, XMin) to (XMax, XMax). At 0 degrees t is 0 and the
        // division impossible, so the vertical is drawn directly.
        const double t = std::tan(qastro::DegTimesPiOver180(dial.SubstileDistance));
        if (t != 0) {
            canvas.MoveTo(d.P(dial.XMin, dial.XMin / t));
            canvas.LineTo(d.P(dial.XMax, dial.XMax / t));
        } else {
            canvas.MoveTo(d.P(0.0, dial.YMin));
            canvas.LineTo(d.P(0.0, dial.YMax));
        }
        canvas.SetPen(pen);
    }
    // 13. The renderer of the dial type, then the overlays.
    d.rendererClip = d.DialClipRegion;
    // An unknown type is reported and the drawing goes on, so the overlays and the closing steps
    // below still run.
    if (!RenderDialType(d)) d.Report("Error in the dial type number !");
    // Comes after the renderer because the drawing carries what that one leaves behind, such as
    // its clip, which the analemmatic renderer changes.
    DrawOverlays(d);
    // 14. End.
    canvas.SetTextColor(qcanvas::Rgb(0, 0, 0));
    // Lifted so that the dial's clip does not stay in force for whoever uses the canvas next.
    canvas.SetClip(std::nullopt);
    canvas.Flush();
}

}  // namespace qrender
