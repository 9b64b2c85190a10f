#include "platform/text/Format.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <limits>
#include <string>
#include <utility>

namespace qtext {

long long FormatArg::AsInteger() const {
    switch (kind_) {
    case Kind::Integer: return i_;
    case Kind::Unsigned: return static_cast<long long>(u_);
    case Kind::Real:
        if (!(std::fabs(d_) < 9.2e18)) return 0;
        return static_cast<long long>(d_);
    case Kind::Text: return 0;
    }
    return 0;
}

unsigned long long FormatArg::AsUnsigned() const {
    switch (kind_) {
    case Kind::Integer: return static_cast<unsigned long long>(i_);
    case Kind::Unsigned: return u_;
    case Kind::Real: return static_cast<unsigned long long>(AsInteger());
    case Kind::Text: return 0;
    }
    return 0;
}

double FormatArg::AsReal() const {
    switch (kind_) {
    case Kind::Integer: return static_cast<double>(i_);
    case Kind::Unsigned: return static_cast<double>(u_);
    case Kind::Real: return d_;
    case Kind::Text: return 0.0;
    }
    return 0.0;
}

namespace {

struct Directive {
    bool left = false, plus = false, space = false, zero = false, alt = false;
    int width = 0;
    int precision = -1;
    char conv = 0;
};

// A positive finite double as m x 2^e with m odd: its decimal expansion ends at the digit of
// 10^e when e < 0 (that digit a 5), and it is an integer when e >= 0.
struct Binary {
    std::uint64_t m = 0;
    int e = 0;
};

Binary BinaryOf(double a) {
    // The fields of the double: 52 bits of fraction under a biased exponent (0 for subnormals,
    // which have no leading 1).
    const auto bits = std::bit_cast<std::uint64_t>(a);
    const int biased = static_cast<int>(bits >> 52);
    const std::uint64_t fraction = bits & ((std::uint64_t{1} << 52) - 1);
    Binary b{biased == 0 ? fraction : fraction | (std::uint64_t{1} << 52), (biased == 0 ? 1 : biased) - 1075};
    const int zeros = std::countr_zero(b.m);
    b.m >>= zeros;
    b.e += zeros;
    return b;
}

// Whether the exact decimal expansion of `a` (> 0) ends with a 5 at the digit of 10^position:
// the only values that lie halfway between two roundings at the digit above, where rounding to
// nearest (std::to_chars, ties to even) and the program's ties away from zero can differ.
bool EndsInFiveAt(double a, int position) {
    const Binary b = BinaryOf(a);
    if (b.e != position) return false;
    if (b.e < 0) return true;
    // An integer m x 2^e ends in 5 at 10^e when 5^(e+1) divides m.
    std::uint64_t m = b.m;
    for (int i = 0; i <= b.e; ++i) {
        if (m % 5 != 0) return false;
        m /= 5;
    }
    return true;
}

// Adds one unit of the last digit of `digits` (a decimal point skipped); true when the carry
// leaves the first digit (the caller puts a 1 in front).
bool IncrementLastDigit(char* first, char* last) {
    for (char* p = last; p-- != first;) {
        if (*p == '.') continue;
        if (*p != '9') {
            ++*p;
            return false;
        }
        *p = '0';
    }
    return true;
}

// The decimals a value of the drawings' size is written with at most, and the powers of ten and
// five up to them.
constexpr int kExactDecimals = 18;
constexpr std::uint64_t PowerOf(std::uint64_t base, int n) { return n == 0 ? 1 : base * PowerOf(base, n - 1); }
template <std::uint64_t Base, std::size_t... N>
constexpr std::array<std::uint64_t, sizeof...(N)> PowersOf(std::index_sequence<N...>) {
    return {PowerOf(Base, static_cast<int>(N))...};
}
constexpr auto kTens = PowersOf<10>(std::make_index_sequence<kExactDecimals + 1>());
constexpr auto kFives = PowersOf<5>(std::make_index_sequence<kExactDecimals + 1>());
// "00" to "99", each two characters.
constexpr std::array<char, 200> kDigitPairs = [] {
    std::array<char, 200> pairs{};
    for (int i = 0; i < 100; ++i) {
        pairs[static_cast<std::size_t>(2 * i)] = static_cast<char>('0' + i / 10);
        pairs[static_cast<std::size_t>(2 * i + 1)] = static_cast<char>('0' + i % 10);
    }
    return pairs;
}();

// Fixed notation of `a` (>= 0, finite) with `prec` decimals, ties away from zero, where `a`
// x 10^prec lies below 10^18: rounded in integers, exactly. a = m x 2^e, so a x 10^prec =
// m x 5^prec x 2^(e + prec), which 128 bits hold.
bool AppendSmallFixed(std::string& out, double a, int prec) {
    if (prec < 0 || prec > kExactDecimals || !(a < 1e18 / static_cast<double>(kTens[prec]))) return false;
    std::uint64_t n = 0;
    const Binary b = a > 0 ? BinaryOf(a) : Binary{};
    const unsigned __int128 product = static_cast<unsigned __int128>(b.m) * kFives[prec];
    const int shift = b.e + prec;
    if (shift >= 0) {
        n = static_cast<std::uint64_t>(product << shift);
    } else if (shift > -128) {
        const unsigned __int128 whole = product >> -shift;
        const unsigned __int128 rest = product - (whole << -shift);
        n = static_cast<std::uint64_t>(whole) + (rest >= (static_cast<unsigned __int128>(1) << (-shift - 1)) ? 1 : 0);
    }
    char buffer[48];
    char* end = std::to_chars(buffer, buffer + sizeof buffer, n / kTens[prec]).ptr;
    if (prec > 0) {
        *end++ = '.';
        std::uint64_t decimals = n % kTens[prec];
        // From the last, two at a time.
        int i = prec;
        for (; i >= 2; i -= 2, decimals /= 100) {
            const char* pair = &kDigitPairs[static_cast<std::size_t>(2 * (decimals % 100))];
            end[i - 2] = pair[0];
            end[i - 1] = pair[1];
        }
        if (i == 1) end[0] = static_cast<char>('0' + decimals);
        end += prec;
    }
    out.append(buffer, static_cast<std::size_t>(end - buffer));
    return true;
}

// Fixed notation of |value| with `prec` decimals, ties away from zero.
std::string FixedBody(double a, int prec) {
    if (std::string out; AppendSmallFixed(out, a, prec)) return out;
    // The usual numbers are written on the stack; the integer part of a double has at most 309
    // digits.
    char small[64];
    std::string large;
    char* first = small;
    std::size_t size = sizeof small;
    if (!(a < 1e16 && prec <= 40)) {
        large.resize(static_cast<std::size_t>(prec) + 316);
        first = large.data();
        size = large.size();
    }
    if (a == 0.0 || !EndsInFiveAt(a, -prec - 1))
        return std::string(first, std::to_chars(first, first + size, a, std::chars_format::fixed, prec).ptr);
    // A tie: the expansion to one more decimal is exact and ends in that 5.
    char* end = std::to_chars(first, first + size, a, std::chars_format::fixed, prec + 1).ptr - 1;  // drops the 5
    if (prec == 0) --end;  // and the point before it
    std::string out(first, end);
    if (IncrementLastDigit(out.data(), out.data() + out.size())) out.insert(out.begin(), '1');
    return out;
}

// |a| (> 0) rounded to `keep` significant digits, ties away from zero: the digits and the
// decimal exponent of the first.
struct Significant {
    std::string digits;
    int exponent = 0;
};

Significant SignificantDigits(double a, int keep) {
    // The significant digits of a double end within 767 digits.
    char buffer[800];
    const auto scientific = [&](int decimals, Significant& s) {
        const auto res = std::to_chars(buffer, buffer + sizeof buffer, a, std::chars_format::scientific,
                                       std::min(decimals, 780));
        const std::string_view text(buffer, static_cast<std::size_t>(res.ptr - buffer));
        const std::size_t e = text.find('e');
        s.digits.clear();
        for (char c : text.substr(0, e))
            if (c != '.') s.digits.push_back(c);
        s.digits.resize(static_cast<std::size_t>(decimals) + 1, '0');
        std::string_view exponent = text.substr(e + 1);
        if (exponent.front() == '+') exponent.remove_prefix(1);
        std::from_chars(exponent.data(), exponent.data() + exponent.size(), s.exponent);
    };
    Significant s;
    scientific(keep - 1, s);
    // A tie ends its expansion at the digit just after the kept ones; the digits asked for are
    // the exact ones only if the rounding did not carry into a new first digit.
    for (int first : {s.exponent, s.exponent - 1}) {
        if (!EndsInFiveAt(a, first - keep)) continue;
        Significant exact;
        scientific(keep, exact);
        if (exact.exponent != first) continue;
        exact.digits.pop_back();  // the 5
        if (IncrementLastDigit(exact.digits.data(), exact.digits.data() + exact.digits.size())) {
            exact.digits.insert(exact.digits.begin(), '1');
            exact.digits.pop_back();
            exact.exponent += 1;
        }
        return exact;
    }
    return s;
}

// Exponent notation of |value| with `prec` decimals in the mantissa.
std::string ExpBody(double a, int prec, bool upper, bool alt, bool stripZeros) {
    Significant d;
    if (a == 0.0)
        d.digits.assign(static_cast<std::size_t>(prec) + 1, '0');
    else
        d = SignificantDigits(a, prec + 1);
    std::string out;
    out.push_back(d.digits[0]);
    std::string frac = d.digits.substr(1);
    if (stripZeros)
        while (!frac.empty() && frac.back() == '0') frac.pop_back();
    if (!frac.empty() || alt) out.push_back('.');
    out += frac;
    out.push_back(upper ? 'E' : 'e');
    out.push_back(d.exponent < 0 ? '-' : '+');
    std::string ed = std::to_string(std::abs(d.exponent));
    while (ed.size() < 3) ed.insert(ed.begin(), '0');
    out += ed;
    return out;
}

std::string GeneralBody(double a, int prec, bool upper, bool alt) {
    if (prec == 0) prec = 1;
    const int exponent = a != 0.0 ? SignificantDigits(a, prec).exponent : 0;
    if (exponent < prec && exponent >= -4) {
        std::string s = FixedBody(a, prec - 1 - exponent);
        if (!alt && s.find('.') != std::string::npos) {
            while (s.back() == '0') s.pop_back();
            if (s.back() == '.') s.pop_back();
        }
        return s;
    }
    return ExpBody(a, prec - 1, upper, alt, !alt);
}

void Pad(std::string& out, const Directive& d, const std::string& sign, const std::string& body,
         bool zeroAllowed) {
    int len = static_cast<int>(sign.size() + body.size());
    int fill = d.width > len ? d.width - len : 0;
    if (d.left) {
        out += sign;
        out += body;
        out.append(fill, ' ');
    } else if (d.zero && zeroAllowed) {
        out += sign;
        out.append(fill, '0');
        out += body;
    } else {
        out.append(fill, ' ');
        out += sign;
        out += body;
    }
}

void FormatReal(std::string& out, const Directive& d, double v) {
    std::string sign;
    if (std::signbit(v)) sign = "-";
    else if (d.plus) sign = "+";
    else if (d.space) sign = " ";
    double a = std::fabs(v);
    bool upper = d.conv == 'E' || d.conv == 'G' || d.conv == 'F';
    if (std::isnan(v) || std::isinf(v)) {
        std::string body = std::isnan(v) ? (upper ? "NAN" : "nan") : (upper ? "INF" : "inf");
        Pad(out, d, sign, body, false);
        return;
    }
    int prec = d.precision < 0 ? 6 : d.precision;
    std::string body;
    switch (d.conv) {
    case 'f':
    case 'F':
        body = FixedBody(a, prec);
        if (d.alt && prec == 0) body.push_back('.');
        break;
    case 'e':
    case 'E': body = ExpBody(a, prec, upper, d.alt, false); break;
    default: body = GeneralBody(a, prec, upper, d.alt); break;
    }
    Pad(out, d, sign, body, true);
}

void FormatInteger(std::string& out, const Directive& d, const FormatArg& arg) {
    std::string sign;
    std::string body;
    char conv = d.conv;
    if (conv == 'd' || conv == 'i') {
        long long v = arg.AsInteger();
        unsigned long long m = v < 0 ? 0ULL - static_cast<unsigned long long>(v)
                                     : static_cast<unsigned long long>(v);
        body = std::to_string(m);
        if (v < 0) sign = "-";
        else if (d.plus) sign = "+";
        else if (d.space) sign = " ";
    } else {
        unsigned long long v = arg.AsUnsigned();
        if (arg.kind() == FormatArg::Kind::Integer)  // as C: int arguments print as 32 bits
            v = static_cast<unsigned int>(arg.AsInteger());
        if (conv == 'u') {
            body = std::to_string(v);
        } else {
            const char* digits = conv == 'X' ? "0123456789ABCDEF" : "0123456789abcdef";
            do {
                body.insert(body.begin(), digits[v % 16]);
                v /= 16;
            } while (v);
            if (d.alt && body != "0") sign = conv == 'X' ? "0X" : "0x";
        }
    }
    if (d.precision >= 0) {
        if (d.precision == 0 && body == "0") body.clear();
        while (static_cast<int>(body.size()) < d.precision) body.insert(body.begin(), '0');
    }
    Pad(out, d, sign, body, d.precision < 0);
}

}  // namespace

std::string FormatList(std::string_view format, std::initializer_list<FormatArg> args) {
    std::string out;
    out.reserve(format.size() + 16);
    FormatListTo(out, format, args);
    return out;
}

void FormatListTo(std::string& out, std::string_view format, std::initializer_list<FormatArg> args) {
    const FormatArg* next = args.begin();
    const FormatArg* end = args.end();
    std::size_t i = 0;
    const std::size_t n = format.size();
    while (i < n) {
        char c = format[i];
        if (c != '%') {
            out.push_back(c);
            ++i;
            continue;
        }
        ++i;
        if (i < n && format[i] == '%') {
            out.push_back('%');
            ++i;
            continue;
        }
        Directive d;
        for (; i < n; ++i) {
            char f = format[i];
            if (f == '-') d.left = true;
            else if (f == '+') d.plus = true;
            else if (f == ' ') d.space = true;
            else if (f == '0') d.zero = true;
            else if (f == '#') d.alt = true;
            else break;
        }
        // A width or precision: `*` takes the next argument (0 when there is none), digits
        // are read up to `limit`.
        const auto field = [&](int limit) {
            if (i < n && format[i] == '*') {
                ++i;
                return next != end ? static_cast<int>((next++)->AsInteger()) : 0;
            }
            int value = 0;
            for (; i < n && format[i] >= '0' && format[i] <= '9'; ++i)
                value = std::min(value * 10 + (format[i] - '0'), limit);
            return value;
        };
        const int width = field(4096);
        d.left = d.left || width < 0;
        d.width = width < 0 ? -width : width;
        if (i < n && format[i] == '.') {
            ++i;
            d.precision = std::max(field(700), -1);
        }
        while (i < n && (format[i] == 'h' || format[i] == 'l' || format[i] == 'L' ||
                         format[i] == 'q' || format[i] == 'j' || format[i] == 'z' ||
                         format[i] == 't' || format[i] == 'I'))
            ++i;
        if (i >= n) break;
        d.conv = format[i++];
        const FormatArg* arg = nullptr;
        switch (d.conv) {
        case 'd': case 'i': case 'u': case 'x': case 'X':
            if (next != end) FormatInteger(out, d, *next++);
            break;
        case 'c':
            if (next != end) {
                arg = next++;
                Pad(out, d, "", std::string(1, static_cast<char>(arg->AsInteger())), false);
            }
            break;
        case 's':
            if (next != end) {
                arg = next++;
                std::string_view s = arg->AsText();
                if (d.precision >= 0 && static_cast<std::size_t>(d.precision) < s.size())
                    s = s.substr(0, d.precision);
                Pad(out, d, "", std::string(s), false);
            }
            break;
        case 'f': case 'F': case 'e': case 'E': case 'g': case 'G':
            if (next != end) FormatReal(out, d, (next++)->AsReal());
            break;
        default:
            out.push_back('%');
            out.push_back(d.conv);
            break;
        }
    }
}

void AppendFixed(std::string& out, double value, int decimals) {
    if (std::isfinite(value)) {
        const std::size_t size = out.size();
        if (std::signbit(value)) out.push_back('-');
        if (AppendSmallFixed(out, std::fabs(value), decimals)) return;
        out.resize(size);
    }
    FormatListTo(out, "%.*f", {decimals, value});
}

std::string FormatFixed(double value, int decimals) {
    std::string out;
    AppendFixed(out, value, decimals);
    return out;
}

bool ParseDouble(std::string_view text, double& value) {
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t' || text.back() == '\r' ||
                             text.back() == '\n'))
        text.remove_suffix(1);
    if (!text.empty() && text.front() == '+') text.remove_prefix(1);
    if (text.empty()) return false;
    double v = 0;
    auto [ptr, ec] = std::from_chars(text.data(), text.data() + text.size(), v);
    if (ec != std::errc() || ptr != text.data() + text.size()) return false;
    value = v;
    return true;
}

bool ParseInt(std::string_view text, long long& value) {
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t' || text.back() == '\r' ||
                             text.back() == '\n'))
        text.remove_suffix(1);
    if (!text.empty() && text.front() == '+') text.remove_prefix(1);
    if (text.empty()) return false;
    long long v = 0;
    auto [ptr, ec] = std::from_chars(text.data(), text.data() + text.size(), v);
    if (ec != std::errc() || ptr != text.data() + text.size()) return false;
    value = v;
    return true;
}

std::string WithoutNegativeZeros(std::string text) {
    for (std::size_t at = text.find("-0."); at != std::string::npos; at = text.find("-0.", at)) {
        std::size_t end = at + 3;
        while (end < text.size() && text[end] == '0') ++end;
        if (end == at + 3 || (end < text.size() && std::isdigit(static_cast<unsigned char>(text[end])))) {
            ++at;
            continue;
        }
        text.erase(at, 1);
    }
    return text;
}

std::string RoundTripNumber(double value) {
    if (value == 0) return "0";
    for (const char* format : {"%.15g", "%.16g"}) {
        std::string text = Format(format, value);
        double back = 0;
        if (ParseDouble(text, back) && back == value) return text;
    }
    return Format("%.17g", value);
}

}  // namespace qtext
