// Text as UTF-8 bytes for Corvane's own files; a lone surrogate is kept as its own three bytes.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace corvane::app {

std::string ToUtf8(std::u16string_view text);
// Nothing when the bytes are no text ToUtf8 could have made.
std::optional<std::u16string> FromUtf8(std::string_view bytes);

}  // namespace corvane::app
