// The families of dial lines as tables: one description each (see HourLineTable.h).
#include "tables/HourLineTable.h"

#include "dial/DialFamilies.h"

namespace qtables {

namespace {

// The accessors of a family whose rows are the records of a LineRecord array, a Curves array and
// a monofilar Curves array, `step` records apart.
template <auto Lines, auto Curves, auto Mono, int step = 1>
constexpr LineArrays RecordArrays(int rows) {
    // The lambdas capture nothing, because the member pointers and `step` are template arguments.
    // Row r reads record step * r of the arrays, so each array must reach index step * (rows - 1):
    // with 12 rows and a step of 2 the records read are 0, 2 and so on up to 22.
    return {rows, [](const DialData& d, int r) { return (d.*Lines)[step * r].Value; },
            [](const DialData& d, int r, int slot) { return PointRef{(d.*Lines)[step * r].DatePoints[slot]}; },
            [](const DialData& d, int r, int i) { return PointRef{(d.*Mono)[step * r].Points[i]}; },
            [](const DialData& d, int r) { return (d.*Curves)[step * r].Points.data(); }};
}

// Spelled out instead of going through RecordArrays because the row value comes from the record's
// Hour, not from a Value. It is the one description here with an angle accessor, and angleTypes is
// wider than interceptTypes: the two analemmatic types are in the first set and not in the second.
// Designated initializers have to follow the order in which HourLineTable declares its members,
// and a member left out takes its default.
const HourLineTable kFrench = {
    .family = Family::French,
    .shortLabel = "Franc.",
    .longLabel = "Francesi",
    .arrays = {49, [](const DialData& d, int r) { return d.FrenchLines[r].Hour; },
               [](const DialData& d, int r, int slot) { return PointRef{d.FrenchLines[r].DatePoints[slot]}; },
               [](const DialData& d, int r, int i) { return PointRef{d.MonoFrenchCurves[r].Points[i]}; },
               [](const DialData& d, int r) { return d.FrenchCurves[r].Points.data(); }},
    .dateCells = PointCells::DistanceAndPair,
    .monthCells = PointCells::Pair,
    .angle = [](const DialData& d, int r) { return d.FrenchLines[r].Angle; },
    .angleTypes = kHourAngleTypes | Types({DialKind::HorizontalAnalemmatic, DialKind::VerticalAnalemmatic}),
    .analemmaticLayout = true,
    .interceptTypes = kHourAngleTypes,
};

// The second pair of labels goes with RowLabels::ItalianAndBell; no other description here sets
// shortLabel2 or longLabel2, so changing the label rule means revisiting both together.
const HourLineTable kItalian = {
    .family = Family::Italian,
    .shortLabel = "Ital.",
    .longLabel = "Italiche",
    .arrays = RecordArrays<&DialData::ItalianLines, &DialData::ItalianCurves, &DialData::MonoItalianCurves>(49),
    .labels = RowLabels::ItalianAndBell,
    .shortLabel2 = "Camp.",
    .longLabel2 = "da Campanile",
    .blankHourOnMonths = true,
    .interceptTypes = kHourAngleTypes,
};

// Differs from the Italian table in its arrays and in leaving the row labels at their default,
// with no second label pair.
const HourLineTable kBabylonian = {
    .family = Family::Babylonian,
    .shortLabel = "Babil.",
    .longLabel = "Babilonesi",
    .arrays = RecordArrays<&DialData::BabylonianLines, &DialData::BabylonianCurves,
                           &DialData::MonoBabylonianCurves>(49),
    .blankHourOnMonths = true,
    .interceptTypes = kHourAngleTypes,
};

// Reads records 0 to 24, not 0 to 48 as the tables above do. It sets no interceptTypes, so that
// member keeps HourLineTable's default; nothing is inherited from the neighbouring tables.
const HourLineTable kTemporal = {
    .family = Family::Temporal,
    .shortLabel = "Tempor.",
    .longLabel = "Temporali",
    .arrays = RecordArrays<&DialData::TemporalLines, &DialData::TemporalCurves, &DialData::MonoTemporalCurves>(25),
    .blankHourOnMonths = true,
};

const HourLineTable kTwilight = {
    .family = Family::Twilight,
    .shortLabel = "Crep.",
    .longLabel = "Crepuscolari",
    .arrays = RecordArrays<&DialData::TwilightLines, &DialData::TwilightCurves, &DialData::MonoTwilightCurves>(49),
    .labels = RowLabels::TwilightHour,
    .blankHourOnMonths = true,
};

// Rows: the starts of the twelve signs, the even records.
const HourLineTable kAscendant = {
    .family = Family::Ascendant,
    .shortLabel = "Ascend.",
    .longLabel = "ascendenti",
    .arrays = RecordArrays<&DialData::AscendantLines, &DialData::AscendantCurves,
                           &DialData::MonoAscendantCurves, 2>(12),
    .labels = RowLabels::Sign,
    .labelHead = nullptr,
    .dates = DateColumns::TwelveZodiac,
    .light = WithTest(kStandardLightTests, TypeGroup::Horizontal, kAboveHorizon.Within(1e6)),
    .interceptTypes = kHourAngleTypes,
    .interceptPoints = 48,
    .interceptTests = WithTest(kStandardInterceptTests, TypeGroup::Inclined,
                               LitTest::ElevationOver(LitTest::DialPlane::Inclined)),
    .markedRefusalTypes = TypesWhere([](const DialKindTraits& t) {
        // The set is derived from the traits, so a dial type added to either group joins it
        // without a change here. The two marks below hold three bars and three tabs, the same
        // number as RefusedGroup(3) writes; another number would shift the columns that follow a
        // refused group.
        return t.tables == TypeGroup::Vertical || t.tables == TypeGroup::Horizontal;
    }),
    .refusedWindowMark = "\t| \t|\t|",
    .refusedClipMark = "     \t     \t     \t",
};

// WithTest takes the array of tests by value and returns the changed copy, so the calls nest: the
// inner one replaces the vertical group's test, the outer one the horizontal group's. The other
// seven groups keep their standard test, and kStandardLightTests itself stays as it is for the
// other families.
const HourLineTable kEcliptic = {
    .family = Family::Ecliptic,
    .shortLabel = "Eclitt.",
    .longLabel = "eclittiche",
    .arrays = RecordArrays<&DialData::EclipticLines, &DialData::EclipticCurves, &DialData::MonoEclipticCurves>(25),
    .dates = DateColumns::TwelveZodiac,
    .light = WithTest(WithTest(kStandardLightTests, TypeGroup::Vertical, LitTest::Wall(90).Within(1e6)),
                      TypeGroup::Horizontal, kAboveHorizon.Within(1e6)),
};

// The step stays 1, so rows 0 to 36 read the records of the same index. No other description here
// sets clipInterceptTypes or crlfRowTypes.
const HourLineTable kAzimuth = {
    .family = Family::Azimuth,
    .shortLabel = "Azimut",
    .longLabel = "Azimut",
    .arrays = RecordArrays<&DialData::AzimuthLines, &DialData::AzimuthCurves, &DialData::MonoAzimuthCurves>(37),
    .labels = RowLabels::Azimuth,
    .labelHead = "angolo",
    .interceptTypes = kHourAngleTypes,
    .clipInterceptTypes = Types({DialKind::ShepherdByDeclination}),
    .crlfRowTypes = Types({DialKind::Polar, DialKind::NorthEquatorial}),
};

// Two rows per line of altitude: the branch before noon first, except on the single-thread and
// the second shepherd's dial.
int ElevationBranch(const DialData& d, int row) {
    const bool morningFirst = d.DialType != DialKind::SingleThread && d.DialType != DialKind::ShepherdByDay;
    // Branch 1 is the one before noon. With morningFirst set, row 0 compares true with true and
    // gives branch 1, and row 1 gives branch 0; on the two excepted dials row 0 gives 0 and row 1
    // gives 1.
    return (row % 2 == 0) == morningFirst ? 1 : 0;
}

const HourLineTable kElevation = {
    .family = Family::Elevation,
    .shortLabel = "Elevaz.",
    .longLabel = "elevazione",
    .arrays = {38,
               [](const DialData& d, int r) {
                   // Branch 0 supplies the altitude for both rows of a pair, whichever branch
                   // their points come from, so the two rows carry the same value.
                   return d.DialType == DialKind::SingleThread ? d.MonoElevationCurves[r / 2].Branches[0].Value
                                           : d.ElevationLines[r / 2].Branches[0].Value;
               },
               [](const DialData& d, int r, int slot) {
                   const ElevationPoint& p = d.ElevationLines[r / 2].Branches[ElevationBranch(d, r)].Points[slot];
                   // Valid travels with the point as the flag that the NeedingReached tests ask
                   // for. The other families build their PointRef from the point alone.
                   return PointRef{p.Point, p.Valid};
               },
               [](const DialData& d, int r, int i) {
                   // The branch is chosen by the same function as for the date points, so the date
                   // and month cells of one row belong to the same half of the day.
                   const ElevationPoint& p = d.MonoElevationCurves[r / 2].Branches[ElevationBranch(d, r)].Points[i];
                   return PointRef{p.Point, p.Valid};
               },
               nullptr},
    .labels = RowLabels::ElevationBranch,
    .labelHead = "angolo",
    // A crossing the sun never reaches has no point (the record keeps whatever stood there):
    // it is left out on every dial type, not only where the light test asks for it.
    .light = NeedingReached(kStandardLightTests),
};

// The noon curves of every half hour at 37 days of the year.
const HourLineTable kLemniscate = {
    .family = Family::Lemniscate,
    .shortLabel = "Lemn.",
    .longLabel = "Lemniscata",
    .arrays = {49, [](const DialData& d, int r) { return d.FrenchLines[r].Hour; },
               [](const DialData& d, int r, int slot) { return PointRef{d.FrenchLines[r].Lemniscate[slot]}; },
               nullptr, nullptr},
    .labels = RowLabels::LemniscateHour,
    .dates = DateColumns::DayMarks,
    .dateCells = PointCells::Pair,
    .unpaddedValues = true,
    .cellTypes = TypesWhere([](const DialKindTraits& t) { return t.lemniscates; }),
    .analemmaticLayout = true,
};

// HourLineTableOf finds only what is listed here, so a new description needs an entry as well. The
// order carries no meaning, since the search compares the family member.
const HourLineTable* const kTables[] = {&kFrench,   &kItalian, &kBabylonian, &kTemporal, &kTwilight,
                                      &kAscendant, &kEcliptic, &kAzimuth,   &kElevation, &kLemniscate};

}  // namespace

// The result points to a constant that lasts as long as the program, so the caller does not own
// it. Family::EquationOfTime has no description among the ten, so asking for it gives nullptr and
// callers must allow for that.
const HourLineTable* HourLineTableOf(Family family) {
    for (const HourLineTable* s : kTables)
        if (s->family == family) return s;
    return nullptr;
}

}  // namespace qtables
