#pragma once
// Page "Linee diurne" of the parameters sheet without its window: the date lines of the
// equinoxes, the solstices and the other zodiac dates, the extra date line of one chosen day,
// and the options of the single-thread dial that the page carries in hidden fields.
#include "params/CivilDate.h"
#include "params/PageEnabling.h"

#include <array>
#include <string>

struct DialData;

namespace qparams {

namespace datelines {
inline constexpr int kDialogId = 237;
inline constexpr const char* kCaption = "Linee diurne";
inline constexpr int kEquinozi = 1013;
inline constexpr int kSolstizi = 1014;
inline constexpr int kAltre = 1015;
inline constexpr int kAdditionalDate = 1045;  // box without text
inline constexpr int kDate = 1151;            // date picker, short form
inline constexpr const char* kGroupLines = "Linee diurne";
inline constexpr const char* kGroupDate = "Linea di una data";

// The hidden group "Linee di data" of the single-thread dial.
inline constexpr const char* kGroupHidden = "Linee di data";
inline constexpr int kFromJanuary = 1158;    // "1/1 -> 31/12"  (Data1A12)
inline constexpr int kFromDecember = 1159;   // "31/12 -> 1/1"  (its negation)
inline constexpr int kEllipse = 1093;        // "ellisse"       (Ellisse)
inline constexpr int kRectangle = 1163;      // "rettangolo"    (its negation)
inline constexpr int kXMinimo = 1162;
inline constexpr int kYMinimo = 1005;
inline constexpr int kXMassimo = 1006;
inline constexpr int kYMassimo = 1007;
inline constexpr int kCentroX = 1008;
inline constexpr int kCentroY = 1009;
inline constexpr int kRotazione = 1010;
inline constexpr int kSetP1 = 1160;  // "= P1"
inline constexpr int kSetP2 = 1161;  // "= P2"

extern const std::array<ControlText, 3> kLineBoxes;      // "Equinozi", "Solstizi", "Altre"
extern const std::array<ControlText, 13> kHiddenControls;  // the group "Linee di data"

inline constexpr double kRotationLow = -180, kRotationHigh = 180;
inline constexpr double kLimitLow = 0, kLimitHigh = 10000000000.0;

extern const EnablingTable kEnabling;
}  // namespace datelines

struct PageDateLines {
    DialKind DialType = DialKind::Vertical;  // passed on by page "Tipo"
    int Equinozi = 0, Solstizi = 0, Altre = 0, AdditionalDate = 0;
    CivilDate Date;  // the date picker: only its day and month go back
    int Data1A12 = 0, Ellisse = 0;
    double Rotazione = 0, XMinimo = 0, XMassimo = 0, YMinimo = 0, YMassimo = 0, CentroX = 0,
           CentroY = 0;

    ControlStates States;

    int* CheckOf(int id);

    // From the record; `today` is the current local date. The picker shows the record's day
    // and month in the current year, or today when the record has no day or month. A
    // 29 February is shown in the next leap year when the current year has none, so that it
    // comes back as 29 February.
    void Fill(const DialData& dial, const CivilDate& today);
    // Each showing: enabling by dial type. False for a type out of range.
    bool Show();
    // Leaving the page: the range checks of the hidden fields; empty, or the first failing
    // check's message (the page stays).
    std::string Leave() const;
    // OK: the extra date and the date lines into the record.
    void WriteBack(DialData& dial) const;
};

// The date the picker shows for a stored day and month, as Fill chooses it.
CivilDate ExtraDateShown(int day, int month, const CivilDate& today);

}  // namespace qparams
