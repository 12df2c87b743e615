// Widths of text in a window's font, for a view that draws its own rows.
#pragma once

#include <windows.h>

#include <algorithm>
#include <cstddef>
#include <string_view>
#include <vector>

namespace corvane::ui::win32 {

namespace text_measure_detail {
inline const wchar_t* Wide(const char16_t* text) { return reinterpret_cast<const wchar_t*>(text); }
}  // namespace text_measure_detail

// Widths of row text in the view's font, on a memory DC of its own, so that measuring needs no
// window DC. Tabs go to the next stop of eight average characters, as in the edit control.
class TextMeasure {
public:
    TextMeasure() : dc_(CreateCompatibleDC(nullptr)) { SetFont(nullptr); }
    ~TextMeasure() { DeleteDC(dc_); }
    TextMeasure(const TextMeasure&) = delete;
    TextMeasure& operator=(const TextMeasure&) = delete;

    void SetFont(HFONT font) {
        SelectObject(dc_, font ? static_cast<HGDIOBJ>(font) : GetStockObject(SYSTEM_FONT));
        TEXTMETRICW metrics{};
        GetTextMetricsW(dc_, &metrics);
        lineHeight_ = std::max<int>(1, metrics.tmHeight);
        charWidth_ = std::max<int>(1, metrics.tmAveCharWidth);
    }
    int LineHeight() const { return lineHeight_; }
    int CharWidth() const { return charWidth_; }

    int Width(std::u16string_view row) const {
        int x = 0;
        for (std::size_t begin = 0;;) {
            const std::size_t tab = row.find(u'\t', begin);
            const std::u16string_view piece = row.substr(begin, tab == row.npos ? tab : tab - begin);
            if (!piece.empty()) {
                SIZE size{};
                GetTextExtentPoint32W(dc_, text_measure_detail::Wide(piece.data()), static_cast<int>(piece.size()), &size);
                x += size.cx;
            }
            if (tab == row.npos) return x;
            x = NextTabStop(x);
            begin = tab + 1;
        }
    }

    // The x of every boundary between characters of a row, from 0 before the first to the row's width.
    std::vector<int> Edges(std::u16string_view row) const {
        std::vector<int> edges(row.size() + 1, 0);
        int x = 0;
        for (std::size_t i = 0; i < row.size();) {
            if (row[i] == u'\t') {
                x = NextTabStop(x);
                edges[++i] = x;
                continue;
            }
            const std::size_t end = std::min(row.find(u'\t', i), row.size());
            SIZE size{};
            GetTextExtentExPointW(dc_, text_measure_detail::Wide(row.data() + i), static_cast<int>(end - i), 0, nullptr,
                                  edges.data() + i + 1, &size);
            for (std::size_t k = i + 1; k <= end; ++k) edges[k] += x;
            x = edges[end];
            i = end;
        }
        return edges;
    }

private:
    int NextTabStop(int x) const {
        const int stop = 8 * charWidth_;
        return (x / stop + 1) * stop;
    }

    HDC dc_;
    int lineHeight_ = 1, charWidth_ = 1;
};

// The boundary of `edges` nearest to x.
inline std::size_t NearestEdge(const std::vector<int>& edges, int x) {
    const auto at = std::lower_bound(edges.begin(), edges.end(), x);
    if (at == edges.begin()) return 0;
    if (at == edges.end()) return edges.size() - 1;
    const auto index = static_cast<std::size_t>(at - edges.begin());
    return x - edges[index - 1] < edges[index] - x ? index - 1 : index;
}

// The character whose cell holds x, the first or last one for an x outside the row.
inline std::size_t CharUnder(const std::vector<int>& edges, int x) {
    const auto after = std::upper_bound(edges.begin(), edges.end(), x);
    const auto index = static_cast<std::size_t>(std::max<std::ptrdiff_t>(after - edges.begin(), 1)) - 1;
    return std::min(index, edges.size() - 2);
}

}  // namespace corvane::ui::win32
