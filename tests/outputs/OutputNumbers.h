#pragma once
// Which lines each output numbers, read from what it draws: the window (the picture of the
// drawing window at its base size), the printed dial page, the DXF file, the PDF page and
// Noctilux. A number is known by its family's colour (the window's and the page's colours made
// each family's own, the fixed colours of Noctilux, the layer of the drawing files) and its text:
// the lines of a family carry different numbers. The families that share one colour in Noctilux
// (the Italian hours and the elevation lines, the Babylonian hours and the azimuth lines, the
// twilight hours and the ecliptic lines) count as one.
#include <algorithm>
#include <cstdint>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "dial/DialData.h"
#include "export/RecordingSink.h"
#include "export/VectorDrawing.h"
#include "export/pdf/PdfPage.h"
#include "export/pdf/PdfSink.h"
#include "platform/canvas/RecordingCanvas.h"
#include "print/PageContext.h"
#include "print/PrintJob.h"
#include "render/DialFrame.h"
#include "render/ExportDrawing.h"
#include "render/ViewState.h"
#include "saver/LivePainter.h"
#include "saver/SaverClock.h"
#include "settings/UserSettings.h"

namespace outputtest {

enum class Output { Window, Page, Dxf, Pdf, Noctilux };
inline constexpr Output kOutputs[] = {Output::Window, Output::Page, Output::Dxf, Output::Pdf, Output::Noctilux};

inline const char* NameOf(Output o) {
    switch (o) {
        case Output::Window: return "window";
        case Output::Page: return "page";
        case Output::Dxf: return "DXF";
        case Output::Pdf: return "PDF";
        case Output::Noctilux: return "Noctilux";
    }
    return "?";
}

// A line's number: its family (as the colours tell them) and its text, blanks left out.
using Numbered = std::pair<std::string, std::string>;
using Numbers = std::set<Numbered>;

// A number's text: digits (a minus before them) or a Roman numeral; none for any other text.
inline std::optional<std::string> NumberText(std::string_view text) {
    const auto first = text.find_first_not_of(' ');
    if (first == std::string_view::npos) return std::nullopt;
    const std::string t(text.substr(first, text.find_last_not_of(' ') - first + 1));
    const std::string digits = t[0] == '-' ? t.substr(1) : t;
    if (!digits.empty() && digits.find_first_not_of("0123456789") == std::string::npos) return t;
    if (t.find_first_not_of("IVXL") == std::string::npos) return t;
    return std::nullopt;
}

// The families by the style whose colour they write their numbers in.
struct ColourFamily {
    std::int32_t LineStyleSettings::*colour;
    const char* family;
};
inline constexpr ColourFamily kStyleFamilies[] = {{&LineStyleSettings::FrenchHoursColor, "french"},
                                                  {&LineStyleSettings::ItalicHoursColor, "italian"},
                                                  {&LineStyleSettings::BabilonicHoursColor, "babylonian"},
                                                  {&LineStyleSettings::TwilightHoursColor, "twilight"},
                                                  {&LineStyleSettings::TemporalHoursColor, "temporal"}};

// A canvas that keeps the numbers written in the colours it knows, in fonts other than the
// glyphs'.
class NumberCanvas : public qcanvas::RecordingCanvas {
public:
    NumberCanvas(qcanvas::Extent extent, double logicalPerPixel, bool printing,
                 std::map<qcanvas::ColorRef, std::string> families)
        : RecordingCanvas(extent, logicalPerPixel, printing), families_(std::move(families)) {}
    void SetTextColor(qcanvas::ColorRef c) override {
        RecordingCanvas::SetTextColor(c);
        colour_ = c;
    }
    void SetFont(const qcanvas::Font& font) override {
        RecordingCanvas::SetFont(font);
        glyphs_ = font.face == "Wingdings" || font.face == "Symbol";
    }
    void DrawText(std::string_view text, const qcanvas::Rect& box, unsigned flags) override {
        RecordingCanvas::DrawText(text, box, flags);
        const auto family = families_.find(colour_);
        if (glyphs_ || family == families_.end()) return;
        if (const auto number = NumberText(text)) numbers.insert({family->second, *number});
    }
    Numbers numbers;

private:
    std::map<qcanvas::ColorRef, std::string> families_;
    qcanvas::ColorRef colour_ = 0;
    bool glyphs_ = false;
};

// The styles with a colour of its own for each family's numbers, and the families by colour.
inline std::map<qcanvas::ColorRef, std::string> MarkFamilies(LineStyleSettings& styles) {
    std::map<qcanvas::ColorRef, std::string> families;
    std::int32_t marker = 0x1000A1;
    for (const ColourFamily& f : kStyleFamilies) {
        styles.*f.colour = marker;
        families[static_cast<qcanvas::ColorRef>(marker)] = f.family;
        ++marker;
    }
    return families;
}

inline Numbers WindowNumbers(const DialData& dial) {
    LineStyleSettings styles = DefaultClipboardSettings();
    const auto families = MarkFamilies(styles);
    const double ppi = 96.0;  // the pictures' (render/bitmap)
    const qrender::PixelSize size = qrender::DialExportBaseSize(dial);
    const double logicalWidth = size.width * 2540.0 / ppi;
    qrender::DialViewState view;
    view.VisibleRect = qrender::VisibleRectangle{dial.XMin, dial.XMax, dial.YMin, dial.YMax};
    qrender::RenderContext context = qrender::WindowExportContext(dial, view, logicalWidth);
    context.styles = &styles;
    NumberCanvas canvas(qcanvas::Extent{static_cast<int>(logicalWidth), static_cast<int>(size.height * 2540.0 / ppi)},
                        2540.0 / ppi, false, families);
    qrender::DrawDialView(canvas, dial, view, context);
    return canvas.numbers;
}

// The print job's dial page on the printable area of an A4 sheet, as `qtool print` records it.
inline Numbers PageNumbers(const DialData& dial) {
    LineStyleSettings printer = DefaultPrinterSettings();
    const auto families = MarkFamilies(printer);
    NumberCanvas canvas(qcanvas::Extent{20000, 28700}, 2540.0 / 600, true, families);
    qrender::DialViewState view;
    qprint::PageContext page(canvas, dial);
    page.printerStyles = &printer;
    page.viewState = &view;
    qprint::PrintSectionPage(page, 1);
    return canvas.numbers;
}

inline std::optional<std::string> FamilyOfLayer(const std::string& layer) {
    static const std::map<std::string, std::string> kLayers = {
        {"french lines", "french"},         {"analemma", "french"},          {"italic lines", "italian"},
        {"elevation lines", "italian"},     {"babilonic lines", "babylonian"}, {"azimut lines", "babylonian"},
        {"twilight lines", "twilight"},     {"ecliptic lines", "twilight"},   {"ecliptic1 lines", "twilight"},
        {"ecliptic2 lines", "twilight"},    {"temporal lines", "temporal"}};
    const auto f = kLayers.find(layer);
    if (f == kLayers.end()) return std::nullopt;
    return f->second;
}

// The DXF file's texts in its shape font; the PDF page's in Helvetica at the size File > Export
// > PDF writes them with the default line styles (their FontPercentage of the page's height),
// without the symbols it does not draw.
inline Numbers VectorNumbers(const DialData& dial, qexport::Target target) {
    qexport::RecordingSink sink;
    if (target == qexport::Target::Pdf) {
        sink.SetSymbolsDrawn(false);
        const qpdf::PageSetup page = qpdf::PageSetupOf(dial, 1, "cm.", DefaultClipboardSettings().FontPercentage);
        sink.SetChosenTextSize(page.chosenFontSize);
        sink.SetMeasure([size = page.fontSize](qexport::Vec2 at, const std::string& text, double,
                                               qexport::TextAnchor anchor) {
            return qpdf::HelveticaBox(at, text, size, anchor);
        });
    }
    qexport::DrawDialVector(sink, dial, target);
    Numbers numbers;
    for (const qexport::RecordingSink::Entry& e : sink.Of(qexport::RecordingSink::Kind::Text)) {
        const auto family = FamilyOfLayer(e.layer);
        const auto number = NumberText(e.text);
        if (family && number) numbers.insert({*family, *number});
    }
    return numbers;
}

// A full-HD screen.
inline Numbers NoctiluxNumbers(const DialData& dial) {
    using qcanvas::Rgb;
    const std::map<qcanvas::ColorRef, std::string> families = {
        {Rgb(238, 231, 26), "french"},  {Rgb(238, 191, 26), "french"},   {Rgb(196, 41, 20), "italian"},
        {Rgb(20, 196, 190), "babylonian"}, {Rgb(100, 100, 100), "twilight"}, {Rgb(20, 20, 190), "temporal"}};
    constexpr int kW = 1920, kH = 1080;
    NumberCanvas canvas(qcanvas::Extent{kW, kH}, 1.0, false, families);
    const qsaver::LiveSun sun{};
    qsaver::PaintLiveDial(canvas, qsaver::LivePaint{dial, sun, "", kW, kH});
    return canvas.numbers;
}

inline Numbers NumbersOf(const DialData& dial, Output o) {
    switch (o) {
        case Output::Window: return WindowNumbers(dial);
        case Output::Page: return PageNumbers(dial);
        case Output::Dxf: return VectorNumbers(dial, qexport::Target::Dxf);
        case Output::Pdf: return VectorNumbers(dial, qexport::Target::Pdf);
        case Output::Noctilux: return NoctiluxNumbers(dial);
    }
    return {};
}

// "french 20, italian 1" for the numbers of `a` that `b` lacks.
inline std::string Lacking(const Numbers& a, const Numbers& b) {
    std::string out;
    for (const Numbered& n : a)
        if (!b.count(n)) out += (out.empty() ? "" : ", ") + n.first + " " + n.second;
    return out;
}

}  // namespace outputtest
