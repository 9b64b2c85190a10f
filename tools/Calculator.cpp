/*
 * Turns typed texts into numbers, computes with them and writes the results back as fixed-decimal
 * texts. An angle goes from its text through ReduceAngle to DecimalText. SolveTriangle reads two
 * fields of the caller's Triangle, cleans them and overwrites the fields in place, so a later call
 * starts from the rounded texts and not from the full values.
 */
#include "tools/Calculator.h"

#include <cmath>

#include "astro/Angles.h"
#include "platform/text/Format.h"
#include "platform/text/Scan.h"

namespace qtools {
namespace {

constexpr auto Rad = qastro::DegTimesPiOver180;
constexpr auto Deg = qastro::RadTimes180OverPi;

// A field as "%lf" reads its first 48 characters.
bool ReadField(std::string_view text, double& value) {
    std::size_t pos = 0;
    return qtext::ScanDouble(text.substr(0, 48), pos, value);
}

std::string Two(double x) { return qtext::Format("%.2lf", x); }

double NotNegative(double x) { return x < 0 ? 0 : x; }
double ClampAngle(double x) { return x < 0 ? 0 : x > 90 ? 90 : x; }

}  // namespace

double ReduceAngle(double x) {
    // The same as adding or subtracting 360 until the value lies in 0..360, in one step.
    if (x < 0) {
        x = std::fmod(x, 360.0);
        if (x < 0) x += 360;
    } else if (x > 360) {
        // Past 360, fmod alone would turn 720 into 0; a positive whole number of turns stays 360
        // instead, while 725 gives 5.
        x = std::fmod(x, 360.0);
        if (x == 0) x = 360;
    }
    // For -360 fmod yields -0.0, which passes the x < 0 test; this makes it a plain 0.0 without a
    // minus sign in the text.
    return x == 0 ? 0.0 : x;
}

ReducedAngle ReduceDecimalAngle(std::string_view text) {
    ReducedAngle r;
    double x = 0;
    std::size_t pos = 0;
    if (!qtext::ScanDouble(text, pos, x)) {
        r.message = kTypeANumber;
        return r;
    }
    r.degrees = ReduceAngle(x);
    r.decimalText = DecimalText(r.degrees);
    return r;
}

std::string DecimalText(double degrees) { return qtext::Format("%.3lf", degrees); }

Triangle StartTriangle() {
    Triangle t;
    t.alpha = "30.00";
    t.ab = "10.00";
    const double bc = std::tan(Rad(30)) * 10;
    t.bc = Two(bc);
    t.ac = Two(std::sqrt(bc * bc + 100));
    return t;
}

std::string SolveTriangle(int button, Triangle& t) {
    double alpha = 0, ab = 0, bc = 0;
    switch (button) {
        case kSolveAlpha:
            // Both inputs are read before any field is written, so an unreadable one leaves the
            // whole triangle as it was.
            if (!ReadField(t.ab, ab) || !ReadField(t.bc, bc)) return kTypeANumber;
            ab = NotNegative(ab);
            bc = NotNegative(bc);
            t.ab = Two(ab);
            t.bc = Two(bc);
            // atan2 needs no division, so two sides of 0 give alpha 0.00.
            t.alpha = Two(Deg(std::atan2(bc, ab)));
            t.ac = Two(std::sqrt(bc * bc + ab * ab));
            return {};
        case kSolveAdjacent:
            if (!ReadField(t.alpha, alpha) || !ReadField(t.bc, bc)) return kTypeANumber;
            alpha = ClampAngle(alpha);
            bc = NotNegative(bc);
            t.alpha = Two(alpha);
            t.bc = Two(bc);
            // The tangent of 0 would be a zero divisor below. The cleaned alpha and bc are already
            // written back here, while ab and ac keep their former texts.
            if (alpha == 0) return kNoTriangle;
            ab = bc / std::tan(Rad(alpha));
            t.ab = Two(ab);
            t.ac = Two(std::sqrt(ab * ab + bc * bc));
            return {};
        case kSolveOpposite:
            if (!ReadField(t.alpha, alpha) || !ReadField(t.ab, ab)) return kTypeANumber;
            alpha = ClampAngle(alpha);
            ab = NotNegative(ab);
            t.alpha = Two(alpha);
            t.ab = Two(ab);
            bc = std::tan(Rad(alpha)) * ab;
            t.bc = Two(bc);
            t.ac = Two(std::sqrt(bc * bc + ab * ab));
            return {};
        default:
            return {};
    }
}

}  // namespace qtools
