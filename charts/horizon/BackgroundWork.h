#pragma once
// The horizon tool's loads and computations run on a worker thread of their own. A failure
// there (memory that cannot be had, above all) must not end the program with the user's
// unsaved project: it is caught on the worker and told to the user when the work is collected.
#include <functional>
#include <string>

namespace qhorizon {

// Runs `work`; returns why it failed, in the interface language, or an empty text when it ran
// to its end.
std::string RunCatchingFailure(const std::function<void()>& work);

}  // namespace qhorizon
