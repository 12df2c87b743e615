// Widths of a view's rows, tabs included; the font's own widths come through a small interface, so
// that the view's logic runs with any measure, a fixed-width one in tests.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "ui/text_rows.h"

namespace corvane::ui {

class RowMeasure {
public:
    virtual ~RowMeasure() = default;

    virtual int LineHeight() const = 0;
    virtual int CharWidth() const = 0;  // the font's average character, for tab stops and sideways scrolling

    // The width of a row; tabs go to the next stop of eight average characters, as in the edit control.
    int Width(std::u16string_view row) const;
    // The widest of rows [first, first + count), as Width() measures each; rows without tabs are
    // measured together, a few calls for thousands of rows.
    int Widest(const TextRows& text, std::size_t first, std::size_t count) const;
    // The x of every boundary between characters of a row, from 0 before the first to the row's width.
    std::vector<int> Edges(std::u16string_view row) const;
    // The same in place of what `edges` held, for a painter that keeps one vector for all its rows.
    void Edges(std::u16string_view row, std::vector<int>& edges) const;

protected:
    // Text without tabs.
    virtual int RunWidth(std::u16string_view run) const = 0;
    // The x after each character of the run, from the run's start, into run.size() places.
    virtual void RunEdges(std::u16string_view run, int* after) const = 0;

private:
    int NextTabStop(int x) const;
};

// The boundary of `edges` nearest to x.
std::size_t NearestEdge(const std::vector<int>& edges, int x);
// The character whose cell holds x, the first or last one for an x outside the row.
std::size_t CharUnder(const std::vector<int>& edges, int x);

}  // namespace corvane::ui
