#pragma once
// The PDF back end of the vector sink: one libharu page opened top-down in dial units (see
// PdfPage.h). Solid runs are black and continuous, dotted runs grey with the dash [1 1],
// "dashed in force" runs set the dash alone and keep the colour last set, and "in force" runs
// and those drawn as circles keep both, as a circle does. A segment is a move
// and a line, a run one stroke. Texts stand upright in Helvetica at the page's one size, the
// size folded into the text matrix (the font itself is set at size 1, so no window is too
// large for libharu's limits); symbol texts are not written (the page has no symbol face).
// Entities with a coordinate that is not a finite number are dropped whole.
//
// libharu reports errors through a handler: the first one is kept with the operation that
// raised it, and every later call is skipped.
#include <hpdf.h>

#include <string>

#include "export/VectorSink.h"
#include "export/pdf/PdfPage.h"

namespace qpdf {

struct PdfError {
    bool failed = false;
    unsigned long number = 0;
    std::string operation;      // the libharu function that failed
    const char* current = "";  // the function being called
};

// The width of `text` in the page's font (Helvetica in the WinAnsi encoding) at size 1, from
// libharu's metrics of the base-14 font; no page or display is needed.
double HelveticaWidth(const std::string& text);
// The box of a text that PdfSink::Text writes at `at` in the font at `size`: centred across
// `at`, from the capitals' top to the baseline (the numbers and numerals have no descenders).
qexport::TextBox HelveticaBox(qexport::Vec2 at, const std::string& text, double size, qexport::TextAnchor anchor);

// The handler to pass to HPDF_New with a PdfError as its user data.
void RecordError(HPDF_STATUS number, HPDF_STATUS detail, void* error);

class PdfSink : public qexport::VectorSink {
public:
    // Sets the page's matrix, font and line width.
    PdfSink(HPDF_Page page, HPDF_Font font, const PageSetup& setup, PdfError& error);

    void SetLayer(const std::string&) override {}
    void BeginRun(qexport::Stroke stroke) override;
    void Segment(qexport::Vec2 from, qexport::Vec2 to) override;
    void PathTo(qexport::Vec2 point) override;
    void EndRun() override;
    void Text(qexport::Vec2 at, const std::string& text, double height, qexport::TextAnchor anchor) override;
    void SymbolText(qexport::Vec2, const std::string&, double) override {}
    void Circle(qexport::Vec2 centre, double radius) override;
    double ChosenTextSize() const override { return setup_.chosenFontSize; }
    qexport::TextBox BoxOf(qexport::Vec2 at, const std::string& text, double,
                           qexport::TextAnchor anchor) const override {
        return HelveticaBox(at, text, setup_.fontSize, anchor);
    }
    // The page writes no symbols.
    std::optional<qexport::TextBox> SymbolBoxOf(qexport::Vec2, const std::string&, double) const override {
        return std::nullopt;
    }

private:
    // Names the libharu call about to be made; false once an error was recorded.
    bool Call(const char* operation);

    HPDF_Page page_;
    HPDF_Font font_;
    PageSetup setup_;
    PdfError& error_;
    bool pathOpen_ = false;   // a path is being built (strokes at EndRun)
    bool pathStarted_ = false;  // a PathTo run has its first vertex
};

}  // namespace qpdf
