// The fonts of Corvane's windows, made once and owned here for the life of the process.
#include "ui/win32/fonts.h"

#include <map>
#include <utility>

namespace corvane::ui::win32 {

namespace {

class FontCache {
public:
    ~FontCache() {
        for (auto& [key, font] : fonts_) DeleteObject(font);
    }
    HFONT Get(int pixels, int weight) {
        HFONT& font = fonts_[{pixels, weight}];
        if (!font) {
            font = CreateFontW(-pixels, 0, 0, 0, weight, FALSE, FALSE, FALSE, DEFAULT_CHARSET, OUT_DEFAULT_PRECIS,
                               CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, DEFAULT_PITCH | FF_DONTCARE, L"Tahoma");
        }
        return font;
    }

private:
    std::map<std::pair<int, int>, HFONT> fonts_;
};

}  // namespace

HFONT Tahoma(int pixels, int weight) {
    static FontCache cache;
    return cache.Get(pixels, weight);
}

}  // namespace corvane::ui::win32
