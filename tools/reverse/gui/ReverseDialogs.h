#pragma once
// The reverse design's windows: CLineParamsDlg (one measured line), CPointParamsDlg (one
// measured point), CSearchRangeDlg (the grid's ranges), CReverseResultsDlg (a search's report)
// and CReverseDesignDlg, the dialog the view's command 32828 runs. The logic lives in
// tools/reverse (ReverseDesign, MeasuredEdit, ReverseDataFile); these classes move texts
// between it and their controls.
#include <array>
#include <functional>
#include <string>

#include <wx/dialog.h>

#include "tools/reverse/MeasuredEdit.h"
#include "tools/reverse/ReverseDesign.h"

class wxButton;
class wxCheckBox;
class wxComboBox;
class wxTextCtrl;
class wxDocument;
struct DialData;

class CLineParamsDlg : public wxDialog {
public:
    enum : int { kKindId = 1106, kHourId = 1107, kHalfHourId = 1129, kHelpId = 1108 };
    static int XId(int row) { return 1095 + row; }  // rows 1..10
    static int YId(int row) { return 1004 + row; }

    CLineParamsDlg(wxWindow* parent, const qreverse::LineEdit& edit);
    qreverse::LineEdit Edit;
    bool TransferDataToWindow() override;
    bool TransferDataFromWindow() override;

private:
    void OnOk(wxCommandEvent& event);
    std::array<wxTextCtrl*, 10> x_{}, y_{};
    wxComboBox* kind_ = nullptr;
    wxComboBox* hour_ = nullptr;
    wxCheckBox* half_ = nullptr;
};

class CPointParamsDlg : public wxDialog {
public:
    enum : int { kXId = 1096, kYId = 1005, kKindId = 1110, kHourId = 1107, kHalfHourId = 1129, kHelpId = 1109 };
    CPointParamsDlg(wxWindow* parent, const qreverse::PointEdit& edit);
    qreverse::PointEdit Edit;
    bool TransferDataToWindow() override;
    bool TransferDataFromWindow() override;

private:
    void OnOk(wxCommandEvent& event);
    wxTextCtrl* x_ = nullptr;
    wxTextCtrl* y_ = nullptr;
    wxComboBox* kind_ = nullptr;
    wxComboBox* hour_ = nullptr;
    wxCheckBox* half_ = nullptr;
};

class CSearchRangeDlg : public wxDialog {
public:
    enum : int { kFirstEditId = 1160, kRestoreId = 3, kHelpId = 1159 };
    CSearchRangeDlg(wxWindow* parent, const std::array<double, 12>& ranges);
    std::array<double, 12> Ranges;
    bool TransferDataToWindow() override;
    // Refuses a value outside its row's limits, a step of 0 or less and a value that is not a
    // number, with a message naming the field; the dialog then stays open.
    bool TransferDataFromWindow() override;
    void OnRestoreDefaults(wxCommandEvent& event);

private:
    std::array<wxTextCtrl*, 12> edits_{};
};

class CReverseResultsDlg : public wxDialog {
public:
    enum : int { kReportId = 1112 };
    CReverseResultsDlg(wxWindow* parent, const std::string& report);
    wxTextCtrl* ReportEdit() const { return edit_; }

private:
    wxTextCtrl* edit_ = nullptr;
};

class CReverseDesignDlg : public wxDialog {
public:
    enum : int {
        kGlobalId = 1095,
        kLocalId = 1097,
        kInsertId = 1096,
        kAdvancedId = 1098,
        kOpenId = 1113,
        kSaveId = 1111,
        kHelpId = 2828,  // command 32828 as a window id
    };
    // Parameter edits and boxes in slot / box order.
    static constexpr std::array<int, qreverse::kSlotCount> kTextIds{1040, 1041, 1044, 1118, 1076, 1077, 1045, 1159};
    static constexpr std::array<int, qreverse::kHoldCount> kHoldIds{1114, 1119, 1115, 1116, 1117, 1120, 1121};

    CReverseDesignDlg(wxWindow* parent);
    // The search, the texts and boxes, the measured data.
    qreverse::ReverseDesign Design;
    wxDocument* Document = nullptr;
    DialData* Dial = nullptr;
    int Searching = 0;

    bool TransferDataToWindow() override;
    bool TransferDataFromWindow() override;
    // After the fields are filled: the opening rules by type and zone, the controls shown.
    void PrepareControls();
    int ShowModal() override;

    void OnModifyLine(int row);
    void OnModifyPoint(int row);
    void OnDeleteLine(int row);
    void OnDeletePoint(int row);
    void OnGlobalSearch(wxCommandEvent&);
    void OnLocalSearch(wxCommandEvent&);
    void SearchAndFit(bool global);
    void SaveReverseData();
    void LoadReverseData();
    void InsertIntoProject();
    void OnAdvancedParameters();

    // Shows a search's report; tests replace it.
    std::function<void(const std::string& report)> ShowReport;
    wxTextCtrl* LineSummaryEdit(int row) const { return lineSummary_[row]; }
    wxTextCtrl* PointSummaryEdit(int row) const { return pointSummary_[row]; }
    wxTextCtrl* TextEdit(int slot) const { return texts_[slot]; }
    wxCheckBox* HoldBox(int hold) const { return holds_[hold]; }
    wxButton* GlobalButton() const { return global_; }

private:
    void ShowSummaries();
    void EnableWhileSearching(bool searching);
    std::array<wxTextCtrl*, 10> lineSummary_{}, pointSummary_{};
    std::array<wxTextCtrl*, qreverse::kSlotCount> texts_{};
    std::array<wxCheckBox*, qreverse::kHoldCount> holds_{};
    wxButton* global_ = nullptr;
    wxString globalLabel_;
};
