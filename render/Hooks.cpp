// Steps of the dial drawing that belong to the reverse design and to the simulation; they
// draw nothing until those tools provide them.
#include "render/DialFrame.h"

namespace qview {

void DrawMeasuredMarks(DialDrawing&) {}
void DrawOverlays(DialDrawing&) {}

}  // namespace qview
