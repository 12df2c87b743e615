// Bytes on the wire as the window shows them, and text turned into bytes for the wire.
#pragma once

#include <string>
#include <string_view>

namespace standin_skimmer {

// The escaped form described in skimmer_commands.h.
std::wstring EscapeBytes(std::string_view bytes);
// One byte per character: U+0000..U+00FF as that byte, anything above as '?'.
std::string ToWireBytes(std::wstring_view text);
// One character per byte, for showing a line the client sent.
std::wstring FromWireBytes(std::string_view bytes);

}  // namespace standin_skimmer
