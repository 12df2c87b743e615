// The check window's one status line, from the state of the check file and what the lists found.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace corvane::check {

enum class CheckFileState {
    None,        // no check file set: the listener's choice, nothing is shown
    Loading,     // set, and not read yet
    Loaded,
    Missing,
    Unreadable,
    TooLarge,    // over kMostCheckFileBytes
};

// A typed call is complete when it has the callsign shape and a letter follows one of its digits:
// its suffix has begun. DL1 may still become any DL1 call; DL1A, N1A and QQ9QQ/7 are complete.
bool IsCompleteCall(std::u16string_view typed);

struct CheckFacts {
    CheckFileState file = CheckFileState::None;
    std::u16string_view path;
    std::size_t calls = 0;    // Loaded: how many
    bool cut = false;         // Loaded: the file held more than were taken
    bool unlisted = false;    // Loaded: the typed call is complete and neither list holds a call
};

// | File       | Line                                                          |
// |------------|---------------------------------------------------------------|
// | None       | (nothing)                                                     |
// | Loading    | "Reading the check file ..."                                  |
// | Missing    | "Check file not found: <path>"                                |
// | Unreadable | "Check file cannot be read: <path>"                           |
// | TooLarge   | "Check file is over 16 MB, not read: <path>"                  |
// | Loaded     | "not in the check file", while the typed call is unlisted     |
// |            | "No calls in the check file: <path>", when it holds none      |
// |            | "1 call in the check file", "<n> calls in the check file"     |
// |            | "<n> calls in the check file, more left out", when cut        |
std::u16string CheckStatusLine(const CheckFacts& facts);

}  // namespace corvane::check
