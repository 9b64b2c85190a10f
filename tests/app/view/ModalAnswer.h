#pragma once
// Answers every modal window with Esc's result after letting `look` see it, for the tests of
// the view's commands.
#include <wx/dialog.h>
#include <wx/modalhook.h>

#include <functional>

class ModalAnswer : public wxModalDialogHook {
public:
    explicit ModalAnswer(std::function<void(wxDialog*)> look) : look_(std::move(look)) { Register(); }
    ~ModalAnswer() override { Unregister(); }

protected:
    int Enter(wxDialog* dialog) override {
        look_(dialog);
        return wxID_CANCEL;
    }
    void Exit(wxDialog*) override {}

private:
    std::function<void(wxDialog*)> look_;
};
