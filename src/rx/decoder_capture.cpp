// Reading MRP40's decoded text: its main window by title, and the new part of its text window's text.
#include "rx/decoder_capture.h"

#include <algorithm>

namespace corvane::rx {

namespace {

constexpr int kTextWindowSiblingSteps = 3;  // the main window's fourth child
constexpr char16_t kSha = u'\u0428';        // MRP40's zero with a stroke

}  // namespace

DecoderLight DecoderCapture::Light() const {
    if (!looked_) return DecoderLight::NotLooked;
    if (decoderWnd_ == platform::kNoWindow) return DecoderLight::NotFound;
    return notAnswering_ ? DecoderLight::NotAnswering : DecoderLight::BeingRead;
}

bool DecoderCapture::FindDecoderWindow() {
    looked_ = true;
    decoderWnd_ = windows_.FindTopWindowByTitle(kDecoderTitle);
    return decoderWnd_ != platform::kNoWindow;
}

platform::WindowHandle DecoderCapture::TextWindow() {
    platform::WindowHandle window = windows_.FirstChild(decoderWnd_);
    for (int step = 0; step < kTextWindowSiblingSteps && window != platform::kNoWindow; ++step) {
        window = windows_.NextSibling(window);
    }
    return window;
}

std::u16string DecoderCapture::LeaveAlone() {
    notAnswering_ = true;
    readsLeftOut_ = kReadsLeftOutAfterNoAnswer;
    return {};
}

std::u16string DecoderCapture::GetDecoderText() {
    std::u16string result;
    if (decoderWnd_ == platform::kNoWindow) return result;
    if (readsLeftOut_ > 0) {
        --readsLeftOut_;
        return result;
    }

    const platform::WindowHandle textWindow = TextWindow();
    if (textWindow == platform::kNoWindow) {
        notAnswering_ = false;
        decoderTextLen_ = 0;
        return result;
    }
    const platform::Answer<std::size_t> length = windows_.GetTextLength(textWindow);
    // Taking an unanswered query for 0 would deliver the whole text again on the next tick.
    if (length.reply == platform::Reply::NoAnswer) return LeaveAlone();
    // A window that claims more would have Corvane allocate and copy whatever it says.
    if (length.Answered() && length.value > kMaxTextLength) return LeaveAlone();
    notAnswering_ = false;
    const auto n = length.Answered() ? static_cast<std::int32_t>(length.value) : std::int32_t{0};

    if (n != decoderTextLen_ && n != 0) {
        // A count of n, terminating null included: the text's last character stays behind and
        // comes with the next growth, as the previous length's last position below.
        const platform::Answer<std::u16string> text = windows_.GetText(textWindow, static_cast<std::size_t>(n));
        if (text.reply == platform::Reply::NoAnswer) return LeaveAlone();
        if (text.reply == platform::Reply::Gone) {
            decoderTextLen_ = 0;
            return result;
        }
        if (decoderTextLen_ == 0 || n < decoderTextLen_) {
            result = text.value;
        } else {
            const auto from = static_cast<std::size_t>(decoderTextLen_ - 1);
            if (from < text.value.size()) result = text.value.substr(from);
        }
    }
    decoderTextLen_ = n;
    std::replace(result.begin(), result.end(), kSha, u'0');
    return result;
}

}  // namespace corvane::rx
