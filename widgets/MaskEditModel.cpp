/*
 * Simulates a masked edit window: a text, a selection and the rules that decide what a key does to
 * them. A typed key enters at OnChar, is judged by CheckChar and, when accepted, overwrites one
 * character through DefaultChar. Separators and restored characters take the same road through
 * SendChar, whose Sending flag skips the judging. Text shadows the window while a mask is in use,
 * and LastValid keeps what the program last put in, for backspace to return to. The angle methods
 * convert between degrees and the "ddd:mm:ss" text.
 */
#include "widgets/MaskEditModel.h"

#include "astro/AstroMath.h"
#include "platform/text/Format.h"

#include <cmath>
#include <limits>

namespace qmask {
namespace {

bool IsPrintable(int ch) { return ch >= 32 && ch <= 126; }
bool IsDigit(int ch) { return ch >= '0' && ch <= '9'; }
bool IsLetter(int ch) { return (ch >= 'a' && ch <= 'z') || (ch >= 'A' && ch <= 'Z'); }

// One "%Nd" of scanf: blanks, an optional sign and at most `width` characters in all.
bool ScanInt(const std::string& text, std::size_t& pos, std::size_t width, int& value) {
    while (pos < text.size() && (text[pos] == ' ' || text[pos] == '\t' || text[pos] == '\n' ||
                                 text[pos] == '\r' || text[pos] == '\v' || text[pos] == '\f'))
        ++pos;
    std::size_t used = 0;
    bool negative = false;
    // The sign counts toward the width, as in scanf: with a width of 3, "-12" fills the field.
    if (pos < text.size() && (text[pos] == '+' || text[pos] == '-') && used < width) {
        negative = text[pos] == '-';
        ++pos;
        ++used;
    }
    long long v = 0;
    std::size_t digits = 0;
    while (pos < text.size() && IsDigit(text[pos]) && used < width) {
        v = v * 10 + (text[pos] - '0');
        ++pos;
        ++used;
        ++digits;
    }
    if (digits == 0) return false;
    value = static_cast<int>(negative ? -v : v);
    return true;
}

// Reading past the end gives '\0', which equals no digit or separator, so short texts need no
// length checks in the callers.
char At(const std::string& s, std::size_t i) { return i < s.size() ? s[i] : '\0'; }

}  // namespace

MaskEditModel::MaskEditModel() = default;

// Mask and Template must keep the same length and the same separator positions; the positions
// tested in DigitWithinMaxima belong to this layout.
MaskEditModel MaskEditModel::Angle() {
    MaskEditModel m;
    m.UseMask = 1;
    m.Mask = "000:00:00";
    m.Template = "___:__:__";
    return m;
}

void MaskEditModel::SetWindowText(const std::string& text) {
    window_ = text;
    selStart_ = selEnd_ = 0;
}

void MaskEditModel::SetSel(std::size_t start, std::size_t end) {
    // Clamping matters to OnChar, which asks for one character past the caret even at the end of
    // the text.
    if (start > window_.size()) start = window_.size();
    if (end > window_.size()) end = window_.size();
    if (end < start) end = start;
    selStart_ = start;
    selEnd_ = end;
}

// While Sending is set, OnChar neither checks the character nor adds a separator after it, which
// also keeps the two from calling each other without end.
void MaskEditModel::SendChar(int ch) {
    Sending = 1;
    OnChar(ch);
    Sending = 0;
}

// A digit is limited only while the digits before it in its field equal those of the maximum. With
// "179", an 8 at position 1 is refused after a 1 but accepted after a 0.
bool MaskEditModel::DigitWithinMaxima(std::size_t p, int ch) const {
    const char c = static_cast<char>(ch);
    switch (p) {
    case 0: return c <= At(FieldMax1, 0);
    case 1: return At(Text, 0) != At(FieldMax1, 0) || c <= At(FieldMax1, 1);
    case 2:
        return At(Text, 0) != At(FieldMax1, 0) || At(Text, 1) != At(FieldMax1, 1) ||
               c <= At(FieldMax1, 2);
    case 4: return c <= At(FieldMax2, 0);
    case 5: return At(Text, 4) != At(FieldMax2, 0) || c <= At(FieldMax2, 1);
    case 7: return c <= At(FieldMax3, 0);
    case 8: return At(Text, 7) != At(FieldMax3, 0) || c <= At(FieldMax3, 1);
    default: return true;
    }
}

// This is more than a test: it collapses the selection and may type a separator, so the caret can
// have moved when it returns. Backspace and control codes are accepted at once, leaving them to
// OnChar.
MaskEditModel::Check MaskEditModel::CheckChar(int ch) {
    if (UseMask == 0 || !IsPrintable(ch)) return Check::Accept;
    // Collapse the selection to its start.
    SetSel(selStart_, selStart_);
    std::size_t p = Caret();
    if (p >= Mask.size()) return Check::Refuse;
    // With the caret at 3 in "000:00:00", a typed 4 first sends ':' and is then judged at position
    // 4, as the first minute digit.
    if (!Template.empty() && p < Template.size() && Template[p] != '_') {
        SendChar(static_cast<unsigned char>(Template[p]));
        p = Caret();
    }
    // These characters pass before the mask is consulted, so neither its character class nor the
    // field maxima apply to them.
    if (ValidChars.find(static_cast<char>(ch)) != std::string::npos) return Check::Accept;
    if (p >= Mask.size()) return Check::Refuse;
    switch (Mask[p]) {
    case '0':
        if (!IsDigit(ch)) return Check::Refuse;
        // A digit of the right kind but over the maximum is dropped without a beep.
        return DigitWithinMaxima(p, ch) ? Check::Accept : Check::RefuseSilently;
    case '9': return IsDigit(ch) || ch == ' ' ? Check::Accept : Check::Refuse;
    case '#':
        return IsDigit(ch) || ch == ' ' || ch == '+' || ch == '-' ? Check::Accept : Check::Refuse;
    case 'L': return IsLetter(ch) ? Check::Accept : Check::Refuse;
    case '?': return IsLetter(ch) || ch == ' ' ? Check::Accept : Check::Refuse;
    case 'A': return IsLetter(ch) || IsDigit(ch) ? Check::Accept : Check::Refuse;
    case 'a': return IsLetter(ch) || IsDigit(ch) || ch == ' ' ? Check::Accept : Check::Refuse;
    case '&': return Check::Accept;
    default: return Check::Refuse;
    }
}

void MaskEditModel::DefaultChar(int ch) {
    // The edit window's own handling: a character replaces the selection, the caret follows it.
    if (ch == KeyBackspace) {
        if (selStart_ != selEnd_) {
            window_.erase(selStart_, selEnd_ - selStart_);
        } else if (selStart_ > 0) {
            window_.erase(selStart_ - 1, 1);
            --selStart_;
        }
        selEnd_ = selStart_;
        return;
    }
    if (ch < 32 || ch == 127) return;  // tab, return and control keys change no text
    window_.replace(selStart_, selEnd_ - selStart_, 1, static_cast<char>(ch));
    selStart_ = selEnd_ = selStart_ + 1;
}

void MaskEditModel::OnChar(int ch) {
    if (Sending == 0) {
        Check c = CheckChar(ch);
        if (c == Check::Refuse) Beep();
        if (c != Check::Accept) return;
    }
    if (UseMask != 0) {
        if (IsPrintable(ch)) {
            // Overwrite: take the character after the caret away and keep the copy in step.
            std::size_t p = selEnd_;
            // Widening the selection by one and erasing it makes room for the insertion in
            // DefaultChar: "012:30:00" with the caret at 1 and a typed 4 becomes "042:30:00". At
            // the end of the text nothing is erased and the character is appended.
            SetSel(selStart_, selEnd_ + 1);
            window_.erase(selStart_, selEnd_ - selStart_);
            selEnd_ = selStart_;
            if (Text.size() <= p) Text.resize(p + 1, ' ');
            Text[p] = static_cast<char>(ch);
        } else if (ch == KeyBackspace) {
            std::size_t p = Caret();
            if (selStart_ == selEnd_ && p >= 1 && p <= Text.size()) {
                // Step left, write the old character, which moves the caret right again, and step
                // back. With "012:30:00" as LastValid and the caret at 3, position 2 gets its 2
                // back and the caret ends at 2. The length never changes, so the separators keep
                // their places.
                OnKeyDown(KeyLeft);
                if (!LastValid.empty() && p - 1 < LastValid.size()) {
                    SendChar(static_cast<unsigned char>(LastValid[p - 1]));
                    OnKeyDown(KeyLeft);
                }
            } else {
                Beep();
            }
            return;
        }
    }
    DefaultChar(ch);
    // After the third degree digit the caret stands at 3, so ':' follows by itself and the caret
    // moves on to 4.
    if (Sending == 0 && UseMask != 0 && !Template.empty()) {
        std::size_t p = Caret();
        if (p < Template.size() && Template[p] != '_')
            SendChar(static_cast<unsigned char>(Template[p]));
    }
}

bool MaskEditModel::OnKeyDown(int key) {
    // Delete would shift the following characters away from their mask positions.
    if (UseMask != 0 && (key == KeyInsert || key == KeyDelete)) return true;
    switch (key) {
    case KeyLeft:
        if (selStart_ > 0) --selStart_;
        selEnd_ = selStart_;
        return true;
    case KeyRight:
        if (selEnd_ < window_.size()) ++selEnd_;
        selStart_ = selEnd_;
        return true;
    case KeyHome: selStart_ = selEnd_ = 0; return true;
    case KeyEnd: selStart_ = selEnd_ = window_.size(); return true;
    default: return false;
    }
}

// All three copies are set together, so backspace and the maxima checks work from the text that is
// shown.
void MaskEditModel::SetProgramText(const std::string& text) {
    LastValid = text;
    Text = LastValid;
    SetWindowText(text);
}

void MaskEditModel::SetAngle(double x) {
    int d = TruncToInt(x);
    double f = x - d;
    int m = TruncToInt(f * 60);
    int s = RoundHalfAway((f - m * (1.0 / 60)) * 3600);
    // Rounding can fill a minute, and that minute can fill a degree: 29.99999 first gives 29, 59
    // and 60, and the two carries turn it into "030:00:00".
    if (s == 60) {
        s = 0;
        m = m + 1;
    }
    // At the largest int the carry is left out, since d + 1 would overflow.
    if (m == 60 && d < std::numeric_limits<int>::max()) {
        m = 0;
        d = d + 1;
    }
    SetProgramText(qtext::Format("%03d:%02d:%02d", d, m, s));
}

// On failure value is left untouched. "012:30:36" gives 12 + 0.5 + 0.01 = 12.51.
bool MaskEditModel::GetAngle(double& value) const {
    std::size_t pos = 0;
    int d = 0, m = 0, s = 0;
    if (!ScanInt(window_, pos, 3, d) || At(window_, pos) != ':') return false;
    ++pos;
    if (!ScanInt(window_, pos, 2, m) || At(window_, pos) != ':') return false;
    ++pos;
    if (!ScanInt(window_, pos, 2, s)) return false;
    value = s * (1.0 / 3600) + m * (1.0 / 60) + d;
    return true;
}

double MaskEditModel::GetAngle() const {
    double v;
    return GetAngle(v) ? v : std::numeric_limits<double>::quiet_NaN();
}

// The reference is to the member itself, so writing through it changes Text but not the window.
std::string& MaskEditModel::GetTextBuffer(std::size_t length) {
    Text = window_;
    Text.reserve(length + 1);
    return Text;
}

// The zero padding keeps the digits aligned with the mask: 90 becomes "090", so the first digit
// typed may only be 0.
void MaskEditModel::SetFirstFieldMax(int n) { FieldMax1 = qtext::Format("%03d", n); }

}  // namespace qmask
