#pragma once
// An environment as a table, for code that takes its variables from a lookup: a test never
// changes its own environment, which the toolkit's threads may be reading at that moment.
#include <functional>
#include <map>
#include <string>

namespace envtest {

inline std::function<const char*(const char* name)> Table(std::map<std::string, std::string> values) {
    return [values = std::move(values)](const char* name) -> const char* {
        const auto found = values.find(name);
        return found == values.end() ? nullptr : found->second.c_str();
    };
}

}  // namespace envtest
