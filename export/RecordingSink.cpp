/*
 * Turns each drawing call into an Entry appended to one list, which Of filters and AsText prints
 * in call order. Add stamps the current layer and stroke on every entry, so SetLayer and BeginRun
 * must come before the calls they are to affect. Pairing is not checked: a segment outside a run
 * is kept like any other. The stroke outlives EndRun, so a text after a dotted run still carries
 * Dotted.
 */
#include "export/RecordingSink.h"

#include "platform/text/Format.h"

namespace qexport {

void RecordingSink::Add(Entry e) {
    // Overwrites whatever the caller put in these two fields, which is why the calls below can
    // leave them empty.
    e.layer = layer_;
    e.stroke = stroke_;
    entries_.push_back(std::move(e));
}

void RecordingSink::BeginRun(Stroke stroke) {
    // Set before Add, or the run's own entry would carry the previous run's stroke.
    stroke_ = stroke;
    Add({Kind::Run, {}, stroke, {}, {}, 0, {}});
}
void RecordingSink::Segment(Vec2 from, Vec2 to) { Add({Kind::Segment, {}, {}, from, to, 0, {}}); }
void RecordingSink::PathTo(Vec2 point) { Add({Kind::Path, {}, {}, point, {}, 0, {}}); }
void RecordingSink::EndRun() { Add({Kind::End, {}, {}, {}, {}, 0, {}}); }
void RecordingSink::Text(Vec2 at, const std::string& text, double height, TextAnchor anchor) {
    Add({Kind::Text, {}, {}, at, {}, height, text, anchor});
}
TextBox RecordingSink::BoxOf(Vec2 at, const std::string& text, double height, TextAnchor anchor) const {
    // The fallback box takes no anchor, so the anchor counts only once a measure is set.
    return measure_ ? measure_(at, text, height, anchor) : CadTextBox(at, text, height);
}
void RecordingSink::SymbolText(Vec2 at, const std::string& text, double height) {
    Add({Kind::Symbol, {}, {}, at, {}, height, text});
}
void RecordingSink::Circle(Vec2 centre, double radius) { Add({Kind::Circle, {}, {}, centre, {}, radius, {}}); }

std::vector<RecordingSink::Entry> RecordingSink::Of(Kind kind, const std::string& layer) const {
    std::vector<Entry> out;
    // An empty layer name matches every layer.
    for (const Entry& e : entries_)
        if (e.kind == kind && (layer.empty() || e.layer == layer)) out.push_back(e);
    return out;
}

std::string RecordingSink::AsText() const {
    // Indexed by the value of Stroke, so the names must keep its order and cover each of its
    // values.
    static const char* const kStroke[] = {"solid", "dotted", "dashed", "in force", "as circles"};
    std::string out;
    for (const Entry& e : entries_) {
        switch (e.kind) {
            case Kind::Run: out += qtext::Format("[%s] run %s\n", e.layer, kStroke[static_cast<int>(e.stroke)]); break;
            case Kind::Segment: out += qtext::Format("  seg %g %g %g %g\n", e.a.x, e.a.y, e.b.x, e.b.y); break;
            case Kind::Path: out += qtext::Format("  path %g %g\n", e.a.x, e.a.y); break;
            case Kind::End: out += "  end\n"; break;
            case Kind::Text: out += qtext::Format("[%s] text %g %g %g '%s'\n", e.layer, e.a.x, e.a.y, e.size, e.text); break;
            case Kind::Symbol: out += qtext::Format("[%s] symbol %g %g %g '%s'\n", e.layer, e.a.x, e.a.y, e.size, e.text); break;
            case Kind::Circle: out += qtext::Format("[%s] circle %g %g %g\n", e.layer, e.a.x, e.a.y, e.size); break;
        }
    }
    return out;
}

}  // namespace qexport
