#pragma once
// The vector sink: the one interface every vector drawing of a dial talks to. A drawing is
// written once against it and each output (the DXF file, the PDF page, a recording for the
// tests) is a back end; the differences between the outputs live in the sinks, never inside a
// drawing.
//
// Coordinates are dial coordinates (the dial's unit, y growing DOWN the drawing). A sink maps
// them to its medium (the DXF file writes (x, -y); the PDF page is opened top-down and keeps
// them).
//
// Lines are drawn as runs: BeginRun opens one in a stroke style on the layer in force, then
// Segment (both ends, as the DXF's two vertices per segment) or PathTo (one vertex each, as a
// path) add to it, and EndRun closes it. A run is never left open while another entity is
// written.
#include <optional>
#include <string>

namespace qexport {

struct Vec2 {
    double x = 0;
    double y = 0;
    friend bool operator==(const Vec2&, const Vec2&) = default;
};

enum class Stroke {
    Solid,          // black, continuous
    Dotted,         // the half-hour style: DXF dotted line type, PDF dashed grey
    DashedInForce,  // PDF: dashes in the colour last set (axes, crosses); DXF: dotted
    InForce,        // PDF: the dash and the colour last set, neither changed; DXF: dotted
    AsCircles,      // as a circle is drawn (the part of a circle cut by the frame): PDF: the dash
                    // and the colour last set; DXF: continuous
};

// Where a text stands relative to its anchor. The DXF always writes the top centre (its
// justification is fixed); the PDF places the text as asked.
enum class TextAnchor { TopCenter, BottomCenter, Center };

// The box a text covers as an output draws it, in dial coordinates (top < bottom).
struct TextBox {
    double left = 0;
    double top = 0;
    double right = 0;
    double bottom = 0;
};

// The spacing after a glyph of the "txt" font, in text heights: a third of its cell.
inline constexpr double kCadSpacing = 1.0 / 3.0;
// The box of a plain text of the DXF file, whose style "Standard" draws the "txt" shape font: its
// top centre at `at` whatever the anchor, `height` the capitals' height, and no glyph wider than
// two thirds of the height (the font's cells, a glyph and its spacing, are as wide as its capitals
// are high; the fonts CAD programs put in its place are narrower). A CAD program centres what the
// text draws on `at`: its characters from the first drawn to the last, without the blanks about
// them (they draw nothing) or the spacing after the last.
TextBox CadTextBox(Vec2 at, const std::string& text, double height);
// The box of a text of the DXF file's symbol style: a cell as wide as the height for each of its
// characters, blanks included, centred on `at` (its glyphs are not the shape font's).
TextBox CadSymbolBox(Vec2 at, const std::string& text, double height);

class VectorSink {
public:
    virtual ~VectorSink() = default;

    // The layer of every entity that follows.
    virtual void SetLayer(const std::string& layer) = 0;

    virtual void BeginRun(Stroke stroke) = 0;
    // One segment of a run: appends both of its ends.
    virtual void Segment(Vec2 from, Vec2 to) = 0;
    // One vertex of a run drawn as a path.
    virtual void PathTo(Vec2 point) = 0;
    virtual void EndRun() = 0;

    // A text of the plain style, `height` dial units high, at `at`.
    virtual void Text(Vec2 at, const std::string& text, double height, TextAnchor anchor) = 0;
    // A text in the symbol style (zodiac glyphs 0x5E..0x69 and the bell 0x25 of the Wingdings
    // face), its top centre at `at`.
    virtual void SymbolText(Vec2 at, const std::string& text, double height) = 0;
    virtual void Circle(Vec2 centre, double radius) = 0;

    // The size the user chose for the output's texts, in dial units (the PDF page's one font,
    // from the line styles' font percentage); 0 when there is none (the DXF file sizes each
    // text, and a PDF page without a chosen percentage takes a size of its own).
    virtual double ChosenTextSize() const { return 0; }

    // The box that Text(at, text, height, anchor) covers, from the text's size and the widths of
    // the output's font (the numbers are kept inside the frame and clear of each other by it).
    virtual TextBox BoxOf(Vec2 at, const std::string& text, double height, TextAnchor anchor) const = 0;
    // The box that SymbolText(at, text, height) covers, measured as a text of the output hung from
    // its top centre; none where the output draws no symbols.
    virtual std::optional<TextBox> SymbolBoxOf(Vec2 at, const std::string& text, double height) const {
        return BoxOf(at, text, height, TextAnchor::TopCenter);
    }
};

// A sink that hands everything on to another: the base of the sinks that do something on the way
// (clip the lines, keep boxes of them), which override what they do.
class PassingSink : public VectorSink {
public:
    explicit PassingSink(VectorSink& to) : to_(to) {}

    void SetLayer(const std::string& layer) override { to_.SetLayer(layer); }
    void BeginRun(Stroke stroke) override { to_.BeginRun(stroke); }
    void Segment(Vec2 from, Vec2 to) override { to_.Segment(from, to); }
    void PathTo(Vec2 point) override { to_.PathTo(point); }
    void EndRun() override { to_.EndRun(); }
    void Text(Vec2 at, const std::string& text, double height, TextAnchor anchor) override {
        to_.Text(at, text, height, anchor);
    }
    void SymbolText(Vec2 at, const std::string& text, double height) override { to_.SymbolText(at, text, height); }
    void Circle(Vec2 centre, double radius) override { to_.Circle(centre, radius); }
    double ChosenTextSize() const override { return to_.ChosenTextSize(); }
    TextBox BoxOf(Vec2 at, const std::string& text, double height, TextAnchor anchor) const override {
        return to_.BoxOf(at, text, height, anchor);
    }
    std::optional<TextBox> SymbolBoxOf(Vec2 at, const std::string& text, double height) const override {
        return to_.SymbolBoxOf(at, text, height);
    }

protected:
    VectorSink& to_;
};

}  // namespace qexport
