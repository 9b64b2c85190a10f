/*
 * Moves measured lines and points between their records and the texts of an edit dialog. The path
 * is record to texts when a dialog opens, then the checks on OK, then texts back into the record.
 * The checks only collect messages and change nothing, so a caller applies an edit once they
 * return an empty list; the apply functions do not repeat them.
 */
#include "tools/reverse/MeasuredEdit.h"

#include "platform/text/Format.h"
#include "platform/text/Scan.h"

namespace qreverse {

const char* const kLineKindList[kLineKindCount] = {"ORA FRANCESE",     "ORA ITALICA", "ORA BABILONESE",
                                                   "ORA TEMPORARIA",   "ORA DA CAMPANILE", "MERIDIANA",
                                                   "EQUINOZIALE",      "SUSTILARE"};
const char* const kPointKindList[kPointKindCount] = {
    "FRANCESE-EQUINOZI",     "FRANCESE-ESTATE",      "FRANCESE-INVERNO",      "ITALICA-EQUINOZI",
    "ITALICA-ESTATE",        "ITALICA-INVERNO",      "ITALICA-MERIDIANA",     "BABILONICA-EQUINOZI",
    "BABILONICA-ESTATE",     "BABILONICA-INVERNO",   "BABILONICA-MERIDIANA",  "TEMPORARIA-EQUINOZI",
    "TEMPORARIA-ESTATE",     "TEMPORARIA-INVERNO",   "CAMPANILE-EQUINOZI",    "CAMPANILE-ESTATE",
    "CAMPANILE-INVERNO",     "CAMPANILE-MERIDIANA",  "CREPUSCOLARE-EQUINOZI", "CREPUSCOLARE-ESTATE",
    "CREPUSCOLARE-INVERNO"};

namespace {

// The selection of the hour list for a text: the item "0".."24", or -1.
int HourSelection(const std::string& text) {
    // The text must equal the number's plain decimal form: "7" gives 7, while "07", "25" and an
    // empty text give -1.
    for (int h = 0; h <= 24; ++h)
        if (text == std::to_string(h)) return h;
    return -1;
}

// Scans into a local first, so a text without a number leaves the record's old value in place.
// ReadDouble keeps the same rule for coordinates.
void ReadInt(const std::string& text, int& value) {
    std::size_t pos = 0;
    int v;
    if (qtext::ScanInt(text, pos, v)) value = v;
}

void ReadDouble(const std::string& text, double& value) {
    std::size_t pos = 0;
    double v;
    if (qtext::ScanDouble(text, pos, v)) value = v;
}

}  // namespace

LineEdit LineEditOf(const CMeasuredLine& line) {
    LineEdit e;
    e.kind = line.Kind;
    // The other kinds have no hour, so their text stays empty and the list shows no selection.
    if (line.Kind >= kLineFrench && line.Kind <= kLineBellTower) e.hour = qtext::Format("%d", line.Hour);
    e.halfHour = line.HalfHour;
    for (int s = 0; s < line.PointCount && s < kMeasuredSlots; ++s) {
        e.x[s] = qtext::Format("%.3lf", line.X[s]);
        e.y[s] = qtext::Format("%.3lf", line.Y[s]);
    }
    return e;
}

std::vector<const char*> LineEditChecks(const LineEdit& e) {
    std::vector<const char*> said;
    const int hour = HourSelection(e.hour);
    if (e.kind == kLineTemporal && hour > 12) said.push_back("Valore orario errato");
    if (e.kind < 0) said.push_back("Selezionare il tipo di linea");
    // An unchosen kind, -1, passes this test too, so an untouched dialog is told about the kind,
    // the hour and the points in one go.
    if (hour < 0 && e.kind <= kLineBellTower) said.push_back("Selezionare il valore dell'ora");
    int rows = 0;
    for (int r = 0; r < kMeasuredSlots; ++r) rows += !e.x[r].empty() && !e.y[r].empty();
    if (rows < 2) said.push_back("Inserire almeno due punti");
    return said;
}

void ApplyLineEdit(const LineEdit& e, CMeasuredLine& line) {
    ReadInt(e.hour, line.Hour);
    line.HalfHour = e.halfHour;
    line.Kind = e.kind;
    // Counts the filled rows and closes gaps between them: with rows 1 and 3 filled, row 3 lands
    // in slot 1 and PointCount becomes 2.
    int next = 0;
    for (int r = 0; r < kMeasuredSlots; ++r) {
        if (e.x[r].empty() || e.y[r].empty()) continue;
        ReadDouble(e.x[r], line.X[next]);
        ReadDouble(e.y[r], line.Y[next]);
        line.Used[next] = 1;
        ++next;
    }
    line.PointCount = next;
    // Only the flags of the remaining slots are cleared; their old coordinates stay in the record.
    for (int s = next; s < kMeasuredSlots; ++s) line.Used[s] = 0;
}

PointEdit PointEditOf(const CMeasuredPoint& point) {
    PointEdit e;
    // A point out of use opens as an empty dialog, whatever its record still holds.
    if (!point.Used) return e;
    e.kind = point.Kind;
    e.hour = qtext::Format("%d", point.Hour);
    e.halfHour = point.HalfHour;
    e.x = qtext::Format("%.3lf", point.X);
    e.y = qtext::Format("%.3lf", point.Y);
    return e;
}

std::vector<const char*> PointEditChecks(const PointEdit& e) {
    std::vector<const char*> said;
    if (e.kind < 0) said.push_back("Selezionare il tipo di punto");
    if (HourSelection(e.hour) < 0) said.push_back("Selezionare il valore dell'ora");
    return said;
}

void ApplyPointEdit(const PointEdit& e, CMeasuredPoint& point) {
    ReadInt(e.hour, point.Hour);
    point.HalfHour = e.halfHour;
    point.Kind = e.kind;
    ReadDouble(e.x, point.X);
    ReadDouble(e.y, point.Y);
    point.Used = 1;
}

}  // namespace qreverse
