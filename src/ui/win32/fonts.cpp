// The fonts of Corvane's windows, made once for each size and owned here for the life of the process.
#include "ui/win32/fonts.h"

#include <map>
#include <utility>

namespace corvane::ui::win32 {

namespace {

// Keyed by the height drawn: two DPIs that give one height share a font.
class FontCache {
public:
    ~FontCache() {
        for (auto& [key, font] : fonts_) DeleteObject(font);
    }
    HFONT Get(int pixels, bool bold) {
        HFONT& font = fonts_[{pixels, bold}];
        if (!font) {
            font = CreateFontW(-pixels, 0, 0, 0, bold ? FW_BOLD : FW_NORMAL, FALSE, FALSE, FALSE, DEFAULT_CHARSET,
                               OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, DEFAULT_PITCH | FF_DONTCARE,
                               L"Tahoma");
        }
        return font;
    }

private:
    std::map<std::pair<int, bool>, HFONT> fonts_;
};

}  // namespace

HFONT TahomaPixels(int pixels, bool bold) {
    static FontCache cache;
    return cache.Get(pixels, bold);
}

HFONT Tahoma(Font font, int dpi) { return TahomaPixels(Scale(font.pixels, dpi), font.bold); }

}  // namespace corvane::ui::win32
