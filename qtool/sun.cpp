// qtool sun: the Sun's position for a civil date, time and place, as the program computes it.
#include <cstdio>

#include "astro/SolarPosition.h"
#include "qtool/Command.h"

namespace {

int Run(const std::vector<std::string>& args) {
    const char* usage =
        "usage: qtool sun YEAR MONTH DAY HOUR MINUTE SECOND ZONE EXTRAMINUTES LATITUDE "
        "LONGITUDE\n"
        "  ZONE: hours east of Greenwich; EXTRAMINUTES: minutes added to the zone, 0 or more;\n"
        "  LATITUDE north positive, LONGITUDE west positive (degrees)\n";
    // The arguments go by position and none may be left out, so any count but ten gives the usage
    // text.
    if (args.size() != 10) {
        std::fputs(usage, stderr);
        return 2;
    }
    int year = 0, month = 0, day = 0, hour = 0, minute = 0, zone = 0, extra = 0;
    double second = 0, latitude = 0, longitude = 0;
    // The chain stops at the first argument that does not parse. Only the number format is tested
    // here; the date and time fields go on to the calculation as they were typed.
    const bool ok = qtool::ParseInt(args[0], year) && qtool::ParseInt(args[1], month) &&
                    qtool::ParseInt(args[2], day) && qtool::ParseInt(args[3], hour) &&
                    qtool::ParseInt(args[4], minute) && qtool::ParseDouble(args[5], second) &&
                    qtool::ParseInt(args[6], zone) && qtool::ParseInt(args[7], extra) &&
                    qtool::ParseDouble(args[8], latitude) &&
                    qtool::ParseDouble(args[9], longitude);
    if (!ok) {
        std::fputs(usage, stderr);
        return 2;
    }
    // These limits belong to the casts in the call below. The zone must fit a 16-bit short, and a
    // negative extra would turn into a huge unsigned count: -1 would become 4294967295 with 32-bit
    // integers.
    if (zone < -32768 || zone > 32767 || extra < 0) {
        std::fprintf(stderr, "qtool: ZONE must be a small integer and EXTRAMINUTES not negative\n");
        std::fputs(usage, stderr);
        return 2;
    }
    // These have no starting values because the call takes their addresses and fills them in. They
    // must not be read before it.
    double apparentLongitude, azimuth, altitude, rightAscension, declination, equationOfTime,
        deltaT;
    SolarPositionAt(&apparentLongitude, &azimuth, &altitude, &rightAscension, &declination,
                    &equationOfTime, &deltaT, year, month, day, hour, minute, second,
                    static_cast<short>(zone), static_cast<unsigned int>(extra), latitude,
                    longitude);
    // The table copies the values, so it has to be built after the call. Its order is the order of
    // the output lines, each a name, a space and the number.
    const struct {
        const char* name;
        double value;
    } outputs[] = {{"apparentLongitude", apparentLongitude}, {"azimuth", azimuth},
                   {"altitude", altitude},
                   {"rightAscension", rightAscension},
                   {"declination", declination},
                   {"equationOfTime", equationOfTime},
                   {"deltaT", deltaT}};
    for (const auto& o : outputs)
        std::printf("%s %s\n", o.name, qtool::FullDouble(o.value).c_str());
    return 0;
}

}  // namespace

QTOOL_COMMAND("sun", "YEAR MONTH DAY HOUR MINUTE SECOND ZONE EXTRAMINUTES LATITUDE LONGITUDE",
              "the Sun's position, equation of time and Delta T for a civil instant and place",
              Run);
