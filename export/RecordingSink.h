#pragma once
// A vector sink that keeps what it is given, for the tests and `qtool`: one entry per call,
// and the same as text, one line per entry ("run dotted", "seg 1 2 3 4", "text 0 5 2 'XII'").
#include <functional>
#include <string>
#include <vector>

#include "export/VectorSink.h"

namespace qexport {

class RecordingSink : public VectorSink {
public:
    enum class Kind { Run, Segment, Path, End, Text, Symbol, Circle };
    struct Entry {
        Kind kind;
        std::string layer;
        Stroke stroke = Stroke::Solid;  // of the run the entry belongs to
        Vec2 a;
        Vec2 b;                         // segments only
        double size = 0;                // text height or circle radius
        std::string text;
        TextAnchor anchor = TextAnchor::TopCenter;  // texts only
    };
    // How the sink measures its texts (BoxOf): the DXF file's boxes unless set.
    using Measure = std::function<TextBox(Vec2 at, const std::string& text, double height, TextAnchor anchor)>;

    void SetLayer(const std::string& layer) override { layer_ = layer; }
    void BeginRun(Stroke stroke) override;
    void Segment(Vec2 from, Vec2 to) override;
    void PathTo(Vec2 point) override;
    void EndRun() override;
    void Text(Vec2 at, const std::string& text, double height, TextAnchor anchor) override;
    void SymbolText(Vec2 at, const std::string& text, double height) override;
    void Circle(Vec2 centre, double radius) override;
    double ChosenTextSize() const override { return chosenTextSize_; }
    void SetChosenTextSize(double size) { chosenTextSize_ = size; }
    TextBox BoxOf(Vec2 at, const std::string& text, double height, TextAnchor anchor) const override;
    void SetMeasure(Measure measure) { measure_ = std::move(measure); }
    // Whether it stands for an output that draws its symbols (the DXF file, unless set: the PDF
    // page draws none).
    std::optional<TextBox> SymbolBoxOf(Vec2 at, const std::string& text, double height) const override {
        if (!symbols_) return std::nullopt;
        return measure_ ? VectorSink::SymbolBoxOf(at, text, height) : CadSymbolBox(at, text, height);
    }
    void SetSymbolsDrawn(bool drawn) { symbols_ = drawn; }

    const std::vector<Entry>& Entries() const { return entries_; }
    // Entries of one kind, optionally on one layer only.
    std::vector<Entry> Of(Kind kind, const std::string& layer = std::string()) const;
    std::string AsText() const;

private:
    void Add(Entry e);

    std::string layer_;
    Stroke stroke_ = Stroke::Solid;
    std::vector<Entry> entries_;
    double chosenTextSize_ = 0;
    Measure measure_;
    bool symbols_ = true;
};

}  // namespace qexport
