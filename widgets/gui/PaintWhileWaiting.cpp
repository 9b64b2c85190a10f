#include "widgets/gui/PaintWhileWaiting.h"

#include <wx/event.h>
#include <wx/evtloop.h>
#include <wx/thread.h>
#include <wx/utils.h>

namespace qui {

void PaintWhileWaiting() {
    if (!wxThread::IsMain()) return;
    wxEventLoopBase* loop = wxEventLoopBase::GetActive();
    if (!loop || loop->IsYielding()) return;
    loop->YieldFor(wxEVT_CATEGORY_UI);
}

qrender::PictureLoader WindowPictureLoader() {
    return [load = qrender::LoadingDialPictureWhile(PaintWhileWaiting)](DialData& dial, std::string* refusal) {
        wxBusyCursor wait;
        return load(dial, refusal);
    };
}

}  // namespace qui
