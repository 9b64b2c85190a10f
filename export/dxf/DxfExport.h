#pragma once
// The DXF drawing file of a computed dial, made whole in memory: the header, the vector
// drawing of the dial through the DXF sink, and the end of the file.
#include <string>

struct DialData;

namespace qdxf {

struct DxfFile {
    std::string bytes;
    // False when the dial type is outside 0..14: the file then holds only the shared part
    // (frame, axes, substyle), and the caller reports "Error in the dial type number !".
    bool typeKnown = true;
};

DxfFile MakeDxfFile(const DialData& dial);

}  // namespace qdxf
