// The tables of a computed dial of every type, in both coordinate modes and both forms:
// its shape, the alignment of the window's columns and the agreement of the two forms.
#include <gtest/gtest.h>

#include <clocale>
#include <memory>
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
