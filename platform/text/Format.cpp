#include "platform/text/Format.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <string>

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

// Digits of a non-negative finite value: `digits` holds the decimal digits, `point` the number
// of them before the decimal point (may be <= 0 or beyond the digits).
struct Decimal {
    std::string digits;
    int point = 0;
};

// The exact decimal expansion of a non-negative finite double (at most 767 significant digits).
Decimal ExactDecimal(double a) {
    Decimal d;
    if (a == 0.0) {
        d.digits = "0";
        d.point = 1;
        return d;
    }
    static thread_local char buffer[1200];
    auto res = std::to_chars(buffer, buffer + sizeof buffer, a, std::chars_format::scientific, 800);
    std::string_view s(buffer, res.ptr - buffer);
    std::size_t e = s.find('e');
    std::string mant(s.substr(0, e));
    int exp = std::atoi(std::string(s.substr(e + 1)).c_str());
    d.digits.reserve(mant.size());
    for (char c : mant)
        if (c != '.') d.digits.push_back(c);
    while (d.digits.size() > 1 && d.digits.back() == '0') d.digits.pop_back();
    d.point = exp + 1;
    return d;
}

// Rounds to keep `keep` digits (keep may be <= 0), ties away from zero. The result's digits may
// be empty (the value rounded to zero) or carry into a new leading digit (point grows).
void RoundDigits(Decimal& d, int keep) {
    if (keep >= static_cast<int>(d.digits.size())) return;
    if (keep < 0) {
        d.digits = "0";
        d.point = 1;
        return;
    }
    bool up = d.digits[keep] >= '5';
    d.digits.resize(keep);
    if (up) {
        int i = keep - 1;
        while (i >= 0 && d.digits[i] == '9') {
            d.digits[i] = '0';
            --i;
        }
        if (i < 0) {
            d.digits.insert(d.digits.begin(), '1');
            d.point += 1;
        } else {
            d.digits[i] += 1;
        }
    }
    if (d.digits.empty()) {
        d.digits = "0";
        d.point = 1;
    }
}

char DigitAt(const Decimal& d, int index) {  // index 0 = first digit of d.digits
    if (index < 0 || index >= static_cast<int>(d.digits.size())) return '0';
    return d.digits[index];
}

// Fixed notation of |value| with `prec` decimals.
std::string FixedBody(double a, int prec) {
    Decimal d = ExactDecimal(a);
    RoundDigits(d, d.point + prec);
    std::string out;
    if (d.point <= 0) {
        out = "0";
    } else {
        for (int i = 0; i < d.point; ++i) out.push_back(DigitAt(d, i));
    }
    if (prec > 0) {
        out.push_back('.');
        for (int i = 0; i < prec; ++i) out.push_back(DigitAt(d, d.point + i));
    }
    return out;
}

// Exponent notation of |value| with `prec` decimals in the mantissa; returns mantissa digits
// and sets the decimal exponent.
std::string ExpBody(double a, int prec, bool upper, bool alt, bool stripZeros) {
    Decimal d = ExactDecimal(a);
    int exponent = 0;
    if (a != 0.0) {
        RoundDigits(d, prec + 1);
        exponent = d.point - 1;
    }
    std::string out;
    out.push_back(DigitAt(d, 0));
    std::string frac;
    for (int i = 1; i <= prec; ++i) frac.push_back(a == 0.0 ? '0' : DigitAt(d, i));
    if (stripZeros)
        while (!frac.empty() && frac.back() == '0') frac.pop_back();
    if (!frac.empty() || alt) out.push_back('.');
    out += frac;
    out.push_back(upper ? 'E' : 'e');
    out.push_back(exponent < 0 ? '-' : '+');
    std::string ed = std::to_string(std::abs(exponent));
    while (ed.size() < 3) ed.insert(ed.begin(), '0');
    out += ed;
    return out;
}

std::string GeneralBody(double a, int prec, bool upper, bool alt) {
    if (prec == 0) prec = 1;
    int exponent = 0;
    if (a != 0.0) {
        Decimal d = ExactDecimal(a);
        RoundDigits(d, prec);
        exponent = d.point - 1;
    }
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
    return out;
}

std::string FormatFixed(double value, int decimals) {
    return FormatList("%.*f", {decimals, value});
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

}  // namespace qtext
