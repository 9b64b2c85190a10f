#pragma once
// The page of a PDF export, worked out before anything is written: its size from the dial's
// window and the chosen scale, the one font size and line width, and the matrix that takes dial
// coordinates (y down) to the page's default space (y up, in points times the page's user
// unit). Pure arithmetic, so that the page's numbers are tested without a PDF library.
#include <string>

#include "export/VectorSink.h"

struct DialData;

namespace qpdf {

// The page side no viewer goes beyond, in units of the page's user unit (200 inches).
inline constexpr double kMaxPageSide = 14400;

struct PageSetup {
    double W = 0;            // page width, dial units: 1.1 x (XMax - XMin)
    double H = 0;            // page height, dial units: 1.1 x (YMax - YMin)
    double cmPerUnit = 0;    // f: the factor, x 2.54 unless the unit is exactly "cm."
    double widthPt = 0;      // the page's size in points (W x f cm)
    double heightPt = 0;
    int userUnit = 1;        // points per default unit: > 1 only for a page beyond kMaxPageSide
    double fontSize = 0;     // dial units
    double chosenFontSize = 0;  // fontSize when the user chose a percentage, else 0
    double lineWidth = 0;    // dial units: 0.0005 W
    double tx = 0;           // the translation that puts (XMin, YMin) at the margin
    double ty = 0;

    // The page's size in default units (points / userUnit).
    double PageWidth() const { return widthPt / userUnit; }
    double PageHeight() const { return heightPt / userUnit; }
    // Default units per dial unit.
    double Scale() const;
    // Where a dial point lands in the page's default space (origin bottom left, y up).
    qexport::Vec2 Map(qexport::Vec2 dial) const;
};

// `fontPercentage` is the clipboard line styles' FontPercentage (0: H / 65).
PageSetup PageSetupOf(const DialData& dial, double factor, const std::string& unit, int fontPercentage);

// "Errore PDF in <operation>() : <text>", the text in Italian for libharu's error number.
std::string ErrorMessage(const std::string& operation, unsigned long errorNumber);

}  // namespace qpdf
