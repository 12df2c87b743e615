// Made-up contest traffic that the stand-in "decodes", handed out a character or a word at a time.
#include "contest_script.h"

namespace standin_mrp40 {
namespace {

// Every callsign is invented: Q prefixes belong to no country. The traffic has what Corvane's reader
// must cope with: /P suffixes, cut numbers (T, A, N for 0, 1, 9 or 2), and U+0428, which the decoder
// prints for a long dash run and Corvane turns into 0.
constexpr std::wstring_view kTraffic =
    L"CQ TEST Q0XYZ Q0XYZ TEST "
    L"QQ9QQ/P "
    L"QQ9QQ/P 5NN TT7 "
    L"TU 5NN 014 "
    L"TU Q0XYZ TEST\r\n"
    L"CQ TEST Q0XYZ "
    L"QX7KL "
    L"QX7KL 5NN 015 "
    L"R 5NN ATT "
    L"TU Q0XYZ\r\n"
    L"QRL? CQ Q3ZX/P Q3ZX/P TEST "
    L"Q5RT "
    L"Q5RT 5NN A2N "
    L"AGN? NR? "
    L"5NN A2N A2N "
    L"TU 5NN \x0428" L"07 "
    L"73 TU Q3ZX/P\r\n"
    L"CQ TEST QQ9ABC QQ9ABC TEST "
    L"Q8WW/P Q8WW/P "
    L"Q8WW/P 5NN T21 "
    L"TU 5NN ATT "
    L"TU QQ9ABC TEST\r\n"
    L"CQ TEST QQ9ABC "
    L"QZ2MM "
    L"QZ2MM 5NN 022 "
    L"TU 5NN 9T "
    L"TU 73 QQ9ABC TEST\r\n";

bool IsGap(wchar_t c) { return c == L' ' || c == L'\r' || c == L'\n'; }

}  // namespace

std::optional<Pace> ParsePace(std::wstring_view text) {
  Pace pace;
  if (!text.empty() && (text.back() == L'w' || text.back() == L'W')) {
    pace.perWord = true;
    text.remove_suffix(1);
  }
  if (text.empty() || text.size() > 9) return std::nullopt;
  for (const wchar_t c : text) {
    if (c < L'0' || c > L'9') return std::nullopt;
    pace.ms = pace.ms * 10 + static_cast<unsigned>(c - L'0');
  }
  if (pace.ms == 0) return std::nullopt;
  return pace;
}

std::wstring DescribePace(Pace pace) {
  return std::to_wstring(pace.ms) + (pace.perWord ? L" ms per word" : L" ms per character");
}

std::wstring ContestScript::Next(bool perWord) {
  std::wstring piece;
  auto take = [&] {
    piece += kTraffic[position_];
    position_ = (position_ + 1) % kTraffic.size();
  };
  take();
  if (!perWord) return piece;
  while (!IsGap(piece.back())) take();
  while (IsGap(kTraffic[position_])) take();
  return piece;
}

}  // namespace standin_mrp40
