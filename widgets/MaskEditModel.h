#pragma once
// The typing rules of a masked edit control, kept apart from any window system so that they can
// be exercised key by key. The model holds the control's own members (as CMaskEdit keeps them)
// and a small simulated edit window: its text and its selection. The wx control CMaskEdit feeds
// it the keys it receives and copies the window text and selection back after each key.
//
// Layout of a mask: one character per position, a mask character (0 9 # L ? A a &) or, at a
// literal position, the literal itself; the template shows "_" at each input position.
// Keys overwrite instead of inserting, the separators are typed by the control itself and the
// numeric fields of a "0" mask are kept under their maxima.
#include <cstddef>
#include <string>

namespace qmask {

// Key codes the model understands besides printable characters.
enum : int {
    KeyBackspace = 8,
    KeyEnd = 35,
    KeyHome = 36,
    KeyLeft = 37,
    KeyRight = 39,
    KeyInsert = 45,
    KeyDelete = 46,
};

class MaskEditModel {
public:
    // A plain masked edit: no mask in use, field maxima "179", "59", "59".
    MaskEditModel();
    // The angle edit: mask "000:00:00", template "___:__:__", mask in use.
    static MaskEditModel Angle();

    // ---- the control's members ----
    int UseMask = 0;
    std::string Text;        // the control's copy of its text, one character per position
    std::string Mask;
    std::string Template;
    std::string ValidChars;  // accepted at every input position
    int Sending = 0;         // not 0 while the control sends itself a character
    std::string FieldMax1 = "179";
    std::string FieldMax2 = "59";
    std::string FieldMax3 = "59";
    std::string LastValid;   // the text last put in by the program; backspace restores from it

    // ---- the simulated edit window ----
    const std::string& WindowText() const { return window_; }
    // Replaces the window text (as SetWindowText does: the caret goes to the start).
    void SetWindowText(const std::string& text);
    // Selection [start, end), clamped to the text; start == end is the caret.
    void SetSel(std::size_t start, std::size_t end);
    std::size_t SelStart() const { return selStart_; }
    std::size_t SelEnd() const { return selEnd_; }
    std::size_t Caret() const { return selStart_; }
    // Number of beeps so far (refused keys); the control sounds one per increment.
    int Beeps() const { return beeps_; }

    // ---- keys ----
    // A character message (printable character, backspace, or any other code).
    void OnChar(int ch);
    // A key-down message. Returns true when the key was handled here (Insert and Delete are
    // swallowed under the mask; the caret keys move the simulated caret) and false when the
    // window's default handling should see it.
    bool OnKeyDown(int key);
    // Sends a character to the control past the checks.
    void SendChar(int ch);

    // ---- angle helpers ----
    // Shows x (0..360) as "%03d:%02d:%02d" and keeps it as Text and LastValid.
    void SetAngle(double x);
    // Reads the window text as "%3d:%2d:%2d"; false when it does not hold three numbers.
    bool GetAngle(double& value) const;
    // The same, NaN when the text does not hold three numbers.
    double GetAngle() const;
    // Refreshes Text from the window and returns it, with room for at least `length` characters.
    std::string& GetTextBuffer(std::size_t length);
    // FieldMax1 = n as "%03d".
    void SetFirstFieldMax(int n);
    // Puts a text in as the program does: window text, Text and LastValid.
    void SetProgramText(const std::string& text);

private:
    enum class Check { Accept, Refuse, RefuseSilently };
    Check CheckChar(int ch);
    bool DigitWithinMaxima(std::size_t p, int ch) const;
    void DefaultChar(int ch);
    void Beep() { ++beeps_; }

    std::string window_;
    std::size_t selStart_ = 0;
    std::size_t selEnd_ = 0;
    int beeps_ = 0;
};

}  // namespace qmask
