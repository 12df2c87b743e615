// Reading MRP40's decoded text: its main window by title, and the new part of its text window's text.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/window_system.h"

namespace corvane::rx {

inline constexpr std::u16string_view kDecoderTitle = u"MRP40 Morse Decoder";

// The state the menu's "Start MRP40" shows; NotLooked until the decoder tick first looks for it.
enum class DecoderLight { NotLooked, NotFound, BeingRead, NotAnswering };

// Nothing is ever written to MRP40's windows. DecoderTextLen is never reset: a restarted MRP40's
// text is compared with the length its predecessor left.
class DecoderCapture {
public:
    explicit DecoderCapture(platform::WindowSystem& windows) : windows_(windows) {}

    // Finds MRP40's main window again; true when it exists.
    bool FindDecoderWindow();
    // The text new since the previous read, possibly empty. The text is fetched only when its
    // length changed, and its last character is held back until it grows again. A text window
    // that is missing or gone reads as length 0; a query it did not answer in time changes nothing,
    // and the next kReadsLeftOutAfterNoAnswer reads are left out, so that a hung MRP40 costs
    // Corvane one short wait every few ticks instead of every tick. A length beyond kMaxTextLength
    // is no length a decoder shows: it is taken as no answer, and nothing is fetched.
    std::u16string GetDecoderText();

    static constexpr int kReadsLeftOutAfterNoAnswer = 3;
    // Far above a weekend's decoded text, far below what a buffer of that many units would cost.
    static constexpr std::size_t kMaxTextLength = 64u * 1024 * 1024;

    // As of the last FindDecoderWindow and read: not answering from a read it did not answer in
    // time until one it answers.
    DecoderLight Light() const;

private:
    platform::WindowHandle TextWindow();
    std::u16string LeaveAlone();

    platform::WindowSystem& windows_;
    platform::WindowHandle decoderWnd_ = platform::kNoWindow;
    std::int32_t decoderTextLen_ = 0;
    int readsLeftOut_ = 0;
    bool looked_ = false;
    bool notAnswering_ = false;
};

}  // namespace corvane::rx
