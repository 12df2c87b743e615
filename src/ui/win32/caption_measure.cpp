// Captions measured in the real Tahoma, for laying windows out at their DPI.
#include "ui/win32/caption_measure.h"

#include "platform/win32/wide.h"
#include "ui/win32/dpi.h"
#include "ui/win32/fonts.h"

namespace corvane::ui::win32 {

TextSize GdiCaptionMeasure::Measure(std::u16string_view text, int pixels, bool bold) const {
    const HGDIOBJ old = SelectObject(dc_, TahomaPixels(pixels, bold));
    SIZE size{};
    GetTextExtentPoint32W(dc_, corvane::win32::Wide(text), static_cast<int>(text.size()), &size);
    SelectObject(dc_, old);
    return TextSize{size.cx, size.cy};
}

int GdiCaptionMeasure::CheckMarkWidth(int dpi) const { return MetricForDpi(SM_CXMENUCHECK, dpi); }

}  // namespace corvane::ui::win32
