/*
 * Appends DXF records to one growing text as pairs of lines, a group code and then its value. The
 * header ends by opening the ENTITIES section, the entity writers fill it and WriteDxfEnd closes
 * it, so they must be called in that order. A polyline likewise needs its begin, its vertices and
 * its end in turn. Layer names and texts are written as given and must hold no line break, which
 * would upset the pairing.
 */
#include "export/dxf/DxfWriter.h"

#include <cmath>
#include <initializer_list>

#include "platform/text/Format.h"

namespace qdxf {

namespace {

// Must stay equal to the name defined in the line type table of the header and to the one spelled
// out in WriteDxfDottedVertex.
constexpr std::string_view kDottedType = "ACAD_ISO07W100";

}  // namespace

namespace {

// An infinite value or NaN becomes 0, so the file stays readable. Below 10000 in size there are
// six decimals, as in 9999.500000; from there on the exponent form is used, so 12345.678 is
// written 1.234568e+04.
void AppendNumber(std::string& out, double value) {
    if (!std::isfinite(value)) value = 0;
    if (std::fabs(value) < 10000)
        qtext::AppendFixed(out, value, 6);  // "%lf"
    else
        qtext::FormatTo(out, "%le", value);
}

}  // namespace

std::string Number(double value) {
    std::string out;
    AppendNumber(out, value);
    return out;
}

void DxfText::Line(std::string_view line) {
    text_.append(line).append("\r\n", 2);
}

void DxfText::NumberLine(double value) {
    AppendNumber(text_, value);
    text_.append("\r\n", 2);
}

// The margin is 2% of each side. The y bounds change sign and places, as the entities are written
// with y negated: y from -50 to 100 has a margin of 3 and gives -103 to 53.
void DxfText::WriteDxfHeader(double xMin, double yMin, double xMax, double yMax) {
    const double mx = 0.02 * (xMax - xMin), my = 0.02 * (yMax - yMin);
    const double minX = xMin - mx, minY = -yMax - my, maxX = xMax + mx, maxY = -yMin + my;
    for (std::string_view l : {"  0", "SECTION", "  2", "HEADER"}) Line(l);
    for (std::string_view name : {"$EXTMIN", "$EXTMAX", "$LIMMIN", "$LIMMAX"}) {
        // Extents and limits get the same rectangle; the end of the name picks the corner.
        const bool min = name.ends_with("MIN");
        Line("  9");
        Line(name);
        Line(" 10");
        NumberLine(min ? minX : maxX);
        Line(" 20");
        NumberLine(min ? minY : maxY);
    }
    // Starts by closing the HEADER section and ends inside ENTITIES, ready for the first entity.
    // Codes and values alternate, so entries are added or removed in pairs, and the empty strings
    // are values that must stay. The line type and text styles that the entities name are defined
    // here.
    static constexpr std::string_view kTables[] = {
        "  0", "ENDSEC",
        "  0", "SECTION", "  2", "TABLES",
        "  0", "TABLE", "  2", "LTYPE", " 70", "     2",
        "  0", "LTYPE", "  2", "CONTINUOUS", " 70", "     0", "  3", "Solid line", " 72", "    65",
        " 73", "     0", " 40", "0.0",
        "  0", "LTYPE", "  2", "ACAD_ISO07W100", " 70", "     0", "  3",
        "ISO dot . . . . . . . . . . . . . . . . . . . .", " 72", "    65", " 73", "     2", " 40", "3.0",
        " 49", "0.0", " 49", "-3.0",
        "  0", "ENDTAB",
        "  0", "TABLE", "  2", "STYLE", " 70", "     3",
        "  0", "STYLE", "  2", "STANDARD", " 70", "     0", " 40", "0.0", " 41", "1.0", " 50", "0.0",
        " 71", "     0", " 42", "2.5", "  3", "txt", "  4", "",
        "  0", "STYLE", "  2", "", " 70", "     1", " 40", "0.0", " 41", "1.0", " 50", "0.0", " 71",
        "     0", " 42", "2.5", "  3", "ltypeshp.shx", "  4", "",
        "  0", "STYLE", "  5", "2D", "100", "AcDbSymbolTableRecord", "100", "AcDbTextStyleTableRecord",
        "  2", "symbols", " 70", "     0", " 40", "0.0", " 41", "1.0", " 50", "0.0", " 71", "     0",
        " 42", "593.5019808310141", "  3", "WINGDING.TTF", "  4", "",
        "  0", "ENDTAB",
        "  0", "ENDSEC",
        "  0", "SECTION", "  2", "ENTITIES",
    };
    for (std::string_view l : kTables) Line(l);
}

void DxfText::PolylineHead(std::string_view layer, std::string_view lineType) {
    Line("  0");
    Line("POLYLINE");
    Line("  8");
    Line(layer);
    // Without this pair the polyline takes the line type of its layer.
    if (!lineType.empty()) {
        Line("  6");
        Line(lineType);
    }
    // Code 66 with value 1 announces that vertices follow, up to SEQEND; the zero point is a
    // placeholder the format expects.
    for (std::string_view l : {" 66", "     1", " 10", "0.0", " 20", "0.0", " 30", "0.0"}) Line(l);
}

void DxfText::WriteDxfPolylineBegin(std::string_view layer) { PolylineHead(layer, {}); }

void DxfText::WriteDxfVertex(double x, double y, std::string_view layer) {
    text_.append("  0\r\nVERTEX\r\n  8\r\n");
    Line(layer);
    WriteDxfPoint(x, y, "0.0");
}

void DxfText::WriteDxfPolylineEnd(std::string_view layer) {
    Line("  0");
    Line("SEQEND");
    Line("  8");
    Line(layer);
}

void DxfText::WriteDxfDottedPolylineBegin(std::string_view layer) { PolylineHead(layer, kDottedType); }

void DxfText::WriteDxfDottedVertex(double x, double y, std::string_view layer) {
    text_.append("  0\r\nVERTEX\r\n  5\r\n54\r\n  8\r\n");
    Line(layer);
    text_.append("  6\r\nACAD_ISO07W100\r\n");
    WriteDxfPoint(x, y, "0.0");
}

void DxfText::WriteDxfDottedPolylineEnd(std::string_view layer) {
    WriteDxfPolylineEnd(layer);
    // A record runs until the next code 0, so the line type can still be added after the plain
    // ending.
    Line("  6");
    Line(kDottedType);
}

void DxfText::WriteDxfPoint(double x, double y, std::string_view z) {
    text_.append(" 10\r\n");
    NumberLine(x);
    text_.append(" 20\r\n");
    NumberLine(y);
    text_.append(" 30\r\n");
    Line(z);
}

void DxfText::WriteDxfAlignPoint(double x, double y) {
    Line(" 11");
    NumberLine(x);
    Line(" 21");
    NumberLine(y);
    Line(" 31");
    Line("0.00");
}

void DxfText::TextRecord(std::string_view handle, double x, double y, std::string_view text, double height,
                         std::string_view layer, std::string_view style) {
    Line("  0");
    Line("TEXT");
    Line("  5");
    Line(handle);
    Line("  8");
    Line(layer);
    // 72 = 1 centres the text across and 73 = 3 hangs it from its top. With these set, a reader
    // places the text by the second point (codes 11, 21, 31), so the same position is written to
    // both.
    for (std::string_view l : {" 72", "1", " 73", "3"}) Line(l);
    WriteDxfPoint(x, y);
    WriteDxfAlignPoint(x, y);
    Line(" 40");
    NumberLine(height);
    Line("  1");
    Line(text);
    Line("  7");
    Line(style);
}

void DxfText::WriteDxfText(double x, double y, std::string_view text, double height,
                           std::string_view layer) {
    TextRecord("30", x, y, text, height, layer, "Standard");
}

void DxfText::WriteDxfSymbolText(double x, double y, std::string_view text, double height,
                                 std::string_view layer) {
    // The style name must match the entry in the header's STYLE table, which carries the symbol
    // font.
    TextRecord("2F", x, y, text, height, layer, "symbols");
}

void DxfText::WriteDxfCircle(double x, double y, double radius, std::string_view layer) {
    for (std::string_view l : {"  0", "CIRCLE", "  5", "33", "  8"}) Line(l);
    Line(layer);
    WriteDxfPoint(x, y);
    Line(" 40");
    NumberLine(radius);
}

void DxfText::WriteDxfEnd() {
    // Closes the ENTITIES section the header left open; nothing may be appended after EOF.
    for (std::string_view l : {"  0", "ENDSEC", "  0", "EOF"}) Line(l);
}

}  // namespace qdxf
