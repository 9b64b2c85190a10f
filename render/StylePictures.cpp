/*
 * Draws the labelled gnomon diagrams from a table keyed by picture id. A row holds the pixel size,
 * the painter and the mirror and letter flags; the drawing call finds it, derives a scale from the
 * target box and gives the painter a Picture to draw through. Painters work in unmirrored pixels;
 * Picture mirrors a point first, then scales it and turns y upward for the canvas. Drawing order
 * matters, since filled shapes cover what was drawn before them.
 */
#include "render/StylePictures.h"

#include <cmath>
#include <string>
#include <vector>

#include "astro/Angles.h"

namespace qrender {

namespace {

using qcanvas::Canvas;
using qcanvas::Point;

constexpr qcanvas::ColorRef kBlack = qcanvas::Rgb(0, 0, 0);
constexpr qcanvas::ColorRef kWhite = qcanvas::Rgb(255, 255, 255);
constexpr qcanvas::ColorRef kWall = qcanvas::Rgb(200, 200, 200);
constexpr qcanvas::ColorRef kBody = qcanvas::Rgb(230, 210, 160);

struct P {
    double x, y;
};

// One picture being drawn: pixel coordinates (x right, y down) of the unmirrored figure,
// mirrored left-right and top-bottom as asked, with letters that may be exchanged, `sx` and
// `sy` logical units to a pixel.
class Picture {
public:
    // The white fill covers the whole box, so nothing already on the canvas shows through. Lx and
    // Ly work here because sx_ and sy_ are set before the body runs.
    Picture(Canvas& c, Point origin, int w, int h, bool flipX = false, bool flipY = false, bool swapLetters = false,
            double sx = 1, double sy = 1)
        : c_(c), origin_(origin), w_(w), h_(h), flipX_(flipX), flipY_(flipY), swap_(swapLetters), sx_(sx), sy_(sy) {
        c_.FillRect({origin.x, origin.y, origin.x + Lx(w), origin.y - Ly(h)}, kWhite);
        c_.SetBrush(qcanvas::Brush::None());
        c_.SetTextColor(kBlack);
    }
    Point Map(P p) const { return Raw(Mirror(p)); }
    // `width` counts only for solid lines, where sx scales it: 4 pixels at sx = 2 give 8 logical
    // units. A dotted line has pen width 0 at every scale.
    void Line(P a, P b, int width = 1, bool dotted = false) {
        c_.SetPen(dotted ? qcanvas::Pen::Dash(0, kBlack) : qcanvas::Pen::Solid(Lx(width), kBlack));
        c_.MoveTo(Map(a));
        c_.LineTo(Map(b));
    }
    void Poly(const std::vector<P>& points, qcanvas::ColorRef fill, bool outline = true) {
        std::vector<Point> v;
        for (const P& p : points) v.push_back(Map(p));
        c_.SetPen(outline ? qcanvas::Pen::Solid(Lx(1), kBlack) : qcanvas::Pen::None());
        c_.SetBrush(qcanvas::Brush::Solid(fill));
        c_.Polygon(v);
        c_.SetBrush(qcanvas::Brush::None());
    }
    void Dot(P p, int r = 4) {
        const Point m = Map(p);
        c_.SetPen(qcanvas::Pen::Solid(Lx(1), kBlack));
        c_.SetBrush(qcanvas::Brush::Solid(kBlack));
        const int rx = Lx(r), ry = Ly(r);
        // The extra pixel on the right and below makes the box 2r + 1 pixels each way: r = 4 runs
        // from 4 left of the centre to 5 right of it.
        c_.Ellipse({m.x - rx, m.y + ry, m.x + rx + Lx(1), m.y - ry - Ly(1)});
        c_.SetBrush(qcanvas::Brush::None());
    }
    // An arc mark of radius r at `at` from the direction of `from` to the direction of `to`.
    void Angle(P at, P from, P to, double r, const char* label) {
        // Directions are measured after mirroring, as they will be seen. The arc points therefore
        // go through Raw, because Map would mirror them a second time.
        const P a = Mirror(at), f = Mirror(from), t = Mirror(to);
        double a0 = std::atan2(f.y - a.y, f.x - a.x), a1 = std::atan2(t.y - a.y, t.x - a.x);
        // The loops bring the sweep into -pi..pi, so the arc takes the short way round: directions
        // of 170 and -170 degrees differ by -340, which becomes 20.
        double d = a1 - a0;
        while (d > qastro::kPi) d -= 2 * qastro::kPi;
        while (d < -qastro::kPi) d += 2 * qastro::kPi;
        std::vector<Point> arc;
        for (int i = 0; i <= 16; ++i) {
            const double q = a0 + d * i / 16;
            arc.push_back(Raw({a.x + r * std::cos(q), a.y + r * std::sin(q)}));
        }
        c_.SetPen(qcanvas::Pen::Solid(Lx(1), kBlack));
        c_.Polyline(arc);
        // The label sits on the bisector, 14 pixels beyond the arc.
        const double q = a0 + d / 2;
        RawText({a.x + (r + 14) * std::cos(q), a.y + (r + 14) * std::sin(q)}, label, true);
    }
    // A letter (E, F, G, H exchanged when asked) or a word near a point of the figure.
    void Letter(P p, std::string text, double dx = 8, double dy = -8) {
        // Longer texts such as "P1" and "B=A" are never exchanged.
        if (swap_ && text.size() == 1) {
            static const char kSwap[][2] = {{'E', 'F'}, {'F', 'E'}, {'G', 'H'}, {'H', 'G'}};
            for (const auto& s : kSwap)
                if (text[0] == s[0]) {
                    text[0] = s[1];
                    // Without the break, an E turned into F would match the next row and become E
                    // again.
                    break;
                }
        }
        const P m = Mirror(p);
        // The offset changes sign with the mirror, so a letter stays on its own side of the
        // figure: dx = -10 becomes 10 pixels to the right when flipped.
        RawText({m.x + (flipX_ ? -dx : dx), m.y + (flipY_ ? -dy : dy)}, text, true);
    }
    // A word at a place of the unmirrored picture, written left to right.
    void Word(P p, const std::string& text, int size = 13) {
        RawText(Mirror(p), text, false, size);
    }

private:
    // The -1 maps pixel columns 0..w-1 onto themselves: with w = 445, x = 0 goes to 444 and x = 90
    // to 354.
    P Mirror(P p) const { return {flipX_ ? w_ - 1 - p.x : p.x, flipY_ ? h_ - 1 - p.y : p.y}; }
    Point Raw(P p) const {
        return Point{origin_.x + static_cast<int>(std::lround(p.x * sx_)),
                     origin_.y - static_cast<int>(std::lround(p.y * sy_))};
    }
    // Pixels of the picture in logical units.
    int Lx(double pixels) const { return static_cast<int>(std::lround(pixels * sx_)); }
    int Ly(double pixels) const { return static_cast<int>(std::lround(pixels * sy_)); }
    void RawText(P p, const std::string& text, bool centred, int size = 15) {
        qcanvas::Font font;
        font.face = "Arial";
        font.height = -Ly(size);
        font.weight = centred ? 700 : 0;
        c_.SetFont(font);
        const Point at = Raw(p);
        // Centred text has p in the middle of its box, other text has p at the top left. Clipping
        // is off, so a long text still shows whole.
        if (centred)
            c_.DrawText(text, {at.x - Lx(60), at.y + Ly(size), at.x + Lx(60), at.y - Ly(size)},
                        qcanvas::kTextCenter | qcanvas::kTextVCenter | qcanvas::kTextSingleLine | qcanvas::kTextNoClip);
        else
            c_.DrawText(text, {at.x, at.y, at.x + Lx(400), at.y - Ly(2 * size)},
                        qcanvas::kTextSingleLine | qcanvas::kTextNoClip);
    }

    Canvas& c_;
    Point origin_;
    int w_, h_;
    bool flipX_, flipY_, swap_;
    double sx_, sy_;
};

P Lerp(P a, P b, double t) { return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t}; }
P Add(P a, P d) { return {a.x + d.x, a.y + d.y}; }

// The wall in perspective behind the triangle and plate figures.
void Wall(Picture& p) { p.Poly({{40, 30}, {300, 60}, {300, 330}, {40, 300}}, kWall); }

// The gnomon as a triangle: B top left on the wall, the tip D out in front, bottom right.
void Triangle(Picture& p) {
    const P a{180, 235}, b{90, 90}, d{345, 262}, c{90, 262};
    Wall(p);
    p.Line(a, b, 2);
    p.Line(b, c, 1);
    p.Line(c, d, 1, true);
    p.Line(a, d, 1);
    p.Line(b, d, 4);
    p.Dot(d);
    p.Angle(b, a, d, 75, "alfa");
    p.Angle(b, c, a, 38, "beta");
    p.Letter(a, "A", -12, 10);
    p.Letter(b, "B", -10, -10);
    p.Letter(c, "C", -10, 10);
    p.Letter(d, "D", 12, 6);
    p.Word(Add(Lerp(a, d, 0.35), {-10, 8}), "ortostilo");
    p.Word(Add(Lerp(b, d, 0.6), {10, -30}), "assostilo");
}

// The gnomon as a plate: edge EF across the substyle through A, style GH through D parallel to
// the substyle, verticals EG and FH, the lines on to B dotted.
void Plate(Picture& p) {
    const P a{210, 190}, b{90, 90}, d{340, 250};
    // Half an edge, about (54.5, 45.5), in the direction from B to A. That puts E near (155.5,
    // 144.5) and F near (264.5, 235.5) with A midway; G and H lie the same way about D.
    const P along{(a.x - b.x) / 2.2, (a.y - b.y) / 2.2};
    const P e = Add(a, {-along.x, -along.y}), f = Add(a, along);
    const P g = Add(d, {-along.x, -along.y}), h = Add(d, along);
    Wall(p);
    // The corners go round the plate; in the order E, F, G, H the outline would cross itself.
    p.Poly({e, f, h, g}, qcanvas::Rgb(235, 235, 235));
    p.Line(e, f, 2);
    p.Line(e, g, 1);
    p.Line(f, h, 1);
    p.Line(g, h, 4);
    p.Line(a, d, 1);
    p.Line(b, e, 1, true);
    p.Line(b, g, 1, true);
    p.Dot(d);
    p.Angle(b, a, g, 40, "alfa");
    p.Letter(a, "A", 0, 14);
    p.Letter(b, "B", -10, -10);
    p.Letter(d, "D", 12, 8);
    p.Letter(e, "E", -10, -6);
    p.Letter(f, "F", 8, 12);
    p.Letter(g, "G", -4, -14);
    p.Letter(h, "H", 12, 8);
}

// The meridian line seen from the side; B left of A (mirrored for B on the right).
void SideView(Picture& p, bool plate) {
    const double line = 290;
    const P a{270, line}, d{270, 110}, b{90, line};
    p.Line({20, line}, {425, line}, 1, true);
    p.Word({150, line + 18}, "linea del meridiano locale");
    p.Line(a, d, 1, true);
    p.Line(b, d, 3);
    p.Dot(d);
    p.Angle(b, a, d, 50, "alfa");
    p.Letter(a, "A", 0, 16);
    p.Letter(b, "B", 0, 16);
    p.Letter(d, "D", 10, -10);
    if (!plate) return;
    // The slope is (110 - 290) / (270 - 90) = -1, which keeps H at (190, 190) and G at (350, 30)
    // on the line through B and D.
    const double half = 80, slope = (d.y - b.y) / (d.x - b.x);
    const P f{a.x - half, line}, e{a.x + half, line};
    const P h{f.x, d.y - slope * half}, g{e.x, d.y + slope * half};
    p.Line(f, h, 1);
    p.Line(e, g, 1);
    p.Line(h, g, 3);
    // In 205 the mirror moves this point to 444 - 190 = 254 and the exchange letters it E, beside
    // B at 354; the other foot lands at 94 as F.
    p.Letter(f, "F", 0, 16);
    p.Letter(e, "E", 0, 16);
    p.Letter(h, "H", -10, -10);
    p.Letter(g, "G", 10, -10);
}

void Polar(Picture& p) {
    const double line = 290, top = 140;
    const P a{222, line}, d{222, top}, f{90, line}, e{355, line}, h{90, top}, g{355, top};
    p.Line({30, line}, {415, line}, 2);
    p.Line(f, h, 1);
    p.Line(a, d, 1);
    p.Line(e, g, 1);
    p.Line(h, g, 4);
    p.Dot(d);
    // The first element spells out std::pair because the type of the list is deduced from it; the
    // braced ones convert to that type.
    for (const auto& [pt, l] : {std::pair{a, "A"}, {f, "F"}, {e, "E"}}) p.Letter(pt, l, 0, 16);
    p.Letter(d, "D", 0, -16);
    p.Letter(h, "H", 0, -16);
    p.Letter(g, "G", 0, -16);
}

void Equatorial(Picture& p) {
    const P a{222, 300}, d{222, 90};
    p.Poly({{60, 280}, {385, 280}, {385, 320}, {60, 320}}, kWall);
    p.Line(a, d, 4);
    p.Dot(d);
    p.Letter(a, "B=A", 0, 34);
    p.Letter(d, "D", 0, -16);
    p.Word({240, 170}, "assostilo = ortostilo");
    p.Word({240, 250}, "alfa = 90");
}

// The ellipse of hour points 6 to 18 with the date scale on the minor axis.
void Analemmatic(Picture& p, bool horizontal) {
    const double cx = 222, cy = 180, rx = 170, ry = 110;
    // An hour is 15 degrees, counted from the top: 6 gives (52, 180), 12 gives (222, 70) and 18
    // gives (392, 180), so the dots fill the upper half of the ellipse.
    for (int hour = 6; hour <= 18; ++hour) {
        const double t = (hour - 12) * qastro::kPi / 12;
        const P pt{cx + rx * std::sin(t), cy - ry * std::cos(t)};
        p.Dot(pt, 3);
        const P label{cx + (rx + 18) * std::sin(t), cy - (ry + 18) * std::cos(t)};
        p.Letter(label, std::to_string(hour), 0, 0);
    }
    p.Line({cx, cy - 70}, {cx, cy + 70}, 3);
    for (double y : {-70.0, -35.0, 0.0, 35.0, 70.0}) p.Line({cx - 8, cy + y}, {cx + 8, cy + y}, 1);
    if (horizontal) {
        p.Line({cx, 20}, {cx, 350}, 1, true);
        p.Word({cx + 6, 22}, "nord");
        p.Word({cx + 6, 330}, "sud");
        p.Word({cx - 150, 38}, "meridiano locale");
        p.Word({cx + 14, cy - 80}, "solstizio estivo");
        p.Word({cx + 14, cy + 62}, "solstizio invernale");
    } else {
        p.Word({cx + 14, cy - 80}, "solstizio");
        p.Word({cx + 14, cy + 62}, "solstizio");
    }
    p.Word({cx + 14, cy - 8}, "equinozi");
}

void SingleThread(Picture& p) {
    // A is straight below P1 and level with P2, and B is straight above P2. So alfa is the rise of
    // the thread from the level, about 52 degrees as drawn, and beta is a right angle on paper.
    const P p2{120, 300}, p1{300, 70}, a{300, 300}, b{120, 230};
    p.Poly({{20, 260}, {330, 260}, {414, 340}, {104, 340}}, kWall);
    p.Line(a, p1, 1, true);
    p.Line(p2, a, 1);
    p.Line(p2, b, 1, true);
    p.Line(b, p1, 1, true);
    p.Line(p1, {p1.x - 40, p1.y}, 3);
    p.Line(p1, {p1.x + 40, p1.y}, 3);
    p.Line(p2, p1, 2);
    p.Dot(p1);
    p.Dot(p2);
    p.Angle(p2, a, p1, 45, "alfa");
    p.Angle(p2, b, a, 70, "beta");
    p.Letter(p1, "P1", 0, -18);
    p.Letter(p2, "P2", -14, 14);
    p.Letter(a, "A", 10, 14);
    p.Letter(b, "B", -12, -6);
}

void Shepherds(Picture& p) {
    // The cylinder, its top seen a little from above, the style standing out from the top edge.
    const double left = 130, right = 270, top = 100, bottom = 330, mid = (left + right) / 2;
    // No outline here: the rim and the two sides below are the only edges drawn, and the rim's
    // fill covers the straight top of the body.
    p.Poly({{left, top}, {right, top}, {right, bottom}, {left, bottom}}, kBody, false);
    std::vector<P> rim;
    for (int i = 0; i <= 32; ++i) {
        const double t = 2 * qastro::kPi * i / 32;
        rim.push_back({mid + (right - left) / 2 * std::cos(t), top + 16 * std::sin(t)});
    }
    p.Poly(rim, qcanvas::Rgb(240, 225, 185));
    p.Line({left, top}, {left, bottom}, 2);
    p.Line({right, top}, {right, bottom}, 2);
    const P a{right, top + 16}, d{right + 120, top + 110};
    p.Line(a, {right, bottom}, 1, true);
    p.Line(a, d, 4);
    p.Dot(d);
    p.Angle(a, {right, bottom}, d, 60, "alfa");
    p.Letter(a, "B=A", 26, -14);
    p.Letter(d, "D", 14, 6);
}

// The flags default to false, so a row lists them only up to the last one it needs. The kinds are
// scoped to Entry and do not clash with the painters of the same names.
struct Entry {
    int id;
    int width, height;
    enum Kind { Triangle, Plate, Side, SidePlate, Polar, Equatorial, HorizontalAnalemmatic, VerticalAnalemmatic,
                SingleThread, Shepherds } kind;
    bool flipX = false, flipY = false, swap = false;
};

// 158 B top left, D bottom right; 159 turned about (both mirrors); 160 B bottom left (top-bottom
// mirror); 161 B top right (left-right mirror). The plates follow the same order. The side
// views keep F, A, E from left to right: with B on the right (205) E is next to it.
constexpr Entry kPictures[] = {
    {158, 445, 364, Entry::Triangle},
    {159, 445, 364, Entry::Triangle, true, true},
    {160, 445, 364, Entry::Triangle, false, true},
    {161, 445, 364, Entry::Triangle, true, false},
    {162, 444, 364, Entry::Plate},
    {163, 445, 364, Entry::Plate, true, true},
    {164, 445, 364, Entry::Plate, false, true},
    {165, 445, 364, Entry::Plate, true, false},
    {275, 444, 364, Entry::Plate, false, false, true},
    {276, 445, 364, Entry::Plate, true, true, true},
    {277, 445, 364, Entry::Plate, false, true, true},
    {278, 445, 364, Entry::Plate, true, false, true},
    {203, 445, 364, Entry::Side, true},
    {204, 445, 364, Entry::Side},
    {205, 445, 364, Entry::SidePlate, true, false, true},
    {207, 445, 364, Entry::SidePlate},
    {208, 445, 364, Entry::Polar},
    {209, 445, 364, Entry::Equatorial},
    {210, 445, 364, Entry::HorizontalAnalemmatic},
    {223, 445, 364, Entry::VerticalAnalemmatic},
    {236, 434, 355, Entry::SingleThread},
    {258, 435, 356, Entry::Shepherds},
};

// The ids are not in ascending order, hence the plain search. The pointer goes into the constant
// table and stays valid; it is null for an unknown id.
const Entry* Find(int id) {
    for (const Entry& e : kPictures)
        if (e.id == id) return &e;
    return nullptr;
}

}  // namespace

// Must hold the same ids as kPictures. A new picture needs a row there, an id here, and a larger
// count both here and in the header.
const int kStylePictureIds[22] = {158, 159, 160, 161, 162, 163, 164, 165, 275, 276, 277,
                                  278, 203, 204, 205, 207, 208, 209, 210, 223, 236, 258};

StylePictureSize StylePictureSizeOf(int id) {
    const Entry* e = Find(id);
    return e ? StylePictureSize{e->width, e->height} : StylePictureSize{};
}

bool DrawStylePicture(Canvas& canvas, int id, Point origin) {
    const Entry* e = Find(id);
    // The box has the table's own size, so both scales come out as 1. For an unknown id the &&
    // stops before e is read.
    return e && DrawStylePictureIn(canvas, id, {origin.x, origin.y, origin.x + e->width, origin.y - e->height});
}

bool DrawStylePictureIn(Canvas& canvas, int id, const qcanvas::Rect& box) {
    const Entry* e = Find(id);
    if (!e) return false;
    // Height is top minus bottom because y grows upward. A box of 890 by 728 for a 445 by 364
    // picture gives 2 both ways; unequal scales stretch the figure.
    const double sx = static_cast<double>(box.right - box.left) / e->width;
    const double sy = static_cast<double>(box.top - box.bottom) / e->height;
    Picture p(canvas, {box.left, box.top}, e->width, e->height, e->flipX, e->flipY, e->swap, sx, sy);
    // There is no default, so a new kind without a case here would leave a white box and still
    // return true.
    switch (e->kind) {
        case Entry::Triangle: Triangle(p); break;
        case Entry::Plate: Plate(p); break;
        case Entry::Side: SideView(p, false); break;
        case Entry::SidePlate: SideView(p, true); break;
        case Entry::Polar: Polar(p); break;
        case Entry::Equatorial: Equatorial(p); break;
        case Entry::HorizontalAnalemmatic: Analemmatic(p, true); break;
        case Entry::VerticalAnalemmatic: Analemmatic(p, false); break;
        case Entry::SingleThread: SingleThread(p); break;
        case Entry::Shepherds: Shepherds(p); break;
    }
    return true;
}

}  // namespace qrender
