// A text measure with Tahoma-like widths per character that grow with the font, for layout checks
// without a window system. It measures a little wider than Tahoma, so a caption it passes fits the
// real font too.
#pragma once

#include <string_view>

#include "ui/layout.h"

namespace corvane::fakes {

class FakeCaptionMeasure : public ui::CaptionMeasure {
public:
    ui::TextSize Measure(std::u16string_view text, int pixels, bool bold) const override {
        int width = 0;
        for (const char16_t c : text) {
            // Hundredths of the character height, a tenth more in bold, each character rounded up.
            const int share = ShareOf(c) * (bold ? 110 : 100);
            width += (pixels * share + 9999) / 10000;
        }
        return ui::TextSize{width, (pixels * 1207 + 999) / 1000};
    }
    int CheckMarkWidth(int dpi) const override { return ui::Scale(13, dpi); }

private:
    static int ShareOf(char16_t c) {
        if (c == u'I' || c == u'i' || c == u'l' || c == u'j' || c == u'.' || c == u' ') return 32;
        if (c == u'M' || c == u'W' || c == u'm' || c == u'w') return 110;
        if (c >= u'A' && c <= u'Z') return 70;
        if (c >= u'a' && c <= u'z') return 58;
        if (c >= u'0' && c <= u'9') return 64;
        return 60;
    }
};

}  // namespace corvane::fakes
