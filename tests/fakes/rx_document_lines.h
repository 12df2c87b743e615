// The RX pane's document read and filled a line at a time, as tests see the decoder's text.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "rx/rx_document.h"

namespace corvane::fakes {

// The pane's lines, the last one under assembly.
inline std::vector<std::u16string> LinesOf(const rx::RxDocument& pane) {
    std::vector<std::u16string> lines;
    for (std::size_t i = 0; i < pane.LineCount(); ++i) lines.emplace_back(pane.Line(i));
    return lines;
}

// Lays lines into the pane as the decoder would send them, one break between each two.
inline void ShowLines(rx::RxDocument& pane, const std::vector<std::u16string>& lines) {
    std::u16string chunk;
    for (std::size_t i = 0; i < lines.size(); ++i) chunk += (i > 0 ? u"\r\n" : u"") + lines[i];
    pane.AddRxText(chunk);
}

}  // namespace corvane::fakes
