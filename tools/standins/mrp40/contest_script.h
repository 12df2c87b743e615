// Made-up contest traffic that the stand-in "decodes", handed out a character or a word at a time.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace standin_mrp40 {

struct Pace {
  unsigned ms = 0;
  bool perWord = false;
};

// "<ms>" or "<ms>w" (either case); nothing for anything else or 0.
std::optional<Pace> ParsePace(std::wstring_view text);
std::wstring DescribePace(Pace pace);

// Loops for ever over the same traffic.
class ContestScript {
 public:
  // The next piece to show: one character, or one word together with the blanks and line break after it.
  std::wstring Next(bool perWord);

 private:
  std::size_t position_ = 0;
};

}  // namespace standin_mrp40
