// qtool reverse, red-dump, red-make: the reverse design's search from a .red file as the dialog
// runs it, the records of a .red file, and a .red file measured from a known dial.
#include <cstddef>
#include <cstdio>
#include <map>
#include <string>

#include "platform/files/AtomicFile.h"
#include "platform/threads/WorkerPool.h"
#include "qtool/Command.h"
#include "tools/reverse/KnownDial.h"
#include "tools/reverse/ReverseDataFile.h"
#include "tools/reverse/ReverseDesign.h"

namespace {

using qreverse::ReverseDesign;

// NAME=VALUE arguments after the file; false (and a message) for anything else.
bool SplitFields(const char* command, const std::vector<std::string>& args, std::size_t from,
                 std::map<std::string, std::string>& fields) {
    // The caller passes the index of the first field, so the file name before it is not split.
    for (std::size_t i = from; i < args.size(); ++i) {
        const std::size_t eq = args[i].find('=');
        // A missing '=' and an empty name are both refused, so "=5" fails, while "lat=" passes
        // with an empty value. The split is at the first '=', and any later one stays in the
        // value.
        if (eq == std::string::npos || eq == 0) {
            std::fprintf(stderr, "qtool %s: expected NAME=VALUE, got '%s'\n", command, args[i].c_str());
            return false;
        }
        // A repeated name overwrites the earlier one: "lat=40 lat=45" leaves 45.
        fields[args[i].substr(0, eq)] = args[i].substr(eq + 1);
    }
    return true;
}

// Sets the boxes named in a comma-separated list.
bool SetHolds(const std::string& list, int value, ReverseDesign& d) {
    std::size_t start = 0;
    // The test is <= so that the text after a trailing comma is looked up as well. For "a," the
    // second round starts at 2, the size, and looks up an empty name. After the last name, comma
    // is the size and start becomes size + 1, which ends the loop.
    while (start <= list.size()) {
        const std::size_t comma = std::min(list.find(',', start), list.size());
        const std::string name = list.substr(start, comma - start);
        int found = -1;
        for (int h = 0; h < qreverse::kHoldCount; ++h)
            if (name == qreverse::HoldKeyword(h)) found = h;
        if (found < 0) {
            std::fprintf(stderr, "qtool reverse: unknown parameter '%s'\n", name.c_str());
            return false;
        }
        // Boxes are set as the list is read, so names ahead of an unknown one have already changed
        // d when false comes back. The caller then has to give up the design.
        d.Holds[found] = value;
        start = comma + 1;
    }
    return true;
}

// Takes "--threads N" out of the arguments, wherever it stands, and sets the worker threads that
// a global search's nodes share; false (and a message) for a count that is not 1 or more.
bool TakeThreads(std::vector<std::string>& args) {
    for (std::size_t i = 0; i < args.size(); ++i) {
        if (args[i] != "--threads") continue;
        int threads = 0;
        // The bounds test comes first, so args[i + 1] is read only when it exists. When the option
        // is repeated, the count is set each time and the last one stands.
        if (i + 1 >= args.size() || !qtool::ParseInt(args[i + 1], threads) || threads < 1) {
            std::fprintf(stderr, "qtool reverse: --threads needs a count of 1 or more\n");
            return false;
        }
        qthreads::SetWorkerThreads(threads);
        args.erase(args.begin() + static_cast<std::ptrdiff_t>(i), args.begin() + static_cast<std::ptrdiff_t>(i) + 2);
        // The erase moves the next argument into place i, so the index steps back to look at it
        // too. At i = 0 the unsigned index wraps to its largest value and the loop's ++i brings it
        // back to 0, which is well defined.
        --i;
    }
    return true;
}

// Exit status 2 stands for bad arguments. Status 1 stands for a data file that cannot be read, a
// search that gave a message or no fit, or fitted values found unacceptable. Results go to stdout
// and messages to stderr.
int RunReverse(const std::vector<std::string>& arguments) {
    std::vector<std::string> args = arguments;
    // The thread option goes first because it may stand anywhere, even before the file. Once it is
    // out, args[0] is the file and the rest must be NAME=VALUE.
    if (!TakeThreads(args)) return 2;
    if (args.empty()) {
        std::fputs("usage: qtool reverse FILE.red [type=0|1|11] [zone=H] [minutes=M] [search=local|global] "
                   "[lat= lon= decl= incl= gnomon= footx= footy= dist=] [hold=NAME,...] [free=NAME,...] "
                   "[--threads N]\n",
                   stderr);
        return 2;
    }
    std::map<std::string, std::string> fields;
    if (!SplitFields("reverse", args, 1, fields)) return 2;
    ReverseDesign d;
    std::string message;
    if (!qreverse::ReadReverseDataFile(args[0], d.Lines, d.Points, message)) {
        std::fprintf(stderr, "%s\n", message.c_str());
        return 1;
    }
    // A successful read can leave a message too. It is shown as a notice and the run goes on.
    if (!message.empty()) std::fprintf(stderr, "%s\n", message.c_str());
    int type = 0, zone = 99, minutes = 0;
    if (fields.count("type") && !qtool::ParseInt(fields["type"], type)) return 2;
    if (fields.count("zone") && !qtool::ParseInt(fields["zone"], zone)) return 2;
    if (fields.count("minutes") && !qtool::ParseInt(fields["minutes"], minutes)) return 2;
    if (!qreverse::HasReverseDesign(DialKindOf(type))) {
        std::fprintf(stderr, "qtool reverse: the dial type must be 0, 1 or 11\n");
        return 2;
    }
    d.DialType = DialKindOf(type);
    d.ZoneHours = zone;
    d.ZoneMinutes = minutes;
    // The opening rules run once the dial type and zone are set, and before the texts and holds
    // below. What the command line gives is therefore written last and stands over anything the
    // rules put in the same place.
    d.ApplyOpeningRules();
    // The position in this array is the slot index into d.Texts, so the order must follow the slot
    // constants and not the usage text: "incl" comes after "footy" here. The names array further
    // down has the same order.
    const char* textNames[qreverse::kSlotCount] = {"lat", "lon", "decl", "gnomon", "footx", "footy", "incl", "dist"};
    for (int s = 0; s < qreverse::kSlotCount; ++s)
        if (fields.count(textNames[s])) d.Texts[s] = fields[textNames[s]];
    // Holds are applied before frees, so a name given in both lists ends up free.
    if (fields.count("hold") && !SetHolds(fields["hold"], 1, d)) return 2;
    if (fields.count("free") && !SetHolds(fields["free"], 0, d)) return 2;
    const std::string search = fields.count("search") ? fields["search"] : "local";
    if (search != "local" && search != "global") {
        std::fprintf(stderr, "qtool reverse: search must be local or global\n");
        return 2;
    }
    // Each name is checked before the search starts, so a misspelt field ends the run with status
    // 2 instead of being silently ignored. A new field must be added to this test as well as to
    // the code that reads it.
    for (const auto& [name, value] : fields) {
        bool known = name == "type" || name == "zone" || name == "minutes" || name == "search" || name == "hold" ||
                     name == "free";
        for (const char* t : textNames) known |= name == t;
        if (!known) {
            std::fprintf(stderr, "qtool reverse: unknown field '%s'\n", name.c_str());
            return 2;
        }
    }
    bool refused = false;
    qreverse::SearchHooks hooks;
    // Any message from the search counts as a refusal, even if a fitted result comes back with it.
    // The lambda holds refused by reference, so both must stay in this scope until SearchAndFit
    // returns.
    hooks.message = [&](const std::string& text) {
        std::fprintf(stderr, "%s\n", text.c_str());
        refused = true;
    };
    const qreverse::SearchResult r = d.SearchAndFit(search == "global", hooks);
    if (refused || !r.fitted) return 1;
    std::fputs(r.report.c_str(), stdout);
    const char* names[qreverse::kSlotCount] = {"Latitude", "Longitude", "Declination", "OrthoStileLength",
                                               "FootX",    "FootY",     "Inclination", "Distortion"};
    // The slots are listed by hand because the printed order differs from the index order:
    // inclination follows declination. Names and values are both looked up by slot, so they stay
    // paired.
    for (int s : {qreverse::kLatitude, qreverse::kLongitude, qreverse::kDeclination, qreverse::kInclination,
                  qreverse::kGnomon, qreverse::kFootX, qreverse::kFootY, qreverse::kDistortion})
        std::printf("%s=%s\n", names[s], qtool::FullDouble(r.values[s]).c_str());
    // The report and values are already on stdout when this reason is given. A script has to look
    // at the exit status to tell such a fit from an accepted one.
    if (!r.unacceptable.empty()) {
        std::fprintf(stderr, "%s\n", r.unacceptable.c_str());
        return 1;
    }
    return 0;
}

int RunDump(const std::vector<std::string>& args) {
    if (args.size() != 1) {
        std::fputs("usage: qtool red-dump FILE.red\n", stderr);
        return 2;
    }
    std::string bytes, message;
    MeasuredLines lines{};
    MeasuredPoints points{};
    qreverse::RedVersion version;
    // Decoding runs only if the whole file was read. Either step leaves its reason in message, so
    // one error path serves both.
    if (!qfile::ReadWhole(args[0], bytes, &message, 1u << 20) ||
        !qreverse::DecodeReverseData(bytes, lines, points, message, &version)) {
        std::fprintf(stderr, "%s\n", message.c_str());
        return 1;
    }
    if (!message.empty()) std::fprintf(stderr, "%s\n", message.c_str());
    std::printf("version %d.%d\n", version.major, version.minor);
    for (int i = 0; i < kMeasuredSlots; ++i) {
        const CMeasuredLine& l = lines[i];
        // Lines and points are numbered from 1 in the output, while the slots inside a line are
        // numbered from 0.
        std::printf("line %d PointCount=%d Kind=%d Hour=%d HalfHour=%d\n", i + 1, l.PointCount, l.Kind, l.Hour,
                    l.HalfHour);
        // Each slot is printed whatever PointCount and Used say, so the dump also shows what the
        // record holds in slots not in use.
        for (int s = 0; s < kMeasuredSlots; ++s)
            std::printf("  slot %d Used=%d X=%s Y=%s\n", s, l.Used[s], qtool::FullDouble(l.X[s]).c_str(),
                        qtool::FullDouble(l.Y[s]).c_str());
    }
    for (int i = 0; i < kMeasuredSlots; ++i) {
        const CMeasuredPoint& p = points[i];
        std::printf("point %d Used=%d Kind=%d Hour=%d HalfHour=%d X=%s Y=%s\n", i + 1, p.Used, p.Kind, p.Hour,
                    p.HalfHour, qtool::FullDouble(p.X).c_str(), qtool::FullDouble(p.Y).c_str());
    }
    return 0;
}

int RunMake(const std::vector<std::string>& args) {
    if (args.empty()) {
        std::fputs("usage: qtool red-make OUT.red [type=0|1|11] [lat= decl= incl= gnomon= footx= footy= dist=] "
                   "[xmin= xmax= ymin= ymax=]\n",
                   stderr);
        return 2;
    }
    std::map<std::string, std::string> fields;
    if (!SplitFields("red-make", args, 1, fields)) return 2;
    qreverse::KnownDial dial;
    // Each field name is tied to the address of the member it sets, so parsing writes straight
    // into dial. A field not given leaves the member as KnownDial set it up. A further number
    // needs only a row here and a word in the usage text.
    const std::pair<const char*, double*> numbers[] = {
        {"lat", &dial.latitude}, {"decl", &dial.declination}, {"incl", &dial.inclination}, {"gnomon", &dial.gnomon},
        {"footx", &dial.footX},  {"footy", &dial.footY},       {"dist", &dial.distortion}};
    // The drawing window's bounds given; the others are those a new project gives the gnomon.
    std::map<std::string, double> bounds;
    for (const auto& [name, value] : fields) {
        bool known = false;
        if (name == "type") {
            int type = 0;
            if (!qtool::ParseInt(value, type)) return 2;
            dial.type = DialKindOf(type);
            known = true;
        }
        for (const auto& [n, target] : numbers)
            if (name == n) {
                if (!qtool::ParseDouble(value, *target)) return 2;
                known = true;
            }
        for (const char* b : {"xmin", "xmax", "ymin", "ymax"})
            if (name == b) {
                // bounds[name] creates the entry before the text is parsed. A bad number returns
                // at once, so the count tests below see only bounds that were read in full.
                if (!qtool::ParseDouble(value, bounds[name])) return 2;
                known = true;
            }
        if (!known) {
            std::fprintf(stderr, "qtool red-make: unknown field '%s'\n", name.c_str());
            return 2;
        }
    }
    // The default window is worked out from the dial, so this has to wait until all fields are
    // applied. Each bound then replaces its own side only: "xmin=5" alone moves one edge and keeps
    // the other three.
    DialWindow window = qreverse::MeasuringWindow(dial);
    if (bounds.count("xmin")) window.XMin = bounds["xmin"];
    if (bounds.count("xmax")) window.XMax = bounds["xmax"];
    if (bounds.count("ymin")) window.YMin = bounds["ymin"];
    if (bounds.count("ymax")) window.YMax = bounds["ymax"];
    // The comparisons are negated rather than written as >=, so that a bound that is not a number
    // is refused too: every comparison with NaN is false. Equal bounds such as xmin=10 xmax=10 are
    // refused as well.
    if (!(window.XMin < window.XMax) || !(window.YMin < window.YMax)) {
        std::fputs("qtool red-make: the drawing window needs xmin < xmax and ymin < ymax\n", stderr);
        return 2;
    }
    dial.window = window;
    MeasuredLines lines;
    MeasuredPoints points;
    const qreverse::KnownDialMeasure measure = qreverse::MeasureKnownDial(dial, lines, points);
    // This test stands before the write, so a dial with too few lit lines and points leaves
    // OUT.red untouched.
    if (!measure.Enough()) {
        std::fprintf(stderr,
                     "qtool red-make: %d lines and points of this dial lie lit on its drawing window "
                     "(x %s .. %s, y %s .. %s); the reverse design needs %d: no file written\n",
                     measure.measured, qtool::FullDouble(window.XMin).c_str(), qtool::FullDouble(window.XMax).c_str(),
                     qtool::FullDouble(window.YMin).c_str(), qtool::FullDouble(window.YMax).c_str(), measure.needed);
        return 1;
    }
    std::string message;
    if (!qreverse::WriteReverseDataFile(args[0], lines, points, message)) {
        std::fprintf(stderr, "%s\n", message.c_str());
        return 1;
    }
    return 0;
}

}  // namespace

QTOOL_COMMAND("reverse",
              "FILE.red [type=0|1|11] [zone=H] [minutes=M] [search=local|global] [lat= lon= decl= incl= gnomon= "
              "footx= footy= dist=] [hold=NAME,...] [free=NAME,...] [--threads N]",
              "the reverse design's search on measured data, its report and the fitted parameters (a global "
              "search fits its grid nodes on N threads, the machine's by default, with the same result)",
              RunReverse);
QTOOL_COMMAND("red-dump", "FILE.red", "the records of a reverse-design data file", RunDump);
QTOOL_COMMAND("red-make", "OUT.red [type=0|1|11] [lat= decl= incl= gnomon= footx= footy= dist=] [xmin= xmax= ymin= ymax=]",
              "a reverse-design data file measured from a known dial: its lit points on its drawing window (by "
              "default the one a new project gives the gnomon); refused when fewer than the search needs remain",
              RunMake);
