#pragma once
// What the line and point dialogs show of a measured line or point, their checks on OK and how
// their texts go back into the record. The dialogs (gui/) only move these texts to and from
// their controls. No wx.
#include <array>
#include <string>
#include <vector>

#include "dial/MeasuredData.h"

namespace qreverse {

struct LineEdit {
    int kind = -1;               // selection of the kind list; -1 none
    std::string hour;            // text of the hour list ("0".."24"), empty for none
    int halfHour = 0;
    std::array<std::string, 10> x{}, y{};  // rows 1..10
};

struct PointEdit {
    int kind = -1;
    std::string hour;
    int halfHour = 0;
    std::string x, y;
};

// The texts of a line: the hour only for hour lines, the points of the first PointCount slots.
LineEdit LineEditOf(const CMeasuredLine& line);
// The messages (Italian) of OK, in order; empty when the dialog may close.
std::vector<const char*> LineEditChecks(const LineEdit& edit);
// OK: the hour read as "%d" (no number keeps it), kind and half hour, then every row with both
// texts filled into the next slot from 0 (a text without a number keeps that coordinate).
void ApplyLineEdit(const LineEdit& edit, CMeasuredLine& line);

PointEdit PointEditOf(const CMeasuredPoint& point);
std::vector<const char*> PointEditChecks(const PointEdit& edit);
void ApplyPointEdit(const PointEdit& edit, CMeasuredPoint& point);

// The kinds' texts in the dialogs' lists.
extern const char* const kLineKindList[kLineKindCount];
extern const char* const kPointKindList[kPointKindCount];

}  // namespace qreverse
