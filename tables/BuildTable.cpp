/*
 * Turns a computed dial record into a table model of header lines, labels and cell groups, then
 * renders it as window or clipboard text. BuildTable asks BuildTableModel for the model; that
 * function sends the equation of time to its own calendar and looks up a description for any other
 * family. HourLineBuilder settles the layout once, in its constructor, and its header and row
 * methods read the same fields, which keeps headings and cells in step. A family or dial type with
 * no table gives an empty optional instead of a model.
 */
#include "tables/BuildTable.h"

#include <array>
#include <cmath>

#include "astro/AstroMath.h"
#include "dial/DailyTables.h"
#include "dial/DialFamilies.h"
#include "dial/MonthNames.h"
#include "dial/TableCell.h"
#include "platform/text/Format.h"
#include "tables/HourLineTable.h"
#include "tables/LightTests.h"
#include "tables/TableValues.h"

namespace qtables {

namespace {

// Between the solstices one line serves two dates on which the sun has about the same declination,
// so seven columns cover twelve dates.
constexpr std::array<const char*, 7> kDateNames = {"21-dic",        "21-gen/21-nov", "21-feb/21-ott",
                                                   "21-mar/21-set", "21-apr/21-ago", "21-mag/21-lug",
                                                   "21-giu"};
// Starts at the December solstice, index 0 being 21/12; kSignNames follows the same order from
// Capricorn, while kMonthNames starts in January.
constexpr std::array<const char*, 12> kZodiacNames = {"21/12", "21/1", "21/2", "21/3", "21/4",  "21/5",
                                                      "21/6",  "21/7", "21/8", "21/9", "21/10", "21/11"};
constexpr std::array<const char*, 12> kMonthNames = {"gennaio", "febbraio", "marzo",     "aprile",
                                                     "maggio",  "giugno",   "luglio",    "agosto",
                                                     "settembre", "ottobre", "novembre", "dicembre"};
constexpr std::array<const char*, 12> kSignNames = {"capric.", "acquar.", "pesci",  "ariete",
                                                    "toro",    "gemelli", "cancro", "leone",
                                                    "vergine", "bilanc.", "scorp.", "sagitt."};
// Three marks in each of twelve months plus the closing 31 December: 12 * 3 + 1 = 37.
constexpr int kDayMarkColumns = 37;

// A month's short name in the interface language.
std::string MonthAbbreviation(int month, const Texts& texts) { return texts(qdial::kMonthAbbreviations[month]); }

// "1-gen" .. "1-dic", then "31-dic".
std::string MonthMark(int column, const Texts& texts) {
    if (column < 12) return "1-" + MonthAbbreviation(column, texts);
    return "31-" + MonthAbbreviation(11, texts);
}

// Days 1, 11 and 21 of every month, then 31 December.
std::string DayMark(int column, const Texts& texts) {
    // The last column, 36, must be caught first: 36 / 3 would give month index 12, one past
    // December. Column 4 gives day kDays[1] = 11 of month 1, February.
    if (column == kDayMarkColumns - 1) return "31-" + MonthAbbreviation(11, texts);
    static constexpr int kDays[3] = {1, 11, 21};
    return qtext::Format("%d-%s", kDays[column % 3], MonthAbbreviation(column / 3, texts));
}

int CellsOf(PointCells cells) { return cells == PointCells::Pair ? 2 : 3; }

// The third value allows eight characters for each spanned cell, less one: 7 for a single cell, 23
// for a group of three.
HeadCell Head(const std::string& shortText, const std::string& longText, int span) {
    return {shortText, longText, 8 * span - 1, span};
}

// An hour label with the bell-tower hours' wrap: past 24 comes back by a day.
double WrapDay(double hour) {
    // Both comparisons are strict, so 24 and 0 stay as they are; 24.5 becomes 0.5 and -0.25
    // becomes 23.75. Only one day is added or taken away.
    if (hour > 24) return hour - 24;
    if (hour < 0) return hour + 24;
    return hour;
}

int Truncated(double v) {
    // The negated test also catches NaN, which fails every comparison. Converting NaN or a value
    // outside the range of int is undefined, so such values become 0.
    if (!(std::fabs(v) < 2e9)) return 0;
    return static_cast<int>(v);
}

// Builds one line table from its family's description.
class HourLineBuilder {
public:
    // The table, dial, options and texts are kept by reference and must outlive the builder.
    HourLineBuilder(const HourLineTable& table, const DialData& dial, TypeGroup group, Form form,
                    const TableOptions& options, const Texts& texts)
        : s_(table), d_(dial), group_(group), o_(options), tr_(texts),
          light_(table.light[static_cast<int>(group)], dial) {
        const bool dayMarks = table.dates == DateColumns::DayMarks;
        // Day marks take precedence over the month layout, so a DayMarks family has its 37 columns
        // on the single-thread and shepherd types too.
        months_ = !dayMarks && (group == TypeGroup::SingleThread || group == TypeGroup::Shepherd);
        columns_ = dayMarks ? kDayMarkColumns : months_ ? 13 : table.dates == DateColumns::TwelveZodiac ? 12 : 7;
        cells_ = months_ ? table.monthCells : table.dateCells;
        angle_ = table.angle && !months_;
        // Month layouts have no intercepts. Some types get them on the clipboard only, so the two
        // forms of one table can differ in their number of columns.
        intercepts_ = !months_ && (Has(table.interceptTypes, dial.DialType) ||
                                   (form == Form::Clipboard && Has(table.clipInterceptTypes, dial.DialType)));
        hasCells_ = Has(table.cellTypes, dial.DialType);
    }

    TableModel Build() const {
        TableModel t;
        Headers(t);
        for (int r = 0; r < s_.arrays.rows; ++r) t.rows.push_back(RowOf(r));
        if (Has(s_.crlfRowTypes, d_.DialType)) t.clipRowEnd = "\r\n";
        return t;
    }

private:
    std::string T(const char* italian) const { return tr_(italian); }

    std::string ColumnName(int column) const {
        if (s_.dates == DateColumns::DayMarks) return DayMark(column, tr_);
        if (months_) return MonthMark(column, tr_);
        return T(s_.dates == DateColumns::TwelveZodiac ? kZodiacNames[column] : kDateNames[column]);
    }

    // The spans of the first line have to match the cells of the second. With one label, an angle,
    // seven dates of three cells and both intercepts, that is 2 + 7 * 3 + 2 * 2 = 27 cells in
    // each.
    void Headers(TableModel& t) const {
        t.head1.push_back(Head(T(s_.shortLabel), T(s_.longLabel), angle_ ? 2 : 1));
        if (s_.shortLabel2) t.head1.push_back(Head(T(s_.shortLabel2), T(s_.longLabel2), 1));
        const int n = CellsOf(cells_);
        for (int c = 0; c < columns_; ++c) {
            const std::string name = ColumnName(c);
            t.head1.push_back(Head(name, name, n));
        }
        if (intercepts_)
            for (int i = 1; i <= 2; ++i) {
                const std::string name = qtext::Format("%s %d", T("Intercetto"), i);
                t.head1.push_back(Head(name, name, 2));
            }
        if (s_.labelHead) {
            t.head2.push_back(TextCell(T(s_.labelHead)));
            if (s_.shortLabel2) t.head2.push_back(TextCell(T(s_.labelHead)));
        } else {
            t.head2.push_back(Cell{"\t", "", 0});
        }
        if (angle_) t.head2.push_back(TextCell(T("angolo")));
        const std::string first = T(o_.sunCoordinates ? "azimut" : "x");
        const std::string second = T(o_.sunCoordinates ? "elev." : "y");
        for (int c = 0; c < columns_; ++c) {
            if (cells_ == PointCells::DistanceAndPair) t.head2.push_back(TextCell(T("distanza")));
            if (cells_ == PointCells::TimeAndPair) t.head2.push_back(TextCell(T("ora fr.")));
            t.head2.push_back(TextCell(first));
            t.head2.push_back(TextCell(second));
        }
        // Intercepts are points on the dial plane, so their headings stay x and y even when
        // sunCoordinates changes the date columns to azimuth and elevation.
        if (intercepts_)
            for (int i = 0; i < 2; ++i) {
                t.head2.push_back(TextCell(T("x")));
                t.head2.push_back(TextCell(T("y")));
            }
    }

    PointRef PointAt(int row, int column) const {
        // Only the single-thread dial translates a month column into an index of its long point
        // array. The shepherd's 13 month marks go straight to datePoint as slots 0 to 12, and the
        // day marks pass their column number unchanged as well.
        if (months_ && group_ == TypeGroup::SingleThread)
            return s_.arrays.monoPoint(d_, row, dialfamilies::MonoMonthStartIndex[column]);
        return s_.arrays.datePoint(d_, row, column);
    }

    bool Shown(const PointRef& p) const { return light_(p.point, p.reached); }

    Cell Value(double v) const {
        Cell c = ValueCell(v);
        if (s_.unpaddedValues) {
            // A value of four characters gets a tab, one of seven or more gets none. The width is
            // then cleared, since the text already carries its own spacing.
            if (c.window.size() < 7) c.window += '\t';
            c.width = 0;
        }
        return c;
    }

    // A refused point takes as many cells as a shown one, so the columns after it keep their
    // place.
    Group Refused() const {
        Group g = RefusedGroup(CellsOf(cells_));
        if (Has(s_.markedRefusalTypes, d_.DialType)) g.refusedWindow = s_.refusedWindowMark;
        if (s_.refusedClipMark) g.refusedClip = s_.refusedClipMark;
        return g;
    }

    // The cells follow the order of the second header line: distance or time first, then the pair.
    // A change here needs the same change in Headers.
    Group PointGroup(const PointRef& ref) const {
        if (!Shown(ref)) return Refused();
        const DialPoint& p = ref.point;
        Group g;
        if (cells_ == PointCells::DistanceAndPair) g.cells.push_back(Value(p.Aux));
        if (cells_ == PointCells::TimeAndPair) g.cells.push_back(TimeCell(p.Aux, months_ && s_.blankHourOnMonths));
        if (o_.sunCoordinates) {
            // The stored azimuth, plus the wall's declination on the vertical dials.
            const double declination = group_ == TypeGroup::Vertical ? d_.Declination : 0.0;
            g.cells.push_back(Value(p.Azimuth + declination));
            g.cells.push_back(Value(p.Altitude));
        } else {
            g.cells.push_back(Value(p.X));
            g.cells.push_back(Value(p.Y));
        }
        return g;
    }

    // Looks along the row until one point is shown. On types outside angleTypes the loop does not
    // run, and the empty cell still holds the column's place. RowOf calls this only when angle_ is
    // set, which means that s_.angle is not null.
    Group AngleGroup(int row) const {
        bool anyShown = false;
        if (Has(s_.angleTypes, d_.DialType))
            for (int c = 0; c < columns_ && !anyShown; ++c) anyShown = Shown(PointAt(row, c));
        Group g;
        g.cells.push_back(TextCell(anyShown ? AngleText(s_.angle(d_, row)) : ""));
        return g;
    }

    Group InterceptGroup(int row) const {
        const LitTest test = s_.interceptTests[static_cast<int>(group_)].For(d_);
        const auto found = SearchIntercepts(s_.arrays.curvePoints(d_, row), s_.interceptPoints, WindowOf(d_),
                                            [&](const DialPoint& p) { return test(p); });
        // Four cells stand for the two x, y pairs. Refused() would not do here, because its group
        // has the cell count of a date column.
        if (!found) return RefusedGroup(4);
        Group g;
        for (double v : {found->x1, found->y1, found->x2, found->y2}) g.cells.push_back(ValueCell(v));
        return g;
    }

    void Labels(int row, std::vector<Cell>& labels) const {
        const double value = s_.arrays.value(d_, row);
        switch (s_.labels) {
            case RowLabels::Hour:
                labels.push_back(HourLabel(value));
                return;
            case RowLabels::ItalianAndBell: {
                const bool reversed = d_.ReverseItalic != 0;
                // A value of 18 gives 18 and the bell hour 17.5; reversed, it gives 6 and 6.5, the
                // half hour changing sign with the direction of the count. WrapDay is needed near
                // midnight: a reversed 0 gives 24 and a bell hour of 24.5, written as 0.5.
                const double italian = reversed ? 24 - value : value;
                labels.push_back(HourLabel(italian));
                labels.push_back(HourLabel(WrapDay(reversed ? italian + 0.5 : italian - 0.5)));
                return;
            }
            case RowLabels::TwilightHour:
                labels.push_back(HourLabel(d_.ReverseItalic != 0 && d_.MorningEvening == 1 ? 24 - value : value));
                return;
            case RowLabels::Azimuth: {
                // The turn is added before truncation, so -0.5 becomes 359.5 and then 359;
                // truncating first would give 0.
                const int degrees = Truncated(value < 0 ? value + 360 : value);
                const char* clip = GroupOfType(d_.DialType) == TypeGroup::Horizontal ? "%40d"
                                   : Has(Types({DialKind::NorthEquatorial, DialKind::SouthEquatorial}), d_.DialType) ? "%04d"
                                                                          : "%4d";
                labels.push_back({qtext::Format("%4d", degrees), qtext::Format(clip, degrees)});
                return;
            }
            case RowLabels::ElevationBranch:
                labels.push_back(TextCell(row % 2 == 0 ? qtext::Format("%4d", Truncated(value)) : ""));
                return;
            case RowLabels::Sign:
                // The remainder keeps the index inside the twelve names: row 12 starts again at
                // Capricorn.
                labels.push_back(TextCell(T(kSignNames[row % 12])));
                return;
            case RowLabels::LemniscateHour: {
                Cell c = HourLabel(value);
                // Only the window text is changed; the clipboard text stays as HourLabel made it.
                c.window = " " + c.window + "\t";
                c.width = 0;
                labels.push_back(c);
                return;
            }
        }
    }

    // Groups must be added in the order of the headings: angle, date or month columns, intercepts.
    // A type outside cellTypes stops after its labels, though Headers still writes the column
    // headings.
    Row RowOf(int row) const {
        Row r;
        Labels(row, r.labels);
        if (!hasCells_) return r;
        if (angle_) r.groups.push_back(AngleGroup(row));
        for (int c = 0; c < columns_; ++c) r.groups.push_back(PointGroup(PointAt(row, c)));
        if (intercepts_) r.groups.push_back(InterceptGroup(row));
        return r;
    }

    const HourLineTable& s_;
    const DialData& d_;
    TypeGroup group_;
    const TableOptions& o_;
    const Texts& tr_;
    bool months_ = false;
    int columns_ = 7;
    PointCells cells_ = PointCells::TimeAndPair;
    bool angle_ = false;
    bool intercepts_ = false;
    bool hasCells_ = true;
    CellLight light_;
};

// The equation of time of every day of a common year: days in rows, months in columns, one
// cell of minutes each; the days a month lacks are blank.
TableModel EquationOfTimeModel(const Texts& texts) {
    constexpr double kPerMinute = 0.016666666666666666;
    // February has 28 days, so the row of day 29 is blank in that column.
    static constexpr int kMonthDays[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    TableModel t;
    t.head1.push_back(HeadCell{" ", " ", 7, 1});
    for (const char* month : kMonthNames) {
        const std::string name = texts(month);
        t.head1.push_back(HeadCell{name, name, 15, 1});
    }
    for (int day = 1; day <= 31; ++day) {
        Row r;
        r.labels.push_back(Cell{qtext::Format("  %2d   ", day), qtext::Format("%2d", day), 0});
        for (int month = 1; month <= 12; ++month) {
            Group g;
            if (day > kMonthDays[month - 1]) {
                // The blank has the same width, 15, as a filled cell, so later months stay under
                // their headings.
                g.cells.push_back(TextCell(" ", 15));
            } else {
                const double e = EquationOfTimeByDay(DayOfYear(day, month) - 1);
                // The correction e is in seconds. For e = -200.5, minutes is 3 and seconds is 20,
                // so the window reads "-3.3 (-3:20)" and the clipboard "-3.34".
                const int minutes = static_cast<int>(std::fabs(e) * kPerMinute);
                const int seconds = static_cast<int>(std::fabs(e) - 60 * minutes);
                // The sign stands before the minutes, a correction under a minute's too.
                const std::string signedMinutes = (e < 0 ? "-" : "") + std::to_string(minutes);
                g.cells.push_back(Cell{qtext::Format("%.1f (%2s:%02d)", e * kPerMinute, signedMinutes.c_str(), seconds),
                                       qtext::Format("%.2f", e * kPerMinute), 15});
            }
            r.groups.push_back(g);
        }
        t.rows.push_back(r);
    }
    return t;
}

}  // namespace

// Null gives an empty text, because building a std::string from a null pointer is undefined.
std::string ItalianTexts(const char* italian) { return italian ? italian : ""; }

std::optional<TableModel> BuildTableModel(Family family, Form form, const DialData& dial,
                                          const TableOptions& options, const Texts& texts) {
    // Calling an empty std::function throws, so the Italian texts stand in for it. The reference
    // keeps the resulting temporary alive until the function returns.
    const Texts& tr = texts ? texts : Texts(ItalianTexts);
    // Comes before the type check because the calendar uses nothing of the dial, so it is built
    // even for a type that belongs to no group.
    if (family == Family::EquationOfTime) return EquationOfTimeModel(tr);
    const auto group = GroupOfType(dial.DialType);
    if (!group) return std::nullopt;
    if (const HourLineTable* table = HourLineTableOf(family)) {
        // Analemmatic dials get a table only from a family whose description asks for one.
        if (*group == TypeGroup::Analemmatic && !table->analemmaticLayout) return std::nullopt;
        return HourLineBuilder(*table, dial, *group, form, options, tr).Build();
    }
    return std::nullopt;
}

std::optional<std::string> BuildTable(Family family, Form form, const DialData& dial, const TableOptions& options,
                                      const Texts& texts) {
    const auto model = BuildTableModel(family, form, dial, options, texts);
    if (!model) return std::nullopt;
    // The decimal separator reaches the clipboard form only; the window text is rendered without
    // it.
    return form == Form::Window ? RenderWindow(*model) : RenderClipboard(*model, options.decimalSeparator);
}

}  // namespace qtables
