/*
 * Parses a text elevation grid in one forward pass, pulling bytes from a source and pushing the
 * wanted values to a sink. `ReadAsc` builds a `Reader`, whose `Run` reads the header and then the
 * data; both draw on a `Stream` that slides one buffer over the source, and share the cursor `p_`
 * and the line count. The sink's choice of columns, made at the end of the header, sizes the run
 * buffer, so the header must be finished first. Failures come back as `false` with status and
 * message already in `result_`. `ReadAscFile` wraps a file descriptor as such a source.
 */
#include "charts/horizon/AscReader.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <limits>
#include <memory>
#include <string_view>
#include <system_error>
#include <vector>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/files/AtomicFile.h"
#include "platform/text/Format.h"
#include "platform/text/Translate.h"

namespace qhorizon {
namespace {

constexpr std::size_t kBlockBytes = 1u << 20;
// Longer tokens are refused rather than buffered without bound.
constexpr std::size_t kMaxTokenBytes = 256;
// The values a sink gets at a time: what the reader holds of a row however wide the grid.
constexpr long long kRunValues = 4096;
constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
constexpr const char* kInvalid = "File DEM non valido: ";

constexpr std::array<bool, 256> MakeSeparators() {
    std::array<bool, 256> s{};
    for (unsigned char c : {' ', '\t', '\n', '\r', '\v', '\f'}) s[c] = true;
    return s;
}
constexpr std::array<bool, 256> kSeparator = MakeSeparators();

inline bool IsSeparator(char c) { return kSeparator[static_cast<unsigned char>(c)]; }

enum class Parsed { Number, NotANumber, TooLarge };

// A finite number in the C locale, the whole token, within the range of a float (the values
// are kept as floats, where a larger one would become an infinity). Plain integers of up to
// nine digits, the usual case, skip the general parser.
Parsed ParseValue(const char* begin, const char* end, double& value) {
    // For "-12" `q` stands on the 1, the loop gives 12 and the sign is put back. A lone "-" leaves
    // `q == end` and falls to `from_chars`, which refuses it.
    const char* q = begin;
    const bool negative = q < end && *q == '-';
    if (negative) ++q;
    // Nine digits reach at most 999,999,999, which fits even a 32-bit `long`, so the sum needs no
    // overflow check. "12.5" stops the loop at the dot and goes on to the general parser.
    if (q < end && end - q <= 9) {
        long v = 0;
        const char* d = q;
        while (d < end && static_cast<unsigned>(*d - '0') < 10u) v = v * 10 + (*d++ - '0');
        if (d == end) {
            value = static_cast<double>(negative ? -v : v);
            return Parsed::Number;
        }
    }
    const auto r = std::from_chars(begin, end, value, std::chars_format::general);
    // `from_chars` accepts "inf" and "nan", hence the finite test, and stops at the first
    // character it cannot use, hence the test against `end`, which refuses "12abc". 1e999
    // overflows a double and counts as NotANumber; 1e39 parses but exceeds the float limit of
    // about 3.4e38 and is TooLarge.
    if (r.ec != std::errc() || r.ptr != end || !std::isfinite(value)) return Parsed::NotANumber;
    return std::fabs(value) <= std::numeric_limits<float>::max() ? Parsed::Number : Parsed::TooLarge;
}

// A token as a message shows it: at most 24 bytes, control characters (the zero bytes of a
// sparse file among them) as \xNN so that they neither cut nor garble the message.
std::string Quoted(std::string_view token) {
    std::string shown = "«";
    for (char c : token.substr(0, 24)) {
        const auto u = static_cast<unsigned char>(c);
        shown += u < 0x20 || u == 0x7F ? qtext::Format("\\x%02X", static_cast<unsigned>(u)) : std::string(1, c);
    }
    return shown + (token.size() > 24 ? "…»" : "»");
}

// The bytes of a source in a sliding buffer: a token that runs over a block's end is moved to
// the front before the next block is read, so it is always seen whole.
class Stream {
public:
    // A small source gets a small buffer: 100 bytes take 100 + 4096 + 256 = 4452 instead of over a
    // megabyte. `source` is held by reference and must outlive the stream.
    Stream(const AscByteSource& source, std::uintmax_t totalBytes, const std::atomic<bool>* cancel)
        : source_(source), cancel_(cancel),
          buffer_(static_cast<std::size_t>(std::min<std::uintmax_t>(kBlockBytes, totalBytes + 4096)) +
                  kMaxTokenBytes) {}

    enum class Fill { Data, End, Error, Cancelled };

    // Keeps the bytes from `keep` on and appends the next block. `keep` is updated.
    Fill Refill(const char*& keep) {
        // The flag guards no other data, so relaxed order is enough. It is polled nowhere else, so
        // a cancel takes effect at the next refill.
        if (cancel_ && cancel_->load(std::memory_order_relaxed)) return Fill::Cancelled;
        // With 1,000 bytes held and `keep` at 990, the last 10 move to the front, `dropped_` grows
        // by 990 and the next block lands at index 10. Other pointers and views into the buffer
        // are stale afterwards. Callers keep at most kMaxTokenBytes, which leaves at least 4096
        // bytes to read into; a full buffer would ask for 0 bytes and look like the end of the
        // source.
        const std::size_t kept = static_cast<std::size_t>(end_ - keep);
        dropped_ += static_cast<std::uintmax_t>(keep - buffer_.data());
        std::memmove(buffer_.data(), keep, kept);
        keep = buffer_.data();
        end_ = buffer_.data() + kept;
        const long long n = source_(buffer_.data() + kept, buffer_.size() - kept);
        if (n < 0) return Fill::Error;
        if (n == 0) {
            ended_ = true;
            return Fill::End;
        }
        end_ += n;
        return Fill::Data;
    }

    const char* begin() const { return buffer_.data(); }
    const char* end() const { return end_; }
    bool ended() const { return ended_; }
    // The offset in the source of a byte of the buffer.
    std::uintmax_t Offset(const char* p) const {
        return dropped_ + static_cast<std::uintmax_t>(p - buffer_.data());
    }

private:
    const AscByteSource& source_;
    const std::atomic<bool>* cancel_;
    std::vector<char> buffer_;
    char* end_ = nullptr;
    std::uintmax_t dropped_ = 0;
    bool ended_ = false;

    friend class Reader;
};

// The five required keys come before kNodata, so loops that stop there check just those. The
// values also index kKeyNames and the arrays in `ReadHeader`.
enum Key { kNcols, kNrows, kXll, kYll, kCellsize, kNodata, kKeyCount };
constexpr const char* kKeyNames[kKeyCount] = {"ncols", "nrows", "xllcorner", "yllcorner",
                                              "cellsize", "NODATA_value"};

bool SameWord(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        char x = a[i], y = b[i];
        if (x >= 'A' && x <= 'Z') x = static_cast<char>(x - 'A' + 'a');
        if (y >= 'A' && y <= 'Z') y = static_cast<char>(y - 'A' + 'a');
        if (x != y) return false;
    }
    return true;
}

// The key a header word names; `centre` is set for xllcenter and yllcenter.
int KeyOf(std::string_view word, bool& centre) {
    centre = false;
    for (int k = 0; k < kKeyCount; ++k)
        if (SameWord(word, kKeyNames[k])) return k;
    // Both spellings share one key, so xllcorner followed by xllcenter is reported as a repeat.
    if (SameWord(word, "xllcenter")) return centre = true, kXll;
    if (SameWord(word, "yllcenter")) return centre = true, kYll;
    return -1;
}

class Reader {
public:
    Reader(const AscByteSource& source, std::uintmax_t totalBytes, const AscSink& sink,
           const std::atomic<bool>* cancel)
        : stream_(source, totalBytes, cancel), totalBytes_(totalBytes), sink_(sink) {
        p_ = stream_.buffer_.data();
        stream_.end_ = stream_.buffer_.data();
    }

    // `result_` starts as Refused and becomes Read only after both phases succeed; a failing phase
    // has already stored its status and message. The result is moved out, so a Reader serves one
    // run.
    AscResult Run() {
        if (!ReadHeader()) return std::move(result_);
        if (!ReadData()) return std::move(result_);
        result_.status = AscStatus::Read;
        return std::move(result_);
    }

private:
    Stream stream_;
    std::uintmax_t totalBytes_;
    const AscSink& sink_;
    AscResult result_;
    const char* p_;
    long long line_ = 1;
    // Kept across refills, so a CR LF split between two blocks still counts as one line end.
    bool afterCr_ = false;
    AscColumns columns_;
    std::vector<float> run_;  // wanted values of the current row not yet handed on
    long long runOffset_ = 0, runCount_ = 0;

    bool Fail(std::string message) {
        result_.status = AscStatus::Refused;
        result_.message = std::move(message);
        return false;
    }
    // "File DEM non valido: " and the fault, in the interface language.
    template <class... Args>
    bool Invalid(const char* format, const Args&... args) {
        return Fail(qtext::Translated(kInvalid) + qtext::Format(qtext::Translated(format), args...));
    }
    bool FailFill(Stream::Fill f) {
        if (f == Stream::Fill::Cancelled) {
            result_.status = AscStatus::Cancelled;
            return false;
        }
        // A source may return a negative count without setting `errno`; EIO then gives the message
        // a reason.
        return Fail(qtext::Format(qtext::Translated("Impossibile leggere il file DEM: %s."),
                                  qfile::InterfaceReason(errno == 0 ? EIO : errno)));
    }

    // Passes one separator, counting lines (LF, CR LF and a lone CR each end one).
    void PassSeparator(char c) {
        if (c == '\n') {
            if (!afterCr_) ++line_;
            afterCr_ = false;
        } else if (c == '\r') {
            ++line_;
            afterCr_ = true;
        } else {
            afterCr_ = false;
        }
    }

    // Moves to the next token, optionally stopping at a line end; false at the end of the
    // source (or at a line end when `withinLine`), and on a failure (result_ set).
    bool SkipSeparators(bool withinLine, bool& failed) {
        failed = false;
        for (;;) {
            while (p_ < stream_.end() && IsSeparator(*p_)) {
                // The line end is left unread, so `line_` still names the current line when the
                // caller reports or records it.
                if (withinLine && (*p_ == '\n' || *p_ == '\r')) return false;
                PassSeparator(*p_++);
            }
            if (p_ < stream_.end()) {
                afterCr_ = false;
                return true;
            }
            if (stream_.ended()) return false;
            const auto f = stream_.Refill(p_);
            if (f == Stream::Fill::Error || f == Stream::Fill::Cancelled) {
                failed = true;
                FailFill(f);
                return false;
            }
        }
    }

    // The token at p_, whole (refilling as needed); false on a failure (result_ set).
    bool TakeToken(std::string_view& token) {
        // `p_` moves past the token only on success. The view returned points into the buffer and
        // holds until the next refill, so it must be used up before reading on.
        const char* t = p_;
        for (;;) {
            const char* q = t;
            while (q < stream_.end() && !IsSeparator(*q)) ++q;
            if (q < stream_.end() || stream_.ended()) {
                if (static_cast<std::size_t>(q - t) > kMaxTokenBytes)
                    return Invalid("%s alla riga %lld non è un numero.", Quoted(std::string_view(t, 32)), line_);
                token = std::string_view(t, static_cast<std::size_t>(q - t));
                p_ = q;
                return true;
            }
            // Must come before the refill, since it bounds what `Refill` carries over. The 32
            // bytes passed exceed the 24 that `Quoted` shows, so the message ends in an ellipsis.
            if (static_cast<std::size_t>(q - t) > kMaxTokenBytes) {
                return Invalid("%s alla riga %lld non è un numero.", Quoted(std::string_view(t, 32)), line_);
            }
            const auto f = stream_.Refill(t);
            if (f == Stream::Fill::Error || f == Stream::Fill::Cancelled) return FailFill(f);
        }
    }

    // Passes a UTF-8 byte-order mark at the start of the source, as some editors write one.
    bool SkipByteOrderMark() {
        while (static_cast<std::size_t>(stream_.end() - p_) < kByteOrderMark.size() && !stream_.ended()) {
            const auto f = stream_.Refill(p_);
            if (f == Stream::Fill::Error || f == Stream::Fill::Cancelled) return FailFill(f);
        }
        if (std::string_view(p_, static_cast<std::size_t>(stream_.end() - p_)).starts_with(kByteOrderMark))
            p_ += kByteOrderMark.size();
        return true;
    }

    bool ReadHeader() {
        double values[kKeyCount] = {};
        bool seen[kKeyCount] = {};
        bool centre[kKeyCount] = {};
        long long lines[kKeyCount] = {};
        if (!SkipByteOrderMark()) return false;
        for (;;) {
            bool failed = false;
            if (!SkipSeparators(false, failed)) {
                if (failed) return false;
                break;
            }
            const char first = *p_;
            const bool letter = (first >= 'a' && first <= 'z') || (first >= 'A' && first <= 'Z');
            // The header ends at the first token that does not start with a letter, such as "12"
            // or "-9999", which stays unread for `ReadData`.
            if (!letter) break;
            const char* wordStart = p_;
            std::string_view word;
            if (!TakeToken(word)) return false;
            bool isCentre = false;
            const int key = KeyOf(word, isCentre);
            bool allRequired = true;
            for (int k = 0; k < kNodata; ++k) allRequired = allRequired && seen[k];
            if (key < 0) {
                if (allRequired) {  // a word where the data begin: refused there as a value
                    p_ = wordStart;
                    break;
                }
                return Invalid("parola chiave sconosciuta %s alla riga %lld.",
                               Quoted(word), line_);
            }
            if (seen[key])
                return Invalid("%s ripetuto alla riga %lld.", Quoted(kKeyNames[key]), line_);
            std::string_view value;
            // The value must stand on the keyword's own line: "ncols" and a line end is reported
            // as a missing value, not joined to the next line's number.
            if (!SkipSeparators(true, failed)) {
                if (failed) return false;
                return Invalid("manca il valore di %s alla riga %lld.", Quoted(kKeyNames[key]), line_);
            }
            if (!TakeToken(value)) return false;
            switch (ParseValue(value.data(), value.data() + value.size(), values[key])) {
                case Parsed::Number: break;
                case Parsed::NotANumber:
                    return Invalid("il valore di %s alla riga %lld non è un numero: %s.",
                                   Quoted(kKeyNames[key]), line_, Quoted(value));
                case Parsed::TooLarge:
                    return Invalid("il valore di %s alla riga %lld è un numero troppo grande: %s.",
                                   Quoted(kKeyNames[key]), line_, Quoted(value));
            }
            if (SkipSeparators(true, failed)) {
                std::string_view extra;
                if (!TakeToken(extra)) return false;
                return Invalid("testo inatteso %s dopo il valore di %s alla riga %lld.",
                               Quoted(extra), Quoted(kKeyNames[key]), line_);
            }
            if (failed) return false;
            seen[key] = true;
            centre[key] = isCentre;
            lines[key] = line_;
        }
        for (int k = 0; k < kNodata; ++k)
            if (!seen[k])
                return Invalid("manca %s nell'intestazione.", Quoted(kKeyNames[k]));
        for (int k : {kNcols, kNrows}) {
            const double v = values[k];
            // Zero, negatives and fractions fail, while "1e1" passes as 10. The upper bound keeps
            // `ncols * nrows` within a `long long`: 2147483647 squared is about 4.6e18, below
            // 9.2e18.
            if (!(v >= 1 && v <= 2147483647.0 && v == std::floor(v)))
                return Invalid("%s deve essere un numero intero positivo (riga %lld).",
                               Quoted(kKeyNames[k]), lines[k]);
        }
        if (!(values[kCellsize] > 0 && values[kCellsize] <= 1))
            return Invalid("%s deve essere maggiore di 0 e non oltre 1 (riga %lld).",
                           Quoted(kKeyNames[kCellsize]), lines[kCellsize]);
        const struct {
            int key;
            double limit;
        } bounds[] = {{kXll, 360}, {kYll, 90}};
        for (const auto& b : bounds)
            if (!(std::fabs(values[b.key]) <= b.limit))
                return Invalid("%s deve essere compreso tra %d e %d (riga %lld).",
                               Quoted(kKeyNames[b.key]), -b.limit, b.limit,
                               lines[b.key]);
        AscHeader& h = result_.header;
        h.ncols = static_cast<long long>(values[kNcols]);
        h.nrows = static_cast<long long>(values[kNrows]);
        h.cellsizeDeg = values[kCellsize];
        // An xllcenter of 10.5 with a cell size of 1 becomes a corner of 10.0, so the sink gets
        // edges whichever keyword was used.
        h.xllcornerDeg = values[kXll] - (centre[kXll] ? h.cellsizeDeg / 2 : 0);
        h.yllcornerDeg = values[kYll] - (centre[kYll] ? h.cellsizeDeg / 2 : 0);
        if (seen[kNodata]) h.NoDataValue = values[kNodata];
        // Every value takes a digit and a separator, but the last needs no separator.
        const std::uintmax_t start = stream_.Offset(p_);
        const std::uintmax_t room = totalBytes_ > start ? totalBytes_ - start : 0;
        // A 3 × 2 grid needs 6 * 2 - 1 = 11 bytes, as in "1 2 3 4 5 6". This is only a lower
        // bound; the exact count is checked after the data.
        const double needed = static_cast<double>(h.ncols) * static_cast<double>(h.nrows) * 2 - 1;
        if (needed > static_cast<double>(room))
            return Invalid("%lld × %lld valori non stanno nei %llu byte dei dati.",
                           h.ncols, h.nrows,
                           static_cast<unsigned long long>(room));
        // No place on Earth lies in a grid wider than the 360 degrees of longitude or taller
        // than the 180 of latitude; half a cell more is left to the rounding of the cell size.
        const struct {
            int key;
            double degrees;
            const char* message;
        } extents[] = {{kNcols, 360, "%lld colonne di %s gradi coprono più di 360 gradi di longitudine."},
                       {kNrows, 180, "%lld righe di %s gradi coprono più di 180 gradi di latitudine."}};
        // 1080 columns of 0.3334 cover 360.072, an excess within half a cell (0.1667), and pass;
        // 361 columns of 1 exceed by 1, more than 0.5, and fail.
        for (const auto& e : extents)
            if (values[e.key] * values[kCellsize] - e.degrees > values[kCellsize] / 2)
                return Invalid(e.message, static_cast<long long>(values[e.key]),
                               qtext::Format("%.15g", values[kCellsize]));
        if (sink_.Header && !sink_.Header(h, columns_, result_.message)) {
            result_.status = AscStatus::Refused;
            return false;
        }
        // A count beyond the width would name a column twice, so it becomes the whole row. A count
        // of 0 stays: the data are then checked but no value is handed on.
        if (columns_.count < 0 || columns_.count > h.ncols) columns_ = {0, h.ncols};
        // `%` keeps the sign, so a second step brings a negative start into range: with 10
        // columns, -2 gives 8 and 12 gives 2. `Take` relies on 0 <= first < ncols.
        columns_.first = ((columns_.first % h.ncols) + h.ncols) % h.ncols;
        return true;
    }

    // Hands on the run of wanted values held.
    void FlushRun(long long row) {
        if (runCount_ > 0 && sink_.Values) sink_.Values(row, runOffset_, run_.data(), runCount_);
        runCount_ = 0;
    }

    // Keeps the value of a grid column when the sink wants it.
    void Take(long long row, long long column, float v) {
        // The position among the wanted columns: with 10 columns, first = 8 and count = 4, columns
        // 8, 9, 0, 1 become 0, 1, 2, 3.
        long long k = column - columns_.first;
        if (k < 0) k += result_.header.ncols;
        if (k >= columns_.count) return;
        // In that example a row brings columns 0 and 1 first (k = 2, 3) and then column 8 (k = 0),
        // which does not follow on, so the run at offset 2 goes out before a new one starts. The
        // length test keeps writes inside `run_`.
        if (runCount_ > 0 && (k != runOffset_ + runCount_ || runCount_ == kRunValues)) FlushRun(row);
        if (runCount_ == 0) runOffset_ = k;
        run_[static_cast<std::size_t>(runCount_++)] = v;
    }

    bool ReadData() {
        const AscHeader& h = result_.header;
        const long long expected = h.ValueCount();
        run_.resize(static_cast<std::size_t>(std::min(columns_.count, kRunValues)));
        long long count = 0, column = 0, rowIndex = 0;
        // 1,000 rows give a step of 4 and so 250 calls; below 256 rows the step is 1, as the + 1
        // keeps it from being 0.
        const long long progressStep = h.nrows / 256 + 1;
        long long nextProgress = progressStep;
        // A local copy for the scanning loops. A refill moves the stream's own end, so this must
        // be fetched again after each one.
        const char* end = stream_.end();
        for (;;) {
            // Separators, counting lines.
            while (p_ < end && IsSeparator(*p_)) PassSeparator(*p_++);
            if (p_ == end) {
                if (stream_.ended()) break;
                const auto f = stream_.Refill(p_);
                if (f == Stream::Fill::Error || f == Stream::Fill::Cancelled) return FailFill(f);
                end = stream_.end();
                continue;
            }
            afterCr_ = false;
            const char* t = p_;
            const char* q = t;
            while (q < end && !IsSeparator(*q)) ++q;
            // The token may go on in the next block, so the scan starts over from `p_`, which the
            // refill updates; `t` and `q` are stale by then.
            if (q == end && !stream_.ended()) {
                if (static_cast<std::size_t>(q - t) > kMaxTokenBytes)
                    return Invalid("%s alla riga %lld non è un numero.", Quoted(std::string_view(t, 32)), line_);
                const auto f = stream_.Refill(p_);
                if (f == Stream::Fill::Error || f == Stream::Fill::Cancelled) return FailFill(f);
                end = stream_.end();
                continue;
            }
            double v;
            switch (ParseValue(t, q, v)) {
                case Parsed::Number: break;
                case Parsed::NotANumber:
                    return Invalid("%s alla riga %lld non è un numero.",
                                   Quoted(std::string_view(t, static_cast<std::size_t>(q - t))), line_);
                case Parsed::TooLarge:
                    return Invalid("%s alla riga %lld è un numero troppo grande.",
                                   Quoted(std::string_view(t, static_cast<std::size_t>(q - t))), line_);
            }
            p_ = q;
            // Surplus values are still parsed, so a bad token among them refuses the file, but
            // they never reach the sink.
            if (count++ >= expected) continue;  // counted for the message only
            Take(rowIndex, column, static_cast<float>(v));
            if (++column == h.ncols) {
                // `Values` takes a single row number, so a run must not cross into the next row.
                FlushRun(rowIndex);
                column = 0;
                ++rowIndex;
                if (rowIndex >= nextProgress) {
                    nextProgress += progressStep;
                    if (sink_.Progress) sink_.Progress(rowIndex, h.nrows);
                }
            }
        }
        // Rows handed on before this point stay with the sink; only the returned status tells that
        // they are no complete grid.
        if (count != expected)
            return Invalid("il file contiene %lld valori invece di %lld.", count, expected);
        if (sink_.Progress) sink_.Progress(h.nrows, h.nrows);
        return true;
    }
};

}  // namespace

AscResult ReadAsc(const AscByteSource& source, std::uintmax_t totalBytes, const AscSink& sink,
                  const std::atomic<bool>* cancel) {
    return Reader(source, totalBytes, sink, cancel).Run();
}

AscResult ReadAscFile(const std::filesystem::path& file, const AscSink& sink,
                      const std::atomic<bool>* cancel) {
    AscResult refused;
    // O_NONBLOCK keeps the open from waiting on a FIFO without a writer, which the regular-file
    // test then turns away.
    const int fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    struct stat st {};
    if (fd < 0 || ::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        const int e = fd < 0 ? errno : (S_ISDIR(st.st_mode) ? EISDIR : qfile::kNotRegularFile);
        if (fd >= 0) ::close(fd);
        refused.message = qtext::Format(qtext::Translated("Impossibile aprire il file DEM %s: %s."), file.string(),
                                        qfile::InterfaceReason(e));
        return refused;
    }
    const AscByteSource source = [fd](char* buffer, std::size_t size) -> long long {
        // A read interrupted by a signal is tried again; any other failure returns -1 with `errno`
        // left for `FailFill`.
        for (;;) {
            const ssize_t n = ::read(fd, buffer, size);
            if (n >= 0 || errno != EINTR) return n;
        }
    };
    AscResult result = ReadAsc(source, static_cast<std::uintmax_t>(st.st_size), sink, cancel);
    ::close(fd);
    return result;
}

}  // namespace qhorizon
