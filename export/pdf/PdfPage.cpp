/*
 * Works out a PDF page's measurements from the dial's window and the chosen scale, and puts
 * libharu's error numbers into words. PageSetupOf fills the setup once; Scale and Map only read
 * it, so they mean nothing on a setup that did not come from there. Lengths pass from dial units
 * through centimetres to points, and userUnit then divides the points into the page's default
 * units.
 */
#include "export/pdf/PdfPage.h"

#include <hpdf_error.h>

#include <cmath>
#include <cstdio>

#include "dial/DialData.h"
#include "print/ScaleFactor.h"

namespace qpdf {

namespace {

// An inch is 72 points and 2.54 cm, so a centimetre is about 28.35 points.
constexpr double kPointsPerCm = 72 / 2.54;

struct ErrorText {
    unsigned long number;
    const char* text;
};

// libharu's errors that an export can meet, in the program's language; others by number.
constexpr ErrorText kErrorTexts[] = {
    {HPDF_FAILD_TO_ALLOC_MEM, "memoria insufficiente"},
    {HPDF_FILE_IO_ERROR, "errore di lettura o scrittura"},
    {HPDF_INVALID_DOCUMENT, "documento non valido"},
    {HPDF_INVALID_DOCUMENT_STATE, "stato del documento non valido"},
    {HPDF_INVALID_ENCODER, "codifica non valida"},
    {HPDF_INVALID_ENCODING_NAME, "nome della codifica non valido"},
    {HPDF_INVALID_FONT_NAME, "nome del carattere non valido"},
    {HPDF_INVALID_PARAMETER, "parametro non valido"},
    {HPDF_PAGE_INVALID_PARAM_COUNT, "numero di parametri non valido"},
    {HPDF_PAGE_FONT_NOT_FOUND, "carattere non impostato"},
    {HPDF_PAGE_INVALID_FONT_SIZE, "dimensione del carattere non valida"},
    {HPDF_PAGE_INVALID_GMODE, "operazione grafica fuori posto"},
    {HPDF_PAGE_INVALID_SIZE, "dimensioni della pagina non valide"},
    {HPDF_PAGE_OUT_OF_RANGE, "valore fuori dei limiti della pagina"},
    {HPDF_REAL_OUT_OF_RANGE, "numero fuori dei limiti"},
    {HPDF_STRING_OUT_OF_RANGE, "testo troppo lungo"},
};

}  // namespace

double PageSetup::Scale() const { return cmPerUnit * kPointsPerCm / userUnit; }

qexport::Vec2 PageSetup::Map(qexport::Vec2 p) const {
    const double k = Scale();
    // The shift comes before the scale because tx and ty are in dial units; subtracting from the
    // page height turns y upwards.
    return {k * (p.x + tx), PageHeight() - k * (p.y + ty)};
}

PageSetup PageSetupOf(const DialData& d, double factor, const std::string& unit, int fontPercentage) {
    PageSetup s;
    s.W = 1.1 * (d.XMax - d.XMin);
    s.H = 1.1 * (d.YMax - d.YMin);
    s.cmPerUnit = qprint::CentimetresPerUnit(factor, unit);
    s.widthPt = s.W * s.cmPerUnit * kPointsPerCm;
    s.heightPt = s.H * s.cmPerUnit * kPointsPerCm;
    const double side = std::fmax(s.widthPt, s.heightPt);
    // Rounded up so that the divided side fits: 30000 points give a unit of 3 and a side of 10000,
    // while exactly 14400 keeps 1.
    if (side > kMaxPageSide) s.userUnit = static_cast<int>(std::ceil(side / kMaxPageSide));
    // The percentage counts thousandths of the page height: with H = 100, 20 gives a size of 2
    // dial units, and 0 leaves this at 0 and the size below at about 1.54.
    s.chosenFontSize = fontPercentage * s.H * 0.001;
    s.fontSize = fontPercentage != 0 ? s.chosenFontSize : s.H / 65;
    s.lineWidth = 0.0005 * s.W;
    s.tx = 0.05 * s.W - d.XMin;
    s.ty = 0.05 * s.H - d.YMin;
    return s;
}

std::string ErrorMessage(const std::string& operation, unsigned long errorNumber) {
    std::string text;
    for (const ErrorText& e : kErrorTexts)
        if (e.number == errorNumber) text = e.text;
    if (text.empty()) {
        // Nine characters, at most sixteen hexadecimal digits and the closing zero make 26, so the
        // text fits.
        char buffer[32];
        std::snprintf(buffer, sizeof buffer, "errore 0x%04lX", errorNumber);
        text = buffer;
    }
    return "Errore PDF in " + operation + "() : " + text;
}

}  // namespace qpdf
