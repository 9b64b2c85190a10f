/*
 * Builds the expected side of the DXF tests: the fixed opening of a file as a list of lines, and
 * the joining of such a list into the bytes to compare. Entries alternate between a group code and
 * its value, so one left out shifts the pairing of those after it.
 */
#pragma once
// DXF files as the tests write them by hand: a list of lines, each ending with CR LF.
#include <string>
#include <vector>

namespace dxftest {

// The last line gets its CR LF too, and an empty entry becomes a bare CR LF, as an empty value
// needs.
inline std::string Lines(const std::vector<std::string>& lines) {
    std::string out;
    for (const std::string& l : lines) out += l + "\r\n";
    return out;
}

// Takes the bounds as finished text, so a test states the exact digits it expects. Each bound
// appears twice, under $EXT and $LIM. The list stops with ENTITIES still open.
inline std::vector<std::string> HeaderLines(const char* minX, const char* minY, const char* maxX, const char* maxY) {
    return {"  0", "SECTION", "  2", "HEADER",
            "  9", "$EXTMIN", " 10", minX, " 20", minY,
            "  9", "$EXTMAX", " 10", maxX, " 20", maxY,
            "  9", "$LIMMIN", " 10", minX, " 20", minY,
            "  9", "$LIMMAX", " 10", maxX, " 20", maxY,
            "  0", "ENDSEC",
            "  0", "SECTION", "  2", "TABLES",
            "  0", "TABLE", "  2", "LTYPE", " 70", "     2",
            "  0", "LTYPE", "  2", "CONTINUOUS", " 70", "     0", "  3", "Solid line", " 72", "    65", " 73", "     0",
            " 40", "0.0",
            "  0", "LTYPE", "  2", "ACAD_ISO07W100", " 70", "     0", "  3",
            "ISO dot . . . . . . . . . . . . . . . . . . . .", " 72", "    65", " 73", "     2", " 40", "3.0",
            " 49", "0.0", " 49", "-3.0",
            "  0", "ENDTAB",
            "  0", "TABLE", "  2", "STYLE", " 70", "     3",
            "  0", "STYLE", "  2", "STANDARD", " 70", "     0", " 40", "0.0", " 41", "1.0", " 50", "0.0", " 71",
            "     0", " 42", "2.5", "  3", "txt", "  4", "",
            "  0", "STYLE", "  2", "", " 70", "     1", " 40", "0.0", " 41", "1.0", " 50", "0.0", " 71", "     0",
            " 42", "2.5", "  3", "ltypeshp.shx", "  4", "",
            "  0", "STYLE", "  5", "2D", "100", "AcDbSymbolTableRecord", "100", "AcDbTextStyleTableRecord", "  2",
            "symbols", " 70", "     0", " 40", "0.0", " 41", "1.0", " 50", "0.0", " 71", "     0", " 42",
            "593.5019808310141", "  3", "WINGDING.TTF", "  4", "",
            "  0", "ENDTAB",
            "  0", "ENDSEC",
            "  0", "SECTION", "  2", "ENTITIES"};
}

}  // namespace dxftest
