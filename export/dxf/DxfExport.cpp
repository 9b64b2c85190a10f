/*
 * Has the header, the sink's entities and the closing records append to one DxfText, so the order
 * of the calls is the file's order.
 */
#include "export/dxf/DxfExport.h"

#include "dial/DialData.h"
#include "export/VectorDrawing.h"
#include "export/dxf/DxfSink.h"
#include "export/dxf/DxfWriter.h"

namespace qdxf {

DxfFile MakeDxfFile(const DialData& dial) {
    DxfText text;
    text.WriteDxfHeader(dial.XMin, dial.YMin, dial.XMax, dial.YMax);
    DxfSink sink(text);
    const bool known = qexport::DrawDialVector(sink, dial, qexport::kDxfOutput);
    text.WriteDxfEnd();
    return DxfFile{text.TakeBytes(), known};
}

}  // namespace qdxf
