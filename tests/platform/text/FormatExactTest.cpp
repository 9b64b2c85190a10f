// The real conversions give the bytes of the exact routine they replace: every value expanded to
// all of its decimal digits (up to 767) and rounded there, ties away from zero. That routine is
// kept here as the reference and compared on edge values and on random ones of every kind
// (any bit pattern, exact ties, integers, values next to powers of ten and to ties).
#include <gtest/gtest.h>

#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <random>
#include <string>
#include <vector>

#include "platform/text/Format.h"

namespace {

struct Decimal {
    std::string digits;
    int point = 0;
};

Decimal ExactDecimal(double a) {
    Decimal d;
    if (a == 0.0) {
        d.digits = "0";
        d.point = 1;
        return d;
    }
    static char buffer[1200];
    auto res = std::to_chars(buffer, buffer + sizeof buffer, a, std::chars_format::scientific, 800);
    std::string_view s(buffer, res.ptr - buffer);
    std::size_t e = s.find('e');
    std::string mant(s.substr(0, e));
    int exp = std::atoi(std::string(s.substr(e + 1)).c_str());
    for (char c : mant)
        if (c != '.') d.digits.push_back(c);
    while (d.digits.size() > 1 && d.digits.back() == '0') d.digits.pop_back();
    d.point = exp + 1;
    return d;
}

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

char DigitAt(const Decimal& d, int index) {
    if (index < 0 || index >= static_cast<int>(d.digits.size())) return '0';
    return d.digits[index];
}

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

std::string ExpBody(double a, int prec, bool upper, bool stripZeros) {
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
    if (!frac.empty()) out.push_back('.');
    out += frac;
    out.push_back(upper ? 'E' : 'e');
    out.push_back(exponent < 0 ? '-' : '+');
    std::string ed = std::to_string(std::abs(exponent));
    while (ed.size() < 3) ed.insert(ed.begin(), '0');
    out += ed;
    return out;
}

std::string GeneralBody(double a, int prec) {
    if (prec == 0) prec = 1;
    int exponent = 0;
    if (a != 0.0) {
        Decimal d = ExactDecimal(a);
        RoundDigits(d, prec);
        exponent = d.point - 1;
    }
    if (exponent < prec && exponent >= -4) {
        std::string s = FixedBody(a, prec - 1 - exponent);
        if (s.find('.') != std::string::npos) {
            while (s.back() == '0') s.pop_back();
            if (s.back() == '.') s.pop_back();
        }
        return s;
    }
    return ExpBody(a, prec - 1, false, true);
}

// The reference text of "%.<prec><conv>" (conv f, e, E or g).
std::string Reference(char conv, int prec, double v) {
    const std::string sign = std::signbit(v) ? "-" : "";
    const double a = std::fabs(v);
    switch (conv) {
        case 'f': return sign + FixedBody(a, prec);
        case 'e': return sign + ExpBody(a, prec, false, false);
        case 'E': return sign + ExpBody(a, prec, true, false);
        default: return sign + GeneralBody(a, prec);
    }
}

struct Conversion {
    char conv;
    int prec;
};

// The precisions the program writes with (files, tables, labels) and the edges of each kind.
const std::vector<Conversion> kConversions = {
    {'f', 0}, {'f', 1}, {'f', 2}, {'f', 3}, {'f', 4}, {'f', 6}, {'f', 9}, {'f', 10}, {'f', 17}, {'f', 18}, {'f', 19}, {'f', 30},
    {'e', 0}, {'e', 1}, {'e', 6}, {'e', 15}, {'e', 16}, {'e', 20}, {'E', 0}, {'E', 3},
    {'g', 0}, {'g', 1}, {'g', 3}, {'g', 6}, {'g', 10}, {'g', 17},
};

void ExpectSameAsReference(double v) {
    for (const Conversion& c : kConversions) {
        const std::string format = "%." + std::to_string(c.prec) + c.conv;
        ASSERT_EQ(qtext::Format(format, v), Reference(c.conv, c.prec, v)) << format << " of " << std::hexfloat << v;
        if (c.conv == 'f') {
            std::string appended = "x";
            qtext::AppendFixed(appended, v, c.prec);
            ASSERT_EQ(appended, "x" + Reference(c.conv, c.prec, v)) << "AppendFixed " << c.prec << " of " << std::hexfloat << v;
        }
    }
}

TEST(FormatExact, EdgeValuesAsTheExactRoutine) {
    const double edges[] = {0.0, -0.0, 0.5, 1.5, 2.5, -2.5, 0.25, 0.125, 3.25, 1.125, 2.675, 0.35, 0.15, 9.5,
                            9.95, 9.995, 99.5, 999.5, 0.05, 0.005, 0.0005, 15, 25, 250, 2500, 12500, 15000, 25000,
                            125000, 9999.5, 9999.96, 10000, 1e22, 1e23, 9007199254740993.0, 5e-324, 2.2250738585072014e-308,
                            1.7976931348623157e308, 0.1, 0.2, 0.3, 1.0 / 3, 12345.678, 1e-5, 123456789.5, 0.00049999999999999,
                            // Ties at the seventh decimal, and the bounds of the integer rounding.
                            0.0078125, -0.0078125, 9999.9999995, 1e12, 999999999999.99999, 1e18, 1, 0.9};
    for (double v : edges)
        for (double near : {v, std::nextafter(v, 0.0), std::nextafter(v, HUGE_VAL)})
            if (std::isfinite(near)) ExpectSameAsReference(near);
}

// 4000 random values of each kind, in blocks with seeds of their own that run side by side.
class FormatExactBlock : public ::testing::TestWithParam<int> {};

TEST_P(FormatExactBlock, RandomValuesOfEveryKindAsTheExactRoutine) {
    std::mt19937_64 random(20261213 + GetParam());
    std::uniform_int_distribution<std::uint64_t> bits;
    std::uniform_int_distribution<int> small(-60, 60);
    std::uniform_int_distribution<std::int64_t> odd(-2000001, 2000001);
    for (int i = 0; i < 500; ++i) {
        // Any finite bit pattern.
        std::uint64_t pattern = bits(random);
        double any = 0;
        std::memcpy(&any, &pattern, sizeof any);
        if (std::isfinite(any)) ExpectSameAsReference(any);
        // Dyadic values: exact ties at some decimal, in fixed and in exponent notation.
        const double dyadic = std::ldexp(static_cast<double>(odd(random) | 1), small(random));
        ExpectSameAsReference(dyadic);
        // Values of the dials' size, as the files write them.
        ExpectSameAsReference(std::ldexp(static_cast<double>(bits(random) >> 11), -53) * 20000 - 10000);
        // Integers ending in 5 at some digit, and numbers with few decimals.
        const double five = static_cast<double>((odd(random) | 1) * 5) * std::pow(10.0, small(random) % 6 + 3);
        ExpectSameAsReference(five);
        ExpectSameAsReference(static_cast<double>(odd(random)) / std::pow(10.0, std::abs(small(random)) % 8));
    }
}

INSTANTIATE_TEST_SUITE_P(FormatExact, FormatExactBlock, ::testing::Range(0, 8));

}  // namespace
