// How tests and the demo drive the stand-in MRP40: WM_COPYDATA codes, their data, and its window names.
#pragma once

#include <cstdint>

namespace standin_mrp40 {

// The window Corvane looks for by title; its fourth child is the decoded-text edit.
constexpr wchar_t kMainTitle[] = L"MRP40 Morse Decoder";
constexpr wchar_t kMainClass[] = L"Mrp40StandInMain";
// A label after the text window: "Text read <n> times, its length <m> times", counting WM_GETTEXT and
// WM_GETTEXTLENGTH sent to the text window.
constexpr int kTextReadsId = 105;

// COPYDATASTRUCT::dwData of a WM_COPYDATA sent to the main window. Where a command takes data, it is
// UTF-16 text without a terminating null (cbData = 2 x the number of code units). The stand-in
// answers TRUE when it carried the command out, FALSE for an unknown code or unreadable data.
enum Command : std::uintptr_t {
  kAppendText = 0x4D520001,   // data: text added at the end of the decoded text
  kSetText = 0x4D520002,      // data: the new whole text
  kTruncateText = 0x4D520003, // data: decimal N; the text keeps its first N code units
  kClearText = 0x4D520004,    // no data
  // data: decimal milliseconds. The answer comes first, then the window thread handles no message
  // for that long, so a message sent right after the answer is already caught by the freeze.
  kStopAnswering = 0x4D520005,
  kStartScript = 0x4D520006,  // no data
  kStopScript = 0x4D520007,   // no data
  // data: the pace, as for the /pace= switch: "<ms>" per character or "<ms>w" per word
  kSetPace = 0x4D520008,
};

// Switches (case-insensitive):
//   /noscript          start with the script stopped and the text empty
//   /pace=<ms>         one character of script every <ms> milliseconds (default 100)
//   /pace=<ms>w        one word of script (with the blanks or line break after it) every <ms>
constexpr unsigned kDefaultPaceMs = 100;
// Timers cannot tick faster; a smaller pace is raised to this.
constexpr unsigned kMinimumPaceMs = 10;

}  // namespace standin_mrp40
