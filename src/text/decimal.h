// A number as its decimal text, as the settings file stores it and the messages show it.
#pragma once

#include <cstdint>
#include <string>

namespace corvane::text {

inline std::u16string DecimalText(std::int64_t value) {
    const std::string narrow = std::to_string(value);
    return std::u16string(narrow.begin(), narrow.end());
}

}  // namespace corvane::text
