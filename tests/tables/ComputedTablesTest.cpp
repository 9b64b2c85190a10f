// The tables of a computed dial of every type, in both coordinate modes and both forms:
// its shape, the alignment of the window's columns and the agreement of the two forms.
#include <gtest/gtest.h>

#include <clocale>
#include <memory>
#include <regex>
#include <string>
#include <vector>

#include "tables/BuildTable.h"
#include "tests/dial/TestDial.h"

namespace {

using namespace qtables;

std::vector<std::string> Split(const std::string& text, char separator) {
    std::vector<std::string> parts;
    std::size_t start = 0;
    for (;;) {
        const std::size_t end = text.find(separator, start);
        parts.push_back(text.substr(start, end == std::string::npos ? std::string::npos : end - start));
        if (end == std::string::npos) return parts;
        start = end + 1;
    }
}

std::string Trim(const std::string& s) {
    const auto first = s.find_first_not_of(" \t");
    if (first == std::string::npos) return {};
    return s.substr(first, s.find_last_not_of(" \t") - first + 1);
}

// The non-empty cells of a row after its first label, times without the clipboard's leading
// zero ("07:30" as " 7:30").
std::vector<std::string> Values(const std::string& row, char separator) {
    std::vector<std::string> out;
    const auto cells = Split(row, separator);
    for (std::size_t i = separator == '|' ? 2 : 1; i < cells.size(); ++i) {
        std::string v = Trim(cells[i]);
        if (v.size() == 5 && v[2] == ':' && v[0] == '0') v.erase(0, 1);
        if (!v.empty()) out.push_back(v);
    }
    return out;
}

// The clipboard's fields per row (and per second header line) of a family on a dial type.
std::size_t RowFields(Family family, int type) {
    const bool months = type == 12 || type == 14;
    const bool intercepts = type <= 4 || type == 11;
    switch (family) {
        case Family::French: return months || intercepts ? 27 : 23;
        case Family::Italian: return months ? 41 : intercepts ? 27 : 23;
        case Family::Babylonian: return months ? 40 : intercepts ? 26 : 22;
        case Family::Temporal:
        case Family::Twilight:
        case Family::Elevation: return months ? 40 : 22;
        case Family::Ascendant: return months ? 40 : intercepts ? 41 : 37;
        case Family::Ecliptic: return months ? 40 : 37;
        case Family::Azimuth: return months ? 40 : intercepts || type == 13 ? 26 : 22;
        case Family::Lemniscate: return 75;
        case Family::EquationOfTime: return 13;
    }
    return 0;
}

class ComputedTables : public ::testing::TestWithParam<int> {
protected:
    static void SetUpTestSuite() { dial_ = new DialData; }
    static void TearDownTestSuite() {
        delete dial_;
        dial_ = nullptr;
    }
    static DialData& Computed(int type) {
        SetNewProjectDefaults(*dial_);
        dial_->DialType = DialKindOf(type);
        if (type == 11) {
            dial_->Declination = 25;
            dial_->Inclination = 60;
        } else {
            dial_->Declination = -20;
            dial_->Inclination = 90;
        }
        dial_->ComputeDial();
        dial_->ParametersDefined = 1;
        return *dial_;
    }
    static DialData* dial_;
};

DialData* ComputedTables::dial_ = nullptr;

TEST_P(ComputedTables, ShapeAlignmentAndTheSameNumbersInBothForms) {
    const int type = GetParam();
    const DialData& dial = Computed(type);
    for (int f = 0; f < kFamilyCount; ++f) {
        const Family family = static_cast<Family>(f);
        for (bool sun : {false, true}) {
            SCOPED_TRACE(std::string(InfoOf(family).name) + " type " + std::to_string(type) + (sun ? " sun" : " xy"));
            TableOptions options;
            options.sunCoordinates = sun;
            const auto window = BuildTable(family, Form::Window, dial, options);
            const auto clip = BuildTable(family, Form::Clipboard, dial, options);
            ASSERT_EQ(window.has_value(), clip.has_value());
            if (!clip) {
                EXPECT_TRUE(type == 5 || type == 6);
                continue;
            }
            // Clipboard: lines end with a lone carriage return (the azimuth rows of the polar
            // and the north equatorial dial with a line feed after it).
            ASSERT_EQ(clip->back(), family == Family::Azimuth && (type == 2 || type == 3) ? '\n' : '\r');
            const bool crlf = family == Family::Azimuth && (type == 2 || type == 3);
            auto clipLines = Split(clip->substr(0, clip->size() - (crlf ? 2 : 1)), '\r');
            for (std::size_t i = 1; i < clipLines.size(); ++i) {
                if (crlf && i >= 3) {
                    ASSERT_EQ(clipLines[i][0], '\n');
                    clipLines[i].erase(0, 1);
                }
                ASSERT_EQ(clipLines[i].find('\n'), std::string::npos);
            }
            const std::size_t head = family == Family::EquationOfTime ? 1 : 2;
            const bool hasCells = family != Family::Lemniscate || (!(type >= 5 && type <= 10) && type != 12);
            const std::size_t fields = hasCells ? RowFields(family, type) : 1;
            for (std::size_t i = 1; i < clipLines.size(); ++i)
                ASSERT_EQ(Split(clipLines[i], '\t').size(), i < head ? RowFields(family, type) : fields) << clipLines[i];
            if (family == Family::French) {
                EXPECT_EQ(Split(clipLines[0], '\t').size(), type <= 4 || type == 11 || type == 12 || type == 14 ? 26u : 21u);
            }
            if (family == Family::Lemniscate) {
                EXPECT_EQ(Split(clipLines[0], '\t').size(), 74u);
            }

            ASSERT_EQ(window->substr(window->size() - 2), "\r\n");
            auto windowLines = Split(window->substr(0, window->size() - 1), '\n');
            ASSERT_EQ(windowLines.size(), clipLines.size());
            for (std::string& line : windowLines) {
                ASSERT_EQ(line.back(), '\r');
                line.pop_back();
                ASSERT_EQ(line.front(), '|');
                // Tabs stop every 8 columns; every bar stands on a stop.
                int column = 0;
                for (char c : line) {
                    if (c == '|') {
                        ASSERT_EQ(column % 8, 0) << line;
                    }
                    column = c == '\t' ? (column / 8 + 1) * 8 : column + 1;
                }
            }
            // The window and the clipboard hold the same numbers (the equation of time writes
            // two forms of its values; the azimuth lines of type 13 have intercepts on the
            // clipboard alone).
            if (family != Family::EquationOfTime && !(family == Family::Azimuth && type == 13)) {
                for (std::size_t i = head; i < windowLines.size(); ++i)
                    EXPECT_EQ(Values(windowLines[i], '|'), Values(clipLines[i], '\t'));
            }

            // A comma reaches the rows' values alone: the header lines and the row labels
            // ("capric.") keep their points.
            options.decimalSeparator = ',';
            std::string commas = *clip;
            std::size_t line = 0;
            bool inLabel = true;
            for (char& c : commas) {
                if (c == '\r' || c == '\n') {
                    line += c == '\r';
                    inLabel = true;
                } else if (c == '\t' || c == ' ') {
                    inLabel = false;
                } else if (c == '.' && line >= head && !inLabel) {
                    c = ',';
                }
            }
            EXPECT_EQ(*BuildTable(family, Form::Clipboard, dial, options), commas);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(EveryType, ComputedTables, ::testing::Range(0, 15));

// A number written with decimals that rounds to zero, with its sign: "-0.0", "-0,00".
bool HasNegativeZero(const std::string& text) { return std::regex_search(text, std::regex("-0[.,]0+(?![0-9])")); }

// The rows where a computed coordinate is rounding's -1e-14 or so: the noon line of a polar
// dial, the six o'clock and noon lines of the equatorial dials, the ecliptic lines that meet the
// substyle.
struct ZeroRowCase {
    const char* name;
    int type;
    double latitude;
    Family family;
    const char* clipRow;  // the row's clipboard fields, its label first
};

class ZeroCells : public ::testing::TestWithParam<ZeroRowCase> {};

TEST_P(ZeroCells, HaveNoSignInTheWindowNorOnTheClipboard) {
    const ZeroRowCase& c = GetParam();
    const auto dial = qtest::TestDial(c.type).Latitude(c.latitude).Defined();
    const std::string clipRow = c.clipRow;
    const std::string label = clipRow.substr(0, clipRow.find('\t'));
    const auto rowOf = [&](const std::string& text, const std::string& start, const std::string& end) {
        const std::size_t at = text.find(start);
        return at == std::string::npos ? std::string() : text.substr(at + 1, text.find(end, at + 1) - at - 1);
    };
    TableOptions options;
    const std::string clip = *BuildTable(c.family, Form::Clipboard, *dial, options);
    EXPECT_EQ(rowOf(clip, "\r" + label + "\t", "\r"), clipRow);
    // The window writes the same numbers, centred in their cells.
    const std::string window = *BuildTable(c.family, Form::Window, *dial, options);
    const std::string windowLabel = label[0] == '0' ? " " + label.substr(1) : label;
    EXPECT_EQ(Values(rowOf(window, "\n| " + windowLabel, "\r"), '|'), Values(clipRow, '\t'));
    // With a decimal comma: "0,0".
    options.decimalSeparator = ',';
    std::string commas = clipRow;
    for (char& ch : commas)
        if (ch == '.') ch = ',';
    const std::string commaClip = *BuildTable(c.family, Form::Clipboard, *dial, options);
    EXPECT_EQ(rowOf(commaClip, "\r" + label + "\t", "\r"), commas);
    EXPECT_FALSE(HasNegativeZero(clip));
    EXPECT_FALSE(HasNegativeZero(window));
    EXPECT_FALSE(HasNegativeZero(commaClip));
}

INSTANTIATE_TEST_SUITE_P(
    Rows, ZeroCells,
    ::testing::Values(
        ZeroRowCase{"PolarNoonAtASouthernPlace", 2, -33.9, Family::French,
                    "12:00\t0.00\t1E+049\t0.0\t-10.8\t1E+049\t0.0\t-9.1\t1E+049\t0.0\t-5.1\t1E+049\t0.0\t0.0\t1E+049\t0.0\t"
                    "5.1\t1E+049\t0.0\t9.1\t1E+049\t0.0\t10.8\t0.0\t-37.0\t0.0\t125.0"},
        ZeroRowCase{"NorthEquatorialSixOClock", 3, 45.3825, Family::French,
                    "06:00\t-90.00\t\t\t\t\t\t\t\t\t\t\t\t\t122.9\t-122.9\t0.0\t68.7\t-68.7\t0.0\t57.7\t"
                    "-57.7\t0.0\t-125.0\t0.0\t125.0\t0.0"},
        ZeroRowCase{"SouthEquatorialNoon", 4, 45.3825, Family::French,
                    "12:00\t0.00\t57.7\t0.0\t-57.7\t68.7\t0.0\t-68.7\t122.9\t0.0\t-122.9\t\t\t\t\t\t\t\t\t\t\t\t\t0.0\t"
                    "-37.0\t0.0\t125.0"},
        ZeroRowCase{"VerticalEclipticAtMidnight", 0, 45.3825, Family::Ecliptic,
                    "00:00\t07:44\t-36.4\t0.0\t07:26\t-44.8\t0.0\t06:47\t-84.5\t0.0\t\t\t\t\t\t\t\t\t\t\t\t\t\t\t\t\t\t\t\t"
                    "\t\t06:47\t-84.5\t0.0\t07:26\t-44.8\t0.0"},
        ZeroRowCase{"PolarEcliptic", 2, 45.3825, Family::Ecliptic,
                    "06:00\t11:59\t0.0\t-10.8\t10:54\t-7.4\t-9.5\t10:15\t-12.2\t-5.7\t10:15\t-12.2\t0.0\t10:49\t-7.9\t5.3\t"
                    "11:28\t-3.4\t9.2\t11:59\t0.0\t10.8\t12:31\t3.4\t9.2\t13:10\t7.9\t5.3\t13:44\t12.2\t0.0\t13:44\t12.2\t"
                    "-5.7\t13:05\t7.4\t-9.5"},
        ZeroRowCase{"NorthEquatorialEcliptic", 3, 45.3825, Family::Ecliptic,
                    "06:00\t\t\t\t\t\t\t\t\t\t\t\t\t10:49\t-37.0\t-117.2\t11:28\t-9.3\t-68.1\t11:59\t0.0\t"
                    "-57.7\t12:31\t9.3\t-68.1\t13:10\t37.0\t-117.2\t\t\t\t\t\t\t\t\t"},
        ZeroRowCase{"SouthEquatorialEclipticAtASouthernPlace", 4, -33.9, Family::Ecliptic,
                    "01:00\t06:00\t57.7\t0.0\t06:16\t68.5\t-4.8\t06:40\t121.0\t-21.5\t\t\t\t\t\t\t\t\t\t\t\t\t\t\t\t\t\t\t\t"
                    "\t\t06:13\t122.7\t-7.0\t05:58\t68.7\t0.4"}),
    [](const auto& info) { return std::string(info.param.name); });

// No table of any type writes a zero with a sign, in either form, with either coordinates; the
// equation of time keeps its own: a correction under a minute keeps its sign ("-0.0 (-0:00)").
TEST(EveryTable, WritesNoZeroWithASign) {
    std::vector<std::string> signed_;
    for (int type = 0; type < 15; ++type)
        for (double latitude : {45.3825, -33.9, 0.0}) {
            const auto dial = qtest::TestDial(type).Latitude(latitude).Defined();
            for (int f = 0; f < kFamilyCount; ++f) {
                const Family family = static_cast<Family>(f);
                if (family == Family::EquationOfTime) continue;
                for (bool sun : {false, true})
                    for (const char* separator : {".", ","})
                        for (Form form : {Form::Window, Form::Clipboard}) {
                            TableOptions options;
                            options.sunCoordinates = sun;
                            options.decimalSeparator = separator;
                            const auto table = BuildTable(family, form, *dial, options);
                            if (table && HasNegativeZero(*table))
                                signed_.push_back(std::string(InfoOf(family).name) + " type " + std::to_string(type) +
                                                  " latitude " + std::to_string(latitude) + (sun ? " sun" : " xy") +
                                                  (form == Form::Window ? " window" : " clipboard") + separator);
                        }
            }
        }
    std::string shown;
    for (std::size_t i = 0; i < signed_.size() && i < 20; ++i) shown += signed_[i] + "\n";
    EXPECT_TRUE(signed_.empty()) << signed_.size() << " tables, the first:\n" << shown;
}

TEST(FrenchTableLocale, TheUsersLocaleChangesNoByte) {
    auto dial = qtest::TestDial().Defined();
    const std::string before = *BuildTable(Family::French, Form::Clipboard, *dial, {});
    const std::string previous = std::setlocale(LC_ALL, nullptr);
    if (!std::setlocale(LC_ALL, "it_IT.UTF-8")) GTEST_SKIP() << "it_IT.UTF-8 is not installed";
    const std::string after = *BuildTable(Family::French, Form::Clipboard, *dial, {});
    std::setlocale(LC_ALL, previous.c_str());
    EXPECT_EQ(after, before);
}

}  // namespace
