/*
 * Checks the two lookups behind context help: from a control to its context id through a list of
 * pairs, and from a context id to a text parsed out of a cshelp.txt. Both answer an id they do not
 * hold quietly, with 0 or an empty text. Most tests parse short strings; the last one opens the
 * real help files below the test data directory and compares their topics.
 */
#include "widgets/ContextHelpText.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>
#include "TestPaths.h"

namespace {

using qui::ContextHelpPairs;
using qui::ContextHelpTexts;
using qui::ContextIdFor;

// The pair {0, 0} closes the list, so the {1300, 9999} after it must never be found.
const ContextHelpPairs kPairs = {{1270, 2560}, {1271, 2565}, {1269, 2595}, {0, 0}, {1300, 9999}};

TEST(ContextHelpPairs, LookUpStopsAtTheClosingPair) {
    struct Case {
        int control;
        int context;
    };
    // 2560 occurs in the list, but as a context and not as a control, so it gives 0. An empty list
    // without a closing pair must also end the search.
    for (const Case c : {Case{1270, 2560}, Case{1269, 2595}, Case{1300, 0}, Case{1, 0}, Case{0, 0}, Case{-1, 0},
                         Case{2560, 0}})
        EXPECT_EQ(ContextIdFor(kPairs, c.control), c.context) << c.control;
    EXPECT_EQ(ContextIdFor({}, 1270), 0);
    // The first pair naming a control wins.
    EXPECT_EQ(ContextIdFor({{1027, 1000}, {1027, 1010}, {0, 0}}, 1027), 1000);
}

TEST(ContextHelpTexts, TopicsRunToTheNextTopic) {
    const auto texts = ContextHelpTexts::Parse(
        "; cshelp.txt of the test\n"
        "this line comes before any topic\n"
        ".topic 1000\n"
        "Latitude of the place.\n"
        "\n"
        "Degrees north or south.\n"
        "\n"
        "\n"
        ".topic 1010\r\n"
        "  Longitude, indented.  \r\n"
        "; a note for the translators\r\n"
        ".topic 2000\n"
        ".topic 2010\n"
        "Last topic, no final newline");
    // Blank lines inside a topic are kept and those at its end are dropped. Leading spaces stay,
    // while trailing spaces and the carriage return go.
    EXPECT_EQ(texts.Text(1000), "Latitude of the place.\n\nDegrees north or south.");
    EXPECT_EQ(texts.Text(1010), "  Longitude, indented.");
    EXPECT_EQ(texts.Text(2000), "");  // a topic without text is no topic
    EXPECT_EQ(texts.Text(2010), "Last topic, no final newline");
    EXPECT_EQ(texts.Ids(), (std::vector<int>{1000, 1010, 2010}));
}

TEST(ContextHelpTexts, BadTopicLinesAreSkippedNotGuessed) {
    const auto texts = ContextHelpTexts::Parse(
        "\xEF\xBB\xBF.topic 5\nfive\n"
        ".topic 5\nfive again\n"
        ".topic x7\nnot seven\n"
        ".topic 7x\nnot seven either\n"
        ".topic -8\nnegative\n"
        ".topic 0\nzero\n"
        ".topic\nnothing\n"
        ".topical 9\n"
        ".topic 99999999999999999999\nhuge\n"
        ".topic 6\nsix\n");
    // A refused topic line still ends the topic before it: otherwise "not seven" would be added to
    // the text of topic 5. The second topic 5 does not replace the first, and the byte order mark
    // does not hide the first line.
    EXPECT_EQ(texts.Ids(), (std::vector<int>{5, 6}));
    EXPECT_EQ(texts.Text(5), "five");
    EXPECT_EQ(texts.Text(6), "six");
    EXPECT_EQ(texts.Text(7), "");
    EXPECT_EQ(ContextHelpTexts::Parse("").Size(), 0u);
    EXPECT_EQ(ContextHelpTexts::Parse("no topic at all\n").Size(), 0u);
}

// Every help language carries a text for the same context ids.
TEST(ContextHelpTexts, TheThreeHelpSetsHaveTheSameTopics) {
    const std::string root = std::string(QUADRELIO_TEST_DATA_DIR) + "/../../resources/help/";
    std::vector<int> first;
    for (const char* set : {"QuadrelioHelp", "QuadrelioHelpENU", "QuadrelioHelpCSY"}) {
        std::ifstream in(root + set + "/cshelp.txt", std::ios::binary);
        ASSERT_TRUE(in) << set;
        const std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
        const auto texts = ContextHelpTexts::Parse(text);
        EXPECT_GT(texts.Size(), 0u) << set;
        // The first set read becomes the reference for the others. An empty set would leave it
        // empty and pass the comparison with itself, which is why the size is checked first.
        if (first.empty()) first = texts.Ids();
        EXPECT_EQ(texts.Ids(), first) << set;
    }
}

}  // namespace
