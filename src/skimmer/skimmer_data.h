// CW Skimmer's data read as a stream of lines: greetings to log in to and clicks to pop up.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace corvane::skimmer {

inline constexpr std::u16string_view kGreetingMarker = u"Welcome";
inline constexpr std::u16string_view kLoginLine = u"Q0QQ\r\n";
inline constexpr std::u16string_view kClickPrefix = u"TO ALL DE SKIMMER";

// A spot or a click line is under 100 bytes: a line far longer is no message of CW Skimmer's.
inline constexpr std::size_t kLineLimit = 4096;
// A server greets once per connection. More greetings than this waiting at once are a flood that
// would only make Corvane flood back.
inline constexpr int kMostLoginsOwed = 4;

// What the data read since the last take asks for.
struct SkimmerNews {
    int logins = 0;                       // one login line for each greeting
    std::optional<std::u16string> click;  // the picked text of the latest click; the earlier ones are dropped
};

// Reads are cut wherever TCP cut them, so a line is judged as far as it has arrived at the end of
// every read, and once more at its end (CR, LF, or CR NUL). A greeting ("Welcome" anywhere in a line,
// case-sensitive) counts as soon as the marker is in; a click (the prefix with a to z folded
// starting the line, then a first pair of quotes around at least one character, and no greeting in
// the line) as soon as its closing quote is in. Either counts once per line. Text is one character
// per byte: 0 to 127 as they are, anything above as U+FFFD.
class SkimmerLineReader {
public:
    // A line that grows past `lineLimit` is dropped with the rest of it up to its end; nothing it
    // held counts unless it was judged at the end of an earlier read.
    explicit SkimmerLineReader(std::size_t lineLimit = kLineLimit) : limit_(lineLimit) {}

    void Read(std::span<const std::uint8_t> data);
    bool HasNews() const { return news_.logins > 0 || news_.click.has_value(); }
    SkimmerNews TakeNews();
    // The login was sent: the server waits for it before it sends on, so whatever comes next starts
    // a line, also after a prompt that had no line end. Only a line that may still become a click
    // (its start so far the prefix's) goes on: its rest was sent before the login was asked for.
    void EndLineAtLogin();

private:
    void Append(std::span<const std::uint8_t> piece);
    void Judge();
    void EndLine();

    std::size_t limit_;
    std::u16string line_;   // the line so far, at most limit_ characters
    bool dropping_ = false;  // the line outgrew the limit: its rest is skipped
    bool greeted_ = false;   // this line's greeting or click has counted already
    bool clicked_ = false;
    bool afterCr_ = false;   // the last byte read ended a line with CR
    SkimmerNews news_;
};

}  // namespace corvane::skimmer
