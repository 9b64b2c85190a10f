#pragma once
// The canvas over a wxDC: screen (a window or the memory bitmap of a double-buffered paint),
// printer and memory bitmaps. The DC is used in its plain device-pixel mapping; the canvas
// maps logical units (0.01 mm, y up) to device pixels itself:
//   device x = deviceOrigin.x + round(x * ppiX / 2540),  device y = deviceOrigin.y - round(y * ppiY / 2540)
// Fonts: "Arial" is drawn with Liberation Sans (same metrics), "Wingdings" with DejaVu Sans
// through a table of the symbols the dials use (zodiac signs; the bell is drawn).
#include <wx/dc.h>
#include <wx/pen.h>

#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/canvas/Canvas.h"

namespace qcanvas {

class CairoBands;
class CairoLines;

struct WxCanvasOptions {
    // Device resolution in pixels per inch; 0 takes the DC's own (wxDC::GetPPI).
    double ppiX = 0;
    double ppiY = 0;
    // Device pixel of the logical origin.
    wxPoint deviceOrigin{0, 0};
    // Size of the surface in device pixels; (0, 0) takes the DC's size.
    wxSize deviceSize{0, 0};
    bool printing = false;
    // Lines and texts drawn in this many horizontal bands side by side on the worker pool, where
    // the DC draws on a memory bitmap (see CairoBands.h); 0 draws in one piece. For the screen
    // picture only, whose bytes may differ slightly from the picture drawn in one piece.
    int bands = 0;
};

class WxCanvas : public Canvas {
public:
    explicit WxCanvas(wxDC& dc, const WxCanvasOptions& options = {});
    ~WxCanvas() override;

    Extent SurfaceExtent() const override;
    bool IsPrinting() const override { return printing_; }
    double LogicalPerPixelX() const override { return 2540.0 / ppiX_; }
    double LogicalPerPixelY() const override { return 2540.0 / ppiY_; }

    void SetPen(const Pen& pen) override;
    void SetBrush(const Brush& brush) override;
    void SetFont(const Font& font) override;
    void SetTextColor(ColorRef color) override;
    const Pen& CurrentPen() const override { return pen_; }
    const Brush& CurrentBrush() const override { return brush_; }
    const Font& CurrentFont() const override { return font_; }
    ColorRef CurrentTextColor() const override { return textColor_; }
    void SetClip(const std::optional<Rect>& clip) override;
    void SetClipUnion(const Rect& a, const Rect& b) override;

    void MoveTo(Point p) override;
    void LineTo(Point p) override;
    void Polyline(const std::vector<Point>& points) override;
    void Rectangle(const Rect& r) override;
    void Ellipse(const Rect& bounds) override;
    void Polygon(const std::vector<Point>& points) override;
    void FillRect(const Rect& r, ColorRef color) override;
    void DrawText(std::string_view text, const Rect& box, unsigned flags) override;
    void DrawPicture(const RasterView& picture, const PixelRect& source, const Rect& dest) override;
    void MaskFillPolygon(const std::vector<Point>& points, const Pattern8& pattern) override;
    void Flush() override;

    Extent MeasureText(std::string_view text) override;
    int LineHeight() override;

    // Mapping between logical units and device pixels.
    wxPoint ToDevice(Point p) const;
    Point ToLogical(wxPoint d) const;
    wxRect ToDevice(const Rect& r) const;  // normalised

    // A wxColour from a 0x00BBGGRR value.
    static wxColour Colour(ColorRef c);

private:
    int DeviceWidth(std::string_view line);
    int MeasureLine(std::string_view line);
    // The DC's measures of the selected font: a text's width, the height of a line.
    int DcTextWidth(const wxString& text);
    int DcCharHeight(const std::string& measures);
    void DrawLine(std::string_view line, wxPoint topLeft);
    // One run of text of the selected font, in the bands where they can draw it.
    void DrawRun(const wxString& run, wxPoint topLeft);
    void DrawBell(wxPoint topLeft, int size);
    void ApplyPen();
    wxPen MakePen() const;  // the wx pen of pen_
    void SelectPen(const wxPen& pen);
    // The selected pen reaches the DC only when the DC itself draws with it: most lines go
    // to cairo, and every pen the DC takes is turned into a graphics pen.
    void PenToDc();
    // A polyline of device points, stroked on the DC's cairo context where it draws with
    // cairo on a memory bitmap, through the DC elsewhere.
    void StrokeRun(const wxPoint* points, std::size_t count);
    void ApplyBrush();
    void ApplyClip();
    void ResetClip();
    // Lines drawn with LineTo reach the device.
    void FlushLines();
    // Before anything is drawn through the DC: what the bands hold is drawn first.
    void DrawBands();

    wxDC& dc_;
    double ppiX_;
    double ppiY_;
    wxPoint origin_;
    wxSize size_;
    bool printing_;

    Pen pen_ = Pen::Solid(0, 0);
    Brush brush_ = Brush::Solid(Rgb(255, 255, 255));
    Font font_;
    // A font as the canvas selects it, made once: a drawing goes back and forth between a few.
    struct MadeFont {
        Font font;
        wxFont wx;
        bool symbol = false;
        int pixelSize = 0;
        // What the DC's measures of it depend on, where they are kept across canvases (see
        // WxCanvas.cpp); empty where they are not.
        std::string measures;
        int charHeight = -1;                             // device pixels; -1 until measured
        std::map<std::string, int, std::less<>> widths;  // device widths of lines
    };
    MadeFont MakeFont(const Font& font);
    static constexpr std::size_t kMaxFonts = 32;
    std::deque<MadeFont> fonts_;
    MadeFont dcFont_;  // the DC's own font (pixel size 0), until the canvas selects one
    MadeFont* selected_ = &dcFont_;
    static constexpr std::size_t kMaxPens = 32;
    std::vector<std::pair<Pen, wxPen>> pens_;  // the wx pens made so far
    wxPen dcPen_;           // the selected pen as the DC takes it
    bool dcPenSet_ = false;  // the DC holds dcPen_
    ColorRef textColor_ = 0;
    std::vector<Rect> clip_;  // the clip is their union; none when empty
    Point position_;
    // Segments drawn with LineTo, not yet on the device, in device pixels (unrounded, so that
    // far points can be cut to the drawable range first).
    std::vector<std::pair<double, double>> pending_;
    std::vector<wxPoint> run_;  // DrawPath's device points, kept to reuse their storage
    std::unique_ptr<CairoLines> lines_;
    std::unique_ptr<CairoBands> bands_;
    bool bandsFont_ = false;  // the bands draw the selected font
    std::pair<double, double> DeviceExact(Point p) const;
    void DrawPath(const std::vector<std::pair<double, double>>& path);
};

// The cairo context a DC draws with (a printer's page, a memory bitmap), or null.
void* CairoContextOf(wxDC& dc);

// Draws with `draw` on a canvas over the cairo context `cr` (a PDF page, a printer's page, a
// preview's picture), through a graphics DC on that context: one unit of the context as it
// stands is one device pixel of `options`. Every printed page is drawn this way, so its texts
// come out at the size the canvas asks for whatever the device (a printer's own DC sizes
// fonts by the screen's resolution). The context is left as it was.
void DrawOnCairo(void* cr, const WxCanvasOptions& options, const std::function<void(Canvas&)>& draw);

}  // namespace qcanvas
