#pragma once
// Runs GUI test steps inside a running event loop, so that windows get drawn and focused
// between the steps, and keeps what the screen shows as a picture.
#include <cstddef>
#include <functional>
#include <vector>

#include <wx/bitmap.h>
#include <wx/dcmemory.h>
#include <wx/dcscreen.h>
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

// Writes the screen's pixels under `rect` (screen coordinates) to the PNG file `path`; false
// when the file could not be written.
inline bool ShootScreen(const wxRect& rect, const wxString& path) {
    wxBitmap shot(rect.width, rect.height, 24);
    {
        wxMemoryDC mem(shot);
        wxScreenDC screen;
        mem.Blit(0, 0, rect.width, rect.height, &screen, rect.x, rect.y);
    }
    return shot.SaveFile(path, wxBITMAP_TYPE_PNG);
}
