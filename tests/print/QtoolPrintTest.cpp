// qtool print runs the job model and writes each page's primitives after its page line.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <fstream>
#include <iomanip>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "../qtool/QtoolRun.h"
#include "print/PrintJob.h"

namespace {

using qtooltest::RunQtool;

// Runs qtool print with the output path added as the last argument, hands the exit status back
// through `status` and returns only the lines that start with "page ". A case can then compare the
// whole sequence of pages as one string.
std::string PageLines(const std::string& arguments, int& status) {
    const std::string out = testing::TempDir() + "qtool-print.txt";
    // The cases share this path, so a run that writes nothing must yield an empty string and not
    // the page lines of the case before.
    std::remove(out.c_str());
    status = RunQtool("print", arguments + " " + out).status;
    std::ifstream in(out);
    std::string line, pages;
    while (std::getline(in, line))
        if (line.rfind("page ", 0) == 0) pages += line + "\n";
    return pages;
}

// Pages are numbered within the whole job: with boxes 1268,1040,1280 and --pages 2-2 the one page
// written still says page 2, so the range selects pages without renumbering them.
TEST(QtoolPrint, JobPages) {
    struct Case {
        const char* arguments;
        const char* pages;
    } cases[] = {
        {"DialType=0 job", "page 1 section 0\npage 2 section 1\npage 3 section 2\npage 4 section 3\n"},
        {"DialType=0 job --boxes 1268,1040,1280 --pages 2-2", "page 2 section 3\n"},
        {"DialType=12 job --boxes 1040", "page 1 section 3\npage 2 section 4\n"},
        {"DialType=1 job --boxes 1045", "page 1 section 15\npage 2 section 16\npage 3 section 17\npage 4 section 18\n"},
    };
    for (const Case& c : cases) {
        int status = -1;
        EXPECT_EQ(PageLines(c.arguments, status), c.pages) << c.arguments;
        EXPECT_EQ(status, 0) << c.arguments;
    }
}

TEST(QtoolPrint, Refusals) {
    const std::string out = testing::TempDir() + "qtool-refused.txt";
    struct Case {
        std::string arguments;
        // Exit status 1 stands for a job left without boxes, 2 for an argument that is refused.
        int status;
    } cases[] = {
        {"DialType=0 job --boxes , " + out, 1},  // nothing chosen: no job
        {"DialType=0 26 " + out, 2},
        {"DialType=0 job --boxes 9999 " + out, 2},
        {"DialType=0 job " + testing::TempDir() + "x.doc", 2},
        {"DialType=0 job --pages 3-1 " + out, 2},
    };
    for (const Case& c : cases) {
        std::remove(out.c_str());
        EXPECT_EQ(RunQtool("print", c.arguments).status, c.status) << c.arguments;
        EXPECT_FALSE(std::ifstream(out).good()) << c.arguments;
    }
}

// A section asked for by number, here 3, instead of through `job` is written without a page line,
// so its output cannot be split on page lines. The check for the azimut heading keeps an empty
// file from passing.
TEST(QtoolPrint, SectionPageHasNoPageLine) {
    const std::string out = testing::TempDir() + "qtool-section.txt";
    ASSERT_EQ(RunQtool("print", "DialType=0 3 --azel " + out).status, 0);
    std::stringstream text;
    text << std::ifstream(out).rdbuf();
    EXPECT_EQ(text.str().find("page "), std::string::npos);
    EXPECT_NE(text.str().find("\"azimut\""), std::string::npos);
}

}  // namespace

namespace {

// What a page written by qtool print covers, read off its primitives the way the recording
// canvas lays them out: lines and shapes by their points, texts by their laid-out lines (each
// character half an em wide), everything cut to the clip in force.
class PageExtent {
public:
    struct Box {
        double left, top, right, bottom;  // y up
    };

    // The boxes of the page's primitives that leave `area` (x from 0 to its width, y from 0
    // down to minus its height), as "line: what" texts.
    static std::vector<std::string> Outside(const std::string& page, int width, int height) {
        // One reader serves the whole page, because the pen, font, clip and current point set by
        // one line apply to those after it. The lines must be read in order, and each page starts
        // from the defaults.
        PageExtent e;
        std::vector<std::string> out;
        std::istringstream lines(page);
        std::string line;
        while (std::getline(lines, line)) {
            for (const Box& b : e.Read(line)) {
                // A box touching the edge is inside: with a width of 19730 a right side of 19730
                // passes and 19731 does not. The line is added once per box outside, so a text
                // with two such laid-out lines is listed twice.
                if (b.left < 0 || b.right > width || b.top > 0 || b.bottom < -height) out.push_back(line);
            }
        }
        return out;
    }

private:
    // Handles one line: state lines (pen, font, clip, moveto) only change the members and give no
    // box, drawing lines give the boxes left after clipping. Words it does not know are ignored.
    std::vector<Box> Read(const std::string& line) {
        std::istringstream in(line);
        std::string word;
        in >> word;
        std::vector<Box> boxes;
        if (word == "pen") {
            std::string style;
            in >> style;
            // Only lineto and polyline look at this. Closed shapes are measured even with a null
            // pen, as their fill still covers the paper.
            outline_ = style != "null";
        } else if (word == "font") {
            std::string face;
            in >> std::quoted(face) >> fontHeight_;
        } else if (word == "clip") {
            std::string rest;
            std::getline(in, rest);
            // A clip line replaces the clip before it and is not intersected with it; "none"
            // leaves no clip at all.
            clip_.reset();
            if (rest.find("none") == std::string::npos) {
                std::vector<int> v = Numbers(rest);
                Box c{double(std::min(v[0], v[2])), double(std::max(v[1], v[3])), double(std::max(v[0], v[2])),
                      double(std::min(v[1], v[3]))};
                // Every further group of four numbers is another rectangle of the clip. They are
                // merged into one bounding box, so a clip made of separate rectangles also lets
                // through what lies in the gaps between them.
                for (std::size_t i = 4; i + 3 < v.size(); i += 4) {
                    c.left = std::min({c.left, double(v[i]), double(v[i + 2])});
                    c.right = std::max({c.right, double(v[i]), double(v[i + 2])});
                    c.top = std::max({c.top, double(v[i + 1]), double(v[i + 3])});
                    c.bottom = std::min({c.bottom, double(v[i + 1]), double(v[i + 3])});
                }
                clip_ = c;
            }
        } else if (word == "moveto" || word == "lineto") {
            std::string rest;
            std::getline(in, rest);
            const std::vector<int> v = Numbers(rest);
            if (word == "lineto" && outline_) Add(boxes, {{x_, y_}, {double(v[0]), double(v[1])}});
            // The current point moves even when the null pen draws nothing, otherwise the next
            // visible segment would be measured from the wrong start.
            x_ = v[0];
            y_ = v[1];
        } else if (word == "polyline" || word == "polygon" || word == "maskfill" || word == "rectangle" ||
                   word == "ellipse" || word == "fillrect") {
            std::string rest;
            std::getline(in, rest);
            if (word == "maskfill") {
                // The pattern's colours come first.
                std::istringstream tokens(rest);
                std::string token, points;
                // Numbers would pick digits out of a colour: "#10ff00" would give 10 and 0, and
                // the 10 would be taken for the point count.
                while (tokens >> token)
                    if (token[0] != '#') points += " " + token;
                rest = points;
            }
            std::vector<int> v = Numbers(rest);
            std::vector<std::pair<double, double>> points;
            // Polyline, polygon and maskfill start with their point count, so coordinates begin at
            // index 1: a count of 3 reads v[1] to v[6]. The other shapes are two opposite corners
            // from index 0.
            const std::size_t first = word == "polyline" || word == "polygon" || word == "maskfill" ? 1 : 0;
            const std::size_t count = first ? std::size_t(v[0]) : 2;
            for (std::size_t i = 0; i < count; ++i) points.emplace_back(v[first + 2 * i], v[first + 2 * i + 1]);
            if (word != "polyline" || outline_) Add(boxes, points);
        } else if (word == "picture") {
            // Only the numbers after the arrow are measured as the place on the page; any digits
            // before it must stay out of the list.
            const std::string rest = line.substr(line.find("->") + 2);
            const std::vector<int> v = Numbers(rest);
            Add(boxes, {{double(v[0]), double(v[1])}, {double(v[2]), double(v[3])}});
        } else if (word == "text") {
            Text(line, boxes);
        }
        return boxes;
    }

    // Splits a line into box, flags, quoted string and the x y pairs after it, one pair for each
    // laid-out line. The closing quote is searched from the end, so quotes within the string do
    // not cut it short.
    void Text(const std::string& line, std::vector<Box>& boxes) {
        const std::size_t open = line.find('"'), close = line.rfind('"');
        std::istringstream head(line.substr(5, open - 5));
        std::string box, flags;
        head >> box >> flags;
        const std::vector<int> b = Numbers(box);
        std::string text = line.substr(open + 1, close - open - 1);
        const bool single = flags.find("SINGLELINE") != std::string::npos;
        // The lines of the text (\r\n, \r or \n breaks), as the positions after it count them.
        std::vector<std::string> parts(1);
        // Breaks are written as a backslash and a letter, two characters each. The increments of 3
        // and 1, with the loop's own step, skip 4 characters for a \r\n pair and 2 for a single
        // break. With SINGLELINE the break is dropped and the text stays one line.
        for (std::size_t i = 0; i < text.size(); ++i) {
            const bool cr = text.compare(i, 2, "\\r") == 0, lf = text.compare(i, 2, "\\n") == 0;
            if (cr || lf) {
                const bool pair = cr && text.compare(i + 2, 2, "\\n") == 0;
                if (!single) parts.emplace_back();
                i += pair ? 3 : 1;
            } else {
                parts.back() += text[i];
            }
        }
        const int em = fontHeight_ < 0 ? -fontHeight_ : (fontHeight_ > 0 ? fontHeight_ * 20 / 23 : 350);
        const int lineHeight = fontHeight_ > 0 ? fontHeight_ : em * 23 / 20;
        const std::vector<int> at = Numbers(line.substr(close + 1));
        // Unless NOCLIP is set, the text's own box narrows the clip while its lines are added. The
        // outer clip is kept here and put back at the end, so that it still holds for the next
        // primitive.
        const std::optional<Box> outer = clip_;
        if (flags.find("NOCLIP") == std::string::npos) {
            Box c{double(std::min(b[0], b[2])), double(std::max(b[1], b[3])), double(std::max(b[0], b[2])),
                  double(std::min(b[1], b[3]))};
            if (clip_) c = {std::max(c.left, clip_->left), std::min(c.top, clip_->top), std::min(c.right, clip_->right),
                            std::max(c.bottom, clip_->bottom)};
            clip_ = c;
        }
        for (std::size_t i = 0; i + 1 < at.size() && i / 2 < parts.size(); i += 2) {
            std::size_t characters = 0;
            // Counts UTF-8 characters, not bytes: continuation bytes (10xxxxxx) are skipped, so an
            // accented letter stored in two bytes has the width of one.
            for (unsigned char c : parts[i / 2]) characters += (c & 0xC0) != 0x80;
            const double x = at[i], y = at[i + 1];
            // The position is the line's top left corner. Ten characters at an em of 400 reach
            // 2000 to the right and 460 down.
            Add(boxes, {{x, y}, {x + double(characters) * (em / 2), y - lineHeight}});
        }
        clip_ = outer;
    }

    // Adds the bounding box of the points, cut to the clip. Points are expected in page
    // coordinates with y up, in any order.
    void Add(std::vector<Box>& boxes, const std::vector<std::pair<double, double>>& points) const {
        if (points.empty()) return;
        Box b{points[0].first, points[0].second, points[0].first, points[0].second};
        for (const auto& [x, y] : points) {
            b.left = std::min(b.left, x);
            b.right = std::max(b.right, x);
            b.top = std::max(b.top, y);
            b.bottom = std::min(b.bottom, y);
        }
        if (clip_) {
            b = {std::max(b.left, clip_->left), std::min(b.top, clip_->top), std::min(b.right, clip_->right),
                 std::max(b.bottom, clip_->bottom)};
            // Shapes wholly outside the clip leave nothing on the paper and give no box. The
            // comparison is strict, so a horizontal or vertical segment, whose box has no height
            // or width, is kept.
            if (b.left > b.right || b.bottom > b.top) return;
        }
        boxes.push_back(b);
    }

    // Collects the integers of a string in order, whatever separates them. A minus counts as a
    // sign only right before a digit, and a decimal such as 2.5 would come out as 2 and 5, so it
    // suits whole coordinates only.
    static std::vector<int> Numbers(const std::string& s) {
        std::vector<int> v;
        for (std::size_t i = 0; i < s.size();) {
            if (std::isdigit(static_cast<unsigned char>(s[i])) ||
                (s[i] == '-' && i + 1 < s.size() && std::isdigit(static_cast<unsigned char>(s[i + 1])))) {
                std::size_t used = 0;
                v.push_back(std::stoi(s.substr(i), &used));
                i += used;
            } else {
                ++i;
            }
        }
        return v;
    }

    bool outline_ = true;
    int fontHeight_ = 0;
    std::optional<Box> clip_;
    double x_ = 0, y_ = 0;
};

// Every page of every dial type stays inside A4 less GTK's default margins (197.3 x 276.42 mm:
// 0.25 in a side, 0.56 in at the foot of the upright paper), in portrait and in landscape: a
// page wider or taller than that is scaled down.
struct AreaCase {
    int dialType;
    bool landscape;
};

class QtoolPrintArea : public ::testing::TestWithParam<AreaCase> {};

TEST_P(QtoolPrintArea, NoPrimitiveLeavesThePrintableArea) {
    const AreaCase c = GetParam();
    // In hundredths of a millimetre: 19730 is 197.3 mm. Landscape swaps the two sides.
    const int width = c.landscape ? 27642 : 19730, height = c.landscape ? 19730 : 27642;
    // Each type and orientation has its own file, so cases running at the same time do not
    // overwrite each other.
    const std::string out = testing::TempDir() + "qtool-area-" + std::to_string(c.dialType) +
                            (c.landscape ? "L" : "P") + ".txt";
    std::remove(out.c_str());
    // Every box: every section of the job.
    std::string boxes;
    for (int box : qprint::kBoxValueOrder) boxes += (boxes.empty() ? "" : ",") + std::to_string(box);
    const std::string arguments =
        "DialType=" + std::to_string(c.dialType) +
        " Latitude=45.3825 Declination=-20 OreItaliche=1 OreBabilonesi=1 Mezzore=1 job --boxes " + boxes +
        (c.landscape ? " --landscape" : "") + " --printable " + std::to_string(width) + " " +
        std::to_string(height) + " " + out;
    ASSERT_EQ(RunQtool("print", arguments).status, 0) << arguments;
    std::ifstream in(out);
    std::string line, page, header;
    int pages = 0;
    // Judges the page gathered so far. It runs when the next page line arrives, hence the extra
    // call after the loop for the last page; the empty header skips the call at the first page
    // line.
    const auto check = [&] {
        if (header.empty()) return;
        ++pages;
        const std::vector<std::string> outside = PageExtent::Outside(page, width, height);
        EXPECT_TRUE(outside.empty()) << header << ": " << outside.size() << " primitives outside, first "
                                     << (outside.empty() ? "" : outside.front());
    };
    while (std::getline(in, line)) {
        if (line.rfind("page ", 0) == 0) {
            check();
            header = line;
            page.clear();
        } else {
            page += line + "\n";
        }
    }
    check();
    // Without this count, a run that wrote no page would pass with nothing checked.
    EXPECT_EQ(pages, qprint::kSectionCount);
}

std::vector<AreaCase> AreaCases() {
    std::vector<AreaCase> cases;
    for (int type = 0; type <= 14; ++type)
        for (bool landscape : {false, true}) cases.push_back({type, landscape});
    return cases;
}

// GoogleTest needs unique names of letters, digits and underscores, here such as Type3Landscape.
std::string AreaCaseName(const ::testing::TestParamInfo<AreaCase>& info) {
    return "Type" + std::to_string(info.param.dialType) + (info.param.landscape ? "Landscape" : "Portrait");
}

INSTANTIATE_TEST_SUITE_P(TypesAndOrientations, QtoolPrintArea, ::testing::ValuesIn(AreaCases()), AreaCaseName);

}  // namespace

namespace {

// Returns the whole output file as text. A failed run is reported with EXPECT, since ASSERT cannot
// be used in a function that returns a value, and the caller goes on with whatever was written.
std::string PrintedSection(const std::string& arguments, const std::string& name = "qtool-fit") {
    const std::string out = testing::TempDir() + name + ".txt";
    std::remove(out.c_str());
    EXPECT_EQ(RunQtool("print", arguments + " " + out).status, 0) << arguments;
    std::stringstream text;
    text << std::ifstream(out).rdbuf();
    return text.str();
}

// A page that fits its printable area is written as it is, whatever the area; one that does
// not is the same page, every coordinate scaled down by one factor about the area's corner.
TEST(QtoolPrint, OnlyAPageThatDoesNotFitIsScaled) {
    const std::string roomy = PrintedSection("DialType=0 OreItaliche=1 5 --printable 24000 29700");
    EXPECT_EQ(PrintedSection("DialType=0 OreItaliche=1 5 --printable 20100 28000"), roomy);
    const std::string narrow = PrintedSection("DialType=0 OreItaliche=1 5 --printable 19730 27642");
    ASSERT_NE(narrow, roomy);
    std::istringstream a(roomy), b(narrow);
    std::string wide, fitted;
    int lines = 0;
    double factor = 0;
    // Once `roomy` ends, no line is taken from `narrow`, so the last check of the test can still
    // see a line left over there.
    while (std::getline(a, wide) && std::getline(b, fitted)) {
        ++lines;
        EXPECT_EQ(wide.substr(0, wide.find(' ')), fitted.substr(0, fitted.find(' ')));
        if (wide.rfind("lineto ", 0) != 0) continue;
        const double x = std::stod(wide.substr(7)), fx = std::stod(fitted.substr(7));
        // Coordinates near the corner are too small to give a useful ratio after rounding. The
        // first lineto beyond 10000 sets the factor, and the later ones must agree with it to
        // within one unit.
        if (x < 10000) continue;
        if (factor == 0) factor = fx / x;
        EXPECT_NEAR(fx, x * factor, 1.0) << wide << " / " << fitted;
    }
    EXPECT_GT(lines, 100);
    // The page is known to fit 20100 by 28000, so shrinking to 19730/20100, about 0.98, is enough.
    // A factor still at 0, when no lineto qualified, fails here too.
    EXPECT_GT(factor, 0.97);
    EXPECT_LT(factor, 1.0);
    EXPECT_FALSE(std::getline(b, fitted));
}

// The dial's frame and the labels' font of a printed dial page: its size on the paper.
std::string DialPageSize(const std::string& page) {
    std::istringstream lines(page);
    std::string line, frame, font;
    // Only the first rectangle and the first Arial font line are kept; later ones do not change
    // the result.
    while (std::getline(lines, line)) {
        if (frame.empty() && line.rfind("rectangle ", 0) == 0) frame = line;
        if (font.empty() && line.rfind("font \"Arial\"", 0) == 0) font = line;
    }
    return frame + " / " + font;
}

class QtoolDialPageSize : public ::testing::TestWithParam<AreaCase> {};

// Lines extended to the dial's frame take no room beyond it: the dial page of every dial type is
// as large with them as without, here at latitude 0 (where a polar dial's horizon lies at
// infinity) with a zone offset, every line family and the horizon drawn.
TEST_P(QtoolDialPageSize, IsTheSameWithTheLinesExtended) {
    const AreaCase c = GetParam();
    const std::string project =
        "DialType=" + std::to_string(c.dialType) +
        " Latitude=0 Declination=10 ReferenceTime=-5 AdditionalMinutes=30 Longitude=74 Inclination=90 OreFrancesi=1"
        " OreItaliche=1 OreBabilonesi=1 OreTemporali=1 OreCampanile=1 OreCrepuscolari=1 Ascendenti1=1 Ascendenti2=1"
        " Eclittiche1=1 Eclittiche2=1 LineeAzimut=1 LineeAltezza=1 Mezzore=1 Equinozi=1 Solstizi=1 Altre=1 Campana=1"
        " Orizzonte=1 DrawXyAxes=1 DrawSubstyle=1 DrawTriangle=1 ExtendLines=";
    const std::string rest = std::string(" 1") + (c.landscape ? " --landscape" : "");
    // Both prints of a case may share this name, because PrintedSection has read the file before
    // the second run replaces it.
    const std::string name = "qtool-extend-" + std::to_string(c.dialType) + (c.landscape ? "L" : "P");
    const std::string plain = DialPageSize(PrintedSection(project + "0" + rest, name));
    // This is what DialPageSize returns when it finds neither frame nor font; two such results
    // would compare equal and prove nothing.
    ASSERT_NE(plain, " / ");
    EXPECT_EQ(DialPageSize(PrintedSection(project + "1" + rest, name)), plain);
}

INSTANTIATE_TEST_SUITE_P(TypesAndOrientations, QtoolDialPageSize, ::testing::ValuesIn(AreaCases()), AreaCaseName);

}  // namespace
