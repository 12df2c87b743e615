// Made-up contest traffic as a decoder and a skimmer would deliver it, for feeding the benchmarks.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace bench {

// Decoded Morse: calls, reports and numbers on lines of 20 to 80 characters, CR LF between them,
// a backspace now and then (a decoder correcting itself); `units` UTF-16 code units in all.
std::u16string DecodedText(std::size_t units);

// A pane's whole text as AddRxText leaves it: lines of about 40 characters, each followed by CR LF,
// at least `units` code units in all.
std::u16string PaneText(std::size_t units);

// A telnet stream of skimmer spot lines: an option negotiation now and then and an escaped 255 in
// the data, `bytes` bytes in all.
std::vector<std::uint8_t> TelnetStream(std::size_t bytes);

}  // namespace bench
