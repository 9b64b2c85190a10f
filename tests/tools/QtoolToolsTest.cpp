// qtool wall-declination, solar-values and calc print what the tools' windows show.
#include <gtest/gtest.h>

#include <string>

#include "tests/platform/time/ZoneClock.h"
#include "tests/qtool/QtoolRun.h"

namespace {

using qtooltest::RunQtool;

// Runs the command-line tool and compares its exit status and printed text with what the
// calculation functions give. Status 0 means a result, 1 a calculation that answered with a
// message, and 2 arguments that were refused. The solar-values runs receive their own TZ setting,
// so the expected zone does not depend on the machine running the tests.
TEST(QtoolWallDeclination, PrintsTheSunThenTheResult) {
    // After the place, date and time come zone hours, zone minutes, the daylight saving flag, the
    // method and its values.
    const auto run = RunQtool("wall-declination", "45 -7.69 2014-06-21 12:00:00 1 0 1 angle 90");
    ASSERT_EQ(run.status, 0);
    EXPECT_EQ(run.out,
              "edt = -104.49 sec\ndeclinazione = +23.44 gradi\nazimut = -48.21 gradi\naltezza = +61.59 gradi\n"
              "48.21  ( 48:12:29)  est\n");
    // A shadow distance of 0 corrects nothing, just as an angle of 90 does, so both methods must
    // end on the same line.
    const auto shadow = RunQtool("wall-declination", "45 -7.69 2014-06-21 12:00:00 1 0 1 shadow 0 10");
    ASSERT_EQ(shadow.status, 0);
    EXPECT_NE(shadow.out.find("\n48.21  ( 48:12:29)  est\n"), std::string::npos) << shadow.out;
}

TEST(QtoolWallDeclination, RefusesBadArguments) {
    // Each string breaks one thing: a missing angle, a time without seconds, a flag of 2, negative
    // zone minutes, a missing length, a latitude that is not a number.
    for (const char* args : {"45 -7.69 2014-06-21 12:00:00 1 0 1 angle", "45 -7.69 2014-06-21 12:00 1 0 1 angle 9",
                             "45 -7.69 2014-06-21 12:00:00 1 0 2 angle 9", "45 -7.69 2014-06-21 12:00:00 1 -1 0 angle 9",
                             "45 -7.69 2014-06-21 12:00:00 1 0 0 shadow 1", "x -7.69 2014-06-21 12:00:00 1 0 0 angle 9"})
        EXPECT_EQ(RunQtool("wall-declination", args).status, 2) << args;
}

TEST(QtoolSolarValues, ReadsTheInstantOnTheMachinesClock) {
    // POSIX zone signs are reversed, so IST-5:30 lies east. Its meridian is 5.5 x 15 = 82.5
    // degrees, hence the zero longitude error.
    const auto run = RunQtool("solar-values", "20 -82.5 2014-03-20 12:00:00", false, {"TZ=IST-5:30"});
    ASSERT_EQ(run.status, 0);
    EXPECT_EQ(run.out.substr(0, run.out.find("Equazione")), "h legale\t0\nfuso\tGMT+5:30\nDeltaT\tDeltaT = 68.6\n");
    EXPECT_NE(run.out.find("\nErrore di longitudine :\t 00:00:00\n"), std::string::npos) << run.out;
    EXPECT_NE(run.out.find("\nMezzod\xC3\xAC :\t"), std::string::npos) << run.out;
    // The search starts before the final newline, so it finds the start of the last line.
    EXPECT_EQ(run.out.substr(run.out.rfind('\n', run.out.size() - 2) + 1, 16), "Ora temporale :\t");
}

TEST(QtoolSolarValues, MarksDaylightSaving) {
    const auto run = RunQtool("solar-values", "45 -7.69 2014-06-21 12:00:00", false,
                              {std::string("TZ=") + clocktest::kCentralEurope});
    ASSERT_EQ(run.status, 0);
    // 25 characters end inside "DeltaT", which leaves its value out of the comparison.
    EXPECT_EQ(run.out.substr(0, 25), "h legale\t1\nfuso\tTMEC\nDelt");
}

TEST(QtoolCalc, ConvertsAndSolves) {
    EXPECT_EQ(RunQtool("calc", "dms 32.263").out, "decimale\t32.263\ng:m:s\t032:15:47\n");
    EXPECT_EQ(RunQtool("calc", "dms -30").out, "decimale\t330.000\ng:m:s\t330:00:00\n");
    EXPECT_EQ(RunQtool("calc", "decimal 032:15:47").out, "decimale\t32.263\ng:m:s\t032:15:47\n");
    EXPECT_EQ(RunQtool("calc", "triangle 1085 10 10").out, "alfa\t45.00\nAB\t10.00\nBC\t10.00\nAC\t14.14\n");
    const auto bad = RunQtool("calc", "dms abc");
    EXPECT_EQ(bad.status, 1);
    EXPECT_EQ(bad.out, "messaggio\tDigitare un numero.\n");
    // 1088 is no triangle button, so this is an argument error with status 2, unlike the
    // unreadable number above.
    EXPECT_EQ(RunQtool("calc", "triangle 1088 1 1").status, 2);
}

}  // namespace
