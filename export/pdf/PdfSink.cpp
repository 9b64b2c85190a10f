#include "export/pdf/PdfSink.h"

#include <hpdf_utils.h>

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstring>

// libharu clears a buffer of 512 bytes one byte at a time before it writes each path operator,
// and copies and measures every operator's bytes one at a time: most of a page's cost, for a
// dial's thousands of segments. Where the library is shared, the programs that link this library
// export these definitions (export/CMakeLists.txt), which the library's own calls then reach: the
// same work through the C library, each result as the library's. A static library keeps its own.
#ifdef QUADRELIO_REPLACE_HPDF_UTILS
// The end of the bytes set.
extern "C" void* HPDF_MemSet(void* s, HPDF_BYTE c, HPDF_UINT n) {
    std::memset(s, c, n);
    return static_cast<HPDF_BYTE*>(s) + n;
}

// The end of the bytes copied, front to back: where `out` starts inside `in`, the first bytes
// copied are copied again, as the library's loop does (where `in` starts inside `out`, each is
// moved down, as memmove does).
extern "C" HPDF_BYTE* HPDF_MemCpy(HPDF_BYTE* out, const HPDF_BYTE* in, HPDF_UINT n) {
    const auto to = reinterpret_cast<std::uintptr_t>(out), from = reinterpret_cast<std::uintptr_t>(in);
    if (to > from && to - from < n) {
        for (HPDF_UINT i = 0; i < n; ++i) out[i] = in[i];
    } else if (n > 0) {
        std::memmove(out, in, n);
    }
    return out + n;
}

// The bytes before the first zero, at most `maxlen` of them (a negative `maxlen`: no limit); 0
// for no string.
extern "C" HPDF_UINT HPDF_StrLen(const char* s, HPDF_INT maxlen) {
    if (!s) return 0;
    return static_cast<HPDF_UINT>(maxlen < 0 ? std::strlen(s) : strnlen(s, static_cast<std::size_t>(maxlen)));
}

// `in`'s bytes before its first zero, as many as lie before `eptr`, then a zero: where that
// zero stands.
extern "C" HPDF_BYTE* HPDF_StrCpy(char* out, const char* in, char* eptr) {
    std::size_t n = 0;
    if (in && out < eptr) {
        n = strnlen(in, static_cast<std::size_t>(eptr - out));
        std::memcpy(out, in, n);
    }
    out[n] = 0;
    return reinterpret_cast<HPDF_BYTE*>(out + n);
}
#endif

namespace qpdf {

namespace {

bool Finite(qexport::Vec2 p) { return std::isfinite(p.x) && std::isfinite(p.y); }

// Helvetica's cap height, in thousandths of the font size.
constexpr double kCapHeight = 0.718;

}  // namespace

double HelveticaWidth(const std::string& text) {
    // A document of its own that only lends its font's metrics.
    static const struct Metrics {
        HPDF_Doc doc = HPDF_New(nullptr, nullptr);
        HPDF_Font font = doc ? HPDF_GetFont(doc, "Helvetica", "WinAnsiEncoding") : nullptr;
        ~Metrics() {
            if (doc) HPDF_Free(doc);
        }
    } metrics;
    if (!metrics.font || text.empty()) return 0;
    const auto* bytes = reinterpret_cast<const HPDF_BYTE*>(text.data());
    return HPDF_Font_TextWidth(metrics.font, bytes, static_cast<HPDF_UINT>(text.size())).width / 1000.0;
}

qexport::TextBox HelveticaBox(qexport::Vec2 at, const std::string& text, double size, qexport::TextAnchor anchor) {
    const double width = HelveticaWidth(text) * size, height = kCapHeight * size;
    double top = at.y;
    if (anchor == qexport::TextAnchor::Center) top -= height / 2;
    if (anchor == qexport::TextAnchor::BottomCenter) top -= height;
    return {at.x - width / 2, top, at.x + width / 2, top + height};
}

void RecordError(HPDF_STATUS number, HPDF_STATUS, void* data) {
    auto* error = static_cast<PdfError*>(data);
    if (error->failed) return;
    error->failed = true;
    error->number = number;
    error->operation = error->current;
}

bool PdfSink::Call(const char* operation) {
    error_.current = operation;
    return !error_.failed;
}

PdfSink::PdfSink(HPDF_Page page, HPDF_Font font, const PageSetup& setup, PdfError& error)
    : page_(page), font_(font), setup_(setup), error_(error) {
    const double k = setup_.Scale();
    // Top-down, scaled to dial units and moved so that (XMin, YMin) lies at the margin.
    if (Call("HPDF_Page_Concat"))
        HPDF_Page_Concat(page_, k, 0, 0, -k, k * setup_.tx, setup_.PageHeight() - k * setup_.ty);
    if (Call("HPDF_Page_SetLineWidth")) HPDF_Page_SetLineWidth(page_, setup_.lineWidth);
    if (Call("HPDF_Page_SetRGBStroke")) HPDF_Page_SetRGBStroke(page_, 0, 0, 0);
}

void PdfSink::BeginRun(qexport::Stroke stroke) {
    static const HPDF_UINT16 kDash[] = {1, 1};
    switch (stroke) {
        case qexport::Stroke::Solid:
            if (Call("HPDF_Page_SetDash")) HPDF_Page_SetDash(page_, nullptr, 0, 0);
            if (Call("HPDF_Page_SetRGBStroke")) HPDF_Page_SetRGBStroke(page_, 0, 0, 0);
            break;
        case qexport::Stroke::Dotted:
            if (Call("HPDF_Page_SetDash")) HPDF_Page_SetDash(page_, kDash, 2, 0);
            if (Call("HPDF_Page_SetRGBStroke")) HPDF_Page_SetRGBStroke(page_, 0.5f, 0.5f, 0.5f);
            break;
        case qexport::Stroke::DashedInForce:
            if (Call("HPDF_Page_SetDash")) HPDF_Page_SetDash(page_, kDash, 2, 0);
            break;
        case qexport::Stroke::InForce:
        case qexport::Stroke::AsCircles: break;
    }
    pathOpen_ = false;
    pathStarted_ = false;
}

void PdfSink::Segment(qexport::Vec2 from, qexport::Vec2 to) {
    if (!Finite(from) || !Finite(to)) return;
    if (Call("HPDF_Page_MoveTo")) HPDF_Page_MoveTo(page_, from.x, from.y);
    if (Call("HPDF_Page_LineTo")) HPDF_Page_LineTo(page_, to.x, to.y);
    pathOpen_ = true;
}

void PdfSink::PathTo(qexport::Vec2 point) {
    if (!Finite(point)) return;
    if (!pathStarted_) {
        if (Call("HPDF_Page_MoveTo")) HPDF_Page_MoveTo(page_, point.x, point.y);
        pathStarted_ = true;
    } else if (Call("HPDF_Page_LineTo")) {
        HPDF_Page_LineTo(page_, point.x, point.y);
    }
    pathOpen_ = true;
}

void PdfSink::EndRun() {
    if (pathOpen_ && Call("HPDF_Page_Stroke")) HPDF_Page_Stroke(page_);
    pathOpen_ = false;
    pathStarted_ = false;
}

void PdfSink::Text(qexport::Vec2 at, const std::string& text, double, qexport::TextAnchor anchor) {
    if (!Finite(at) || text.empty()) return;
    const double size = setup_.fontSize;
    if (!Call("HPDF_Page_BeginText")) return;
    HPDF_Page_BeginText(page_);
    if (Call("HPDF_Page_SetFontAndSize")) HPDF_Page_SetFontAndSize(page_, font_, 1);
    const double width = Call("HPDF_Page_TextWidth") ? HPDF_Page_TextWidth(page_, text.c_str()) * size : 0;
    double baseline = at.y;  // y grows down the page: the baseline lies below the top
    if (anchor == qexport::TextAnchor::TopCenter) baseline += kCapHeight * size;
    if (anchor == qexport::TextAnchor::Center) baseline += kCapHeight * size / 2;
    // Upright in the top-down page: the text matrix flips y back.
    if (Call("HPDF_Page_SetTextMatrix"))
        HPDF_Page_SetTextMatrix(page_, size, 0, 0, -size, at.x - width / 2, baseline);
    if (Call("HPDF_Page_ShowText")) HPDF_Page_ShowText(page_, text.c_str());
    if (Call("HPDF_Page_EndText")) HPDF_Page_EndText(page_);
}

void PdfSink::Circle(qexport::Vec2 centre, double radius) {
    if (!Finite(centre) || !std::isfinite(radius) || radius <= 0) return;
    if (Call("HPDF_Page_Circle")) HPDF_Page_Circle(page_, centre.x, centre.y, radius);
    if (Call("HPDF_Page_Stroke")) HPDF_Page_Stroke(page_);
}

}  // namespace qpdf
