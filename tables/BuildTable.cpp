#include "tables/BuildTable.h"

#include <array>

#include "dial/DialFamilies.h"
#include "platform/text/Format.h"
#include "tables/HourLineSpec.h"
#include "tables/LightTests.h"
#include "tables/TableValues.h"

namespace qtables {

namespace {

constexpr std::array<const char*, 7> kDateNames = {"21-dic",        "21-gen/21-nov", "21-feb/21-ott",
                                                   "21-mar/21-set", "21-apr/21-ago", "21-mag/21-lug",
                                                   "21-giu"};
constexpr std::array<const char*, 12> kZodiacNames = {"21/12", "21/1", "21/2", "21/3", "21/4",  "21/5",
                                                      "21/6",  "21/7", "21/8", "21/9", "21/10", "21/11"};
constexpr std::array<const char*, 12> kMonthNames = {"gennaio", "febbraio", "marzo",     "aprile",
                                                     "maggio",  "giugno",   "luglio",    "agosto",
                                                     "settembre", "ottobre", "novembre", "dicembre"};

// "1-gen" .. "1-dic", then "31-dic": the day and the first three letters of the month's name.
std::string MonthMark(int column, const Texts& texts) {
    if (column < 12) return "1-" + texts(kMonthNames[column]).substr(0, 3);
    return "31-" + texts(kMonthNames[11]).substr(0, 3);
}

int CellsOf(PointCells cells) { return cells == PointCells::Pair ? 2 : 3; }

HeadCell Head(const std::string& shortText, const std::string& longText, int span) {
    return {shortText, longText, 8 * span - 1, span};
}

// Builds one hour-line table from a spec.
class HourLineBuilder {
public:
    HourLineBuilder(const HourLineSpec& spec, const DialData& dial, TypeGroup group,
                    const TableOptions& options, const Texts& texts)
        : s_(spec), d_(dial), group_(group), o_(options), tr_(texts) {
        months_ = group == TypeGroup::SingleThread || group == TypeGroup::Shepherd;
        columns_ = months_ ? 13 : spec.dates == DateColumns::TwelveZodiac ? 12 : 7;
        cells_ = months_ ? spec.monthCells : spec.dateCells;
        angle_ = spec.angle && !months_;
        intercepts_ = !months_ && Has(spec.interceptTypes, dial.DialType);
        light_ = spec.light[static_cast<int>(group)];
    }

    TableModel Build() const {
        TableModel t;
        Headers(t);
        for (int r = 0; r < s_.arrays.rows; ++r) t.rows.push_back(RowOf(r));
        return t;
    }

private:
    std::string T(const char* italian) const { return tr_(italian); }

    std::string ColumnName(int column) const {
        if (months_) return MonthMark(column, tr_);
        return T(s_.dates == DateColumns::TwelveZodiac ? kZodiacNames[column] : kDateNames[column]);
    }

    void Headers(TableModel& t) const {
        t.head1.push_back(Head(T(s_.shortLabel), T(s_.longLabel), angle_ ? 2 : 1));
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
        t.head2.push_back(TextCell(T("ora")));
        if (angle_) t.head2.push_back(TextCell(T("angolo")));
        const std::string first = T(o_.sunCoordinates ? "azimut" : "x");
        const std::string second = T(o_.sunCoordinates ? "elev." : "y");
        for (int c = 0; c < columns_; ++c) {
            if (cells_ == PointCells::DistanceAndPair) t.head2.push_back(TextCell(T("distanza")));
            if (cells_ == PointCells::TimeAndPair) t.head2.push_back(TextCell(T("ora fr.")));
            t.head2.push_back(TextCell(first));
            t.head2.push_back(TextCell(second));
        }
        if (intercepts_)
            for (int i = 0; i < 2; ++i) {
                t.head2.push_back(TextCell(T("x")));
                t.head2.push_back(TextCell(T("y")));
            }
    }

    const DialPoint& PointAt(int row, int column) const {
        if (group_ == TypeGroup::SingleThread)
            return s_.arrays.monoPoints(d_, row)[dialfamilies::kMonthStartTenths[column]];
        return s_.arrays.datePoints(d_, row)[column];
    }

    Group PointGroup(const DialPoint& p) const {
        if (!PassesTest(light_, d_, p)) return RefusedGroup(CellsOf(cells_));
        Group g;
        if (cells_ == PointCells::DistanceAndPair) g.cells.push_back(ValueCell(p.Aux));
        if (cells_ == PointCells::TimeAndPair) g.cells.push_back(TimeCell(p.Aux, months_));
        if (o_.sunCoordinates) {
            const double declination = group_ == TypeGroup::Vertical ? d_.Declination : 0.0;
            g.cells.push_back(ValueCell(p.Azimuth + declination));
            g.cells.push_back(ValueCell(p.Altitude));
        } else {
            g.cells.push_back(ValueCell(p.X));
            g.cells.push_back(ValueCell(p.Y));
        }
        return g;
    }

    Group AngleGroup(int row) const {
        bool anyShown = false;
        if (Has(s_.angleTypes, d_.DialType))
            for (int c = 0; c < columns_ && !anyShown; ++c) anyShown = PassesTest(light_, d_, PointAt(row, c));
        Group g;
        g.cells.push_back(TextCell(anyShown ? qtext::Format("%.2f", s_.angle(d_, row)) : ""));
        return g;
    }

    Group InterceptGroup(int row) const {
        const PointTest& test = s_.interceptTests[static_cast<int>(group_)];
        const auto found = SearchIntercepts(s_.arrays.curvePoints(d_, row), s_.interceptPoints, WindowOf(d_),
                                            [&](const DialPoint& p) { return PassesTest(test, d_, p); });
        if (!found) return RefusedGroup(4);
        Group g;
        for (double v : {found->x1, found->y1, found->x2, found->y2}) g.cells.push_back(ValueCell(v));
        return g;
    }

    Row RowOf(int row) const {
        Row r;
        r.labels.push_back(HourLabel(s_.arrays.value(d_, row)));
        if (angle_) r.groups.push_back(AngleGroup(row));
        for (int c = 0; c < columns_; ++c) r.groups.push_back(PointGroup(PointAt(row, c)));
        if (intercepts_) r.groups.push_back(InterceptGroup(row));
        return r;
    }

    const HourLineSpec& s_;
    const DialData& d_;
    TypeGroup group_;
    const TableOptions& o_;
    const Texts& tr_;
    bool months_ = false;
    int columns_ = 7;
    PointCells cells_ = PointCells::TimeAndPair;
    bool angle_ = false;
    bool intercepts_ = false;
    PointTest light_;
};

}  // namespace

std::string ItalianTexts(const char* italian) { return italian ? italian : ""; }

bool HasTable(Family family) { return HourLineSpecOf(family) != nullptr; }

std::optional<TableModel> BuildTableModel(Family family, const DialData& dial, const TableOptions& options,
                                          const Texts& texts) {
    const Texts& tr = texts ? texts : Texts(ItalianTexts);
    const auto group = GroupOfType(dial.DialType);
    if (!group) return std::nullopt;
    if (const HourLineSpec* spec = HourLineSpecOf(family)) {
        if (*group == TypeGroup::Analemmatic && !spec->analemmaticLayout) return std::nullopt;
        return HourLineBuilder(*spec, dial, *group, options, tr).Build();
    }
    return std::nullopt;
}

std::optional<std::string> BuildTable(Family family, Form form, const DialData& dial, const TableOptions& options,
                                      const Texts& texts) {
    const auto model = BuildTableModel(family, dial, options, texts);
    if (!model) return std::nullopt;
    return form == Form::Window ? RenderWindow(*model) : RenderClipboard(*model, options.decimalSeparator);
}

}  // namespace qtables
