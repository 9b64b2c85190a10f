// qtool table writes exactly the bytes of a table, and refuses the families a dial type lacks.
#include <gtest/gtest.h>

#include <memory>

#include "../qtool/QtoolRun.h"
#include "tables/BuildTable.h"
#include "tests/dial/TestDial.h"

namespace {

using qtooltest::RunQtool;

// The dial must equal the one qtool makes from a bare DialType argument, since the tests compare
// whole outputs byte for byte.
std::unique_ptr<DialData> DefaultDial(int type) {
    return qtest::TestDial(type).Defined();
}

TEST(QtoolTable, WritesTheTablesBytes) {
    auto dial = DefaultDial(1);
    qtables::TableOptions options;
    EXPECT_EQ(RunQtool("table", "DialType=1 french window").out,
              *qtables::BuildTable(qtables::Family::French, qtables::Form::Window, *dial, options));
    // The same options object now mirrors the switches of the next run: sun coordinates for --sun
    // and the comma for --sep.
    options.sunCoordinates = true;
    options.decimalSeparator = ',';
    const auto run = RunQtool("table", "DialType=1 french clip --sun --sep ,");
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.out, *qtables::BuildTable(qtables::Family::French, qtables::Form::Clipboard, *dial, options));
    // The separator of a C locale is the point.
    EXPECT_EQ(RunQtool("table", "DialType=1 french clip --sep locale", false, {"LC_ALL=C"}).out,
              RunQtool("table", "DialType=1 french clip").out);
}

TEST(QtoolTable, RefusesWhatTheMainFrameGreys) {
    struct Case {
        const char* arguments;
        int status;
    };
    // Status 1 means the arguments are understood but the dial type has no such table. Status 2
    // means they cannot be used: an unknown family or form, a separator of two characters, or no
    // dial given.
    for (const Case& c : {Case{"DialType=7 lemniscate window", 1}, Case{"DialType=5 italian clip", 1},
                          Case{"DialType=0 roman window", 2}, Case{"DialType=0 french paper", 2},
                          Case{"DialType=0 french clip --sep ab", 2}, Case{"french clip", 2}}) {
        const auto run = RunQtool("table", c.arguments);
        EXPECT_EQ(run.status, c.status) << c.arguments;
        // A refusal writes nothing to the output, so a caller never takes part of a table for a
        // whole one.
        EXPECT_EQ(run.out, "") << c.arguments;
    }
}

}  // namespace
