// qtool print runs the job model and writes each page's primitives after its page line.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "../qtool/QtoolRun.h"

namespace {

using qtooltest::RunQtool;

std::string PageLines(const std::string& arguments, int& status) {
    const std::string out = testing::TempDir() + "qtool-print.txt";
    std::remove(out.c_str());
    status = RunQtool("print", arguments + " " + out).status;
    std::ifstream in(out);
    std::string line, pages;
    while (std::getline(in, line))
        if (line.rfind("page ", 0) == 0) pages += line + "\n";
    return pages;
}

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

TEST(QtoolPrint, SectionPageHasNoPageLine) {
    const std::string out = testing::TempDir() + "qtool-section.txt";
    ASSERT_EQ(RunQtool("print", "DialType=0 3 --azel " + out).status, 0);
    std::stringstream text;
    text << std::ifstream(out).rdbuf();
    EXPECT_EQ(text.str().find("page "), std::string::npos);
    EXPECT_NE(text.str().find("\"azimut\""), std::string::npos);
}

}  // namespace
