// The hour numbers of the live dial: every whole hour line drawn within the window the saver
// clips its lines with (the clip rectangle in force, else the saver's window; the shepherd's
// dials: the dial window their labels keep to) carries its number there, over every type, both
// hemispheres with the tropics in small steps, walls and roofs facing every way, French, Italian
// and Babylonian hours; and a dial and its mirror image (the other hemisphere, the plane turned
// to 180 - D) number as many lines. The paint's log is read as a user sees the picture: which
// pen draws, which segments reach the window, where each number's box stands.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "dial/LitTest.h"
#include "document/ProjectFile.h"
#include "platform/canvas/FreePlace.h"
#include "platform/canvas/RecordingCanvas.h"
#include "saver/LivePainter.h"
#include "platform/text/Format.h"
#include "render/Mapping.h"
#include "saver/SaverClock.h"
#include "saver/SaverLoader.h"

namespace qsaver {
namespace {

using qrender::TruncToInt;

constexpr int kW = 900, kH = 600;  // u = 3, v = 2
constexpr long long u = kW / 300, v = kH / 300;

enum class Hours { French, Italian, Babylonian, Temporal };

struct Dial {
    int type = 0;
    double latitude = 0;
    double declination = 0;
    double inclination = 90;
};

std::string Describe(const Dial& c) {
    return "type " + std::to_string(c.type) + " latitude " + std::to_string(c.latitude) + " declination " +
           std::to_string(c.declination) + " inclination " + std::to_string(c.inclination);
}

// A dial of the new project's defaults but for its type, place and plane; `window`: the new
// project's, or one as high above the foot as below it, which the dial's mirror image in the
// other hemisphere also fills (a horizontal dial's lines turn upside down).
enum class Window { New, Symmetric };

std::unique_ptr<DialData> Computed(const Dial& c, Window window) {
    DialParameters p = DefaultParameters();
    p.DialType = DialKindOf(c.type);
    p.Latitude = c.latitude;
    p.Declination = c.declination;
    p.Inclination = c.inclination;
    if (window == Window::Symmetric) p.YMin = -p.YMax;
    p.Lemniscata_12 = 0;  // the lemniscate is drawn with the French pen
    p.Equinozi = p.Solstizi = p.Altre = 0;
    auto d = std::make_unique<DialData>();
    EXPECT_EQ(LoadProjectBytes(qdl::EncodeProject(p), *d), LoadOutcome::Read);
    return d;
}

// Window pixels, edges included.
struct Pixels {
    long double left = 0, top = 0, right = -1, bottom = -1;
    bool Contains(long double x, long double y) const { return left <= x && x <= right && top <= y && y <= bottom; }
    // Whether the segment from a to b reaches the rectangle: their boxes meet and the corners do
    // not all lie strictly on one side of the segment's line.
    bool Reaches(long double ax, long double ay, long double bx, long double by) const {
        if (std::max(ax, bx) < left || std::min(ax, bx) > right || std::max(ay, by) < top || std::min(ay, by) > bottom)
            return false;
        const auto side = [&](long double x, long double y) { return (bx - ax) * (y - ay) - (by - ay) * (x - ax); };
        const long double s[4] = {side(left, top), side(right, top), side(left, bottom), side(right, bottom)};
        return !std::all_of(s, s + 4, [](long double k) { return k > 0; }) &&
               !std::all_of(s, s + 4, [](long double k) { return k < 0; });
    }
};

const Pixels kClient{0, 0, kW - 1, kH - 1};

// The pixels a clip rectangle of the log keeps: from its lower edges up to, not including, its
// upper ones, within the window.
Pixels ClipPixels(long long l, long long t, long long r, long long b) {
    return Pixels{static_cast<long double>(std::max(0LL, std::min(l, r))),
                  static_cast<long double>(std::max(0LL, std::min(-t, -b))),
                  static_cast<long double>(std::min<long long>(kW, std::max(l, r)) - 1),
                  static_cast<long double>(std::min<long long>(kH, std::max(-t, -b)) - 1)};
}

// A number as drawn: its text and the pixels the text covers, from left, top up to, not
// including, right, bottom.
struct Drawn {
    std::string text;
    long long left = 0, top = 0, right = 0, bottom = 0;
    bool Covers(const Drawn& o) const { return left < o.right && o.left < right && top < o.bottom && o.top < bottom; }
    double refX = 0, refY = 0;  // the point the text hangs from, as its box is laid out
};

struct Numbering {
    int drawn = 0;       // whole lines with more than a point drawn within the window
    int numbers = 0;     // numbers drawn
    int unnumbered = 0;  // whole lines drawn without a number (no clear place near them)
    std::vector<Drawn> boxes;
    std::vector<std::string> faults;
    double footX = 0, footY = 0;  // the foot of the style in the window
};

// A segment drawn, in window pixels.
struct Segment {
    long long x0 = 0, y0 = 0, x1 = 0, y1 = 0;
};

// How far a text's pixels lie from a segment: nothing where they meet, else the least of the
// ends' distances to the box and the box's corners' distances to the segment.
double Distance(const Drawn& b, const Segment& s) {
    const double l = static_cast<double>(b.left), t = static_cast<double>(b.top);
    const double r = static_cast<double>(b.right), bt = static_cast<double>(b.bottom);
    const double ax = static_cast<double>(s.x0), ay = static_cast<double>(s.y0);
    const double cx = static_cast<double>(s.x1), cy = static_cast<double>(s.y1);
    const auto toBox = [&](double x, double y) {
        return std::hypot(x < l ? l - x : x > r ? x - r : 0.0, y < t ? t - y : y > bt ? y - bt : 0.0);
    };
    const auto toSegment = [&](double x, double y) {
        const double vx = cx - ax, vy = cy - ay, length2 = vx * vx + vy * vy;
        const double k = length2 > 0 ? std::clamp(((x - ax) * vx + (y - ay) * vy) / length2, 0.0, 1.0) : 0.0;
        return std::hypot(x - (ax + k * vx), y - (ay + k * vy));
    };
    // Where the segment crosses the box, sampled finely enough for pixels.
    const int steps = static_cast<int>(std::hypot(cx - ax, cy - ay)) + 1;
    for (int i = 0; i <= steps; ++i)
        if (toBox(ax + (cx - ax) * i / steps, ay + (cy - ay) * i / steps) == 0) return 0;
    double d = std::min(toBox(ax, ay), toBox(cx, cy));
    for (const auto& [x, y] : {std::pair{l, t}, std::pair{r, t}, std::pair{l, bt}, std::pair{r, bt}})
        d = std::min(d, toSegment(x, y));
    return d;
}

// The part of the segment from a to b within the pixels, as two rounded pixels; none when it
// misses them.
bool DrawnWithin(const Pixels& w, long double ax, long double ay, long double bx, long double by, long long& x0,
                 long long& y0, long long& x1, long long& y1) {
    long double t0 = 0, t1 = 1;
    const long double dx = bx - ax, dy = by - ay;
    const long double p[4] = {-dx, dx, -dy, dy}, q[4] = {ax - w.left, w.right - ax, ay - w.top, w.bottom - ay};
    for (int i = 0; i < 4; ++i) {
        if (p[i] == 0) {
            if (q[i] < 0) return false;
            continue;
        }
        const long double r = q[i] / p[i];
        if (p[i] < 0) t0 = std::max(t0, r);
        else t1 = std::min(t1, r);
    }
    if (t0 > t1) return false;
    x0 = std::llround(ax + t0 * dx);
    y0 = std::llround(ay + t0 * dy);
    x1 = std::llround(ax + t1 * dx);
    y1 = std::llround(ay + t1 * dy);
    return true;
}

// A text of the log as written in a font `fontHeight` high: its text and its pixels, each
// character half the font's em wide. False when the line writes no text.
bool TextOf(const std::string& line, int fontHeight, Drawn& box) {
    const std::size_t quote = line.find('"'), close = line.find('"', quote + 1);
    const std::size_t origin = line.rfind(" @");
    long long ox = 0, oy = 0;
    if (line.rfind("text ", 0) != 0 || quote == std::string::npos || close == std::string::npos ||
        origin == std::string::npos || std::sscanf(line.c_str() + origin, " @%lld,%lld", &ox, &oy) != 2)
        return false;
    box.text = line.substr(quote + 1, close - quote - 1);
    const int em = fontHeight * 20 / 23;
    box.left = ox;
    box.top = -oy;
    box.right = ox + static_cast<long long>(box.text.size()) * (em / 2);
    box.bottom = -oy + fontHeight;
    return !box.text.empty();
}

// The texts of the caption (title, maker, clock): single lines on their own black box.
std::vector<Drawn> CaptionTexts(const std::string& log);

// Paints the dial with one family of hours on and reads every whole line of it from the log:
// which pen draws, which segments reach the window with more than a point, where each
// number's text lies (its top-left corner as laid out, its size from the font).
Numbering Read(DialData& d, Hours hours, const LiveSun& sun = LiveSun{}, const std::string& title = "") {
    d.OreFrancesi = hours == Hours::French;
    d.OreItaliche = hours == Hours::Italian;
    d.OreBabilonesi = hours == Hours::Babylonian;
    d.OreTemporali = hours == Hours::Temporal;
    qcanvas::RecordingCanvas canvas(qcanvas::Extent{kW, kH}, 1.0);
    PaintLiveDial(canvas, LivePaint{d, sun, title, kW, kH});

    const int type = static_cast<int>(d.DialType);
    const bool shepherd = type == 13 || type == 14, analemmatic = type == 5 || type == 6;
    // South of the equator the ground and the polar plane are their northern twins upside down:
    // the numbers stand above their points.
    const bool above = d.Latitude < 0 && (type == 1 || type == 2 || type == 7 || type == 8);
    const qcanvas::ColorRef colour = hours == Hours::French     ? qcanvas::Rgb(238, 231, 26)
                                     : hours == Hours::Italian  ? qcanvas::Rgb(196, 41, 20)
                                     : hours == Hours::Temporal ? qcanvas::Rgb(20, 20, 190)
                                                                : qcanvas::Rgb(20, 196, 190);
    const std::string wholePen = "pen " + qcanvas::RecordingCanvas::PenName(qcanvas::Pen::Solid(1, colour));
    const SaverFit fit = FitDialToWindow(d, kW, kH);
    Pixels window = kClient;
    if (shepherd)
        window = Pixels{static_cast<long double>(MapDialXToWindow(d.XMin, d, fit)),
                        static_cast<long double>(MapDialYToWindow(d.YMin, d, fit)),
                        static_cast<long double>(MapDialXToWindow(d.XMax, d, fit)),
                        static_cast<long double>(MapDialYToWindow(d.YMax, d, fit))};

    Numbering n;
    n.footX = MapDialXToWindow(0, d, fit);
    n.footY = MapDialYToWindow(0, d, fit);
    const std::vector<Drawn> captions = CaptionTexts(canvas.Text());
    // The whole lines in drawing order: whether each is drawn within the window, and its last
    // segment. The numbers are written after the lines; each is matched to its line by its text.
    struct Line {
        bool drawn = false;
        // Its pixels reach the window only along an edge, a pixel outside: truncated there from
        // the window's edge, or from just outside it, which the pixels cannot tell apart.
        bool onEdge = false;
        std::string last;
        std::vector<Segment> pieces;  // the segments drawn within the window (or along its edge)
    };
    std::vector<Line> lines;
    bool inLine = false, dateLabel = false;
    int fontHeight = 0;
    long long px = 0, py = 0;
    std::istringstream in(canvas.Text());
    for (std::string line; std::getline(in, line);) {
        long long a = 0, b = 0, c = 0, e = 0;
        char face[32] = {};
        if (line.rfind("pen ", 0) == 0) {
            inLine = line == wholePen;
            if (inLine) lines.emplace_back();
        } else if (std::sscanf(line.c_str(), "font \"%31[^\"]\" %lld", face, &a) == 2) {
            fontHeight = static_cast<int>(a);
        } else if (line == "clip none") {
            if (!shepherd) window = kClient;
        } else if (std::sscanf(line.c_str(), "clip %lld,%lld,%lld,%lld", &a, &b, &c, &e) == 4) {
            if (!shepherd) window = ClipPixels(a, b, c, e);
        } else if (std::sscanf(line.c_str(), "moveto %lld,%lld", &a, &b) == 2) {
            px = a;
            py = -b;
        } else if (std::sscanf(line.c_str(), "lineto %lld,%lld", &a, &b) == 2) {
            long long x0 = 0, y0 = 0, x1 = 0, y1 = 0;
            // More than a point of the window, or a line drawn as one point inside it; a line's
            // pixels are truncated, so one a pixel outside an edge runs along that edge.
            const bool dot = px == a && py == -b;
            const Pixels edges{window.left - 1, window.top - 1, window.right + 1, window.bottom + 1};
            long long w0 = 0, z0 = 0, w1 = 0, z1 = 0;
            const bool within = inLine && DrawnWithin(window, px, py, a, -b, w0, z0, w1, z1) && (w0 != w1 || z0 != z1);
            const bool reaches = inLine && DrawnWithin(edges, px, py, a, -b, x0, y0, x1, y1);
            const auto clampX = [&](long long& x) { x = std::clamp<long long>(x, window.left, window.right); };
            const auto clampY = [&](long long& y) { y = std::clamp<long long>(y, window.top, window.bottom); };
            clampX(x0);
            clampX(x1);
            clampY(y0);
            clampY(y1);
            if (reaches && (x0 != x1 || y0 != y1 || dot)) {
                const bool dotWithin = dot && window.left <= a && a <= window.right && window.top <= -b &&
                                       -b <= window.bottom;
                (within || dotWithin ? lines.back().drawn : lines.back().onEdge) = true;
                lines.back().pieces.push_back(Segment{x0, y0, x1, y1});
            }
            px = a;
            py = -b;
            if (inLine) lines.back().last = line;
        } else if (std::sscanf(line.c_str(), "ellipse %lld,%lld,%lld,%lld", &a, &b, &c, &e) == 4) {
            // An analemmatic dial's hour dot, drawn in part within the window.
            if (inLine && a <= window.right && c >= window.left && -b <= window.bottom && -e >= window.top) {
                lines.back().drawn = true;
                const long long x = std::clamp<long long>((a + c) / 2, static_cast<long long>(window.left),
                                                          static_cast<long long>(window.right));
                const long long y = std::clamp<long long>(-(b + e) / 2, static_cast<long long>(window.top),
                                                          static_cast<long long>(window.bottom));
                lines.back().pieces.push_back(Segment{x, y, x, y});
            }
        } else if (line.rfind("textcolor ", 0) == 0) {
            // The date lines' labels (the shepherd's months) are written in their green.
            dateLabel = line == "textcolor #67C414";
        } else if (line.rfind("text ", 0) == 0 && line.find("SINGLELINE") == std::string::npos && !dateLabel) {
            Drawn box;
            // The family's numbers: hours in digits, or the temporal numerals.
            const char* digits = hours == Hours::Temporal ? "IVX" : " 0123456789";
            if (!TextOf(line, fontHeight, box) || box.text.find_first_not_of(digits) != std::string::npos) continue;
            box.refX = analemmatic ? (box.left + box.right) / 2.0 : static_cast<double>(box.left + 2 * u);
            box.refY = analemmatic ? static_cast<double>(box.top - 6 * v + 4 * v / 6)
                       : above     ? static_cast<double>(box.bottom + 3 * u)
                                   : static_cast<double>(box.top - 3 * u);
            ++n.numbers;
            if (box.left < window.left || box.right > window.right + 1 || box.top < window.top ||
                box.bottom > window.bottom + 1)
                n.faults.push_back("number outside the window: " + line);
            for (const Drawn& other : n.boxes)
                if (box.Covers(other)) n.faults.push_back("\"" + box.text + "\" covers \"" + other.text + "\": " + line);
            for (const Drawn& caption : captions)
                if (box.Covers(caption)) n.faults.push_back("under the caption's \"" + caption.text + "\": " + line);
            n.boxes.push_back(box);
        }
    }
    if (hours == Hours::Temporal) {
        for (const Line& l : lines) n.drawn += l.drawn || l.onEdge;
        return n;
    }
    // Every whole line drawn carries one number, its hour; a line not drawn carries none. The
    // analemmatic dials' midnight point (their first record) is numbered 24 where noon's
    // opposite comes round again, never 0.
    const auto hourOf = [&](int record) {
        const std::size_t r = static_cast<std::size_t>(record);
        if (analemmatic) return static_cast<int>(d.FrenchLines[r].Hour);
        if (type == 12) return static_cast<int>(d.MonoFrenchCurves[r].Value);
        const auto& curves = hours == Hours::French    ? d.FrenchCurves
                             : hours == Hours::Italian ? d.ItalianCurves
                                                       : d.BabylonianCurves;
        return static_cast<int>(curves[r].Value);
    };
    for (std::size_t k = analemmatic ? 1 : 0; k < lines.size(); ++k) {
        const std::string text = qtext::Format("%2d", hourOf(static_cast<int>(2 * k)));
        const auto numbers = std::count_if(n.boxes.begin(), n.boxes.end(), [&](const Drawn& b) { return b.text == text; });
        // A line along the edge may go without a number (it lies outside the window in the
        // dial's units); numbered, it counts as drawn.
        if (lines[k].drawn || (lines[k].onEdge && numbers > 0)) {
            ++n.drawn;
            if (numbers == 0) ++n.unnumbered;
            if (numbers > 1) n.faults.push_back(std::to_string(numbers) + " numbers on a line drawn, ending " + lines[k].last);
            // The number stands by its own line: within three text heights of its drawn part.
            for (const Drawn& b : n.boxes) {
                if (b.text != text) continue;
                double nearest = 1e300;
                for (const Segment& s : lines[k].pieces) nearest = std::min(nearest, Distance(b, s));
                if (nearest > 3.0 * static_cast<double>(b.bottom - b.top) + 1)
                    n.faults.push_back("\"" + text + "\" " + std::to_string(nearest / static_cast<double>(b.bottom - b.top)) +
                                       " text heights from its line, ending " + lines[k].last);
            }
        } else if (numbers > 0) {
            // A line that only touches the window's edge (or nothing of it) carries no number.
            n.faults.push_back("a number on a line not drawn, ending " + lines[k].last);
        }
    }
    return n;
}

std::vector<Drawn> CaptionTexts(const std::string& log) {
    std::vector<Drawn> texts;
    std::istringstream in(log);
    for (std::string line; std::getline(in, line);) {
        long long l = 0, t = 0, r = 0, b = 0;
        if (std::sscanf(line.c_str(), "text %lld,%lld,%lld,%lld", &l, &t, &r, &b) != 4 ||
            line.find(" SINGLELINE|NOCLIP \"") == std::string::npos)
            continue;
        const std::size_t quote = line.find('"');
        Drawn box;
        box.text = line.substr(quote + 1, line.find('"', quote + 1) - quote - 1);
        box.left = l;
        box.right = r;
        box.top = -t;
        box.bottom = -b;
        texts.push_back(box);
    }
    return texts;
}

// The paint's log of a dial in the new project's window with only the families `lines`
// switches on.
std::string PaintedWithOnly(const Dial& c, void (*lines)(DialData&)) {
    auto d = Computed(c, Window::New);
    d->OreFrancesi = d->OreItaliche = d->OreBabilonesi = d->OreTemporali = d->OreCrepuscolari = 0;
    lines(*d);
    qcanvas::RecordingCanvas canvas(qcanvas::Extent{kW, kH}, 1.0);
    PaintLiveDial(canvas, LivePaint{*d, LiveSun{}, "", kW, kH});
    return canvas.Text();
}

// The dials of one type in the northern hemisphere and on the equator, on walls and roofs
// facing every way; the single-thread dial, whose lines run over a year of points, facing south
// and north.
std::vector<Dial> Dials(int type) {
    const double latitudes[] = {60, 45, 35, 25, 23.44, 20, 15, 10, 5, 0};
    std::vector<double> declinations = {0};
    if (type == 0 || type == 6 || type == 9 || type == 10 || type == 11)
        declinations = {0, 45, -45, 90, -90, 135, -135, 180};
    if (type == 12) declinations = {0, 180};
    std::vector<Dial> dials;
    for (double latitude : latitudes)
        for (double declination : declinations) {
            if (type != 11) {
                dials.push_back({type, latitude, declination, 90});
                continue;
            }
            for (double inclination : {35.0, 120.0}) dials.push_back({type, latitude, declination, inclination});
        }
    return dials;
}

// The mirror image of a dial: the other hemisphere, the plane turned to 180 - D; the north
// equatorial face is the south one's mirror image.
Dial Mirror(const Dial& c) {
    Dial m = c;
    m.latitude = -c.latitude;
    m.declination = 180 - c.declination;
    if (m.declination > 180) m.declination -= 360;
    if (c.type == 3 || c.type == 4) m.type = 7 - c.type;
    return m;
}

std::vector<Hours> HoursOf(int type) {
    if (type == 5 || type == 6) return {Hours::French};  // the hour points
    if (type == 12) return {Hours::French};               // a year of points per line
    return {Hours::French, Hours::Italian, Hours::Babylonian};
}

// How far the numbers of `b` stand from the mirror image of those of `a` about the foot of the
// style (across, upside down or both, whichever fits best): the largest distance between the
// points a number and its mirror's text hang from; -1 when the two do not show the same texts.
double MirrorDistance(const Numbering& a, const Numbering& b) {
    std::vector<std::string> ta, tb;
    for (const Drawn& x : a.boxes) ta.push_back(x.text);
    for (const Drawn& x : b.boxes) tb.push_back(x.text);
    std::sort(ta.begin(), ta.end());
    std::sort(tb.begin(), tb.end());
    if (ta != tb) return -1;
    double best = 1e300;
    for (int map = 1; map <= 3; ++map) {
        double worst = 0;
        for (const Drawn& x : a.boxes) {
            const double mx = map & 1 ? a.footX + b.footX - x.refX : x.refX - a.footX + b.footX;
            const double my = map & 2 ? a.footY + b.footY - x.refY : x.refY - a.footY + b.footY;
            // The lowest row holds the maker's name on the left and the clock on the right, texts
            // of other widths that a number there, or at its mirror image, keeps clear of.
            const double height = static_cast<double>(x.bottom - x.top), row = kH - kH / 20 - 2 * height;
            if (x.refY + height >= row || my + height >= row) continue;
            double nearest = 1e300;
            for (const Drawn& y : b.boxes)
                if (y.text == x.text) nearest = std::min(nearest, std::hypot(y.refX - mx, y.refY - my));
            worst = std::max(worst, nearest);
        }
        best = std::min(best, worst);
    }
    return best;
}

void ExpectNumbered(const Numbering& n, const Dial& c, Hours hours, bool horizon) {
    for (const std::string& fault : n.faults)
        ADD_FAILURE() << Describe(c) << (horizon ? " horizon" : "") << " hours " << static_cast<int>(hours) << ": "
                      << fault;
}

class LiveHourNumbers : public ::testing::TestWithParam<int> {};

// Each dial with the horizon cut and without; without it, the dial and its mirror image number
// as many lines (the shepherd's and single-thread dials, which run by the date, have no mirror
// image). A line goes without a number only where no clear place lies near it: never on the
// walls and the ground at 30 to 60 degrees, for at most 2 % of a type's lines.
TEST_P(LiveHourNumbers, EveryWholeLineDrawnIsNumberedWithinTheWindowAndMirrorImagesAlike) {
    const int type = GetParam();
    int drawn = 0, compared = 0, unnumbered = 0, all = 0;
    const auto count = [&](const Numbering& n, const Dial& c, Hours hours) {
        all += n.drawn;
        unnumbered += n.unnumbered;
        if ((type == 0 || type == 1) && std::fabs(c.latitude) >= 30 && std::fabs(c.latitude) <= 60) {
            EXPECT_EQ(n.unnumbered, 0) << Describe(c) << " hours " << static_cast<int>(hours);
        }
    };
    for (const Dial& c : Dials(type)) {
        const Dial mirror = Mirror(c);
        auto d = Computed(c, Window::Symmetric);
        auto m = Computed(mirror, Window::Symmetric);
        for (Hours hours : HoursOf(type)) {
            for (DialData* dial : {d.get(), m.get()}) {
                dial->Orizzonte = 1;
                const Numbering n = Read(*dial, hours);
                ExpectNumbered(n, dial == d.get() ? c : mirror, hours, true);
                count(n, dial == d.get() ? c : mirror, hours);
                drawn += n.drawn;
                dial->Orizzonte = 0;
            }
            const Numbering a = Read(*d, hours), b = Read(*m, hours);
            ExpectNumbered(a, c, hours, false);
            ExpectNumbered(b, mirror, hours, false);
            count(a, c, hours);
            count(b, mirror, hours);
            // A line on the edge of the light (an east or west wall's noon line, a line whose
            // lit end lies on the horizon) may be lit on one side only: the two draw different
            // lines.
            if (type >= 12 || a.drawn != b.drawn) continue;
            ++compared;
            EXPECT_EQ(a.numbers, b.numbers) << Describe(c) << " and its mirror, hours " << static_cast<int>(hours);
            // The same texts, and on the walls, the ground, the polar and the north equatorial
            // planes at mirrored places (the equator's dials are the north's, mirrored or not).
            const double off = MirrorDistance(a, b);
            EXPECT_GE(off, 0) << Describe(c) << " and its mirror show other numbers, hours " << static_cast<int>(hours);
            if (type <= 3 && c.latitude != 0) {
                EXPECT_LE(off, 3 * u + 2) << Describe(c) << " and its mirror, hours " << static_cast<int>(hours);
            }
        }
    }
    EXPECT_GT(drawn, 0);
    EXPECT_LE(unnumbered * 50, all) << unnumbered << " of " << all << " lines drawn have no number";
    if (type < 12) {
        EXPECT_GT(compared, 0);
    }
}

INSTANTIATE_TEST_SUITE_P(EveryType, LiveHourNumbers, ::testing::Range(0, 15));

// The examples in the new project's window: a south wall at 19.4 N numbers its eleven French
// lines, as the north wall at 19.4 S does; roofs in Chile and at 45 S, a south wall at 45 N and a
// horizontal dial at 60 S number every line they draw.
TEST(LiveHourNumbersExamples, EveryLineDrawnIsNumbered) {
    const struct {
        Dial dial;
        int lines;  // 0: as many as are drawn
    } cases[] = {
        {{0, 19.4, 0, 90}, 11}, {{0, -19.4, 180, 90}, 11}, {{11, -33.45, 20, 35}, 0},
        {{11, -45, 0, 35}, 0},   {{0, 45, 0, 90}, 11},      {{1, -60, 0, 90}, 0},
    };
    for (const auto& c : cases) {
        auto d = Computed(c.dial, Window::New);
        const Numbering n = Read(*d, Hours::French);
        ExpectNumbered(n, c.dial, Hours::French, true);
        EXPECT_GT(n.drawn, 10) << Describe(c.dial);
        if (c.lines) {
            EXPECT_EQ(n.drawn, c.lines) << Describe(c.dial);
        }
        EXPECT_EQ(n.numbers, n.drawn) << Describe(c.dial);
    }
}

// Numbers that could not be read: cut at their own end by the window's edge or the horizon
// clip (the polar dial at 60 and 45 S, the south wall's Italian 13, the equatorial faces at 10
// degrees), written on lines that only touch the window, or crowded on the winter end in the
// south (the shepherd's dial at 33.45 S); the dial and its south or north twin number alike.
TEST(LiveHourNumbersExamples, ReadableInTheWindow) {
    const struct {
        Dial dial;
        Hours hours;
        bool horizon;
        std::vector<std::string> shown;     // numbers that must be drawn
        std::vector<std::string> notShown;  // numbers of lines not drawn
    } cases[] = {
        {{2, -60, 0, 90}, Hours::French, true, {"10", "11", "12", "13", "14"}, {}},
        {{2, 60, 180, 90}, Hours::French, true, {"10", "11", "12", "13", "14"}, {}},
        {{2, -45, 0, 90}, Hours::French, true, {" 8", "16"}, {}},
        {{0, 45, 0, 90}, Hours::Italian, true, {"13"}, {}},
        {{3, 10, 0, 90}, Hours::French, true, {" 6", "18"}, {}},
        {{4, -10, 0, 90}, Hours::French, true, {" 6", "18"}, {}},
        {{13, -33.45, 0, 90}, Hours::Italian, false, {"10", "15", "23"}, {}},
        {{0, 10, 45, 90}, Hours::Italian, false, {}, {" 4"}},
        {{10, -10, 180, 90}, Hours::French, true, {}, {}},
        {{10, -10, 180, 90}, Hours::French, false, {}, {}},
        // Italian 0 runs along the top edge, its drawn bits ending short of its cut end.
        {{14, -23.44, 180, 90}, Hours::Italian, true, {}, {}},
    };
    for (const auto& c : cases) {
        auto d = Computed(c.dial, Window::New);
        d->Orizzonte = c.horizon;
        const Numbering n = Read(*d, c.hours);
        ExpectNumbered(n, c.dial, c.hours, c.horizon);
        std::vector<std::string> texts;
        for (const Drawn& b : n.boxes) texts.push_back(b.text);
        for (const std::string& t : c.shown) EXPECT_THAT(texts, ::testing::Contains(t)) << Describe(c.dial);
        for (const std::string& t : c.notShown) EXPECT_THAT(texts, ::testing::Not(::testing::Contains(t))) << Describe(c.dial);
    }
}

// One temporal numeral for each interval between two whole lines drawn, inside the window and
// none over another: on the 45 N south wall I to III and X to XII were dropped, at Mexico City V
// to VIII hung below the window; their southern twins show the same numerals.
TEST(LiveHourNumbersExamples, TemporalNumeralsBetweenEveryTwoLines) {
    const Dial dials[] = {{0, 45, 0, 90}, {0, -45, 180, 90}, {0, 19.4, 0, 90}, {0, -19.4, 180, 90}};
    for (const Dial& c : dials) {
        auto d = Computed(c, Window::New);
        d->Orizzonte = 1;
        const Numbering n = Read(*d, Hours::Temporal);
        ExpectNumbered(n, c, Hours::Temporal, true);
        EXPECT_GT(n.drawn, 8) << Describe(c);
        EXPECT_EQ(n.numbers, n.drawn - 1) << Describe(c);
    }
}

// The numbers at the screen's edges keep clear of the saver's own texts: the title at the top,
// the maker and the clock line at the bottom (the south equatorial face at 33.87 S).
TEST(LiveHourNumbersExamples, ClearOfTheTitleAndTheClock) {
    for (double latitude : {-33.87, 33.87}) {
        const Dial c{latitude < 0 ? 4 : 3, latitude, 0, 90};
        auto d = Computed(c, Window::New);
        d->Orizzonte = 0;  // the whole circle of hours, by the title and by the clock
        const LiveSun sun = TickAt(LocalDateTime{2026, 12, 21, 8, 0, 0, false}, 0, latitude, 0);
        for (Hours hours : {Hours::French, Hours::Italian, Hours::Babylonian}) {
            const Numbering n = Read(*d, hours, sun, "Sydney terrace");
            ExpectNumbered(n, c, hours, false);
            EXPECT_GT(n.numbers, 10) << Describe(c);
        }
    }
}

// The numbers keep clear of the clock's place from the first paint, before the clock shows, and
// whatever it reads: none moves when the clock appears (a number by the lower right corner did).
TEST(LiveHourNumbersExamples, NumbersStayWhenTheClockAppears) {
    const auto numberTexts = [](DialData& d, const LiveSun& sun) {
        qcanvas::RecordingCanvas canvas(qcanvas::Extent{kW, kH}, 1.0);
        PaintLiveDial(canvas, LivePaint{d, sun, "Sydney terrace", kW, kH});
        std::istringstream log(canvas.Text());
        std::string line, texts;
        while (std::getline(log, line))
            if (line.rfind("text ", 0) == 0 && line.find(" - EdT ") == std::string::npos) texts += line + "\n";
        return texts;
    };
    for (const Dial& c : {Dial{4, -33.87, 0, 90}, Dial{3, 33.87, 0, 90}, Dial{0, 19.4, 0, 90}, Dial{1, -33.87, 0, 0}}) {
        auto d = Computed(c, Window::New);
        d->OreFrancesi = d->OreItaliche = d->OreBabilonesi = 1;
        const std::string before = numberTexts(*d, LiveSun{});
        for (const LocalDateTime& t : {LocalDateTime{2026, 12, 21, 8, 0, 0, false}, LocalDateTime{2026, 11, 3, 23, 59, 59, false}}) {
            const std::string after = numberTexts(*d, TickAt(t, 0, c.latitude, 0));
            EXPECT_EQ(after, before) << Describe(c);
        }
    }
}

// An analemmatic hour dot drawn even in part within the window keeps its number, inside it:
// the new project's horizontal dial full screen lost 9 and 15, whose dots stand on the top edge.
TEST(LiveHourNumbersExamples, AnalemmaticDotOnTheEdgeKeepsItsNumber) {
    auto d = Computed({5, 45, 0, 90}, Window::New);
    d->OreFrancesi = 1;
    for (const auto& [w, h] : {std::pair{1920, 1080}, std::pair{900, 600}, std::pair{1280, 1024}}) {
        qcanvas::RecordingCanvas canvas(qcanvas::Extent{w, h}, 1.0);
        PaintLiveDial(canvas, LivePaint{*d, LiveSun{}, "", w, h});
        const SaverFit fit = FitDialToWindow(*d, w, h);
        const std::string log = canvas.Text();
        for (int hour = 1; hour <= 23; ++hour) {
            // The hour's dots, each drawn where the sun is up on its date (the horizon switch is
            // on), reach the window when a box u by v about one does.
            bool drawn = false;
            for (int j = 0; j < 7; ++j) {
                const DialPoint& p = d->FrenchLines[static_cast<std::size_t>(2 * hour)].DatePoints[static_cast<std::size_t>(j)];
                if (!(p.Altitude > qdial::kHorizonAltitude)) continue;
                const int x = MapDialXToWindow(p.X, *d, fit), y = MapDialYToWindow(p.Y, *d, fit);
                drawn = drawn || (x + w / 300 >= 0 && x - w / 300 <= w - 1 && y + h / 300 >= 0 && y - h / 300 <= h - 1);
            }
            const std::string text = "\"" + qtext::Format("%2d", hour) + "\"";
            EXPECT_EQ(log.find(text) != std::string::npos, drawn) << w << "x" << h << " hour " << hour;
        }
    }
}

// Numbers that stand readable where their lines put them (inside the window, needing no shift,
// clear of the caption and of every other number so standing) keep their boxes when another
// number of their family had to be kept inside the window or was moved to where its line leaves
// it: that one gives way, whether drawn before them or after. The horizontal dial's azimuth
// "  60", moved to where its line leaves the window, had pushed the "  80" beside it aside; the
// temporal "I" kept inside the window had pushed the "II" below it.
TEST(LiveHourNumbersExamples, ReadableNumbersKeepTheirPlaces) {
    const auto azimuth = [](DialData& d) { d.LineeAzimut = 1; };
    const auto babylonian = [](DialData& d) { d.OreBabilonesi = 1; };
    const auto temporal = [](DialData& d) { d.OreTemporali = 1; };
    const struct {
        Dial dial;
        void (*lines)(DialData&);  // the family switched on, every other off
        std::string text;
        long long left, top;  // the text's top left corner as it stands
    } cases[] = {
        {{1, 30, 0, 90}, azimuth, "  80", 478, 125},
        {{2, 50, 0, 90}, azimuth, "  40", 475, 174},
        {{7, 25, 0, 90}, azimuth, "  80", 475, 125},
        {{7, 70, 0, 90}, babylonian, "11", 663, 17},  // where its line leaves the dial window's top
        {{9, 70, 30, 90}, temporal, "II", 175, 151},
    };
    for (const auto& c : cases) {
        const std::string log = PaintedWithOnly(c.dial, c.lines), quoted = "\"" + c.text + "\" @";
        const std::size_t at = log.find(quoted);
        ASSERT_NE(at, std::string::npos) << Describe(c.dial) << ": \"" << c.text << "\" not drawn";
        long long x = 0, y = 0;
        ASSERT_EQ(std::sscanf(log.c_str() + at + quoted.size(), "%lld,%lld", &x, &y), 2);
        EXPECT_TRUE(x == c.left && -y == c.top) << Describe(c.dial) << ": \"" << c.text << "\" at " << x << ", " << -y
                                                << ", not at " << c.left << ", " << c.top;
    }
}

// The azimuth lines' records run round to 360, which is the line of 0 again: that line carries
// one number. Walls, the ground at 45 N and in the tropics, the shepherd's dial and the
// single-thread dial wrote "   0" twice, the second beside the first.
TEST(LiveHourNumbersExamples, TheLineOfAzimuthZeroIsNumberedOnce) {
    const Dial dials[] = {{0, 45, 0, 90},  {0, -45, 180, 90}, {1, 45, 0, 90}, {1, 10, 0, 90},
                          {1, -30, 0, 90}, {13, 45, 0, 90},   {14, 45, 0, 90}, {12, 45, 0, 90}};
    for (const Dial& c : dials) {
        const std::string log = PaintedWithOnly(c, [](DialData& d) { d.LineeAzimut = 1; });
        int zeros = 0;
        for (std::size_t at = log.find("\"   0\" @"); at != std::string::npos; at = log.find("\"   0\" @", at + 1))
            ++zeros;
        EXPECT_LE(zeros, 1) << Describe(c);
    }
}

// Noctilux writes the numbers the window writes: a line shorter than a pixel that is drawn as a
// point inside the window is numbered there, and the numerals on either side of it stand (type 9
// on a north wall at the tropic lost VIII, whose neighbouring lines are such points; there the
// noon line, lit nowhere, bounds VI and VII, which neither output writes); the
// elevation line of 90 degrees, one point at the zenith, carries its number (types 2 and 8 in the
// tropics); the horizon line running along the clip's edge, a pixel outside it here and there,
// bounds the temporal I (the wall at 10 N in a square window wrote II to XII).
TEST(LiveHourNumbersExamples, TheWindowsNumbers) {
    const auto temporal = [](DialData& d) { d.OreTemporali = 1; };
    const auto temporalInASquare = [](DialData& d) {
        d.OreTemporali = 1;
        d.XMin = d.YMin = -125;
        d.XMax = d.YMax = 125;
    };
    const auto elevation = [](DialData& d) { d.LineeAltezza = 1; };
    const struct {
        Dial dial;
        void (*lines)(DialData&);  // the family switched on, every other off
        std::vector<std::string> shown;
    } cases[] = {
        {{9, 23.44, 180, 90}, temporal, {"I", "II", "V", "VIII", "IX", "XII"}},
        {{9, -23.44, 0, 90}, temporal, {"I", "II", "V", "VIII", "IX", "XII"}},
        {{0, 10, 0, 90}, temporalInASquare, {"I", "II", "VI", "XI", "XII"}},
        {{0, -10, 180, 90}, temporalInASquare, {"I", "II", "VI", "XI", "XII"}},
        {{2, 10, 0, 90}, elevation, {"90"}},
        {{2, -10, 0, 90}, elevation, {"90"}},
        {{8, 15, 0, 90}, elevation, {"90"}},
        {{8, -15, 0, 90}, elevation, {"90"}},
    };
    for (const auto& c : cases) {
        const std::string log = PaintedWithOnly(c.dial, c.lines);
        for (const std::string& text : c.shown)
            EXPECT_NE(log.find("\"" + text + "\" @"), std::string::npos) << Describe(c.dial) << ": no \"" << text << "\"";
    }
}

// The numbers of different families keep clear of each other and of the caption: a number
// standing readable at its place keeps it, in drawing order, and every other one moves clear of
// all. The wall at 45 N wrote French 17 over Italian 23, the ground at 45 N Italian 10 over
// French 14, the roof at Oslo Babylonian 9 over French 6, the wall at Nairobi French hours on
// the temporal numerals, type 7 at 45 N temporal III over Italian 12.
TEST(LiveHourNumbersExamples, NumbersOfEveryFamilyKeepClearOfEachOther) {
    const auto french = [](DialData& d) { d.OreFrancesi = 1; };
    const auto italian = [](DialData& d) { d.OreItaliche = 1; };
    const auto babylonian = [](DialData& d) { d.OreBabilonesi = 1; };
    const auto temporal = [](DialData& d) { d.OreTemporali = 1; };
    const auto azimuth = [](DialData& d) { d.LineeAzimut = 1; };
    using Lines = void (*)(DialData&);
    const struct {
        Dial dial;
        std::vector<Lines> lines;  // the families switched on, every other off
        bool horizon;
    } cases[] = {
        {{0, 45, 0, 90}, {french, italian}, false},
        {{0, -45, 180, 90}, {french, italian}, false},
        {{1, 45, 0, 90}, {french, italian}, false},
        {{11, 59.91, 20, 40}, {french, babylonian}, true},
        {{11, -59.91, 160, 40}, {french, babylonian}, true},
        {{0, -1.29, -40, 90}, {french, temporal}, false},
        {{7, 45, 0, 90}, {french, italian, temporal}, false},
        {{13, 45, 0, 90}, {french, italian, babylonian}, false},
        {{12, 45, 0, 90}, {french, italian, temporal}, false},
        // And of the months of the shepherd's dial by days: French 14, 15, Babylonian 5, 19 stood on the 7.
        {{14, 45, 0, 90}, {french, babylonian}, false},
        {{14, -45, 0, 90}, {french, babylonian}, false},
        {{13, -33.45, 0, 90}, {italian, babylonian, azimuth}, false},
        // And of the single-thread dial's dates: "14" stood over "1/10", "18" over "31/12".
        {{12, -10, 0, 90}, {french, italian, babylonian, temporal, azimuth, [](DialData& d) { d.LineeAltezza = 1; }},
         false},
    };
    for (const auto& c : cases) {
        auto d = Computed(c.dial, Window::New);
        // The months of the shepherd's dial by days and the single-thread dial's dates, written
        // as the numbers are.
        const bool months = d->DialType == DialKind::ShepherdByDay || d->DialType == DialKind::SingleThread;
        d->OreFrancesi = d->OreItaliche = d->OreBabilonesi = d->OreTemporali = d->OreCrepuscolari = 0;
        d->Orizzonte = c.horizon;
        for (Lines on : c.lines) on(*d);
        qcanvas::RecordingCanvas canvas(qcanvas::Extent{kW, kH}, 1.0);
        PaintLiveDial(canvas, LivePaint{*d, LiveSun{}, "Clear", kW, kH});
        const std::string log = canvas.Text();
        std::vector<Drawn> numbers = CaptionTexts(log);
        const std::size_t captions = numbers.size();
        std::istringstream in(log);
        int fontHeight = 0;
        bool arial = false, dateLabel = false;
        int written = 0, glyphs = 0;
        for (std::string line; std::getline(in, line);) {
            char face[32] = {};
            long long height = 0;
            Drawn box;
            if (std::sscanf(line.c_str(), "font \"%31[^\"]\" %lld", face, &height) == 2) {
                fontHeight = static_cast<int>(height);
                arial = std::string(face) == "Arial";
            } else if (line.rfind("textcolor ", 0) == 0) {
                dateLabel = line == "textcolor #67C414";
            } else if (!arial && dateLabel && TextOf(line, fontHeight, box)) {
                // A date's glyphs, or the signs of the shepherd's dial (two lines, the first
                // written from the box's top): the numbers keep clear of them too.
                if (const std::size_t lines = box.text.find("\\n"); lines != std::string::npos) {
                    box.top -= fontHeight;
                    box.right = box.left + static_cast<long long>(lines) * (box.right - box.left) /
                                               static_cast<long long>(box.text.size());
                }
                numbers.push_back(box);
                ++glyphs;
            } else if (arial && (!dateLabel || months) && line.find("SINGLELINE") == std::string::npos &&
                       TextOf(line, fontHeight, box)) {
                ++written;
                // A quarter of its height apart across: side by side with no room between
                // them, two numbers read as one.
                for (const Drawn& other : numbers)
                    if (qcanvas::Apart(box).Covers(other))
                        ADD_FAILURE() << Describe(c.dial) << ": \"" << box.text << "\" covers \"" << other.text
                                      << "\" or stands less than a quarter of its height from it: " << line;
                numbers.push_back(box);
            }
        }
        EXPECT_GT(written, 15) << Describe(c.dial);
        EXPECT_EQ(numbers.size(), captions + static_cast<std::size_t>(written + glyphs));
    }
}

}  // namespace
}  // namespace qsaver
