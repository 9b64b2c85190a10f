#pragma once
// The PDF page of a computed dial, made whole in memory: one page at the chosen scale (see
// PdfPage.h), the vector drawing of the dial through the PDF sink, Creator and Title. Nothing
// is written to disk here: the caller writes the bytes only when the document was made.
#include <string>

struct DialData;

namespace qpdf {

struct PdfRequest {
    double factor = 1;          // units of `unit` per dial unit
    std::string unit = "cm.";   // "cm." or anything else for inches
    int fontPercentage = 0;     // the clipboard line styles' FontPercentage
    std::string titleUtf8;      // the project's name as the frame shows it
};

struct PdfFile {
    std::string bytes;     // empty when the document could not be made
    bool typeKnown = true; // false: the dial type is outside 0..14 (frame, axes, substyle only)
    std::string error;     // "Errore PDF in ...": the document was not made
};

PdfFile MakePdfFile(const DialData& dial, const PdfRequest& request);

}  // namespace qpdf
