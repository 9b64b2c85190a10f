#pragma once
// The DXF back end of the vector sink: every entity through the writers of DxfWriter.h, y
// negated so that the drawing stands upright in DXF's upward y. Solid runs and those drawn as
// circles are plain polylines, every other run a polyline of the dotted line type. An entity with a
// coordinate that is not a finite number is dropped (a segment whole), so the file never
// holds one.
#include <optional>
#include <string>

#include "export/VectorSink.h"
#include "export/dxf/DxfWriter.h"

namespace qdxf {

class DxfSink : public qexport::VectorSink {
public:
    explicit DxfSink(DxfText& file) : file_(file) {}

    void SetLayer(const std::string& layer) override { layer_ = layer; }
    void BeginRun(qexport::Stroke stroke) override;
    void Segment(qexport::Vec2 from, qexport::Vec2 to) override;
    void PathTo(qexport::Vec2 point) override;
    void EndRun() override;
    void Text(qexport::Vec2 at, const std::string& text, double height, qexport::TextAnchor anchor) override;
    void SymbolText(qexport::Vec2 at, const std::string& text, double height) override;
    void Circle(qexport::Vec2 centre, double radius) override;
    qexport::TextBox BoxOf(qexport::Vec2 at, const std::string& text, double height,
                           qexport::TextAnchor) const override {
        return qexport::CadTextBox(at, text, height);
    }
    std::optional<qexport::TextBox> SymbolBoxOf(qexport::Vec2 at, const std::string& text,
                                                double height) const override {
        return qexport::CadSymbolBox(at, text, height);
    }

private:
    void Vertex(qexport::Vec2 p);

    DxfText& file_;
    std::string layer_;
    bool dotted_ = false;
};

}  // namespace qdxf
