/*
 * Builds a one-page PDF document in memory with libharu and hands back its bytes or an error
 * message. MakePdfFile sets up the document and page, lets a PdfSink receive the drawing, then has
 * ReadStream copy the finished bytes out. One PdfError runs through all of it: RecordError keeps
 * the first failure there, the guarded steps after it are skipped, and the end of MakePdfFile
 * turns it into the message.
 */
#include "export/pdf/PdfExport.h"

#include <hpdf.h>

#include <memory>

#include "dial/DialData.h"
#include "export/VectorDrawing.h"
#include "export/pdf/PdfSink.h"
#include "platform/text/Cp1252.h"
#include "platform/text/Utf8.h"

namespace qpdf {

namespace {

struct DocFree {
    void operator()(HPDF_Doc doc) const { HPDF_Free(doc); }
};
using Doc = std::unique_ptr<std::remove_pointer_t<HPDF_Doc>, DocFree>;

std::string ReadStream(HPDF_Doc doc, PdfError& error) {
    std::string bytes;
    error.current = "HPDF_SaveToStream";
    if (HPDF_SaveToStream(doc) != HPDF_OK || error.failed) return {};
    error.current = "HPDF_ReadFromStream";
    bytes.resize(HPDF_GetStreamSize(doc));
    std::size_t done = 0;
    while (done < bytes.size()) {
        // `size` goes in as the room left and comes back as the bytes read: if 5000 are due and
        // 4096 arrive, the next turn asks for 904.
        HPDF_UINT32 size = static_cast<HPDF_UINT32>(bytes.size() - done);
        const HPDF_STATUS status =
            HPDF_ReadFromStream(doc, reinterpret_cast<HPDF_BYTE*>(bytes.data() + done), &size);
        done += size;
        // The end of the stream has a status of its own that is not HPDF_OK, so it is tested
        // before failures; a read of nothing must also stop the loop, or it could turn for ever.
        if (status == HPDF_STREAM_EOF || size == 0) break;
        if (status != HPDF_OK) return {};
    }
    bytes.resize(done);
    return error.failed ? std::string() : bytes;
}

// libharu writes an information text as UTF-16, read through the current encoder: the title
// goes through Windows-1252 when that holds it (as every title always did), through libharu's
// UTF-8 encoder otherwise, which reads characters up to U+FFFF.
template <class Call>
void SetTitle(HPDF_Doc pdf, const std::string& titleUtf8, Call& call) {
    if (titleUtf8.empty()) return;
    if (qtext::FitsCp1252(titleUtf8)) {
        const std::string title = qtext::Utf8ToCp1252(titleUtf8);
        if (call("HPDF_SetInfoAttr")) HPDF_SetInfoAttr(pdf, HPDF_INFO_TITLE, title.c_str());
        return;
    }
    std::string title;
    for (std::string_view rest = titleUtf8; !rest.empty();) {
        char32_t cp = 0;
        const std::size_t n = qtext::DecodeUtf8(rest, cp);
        if (n == 0 || cp > 0xFFFF) title += '?';
        else title.append(rest.substr(0, n));
        // At least one byte goes each turn, so the loop ends; a four-byte character above U+FFFF
        // goes whole and leaves a single '?'.
        rest.remove_prefix(n == 0 ? 1 : n);
    }
    if (call("HPDF_UseUTFEncodings")) HPDF_UseUTFEncodings(pdf);
    if (call("HPDF_SetCurrentEncoder")) HPDF_SetCurrentEncoder(pdf, "UTF-8");
    if (call("HPDF_SetInfoAttr")) HPDF_SetInfoAttr(pdf, HPDF_INFO_TITLE, title.c_str());
    // The encoder is a setting of the whole document: it is put back so that later calls find the
    // same one whichever way the title went.
    if (call("HPDF_SetCurrentEncoder")) HPDF_SetCurrentEncoder(pdf, "WinAnsiEncoding");
}

}  // namespace

PdfFile MakePdfFile(const DialData& dial, const PdfRequest& request) {
    PdfFile file;
    PdfError error;
    error.current = "HPDF_New";
    // `error` is declared before `doc` and so outlives it: the document keeps its address for the
    // handler until it is freed.
    Doc doc(HPDF_New(RecordError, &error));
    if (!doc) {
        file.error = ErrorMessage("HPDF_New", HPDF_FAILD_TO_ALLOC_MEM);
        return file;
    }
    const PageSetup setup = PageSetupOf(dial, request.factor, request.unit, request.fontPercentage);
    HPDF_Doc pdf = doc.get();
    auto call = [&error](const char* operation) {
        error.current = operation;
        return !error.failed;
    };
    if (call("HPDF_SetCurrentEncoder")) HPDF_SetCurrentEncoder(pdf, "WinAnsiEncoding");
    if (call("HPDF_SetInfoAttr")) HPDF_SetInfoAttr(pdf, HPDF_INFO_CREATOR, "Quadrelio");
    SetTitle(pdf, request.titleUtf8, call);
    HPDF_Font font = call("HPDF_GetFont") ? HPDF_GetFont(pdf, "Helvetica", "WinAnsiEncoding") : nullptr;
    HPDF_Page page = call("HPDF_AddPage") ? HPDF_AddPage(pdf) : nullptr;
    if (call("HPDF_Page_SetWidth")) HPDF_Page_SetWidth(page, static_cast<HPDF_REAL>(setup.PageWidth()));
    if (call("HPDF_Page_SetHeight")) HPDF_Page_SetHeight(page, static_cast<HPDF_REAL>(setup.PageHeight()));
    // A page beyond what viewers show keeps its size through a larger user unit.
    if (setup.userUnit > 1 && call("HPDF_Dict_AddReal"))
        HPDF_Dict_AddReal(page, "UserUnit", static_cast<HPDF_REAL>(setup.userUnit));
    if (!error.failed) {
        PdfSink sink(page, font, setup, error);
        file.typeKnown = qexport::DrawDialVector(sink, dial, qexport::kPdfOutput);
    }
    // Asked again, because the sink records its failures in the same `error` while drawing.
    if (!error.failed) file.bytes = ReadStream(pdf, error);
    if (error.failed) {
        file.bytes.clear();
        file.error = ErrorMessage(error.operation, error.number);
    }
    return file;
}

}  // namespace qpdf
