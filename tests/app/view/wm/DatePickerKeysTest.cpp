// The date pickers of the parameters sheet ("Linee diurne"), the simulation and the declination
// wizard, used with real keys and clicks under a window manager as users use them, in every
// language: Esc in the dropped-down calendar closes the calendar only, a date is read when it is
// whole (never a year half typed), and a text that is not a date puts the field back.
#include <gtk/gtk.h>

#include <gtest/gtest.h>
#include <wx/app.h>
#include <wx/button.h>
// Before the picker's header, which names the calendar's class before the toolkit's own is known.
#include <wx/calctrl.h>
#include <wx/checkbox.h>
#include <wx/combo.h>
#include <wx/datectrl.h>
#include <wx/dateevt.h>
#include <wx/dialog.h>
#include <wx/evtloop.h>
#include <wx/textctrl.h>
#include <wx/timer.h>
#include <wx/uiaction.h>
#include <wx/utils.h>
#include <wx/wizard.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <iterator>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "AppFixture.h"
#include "TestPaths.h"
#include "app/gui/MainFrame.h"
#include "dial/DialData.h"
#include "document/gui/ScioteraDoc.h"
#include "params/PageDateLines.h"
#include "params/gui/PropSheet.h"
#include "resources/CommandIds.h"
#include "tests/wm/Settled.h"
#include "tools/gui/ComputeDeclination.h"
#include "tools/gui/SimulationDlg.h"
#include "widgets/gui/DatePicker.h"
#include "widgets/gui/Help.h"

// Last: Xlib's macros (None, Bool, Status) would change the names of what comes after.
#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>

namespace {

namespace dl = qparams::datelines;

constexpr int kPageDateLines = 5;
constexpr long kWaitMs = 30000;  // the longest a step waits for the screen to show its state (a busy machine)
constexpr long kKeyPaceMs = 150;  // a user's pace between two keys

// With QUADRELIO_WM_SHOTS set, a picture of the screen (xwd) into that folder, once the windows
// have painted what the last step changed.
void Shot(const std::string& name) {
    if (const char* folder = std::getenv("QUADRELIO_WM_SHOTS")) {
        for (const wxLongLong start = wxGetLocalTimeMillis(); wxGetLocalTimeMillis() - start < 300;) {
            gdk_display_sync(gdk_display_get_default());
            if (wxEventLoopBase* loop = wxEventLoopBase::GetActive()) loop->YieldFor(wxEVT_CATEGORY_UI);
        }
        EXPECT_EQ(std::system(("xwd -root -silent -out '" + std::string(folder) + "/" + name + ".xwd'").c_str()), 0);
    }
}

// A window where the window manager has put it and the control to click where the window's
// layout has put it: the window's frame, read from the X server, and the control's place on the
// screen, the same for 150 ms. The window manager frames and moves a window after it is shown,
// and the toolkit lays it out again meanwhile: a click aimed before lands beside the control.
std::function<bool(wxDialog&)> Placed(std::function<wxWindow*(wxDialog&)> control = {}) {
    using Places = std::pair<wxRect, wxRect>;
    return [control, steady = wmtest::Steady<Places>(std::chrono::milliseconds(150))](wxDialog& d) mutable {
        wxWindow* c = control ? control(d) : &d;
        if (!d.IsShownOnScreen() || !c || !c->IsShownOnScreen()) return false;
        GdkWindow* g = gtk_widget_get_window(d.GetHandle());
        if (!g) return false;
        gdk_display_sync(gdk_window_get_display(g));
        GdkRectangle r;
        gdk_window_get_frame_extents(g, &r);
        const Places now{wxRect(r.x, r.y, r.width, r.height), c->GetScreenRect()};
        // The program knows the frame the window manager gave it (it may place itself again once
        // it does: the simulation).
        if (d.GetScreenRect() != now.first) return false;
        return steady.Holds(now);
    };
}

wxDialog* Modal() {
    for (wxWindow* w : wxTopLevelWindows)
        if (auto* d = dynamic_cast<wxDialog*>(w); d && d->IsModal()) return d;
    return nullptr;
}

// A date picker's text field with the calendar's arrow.
wxComboCtrl* FieldOf(wxWindow* picker) {
    auto* ours = dynamic_cast<CDatePicker*>(picker);
    return ours ? ours->Field() : nullptr;
}

// Whether the X server has mapped `w`'s window: GDK learns it from the server's MapNotify and
// UnmapNotify, after the toolkit asked.
bool MappedOnTheDisplay(wxWindow* w) {
    GdkWindow* g = w ? gtk_widget_get_window(w->GetHandle()) : nullptr;
    return g && !(gdk_window_get_state(g) & GDK_WINDOW_STATE_WITHDRAWN);
}

// The calendar dropped down: mapped on the display, with the keyboard's focus.
bool CalendarShown(wxComboCtrl* field) {
    wxWindow* popup = field->GetPopupWindow();
    wxWindow* focus = wxWindow::FindFocus();
    return field->IsPopupShown() && popup && popup->IsShownOnScreen() && MappedOnTheDisplay(popup) && focus &&
           wxGetTopLevelParent(focus) == popup;
}

bool CalendarGone(wxComboCtrl* field) {
    wxWindow* popup = field->GetPopupWindow();
    return !field->IsPopupShown() && !(popup && (popup->IsShown() || MappedOnTheDisplay(popup)));
}

// The focus in the field's text (wx names the picker, the composite window, as focused).
bool Typing(wxComboCtrl* field) {
    wxWindow* focus = wxWindow::FindFocus();
    return focus && (focus == field->GetTextCtrl() || focus == field || focus == field->GetParent());
}

void ClickAt(const wxPoint& p) {
    wxUIActionSimulator mouse;
    mouse.MouseMove(p);
    mouse.MouseClick();
}
void ClickIn(const wxRect& r) { ClickAt({r.x + r.width / 2, r.y + r.height / 2}); }
void ClickOn(wxWindow* w) { ClickIn(w->GetScreenRect()); }
void ClickInText(wxComboCtrl* field) { ClickOn(field->GetTextCtrl()); }
// The arrow at the field's right end.
void ClickArrow(wxComboCtrl* field) {
    const wxRect r = field->GetScreenRect();
    ClickAt({r.GetRight() - r.height / 2, r.y + r.height / 2});
}
void Key(int key, int modifiers = wxMOD_NONE) { wxUIActionSimulator().Char(key, modifiers); }

// A user's steps in the modal window that a command opens. Each step waits, polled every 20 ms
// by the clock and at most kWaitMs, until the screen shows what it needs, then acts; the last
// step ends the window. A step that waits in vain, or a window that closes with steps left,
// fails the test.
class UserSteps {
public:
    using Ready = std::function<bool(wxDialog&)>;
    using Act = std::function<void(wxDialog&)>;

    UserSteps& Then(const std::string& what, Ready ready, Act act) {
        steps_.push_back({what, std::move(ready), std::move(act)});
        return *this;
    }
    // Types `text` one key at a time at a user's pace into `field`, each key once the one
    // before has reached the field.
    UserSteps& Type(const std::function<wxComboCtrl*(wxDialog&)>& field, const std::string& text) {
        for (std::size_t i = 0; i < text.size(); ++i)
            Then(std::string("type '") + text[i] + "'",
                 [this, field, first = i == 0](wxDialog& d) {
                     return first || (field(d)->GetValue() != before_ && wxGetLocalTimeMillis() - sent_ >= kKeyPaceMs);
                 },
                 [this, field, c = text[i]](wxDialog& d) {
                     before_ = field(d)->GetValue();
                     sent_ = wxGetLocalTimeMillis();
                     Key(c);
                 });
        return Then("the last key reached the field",
                    [this, field](wxDialog& d) { return field(d)->GetValue() != before_; }, [](wxDialog&) {});
    }
    // Ctrl+A in `field`, once it has the focus, then waits for the whole text selected.
    UserSteps& SelectAll(const std::function<wxComboCtrl*(wxDialog&)>& field) {
        Then("the field focused", [field](wxDialog& d) { return Typing(field(d)); },
             [](wxDialog&) { Key('a', wxMOD_CONTROL); });
        return Then("the field's text selected",
                    [field](wxDialog& d) {
                        long from = 0, to = 0;
                        field(d)->GetSelection(&from, &to);
                        return from == 0 && to == field(d)->GetLastPosition();
                    },
                    [](wxDialog&) {});
    }

    // In `field`, once it has the focus: Home, Right to `from`, then Shift+Right to `to`, each
    // key once the one before has moved the caret or the selection.
    UserSteps& SelectPart(const std::function<wxComboCtrl*(wxDialog&)>& field, long from, long to) {
        Then("the field focused", [field](wxDialog& d) { return Typing(field(d)); },
             [](wxDialog&) { Key(WXK_HOME); });
        for (long at = 0; at <= to; ++at)
            Then("the caret or the selection at " + std::to_string(at),
                 [field, from, at](wxDialog& d) {
                     long first = 0, last = 0;
                     field(d)->GetSelection(&first, &last);
                     return first == std::min(from, at) && last == at;
                 },
                 [from, to, at](wxDialog&) {
                     if (at < to) Key(WXK_RIGHT, at < from ? wxMOD_NONE : wxMOD_SHIFT);
                 });
        return *this;
    }

    void Run(const std::function<void()>& open) {
        std::size_t next = 0;
        wxLongLong since = wxGetLocalTimeMillis();
        bool ended = false;
        wxTimer timer;
        timer.Bind(wxEVT_TIMER, [&](wxTimerEvent&) {
            wxDialog* dialog = Modal();
            if (!dialog || ended) return;
            const wxLongLong now = wxGetLocalTimeMillis();
            if (next < steps_.size() && steps_[next].ready(*dialog)) {
                since = now;
                steps_[next++].act(*dialog);
            } else if (now - since > kWaitMs) {
                ADD_FAILURE() << (next < steps_.size() ? "waited in vain for: " + steps_[next].what
                                                       : std::string("the window stayed open after the last step"));
                Shot("waited-in-vain");
                ended = true;
                dialog->EndModal(wxID_CANCEL);
            }
        });
        timer.Start(20);
        open();
        timer.Stop();
        if (!ended && next < steps_.size()) ADD_FAILURE() << "the window closed before: " << steps_[next].what;
    }

private:
    struct Step {
        std::string what;
        Ready ready;
        Act act;
    };
    std::vector<Step> steps_;
    wxString before_;
    wxLongLong sent_ = 0;
};

// The four languages: how a user types 3 April 2025 and how the field then shows it.
struct Language {
    int index;  // 0 Italian, 1 English, 2 Czech, 3 Portuguese (Brazil)
    const char* typed;
    const char* shown;
};
constexpr Language kLanguages[] = {{0, "3/4/2025", "03/04/2025"},
                                   {1, "3/4/2025", "03/04/2025"},
                                   {2, "3.4.2025", "03.04.2025"},
                                   {3, "3/4/2025", "03/04/2025"}};

class DatePickerKeysTest : public AppTest {
protected:
    void StartInLanguage(int language) {
        if (!App().MainFrame()) {
            // The catalogs are found beside the program in the build tree.
            qui::SetProgramPath(std::string(QUADRELIO_BINARY_DIR) + "/app/quadrelio");
            ASSERT_TRUE(Start({WriteProject("verticale.qdl").string()}));
        }
        App().SwitchLanguage(language);
        if (language != 0) {
            ASSERT_TRUE(App().LanguageLoaded) << language;
        }
    }
    DialData& Dial() { return App().Document()->Dial(); }
    // The project's day and month, in `year`.
    wxDateTime ProjectsDate(int year) {
        return wxDateTime(static_cast<wxDateTime::wxDateTime_t>(Dial().AdditionalDay),
                          static_cast<wxDateTime::Month>(Dial().AdditionalMonth - 1), year);
    }

    // The steps from a date typed in `field` (then Tab) to the calendar opened by its arrow,
    // Esc, and the calendar gone with the window still open and the field focused again.
    static void TypeThenEscInTheCalendar(UserSteps& steps, const std::function<wxComboCtrl*(wxDialog&)>& field,
                                         const Language& l, const std::string& shot) {
        steps.Then("the field shown", Placed([field](wxDialog& d) { return field(d); }),
                   [field](wxDialog& d) { ClickInText(field(d)); })
            .SelectAll(field)
            .Type(field, l.typed)
            .Then("the typed date in the field", [](wxDialog&) { return true; }, [](wxDialog&) { Key(WXK_TAB); })
            .Then("the focus past the field", [field](wxDialog& d) { return !Typing(field(d)); },
                  [field](wxDialog& d) { ClickArrow(field(d)); })
            .Then("the calendar shown", [field](wxDialog& d) { return CalendarShown(field(d)); },
                  [shot](wxDialog&) {
                      Shot(shot + "-calendar");
                      Key(WXK_ESCAPE);
                  })
            .Then("the calendar gone, the field focused",
                  [field](wxDialog& d) { return CalendarGone(field(d)) && Typing(field(d)); },
                  [shot](wxDialog&) { Shot(shot + "-after-esc"); });
    }
};

wxDatePickerCtrl* SheetPicker(wxDialog& d) {
    return dynamic_cast<wxDatePickerCtrl*>(dynamic_cast<CPropSheet&>(d).Page(kPageDateLines)->FindWindow(dl::kDate));
}
wxComboCtrl* SheetField(wxDialog& d) { return FieldOf(SheetPicker(d)); }
wxCheckBox* SheetAltre(wxDialog& d) {
    return dynamic_cast<wxCheckBox*>(dynamic_cast<CPropSheet&>(d).Page(kPageDateLines)->FindWindow(dl::kAltre));
}

// "Linee diurne": "Altre" unticked, a date typed, Tab, the calendar opened and Esc: the sheet
// stays with its changes, and OK keeps them.
TEST_F(DatePickerKeysTest, EscInTheSheetsCalendarClosesTheCalendarOnly) {
    for (const Language& l : kLanguages) {
        SCOPED_TRACE("language " + std::to_string(l.index));
        StartInLanguage(l.index);
        ASSERT_EQ(Dial().Altre, 1);
        Dial().AdditionalDay = Dial().AdditionalMonth = 0;
        wxString afterEsc;
        int altreAfterEsc = -1;
        UserSteps steps;
        steps.Then("the sheet shown", Placed(),
                   [](wxDialog& d) { EXPECT_TRUE(dynamic_cast<CPropSheet&>(d).GoToPage(kPageDateLines)); })
            .Then("the page shown", Placed(SheetAltre),
                  [](wxDialog& d) { ClickOn(SheetAltre(d)); })
            .Then("\"Altre\" unticked", [](wxDialog& d) { return !SheetAltre(d)->GetValue(); }, [](wxDialog&) {});
        TypeThenEscInTheCalendar(steps, SheetField, l, "sheet-" + std::to_string(l.index));
        steps.Then("the sheet still open", [](wxDialog&) { return true; },
                   [&](wxDialog& d) {
                       afterEsc = SheetField(d)->GetValue();
                       altreAfterEsc = SheetAltre(d)->GetValue();
                       ClickOn(d.FindWindow(wxID_OK));
                   });
        steps.Run([this] { Command(qres::ID_FILE_NEW); });
        EXPECT_EQ(afterEsc.utf8_string(), l.shown);
        EXPECT_EQ(altreAfterEsc, 0);
        EXPECT_EQ(Dial().Altre, 0) << "the sheet's change kept";
        EXPECT_EQ(Dial().AdditionalDay, 3);
        EXPECT_EQ(Dial().AdditionalMonth, 4);
        if (HasFailure()) break;
        Dial().Altre = 1;
    }
}

CSimulationDlg& Simulation(wxDialog& d) { return dynamic_cast<CSimulationDlg&>(d); }
wxComboCtrl* SimulationField(wxDialog& d) { return FieldOf(Simulation(d).DatePicker()); }

// The simulation's clock stopped ("Alt"), a click on it, then nothing until the date is free.
void StopTheClock(UserSteps& steps) {
    // It places itself over the view once shown (FullHeight set then), then the window manager
    // moves it. The clock is stopped through the button's own event: what is tried here is the
    // date field, with real keys and clicks; the first click on a dialog just mapped was lost
    // now and then on a busy machine.
    steps.Then("the simulation shown and placed",
               [placed = Placed([](wxDialog& d) { return Simulation(d).Button(CSimulationDlg::kStartStopId); })](
                   wxDialog& d) mutable { return Simulation(d).FullHeight > 0 && placed(d); },
               [](wxDialog& d) {
                   wxCommandEvent press(wxEVT_BUTTON, CSimulationDlg::kStartStopId);
                   Simulation(d).Button(CSimulationDlg::kStartStopId)->ProcessWindowEvent(press);
               })
        .Then("the clock stopped", [](wxDialog& d) { return SimulationField(d)->IsEnabled(); }, [](wxDialog&) {});
}

// The simulation with its clock stopped: a date typed, Tab, the calendar and Esc; the
// simulation stays, on the date typed.
TEST_F(DatePickerKeysTest, EscInTheSimulationsCalendarClosesTheCalendarOnly) {
    for (const Language& l : kLanguages) {
        SCOPED_TRACE("language " + std::to_string(l.index));
        StartInLanguage(l.index);
        wxString afterEsc;
        qclock::LocalDateTime computed{};
        UserSteps steps;
        StopTheClock(steps);
        TypeThenEscInTheCalendar(steps, SimulationField, l, "simulation-" + std::to_string(l.index));
        steps.Then("the simulation still open", [](wxDialog&) { return true; }, [&](wxDialog& d) {
            afterEsc = SimulationField(d)->GetValue();
            computed = Simulation(d).Values().local;
            ClickOn(d.FindWindow(wxID_OK));
        });
        steps.Run([this] { Command(qres::ID_SIMULATION); });
        EXPECT_EQ(afterEsc.utf8_string(), l.shown);
        EXPECT_EQ(computed.year, 2025);
        EXPECT_EQ(computed.month, 4);
        EXPECT_EQ(computed.day, 3);
        if (HasFailure()) break;
    }
}

CComputeDeclination& Wizard(wxDialog& d) { return dynamic_cast<CComputeDeclination&>(d); }
wxComboCtrl* WizardField(wxDialog& d) { return FieldOf(Wizard(d).DatePicker()); }

// The declination wizard at its date page: a date typed, Tab, the calendar and Esc; the wizard
// stays, and its next page takes the date typed.
TEST_F(DatePickerKeysTest, EscInTheWizardsCalendarClosesTheCalendarOnly) {
    for (const Language& l : kLanguages) {
        SCOPED_TRACE("language " + std::to_string(l.index));
        StartInLanguage(l.index);
        wxDateTime measured;
        UserSteps steps;
        steps.Then("the wizard shown", Placed([](wxDialog& d) { return d.FindWindow(wxID_FORWARD); }),
                   [](wxDialog& d) { ClickOn(d.FindWindow(wxID_FORWARD)); });
        TypeThenEscInTheCalendar(steps, WizardField, l, "wizard-" + std::to_string(l.index));
        steps.Then("the wizard still open", [](wxDialog&) { return true; },
                   [](wxDialog& d) { ClickOn(d.FindWindow(wxID_FORWARD)); })
            .Then("the measure page", [](wxDialog& d) { return Wizard(d).AngleEdit()->IsShownOnScreen(); },
                  [&](wxDialog& d) {
                      measured = Wizard(d).MeasureDate;
                      d.EndModal(wxID_CANCEL);
                  });
        steps.Run([this] { Command(qres::ID_COMPUTE_DECLINATION); });
        ASSERT_TRUE(measured.IsValid());
        EXPECT_EQ(measured.GetYear(), 2025);
        EXPECT_EQ(measured.GetMonth(), wxDateTime::Apr);
        EXPECT_EQ(measured.GetDay(), 3);
        if (HasFailure()) break;
    }
}

// The simulation reads the date when it is whole: "03/04/2025" typed over the date a key at a
// time, then the year alone typed over the year, each ends as typed, and the dialog never
// computed the year half typed (2, 20, 202, clamped to 1971) meanwhile.
TEST_F(DatePickerKeysTest, TheSimulationReadsATypedDateWhenItIsWhole) {
    for (const Language& l : {kLanguages[0], kLanguages[2]}) {
        SCOPED_TRACE("language " + std::to_string(l.index));
        StartInLanguage(l.index);
        const std::string separator = l.index == 2 ? "." : "/";
        std::set<int> yearsRead;
        wxString whole, yearOnly;
        qclock::LocalDateTime computed{};
        UserSteps steps;
        StopTheClock(steps);
        steps.Then("the date free", [](wxDialog&) { return true; },
                   [&](wxDialog& d) {
                       // Bound after the dialog's own handler, this one comes first.
                       Simulation(d).DatePicker()->Bind(wxEVT_DATE_CHANGED, [&](wxDateEvent& e) {
                           yearsRead.insert(e.GetDate().GetYear());
                           e.Skip();
                       });
                       ClickInText(SimulationField(d));
                   })
            .SelectAll(SimulationField)
            .Type(SimulationField, "03" + separator + "04" + separator + "2025")
            .Then("the date typed", [](wxDialog&) { return true; }, [](wxDialog&) { Key(WXK_TAB); })
            .Then("the focus past the field", [](wxDialog& d) { return !Typing(SimulationField(d)); },
                  [&](wxDialog& d) {
                      whole = SimulationField(d)->GetValue();
                      ClickInText(SimulationField(d));
                  })
            // The year alone: End, then Shift+Left four times selects it.
            .Then("the field focused again", [](wxDialog& d) { return Typing(SimulationField(d)); },
                  [](wxDialog&) { Key(WXK_END); });
        for (long selected = 0; selected <= 4; ++selected)
            steps.Then("the year's last " + std::to_string(selected) + " digits selected",
                       [selected](wxDialog& d) {
                           long from = 0, to = 0;
                           SimulationField(d)->GetSelection(&from, &to);
                           return to - from == selected && to == SimulationField(d)->GetLastPosition();
                       },
                       [selected](wxDialog&) {
                           if (selected < 4) Key(WXK_LEFT, wxMOD_SHIFT);
                       });
        steps.Type(SimulationField, "2026")
            .Then("the year typed", [](wxDialog&) { return true; }, [](wxDialog&) { Key(WXK_TAB); })
            .Then("the focus past the field again", [](wxDialog& d) { return !Typing(SimulationField(d)); },
                  [&](wxDialog& d) {
                      yearOnly = SimulationField(d)->GetValue();
                      computed = Simulation(d).Values().local;
                      Shot("simulation-typed-" + std::to_string(l.index));
                      ClickOn(d.FindWindow(wxID_OK));
                  });
        steps.Run([this] { Command(qres::ID_SIMULATION); });
        EXPECT_EQ(whole.utf8_string(), std::string("03") + separator + "04" + separator + "2025");
        EXPECT_EQ(yearOnly.utf8_string(), std::string("03") + separator + "04" + separator + "2026");
        EXPECT_EQ(computed.year, 2026);
        EXPECT_EQ(computed.month, 4);
        EXPECT_EQ(computed.day, 3);
        EXPECT_EQ(yearsRead, (std::set<int>{2025, 2026})) << "only the dates typed whole are read";
        if (HasFailure()) break;
    }
}

// On "Linee diurne" a text that is not a date (29 February of a common year) puts the field
// back to the date it held, and a two-digit year is this century's.
TEST_F(DatePickerKeysTest, TheDateLinePageRefusesATextThatIsNoDate) {
    for (const Language& l : {kLanguages[0], kLanguages[2]}) {
        SCOPED_TRACE("language " + std::to_string(l.index));
        StartInLanguage(l.index);
        const std::string sep = l.index == 2 ? "." : "/";
        Dial().AdditionalDay = 14;
        Dial().AdditionalMonth = 12;
        wxString held, refused, twoDigits;
        wxDateTime refusedValue;
        UserSteps steps;
        steps.Then("the sheet shown", Placed(),
                   [](wxDialog& d) { EXPECT_TRUE(dynamic_cast<CPropSheet&>(d).GoToPage(kPageDateLines)); })
            .Then("the page shown", Placed([](wxDialog& d) { return SheetField(d); }),
                  [&](wxDialog& d) {
                      held = SheetField(d)->GetValue();
                      ClickInText(SheetField(d));
                  })
            .SelectAll(SheetField)
            .Type(SheetField, "29" + sep + "2" + sep + "2027")
            .Then("the text typed", [](wxDialog&) { return true; }, [](wxDialog&) { Key(WXK_TAB); })
            .Then("the focus past the field", [](wxDialog& d) { return !Typing(SheetField(d)); },
                  [&](wxDialog& d) {
                      refused = SheetField(d)->GetValue();
                      refusedValue = SheetPicker(d)->GetValue();
                      ClickInText(SheetField(d));
                  })
            .SelectAll(SheetField)
            .Type(SheetField, "3" + sep + "4" + sep + "26")
            .Then("the two-digit year typed", [](wxDialog&) { return true; }, [](wxDialog&) { Key(WXK_TAB); })
            .Then("the focus past the field again", [](wxDialog& d) { return !Typing(SheetField(d)); },
                  [&](wxDialog& d) {
                      twoDigits = SheetField(d)->GetValue();
                      ClickOn(d.FindWindow(wxID_OK));
                  });
        steps.Run([this] { Command(qres::ID_FILE_NEW); });
        EXPECT_EQ(held.utf8_string().substr(0, 6), "14" + sep + "12" + sep);
        EXPECT_EQ(refused.utf8_string(), held.utf8_string()) << "the field back to the date it held";
        EXPECT_EQ(refusedValue.GetDay(), 14);
        EXPECT_EQ(refusedValue.GetMonth(), wxDateTime::Dec);
        EXPECT_EQ(twoDigits.utf8_string(), "03" + sep + "04" + sep + "2026");
        EXPECT_EQ(Dial().AdditionalDay, 3);
        EXPECT_EQ(Dial().AdditionalMonth, 4);
        if (HasFailure()) break;
    }
}


// A text of the cases below in the language's form: '/' stands for its separator.
std::string InLanguage(std::string text, const Language& l) {
    if (l.index == 2) std::replace(text.begin(), text.end(), '/', '.');
    return text;
}

// A date of the cases below, "dd/mm/yyyy".
wxDateTime DateOf(const std::string& text) {
    return wxDateTime(static_cast<wxDateTime::wxDateTime_t>(std::stoi(text.substr(0, 2))),
                      static_cast<wxDateTime::Month>(std::stoi(text.substr(3, 2)) - 1), std::stoi(text.substr(6)));
}

std::string Iso(const wxDateTime& date) { return date.FormatISODate().utf8_string(); }

// The dates a picker raises wxEVT_DATE_CHANGED for, ISO, separated by spaces. Bound after the
// dialog's own handler, this one comes first.
void RecordReads(wxDatePickerCtrl* picker, std::string& reads) {
    picker->Bind(wxEVT_DATE_CHANGED, [&reads](wxDateEvent& e) {
        reads += (reads.empty() ? "" : " ") + Iso(e.GetDate());
        e.Skip();
    });
}

// A part of the field [from, to) selected and typed over at a user's pace; `shown`: the field
// once the date is read, and the date where it lands.
struct Retyped {
    const char* what;
    long from, to;
    const char* typed;
    const char* shown;
};

// The field's text after the keys: `before` with the part typed over.
std::string AfterKeys(std::string before, const Retyped& c, const Language& l) {
    return before.replace(static_cast<std::size_t>(c.from), static_cast<std::size_t>(c.to - c.from),
                          InLanguage(c.typed, l));
}

// "Linea di una data" 16/04/2026: the day, the month, a digit of the year or the whole field
// typed over, Tab, OK. The project takes the date the field shows: a text that is no date goes
// back to 16 April, never to the date of a digit typed on the way (the day retyped "31" passed
// through 3/04/2026 and the project took 3 April; the month "13" took January).
TEST_F(DatePickerKeysTest, TheDateLinePageReadsOnlyWhatTheUserFinished) {
    const Retyped cases[] = {
        {"the day, no date", 0, 2, "31", "16/04/2026"},
        {"the day", 0, 2, "25", "25/04/2026"},
        {"the month, no date", 3, 5, "13", "16/04/2026"},
        {"the month", 3, 5, "12", "16/12/2026"},
        {"a digit of the year, no date", 6, 7, "19", "16/04/2026"},
        {"the whole field, typed past a date", 0, 10, "3/4/20255", "16/04/2026"},
    };
    for (const Language& l : {kLanguages[0], kLanguages[2]}) {
        StartInLanguage(l.index);
        for (const Retyped& c : cases) {
            SCOPED_TRACE("language " + std::to_string(l.index) + ", " + c.what);
            Dial().AdditionalDay = Dial().AdditionalMonth = 0;
            wxString afterKeys, shown;
            UserSteps steps;
            steps.Then("the sheet shown", Placed(),
                       [](wxDialog& d) { EXPECT_TRUE(dynamic_cast<CPropSheet&>(d).GoToPage(kPageDateLines)); })
                .Then("the page shown", Placed([](wxDialog& d) { return SheetField(d); }),
                      [](wxDialog& d) {
                          SheetPicker(d)->SetValue(wxDateTime(16, wxDateTime::Apr, 2026));
                          ClickInText(SheetField(d));
                      })
                .SelectPart(SheetField, c.from, c.to)
                .Type(SheetField, InLanguage(c.typed, l))
                .Then("the part typed", [](wxDialog&) { return true; },
                      [&](wxDialog& d) {
                          afterKeys = SheetField(d)->GetValue();
                          Key(WXK_TAB);
                      })
                .Then("the focus past the field", [](wxDialog& d) { return !Typing(SheetField(d)); },
                      [&](wxDialog& d) {
                          shown = SheetField(d)->GetValue();
                          ClickOn(d.FindWindow(wxID_OK));
                      });
            steps.Run([this] { Command(qres::ID_FILE_NEW); });
            EXPECT_EQ(afterKeys.utf8_string(), AfterKeys(InLanguage("16/04/2026", l), c, l)) << "the text as typed";
            EXPECT_EQ(shown.utf8_string(), InLanguage(c.shown, l));
            const wxDateTime landed = DateOf(c.shown);
            EXPECT_EQ(Dial().AdditionalDay, landed.GetDay());
            EXPECT_EQ(Dial().AdditionalMonth, landed.GetMonth() + 1);
            if (HasFailure()) return;
        }
    }
}

// The simulation, stopped, on 10/04/2031 typed whole: the day, the month, a digit of the year
// and the whole field typed over in turn, each then Tab. No key rewrites the text or moves the
// caret; the simulation computes the date the field shows once Tab is pressed, and meanwhile
// only a date typed to the text's end (it computed 3 April from the day "31" retyped, January
// from the month "13", and year 1026 clamped to 1971 from one digit of the year, written back
// with the caret at the start: the next key made "903/04/1971").
TEST_F(DatePickerKeysTest, TheSimulationReadsOnlyWhatTheUserFinished) {
    struct Edit {
        Retyped edit;
        const char* readTyping;  // the dates read before Tab
        const char* read;        // and with Tab
    };
    const Edit edits[] = {
        {{"the day, no date", 0, 2, "31", "10/04/2031"}, "", ""},
        {{"the month, no date", 3, 5, "13", "10/04/2031"}, "", ""},
        {{"the month", 3, 5, "12", "10/12/2031"}, "", "2031-12-10"},
        {{"a digit of the year, no date", 6, 7, "19", "10/12/2031"}, "", ""},
        {{"a digit of the year", 8, 9, "2", "10/12/2021"}, "", "2021-12-10"},
        {{"the year's last digit", 9, 10, "7", "10/12/2027"}, "2027-12-10", "2027-12-10"},
        {{"the whole field, typed past a date", 0, 10, "3/4/20255", "10/12/2027"}, "2025-04-03",
         "2025-04-03 2027-12-10"},
    };
    for (const Language& l : {kLanguages[0], kLanguages[2]}) {
        StartInLanguage(l.index);
        struct Seen {
            std::string afterKeys, readTyping, read, shown;
            long caret = 0;
            qclock::LocalDateTime computed{};
        };
        std::vector<Seen> seen(std::size(edits));
        std::string reads;
        UserSteps steps;
        StopTheClock(steps);
        steps.Then("the date free", [](wxDialog&) { return true; },
                   [&](wxDialog& d) {
                       RecordReads(Simulation(d).DatePicker(), reads);
                       ClickInText(SimulationField(d));
                   })
            .SelectAll(SimulationField)
            .Type(SimulationField, InLanguage("10/04/2031", l))
            .Then("the date typed", [](wxDialog&) { return true; }, [](wxDialog&) { Key(WXK_TAB); })
            .Then("the focus past the field", [](wxDialog& d) { return !Typing(SimulationField(d)); },
                  [&](wxDialog& d) {
                      EXPECT_EQ(reads, "2031-04-10");
                      reads.clear();
                      ClickInText(SimulationField(d));
                  });
        for (std::size_t i = 0; i < std::size(edits); ++i) {
            const Edit& e = edits[i];
            Seen& s = seen[i];
            steps.SelectPart(SimulationField, e.edit.from, e.edit.to)
                .Type(SimulationField, InLanguage(e.edit.typed, l))
                .Then("the part typed, read only if typed to the end",
                      [&reads, &e](wxDialog&) { return reads == e.readTyping; },
                      [&](wxDialog& d) {
                          s.afterKeys = SimulationField(d)->GetValue().utf8_string();
                          s.caret = SimulationField(d)->GetInsertionPoint();
                          s.readTyping = reads;
                          Key(WXK_TAB);
                      })
                .Then("the focus past the field", [](wxDialog& d) { return !Typing(SimulationField(d)); },
                      [&, last = i + 1 == std::size(edits)](wxDialog& d) {
                          s.shown = SimulationField(d)->GetValue().utf8_string();
                          s.computed = Simulation(d).Values().local;
                          s.read = std::exchange(reads, "");
                          if (last)
                              ClickOn(d.FindWindow(wxID_OK));
                          else
                              ClickInText(SimulationField(d));
                      });
        }
        steps.Run([this] { Command(qres::ID_SIMULATION); });
        std::string before = InLanguage("10/04/2031", l);
        for (std::size_t i = 0; i < std::size(edits); ++i) {
            const Edit& e = edits[i];
            const Seen& s = seen[i];
            SCOPED_TRACE("language " + std::to_string(l.index) + ", " + e.edit.what);
            EXPECT_EQ(s.afterKeys, AfterKeys(before, e.edit, l)) << "the text as typed";
            EXPECT_EQ(s.caret, e.edit.from + static_cast<long>(std::strlen(e.edit.typed))) << "the caret moved";
            EXPECT_EQ(s.readTyping, e.readTyping);
            EXPECT_EQ(s.read, e.read);
            EXPECT_EQ(s.shown, InLanguage(e.edit.shown, l));
            const wxDateTime landed = DateOf(e.edit.shown);
            EXPECT_EQ(s.computed.year, landed.GetYear());
            EXPECT_EQ(s.computed.month, landed.GetMonth() + 1);
            EXPECT_EQ(s.computed.day, landed.GetDay());
            before = s.shown;
        }
        if (HasFailure()) return;
    }
}

// The declination wizard's date 21/06/2026: the day, the month, a digit of the year or the
// whole field typed over, then Enter, which goes on to the next page. The wizard measures on
// the date the field shows (the day retyped "31" measured on 3 June).
TEST_F(DatePickerKeysTest, TheWizardReadsOnlyWhatTheUserFinished) {
    const Retyped cases[] = {
        {"the day, no date", 0, 2, "31", "21/06/2026"},
        {"the month, no date", 3, 5, "13", "21/06/2026"},
        {"a digit of the year", 8, 9, "3", "21/06/2036"},
        {"the whole field, typed past a date", 0, 10, "3/4/20255", "21/06/2026"},
    };
    for (const Language& l : {kLanguages[0], kLanguages[2]}) {
        StartInLanguage(l.index);
        for (const Retyped& c : cases) {
            SCOPED_TRACE("language " + std::to_string(l.index) + ", " + c.what);
            wxString afterKeys, shown;
            wxDateTime measured;
            UserSteps steps;
            steps.Then("the wizard shown", Placed([](wxDialog& d) { return d.FindWindow(wxID_FORWARD); }),
                       [](wxDialog& d) { ClickOn(d.FindWindow(wxID_FORWARD)); })
                .Then("the date page shown", Placed(WizardField),
                      [](wxDialog& d) {
                          Wizard(d).DatePicker()->SetValue(wxDateTime(21, wxDateTime::Jun, 2026));
                          ClickInText(WizardField(d));
                      })
                .SelectPart(WizardField, c.from, c.to)
                .Type(WizardField, InLanguage(c.typed, l))
                .Then("the part typed", [](wxDialog&) { return true; },
                      [&](wxDialog& d) {
                          afterKeys = WizardField(d)->GetValue();
                          Key(WXK_RETURN);
                      })
                .Then("the measure page", [](wxDialog& d) { return Wizard(d).AngleEdit()->IsShownOnScreen(); },
                      [&](wxDialog& d) {
                          shown = WizardField(d)->GetValue();
                          measured = Wizard(d).MeasureDate;
                          d.EndModal(wxID_CANCEL);
                      });
            steps.Run([this] { Command(qres::ID_COMPUTE_DECLINATION); });
            EXPECT_EQ(afterKeys.utf8_string(), AfterKeys(InLanguage("21/06/2026", l), c, l)) << "the text as typed";
            EXPECT_EQ(shown.utf8_string(), InLanguage(c.shown, l));
            ASSERT_TRUE(measured.IsValid());
            EXPECT_EQ(Iso(measured), Iso(DateOf(c.shown)));
            if (HasFailure()) return;
        }
    }
}

}  // namespace

namespace {

// A dialog with a date picker, as the calendar's keys are tried in it.
struct PickerWindow {
    const char* name;
    int command;
    const char* start;  // the date in the field before the calendar opens
    wxComboCtrl* (*field)(wxDialog&);
    wxDatePickerCtrl* (*picker)(wxDialog&);
    // The steps from the window shown to the field showing `start`, the focus past it.
    void (*reach)(UserSteps&, const Language&);
    // The steps that end the window, the date where it lands read in `landed`.
    void (*leave)(UserSteps&, wxDateTime& landed);
};

wxDatePickerCtrl* SimulationPicker(wxDialog& d) { return Simulation(d).DatePicker(); }
wxDatePickerCtrl* WizardPicker(wxDialog& d) { return Wizard(d).DatePicker(); }

// The calendar dropped down on `moved` from `start`.
UserSteps::Ready CalendarOn(wxDatePickerCtrl* (*picker)(wxDialog&), const wxDateTime& start, const wxDateSpan& moved) {
    return [picker, wanted = start + moved](wxDialog& d) {
        return CalendarShown(FieldOf(picker(d))) && picker(d)->GetCalendar()->GetDate().IsSameDate(wanted);
    };
}

// The date the simulation computes the sun for.
wxDateTime Computed(wxDialog& d) {
    const qclock::LocalDateTime t = Simulation(d).Values().local;
    return wxDateTime(static_cast<wxDateTime::wxDateTime_t>(t.day), static_cast<wxDateTime::Month>(t.month - 1),
                      t.year);
}

// The steps from the picker's field shown to its calendar dropped down with Alt+Down, the dates
// the picker raises recorded in `reads` from then on.
void OpenTheCalendar(UserSteps& steps, wxDatePickerCtrl* (*picker)(wxDialog&), std::string& reads) {
    steps.Then("the field shown", [](wxDialog&) { return true; },
               [&reads, picker](wxDialog& d) {
                   RecordReads(picker(d), reads);
                   ClickInText(FieldOf(picker(d)));
               })
        .Then("the field focused", [picker](wxDialog& d) { return Typing(FieldOf(picker(d))); },
              [](wxDialog&) { Key(WXK_DOWN, wxMOD_ALT); });
}

const PickerWindow kPickerWindows[] = {
    {"the sheet", qres::ID_FILE_NEW, "16/04/2026", SheetField, SheetPicker,
     [](UserSteps& steps, const Language&) {
         steps.Then("the sheet shown", Placed(),
                    [](wxDialog& d) { EXPECT_TRUE(dynamic_cast<CPropSheet&>(d).GoToPage(kPageDateLines)); })
             .Then("the page shown", Placed([](wxDialog& d) { return SheetField(d); }),
                   [](wxDialog& d) { SheetPicker(d)->SetValue(wxDateTime(16, wxDateTime::Apr, 2026)); });
     },
     [](UserSteps& steps, wxDateTime&) {
         // The project's day and month are read once the sheet has closed.
         steps.Then("the calendar's date taken", [](wxDialog&) { return true; },
                    [](wxDialog& d) { ClickOn(d.FindWindow(wxID_OK)); });
     }},
    {"the simulation", qres::ID_SIMULATION, "10/04/2031", SimulationField, SimulationPicker,
     [](UserSteps& steps, const Language& l) {
         StopTheClock(steps);
         steps.Then("the date free", [](wxDialog&) { return true; },
                    [](wxDialog& d) { ClickInText(SimulationField(d)); })
             .SelectAll(SimulationField)
             .Type(SimulationField, InLanguage("10/04/2031", l))
             .Then("the date typed", [](wxDialog&) { return true; }, [](wxDialog&) { Key(WXK_TAB); })
             .Then("the focus past the field", [](wxDialog& d) { return !Typing(SimulationField(d)); },
                   [](wxDialog&) {});
     },
     [](UserSteps& steps, wxDateTime& landed) {
         steps.Then("the calendar's date taken", [](wxDialog&) { return true; }, [&landed](wxDialog& d) {
             landed = Computed(d);
             ClickOn(d.FindWindow(wxID_OK));
         });
     }},
    {"the wizard", qres::ID_COMPUTE_DECLINATION, "21/06/2026", WizardField, WizardPicker,
     [](UserSteps& steps, const Language&) {
         steps.Then("the wizard shown", Placed([](wxDialog& d) { return d.FindWindow(wxID_FORWARD); }),
                    [](wxDialog& d) { ClickOn(d.FindWindow(wxID_FORWARD)); })
             .Then("the date page shown", Placed(WizardField),
                   [](wxDialog& d) { Wizard(d).DatePicker()->SetValue(wxDateTime(21, wxDateTime::Jun, 2026)); });
     },
     [](UserSteps& steps, wxDateTime& landed) {
         steps.Then("the calendar's date taken", [](wxDialog&) { return true; },
                    [](wxDialog& d) { ClickOn(d.FindWindow(wxID_FORWARD)); })
             .Then("the measure page", [](wxDialog& d) { return Wizard(d).AngleEdit()->IsShownOnScreen(); },
                   [&landed](wxDialog& d) {
                       landed = Wizard(d).MeasureDate;
                       d.EndModal(wxID_CANCEL);
                   });
     }},
};

// The calendar dropped down with Alt+Down is used from the keyboard in each picker: the arrows
// move the day (a day, a week); Esc closes the calendar only, the field and its date as they
// were; Enter takes the day moved to: the field shows it, wxEVT_DATE_CHANGED is raised once and
// the calendar closes; the date lands where the dialog keeps it. The arrows and Enter did
// nothing in the calendar: Enter reached the dialog, which closed.
TEST_F(DatePickerKeysTest, TheCalendarTakesTheKeys) {
    for (const Language& l : {kLanguages[0], kLanguages[2]}) {
        StartInLanguage(l.index);
        for (const PickerWindow& w : kPickerWindows) {
            SCOPED_TRACE("language " + std::to_string(l.index) + ", " + w.name);
            const wxDateTime start = DateOf(w.start);
            auto picker = w.picker;
            auto field = [f = w.field](wxDialog& d) { return f(d); };
            std::string reads;
            wxString afterEsc, afterEnter;
            wxDateTime valueAfterEsc, landed;
            UserSteps steps;
            w.reach(steps, l);
            // The arrows, each once the calendar shows the day the one before moved to.
            auto arrows = [&](const std::vector<std::pair<int, int>>& keys) {
                int moved = 0;
                for (const auto& [key, days] : keys) {
                    steps.Then("the calendar on " + std::to_string(moved),
                               CalendarOn(picker, start, wxDateSpan::Days(moved)),
                               [key = key](wxDialog&) { Key(key); });
                    moved += days;
                }
                return moved;
            };
            OpenTheCalendar(steps, picker, reads);
            const int first = arrows({{WXK_RIGHT, 1}, {WXK_RIGHT, 1}, {WXK_DOWN, 7}});
            steps.Then("the calendar on " + std::to_string(first), CalendarOn(picker, start, wxDateSpan::Days(first)),
                       [](wxDialog&) { Key(WXK_ESCAPE); })
                .Then("the calendar gone, the field focused",
                      [field](wxDialog& d) { return CalendarGone(field(d)) && Typing(field(d)); },
                      [&, picker](wxDialog& d) {
                          afterEsc = field(d)->GetValue();
                          valueAfterEsc = picker(d)->GetValue();
                          Key(WXK_DOWN, wxMOD_ALT);
                      });
            const int second = arrows({{WXK_LEFT, -1}, {WXK_UP, -7}});
            steps.Then("the calendar on " + std::to_string(second), CalendarOn(picker, start, wxDateSpan::Days(second)),
                       [](wxDialog&) { Key(WXK_RETURN); })
                .Then("the calendar gone", [field](wxDialog& d) { return CalendarGone(field(d)); },
                      [&](wxDialog& d) { afterEnter = field(d)->GetValue(); });
            w.leave(steps, landed);
            steps.Run([this, &w] { Command(w.command); });
            if (w.command == qres::ID_FILE_NEW) landed = ProjectsDate(start.GetYear());
            const wxDateTime taken = start + wxDateSpan::Days(second);
            EXPECT_EQ(afterEsc.utf8_string(), InLanguage(w.start, l)) << "Esc takes nothing";
            EXPECT_EQ(Iso(valueAfterEsc), Iso(start));
            EXPECT_EQ(afterEnter.utf8_string(), InLanguage(taken.Format("%d/%m/%Y").utf8_string(), l));
            EXPECT_EQ(reads, Iso(taken)) << "read once, on Enter";
            ASSERT_TRUE(landed.IsValid());
            EXPECT_EQ(Iso(landed), Iso(taken));
            if (HasFailure()) return;
        }
    }
}

// How a user turns the calendar's page: Ctrl with an arrow key (GTK's calendar takes Ctrl+Left
// and Ctrl+Right for the month, Ctrl+Up and Ctrl+Down for the year) or a click on one of the
// arrows beside the month and the year.
struct Turn {
    const char* what;
    int key;     // with Ctrl; 0: a click on `arrow`
    int arrow;   // left to right: the month's back and on, the year's back and on
    int months;  // the page turned by
};
constexpr Turn kTurns[] = {
    {"Ctrl+Right", WXK_RIGHT, 0, 1},          {"Ctrl+Up", WXK_UP, 0, -12},
    {"Ctrl+Down", WXK_DOWN, 0, 12},           {"the month's arrow on", 0, 1, 1},
    {"the year's arrow back", 0, 2, -12},     {"Ctrl+Left", WXK_LEFT, 0, -1},
    {"the year's arrow on", 0, 3, 12},        {"the month's arrow back", 0, 0, -1},
    {"Ctrl+Right again", WXK_RIGHT, 0, 1},
};

// The calendar's own input windows, as GTK lays them out: the grid of the days (the largest) and
// the four arrows, left to right, on the screen.
struct CalendarParts {
    wxRect days;
    std::vector<wxRect> arrows;
};
CalendarParts PartsOf(wxCalendarCtrl* calendar) {
    GtkWidget* widget = calendar->GetHandle();
    std::vector<wxRect> windows;
    for (GList* child = gdk_window_peek_children(gtk_widget_get_window(widget)); child; child = child->next) {
        auto* w = static_cast<GdkWindow*>(child->data);
        gpointer owner = nullptr;
        gdk_window_get_user_data(w, &owner);
        if (owner != widget || !gdk_window_is_visible(w)) continue;
        int x = 0, y = 0;
        gdk_window_get_origin(w, &x, &y);
        windows.emplace_back(x, y, gdk_window_get_width(w), gdk_window_get_height(w));
    }
    CalendarParts parts;
    if (windows.empty()) return parts;
    const auto days = std::max_element(windows.begin(), windows.end(), [](const wxRect& a, const wxRect& b) {
        return a.width * a.height < b.width * b.height;
    });
    parts.days = *days;
    windows.erase(days);
    std::sort(windows.begin(), windows.end(), [](const wxRect& a, const wxRect& b) { return a.x < b.x; });
    parts.arrows = windows;
    return parts;
}

// The calendar dropped down on `moved` from `start`, its page laid out (the arrows beside the
// month and the year in place).
UserSteps::Ready PageOn(wxDatePickerCtrl* (*picker)(wxDialog&), const wxDateTime& start, const wxDateSpan& moved) {
    return [picker, on = CalendarOn(picker, start, moved)](wxDialog& d) {
        return on(d) && PartsOf(picker(d)->GetCalendar()).arrows.size() == 4;
    };
}

// How the calendar is left after its page has turned.
enum class Leaving { Esc, ClickElsewhere, Enter, ClickOnADay };

struct LeavingCase {
    const char* what;
    Leaving how;
};

class DatePickerBrowsingTest : public DatePickerKeysTest, public ::testing::WithParamInterface<LeavingCase> {};

// The calendar dropped down in each picker, its months and years browsed with the keys and the
// arrows beside the month and the year: the field, the picker's date and the dialog keep the date
// held, and no date is read, while the calendar shows the day of each page. Esc or a click
// elsewhere closes the calendar with the date held; Enter takes the day shown, a click the day
// clicked; the date lands where the dialog keeps it (the project's day and month, the
// simulation's computed date, the wizard's measure). The field showed each page's day and the
// dialog took it: the simulation computed 10 May, the sheet saved its month.
TEST_P(DatePickerBrowsingTest, BrowsingMovesOnlyTheCalendar) {
    const LeavingCase& c = GetParam();
    for (const Language& l : kLanguages) {
        StartInLanguage(l.index);
        for (const PickerWindow& w : kPickerWindows) {
            SCOPED_TRACE("language " + std::to_string(l.index) + ", " + w.name);
            const wxDateTime start = DateOf(w.start);
            auto picker = w.picker;
            auto field = [picker](wxDialog& d) { return FieldOf(picker(d)); };
            // The date the dialog holds: the simulation computes the sun for it.
            auto dialogsDate = [&w, picker](wxDialog& d) {
                return Iso(w.command == qres::ID_SIMULATION ? Computed(d) : picker(d)->GetValue());
            };
            std::string reads;
            std::vector<std::string> heldWhileBrowsing;
            wxDateTime picked, landed;
            wxString shownAfter;
            UserSteps steps;
            w.reach(steps, l);
            OpenTheCalendar(steps, picker, reads);
            // Each turn once the calendar shows the page the one before turned to, the field and
            // the dialog's date read then.
            int months = 0;
            auto onThePage = [picker, start](int m) { return PageOn(picker, start, wxDateSpan::Months(m)); };
            auto readHeld = [&, picker](wxDialog& d) {
                heldWhileBrowsing.push_back(field(d)->GetValue().utf8_string() + " " + Iso(picker(d)->GetValue()) +
                                            " " + dialogsDate(d) + " [" + reads + "]");
            };
            for (const Turn& t : kTurns) {
                steps.Then(std::string("the calendar on the page before ") + t.what, onThePage(months),
                           [&, picker, t](wxDialog& d) {
                               readHeld(d);
                               if (t.key)
                                   Key(t.key, wxMOD_CONTROL);
                               else
                                   ClickIn(PartsOf(picker(d)->GetCalendar()).arrows[t.arrow]);
                           });
                months += t.months;
            }
            steps.Then("the calendar on the last page", onThePage(months), [&, picker, c](wxDialog& d) {
                readHeld(d);
                switch (c.how) {
                    case Leaving::Esc: Key(WXK_ESCAPE); break;
                    case Leaving::Enter: Key(WXK_RETURN); break;
                    case Leaving::ClickElsewhere: {
                        // Beside the field, where every one of these dialogs is empty.
                        const wxRect r = field(d)->GetScreenRect();
                        ClickAt({r.GetRight() + 80, r.y + r.height / 2});
                        break;
                    }
                    case Leaving::ClickOnADay: {
                        // The middle of the third row: a day of the page shown, whatever the
                        // week's first day.
                        const wxRect days = PartsOf(picker(d)->GetCalendar()).days;
                        ClickAt({days.x + days.width / 2, days.y + days.height * 5 / 12});
                        break;
                    }
                }
            });
            if (c.how == Leaving::ClickOnADay)
                steps.Then("the day clicked in the field",
                           [field, shown = InLanguage(w.start, l)](wxDialog& d) {
                               return field(d)->GetValue().utf8_string() != shown;
                           },
                           [&, picker](wxDialog& d) {
                               picked = picker(d)->GetCalendar()->GetDate();
                               if (CalendarShown(field(d))) Key(WXK_ESCAPE);
                           });
            steps.Then("the calendar gone", [field](wxDialog& d) { return CalendarGone(field(d)); },
                       [&](wxDialog& d) { shownAfter = field(d)->GetValue(); });
            w.leave(steps, landed);
            steps.Run([this, &w] { Command(w.command); });
            if (w.command == qres::ID_FILE_NEW) landed = ProjectsDate(start.GetYear());

            const std::string held = InLanguage(w.start, l) + " " + Iso(start) + " " + Iso(start) + " []";
            EXPECT_EQ(heldWhileBrowsing, std::vector<std::string>(std::size(kTurns) + 1, held));
            const wxDateTime shownPage = start + wxDateSpan::Months(months);
            wxDateTime taken = start;
            if (c.how == Leaving::Enter) taken = shownPage;
            if (c.how == Leaving::ClickOnADay) {
                ASSERT_TRUE(picked.IsValid());
                EXPECT_EQ(picked.GetMonth(), shownPage.GetMonth()) << Iso(picked);
                EXPECT_EQ(picked.GetYear(), shownPage.GetYear());
                taken = picked;
            }
            EXPECT_EQ(shownAfter.utf8_string(), InLanguage(taken.Format("%d/%m/%Y").utf8_string(), l));
            EXPECT_EQ(reads, taken == start ? "" : Iso(taken)) << "the dates read";
            ASSERT_TRUE(landed.IsValid());
            EXPECT_EQ(Iso(landed), Iso(taken));
            if (HasFailure()) return;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Leavings, DatePickerBrowsingTest,
                         ::testing::Values(LeavingCase{"Esc", Leaving::Esc},
                                           LeavingCase{"ClickElsewhere", Leaving::ClickElsewhere},
                                           LeavingCase{"Enter", Leaving::Enter},
                                           LeavingCase{"ClickOnADay", Leaving::ClickOnADay}),
                         [](const ::testing::TestParamInfo<LeavingCase>& info) {
                             return std::string(info.param.what);
                         });

// The middle of `date`'s cell in the calendar's grid of six weeks showing `page`'s month, as GTK's
// calendar lays it out: the week from the locale's first day, and a whole week of the month before
// when the month begins on that day.
wxPoint CellOf(const CalendarParts& parts, const wxDateTime& page, const wxDateTime& date) {
    wxDateTime::WeekDay weekStart = wxDateTime::Mon;
    EXPECT_TRUE(wxDateTime::GetFirstWeekDay(&weekStart));
    const wxDateTime first(1, page.GetMonth(), page.GetYear());
    int index = (first.GetWeekDay() - weekStart + 7) % 7;
    if (index == 0) index = 7;
    index += (date - first).GetDays();
    const wxRect& days = parts.days;
    return {days.x + days.width * (2 * (index % 7) + 1) / 14, days.y + days.height * (2 * (index / 7) + 1) / 12};
}

// What a user did with the calendar when it brought back a date that was not taken or took a
// day that was not the one shown.
enum class Sequence {
    EscThenFieldEmptied,       // a month browsed, Esc; Ctrl+A, Delete, Tab
    EscThenDayRetypedAltDown,  // a month browsed, Esc; the day retyped "31", Alt+Down
    EscThenDayRetypedArrow,    // a month browsed, Esc; the day retyped "31", the field's arrow
    DoubleClickOnAGreyDay,     // the next month's grey 1 double-clicked
    FastClicksOnAGreyDay,      // the next month's grey 1 clicked twice or more, fast
    SpaceAfterAClick,          // a day clicked, Ctrl+Right, Right, Space
};

struct SequenceCase {
    const char* what;
    Sequence sequence;
    int clicks = 0;  // FastClicksOnAGreyDay
};

// `count` clicks of the left button where the pointer stands, as a fast user makes them: 10 ms
// apart (the X server spaces them), all of them before the program has handled the first, as on
// a busy machine. wx's simulated clicks let the program handle each one before the next.
void FastClicks(int count) {
    Display* display = XOpenDisplay(nullptr);
    ASSERT_TRUE(display);
    for (int i = 0; i < count; ++i) {
        XTestFakeButtonEvent(display, 1, True, i == 0 ? CurrentTime : 10);
        XTestFakeButtonEvent(display, 1, False, CurrentTime);
    }
    XSync(display, False);  // once the server has sent them all
    XCloseDisplay(display);
}

class DatePickerHeldDateTest : public DatePickerKeysTest, public ::testing::WithParamInterface<SequenceCase> {};

// The date a picker holds is its own, whatever page its calendar was left on, in each picker and
// every language. A month browsed and left with Esc, then the field emptied and Tab, the day
// retyped as no date then the calendar opened (Alt+Down, the arrow): the field, the calendar and
// the dialog keep the date held (the field showed the browsed month's day, the simulation
// computed it, the sheet saved its month). A double click on a grey day takes it, once, and
// closes the calendar (the second click took the day in its place on the page turned to); so do
// two, three or four clicks faster than the program handles them (the third click of a triple
// click took the day in its place on the page turned to: 1 June became 6 July). Space
// takes the day shown, as Enter does (it took the day of the cell clicked before the page
// turned).
TEST_P(DatePickerHeldDateTest, TheCalendarGivesBackNoDateItDidNotTake) {
    const Sequence sequence = GetParam().sequence;
    for (const Language& l : kLanguages) {
        StartInLanguage(l.index);
        for (const PickerWindow& w : kPickerWindows) {
            SCOPED_TRACE("language " + std::to_string(l.index) + ", " + w.name);
            const wxDateTime start = DateOf(w.start);
            const wxDateTime nextMonth = start + wxDateSpan::Months(1);
            const wxDateTime nextFirst(1, nextMonth.GetMonth(), nextMonth.GetYear());
            auto picker = w.picker;
            auto field = [picker](wxDialog& d) { return FieldOf(picker(d)); };
            std::string reads;
            wxDateTime clicked, reopenedOn, landed;
            wxString clickedText, reopenedWith, shownAfter;
            bool closedBySpace = false;
            UserSteps steps;
            w.reach(steps, l);
            OpenTheCalendar(steps, picker, reads);
            switch (sequence) {
                case Sequence::EscThenFieldEmptied:
                case Sequence::EscThenDayRetypedAltDown:
                case Sequence::EscThenDayRetypedArrow:
                    steps.Then("the calendar on the date held", PageOn(picker, start, wxDateSpan()),
                               [](wxDialog&) { Key(WXK_RIGHT, wxMOD_CONTROL); })
                        .Then("the calendar on the next month", PageOn(picker, start, wxDateSpan::Month()),
                              [](wxDialog&) { Key(WXK_ESCAPE); })
                        .Then("the calendar gone, the field focused",
                              [field](wxDialog& d) { return CalendarGone(field(d)) && Typing(field(d)); },
                              [](wxDialog&) {});
                    break;
                case Sequence::DoubleClickOnAGreyDay:
                    steps.Then("the calendar on the date held", PageOn(picker, start, wxDateSpan()),
                               [picker, start, nextFirst](wxDialog& d) {
                                   wxUIActionSimulator mouse;
                                   mouse.MouseMove(CellOf(PartsOf(picker(d)->GetCalendar()), start, nextFirst));
                                   mouse.MouseDblClick();
                               });
                    break;
                case Sequence::FastClicksOnAGreyDay:
                    steps.Then("the calendar on the date held", PageOn(picker, start, wxDateSpan()),
                               [picker, start, nextFirst, clicks = GetParam().clicks](wxDialog& d) {
                                   wxUIActionSimulator().MouseMove(
                                       CellOf(PartsOf(picker(d)->GetCalendar()), start, nextFirst));
                                   FastClicks(clicks);
                               });
                    break;
                case Sequence::SpaceAfterAClick:
                    steps.Then("the calendar on the date held", PageOn(picker, start, wxDateSpan()),
                               [picker](wxDialog& d) {
                                   // The middle of the fourth row: a day of the month shown, not
                                   // the date held, whatever the week's first day.
                                   const wxRect days = PartsOf(picker(d)->GetCalendar()).days;
                                   ClickAt({days.x + days.width / 2, days.y + days.height * 7 / 12});
                               })
                        .Then("the day clicked in the field",
                              [field, shown = InLanguage(w.start, l)](wxDialog& d) {
                                  return field(d)->GetValue().utf8_string() != shown;
                              },
                              [&, picker](wxDialog& d) {
                                  clicked = picker(d)->GetCalendar()->GetDate();
                                  clickedText = field(d)->GetValue();
                                  Key(WXK_RIGHT, wxMOD_CONTROL);
                              })
                        .Then("the calendar on the next month",
                              [picker, &clicked](wxDialog& d) {
                                  return PageOn(picker, clicked, wxDateSpan::Month())(d);
                              },
                              [](wxDialog&) { Key(WXK_RIGHT); })
                        .Then("the calendar on the next day",
                              [picker, &clicked](wxDialog& d) {
                                  return PageOn(picker, clicked, wxDateSpan(0, 1, 0, 1))(d);
                              },
                              [](wxDialog&) { Key(WXK_SPACE); })
                        // Closed by Space, or a day taken with the calendar left open.
                        .Then("the calendar gone or a day taken",
                              [field, &clickedText](wxDialog& d) {
                                  return !field(d)->IsPopupShown() || field(d)->GetValue() != clickedText;
                              },
                              [&, field](wxDialog& d) {
                                  closedBySpace = !field(d)->IsPopupShown();
                                  if (!closedBySpace) Key(WXK_ESCAPE);
                              });
                    break;
            }
            switch (sequence) {
                case Sequence::EscThenFieldEmptied:
                    steps.SelectAll(field)
                        .Then("the text selected", [](wxDialog&) { return true; },
                              [](wxDialog&) { Key(WXK_DELETE); })
                        .Then("the field empty", [field](wxDialog& d) { return field(d)->GetValue().empty(); },
                              [](wxDialog&) { Key(WXK_TAB); })
                        .Then("the focus past the field", [field](wxDialog& d) { return !Typing(field(d)); },
                              [](wxDialog&) {});
                    break;
                case Sequence::EscThenDayRetypedAltDown:
                case Sequence::EscThenDayRetypedArrow:
                    steps.SelectPart(field, 0, 2)
                        .Type(field, "31")
                        .Then("the day typed", [](wxDialog&) { return true; },
                              [field, sequence](wxDialog& d) {
                                  if (sequence == Sequence::EscThenDayRetypedAltDown)
                                      Key(WXK_DOWN, wxMOD_ALT);
                                  else
                                      ClickArrow(field(d));
                              })
                        .Then("the calendar shown", [field](wxDialog& d) { return CalendarShown(field(d)); },
                              [&, picker](wxDialog& d) {
                                  reopenedOn = picker(d)->GetCalendar()->GetDate();
                                  reopenedWith = field(d)->GetValue();
                                  Key(WXK_ESCAPE);
                              });
                    break;
                case Sequence::DoubleClickOnAGreyDay:
                case Sequence::FastClicksOnAGreyDay:
                case Sequence::SpaceAfterAClick:
                    break;
            }
            steps.Then("the calendar gone", [field](wxDialog& d) { return CalendarGone(field(d)); },
                       [&](wxDialog& d) { shownAfter = field(d)->GetValue(); });
            w.leave(steps, landed);
            steps.Run([this, &w] { Command(w.command); });
            if (w.command == qres::ID_FILE_NEW) landed = ProjectsDate(start.GetYear());

            wxDateTime taken = start;
            std::string read;
            if (sequence == Sequence::DoubleClickOnAGreyDay || sequence == Sequence::FastClicksOnAGreyDay) {
                taken = nextFirst;
                read = Iso(taken);
            }
            if (sequence == Sequence::SpaceAfterAClick) {
                ASSERT_TRUE(clicked.IsValid());
                taken = clicked + wxDateSpan(0, 1, 0, 1);
                read = Iso(clicked) + " " + Iso(taken);
                EXPECT_TRUE(closedBySpace) << "Space closes the calendar, as Enter does";
            }
            if (sequence == Sequence::EscThenDayRetypedAltDown || sequence == Sequence::EscThenDayRetypedArrow) {
                EXPECT_EQ(Iso(reopenedOn), Iso(start)) << "the calendar opened on the date held";
                EXPECT_EQ(reopenedWith.utf8_string(), InLanguage(w.start, l));
            }
            EXPECT_EQ(shownAfter.utf8_string(), InLanguage(taken.Format("%d/%m/%Y").utf8_string(), l));
            EXPECT_EQ(reads, read) << "the dates read";
            ASSERT_TRUE(landed.IsValid());
            EXPECT_EQ(Iso(landed), Iso(taken));
            if (HasFailure()) return;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(
    Sequences, DatePickerHeldDateTest,
    ::testing::Values(SequenceCase{"EscThenFieldEmptied", Sequence::EscThenFieldEmptied},
                      SequenceCase{"EscThenDayRetypedAltDown", Sequence::EscThenDayRetypedAltDown},
                      SequenceCase{"EscThenDayRetypedArrow", Sequence::EscThenDayRetypedArrow},
                      SequenceCase{"DoubleClickOnAGreyDay", Sequence::DoubleClickOnAGreyDay},
                      SequenceCase{"FastDoubleClickOnAGreyDay", Sequence::FastClicksOnAGreyDay, 2},
                      SequenceCase{"FastTripleClickOnAGreyDay", Sequence::FastClicksOnAGreyDay, 3},
                      SequenceCase{"FastQuadrupleClickOnAGreyDay", Sequence::FastClicksOnAGreyDay, 4},
                      SequenceCase{"SpaceAfterAClick", Sequence::SpaceAfterAClick}),
    [](const ::testing::TestParamInfo<SequenceCase>& info) { return std::string(info.param.what); });

}  // namespace
