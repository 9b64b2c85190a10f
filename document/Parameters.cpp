/*
 * Moves a project's parameters between the dial record and a plain value copy, checks them against
 * limits and prints them as text. One macro list of fields drives the copy in both directions and
 * the dump, so a field added to the list reaches all three. The limits sit in one static table,
 * and the range checks, the window and gnomon checks and the refusal message all search it by
 * field name. The message tests a window's side a second time to choose its wording, so that test
 * and the table's rule for the lower bounds must change together.
 */
#include "document/Parameters.h"

#include <cmath>
#include <memory>

#include "platform/text/Format.h"
#include "platform/text/Translate.h"

// The list expands to one assignment per field. The copy's fields are declared with decltype of
// the record's, so both sides have the same type and no value is converted on the way.
void GetParameters(const DialData& dial, DialParameters& p) {
#define QUADRELIO_COPY_FIELD(name) p.name = dial.name;
    QUADRELIO_PARAMETER_FIELDS(QUADRELIO_COPY_FIELD)
#undef QUADRELIO_COPY_FIELD
}

// No limit is checked here: the values reach the record as they stand, so a caller with outside
// data has to check it first.
void SetParameters(const DialParameters& p, DialData& dial) {
#define QUADRELIO_COPY_FIELD(name) dial.name = p.name;
    QUADRELIO_PARAMETER_FIELDS(QUADRELIO_COPY_FIELD)
#undef QUADRELIO_COPY_FIELD
}

// The static is built once, on the first call, and returned by value, so a caller may change what
// it gets without altering the defaults of the next call.
DialParameters DefaultParameters() {
    // The record's own defaults, taken from a record so that they are defined in one place.
    // Only the header is read: the allocation's computed part stays untouched.
    static const DialParameters defaults = [] {
        auto dial = std::make_unique<DialData>();
        SetNewProjectDefaults(*dial);
        // These zeros must follow SetNewProjectDefaults, which could otherwise overwrite them, and
        // precede GetParameters, which takes the copy.
        dial->LReferenceTimeUsed = 0;
        dial->AmHoursOnly = 0;
        dial->PmHoursOnly = 0;
        dial->C = {0, 0};
        dial->BuildingC = {0, 0};
        DialParameters p;
        GetParameters(*dial, p);
        return p;
    }();
    return defaults;
}

void ResetPictureAndObstacles(DialParameters& p) { ResetPictureAndObstacleFields(p); }

namespace {

// Both ends are included. Not-a-number fails because each comparison with it is false, which is
// why the test is written as what must hold and not as what must not.
bool Between(double v, double low, double high) { return v >= low && v <= high; }
bool Between(int v, int low, int high) { return v >= low && v <= high; }
bool TimeZone(int v) { return Between(v, -11, 12) || v == 99; }
// The ends are excluded: 359.9 passes, 360 and -360 do not.
bool SubstileAngle(double v) { return v > -360 && v < 360; }
// A length of the drawing (a window bound, the ellipse's radius), in the dial's unit.
bool Length(double v) { return std::fabs(v) <= kMaxDialLength; }  // false for NaN
// The window's lower bound: a length, with the upper bound at least the sheet's smallest step
// above it. A side too short is its lower bound's fault; an upper bound that is no length is its
// own (Length), so that the field named is the one out of range.
bool LowerBound(double low, double high) { return Length(low) && (!Length(high) || high - low >= kMinWindowSpan); }

// The window's side from lower bound `low` to `high` when it is the fault of the lower bound:
// both bounds lengths, the side shorter than the smallest one.
bool SideTooShort(double low, double high) { return Length(low) && Length(high) && !(high - low >= kMinWindowSpan); }

}  // namespace

// The order of the rows decides which field FirstBadParameter names when several are wrong. The
// lambdas capture nothing, as they must to convert to the plain function pointers of
// ParameterLimit; integer fields are widened to double so that one message format serves them all.
const std::vector<ParameterLimit>& ParameterLimits() {
    using P = const DialParameters&;
    // A window fault is charged to one bound. With XMin 5 and XMax 5 the side is 0, below 0.001,
    // and the XMin row fails; with XMin 5 and XMax 2e9 the XMin row holds and the XMax row fails.
    static const std::vector<ParameterLimit> limits = {
        {"DialType", [](P p) { return IsDialKind(p.DialType); },
         [](P p) { return static_cast<double>(DialKindIndex(p.DialType)); }},
        {"Declination", [](P p) { return Between(p.Declination, -180.0, 180.0); }, [](P p) { return p.Declination; }},
        {"Latitude", [](P p) { return Between(p.Latitude, -90.0, 90.0); }, [](P p) { return p.Latitude; }},
        {"Longitude", [](P p) { return Between(p.Longitude, -180.0, 180.0); }, [](P p) { return p.Longitude; }},
        {"Inclination", [](P p) { return Between(p.Inclination, 0.0, 180.0); }, [](P p) { return p.Inclination; }},
        {"OrthoStileLength", [](P p) { return std::isfinite(p.OrthoStileLength) && p.OrthoStileLength > 0; },
         [](P p) { return p.OrthoStileLength; }},
        {"EllipseRadius", [](P p) { return Length(p.EllipseRadius); }, [](P p) { return p.EllipseRadius; }},
        {"StyleLimitAngle", [](P p) { return std::isfinite(p.StyleLimitAngle); }, [](P p) { return p.StyleLimitAngle; }},
        {"TwilightAngle", [](P p) { return std::isfinite(p.TwilightAngle); }, [](P p) { return p.TwilightAngle; }},
        {"SubstileDistance", [](P p) { return SubstileAngle(p.SubstileDistance); },
         [](P p) { return p.SubstileDistance; }},
        {"SubstileHeight", [](P p) { return SubstileAngle(p.SubstileHeight); }, [](P p) { return p.SubstileHeight; }},
        {"ReferenceTime", [](P p) { return TimeZone(p.ReferenceTime); },
         [](P p) { return static_cast<double>(p.ReferenceTime); }},
        {"LReferenceTime", [](P p) { return TimeZone(p.LReferenceTime); },
         [](P p) { return static_cast<double>(p.LReferenceTime); }},
        {"LemniscataHour", [](P p) { return Between(p.LemniscataHour, 0, 24); },
         [](P p) { return static_cast<double>(p.LemniscataHour); }},
        {"XMin", [](P p) { return LowerBound(p.XMin, p.XMax); }, [](P p) { return p.XMin; }},
        {"XMax", [](P p) { return Length(p.XMax); }, [](P p) { return p.XMax; }},
        {"YMin", [](P p) { return LowerBound(p.YMin, p.YMax); }, [](P p) { return p.YMin; }},
        {"YMax", [](P p) { return Length(p.YMax); }, [](P p) { return p.YMax; }},
        {"AdditionalDay", [](P p) { return Between(p.AdditionalDay, 0, 31); },
         [](P p) { return static_cast<double>(p.AdditionalDay); }},
        {"AdditionalMonth", [](P p) { return Between(p.AdditionalMonth, 0, 12); },
         [](P p) { return static_cast<double>(p.AdditionalMonth); }},
        {"RoofPoints", [](P p) { return Between(p.RoofPoints, 0, 5); },
         [](P p) { return static_cast<double>(p.RoofPoints); }},
        {"BuildingPoints", [](P p) { return Between(p.BuildingPoints, 0, 10); },
         [](P p) { return static_cast<double>(p.BuildingPoints); }},
    };
    return limits;
}

// Stops at the first failing row, so a bad Latitude hides a bad XMin until it is corrected.
std::string FirstBadParameter(const DialParameters& p) {
    for (const ParameterLimit& limit : ParameterLimits())
        if (!limit.holds(p)) return limit.field;
    return std::string();
}

// The name is compared by its characters and must be spelled as in the table: a name that matches
// no row gives true.
bool ParameterInRange(std::string_view name, const DialParameters& p) {
    for (const ParameterLimit& limit : ParameterLimits())
        if (limit.field == name && !limit.holds(p)) return false;
    return true;
}

// Chooses the wording only; it does not test whether the value is really refused, so it is meant
// to be called after a check has failed. A name not in the table gives a message with an empty
// value.
std::string OutOfRangeText(std::string_view name, const DialParameters& p) {
    // A side too short names both its bounds, each within its limits; one whose bounds are the
    // wrong way round is no short side, and says which bound is to exceed which. Bounds that
    // differ are written apart, however little they differ.
    const auto side = [&](const char* low, double lowValue, const char* high, double highValue) {
        const std::string lowText = qtext::RoundTripNumber(lowValue), highText = qtext::RoundTripNumber(highValue);
        // Reversed bounds also count as a side too short, their difference being negative, so they
        // are separated here: XMin 6 and XMax 5 take this branch, while 5 and 5 go on to the next
        // text.
        if (highValue < lowValue)
            return qtext::Format(qtext::Translated("%s (%s) deve essere maggiore di %s (%s)"), high, highText.c_str(),
                                 low, lowText.c_str());
        return qtext::Format(qtext::Translated("il lato da %s (%s) a %s (%s) è troppo corto: il minimo è %s"), low,
                             lowText.c_str(), high, highText.c_str(), qtext::Format("%.15g", kMinWindowSpan).c_str());
    };
    // A lower bound that is itself beyond the length limit, such as 2e9, is not a short side and
    // falls through to the general message.
    if (name == "XMin" && SideTooShort(p.XMin, p.XMax)) return side("XMin", p.XMin, "XMax", p.XMax);
    if (name == "YMin" && SideTooShort(p.YMin, p.YMax)) return side("YMin", p.YMin, "YMax", p.YMax);
    std::string value;
    for (const ParameterLimit& limit : ParameterLimits())
        if (limit.field == name) value = qtext::Format("%.15g", limit.value(p));
    // The name is copied into a string because a string_view need not end in a null character,
    // which %s relies on.
    return qtext::Format(qtext::Translated("il valore di %s (%s) è fuori dai limiti"), std::string(name).c_str(),
                         value.c_str());
}

// The defaults only carry the four bounds into the table's checks; no other field is looked at.
// All four are set before the first check, since the row of a lower bound also reads the upper
// one.
bool WindowInRange(double xMin, double xMax, double yMin, double yMax) {
    DialParameters p = DefaultParameters();
    p.XMin = xMin;
    p.XMax = xMax;
    p.YMin = yMin;
    p.YMax = yMax;
    return ParameterInRange("XMin", p) && ParameterInRange("XMax", p) && ParameterInRange("YMin", p) &&
           ParameterInRange("YMax", p);
}

// The table asks only for a finite length above zero, so 2e9 passes it; the second test adds the
// upper limit of 1e9.
bool GnomonLengthInRange(double length) {
    DialParameters p = DefaultParameters();
    p.OrthoStileLength = length;
    return ParameterInRange("OrthoStileLength", p) && Length(length);
}

namespace {

// Writes the value unescaped, so it must hold no line break of its own; Value sees to that for
// texts.
void Line(std::string& out, const std::string& name, const std::string& value) {
    out += name;
    out += '=';
    out += value;
    out += '\n';
}

std::string Value(int v) { return qtext::Format("%d", v); }
std::string Value(std::uint32_t v) { return qtext::Format("%u", v); }
// Seventeen significant digits are enough to read the same double back, at the price of output
// such as 0.10000000000000001 for 0.1.
std::string Value(double v) { return qtext::Format("%.17g", v); }
std::string Value(const std::string& text) {
    std::string printable;
    for (unsigned char c : text) {
        // The byte is unsigned so that UTF-8 bytes from 0x80 up are not taken for negative numbers
        // below 0x20 and escaped. The backslash is escaped too, as \x5C, so that a text holding
        // the characters \x0A differs from one holding a line feed.
        if (c < 0x20 || c == 0x7F || c == '\\')
            printable += qtext::Format("\\x%02X", static_cast<unsigned>(c));
        else
            printable += static_cast<char>(c);
    }
    return printable;
}

void Dump(std::string& out, const std::string& name, int v) { Line(out, name, Value(v)); }
void Dump(std::string& out, const std::string& name, DialKind v) { Dump(out, name, DialKindIndex(v)); }
void Dump(std::string& out, const std::string& name, std::uint32_t v) { Line(out, name, Value(v)); }
void Dump(std::string& out, const std::string& name, double v) { Line(out, name, Value(v)); }
void Dump(std::string& out, const std::string& name, const std::string& v) {
    Line(out, name, Value(v));
}
void Dump(std::string& out, const std::string& name, const PixelPoint& v) {
    Line(out, name + ".x", Value(v.x));
    Line(out, name + ".y", Value(v.y));
}
void Dump(std::string& out, const std::string& name, const SpacePoint& v) {
    Line(out, name + ".X", Value(v.X));
    Line(out, name + ".Y", Value(v.Y));
    Line(out, name + ".Z", Value(v.Z));
}
// Stands after the overloads for single values because the call in its body finds those for int,
// double and string only if they are declared earlier. Each level adds to the name: Roof becomes
// Roof[0], then Roof[0].X.
template <class T, std::size_t N>
void Dump(std::string& out, const std::string& name, const std::array<T, N>& v) {
    for (std::size_t i = 0; i < N; ++i)
        Dump(out, name + "[" + qtext::Format("%d", static_cast<int>(i)) + "]", v[i]);
}

}  // namespace

// The field's own name becomes the printed one, so renaming a field in the record changes the
// dump.
std::string DumpParameters(const DialParameters& p) {
    std::string out;
#define QUADRELIO_DUMP_FIELD(name) Dump(out, #name, p.name);
    QUADRELIO_PARAMETER_FIELDS(QUADRELIO_DUMP_FIELD)
#undef QUADRELIO_DUMP_FIELD
    return out;
}
