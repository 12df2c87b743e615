// Captions measured in the real Tahoma, for laying windows out at their DPI.
#pragma once

#include <windows.h>

#include "ui/layout.h"

namespace corvane::ui::win32 {

class GdiCaptionMeasure : public CaptionMeasure {
public:
    GdiCaptionMeasure() : dc_(CreateCompatibleDC(nullptr)) {}
    ~GdiCaptionMeasure() override { DeleteDC(dc_); }
    GdiCaptionMeasure(const GdiCaptionMeasure&) = delete;
    GdiCaptionMeasure& operator=(const GdiCaptionMeasure&) = delete;

    TextSize Measure(std::u16string_view text, int pixels, bool bold) const override;
    int CheckMarkWidth(int dpi) const override;

private:
    HDC dc_;
};

}  // namespace corvane::ui::win32
