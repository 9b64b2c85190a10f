#pragma once
// The calculation tools (dialog 211 "Strumenti di calcolo"): an angle converted between
// decimal degrees and degrees, minutes and seconds, and a right triangle solved from an angle
// and a side or from two sides (tools/Calculator). Nothing of the project is touched.
#include <string>

#include <wx/dialog.h>

class CAngleEdit;
class wxButton;
class wxTextCtrl;

class CToolsDlg : public wxDialog {
public:
    enum : int {
        kDecimalId = 1080,
        kToDmsId = 1078,
        kToDecimalId = 1079,
        kDmsId = 1077,
        kAlphaId = 1081,
        kAdjacentId = 1082,
        kHypotenuseId = 1083,
        kOppositeId = 1084,
        kSolveAlphaId = 1085,
        kSolveAdjacentId = 1086,
        kSolveOppositeId = 1087,
        kHelpId = 1089,
    };
    static constexpr const char* kHelpTopic = "html\\Strumenti di calcolo.htm";

    explicit CToolsDlg(wxWindow* parent);

    double DecimalAngle = 0;
    std::string DmsText;

    CAngleEdit* AngleEdit() const { return angleEdit_; }
    wxTextCtrl* Field(int id) const;

    // The buttons' actions (also for tests).
    void OnDecimalToDms();
    void OnDmsToDecimal();
    void OnSolveTriangle(int button);
    // OK's check of the decimal angle: true when the dialog may close.
    bool Validate() override;

private:
    void SetDefault(int id);

    CAngleEdit* angleEdit_ = nullptr;
    wxTextCtrl* decimal_ = nullptr;
    wxTextCtrl* alpha_ = nullptr;
    wxTextCtrl* adjacent_ = nullptr;
    wxTextCtrl* opposite_ = nullptr;
    wxTextCtrl* hypotenuse_ = nullptr;
};
