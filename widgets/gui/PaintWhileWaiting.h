#pragma once
// The windows kept painted while the interface thread waits for work done elsewhere (a picture
// decoded in a process of its own).
#include "render/bitmap/PictureLoad.h"

namespace qui {

// Paints and sizes what is pending in the program's windows, and nothing else: the user's input
// waits until the work is done, so that nothing can change what the work will fill in. A window
// asked to close meanwhile (by the window manager, its close button or a command) closes once
// the program is back at rest, the work's caller included, and after the input the toolkit held
// (a command typed after the close comes first); a window without a parent that has gone by
// then (the splash) passes its close to the program's main window. Does nothing outside a
// running event loop.
void PaintWhileWaiting();

// The background picture's loader for the windows: LoadDialPicture under the busy cursor, the
// windows painted while the picture decodes.
qrender::PictureLoader WindowPictureLoader();

}  // namespace qui
