// Which field a decoded word belongs in by its shape alone: a callsign, a contest number, or neither.
#pragma once

#include <cstddef>
#include <string_view>

namespace corvane::entry {

enum class WordKind { Plain, Callsign, Number };

inline constexpr std::size_t kLongestNumber = 4;
inline constexpr std::size_t kShortestCall = 3;
inline constexpr std::size_t kLongestCall = 16;

// The rule, case by case. A word is a run of "/", digits and ASCII letters; the cut figures are the
// letters CutNumbersToDigits turns into digits (upper-case T, A and N), and a number is judged first.
//
// | Word                                   | Kind     | Why                                              |
// |----------------------------------------|----------|--------------------------------------------------|
// | 599, 014, 73, 5                        | Number   | up to 4 characters, all digits                   |
// | 5NN, 0T1, TT7, 1A                      | Number   | digits and cut figures, at least one digit       |
// | N1A, A1T, NA2A                         | Number   | 1x1 calls have this shape too, but the cut       |
// |                                        |          | numbers of an exchange are far more common, and  |
// |                                        |          | a number is judged first                         |
// | 5nn, tt7, 0t1                          | Plain    | the copy converts only upper-case cut figures:   |
// |                                        |          | as a number it would reach the field as letters, |
// |                                        |          | and it is no call                                |
// | ATT, TTT, TU, CQ, TEST, DE             | Plain    | no digit (a cut 100 sent as ATT cannot be told   |
// |                                        |          | from a word)                                     |
// | 12345, 14025                           | Plain    | too long for a number, and no letter             |
// | Q0XYZ, AA1AA, QQ9QQ/P, 9A/QQ1QQ, K1A   | Callsign | letters, digits and "/", at least one letter and |
// |                                        |          | one digit, 3 to 16 characters                    |
// | dl1abc                                 | Callsign | the callsign fields store it in upper case       |
// | 5NN001, JO31, 100W                     | Callsign | a run-together exchange, a locator or a power    |
// |                                        |          | has a call's shape; a wrong pick shows in the    |
// |                                        |          | field at once, and its double-click clears it    |
// | 5W, Q1                                 | Plain    | shorter than any call (K1A is the shortest kind) |
// | /P, QQ9QQ/, /QQ9QQ, QQ9QQ//P           | Plain    | a "/" stands between the parts of a call: at an  |
// |                                        |          | end or doubled, a part was lost                  |
// | 17 characters or more                  | Plain    | no call is that long: a decoder's run of noise   |
// | DL1?BC, QQ9 with a letter from U+0080  | Plain    | a character that is not a word character         |
WordKind KindOfWord(std::u16string_view word);

// The Callsign rows alone, without the Number rows taking precedence: a call typed into a callsign
// field, such as N1A, has it.
bool HasCallsignShape(std::u16string_view word);

}  // namespace corvane::entry
