// ASCII letter case and classes, the only ones Corvane judges itself; every other character is left as it is.
#pragma once

namespace corvane::ascii {

constexpr bool IsUpper(char16_t c) { return c >= u'A' && c <= u'Z'; }
constexpr bool IsLower(char16_t c) { return c >= u'a' && c <= u'z'; }
constexpr bool IsLetter(char16_t c) { return IsUpper(c) || IsLower(c); }
constexpr bool IsDigit(char16_t c) { return c >= u'0' && c <= u'9'; }
constexpr char16_t ToUpper(char16_t c) { return IsLower(c) ? static_cast<char16_t>(c - (u'a' - u'A')) : c; }
constexpr char16_t ToLower(char16_t c) { return IsUpper(c) ? static_cast<char16_t>(c + (u'a' - u'A')) : c; }

}  // namespace corvane::ascii
