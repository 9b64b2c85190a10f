#pragma once
// Locale-independent number and text formatting with the C format directives the program's
// files, tables and labels are written with ("%d", "%02d", "%+d", "%.1f", "%3.1f", "%lf",
// "%le", "%.E", "%s", ...). Every number that reaches a file, a table, a registry value or a
// label goes through here, never through printf or wxString::Format, so the user's locale
// (decimal comma) can never leak into them.
//
// Rules beyond plain C:
//  - decimal ties round away from zero: Format("%.1f", 3.25) is "3.3" (3.25 is exact);
//    values that are not exact ties round to nearest (2.675 is 2.67499... and gives "2.67");
//  - exponents have at least three digits: Format("%.E", 12000.0) is "1E+004";
//  - the sign of negative zero is kept, as C does: Format("%.1f", -0.04) is "-0.0".
// Supported: flags - + space 0 #, width and precision (also *), length modifiers (ignored),
// conversions d i u x X c s f F e E g G %. A missing argument formats as nothing; an argument
// of another kind is converted (a double for %d is truncated toward zero).
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

namespace qtext {

class FormatArg {
public:
    enum class Kind { Integer, Unsigned, Real, Text };

    FormatArg(int v) : kind_(Kind::Integer), i_(v) {}
    FormatArg(long v) : kind_(Kind::Integer), i_(v) {}
    FormatArg(long long v) : kind_(Kind::Integer), i_(v) {}
    FormatArg(short v) : kind_(Kind::Integer), i_(v) {}
    FormatArg(unsigned v) : kind_(Kind::Unsigned), u_(v) {}
    FormatArg(unsigned long v) : kind_(Kind::Unsigned), u_(v) {}
    FormatArg(unsigned long long v) : kind_(Kind::Unsigned), u_(v) {}
    FormatArg(unsigned short v) : kind_(Kind::Unsigned), u_(v) {}
    FormatArg(char v) : kind_(Kind::Integer), i_(static_cast<unsigned char>(v)) {}
    FormatArg(double v) : kind_(Kind::Real), d_(v) {}
    FormatArg(float v) : kind_(Kind::Real), d_(v) {}
    FormatArg(const char* v) : kind_(Kind::Text), s_(v ? std::string_view(v) : std::string_view()) {}
    FormatArg(const std::string& v) : kind_(Kind::Text), s_(v) {}
    FormatArg(std::string_view v) : kind_(Kind::Text), s_(v) {}

    Kind kind() const { return kind_; }
    long long AsInteger() const;
    unsigned long long AsUnsigned() const;
    double AsReal() const;
    std::string_view AsText() const { return kind_ == Kind::Text ? s_ : std::string_view(); }

private:
    Kind kind_;
    union {
        long long i_;
        unsigned long long u_;
        double d_;
    };
    std::string_view s_;
};

// Formats with a C format string. Arguments must outlive the call (they are views).
std::string FormatList(std::string_view format, std::initializer_list<FormatArg> args);
// The same, appended to `out`.
void FormatListTo(std::string& out, std::string_view format, std::initializer_list<FormatArg> args);

template <class... Args>
std::string Format(std::string_view format, const Args&... args) {
    return FormatList(format, {FormatArg(args)...});
}

template <class... Args>
void FormatTo(std::string& out, std::string_view format, const Args&... args) {
    FormatListTo(out, format, {FormatArg(args)...});
}

// Fixed notation with `decimals` decimals, ties away from zero (the "%.Nf" of Format).
std::string FormatFixed(double value, int decimals);
// The same, appended to `out`: for the many numbers of a drawing's file.
void AppendFixed(std::string& out, double value, int decimals);

// `text` with the sign taken off every number written with decimals that rounds to zero
// ("-0.0", "-0.00", as Format writes -1e-13): a reader would take it for a side of an axis or a
// line.
std::string WithoutNegativeZeros(std::string text);

// The shortest of "%.15g", "%.16g" and "%.17g" that reads back as `value`, so that two values
// that differ are written apart (1.0000000000000002 beside 1), and a zero without its sign.
std::string RoundTripNumber(double value);

// Parses a number written in the C locale ("-12.5", "1e-3"); the whole text must be the number
// (leading and trailing blanks allowed). False when it is not a number.
bool ParseDouble(std::string_view text, double& value);
bool ParseInt(std::string_view text, long long& value);

}  // namespace qtext
