// The view's simulation fields given on a drawing command's line as NAME=VALUE.
#include <cstdio>

#include "qtool/Command.h"
#include "render/ViewState.h"

namespace qtool {

// Moves the fields it knows from args into view and leaves the others in args, in their order.
// After a bad value it returns 2 with args unchanged, though fields read earlier are already set
// in view.
int TakeSimulationFields(const char* command, std::vector<std::string>& args, qrender::DialViewState& view) {
    struct Field {
        const char* name;
        double* real;
        int* whole;
    };
    // Exactly one of the two pointers is set in each row, and it chooses the parser and the
    // target.
    const Field fields[] = {
        {"SimulationSunAzimuth", &view.SimulationSunAzimuth, nullptr},
        {"SimulationSunElevation", &view.SimulationSunElevation, nullptr},
        {"SimulationSunDeclination", &view.SimulationSunDeclination, nullptr},
        {"SimulationDayOfYear", nullptr, &view.SimulationDayOfYear},
        {"SimulationMode", nullptr, &view.SimulationMode},
    };
    std::vector<std::string> rest;
    for (const std::string& arg : args) {
        const auto eq = arg.find('=');
        const Field* field = nullptr;
        if (eq != std::string::npos)
            for (const Field& f : fields)
                if (arg.compare(0, eq, f.name) == 0 && eq == std::char_traits<char>::length(f.name)) field = &f;
        if (!field) {
            rest.push_back(arg);
            continue;
        }
        const std::string value = arg.substr(eq + 1);
        const bool ok = field->real ? ParseDouble(value, *field->real) : ParseInt(value, *field->whole);
        if (!ok) {
            std::fprintf(stderr, "qtool %s: bad value in '%s'\n", command, arg.c_str());
            return 2;
        }
        // One field is enough to switch the simulation on. When a field is repeated, the last
        // value stands.
        view.SimulationActive = 1;
    }
    args = rest;
    return 0;
}

}  // namespace qtool
