#pragma once
// The windows kept painted while the interface thread waits for work done elsewhere (a picture
// decoded in a process of its own).

namespace qui {

// Paints and sizes what is pending in the program's windows, and nothing else: the user's input
// waits until the work is done, so that nothing can change what the work will fill in. Does
// nothing outside a running event loop.
void PaintWhileWaiting();

}  // namespace qui
