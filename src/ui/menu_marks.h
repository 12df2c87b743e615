// Which state mark each item of a menu bar shows beside its caption, kept by the window whose bar it is.
#pragma once

#include <map>
#include <optional>
#include <span>

#include "ui/light_mark.h"

namespace corvane::ui {

class MenuMarks {
public:
    // The items, by command, that carry a mark: known before the bar is built, so that each is
    // measured with room for one. Each shows None at first.
    explicit MenuMarks(std::span<const int> carriers) {
        for (const int id : carriers) marks_.emplace(id, LightMark::None);
    }

    // The mark the item shows; nothing for an item that carries none.
    std::optional<LightMark> Of(int id) const {
        const auto carried = marks_.find(id);
        if (carried == marks_.end()) return std::nullopt;
        return carried->second;
    }
    // True when the item's mark has changed, and only then must the bar be drawn again: a mark is
    // told again and again, most often unchanged. An item that carries no mark takes none.
    bool Set(int id, LightMark mark) {
        const auto carried = marks_.find(id);
        if (carried == marks_.end() || carried->second == mark) return false;
        carried->second = mark;
        return true;
    }

private:
    std::map<int, LightMark> marks_;
};

}  // namespace corvane::ui
