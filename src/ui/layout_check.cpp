// The checks a window's layout must pass at every DPI: controls of one parent clear of each other,
// each inside its parent, each caption whole in its control, the menu bar on one row.
#include "ui/layout_check.h"

#include <string_view>

#include "ui/menu_metrics.h"

namespace corvane::ui {

namespace {

// Room left of and right of a button's caption for the focus frame, and above and below it.
constexpr int kButtonInset = 4;
// A group's caption starts this far from its left edge and has this much after it.
constexpr int kGroupCaptionLeft = 10, kGroupCaptionAfter = 4;
// An edit field's own edge, above and below its text.
constexpr int kEditEdge = 2;
// A letter that rises and one that descends: a text as tall as the font.
constexpr std::u16string_view kTallText = u"Wg";

bool Overlap(const Box& a, const Box& b) {
    return a.x < b.Right() && b.x < a.Right() && a.y < b.Bottom() && b.y < a.Bottom();
}

std::string Show(const Box& box) {
    return std::to_string(box.x) + "," + std::to_string(box.y) + " " + std::to_string(box.width) + "x" +
           std::to_string(box.height);
}

class Checker {
public:
    Checker(const WindowLayout& layout, int dpi, const CaptionMeasure& measure)
        : layout_(layout), dpi_(dpi), measure_(measure), placed_(LayOut(layout, dpi, measure)),
          base_(LayOut(layout, kBaseDpi, measure)) {}

    std::vector<std::string> Run() {
        for (std::size_t i = 0; i < placed_.size(); ++i) {
            CheckInsideParent(placed_[i]);
            CheckCaption(placed_[i]);
            for (std::size_t j = i + 1; j < placed_.size(); ++j) CheckClear(i, j);
        }
        CheckMenuBar();
        return problems_;
    }

private:
    void Report(std::string problem) { problems_.push_back(std::move(problem) + " at " + std::to_string(dpi_) + " DPI"); }

    TextSize Caption(const PlacedControl& c) const {
        return measure_.Measure(c.control->caption, c.fontPixels, c.control->font.bold);
    }

    Box ParentBox(const PlacedControl& c) const {
        for (const PlacedControl& other : placed_) {
            if (other.control->id == c.control->parent) return Box{0, 0, other.box.width, other.box.height};
        }
        return ClientSize(layout_, dpi_);
    }

    void CheckInsideParent(const PlacedControl& c) {
        const Box parent = ParentBox(c);
        if (c.box.x < 0 || c.box.y < 0 || c.box.Right() > parent.width || c.box.Bottom() > parent.height) {
            Report(std::string(c.control->name) + " (" + Show(c.box) + ") reaches out of its parent (" + Show(parent) + ")");
        }
    }

    void CheckClear(std::size_t i, std::size_t j) {
        const PlacedControl& a = placed_[i];
        const PlacedControl& b = placed_[j];
        if (a.control->parent != b.control->parent || !Overlap(a.box, b.box)) return;
        if (Overlap(base_[i].box, base_[j].box)) return;
        Report(std::string(a.control->name) + " (" + Show(a.box) + ") overlaps " + b.control->name + " (" + Show(b.box) + ")");
    }

    void CheckCaption(const PlacedControl& c) {
        const Box& box = c.box;
        bool fits = true;
        switch (c.control->kind) {
            case ControlKind::Button: {
                const TextSize text = Caption(c);
                const int inset = 2 * Scale(kButtonInset, dpi_);
                fits = text.width <= box.width - inset && text.height <= box.height - inset;
                break;
            }
            case ControlKind::CheckBox: {
                const TextSize text = Caption(c);
                fits = CheckBoxWidthNeeded(text.width, measure_.CheckMarkWidth(dpi_), dpi_) <= box.width &&
                       text.height <= box.height;
                break;
            }
            case ControlKind::Group: {
                const TextSize text = Caption(c);
                fits = Scale(kGroupCaptionLeft, dpi_) + text.width + Scale(kGroupCaptionAfter, dpi_) <= box.width;
                CheckBelowCaption(c, text.height);
                break;
            }
            case ControlKind::Edit: {
                const TextSize text = measure_.Measure(kTallText, c.fontPixels, c.control->font.bold);
                fits = text.height + 2 * Scale(kEditEdge, dpi_) <= box.height;
                break;
            }
            case ControlKind::Label: {
                const TextSize text = Caption(c);
                fits = text.width <= box.width && text.height <= box.height;
                break;
            }
            case ControlKind::List:
            case ControlKind::Pane: break;
        }
        if (!fits) Report(std::string("the text of ") + c.control->name + " does not fit its " + Show(box));
    }

    // A group's controls stand below its caption.
    void CheckBelowCaption(const PlacedControl& group, int captionHeight) {
        for (const PlacedControl& child : placed_) {
            if (child.control->parent == group.control->id && child.box.y < captionHeight) {
                Report(std::string(child.control->name) + " covers the caption of " + group.control->name);
            }
        }
    }

    // A bar wider than the window would wrap onto a second row and take the client area's room.
    void CheckMenuBar() {
        if (layout_.menuBar.empty()) return;
        const MenuMetrics metrics = MenuMetricsAt(dpi_);
        int width = 0;
        for (const MenuItem& item : layout_.menuBar) {
            width += BarItemWidth(measure_.Measure(item.caption, metrics.fontPixels, false).width, metrics);
        }
        if (width > ClientSize(layout_, dpi_).width) Report("the menu bar is wider than the window");
    }

    const WindowLayout& layout_;
    const int dpi_;
    const CaptionMeasure& measure_;
    const std::vector<PlacedControl> placed_, base_;
    std::vector<std::string> problems_;
};

}  // namespace

std::vector<std::string> LayoutProblems(const WindowLayout& layout, int dpi, const CaptionMeasure& measure) {
    return Checker(layout, dpi, measure).Run();
}

}  // namespace corvane::ui
