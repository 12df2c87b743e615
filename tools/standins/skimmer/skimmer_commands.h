// How tests and the demo drive the stand-in CW Skimmer: WM_COPYDATA codes, modes, window and control IDs.
#pragma once

#include <cstdint>

namespace standin_skimmer {

constexpr wchar_t kMainClass[] = L"CwSkimmerStandInMain";
constexpr wchar_t kMainTitle[] = L"CW Skimmer stand-in";
constexpr unsigned short kDefaultPort = 7300;

// COPYDATASTRUCT::dwData of a WM_COPYDATA sent to the main window. The stand-in answers TRUE when it
// took the command, FALSE for an unknown code, unreadable data, or (click, raw bytes) no client.
// What is sent goes out from the network thread a moment after the answer.
enum Command : std::uintptr_t {
  // data: UTF-16 text (no terminating null). Sends `To ALL de SKIMMER hhmmZ : Clicked on "<text>"` CR LF,
  // each character as one byte: U+0000..U+00FF as that byte, anything above as '?'.
  kClick = 0x534B0001,
  kSendRaw = 0x534B0002,      // data: the bytes to send, as they are
  kCloseClient = 0x534B0003,  // no data; a graceful close of the client connection
  kSetMode = 0x534B0004,      // data: UTF-16 text "<mode>=1" or "<mode>=0", a mode name below
  kQuit = 0x534B0005,         // no data; the stand-in closes its window and ends
};

// Modes, named as their command-line switches without the slash (switches are case-insensitive;
// /port=<n> sets the listening port, default 7300; /seed=<n> seeds the random cuts of glue and split,
// which otherwise come from the clock; the modes line shows the seed in use).
//   nonegotiation  no IAC at all: greet as soon as a client connects (from the next connection on)
//   nogreet        never send the greeting (from the next connection on)
//   flood          once logged in, send spot lines without pause (at once, when switched on later)
//   closemidchunk  a click sends the first half of its message, then closes the connection
//   glue           a click goes out in one send between spot lines: one to three before it, none to
//                  two after it and the start of one more, cut at a random point, whose rest follows
//                  in the next send
//   split          every message (negotiation, greeting, replies, clicks, raw bytes) goes out in two to
//                  four sends cut at random points, a pause apart so that each arrives on its own;
//                  with glue, the glued send is what is cut
constexpr wchar_t kModeNoNegotiation[] = L"nonegotiation";
constexpr wchar_t kModeNoGreet[] = L"nogreet";
constexpr wchar_t kModeFlood[] = L"flood";
constexpr wchar_t kModeCloseMidChunk[] = L"closemidchunk";
constexpr wchar_t kModeGlue[] = L"glue";
constexpr wchar_t kModeSplit[] = L"split";

// Without a client answer to DO TERMINAL-TYPE (WILL or WONT) the greeting goes out after this long.
constexpr unsigned kNegotiationWaitMs = 3000;

// The window's controls, read with WM_GETTEXT.
constexpr int kCallListId = 101;        // list box of callsigns; a double-click sends a click message
constexpr int kClickButtonId = 102;     // sends a click message for the selected callsign
// "Listening on 127.0.0.1:<port>" once the socket listens; "Waiting for port <port> (error <n>)" until then.
constexpr int kListenStatusId = 103;
constexpr int kClientStatusId = 104;    // "No client", "Client connected", "Logged in", "Client closed", ...
constexpr int kConnectionsId = 105;     // "Connections: <n>", counting every accepted connection
constexpr int kTerminalTypeId = 106;    // the terminal type the client reported on this connection
constexpr int kLoginId = 107;           // the login line the client sent on this connection, without its end
constexpr int kModesId = 108;           // the modes in force
constexpr int kReceivedLogId = 109;     // every byte received on this connection, escaped (below)
constexpr int kSentLogId = 110;         // every byte sent on this connection, escaped, flood lines left out
constexpr int kSentCountId = 111;       // "Sent: <n> bytes" on this connection, flood lines included

// Escaped byte logs: bytes 32..126 stand for themselves except the backslash, written "\\"; every
// other byte is "\xHH" (upper-case hex). After each LF byte ("\x0A") a real CR LF follows only to
// break the display into lines; it stands for no byte. A new connection empties both logs.

}  // namespace standin_skimmer
