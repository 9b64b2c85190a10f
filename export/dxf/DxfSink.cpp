/*
 * Turns runs, texts and circles into DxfText calls on the layer last set. BeginRun fixes whether
 * the run is dotted, and Vertex and EndRun follow that choice, so the head, vertices and end of a
 * run match.
 */
#include "export/dxf/DxfSink.h"

#include <cmath>

namespace qdxf {

namespace {

bool Finite(qexport::Vec2 p) { return std::isfinite(p.x) && std::isfinite(p.y); }

}  // namespace

void DxfSink::BeginRun(qexport::Stroke stroke) {
    dotted_ = stroke != qexport::Stroke::Solid && stroke != qexport::Stroke::AsCircles;
    if (dotted_)
        file_.WriteDxfDottedPolylineBegin(layer_);
    else
        file_.WriteDxfPolylineBegin(layer_);
}

void DxfSink::Vertex(qexport::Vec2 p) {
    if (dotted_)
        file_.WriteDxfDottedVertex(p.x, -p.y, layer_);
    else
        file_.WriteDxfVertex(p.x, -p.y, layer_);
}

void DxfSink::Segment(qexport::Vec2 from, qexport::Vec2 to) {
    // Both ends are tested before either is written, since a lone vertex would be joined to its
    // neighbours in the polyline.
    if (!Finite(from) || !Finite(to)) return;
    Vertex(from);
    Vertex(to);
}

void DxfSink::PathTo(qexport::Vec2 point) {
    // A dropped vertex does not break the run: its two neighbours are joined directly.
    if (Finite(point)) Vertex(point);
}

void DxfSink::EndRun() {
    if (dotted_)
        file_.WriteDxfDottedPolylineEnd(layer_);
    else
        file_.WriteDxfPolylineEnd(layer_);
}

void DxfSink::Text(qexport::Vec2 at, const std::string& text, double height, qexport::TextAnchor) {
    if (Finite(at)) file_.WriteDxfText(at.x, -at.y, text, height, layer_);
}

void DxfSink::SymbolText(qexport::Vec2 at, const std::string& text, double height) {
    if (Finite(at)) file_.WriteDxfSymbolText(at.x, -at.y, text, height, layer_);
}

void DxfSink::Circle(qexport::Vec2 centre, double radius) {
    if (Finite(centre) && std::isfinite(radius)) file_.WriteDxfCircle(centre.x, -centre.y, radius, layer_);
}

}  // namespace qdxf
