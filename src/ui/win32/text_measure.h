// Widths of text in a window's font, for a view that draws its own rows.
#pragma once

#include <windows.h>

#include <algorithm>
#include <string_view>

#include "platform/win32/wide.h"
#include "ui/row_measure.h"

namespace corvane::ui::win32 {

// Widths of row text in the view's font, on a memory DC of its own, so that measuring needs no
// window DC.
class TextMeasure : public RowMeasure {
public:
    TextMeasure() : dc_(CreateCompatibleDC(nullptr)) { SetFont(nullptr); }
    ~TextMeasure() override { DeleteDC(dc_); }
    TextMeasure(const TextMeasure&) = delete;
    TextMeasure& operator=(const TextMeasure&) = delete;

    void SetFont(HFONT font) {
        SelectObject(dc_, font ? static_cast<HGDIOBJ>(font) : GetStockObject(SYSTEM_FONT));
        TEXTMETRICW metrics{};
        GetTextMetricsW(dc_, &metrics);
        lineHeight_ = std::max<int>(1, metrics.tmHeight);
        ascent_ = std::clamp<int>(metrics.tmAscent, 0, lineHeight_);
        charWidth_ = std::max<int>(1, metrics.tmAveCharWidth);
    }
    int LineHeight() const override { return lineHeight_; }
    int CharWidth() const override { return charWidth_; }
    // From a row's top to the baseline of its text.
    int Ascent() const { return ascent_; }

protected:
    int RunWidth(std::u16string_view run) const override {
        SIZE size{};
        GetTextExtentPoint32W(dc_, corvane::win32::Wide(run), static_cast<int>(run.size()), &size);
        return size.cx;
    }
    void RunEdges(std::u16string_view run, int* after) const override {
        SIZE size{};
        GetTextExtentExPointW(dc_, corvane::win32::Wide(run), static_cast<int>(run.size()), 0, nullptr, after, &size);
    }

private:
    HDC dc_;
    int lineHeight_ = 1, charWidth_ = 1, ascent_ = 0;
};

}  // namespace corvane::ui::win32
