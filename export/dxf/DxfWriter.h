#pragma once
// The records of the DXF drawing file: a text file of HEADER, TABLES and ENTITIES sections in
// the R12 style, one layer per line family, every line ending with CR LF. These writers are
// the only code that produces the file's bytes; they take DXF coordinates (y up: the callers
// negate the dial's y) and append to a text held in memory, which the caller writes whole.
//
// Numbers that come from the drawing are written by one rule: "%lf" (six decimals) below
// 10000 in absolute value, "%le" (with the three-digit exponent of the program's formatter)
// from 10000 on; never through the C library's locale-dependent printf. The fixed handles,
// styles and line types of the records are literals and stay as they are.
#include <string>
#include <string_view>
#include <utility>

namespace qdxf {

// The number rule. A value that is not finite is written as 0 (the drawings never pass one;
// the file must stay readable whatever happens).
std::string Number(double value);

class DxfText {
public:
    // HEADER (extents and limits: the window widened by 2% of its size on each side), TABLES
    // (line types, text styles) and the opening of ENTITIES. Window in dial coordinates.
    void WriteDxfHeader(double xMin, double yMin, double xMax, double yMax);

    void WriteDxfPolylineBegin(std::string_view layer);
    void WriteDxfVertex(double x, double y, std::string_view layer);
    void WriteDxfPolylineEnd(std::string_view layer);
    void WriteDxfDottedPolylineBegin(std::string_view layer);
    void WriteDxfDottedVertex(double x, double y, std::string_view layer);
    void WriteDxfDottedPolylineEnd(std::string_view layer);
    // Texts whose top centre stands at (x, y): plain style "Standard" or the "symbols" style.
    void WriteDxfText(double x, double y, std::string_view text, double height, std::string_view layer);
    void WriteDxfSymbolText(double x, double y, std::string_view text, double height,
                            std::string_view layer);
    void WriteDxfCircle(double x, double y, double radius, std::string_view layer);
    // The end of ENTITIES and of the file.
    void WriteDxfEnd();

    const std::string& Bytes() const { return text_; }
    // The text, moved out (the writer is left empty).
    std::string TakeBytes() { return std::move(text_); }

private:
    void Line(std::string_view line);
    void NumberLine(double value);
    // "  0 POLYLINE" on `layer`, with its line type when one is given, and the first point.
    void PolylineHead(std::string_view layer, std::string_view lineType);
    void WriteDxfPoint(double x, double y, std::string_view z = "0.00");  // groups 10, 20, 30
    void WriteDxfAlignPoint(double x, double y);  // groups 11, 21, 31
    void TextRecord(std::string_view handle, double x, double y, std::string_view text, double height,
                    std::string_view layer, std::string_view style);

    std::string text_;
};

}  // namespace qdxf
