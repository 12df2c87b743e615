// Bytes on the wire as the window shows them, and text turned into bytes for the wire.
#include "wire_text.h"

namespace standin_skimmer {

std::wstring EscapeBytes(std::string_view bytes) {
  static constexpr wchar_t kHex[] = L"0123456789ABCDEF";
  std::wstring escaped;
  escaped.reserve(bytes.size());
  for (const char c : bytes) {
    const auto byte = static_cast<unsigned char>(c);
    if (byte == '\\') {
      escaped += L"\\\\";
    } else if (byte >= 32 && byte <= 126) {
      escaped += static_cast<wchar_t>(byte);
    } else {
      escaped += L"\\x";
      escaped += kHex[byte >> 4];
      escaped += kHex[byte & 15];
      // Only so that a person reads the log line by line; the decoder skips real line breaks.
      if (byte == '\n') escaped += L"\r\n";
    }
  }
  return escaped;
}

std::string ToWireBytes(std::wstring_view text) {
  std::string bytes;
  bytes.reserve(text.size());
  for (const wchar_t c : text) bytes += c <= 0xFF ? static_cast<char>(c) : '?';
  return bytes;
}

std::wstring FromWireBytes(std::string_view bytes) {
  std::wstring text;
  text.reserve(bytes.size());
  for (const char c : bytes) text += static_cast<wchar_t>(static_cast<unsigned char>(c));
  return text;
}

}  // namespace standin_skimmer
