// Every whole line that a computed dial draws inside its window carries its number (but for at
// most 2 % of them, where four families leave no clear place by the line), the point
// its number's box hangs from lies inside that window (the drawing window, or its horizon clip),
// the number's text as drawn lies inside it too, and no number covers another of any family:
// on every dial type, at latitudes from 60 N to 60 S (the tropics in steps of 5 degrees or less),
// on walls and roofs facing every way, with the French, Italian, Babylonian and twilight hours.
// A dial and its mirror image across the equator (latitude -phi, the plane turned to 180 - D)
// number as many lines; the north and south equatorial dials mirror each other. The lines are
// read off the recording canvas: each family's whole lines are drawn with a pen of a colour of
// its own, and a line's number follows its line before the next line's pen.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <tuple>
#include <vector>

#include "dial/DialData.h"
#include "platform/canvas/FreePlace.h"
#include "platform/canvas/RecordingCanvas.h"
#include "platform/canvas/TextLayout.h"
#include "platform/canvas/wx/SegmentClip.h"
#include "platform/text/Format.h"
#include "settings/UserSettings.h"
#include "tests/dial/TestDial.h"
#include "tests/render/WindowDrawing.h"

namespace qrender::test {
namespace {

using qcanvas::Point;
using qcanvas::Rect;

enum Family { kFrench, kItalian, kBabylonian, kTwilight, kFamilies };
const char* const kFamilyNames[kFamilies] = {"French", "Italian", "Babylonian", "twilight"};
constexpr qcanvas::ColorRef kColour[kFamilies] = {0x1000A1, 0x1000A2, 0x1000A3, 0x1000A4};

bool Covers(const Rect& a, const Rect& b) {
    return a.left < b.right && b.left < a.right && a.bottom < b.top && b.bottom < a.top;
}

bool Inside(const Rect& r, double x, double y) {
    return std::min(r.left, r.right) <= x && x <= std::max(r.left, r.right) && std::min(r.top, r.bottom) <= y &&
           y <= std::max(r.top, r.bottom);
}

// The piece of the segment a -> b that shows in the window, its ends rounded to logical units:
// more than a single point of its edge (a segment of no length inside shows as a point); none
// where nothing of it shows.
std::optional<std::pair<Point, Point>> ShownPart(const Rect& r, Point a, Point b) {
    const qcanvas::SegmentBox box{static_cast<double>(std::min(r.left, r.right)),
                                  static_cast<double>(std::min(r.top, r.bottom)),
                                  static_cast<double>(std::max(r.left, r.right)),
                                  static_cast<double>(std::max(r.top, r.bottom))};
    double t0 = 0, t1 = 1;
    if (!qcanvas::ClipSegmentToBox(a.x, a.y, b.x, b.y, box, t0, t1) || (t0 >= t1 && a != b)) return std::nullopt;
    const auto along = [&](double t) {
        return Point{static_cast<int>(std::lround(a.x + t * (b.x - a.x))),
                     static_cast<int>(std::lround(a.y + t * (b.y - a.y)))};
    };
    return std::make_pair(along(t0), along(t1));
}

// The lines of the checked families as drawn: whether a piece of each lies in the window in
// force, and the numbers drawn after it.
class LineCanvas : public qcanvas::RecordingCanvas {
public:
    struct Number {
        std::string text;
        Rect box;
        Rect window;
        Rect shown;  // what shows of the text (its leading blanks left out), y growing upward
    };
    struct Line {
        Family family;
        int ordinal;  // among the family's whole lines
        bool visible = false;
        std::vector<Number> numbers;
        std::vector<std::pair<Point, Point>> inside;  // its segments' parts inside the window in force
    };

    LineCanvas(qcanvas::Extent extent, double logicalPerPixel) : RecordingCanvas(extent, logicalPerPixel) {}

    const std::vector<Line>& Lines() const { return lines_; }

    void SetPen(const qcanvas::Pen& pen) override {
        RecordingCanvas::SetPen(pen);
        current_ = nullptr;
        if (pen.style != qcanvas::PenStyle::Solid) return;
        for (int f = 0; f < kFamilies; ++f)
            if (pen.color == kColour[f]) {
                lines_.push_back(Line{static_cast<Family>(f), ordinals_[f]++, false, {}, {}});
                current_ = &lines_.back();
            }
    }
    void SetClip(const std::optional<Rect>& clip) override {
        RecordingCanvas::SetClip(clip);
        clip_ = clip;
    }
    void MoveTo(Point p) override {
        RecordingCanvas::MoveTo(p);
        at_ = p;
    }
    void LineTo(Point p) override {
        RecordingCanvas::LineTo(p);
        if (current_ && clip_) {
            if (const auto part = ShownPart(*clip_, at_, p)) {
                current_->visible = true;
                current_->inside.push_back(*part);
            }
        }
        at_ = p;
    }
    void Ellipse(const Rect& r) override {  // the hour points of the analemmatic dials
        RecordingCanvas::Ellipse(r);
        if (current_ && clip_ && std::min(r.left, r.right) <= std::max(clip_->left, clip_->right) &&
            std::min(clip_->left, clip_->right) <= std::max(r.left, r.right) &&
            std::min(r.top, r.bottom) <= std::max(clip_->top, clip_->bottom) &&
            std::min(clip_->top, clip_->bottom) <= std::max(r.top, r.bottom))
            current_->visible = true;  // drawn even in part inside the window
    }
    void DrawText(std::string_view text, const Rect& box, unsigned flags) override {
        RecordingCanvas::DrawText(text, box, flags);
        if (current_) current_->numbers.push_back(Number{std::string(text), box, clip_.value_or(Rect{}), Shown(text, box, flags)});
    }

    // The text's rectangle as the canvas lays a one-line text out: from the box's top, from its
    // left edge or centred across it.
    Rect Shown(std::string_view text, const Rect& box, unsigned flags) {
        const qcanvas::Extent size = MeasureText(text);
        const int left = (flags & qcanvas::kTextCenter) ? (box.left + box.right) / 2 - size.cx / 2 : box.left;
        const std::size_t blanks = std::min(text.find_first_not_of(' '), text.size());
        return Rect{left + MeasureText(text.substr(0, blanks)).cx, box.top, left + size.cx, box.top - size.cy};
    }

private:
    std::vector<Line> lines_;
    Line* current_ = nullptr;
    int ordinals_[kFamilies] = {};
    std::optional<Rect> clip_;
    Point at_;
};

// The point a number's box hangs from, by the box each dial type gives the family.
struct Anchor {
    double x, y;
};
Anchor AnchorOf(int type, Family family, const LineCanvas::Number& n) {
    const Rect& b = n.box;
    const double middle = (b.left + b.right) / 2.0;
    if (type == 5 || type == 6) return {middle, (b.top + b.bottom) / 2.0};  // centred on the hour point
    if (type == 13 || type == 14) {
        // Boxes 2|h| wide left of the point: above it, beside it, or (afternoon French) below it.
        if (family == kTwilight) return {static_cast<double>(b.right), (b.top + b.bottom) / 2.0};
        const bool below = family == kFrench && std::stoi(n.text) > 12;
        return {static_cast<double>(b.right), static_cast<double>(below ? b.top : b.bottom)};
    }
    // The equatorial dials hang their French numbers from 3 v below the point, v the box's height.
    if ((type == 3 || type == 4) && family == kFrench) return {middle, b.top + 3.0 * (b.top - b.bottom)};
    return {middle, b.top + 3.0 * (b.right - b.left) / 4};  // (x - 2u, y - 3u) to (x + 2u, y - 4v)
}

struct Case {
    int type;
    double latitude;
    double declination;
    double inclination;
    std::string Name() const {
        std::ostringstream s;
        s << "type " << type << " latitude " << latitude << " declination " << declination << " inclination "
          << inclination;
        return s.str();
    }
};

LineStyleSettings Styles() {
    LineStyleSettings s = DefaultClipboardSettings();
    s.FrenchHoursColor = static_cast<std::int32_t>(kColour[kFrench]);
    s.ItalicHoursColor = static_cast<std::int32_t>(kColour[kItalian]);
    s.BabilonicHoursColor = static_cast<std::int32_t>(kColour[kBabylonian]);
    s.TwilightHoursColor = static_cast<std::int32_t>(kColour[kTwilight]);
    return s;
}

std::unique_ptr<DialData> ComputedDial(const Case& c) {
    return qtest::TestDial(c.type)
        .Latitude(c.latitude)
        .Wall(c.declination, c.inclination)
        .With([](DialData& d) {
            d.Lemniscata_12 = d.Lemniscata_tutte = 0;
            d.OreFrancesi = d.OreItaliche = d.OreBabilonesi = d.OreCrepuscolari = 1;
        })
        .Defined();
}

// How many lines of each family are drawn in the window, and how many are numbered.
struct Tally {
    int drawn[kFamilies] = {};
    int numbered[kFamilies] = {};
};

// The logical size of the dial's picture as `qtool render` draws it, 700 pixels wide.
qcanvas::Extent RenderedExtent(const DialData& dial) { return WindowDrawingOf(dial, 700).extent; }

// Draws the dial on `canvas` (of RenderedExtent) as `qtool render` does.
void DrawAsRendered(qcanvas::Canvas& canvas, const DialData& dial, const LineStyleSettings& styles) {
    DrawAsWindow(canvas, dial, styles, WindowDrawingOf(dial, 700));
}

// Draws the dial as `qtool render` does and checks its lines. `reported` counts the failures,
// to stop at a readable number.
// `unnumbered` counts the lines drawn in the window and the lines among them left without a
// number (where no clear place by the line is left).
Tally CheckNumbers(const DialData& dial, const std::string& name, int& reported, std::pair<int, int>& unnumbered) {
    const LineStyleSettings styles = Styles();
    LineCanvas canvas(RenderedExtent(dial), 2540.0 / 96);
    DrawAsRendered(canvas, dial, styles);

    const int type = static_cast<int>(dial.DialType);
    Tally tally;
    const auto fail = [&](const std::string& what) {
        ADD_FAILURE() << name << ": " << what;
        ++reported;
    };
    for (const LineCanvas::Line& line : canvas.Lines()) {
        if (reported > 20) break;
        const std::string which = std::string(kFamilyNames[line.family]) + " line " + std::to_string(line.ordinal);
        // Hour 0 of the French hours on the equatorial and analemmatic dials lies under hour 24,
        // which carries the number.
        const bool underHour24 = line.family == kFrench && line.ordinal == 0 && type >= 3 && type <= 6;
        if (line.visible && !underHour24) ++unnumbered.first;
        if (line.visible && line.numbers.empty() && !underHour24) ++unnumbered.second;
        if (!line.visible && !line.numbers.empty()) fail(which + " is numbered but not drawn in the window");
        if (line.numbers.size() > 1) fail(which + " has " + std::to_string(line.numbers.size()) + " numbers");
        for (const LineCanvas::Number& n : line.numbers) {
            // A number shifted clear of another of its family leaves the place its box says it
            // hangs from; its text must then lie inside the window.
            const Anchor a = AnchorOf(type, line.family, n);
            const bool textInside = Inside(n.window, n.shown.left, n.shown.top) && Inside(n.window, n.shown.right, n.shown.bottom);
            if (!Inside(n.window, a.x, a.y) && !textInside)
                fail(which + " \"" + n.text + "\" hangs from (" + std::to_string(a.x) + ", " + std::to_string(a.y) +
                     "), outside the window");
        }
        for (const LineCanvas::Number& n : line.numbers) {
            // Only a window lower than the text hangs below its point cannot hold it whole.
            const bool textInside =
                Inside(n.window, n.shown.left, n.shown.top) && Inside(n.window, n.shown.right, n.shown.bottom);
            const double hangs = std::fabs(AnchorOf(type, line.family, n).y - n.shown.bottom);
            if (!textInside && hangs <= std::abs(n.window.top - n.window.bottom))
                fail(which + " \"" + n.text + "\" is drawn past the window");
            for (const LineCanvas::Line& other : canvas.Lines()) {
                if (&other == &line) break;
                for (const LineCanvas::Number& o : other.numbers)
                    if (Covers(n.shown, o.shown)) fail(which + " \"" + n.text + "\" covers \"" + o.text + "\"");
            }
        }
        if (line.visible) ++tally.drawn[line.family];
        if (!line.numbers.empty()) ++tally.numbered[line.family];
    }
    return tally;
}

const double kLatitudes[] = {60,  45,  35,  25,  23.44, 20,  15,  10,  5,   0,
                             -5,  -10, -15, -20, -23.44, -25, -35, -45, -60};
const double kDeclinations[] = {0, 45, -45, 90, -90, 135, -135, 180};

// The plane's turn of a mirrored dial, 180 - D, in (-180, 180].
double MirrorDeclination(double d) {
    double m = std::remainder(180 - d, 360.0);
    return m == -180 ? 180 : m;
}

// The lines of each family, without and with the horizon clip, on a window centred on the
// gnomon's foot, where a dial and its mirror image show the same lines (but for lines that end
// on the window's or the horizon's edge, or lie in the plane, lit or not by a rounding).
using Counts = std::vector<Tally>;

class NumberedLines : public testing::TestWithParam<int> {};

TEST_P(NumberedLines, EveryLineDrawnInTheWindowIsNumberedThereAndMirrorsNumberAlike) {
    const int type = GetParam();
    // Which fields turn the plane, and whether a horizon clip exists to be checked.
    const bool turns = type == 0 || type == 2 || type == 6 || type == 9 || type == 10 || type == 11 || type == 12;
    const bool clips = type == 0 || type == 2 || type == 3 || type == 4 || type == 6 || type == 9 || type == 11;
    std::vector<double> declinations(std::begin(kDeclinations), std::end(kDeclinations));
    if (!turns) declinations = {0};
    std::vector<double> inclinations = {type == 1 || type == 5 || type == 7 || type == 8 ? 0.0 : 90.0};
    if (type == 11) inclinations = {35, 120};
    std::vector<double> latitudes(std::begin(kLatitudes), std::end(kLatitudes));
    if (type == 12) {  // long to compute
        latitudes = {45, 20, 0, -20, -45};
        declinations = {0, 90, -135, 180};
    }

    // The mirror image: the same type (north and south equatorial swapped) at -phi, facing 180 - D.
    const int mirrorType = type == 3 ? 4 : type == 4 ? 3 : type;
    std::map<std::tuple<int, double, double, double>, Counts> counts;
    int reported = 0;
    std::pair<int, int> unnumbered{0, 0};
    const auto check = [&](const Case& c) {
        const std::unique_ptr<DialData> dial = ComputedDial(c);
        Counts& numbered = counts[{c.type, c.latitude, c.declination, c.inclination}];
        const DialWindow given{dial->XMin, dial->XMax, dial->YMin, dial->YMax};
        const double half = std::max({-given.XMin, given.XMax, -given.YMin, given.YMax});
        for (bool horizon : {false, true}) {
            if (horizon && !clips) continue;
            dial->Orizzonte = horizon;
            const std::string name = c.Name() + (horizon ? " Orizzonte" : "");
            dial->XMin = given.XMin, dial->XMax = given.XMax, dial->YMin = given.YMin, dial->YMax = given.YMax;
            CheckNumbers(*dial, name, reported, unnumbered);
            dial->XMin = dial->YMin = -half;
            dial->XMax = dial->YMax = half;
            numbered.push_back(CheckNumbers(*dial, name + " centred window", reported, unnumbered));
        }
    };
    for (double lat : latitudes)
        for (double dec : declinations)
            for (double inc : inclinations) check({type, lat, dec, inc});
    // With four families a few lines find no clear place for their numbers by them.
    EXPECT_LE(50 * unnumbered.second, unnumbered.first)
        << unnumbered.second << " of " << unnumbered.first << " lines drawn are left without a number";
    if (type == 12 || type == 13 || type == 14) return;  // no mirror image across the equator
    if (mirrorType != type)
        for (double lat : latitudes) check({mirrorType, lat, 0, 90});

    for (const auto& [key, numbered] : counts) {
        const auto [t, lat, dec, inc] = key;
        if (t != type) continue;
        const Case c{t, lat, dec, inc};
        const Case mirror{mirrorType, -lat, turns ? MirrorDeclination(dec) : dec, inc};
        const auto found = counts.find({mirror.type, mirror.latitude, mirror.declination, mirror.inclination});
        ASSERT_NE(found, counts.end()) << c.Name();
        // The numbers differ no more than the lines drawn.
        for (std::size_t h = 0; h < numbered.size(); ++h)
            for (int f = 0; f < kFamilies && reported <= 40; ++f) {
                const Tally& a = numbered[h];
                const Tally& b = found->second[h];
                if (std::abs(a.numbered[f] - b.numbered[f]) <= std::abs(a.drawn[f] - b.drawn[f])) continue;
                ADD_FAILURE() << a.drawn[f] << " " << kFamilyNames[f] << " lines and " << a.numbered[f]
                              << " numbers on " << c.Name() << ", " << b.drawn[f] << " and " << b.numbered[f]
                              << " on its mirror " << mirror.Name() << (h == 1 ? " (Orizzonte)" : "");
                ++reported;
            }
    }
}

INSTANTIATE_TEST_SUITE_P(DialTypes, NumberedLines, testing::Range(0, 15),
                         [](const testing::TestParamInfo<int>& info) { return "type" + std::to_string(info.param); });

}  // namespace
}  // namespace qrender::test

namespace qrender::test {
namespace {

// The texts of one colour as the window draws them for a dial given by its fields, with the
// window each was clipped to.
struct DrawnText {
    std::string text;
    Rect shown;
    Rect window;
    int left = 0;  // the text's left edge, its leading blanks included
};

class TextCanvas : public qcanvas::RecordingCanvas {
public:
    using RecordingCanvas::RecordingCanvas;
    std::vector<DrawnText> texts;
    qcanvas::ColorRef colour = 0;
    std::vector<qcanvas::ColorRef> colours;  // more colours recorded, when given
    void SetTextColor(qcanvas::ColorRef c) override {
        RecordingCanvas::SetTextColor(c);
        colour_ = c;
    }
    void SetClip(const std::optional<Rect>& clip) override {
        RecordingCanvas::SetClip(clip);
        clip_ = clip;
    }
    void DrawText(std::string_view text, const Rect& box, unsigned flags) override {
        RecordingCanvas::DrawText(text, box, flags);
        if (colour_ != colour && std::find(colours.begin(), colours.end(), colour_) == colours.end()) return;
        if (text.find('\n') != std::string_view::npos) {
            // A label of several lines (the signs of the shepherd's dial): its lines as laid out.
            const qcanvas::TextLayoutResult layout = qcanvas::LayoutText(
                text, box, flags, LineHeight(), [this](std::string_view line) { return MeasureText(line).cx; });
            const Rect shown = qcanvas::LaidOutBounds(layout);
            texts.push_back(DrawnText{std::string(text), shown, clip_.value_or(Rect{}), shown.left});
            return;
        }
        const qcanvas::Extent size = MeasureText(text);
        const int left = (flags & qcanvas::kTextCenter) ? (box.left + box.right) / 2 - size.cx / 2 : box.left;
        const std::size_t blanks = std::min(text.find_first_not_of(' '), text.size());
        texts.push_back(DrawnText{std::string(text),
                                  Rect{left + MeasureText(text.substr(0, blanks)).cx, box.top, left + size.cx, box.top - size.cy},
                                  clip_.value_or(Rect{}), left});
    }

private:
    qcanvas::ColorRef colour_ = 0;
    std::optional<Rect> clip_;
};

std::vector<DrawnText> TextsOf(DialData& dial, std::int32_t LineStyleSettings::*colour) {
    LineStyleSettings styles = DefaultClipboardSettings();
    styles.*colour = 0x1000A7;
    TextCanvas canvas(RenderedExtent(dial), 2540.0 / 96);
    canvas.colour = 0x1000A7;
    DrawAsRendered(canvas, dial, styles);
    return canvas.texts;
}

// The dials a user met with numbers cut, hidden, crowded, missing or stray: what each must show
// (every text inside its window, none covering another of its kind).
struct Example {
    const char* name;
    int type;
    double latitude, declination, inclination;
    std::function<void(DialData&)> lines;  // the family switched on (every other off)
    std::int32_t LineStyleSettings::*colour;
    std::vector<std::string> shown;    // texts that must be drawn
    std::vector<std::string> missing;  // texts that must not be
};

void OnlyFrench(DialData& d) { d.OreFrancesi = 1; }
void OnlyItalian(DialData& d) { d.OreItaliche = 1; }
void OnlyBabylonian(DialData& d) { d.OreBabilonesi = 1; }
void OnlyTemporal(DialData& d) { d.OreTemporali = 1; }
void OnlyItalianNoHorizon(DialData& d) {
    d.OreItaliche = 1;
    d.Orizzonte = 0;
}

const std::vector<std::string> kNumerals = {"I", "II", "III", "IV", "V", "VI", "VII", "VIII", "IX", "X", "XI", "XII"};

// A dial of `type` on its plane with one family of lines: `lines` switches it on (and sets what
// else the case needs), every other family off.
std::unique_ptr<DialData> DialWithOnly(int type, double latitude, double declination, double inclination,
                                       const std::function<void(DialData&)>& lines) {
    return qtest::TestDial(type)
        .Latitude(latitude)
        .Wall(declination, inclination)
        .With([&](DialData& d) {
            d.Lemniscata_12 = d.Lemniscata_tutte = 0;
            d.OreFrancesi = d.OreItaliche = d.OreBabilonesi = 0;
            d.OreCrepuscolari = d.OreTemporali = 0;
            lines(d);
        })
        .Defined();
}

TEST(NumberedLineExamples, TextsLieInsideTheirWindowsClearOfEachOther) {
    const auto French = &LineStyleSettings::FrenchHoursColor;
    const auto Italian = &LineStyleSettings::ItalicHoursColor;
    const auto Babylonian = &LineStyleSettings::BabilonicHoursColor;
    const auto Temporal = &LineStyleSettings::TemporalHoursColor;
    const Example examples[] = {
        {"polar 60 S", 2, -60, 0, 90, OnlyFrench, French, {"10", "11", "12", "13", "14"}, {}},
        {"polar 45 S", 2, -45, 0, 90, OnlyFrench, French, {" 8", "16"}, {}},
        {"south wall 45 N, Italian", 0, 45, 0, 90, OnlyItalian, Italian, {"13"}, {}},
        {"north equatorial 10 N", 3, 10, 0, 90, OnlyFrench, French, {" 6", "18"}, {}},
        {"south equatorial 10 S", 4, -10, 0, 90, OnlyFrench, French, {" 6", "18"}, {}},
        {"shepherd's dial 33.45 S", 13, -33.45, 0, 90, OnlyItalian, Italian, {"15", "19", "23"}, {}},
        {"shepherd's dial by days 33.45 S", 14, -33.45, 0, 90, OnlyBabylonian, Babylonian, {" 1", " 5", " 9"}, {}},
        {"north wall 45 S, temporal", 0, -45, 180, 90, OnlyTemporal, Temporal, kNumerals, {}},
        {"south wall 45 N, temporal", 0, 45, 0, 90, OnlyTemporal, Temporal, kNumerals, {}},
        {"south wall 19.4 N, temporal", 0, 19.4, 0, 90, OnlyTemporal, Temporal, kNumerals, {}},
        {"analemmatic 45 N", 5, 45, 0, 0, OnlyFrench, French, {" 9", "15"}, {}},
        {"wall 10 N facing 45, Italian", 0, 10, 45, 90, OnlyItalianNoHorizon, Italian, {}, {" 4"}},
        {"astrolabe 10 S facing north", 10, -10, 180, 90, OnlyFrench, French, {" 7", "17"}, {" 6", "18"}},
    };
    for (const Example& e : examples) {
        const std::unique_ptr<DialData> dial = DialWithOnly(e.type, e.latitude, e.declination, e.inclination, e.lines);
        const std::vector<DrawnText> texts = TextsOf(*dial, e.colour);
        const auto count = [&](const std::string& t) {
            return std::count_if(texts.begin(), texts.end(), [&](const DrawnText& d) { return d.text == t; });
        };
        for (const std::string& t : e.shown) EXPECT_EQ(count(t), 1) << e.name << ": \"" << t << "\"";
        for (const std::string& t : e.missing) EXPECT_EQ(count(t), 0) << e.name << ": \"" << t << "\"";
        for (std::size_t i = 0; i < texts.size(); ++i) {
            const DrawnText& t = texts[i];
            EXPECT_TRUE(Inside(t.window, t.shown.left, t.shown.top) && Inside(t.window, t.shown.right, t.shown.bottom))
                << e.name << ": \"" << t.text << "\" drawn past its window";
            for (std::size_t k = 0; k < i; ++k)
                EXPECT_FALSE(Covers(t.shown, texts[k].shown)) << e.name << ": \"" << t.text << "\" covers \"" << texts[k].text << "\"";
        }
    }
}

// South of the equator the ground and the polar plane are their northern twins turned upside down:
// on a window centred on the foot, every number stands at the mirror image of its twin's place,
// above its line's end where the twin's hangs below (they hung below, over the lines, crowding the
// summer end of the horizontal dial at 45 S).
TEST(NumberedLineExamples, TheGroundInTheSouthIsNumberedAsItsTwinUpsideDown) {
    const struct {
        int type;
        double latitude;
        void (*lines)(DialData&);
        std::int32_t LineStyleSettings::*colour;
    } cases[] = {
        {1, 45, OnlyFrench, &LineStyleSettings::FrenchHoursColor},
        {1, 23.44, OnlyItalian, &LineStyleSettings::ItalicHoursColor},
        {2, 45, OnlyFrench, &LineStyleSettings::FrenchHoursColor},
        {7, 35, OnlyFrench, &LineStyleSettings::FrenchHoursColor},
        {8, 60, OnlyFrench, &LineStyleSettings::FrenchHoursColor},
    };
    for (const auto& c : cases) {
        std::vector<DrawnText> texts[2];
        for (const int south : {0, 1}) {
            const std::unique_ptr<DialData> dial =
                DialWithOnly(c.type, south ? -c.latitude : c.latitude, south ? 180 : 0, 90, [&](DialData& d) {
                    d.Orizzonte = 0;
                    d.YMin = -d.YMax;
                    d.XMin = -d.XMax;
                    // The dates' glyphs, which the numbers keep clear of, hang from their points
                    // alike in both hemispheres: not drawn here.
                    d.Solstizi = d.Equinozi = d.Altre = 0;
                    c.lines(d);
                });
            texts[south] = TextsOf(*dial, c.colour);
        }
        const std::string name = "type " + std::to_string(c.type) + " at " + std::to_string(c.latitude);
        ASSERT_FALSE(texts[0].empty()) << name;
        EXPECT_EQ(texts[0].size(), texts[1].size()) << name;
        for (const DrawnText& n : texts[0]) {
            // The foot: the middle of the window, the same on both sides of it.
            const int footY = (n.window.top + n.window.bottom) / 2;
            const int mirrorY = 2 * footY - (n.shown.top + n.shown.bottom) / 2;
            const auto twin = std::find_if(texts[1].begin(), texts[1].end(), [&](const DrawnText& s) {
                return s.text == n.text && std::abs((s.shown.top + s.shown.bottom) / 2 - mirrorY) <= 4 &&
                       std::abs(s.shown.left - n.shown.left) <= 4;
            });
            EXPECT_NE(twin, texts[1].end()) << name << ": \"" << n.text << "\" is not at its twin's mirrored place";
        }
    }
}

// Numbers that lie readable where their lines put them, unshifted (inside the window, covering no
// other such number of their family), keep their boxes when another number of the family is
// kept inside the window or moved to where its line leaves it: that one gives way, whether drawn
// before or after them. The elevation " 0" at 66.6 N, raised inside the horizon clip, had pushed
// the "10" beside it aside.
struct Standing {
    const char* name;
    int type;
    double latitude, declination, inclination;
    std::function<void(DialData&)> lines;  // the family switched on (every other off)
    std::int32_t LineStyleSettings::*colour;
    std::string text;
    Point at;  // the top left corner of the text as it stands
};

void OnlyElevation(DialData& d) { d.LineeAltezza = 1; }
void OnlyTwilight(DialData& d) { d.OreCrepuscolari = 1; }

TEST(NumberedLineExamples, ReadableNumbersKeepTheirPlaces) {
    const auto Elevation = &LineStyleSettings::ItalicHoursColor;
    const auto Italian = &LineStyleSettings::ItalicHoursColor;
    const auto Twilight = &LineStyleSettings::TwilightHoursColor;
    const Standing standing[] = {
        {"south wall 66.6 N, elevation", 0, 66.6, 0, 90, OnlyElevation, Elevation, "10", {9060, -2845}},
        {"type 7 at 45 N, elevation", 7, 45, 0, 90, OnlyElevation, Elevation, "20", {4617, 0}},
        {"type 12 at 55 N, twilight", 12, 55, 0, 90, OnlyTwilight, Twilight, "16", {3490, -3042}},
        {"type 10 at 70 N facing east, Italian", 10, 70, -90, 90, OnlyItalian, Italian, "14", {13453, -6406}},
    };
    for (const Standing& e : standing) {
        const std::unique_ptr<DialData> dial = DialWithOnly(e.type, e.latitude, e.declination, e.inclination, e.lines);
        const std::vector<DrawnText> texts = TextsOf(*dial, e.colour);
        const auto found = std::find_if(texts.begin(), texts.end(), [&](const DrawnText& t) { return t.text == e.text; });
        ASSERT_NE(found, texts.end()) << e.name << ": \"" << e.text << "\" not drawn";
        EXPECT_TRUE(found->left == e.at.x && found->shown.top == e.at.y)
            << e.name << ": \"" << e.text << "\" at " << found->left << ", " << found->shown.top << ", not at "
            << e.at.x << ", " << e.at.y;
    }
}

// The azimuth lines run round from 0 to 360, so that the line of 0 comes twice: it is numbered
// once (walls read "00", the horizontal dial "400" with the second 0 set beside the 40).
TEST(NumberedLineExamples, EachAzimuthIsNumberedOnce) {
    const struct {
        const char* name;
        int type;
        double latitude, declination, inclination;
    } cases[] = {
        {"south wall 45 N", 0, 45, 0, 90},       {"wall 45 N facing 30", 0, 45, 30, 90},
        {"horizontal 45 N", 1, 45, 0, 0},        {"wall 45 N facing -30", 0, 45, -30, 90},
        {"single thread 45 N", 12, 45, 0, 90},   {"shepherd's dial 45 N", 13, 45, 0, 90},
    };
    for (const auto& c : cases) {
        const std::unique_ptr<DialData> dial =
            DialWithOnly(c.type, c.latitude, c.declination, c.inclination, [](DialData& d) { d.LineeAzimut = 1; });
        const std::vector<DrawnText> texts = TextsOf(*dial, &LineStyleSettings::BabilonicHoursColor);
        std::map<std::string, int> times;
        for (const DrawnText& t : texts) ++times[t.text];
        EXPECT_EQ(times["   0"], 1) << c.name;
        for (const auto& [text, n] : times) EXPECT_LE(n, 1) << c.name << ": \"" << text << "\" drawn " << n << " times";
    }
}

// Numbers of different families keep clear of each other too: a number keeps clear of every
// number already standing in the drawing, whatever its family. The dials that showed French 17
// over Italian 23, Babylonian 9 over French 6 on a roof at Oslo, French 7-11 on temporal I-V at
// Nairobi, temporal III over Italian 12.
TEST(NumberedLineExamples, NumbersOfDifferentFamiliesKeepClearOfEachOther) {
    const struct {
        const char* name;
        int type;
        double latitude, longitude;
        int zone;
        double declination, inclination;
        void (*lines)(DialData&);
    } cases[] = {
        {"south wall 45 N, Italian", 0, 45, 0, 0, 0, 90, [](DialData& d) { d.OreItaliche = 1; }},
        {"horizontal 45 N, Italian", 1, 45, 0, 0, 0, 0, [](DialData& d) { d.OreItaliche = 1; }},
        {"roof at Oslo, Babylonian", 11, 59.91, -10.75, 1, 20, 40,
         [](DialData& d) {
             d.OreBabilonesi = 1;
             d.Orizzonte = 1;
         }},
        {"wall at Nairobi facing south-east, temporal", 0, -1.29, -36.82, 3, -40, 90,
         [](DialData& d) { d.OreTemporali = 1; }},
        {"shepherd's dial by days 45 N, Babylonian", 14, 45, 0, 0, 0, 90, [](DialData& d) { d.OreBabilonesi = 1; }},
        {"shepherd's dial by days 45 S, Babylonian", 14, -45, 0, 0, 0, 90, [](DialData& d) { d.OreBabilonesi = 1; }},
        {"type 7 at 45 N, Italian and temporal", 7, 45, 0, 0, 0, 0,
         [](DialData& d) {
             d.OreItaliche = 1;
             d.OreTemporali = 1;
         }},
        // Numbers side by side with no room between them read as one: "2213", "1595" down the
        // left edge.
        {"shepherd's dial 33.45 S, Italian, Babylonian and azimuth", 13, -33.45, 0, 0, 0, 90,
         [](DialData& d) { d.OreItaliche = d.OreBabilonesi = d.LineeAzimut = 1; }},
        // Italian 23 stood on the month 12.
        {"shepherd's dial by days 23.44 S, Italian", 14, -23.44, 0, 0, 0, 90,
         [](DialData& d) {
             d.OreFrancesi = 0;
             d.OreItaliche = 1;
         }},
        // The elevation numbers stood over Italian 12, 13, 15, 16 and the others' numbers, and a
        // number moved clear of them onto the dates' captions ("14" over "1/10", "18" over "31/12").
        {"single thread 10 S, every family", 12, -10, 0, 0, 0, 90,
         [](DialData& d) {
             d.OreItaliche = d.OreBabilonesi = d.OreCrepuscolari = d.OreTemporali = 1;
             d.LineeAzimut = d.LineeAltezza = 1;
             d.Eclittiche1 = d.Eclittiche2 = 1;  // the ascendant lines' glyphs label no number
         }},
    };
    for (const auto& c : cases) {
        const std::unique_ptr<DialData> dial = qtest::TestDial(c.type)
                                                   .Latitude(c.latitude)
                                                   .Longitude(c.longitude)
                                                   .Zone(c.zone)
                                                   .Wall(c.declination, c.inclination)
                                                   .With([&](DialData& d) {
                                                       d.Lemniscata_12 = d.Lemniscata_tutte = 0;
                                                       d.OreItaliche = d.OreBabilonesi = 0;
                                                       d.OreCrepuscolari = d.OreTemporali = 0;
                                                       d.OreFrancesi = 1;
                                                       c.lines(d);
                                                   })
                                                   .Defined();
        LineStyleSettings styles = DefaultClipboardSettings();
        std::int32_t LineStyleSettings::*const families[] = {
            &LineStyleSettings::FrenchHoursColor, &LineStyleSettings::ItalicHoursColor,
            &LineStyleSettings::BabilonicHoursColor, &LineStyleSettings::TemporalHoursColor,
            &LineStyleSettings::TwilightHoursColor,
            &LineStyleSettings::DayLinesColor};  // and the months of the shepherd's dials by days, the dates
        TextCanvas canvas(RenderedExtent(*dial), 2540.0 / 96);
        for (std::size_t f = 0; f < std::size(families); ++f) {
            styles.*families[f] = static_cast<std::int32_t>(0x1000B0 + f);
            canvas.colours.push_back(static_cast<qcanvas::ColorRef>(0x1000B0 + f));
        }
        DrawAsRendered(canvas, *dial, styles);
        const std::vector<DrawnText>& texts = canvas.texts;
        EXPECT_GT(texts.size(), 10u) << c.name;
        for (std::size_t i = 0; i < texts.size(); ++i)
            for (std::size_t k = 0; k < i; ++k)
                EXPECT_FALSE(Covers(qcanvas::Apart(texts[i].shown), texts[k].shown))
                    << c.name << ": \"" << texts[i].text << "\" covers \"" << texts[k].text
                    << "\" or stands less than a quarter of its height from it";
    }
}

// A number stands by its own line: within 3 text heights of the line's part drawn in the window,
// or it is left out. The horizontal dial at 10 N strung its azimuth numbers into one run under
// the foot ("-20" 9.7 text heights from its line); the shepherd's dial at 33.45 S pushed Italian
// 21-23 down the window's left edge ("23" 11.6 text heights below its line); the shepherd's dial by
// days at 23.44 S kept the " 0" of its Italian and Babylonian hours readable where it stood, by no
// line: its line's own end lies off the part drawn.
double DistanceToLine(const Rect& text, const std::vector<std::pair<Point, Point>>& inside) {
    double best = 1e300;
    for (const auto& [a, b] : inside)
        for (int k = 0; k <= 100; ++k) {
            const double x = a.x + k / 100.0 * (b.x - a.x), y = a.y + k / 100.0 * (b.y - a.y);
            const double dx = x < text.left ? text.left - x : x > text.right ? x - text.right : 0;
            const double dy = y < text.bottom ? text.bottom - y : y > text.top ? y - text.top : 0;
            best = std::min(best, std::hypot(dx, dy));
        }
    return best;
}

TEST(NumberedLineExamples, ANumberStandsByItsOwnLine) {
    const struct {
        const char* name;
        int type;
        double latitude, declination, inclination;
        void (*lines)(DialData&);
    } cases[] = {
        {"horizontal 10 N, azimuth", 1, 10, 0, 0, [](DialData& d) { d.LineeAzimut = 1; }},
        {"horizontal 20 S, azimuth", 1, -20, 0, 0, [](DialData& d) { d.LineeAzimut = 1; }},
        {"type 7 at 10 N, azimuth", 7, 10, 0, 0, [](DialData& d) { d.LineeAzimut = 1; }},
        {"shepherd's dial 33.45 S, Italian", 13, -33.45, 0, 90, OnlyItalian},
        {"shepherd's dial 33.45 N, Italian", 13, 33.45, 0, 90, OnlyItalian},
        {"shepherd's dial by days 45 N, Babylonian", 14, 45, 0, 90, OnlyBabylonian},
        // The " 0" whose line's own end lies off its drawn part stood 8.3 text heights from it.
        {"shepherd's dial by days 23.44 S, Babylonian", 14, -23.44, 0, 90, OnlyBabylonian},
        {"shepherd's dial by days 23.44 S, Italian", 14, -23.44, 0, 90, OnlyItalian},
    };
    for (const auto& c : cases) {
        const std::unique_ptr<DialData> dial = DialWithOnly(c.type, c.latitude, c.declination, c.inclination, c.lines);
        LineCanvas canvas(RenderedExtent(*dial), 2540.0 / 96);
        DrawAsRendered(canvas, *dial, Styles());
        int numbers = 0;
        for (const LineCanvas::Line& line : canvas.Lines())
            for (const LineCanvas::Number& n : line.numbers) {
                ++numbers;
                const double height = n.shown.top - n.shown.bottom;
                EXPECT_LE(DistanceToLine(n.shown, line.inside), 3 * height)
                    << c.name << ": \"" << n.text << "\" stands " << DistanceToLine(n.shown, line.inside) / height
                    << " text heights from its line";
            }
        EXPECT_GT(numbers, 3) << c.name;
    }
}

}  // namespace
}  // namespace qrender::test

namespace qrender::test {
namespace {

// The numbers keep off the drawn style and its foot as off a text: on the roof at Oslo the style
// stood over Babylonian "10", on the horizontal dial at 10 N the azimuth numbers about the foot
// lay on it and on the style, on the polar dial at 60 N the style covered the "1" of Italian "15",
// and the thread of the single-thread dial ran through its numbers.
class StyleCanvas : public qcanvas::RecordingCanvas {
public:
    using RecordingCanvas::RecordingCanvas;
    static constexpr qcanvas::ColorRef kStyle = 0x1000C1, kDates = 0x1000C2;
    std::vector<std::pair<Point, Point>> style;
    std::vector<Rect> feet;  // y growing upward
    std::vector<DrawnText> numbers;
    int halfWidth = 0;

    void SetPen(const qcanvas::Pen& pen) override {
        RecordingCanvas::SetPen(pen);
        gnomon_ = pen.color == kStyle && pen.style == qcanvas::PenStyle::Solid;
        if (gnomon_) halfWidth = pen.width / 2;
    }
    void SetTextColor(qcanvas::ColorRef c) override {
        RecordingCanvas::SetTextColor(c);
        colour_ = c;
    }
    void MoveTo(Point p) override {
        RecordingCanvas::MoveTo(p);
        at_ = p;
    }
    void LineTo(Point p) override {
        RecordingCanvas::LineTo(p);
        if (gnomon_) style.emplace_back(at_, p);
        at_ = p;
    }
    void Ellipse(const Rect& r) override {
        RecordingCanvas::Ellipse(r);
        if (gnomon_)
            feet.push_back(Rect{std::min(r.left, r.right), std::max(r.top, r.bottom), std::max(r.left, r.right),
                                std::min(r.top, r.bottom)});
    }
    void DrawText(std::string_view text, const Rect& box, unsigned flags) override {
        RecordingCanvas::DrawText(text, box, flags);
        if (colour_ == kDates || text.find_first_not_of(' ') == std::string_view::npos) return;
        const qcanvas::Extent size = MeasureText(text);
        const int left = (flags & qcanvas::kTextCenter) ? (box.left + box.right) / 2 - size.cx / 2 : box.left;
        const std::size_t blanks = std::min(text.find_first_not_of(' '), text.size());
        numbers.push_back(DrawnText{std::string(text),
                                    Rect{left + MeasureText(text.substr(0, blanks)).cx, box.top, left + size.cx,
                                         box.top - size.cy},
                                    {}, left});
    }

private:
    bool gnomon_ = false;
    qcanvas::ColorRef colour_ = 0;
    Point at_;
};

// The distance from a text's rectangle (y growing upward) to a segment.
double SegmentToText(const Rect& text, Point a, Point b) {
    struct Box {
        double left, top, right, bottom;
    };
    return qcanvas::detail::SegmentToBox(Box{static_cast<double>(text.left), static_cast<double>(text.bottom),
                                             static_cast<double>(text.right), static_cast<double>(text.top)},
                                         a.x, a.y, b.x, b.y);
}

TEST(NumberedLineExamples, NumbersKeepOffTheStyleAndItsFoot) {
    const auto every = [](DialData& d) {
        d.OreFrancesi = d.OreItaliche = d.OreBabilonesi = d.OreCrepuscolari = d.OreTemporali = 1;
        d.LineeAzimut = d.LineeAltezza = 1;
    };
    const struct {
        const char* name;
        int type;
        double latitude, longitude;
        int zone;
        double declination, inclination;
        int width;  // of the picture, pixels
        std::function<void(DialData&)> lines;
    } cases[] = {
        {"roof at Oslo, Babylonian", 11, 59.91, -10.75, 1, 20, 40, 700,
         [](DialData& d) {
             d.OreBabilonesi = 1;
             d.Orizzonte = 1;
         }},
        {"horizontal 10 N, azimuth", 1, 10, 0, 0, 0, 0, 1000, [](DialData& d) { d.LineeAzimut = 1; }},
        {"polar 60 N, Italian and French", 2, 60, 0, 0, 0, 90, 700,
         [](DialData& d) { d.OreFrancesi = d.OreItaliche = 1; }},
        {"polar 60 S, Italian and French", 2, -60, 0, 0, 180, 90, 700,
         [](DialData& d) { d.OreFrancesi = d.OreItaliche = 1; }},
        {"single thread 10 S, every family", 12, -10, 0, 0, 0, 90, 700, every},
    };
    for (const auto& c : cases) {
        const std::unique_ptr<DialData> dial = qtest::TestDial(c.type)
                                                   .Latitude(c.latitude)
                                                   .Longitude(c.longitude)
                                                   .Zone(c.zone)
                                                   .Wall(c.declination, c.inclination)
                                                   .With([&](DialData& d) {
                                                       d.Lemniscata_12 = d.Lemniscata_tutte = 0;
                                                       d.OreFrancesi = d.OreItaliche = d.OreBabilonesi = 0;
                                                       d.OreCrepuscolari = d.OreTemporali = 0;
                                                       c.lines(d);
                                                   })
                                                   .Defined();
        LineStyleSettings styles = DefaultClipboardSettings();
        styles.GnomonColor = static_cast<std::int32_t>(StyleCanvas::kStyle);
        styles.DayLinesColor = static_cast<std::int32_t>(StyleCanvas::kDates);
        const WindowDrawing drawing = WindowDrawingOf(*dial, c.width);
        StyleCanvas canvas(drawing.extent, drawing.unitsPerPixel);
        DrawAsWindow(canvas, *dial, styles, drawing);
        ASSERT_FALSE(canvas.style.empty()) << c.name;
        EXPECT_GT(canvas.numbers.size(), 5u) << c.name;
        for (const DrawnText& n : canvas.numbers) {
            for (const auto& [a, b] : canvas.style)
                EXPECT_GT(SegmentToText(n.shown, a, b), canvas.halfWidth) << c.name << ": \"" << n.text << "\" on the style";
            for (const Rect& foot : canvas.feet)
                EXPECT_FALSE(Covers(n.shown, foot)) << c.name << ": \"" << n.text << "\" on the style's foot";
        }
    }
}

}  // namespace
}  // namespace qrender::test

namespace qrender::test {
namespace {

// On the equatorial faces each number stands by its own line: no drawn line of its colour (the
// half-hour lines too) lies nearer it than its own by more than a quarter of its height, and its
// own lies within three heights of it. Hung below the inner ends of their rays, the numbers
// stood at the next line's end: "6" at 5:30's, "17" at 16:30's at 45 N with half hours.
class RayCanvas : public qcanvas::RecordingCanvas {
public:
    using RecordingCanvas::RecordingCanvas;
    struct Line {
        qcanvas::ColorRef colour;
        std::vector<std::pair<Point, Point>> segments;
        std::vector<DrawnText> numbers;
    };
    std::vector<Line> lines;
    std::vector<qcanvas::ColorRef> colours;
    bool drawnParts = false;  // keep only the segments' parts inside the clip in force
    struct Stroke {
        qcanvas::ColorRef colour;
        Point a, b;
    };
    std::vector<Stroke> strokes;  // with `keepStrokes`, every segment drawn but in black
    bool keepStrokes = false;

    void SetPen(const qcanvas::Pen& pen) override {
        RecordingCanvas::SetPen(pen);
        current_ = std::find(colours.begin(), colours.end(), pen.color) != colours.end() ? &lines.emplace_back() : nullptr;
        if (current_) current_->colour = pen.color;
    }
    void SetClip(const std::optional<Rect>& clip) override {
        RecordingCanvas::SetClip(clip);
        clip_ = clip;
    }
    void MoveTo(Point p) override {
        RecordingCanvas::MoveTo(p);
        at_ = p;
    }
    void Polyline(const std::vector<Point>& points) override {
        RecordingCanvas::Polyline(points);
        for (std::size_t k = 1; k < points.size(); ++k) Keep(points[k - 1], points[k]);
    }
    void LineTo(Point p) override {
        RecordingCanvas::LineTo(p);
        Keep(at_, p);
        if (current_ && drawnParts && clip_) {
            if (const auto part = ShownPart(*clip_, at_, p)) current_->segments.push_back(*part);
        } else if (current_) {
            current_->segments.emplace_back(at_, p);
        }
        at_ = p;
    }
    void DrawText(std::string_view text, const Rect& box, unsigned flags) override {
        RecordingCanvas::DrawText(text, box, flags);
        if (!current_) return;
        const qcanvas::Extent size = MeasureText(text);
        const int left = (flags & qcanvas::kTextCenter) ? (box.left + box.right) / 2 - size.cx / 2 : box.left;
        const std::size_t blanks = std::min(text.find_first_not_of(' '), text.size());
        current_->numbers.push_back(DrawnText{
            std::string(text), Rect{left + MeasureText(text.substr(0, blanks)).cx, box.top, left + size.cx, box.top - size.cy},
            {}, left});
    }

private:
    void Keep(Point a, Point b) {
        if (!keepStrokes || CurrentPen().color == 0 || CurrentPen().style == qcanvas::PenStyle::Null) return;
        if (!clip_) strokes.push_back(Stroke{CurrentPen().color, a, b});
        else if (const auto part = ShownPart(*clip_, a, b)) strokes.push_back(Stroke{CurrentPen().color, part->first, part->second});
    }
    // Lines are kept in a vector that grows: the current one is its last.
    Line* current_ = nullptr;
    std::optional<Rect> clip_;
    Point at_;
};

double ToLine(const Rect& text, const std::vector<std::pair<Point, Point>>& segments) {
    double d = 1e300;
    for (const auto& [a, b] : segments) d = std::min(d, SegmentToText(text, a, b));
    return d;
}

TEST(NumberedLineExamples, EquatorialNumbersStandByTheirOwnLines) {
    const auto half = [](DialData& d) {
        d.OreFrancesi = 1;
        d.Mezzore = 1;
    };
    const auto singapore = [](DialData& d) {
        d.OreFrancesi = 1;
        d.Mezzore = 1;
        d.YMin = -81;
        d.YMax = 81;
        d.Orizzonte = 1;
    };
    const auto frenchItalian = [](DialData& d) { d.OreFrancesi = d.OreItaliche = 1; };
    const struct {
        const char* name;
        int type;
        double latitude, longitude;
        int zone;
        std::function<void(DialData&)> lines;
    } cases[] = {
        {"north face 45 N, half hours", 3, 45, 0, 0, half},
        {"south face 45 S, half hours", 4, -45, 0, 0, half},
        {"south face at Singapore, half hours", 4, 1.35, -103.82, 8, singapore},
        {"north face at Singapore's mirror, half hours", 3, -1.35, -103.82, 8, singapore},
        {"north face 60 N, French and Italian", 3, 60, 0, 0, frenchItalian},
        {"south face 60 S, French and Italian", 4, -60, 0, 0, frenchItalian},
    };
    for (const auto& c : cases) {
        const std::unique_ptr<DialData> dial = qtest::TestDial(c.type)
                                                   .Latitude(c.latitude)
                                                   .Longitude(c.longitude)
                                                   .Zone(c.zone)
                                                   .With([&](DialData& d) {
                                                       d.Lemniscata_12 = d.Lemniscata_tutte = 0;
                                                       d.OreFrancesi = d.OreItaliche = d.OreBabilonesi = 0;
                                                       d.OreCrepuscolari = d.OreTemporali = 0;
                                                       c.lines(d);
                                                   })
                                                   .Defined();
        LineStyleSettings styles = DefaultClipboardSettings();
        styles.FrenchHoursColor = styles.FrenchHalfHoursColor = 0x1000D1;
        styles.ItalicHoursColor = styles.ItalicHalfHoursColor = 0x1000D2;
        RayCanvas canvas(RenderedExtent(*dial), 2540.0 / 96);
        canvas.colours = {0x1000D1, 0x1000D2};
        DrawAsRendered(canvas, *dial, styles);
        int numbers = 0;
        for (const RayCanvas::Line& line : canvas.lines)
            for (const DrawnText& n : line.numbers) {
                ++numbers;
                const double height = n.shown.top - n.shown.bottom;
                const double own = ToLine(n.shown, line.segments);
                EXPECT_LE(own, 3 * height) << c.name << ": \"" << n.text << "\" " << own / height
                                           << " text heights from its line";
                for (const RayCanvas::Line& other : canvas.lines) {
                    if (&other == &line || other.colour != line.colour || other.segments.empty()) continue;
                    const double there = ToLine(n.shown, other.segments);
                    EXPECT_GE(there + height / 4, own)
                        << c.name << ": \"" << n.text << "\" stands " << own / height << " text heights from its line, "
                        << there / height << " from another";
                }
            }
        EXPECT_GT(numbers, 5) << c.name;
    }
}

}  // namespace
}  // namespace qrender::test

namespace qrender::test {
namespace {

// How a reader takes a number: for the line of its colour nearest it. Its own line's drawn part
// must lie within 3 text heights of it, no other line of its colour (a half-hour line too) nearer
// by more than a quarter of its height, and no two others about as near as its own, where a
// reader could not tell which of three it numbers. Distances in the number's text heights.
// A numeral between two lines (the temporal hours) reads for the space between them, however
// wide: no third line nearer it than the farther of the two by more than a quarter of its height,
// and no third about as near.
struct Nearness {
    double own = 0;        // from its line, or the farther of its two
    double other = 1e300;  // the nearest other line of its colour
    int asNear = 0;        // other lines of its colour within a quarter of a height of its own's distance
    bool between = false;  // a numeral between two lines
    bool crossed = false;  // by a line of another colour (where asked)
    bool Misread() const {
        return between ? other + 0.25 < own || asNear >= 1 : own > 3 || other + 0.25 < own || asNear >= 2;
    }
};

// Whether every point of `a` lies on `b` and every point of `b` on `a`, within `tolerance`: the
// morning and afternoon lines drawn one over the other on the dials of the sun's height.
bool Coincide(const RayCanvas::Line& a, const RayCanvas::Line& b, double tolerance) {
    const auto onto = [tolerance](const RayCanvas::Line& from, const RayCanvas::Line& to) {
        for (const auto& [p, q] : from.segments)
            for (const Point& at : {p, q}) {
                const Rect dot{at.x, at.y, at.x, at.y};
                if (ToLine(dot, to.segments) > tolerance) return false;
            }
        return true;
    };
    return onto(a, b) && onto(b, a);
}

// `partner`: the line before, for a numeral between the two. A line drawn over its own or its
// partner is read as that line.
Nearness NearnessOf(const RayCanvas& canvas, const RayCanvas::Line& line, const DrawnText& n,
                    const RayCanvas::Line* partner = nullptr) {
    const double height = n.shown.top - n.shown.bottom;
    Nearness reading;
    reading.own = ToLine(n.shown, line.segments) / height;
    if (partner && !partner->segments.empty()) {
        reading.between = true;
        reading.own = std::max(reading.own, ToLine(n.shown, partner->segments) / height);
    }
    for (const RayCanvas::Line& other : canvas.lines) {
        if (&other == &line || &other == partner || other.colour != line.colour || other.segments.empty()) continue;
        const double there = ToLine(n.shown, other.segments) / height;
        if (there <= reading.own + 0.25 &&
            (Coincide(other, line, height / 10) || (partner && Coincide(other, *partner, height / 10))))
            continue;
        reading.other = std::min(reading.other, there);
        if (there <= reading.own + 0.25) ++reading.asNear;
    }
    return reading;
}

// Each family's lines in a colour of their own (the half-hour lines in their whole lines' colour;
// the azimuth lines in the Babylonian one), as the window draws them.
constexpr qcanvas::ColorRef kFrenchColour = 0x1000E1, kItalianColour = 0x1000E2, kBabylonianColour = 0x1000E3,
                            kTemporalColour = 0x1000E4;

// Reads every number the window draws on `dial` by a line (not by a point) against the drawn
// parts of the lines of its colour.
void ReadNumbers(const DialData& dial,
                 const std::function<void(const RayCanvas::Line&, const DrawnText&, const Nearness&)>& read,
                 bool crossings = false) {
    LineStyleSettings styles = DefaultClipboardSettings();
    styles.FrenchHoursColor = styles.FrenchHalfHoursColor = kFrenchColour;
    styles.ItalicHoursColor = styles.ItalicHalfHoursColor = kItalianColour;
    styles.BabilonicHoursColor = styles.BabilonicHalfHoursColor = kBabylonianColour;
    styles.TemporalHoursColor = styles.TemporalHalfHoursColor = kTemporalColour;
    RayCanvas canvas(RenderedExtent(dial), 2540.0 / 96);
    canvas.colours = {kFrenchColour, kItalianColour, kBabylonianColour, kTemporalColour};
    canvas.drawnParts = true;
    canvas.keepStrokes = crossings;
    DrawAsRendered(canvas, dial, styles);
    const auto crossed = [&canvas](const RayCanvas::Line& line, const DrawnText& n) {
        return std::any_of(canvas.strokes.begin(), canvas.strokes.end(), [&](const RayCanvas::Stroke& s) {
            return s.colour != line.colour && SegmentToText(n.shown, s.a, s.b) == 0;
        });
    };
    // The temporal numerals stand between their line and the line before it.
    const RayCanvas::Line* before = nullptr;
    for (const RayCanvas::Line& line : canvas.lines) {
        const RayCanvas::Line* partner = line.colour == kTemporalColour && before && before->colour == line.colour
                                             ? before
                                             : nullptr;
        for (const DrawnText& n : line.numbers)
            if (!line.segments.empty()) {
                Nearness reading = NearnessOf(canvas, line, n, partner);
                reading.crossed = crossings && crossed(line, n);
                read(line, n, reading);
            }
        before = &line;
    }
}

// On the inclined roofs the hour lines leave the summer curve close and nearly parallel: hung
// below its line's end, a number stood on the next line ("14" to "17" on the roof at 20 S facing
// 45, Italian 19 to 23 beside them). It stands on its own line carried on past its end.
TEST(NumberedLineExamples, RoofNumbersStandByTheirOwnLines) {
    const struct {
        const char* name;
        double latitude, declination;
        void (*lines)(DialData&);
    } cases[] = {
        {"roof 20 S facing 45, French", -20, 45, OnlyFrench},
        {"roof 20 S facing 45, Italian", -20, 45, OnlyItalian},
        {"roof 20 S facing 45, Babylonian", -20, 45, OnlyBabylonian},
        {"roof 20 N facing 135, French", 20, 135, OnlyFrench},
        {"roof 20 N facing 135, Italian", 20, 135, OnlyItalian},
        {"roof 20 S facing 90, Italian", -20, 90, OnlyItalian},
        {"roof 45 N facing 90, French", 45, 90, OnlyFrench},
        {"roof 20 N facing -120, Italian", 20, -120, OnlyItalian},
    };
    for (const auto& c : cases) {
        const std::unique_ptr<DialData> dial = DialWithOnly(11, c.latitude, c.declination, 40, c.lines);
        int numbers = 0;
        ReadNumbers(*dial, [&](const RayCanvas::Line&, const DrawnText& n, const Nearness& reading) {
            ++numbers;
            EXPECT_FALSE(reading.Misread()) << c.name << ": \"" << n.text << "\" stands " << reading.own
                                            << " text heights from its line, " << reading.other << " from another, "
                                            << reading.asNear << " others about as near";
        });
        EXPECT_GT(numbers, 5) << c.name;
    }
}

// Where a family's lines leave their numbers' places close together (the walls facing east or
// west, the tropics, the horizontal sky maps, the azimuth lines about the foot), a number hung
// below its line's end stood by the next line of its colour ("6", "7" and Italian "11"-"13" on
// the wall at 20 N facing -120). It stands on its own line carried on past that end, or else at
// its line's other end, where the lines have spread apart, or else beside its line where no
// other line of its colour lies nearer it or crosses it; moved clear of other numbers, beside
// its line near its place where it reads.
TEST(NumberedLineExamples, NumbersWhereLinesCrowdStandByTheirOwnLines) {
    const struct {
        int type;
        double latitude, declination;
        const char* families;  // as the survey names them
    } cases[] = {
        {0, 20, -120, "french+italian"}, {0, -20, -120, "french+italian"}, {0, -10, 45, "french+italian"},
        {0, 20, 90, "babylonian"},       {0, -20, 90, "babylonian"},       {7, -20, 0, "babylonian"},
        {7, -45, 0, "french"},           {11, 60, 90, "babylonian"},
        // The azimuth lines, rays from the foot, left their numbers in a knot about it.
        {11, -10, 45, "azimuth"},        {8, -10, 0, "azimuth"},           {7, 5, 0, "azimuth"},
        {9, 20, 0, "azimuth"},           {10, 5, 0, "azimuth"},
        // Neither end reads: beside the line ("-40" to "60" below the short rays of the
        // vertical sky map at the equator, in a knot at the lowest point of the summer curve).
        {9, 0, 0, "azimuth"},            {8, 5, 0, "azimuth"},             {7, 60, 0, "italian"},
        {11, -10, 90, "azimuth"},        {0, 0, -120, "french+italian"},   {0, 5, 90, "french+italian"},
        // Moved by its line clear of the others, a number stood where it read for the next line
        // of its colour (French "14" to "17" on the roof at 60 S facing 90, each by the next line): it
        // stands beside its own line near its place, where one reads.
        {11, -60, 90, "french+italian"}, {11, 60, 90, "french+italian"}, {11, -60, 45, "french+italian"},
        {7, -20, 0, "french+italian"},   {0, 45, -120, "french+italian"}, {0, -45, -120, "french+italian"},
        {11, 45, -120, "french+azimuth"},
    };
    const auto families = qtest::SurveyFamilies();
    for (const auto& c : cases) {
        const auto on = std::find_if(families.begin(), families.end(),
                                     [&c](const auto& f) { return std::string(f.first) == c.families; });
        ASSERT_NE(on, families.end()) << c.families;
        const auto dial =
            qtest::TestDial(c.type).Latitude(c.latitude).Wall(c.declination, c.type == 11 ? 40 : 90).With(on->second).Defined();
        const std::string name = qtext::Format("type %d at %g facing %g, %s", c.type, c.latitude, c.declination,
                                               c.families);
        int numbers = 0;
        ReadNumbers(*dial, [&](const RayCanvas::Line&, const DrawnText& n, const Nearness& reading) {
            ++numbers;
            EXPECT_FALSE(reading.Misread()) << name << ": \"" << n.text << "\" stands " << reading.own
                                            << " text heights from its line, " << reading.other << " from another, "
                                            << reading.asNear << " others about as near";
        });
        EXPECT_GT(numbers, 5) << name;
    }
}

// The numbers of every dial type over latitudes, planes and families, each read against the lines
// of its colour as the window draws them: run by hand with --gtest_also_run_disabled_tests
// (QUADRELIO_GRID_TYPES=0,1,... chooses the types). Prints each number a reader would take for
// another line's, and how many.
TEST(NumberedLinesGrid, DISABLED_NumbersStandByTheirOwnLines) {
    const auto families = qtest::SurveyFamilies();
    const auto familyOf = [](qcanvas::ColorRef c, const DialData& d) {
        return c == kFrenchColour ? "French" : c == kItalianColour ? "Italian" : c == kTemporalColour ? "temporal"
               : d.LineeAzimut                                   ? "azimuth"
                                                                 : "Babylonian";
    };
    const std::vector<int> types = qtest::SurveyTypes();
    int dials = 0, numbers = 0, misread = 0, far = 0, nearer = 0, crowded = 0, crossedByOthers = 0, crossedSigned = 0;
    std::map<std::string, int> misreadIn;  // by family
    for (const int type : types)
        for (const double latitude : {60.0, 45.0, 20.0, 5.0, 0.0, -10.0, -20.0, -45.0, -60.0})
            for (const double declination : type == 0 || type == 11 ? std::vector<double>{0, 45, 90, -120, 180}
                                                                    : std::vector<double>{0})
                for (const auto& [name, on] : families) {
                    const auto dial = qtest::TestDial(type)
                                          .Latitude(latitude)
                                          .Wall(declination, type == 11 ? 40 : 90)
                                          .With(on)
                                          .Defined();
                    ++dials;
                    ReadNumbers(*dial, [&](const RayCanvas::Line& line, const DrawnText& n, const Nearness& reading) {
                        ++numbers;
                        crossedByOthers += reading.crossed;
                        crossedSigned += reading.crossed && n.text.find('-') != std::string::npos;
                        if (!reading.Misread()) return;
                        ++misread;
                        ++misreadIn[familyOf(line.colour, *dial)];
                        far += reading.own > 3;
                        nearer += reading.other + 0.25 < reading.own;
                        crowded += reading.asNear >= 2;
                        std::printf("type %d latitude %g declination %g %s: %s \"%s\" own %.2f other %.2f "
                                    "(%d as near)\n",
                                    type, latitude, declination, name, familyOf(line.colour, *dial), n.text.c_str(),
                                    reading.own, reading.other, reading.asNear);
                    }, true);
                }
    std::printf("%d dials, %d numbers by lines, %d misread: %d far from their lines, %d nearer another, "
                "%d among three;",
                dials, numbers, misread, far, nearer, crowded);
    for (const auto& [family, count] : misreadIn) std::printf(" %s %d", family.c_str(), count);
    std::printf("; %d crossed by a line of another colour (%d of them signed)\n", crossedByOthers, crossedSigned);
}

}  // namespace
}  // namespace qrender::test
