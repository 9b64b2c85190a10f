#pragma once
// Runs GUI test steps inside a running event loop, so that windows get drawn and focused
// between the steps.
#include <cstddef>
#include <functional>
#include <vector>

#include <wx/evtloop.h>
#include <wx/timer.h>

// Runs `steps` one after the other, `intervalMs` apart, then leaves the loop.
inline void RunSteps(std::vector<std::function<void()>> steps, int intervalMs) {
    wxEventLoop loop;
    wxTimer timer;
    std::size_t next = 0;
    timer.Bind(wxEVT_TIMER, [&](wxTimerEvent&) {
        if (next < steps.size()) {
            steps[next++]();
        } else {
            timer.Stop();
            loop.Exit();
        }
    });
    timer.Start(intervalMs);
    loop.Run();
}
