// Corvane's windows as they stand at a DPI, read from the real windows: each control's place and the
// fonts by what they draw.
#include "laid_out.h"

#include <algorithm>

#include "window_lookup.h"

namespace e2e {

namespace {

using corvane::ui::ControlLayout;

// MulDiv rounds to the nearest whole pixel, halves upwards: 13 at 144 DPI is 19.5 and gives 20.
int At(int value, int dpi) { return MulDiv(value, dpi, corvane::ui::kBaseDpi); }

RECT InParent(HWND control) {
  RECT r{};
  GetWindowRect(control, &r);
  // The two corners are mapped as two points, from the screen to the parent's client area, where
  // the layout's boxes are measured.
  MapWindowPoints(nullptr, GetParent(control), reinterpret_cast<POINT*>(&r), 2);
  return r;
}

std::string Show(const RECT& r) {
  return std::to_string(r.left) + "," + std::to_string(r.top) + " " + std::to_string(r.right - r.left) + "x" +
         std::to_string(r.bottom - r.top);
}

SIZE Tahoma(const std::wstring& text, int pixels, bool bold) {
  HDC dc = CreateCompatibleDC(nullptr);
  // A negative height asks for the character height; a positive one would mean the cell height,
  // which includes internal leading.
  HFONT font = CreateFontW(-pixels, 0, 0, 0, bold ? FW_BOLD : FW_NORMAL, FALSE, FALSE, FALSE, DEFAULT_CHARSET,
                           OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, DEFAULT_PITCH | FF_DONTCARE,
                           L"Tahoma");
  const HGDIOBJ old = SelectObject(dc, font);
  SIZE size{};
  GetTextExtentPoint32W(dc, text.c_str(), static_cast<int>(text.size()), &size);
  // The font has to leave the DC before it is deleted.
  SelectObject(dc, old);
  DeleteObject(font);
  DeleteDC(dc);
  return size;
}

}  // namespace

std::vector<std::string> LayoutDifferences(HWND window, const corvane::ui::WindowLayout& layout, int dpi) {
  std::vector<std::string> differences;
  for (const ControlLayout& control : layout.controls) {
    HWND hwnd = FindDescendantById(window, control.id);
    if (!hwnd) {
      differences.push_back(std::string(control.name) + " is missing");
      continue;
    }
    const RECT is = InParent(hwnd);
    // Position and size are scaled apart, then added, so the right edge can differ from a scaled
    // sum: x 13 and width 13 at 144 DPI end at 20 + 20 = 40, while 26 scales to 39. The max below
    // keeps such a rounded edge acceptable when the span's own end rounds lower.
    const RECT expected{At(control.box.x, dpi), At(control.box.y, dpi), At(control.box.x, dpi) + At(control.box.width, dpi),
                        At(control.box.y, dpi) + At(control.box.height, dpi)};
    bool right = EqualRect(&is, &expected);
    if (control.growRight > 0) {
      // Widened for its caption, never narrowed, and only within its span.
      right = is.top == expected.top && is.bottom == expected.bottom && is.right - is.left >= expected.right - expected.left &&
              is.left >= At(control.growLeft, dpi) && is.right <= std::max<LONG>(expected.right, At(control.growRight, dpi));
    }
    if (!right) differences.push_back(std::string(control.name) + " stands at " + Show(is) + ", not " + Show(expected));
  }
  return differences;
}

int TahomaWidth(const std::wstring& text, int pixels, bool bold) { return Tahoma(text, pixels, bold).cx; }

int TahomaHeight(int pixels, bool bold) { return Tahoma(L"Wg", pixels, bold).cy; }

int FieldTextWidth(HWND field, const std::wstring& text) {
  // The bar gives index text.size() a character to stand at, so its left edge marks where the text
  // ends.
  SendMessageW(field, WM_SETTEXT, 0, reinterpret_cast<LPARAM>((text + L"|").c_str()));
  return CharPosition(field, text.size()).x - CharPosition(field, 0).x;
}

int PaneRowHeight(HWND pane) {
  // The second row begins after the two characters of the line break: in "AB\r\nCD" at index 4.
  const std::size_t secondRow = ReadText(pane).find(L"\r\n") + 2;
  return CharPosition(pane, secondRow).y - CharPosition(pane, 0).y;
}

int PaneMargin(HWND pane) { return CharPosition(pane, 0).x; }

SIZE ClientSize(HWND window) {
  RECT r{};
  GetClientRect(window, &r);
  // A client rectangle starts at 0,0, so its right and bottom are the width and height.
  return SIZE{r.right, r.bottom};
}

SIZE WindowSizeForDpi(HWND window, SIZE client, int dpi) {
  RECT r{0, 0, client.cx, client.cy};
  AdjustWindowRectExForDpi(&r, static_cast<DWORD>(GetWindowLongW(window, GWL_STYLE)), GetMenu(window) != nullptr,
                           static_cast<DWORD>(GetWindowLongW(window, GWL_EXSTYLE)), static_cast<UINT>(dpi));
  // The frame pushes left and top below zero, so the size is the difference of the edges.
  return SIZE{r.right - r.left, r.bottom - r.top};
}

}  // namespace e2e
