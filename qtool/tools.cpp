// qtool wall-declination, solar-values, calc: the analysis tools' computations, with the texts
// their windows show.
#include <cstdio>
#include <string>

#include "platform/time/LocalClock.h"
#include "qtool/Command.h"
#include "tools/Calculator.h"
#include "tools/DeclinationWizard.h"
#include "tools/SolarValues.h"
#include "widgets/MaskEditModel.h"

namespace {

// "YYYY-MM-DD" and "HH:MM:SS" (the fields are not checked against the calendar: the tools
// carry them as the computer's time functions do).
bool ReadDate(const std::string& text, int& year, int& month, int& day) {
    // The final %c catches anything after the day: "2024-06-21" converts 3 items, "2024-06-21x"
    // converts 4 and "2024-06" only 2, so just the first passes. Leading zeros are not required.
    char rest = 0;
    return std::sscanf(text.c_str(), "%d-%d-%d%c", &year, &month, &day, &rest) == 3;
}
bool ReadTime(const std::string& text, int& hour, int& minute, int& second) {
    // The same trailing check as for the date. %c does not skip blanks, so "12:30:00 " converts 4
    // items and is refused; "12:30" converts 2.
    char rest = 0;
    return std::sscanf(text.c_str(), "%d:%d:%d%c", &hour, &minute, &second, &rest) == 3;
}

int WallDeclination(const std::vector<std::string>& args) {
    const char* usage =
        "usage: qtool wall-declination LAT LON YYYY-MM-DD HH:MM:SS ZONE MINUTES DST (angle A | shadow S L)\n"
        "  LAT north positive, LON west positive (degrees); ZONE hours east; DST 0 or 1\n";
    qtools::MeasureInstant when;
    double latitude = 0, longitude = 0;
    int zone = 0, minutes = 0, dst = 0;
    qtools::WallMeasurement m;
    // The size test has to stay first, since it is what allows args[0] to args[8] to be read in
    // the rest of the chain. The limits on minutes and zone are checked here, before minutes is
    // cast to unsigned in the call below.
    bool ok = args.size() >= 9 && qtool::ParseDouble(args[0], latitude) &&
              qtool::ParseDouble(args[1], longitude) && ReadDate(args[2], when.year, when.month, when.day) &&
              ReadTime(args[3], when.hour, when.minute, when.second) && qtool::ParseInt(args[4], zone) &&
              qtool::ParseInt(args[5], minutes) && qtool::ParseInt(args[6], dst) && minutes >= 0 &&
              (dst == 0 || dst == 1) && zone >= -32768 && zone <= 32767;
    // The method word fixes the exact count: 9 arguments with angle, 10 with shadow. args[9] is
    // therefore read only when it exists.
    if (ok && args[7] == "angle" && args.size() == 9) {
        m.angleMethod = true;
        ok = qtool::ParseDouble(args[8], m.angle);
    } else if (ok && args[7] == "shadow" && args.size() == 10) {
        m.angleMethod = false;
        // The first number after "shadow" is the distance and the second the style length.
        ok = qtool::ParseDouble(args[8], m.distance) && qtool::ParseDouble(args[9], m.styleLength);
    } else {
        ok = false;
    }
    if (!ok) {
        std::fputs(usage, stderr);
        return 2;
    }
    when.daylightSaving = dst != 0;
    const qtools::WallDeclinationResult r =
        qtools::ComputeWallDeclination(when, zone, static_cast<unsigned>(minutes), latitude, longitude, m);
    std::printf("%s\n%s\n", r.solarText.c_str(), r.declinationText.c_str());
    return 0;
}

int SolarValues(const std::vector<std::string>& args) {
    const char* usage =
        "usage: qtool solar-values LAT LON YYYY-MM-DD HH:MM:SS\n"
        "  LAT north positive, LON west positive (degrees); the date and time are read on the\n"
        "  machine's clock (TZ)\n";
    double latitude = 0, longitude = 0;
    int year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0;
    if (args.size() != 4 || !qtool::ParseDouble(args[0], latitude) || !qtool::ParseDouble(args[1], longitude) ||
        !ReadDate(args[2], year, month, day) || !ReadTime(args[3], hour, minute, second)) {
        std::fputs(usage, stderr);
        return 2;
    }
    // The same clock turns the typed date and time into an instant and is then handed to the
    // computation, so both work with one time zone.
    const qclock::SystemClock clock;
    const qtools::SolarValues v = qtools::ComputeSolarValues(clock.Instant(year, month, day, hour, minute, second),
                                                             latitude, longitude, clock);
    std::printf("h legale\t%d\nfuso\t%s\nDeltaT\t%s\n", v.daylightSaving, v.zone.c_str(), v.deltaT.c_str());
    // Each entry pairs a label with a pointer to a member of SolarValues, and v.*f.text reads that
    // member. The lines follow the order of the list, so a field added there is printed without a
    // change here.
    for (const qtools::SolarTextField& f : qtools::SolarTextFields())
        std::printf("%s\t%s\n", f.label, (v.*f.text).c_str());
    return 0;
}

// Each form is matched by its word together with the exact argument count, and whatever matches
// none falls through to the usage text with status 2. A value the tool itself turns down gives a
// "messaggio" line on stdout and status 1.
int Calc(const std::vector<std::string>& args) {
    const char* usage =
        "usage: qtool calc dms DEGREES | decimal DDD:MM:SS | triangle 1085|1086|1087 V1 V2\n"
        "  triangle 1085: V1 = AB, V2 = BC; 1086: V1 = alpha, V2 = BC; 1087: V1 = alpha, V2 = AB\n";
    if (args.size() == 2 && args[0] == "dms") {
        const qtools::ReducedAngle r = qtools::ReduceDecimalAngle(args[1]);
        if (!r.message.empty()) {
            std::printf("messaggio\t%s\n", r.message.c_str());
            return 1;
        }
        qmask::MaskEditModel edit = qmask::MaskEditModel::Angle();
        // The first field's limit is set before the angle goes in, so that the edit model already
        // has it when it takes the value.
        edit.SetFirstFieldMax(360);
        edit.SetAngle(r.degrees);
        std::printf("decimale\t%s\ng:m:s\t%s\n", r.decimalText.c_str(), edit.WindowText().c_str());
        return 0;
    }
    if (args.size() == 2 && args[0] == "decimal") {
        qmask::MaskEditModel edit = qmask::MaskEditModel::Angle();
        // The text goes through the same edit model as the dms form, in the other direction: set
        // as window text, then read back as an angle.
        edit.SetWindowText(args[1]);
        double degrees = 0;
        if (!edit.GetAngle(degrees)) {
            std::printf("messaggio\t%s\n", qtools::kTypeANumber);
            return 1;
        }
        // The second line repeats the argument as typed, not the edit model's own text.
        std::printf("decimale\t%s\ng:m:s\t%s\n", qtools::DecimalText(degrees).c_str(), args[1].c_str());
        return 0;
    }
    int button = 0;
    // The range test relies on the three button constants following one another, with kSolveAlpha
    // lowest and kSolveOpposite highest. The last else below depends on it, taking whatever is
    // left to be kSolveOpposite.
    if (args.size() == 4 && args[0] == "triangle" && qtool::ParseInt(args[1], button) &&
        button >= qtools::kSolveAlpha && button <= qtools::kSolveOpposite) {
        qtools::Triangle t = qtools::StartTriangle();
        if (button == qtools::kSolveAlpha) {
            t.ab = args[2];
            t.bc = args[3];
        } else if (button == qtools::kSolveAdjacent) {
            t.alpha = args[2];
            t.bc = args[3];
        } else {
            t.alpha = args[2];
            t.ab = args[3];
        }
        const std::string message = qtools::SolveTriangle(button, t);
        // The four texts are printed before the message is looked at, so the triangle's state is
        // shown even when the solver objects and the status is 1.
        std::printf("alfa\t%s\nAB\t%s\nBC\t%s\nAC\t%s\n", t.alpha.c_str(), t.ab.c_str(), t.bc.c_str(), t.ac.c_str());
        if (!message.empty()) {
            std::printf("messaggio\t%s\n", message.c_str());
            return 1;
        }
        return 0;
    }
    std::fputs(usage, stderr);
    return 2;
}

}  // namespace

QTOOL_COMMAND("wall-declination", "LAT LON YYYY-MM-DD HH:MM:SS ZONE MINUTES DST (angle A | shadow S L)",
              "the declination wizard's page 4: the sun at the measurement, then the wall's declination",
              WallDeclination);
QTOOL_COMMAND("solar-values", "LAT LON YYYY-MM-DD HH:MM:SS",
              "the simulation's solar values of a local instant on the machine's clock (TZ)", SolarValues);
QTOOL_COMMAND("calc", "dms DEGREES | decimal DDD:MM:SS | triangle 1085|1086|1087 V1 V2",
              "the calculation tools: angle conversions and the right triangle's buttons", Calc);
