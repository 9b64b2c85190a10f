#include "export/dxf/DxfSink.h"

#include <cmath>

namespace qdxf {

namespace {

bool Finite(qexport::Vec2 p) { return std::isfinite(p.x) && std::isfinite(p.y); }

}  // namespace

void DxfSink::BeginRun(qexport::Stroke stroke) {
    dotted_ = stroke != qexport::Stroke::Solid;
    if (dotted_)
        file_.DottedPolylineBegin(layer_);
    else
        file_.PolylineBegin(layer_);
}

void DxfSink::Vertex(qexport::Vec2 p) {
    if (dotted_)
        file_.DottedVertex(p.x, -p.y, layer_);
    else
        file_.Vertex(p.x, -p.y, layer_);
}

void DxfSink::Segment(qexport::Vec2 from, qexport::Vec2 to) {
    if (!Finite(from) || !Finite(to)) return;
    Vertex(from);
    Vertex(to);
}

void DxfSink::PathTo(qexport::Vec2 point) {
    if (Finite(point)) Vertex(point);
}

void DxfSink::EndRun() {
    if (dotted_)
        file_.DottedPolylineEnd(layer_);
    else
        file_.PolylineEnd(layer_);
}

void DxfSink::Text(qexport::Vec2 at, const std::string& text, double height, qexport::TextAnchor) {
    if (Finite(at)) file_.Text(at.x, -at.y, text, height, layer_);
}

void DxfSink::SymbolText(qexport::Vec2 at, const std::string& text, double height) {
    if (Finite(at)) file_.SymbolText(at.x, -at.y, text, height, layer_);
}

void DxfSink::Circle(qexport::Vec2 centre, double radius) {
    if (Finite(centre) && std::isfinite(radius)) file_.Circle(centre.x, -centre.y, radius, layer_);
}

}  // namespace qdxf
