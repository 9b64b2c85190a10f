// The French table of a computed dial of every type, in both coordinate modes and both forms:
// its shape, the alignment of the window's columns and the agreement of the two forms.
#include <gtest/gtest.h>

#include <clocale>
#include <memory>
#include <string>
#include <vector>

#include "tables/BuildTable.h"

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

// The non-empty cells of a row after its label.
std::vector<std::string> Values(const std::string& row, char separator) {
    std::vector<std::string> out;
    const auto cells = Split(row, separator);
    for (std::size_t i = separator == '|' ? 2 : 1; i < cells.size(); ++i)
        if (!Trim(cells[i]).empty()) out.push_back(Trim(cells[i]));
    return out;
}

class ComputedFrenchTable : public ::testing::TestWithParam<int> {
protected:
    static void SetUpTestSuite() { dial_ = new DialData; }
    static void TearDownTestSuite() {
        delete dial_;
        dial_ = nullptr;
    }
    static DialData& Computed(int type) {
        SetNewProjectDefaults(*dial_);
        dial_->DialType = type;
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

DialData* ComputedFrenchTable::dial_ = nullptr;

TEST_P(ComputedFrenchTable, ShapeAlignmentAndTheSameNumbersInBothForms) {
    const int type = GetParam();
    const DialData& dial = Computed(type);
    const bool months = type == 12 || type == 14;
    const bool intercepts = type <= 4 || type == 11;
    const std::size_t head1 = months || intercepts ? 26 : 21;
    const std::size_t fields = months || intercepts ? 27 : 23;
    for (bool sun : {false, true}) {
        SCOPED_TRACE("type " + std::to_string(type) + (sun ? " sun" : " xy"));
        TableOptions options;
        options.sunCoordinates = sun;
        const std::string window = *BuildTable(Family::French, Form::Window, dial, options);
        const std::string clip = *BuildTable(Family::French, Form::Clipboard, dial, options);

        ASSERT_EQ(clip.back(), '\r');
        EXPECT_EQ(clip.find('\n'), std::string::npos);
        auto clipLines = Split(clip.substr(0, clip.size() - 1), '\r');
        ASSERT_EQ(clipLines.size(), 51u);
        EXPECT_EQ(Split(clipLines[0], '\t').size(), head1);
        for (std::size_t i = 1; i < clipLines.size(); ++i)
            ASSERT_EQ(Split(clipLines[i], '\t').size(), fields) << clipLines[i];

        ASSERT_EQ(window.substr(window.size() - 2), "\r\n");
        auto windowLines = Split(window.substr(0, window.size() - 1), '\n');
        ASSERT_EQ(windowLines.size(), 51u);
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
        for (std::size_t i = 2; i < 51; ++i) EXPECT_EQ(Values(windowLines[i], '|'), Values(clipLines[i], '\t'));

        // A comma reaches the rows alone.
        options.decimalSeparator = ',';
        std::string commas = clip;
        const std::size_t header = clipLines[0].size() + clipLines[1].size() + 2;
        for (std::size_t i = header; i < commas.size(); ++i)
            if (commas[i] == '.') commas[i] = ',';
        EXPECT_EQ(*BuildTable(Family::French, Form::Clipboard, dial, options), commas);
    }
}

INSTANTIATE_TEST_SUITE_P(EveryType, ComputedFrenchTable, ::testing::Range(0, 15));

TEST(FrenchTableLocale, TheUsersLocaleChangesNoByte) {
    auto dial = std::make_unique<DialData>();
    SetNewProjectDefaults(*dial);
    dial->ComputeDial();
    dial->ParametersDefined = 1;
    const std::string before = *BuildTable(Family::French, Form::Clipboard, *dial, {});
    const std::string previous = std::setlocale(LC_ALL, nullptr);
    if (!std::setlocale(LC_ALL, "it_IT.UTF-8")) GTEST_SKIP() << "it_IT.UTF-8 is not installed";
    const std::string after = *BuildTable(Family::French, Form::Clipboard, *dial, {});
    std::setlocale(LC_ALL, previous.c_str());
    EXPECT_EQ(after, before);
}

}  // namespace
