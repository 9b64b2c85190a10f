#include "widgets/gui/FileWait.h"

#include <wx/thread.h>
#include <wx/utils.h>

#include "platform/files/AtomicFile.h"

namespace qui {

void ShowBusyCursorWhileFilesWait() {
    qfile::SetLockWaitShown([](bool waiting) {
        // A worker thread's wait shows nothing: windows belong to the interface thread.
        if (!wxThread::IsMain()) return;
        if (waiting)
            wxBeginBusyCursor();
        else
            wxEndBusyCursor();
    });
}

}  // namespace qui
