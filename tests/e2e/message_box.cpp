// Message boxes of a program under test: finding one by its title, reading it, answering it.
#include "message_box.h"

#include <vector>

#include "user_input.h"
#include "wait.h"
#include "window_lookup.h"

namespace e2e {
namespace {

BOOL CALLBACK CollectStaticText(HWND window, LPARAM param) {
  wchar_t name[32] = {};
  GetClassNameW(window, name, 32);
  if (lstrcmpiW(name, L"Static") == 0) {
    const std::wstring text = ReadText(window);
    if (!text.empty()) {
      auto& all = *reinterpret_cast<std::wstring*>(param);
      if (!all.empty()) all += L"\n";
      all += text;
    }
  }
  return TRUE;
}

}  // namespace

HWND FindMessageBox(DWORD processId, const wchar_t* title) {
  for (HWND box : VisibleTopWindows(L"#32770", processId)) {
    if (ReadText(box) == title) return box;
  }
  return nullptr;
}

std::wstring MessageBoxText(HWND box) {
  std::wstring all;
  EnumChildWindows(box, CollectStaticText, reinterpret_cast<LPARAM>(&all));
  return all;
}

namespace {

// A user answers once the box is in front with its button focused; input that comes while Wine is
// still activating the box can be lost.
void WaitUntilReady(HWND box, HWND button) {
  WaitUntil([&] {
    if (GetForegroundWindow() == box && FocusedWindowOf(box) == button) return true;
    BringToFront(box);
    return false;
  });
}

}  // namespace

bool PressButton(HWND box, int buttonId) {
  HWND button = GetDlgItem(box, buttonId);
  // As for a field, a click that Wine dropped is made again.
  for (int attempt = 0; attempt < 3 && IsWindow(box); ++attempt) {
    WaitUntilReady(box, button);
    if (!Click(button)) return !IsWindow(box);
    if (WaitUntil([&] { return !IsWindow(box); }, std::chrono::seconds(3))) return true;
  }
  return !IsWindow(box);
}

bool PressEnterOn(HWND box) {
  WaitUntilReady(box, GetDlgItem(box, IDOK));
  PressKey(VK_RETURN);
  return WaitUntil([&] { return !IsWindow(box); });
}

namespace {

struct IconSearch {
  HWND found = nullptr;
};

BOOL CALLBACK FindShownIcon(HWND window, LPARAM param) {
  wchar_t name[32] = {};
  GetClassNameW(window, name, 32);
  const LONG style = GetWindowLongW(window, GWL_STYLE);
  if (lstrcmpiW(name, L"Static") == 0 && (style & SS_TYPEMASK) == SS_ICON && IsWindowVisible(window) &&
      SendMessageW(window, STM_GETICON, 0, 0) != 0) {
    reinterpret_cast<IconSearch*>(param)->found = window;
    return FALSE;
  }
  return TRUE;
}

// The pixels of a screen rectangle, top row first, as 0x00RRGGBB.
std::vector<DWORD> Pixels(HDC source, int x, int y, int width, int height) {
  BITMAPINFO info{};
  info.bmiHeader.biSize = sizeof info.bmiHeader;
  info.bmiHeader.biWidth = width;
  info.bmiHeader.biHeight = -height;
  info.bmiHeader.biPlanes = 1;
  info.bmiHeader.biBitCount = 32;
  info.bmiHeader.biCompression = BI_RGB;
  void* bits = nullptr;
  HDC memory = CreateCompatibleDC(source);
  HBITMAP bitmap = CreateDIBSection(memory, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
  HGDIOBJ old = SelectObject(memory, bitmap);
  BitBlt(memory, 0, 0, width, height, source, x, y, SRCCOPY);
  GdiFlush();
  const auto* first = static_cast<const DWORD*>(bits);
  std::vector<DWORD> pixels(first, first + static_cast<size_t>(width) * height);
  SelectObject(memory, old);
  DeleteObject(bitmap);
  DeleteDC(memory);
  for (auto& p : pixels) p &= 0x00FFFFFF;
  return pixels;
}

// The icon as our own process draws it over the given background colour.
std::vector<DWORD> Rendered(HICON icon, int width, int height, DWORD background) {
  HDC screen = GetDC(nullptr);
  HDC memory = CreateCompatibleDC(screen);
  HBITMAP bitmap = CreateCompatibleBitmap(screen, width, height);
  HGDIOBJ old = SelectObject(memory, bitmap);
  HBRUSH brush = CreateSolidBrush(RGB((background >> 16) & 0xFF, (background >> 8) & 0xFF, background & 0xFF));
  RECT all{0, 0, width, height};
  FillRect(memory, &all, brush);
  DeleteObject(brush);
  DrawIconEx(memory, 0, 0, icon, width, height, 0, nullptr, DI_NORMAL);
  std::vector<DWORD> pixels = Pixels(memory, 0, 0, width, height);
  SelectObject(memory, old);
  DeleteObject(bitmap);
  DeleteDC(memory);
  ReleaseDC(nullptr, screen);
  return pixels;
}

}  // namespace

BoxIcon IconOf(HWND box) {
  IconSearch search;
  EnumChildWindows(box, FindShownIcon, reinterpret_cast<LPARAM>(&search));
  if (!search.found) return BoxIcon::None;
  // Another process's icon handle means nothing here, so the icon is compared as the user sees it.
  BringToFront(box);
  RECT r{};
  GetWindowRect(search.found, &r);
  const int width = r.right - r.left, height = r.bottom - r.top;
  if (width <= 0 || height <= 0) return BoxIcon::Unrecognised;
  HDC screen = GetDC(nullptr);
  const std::vector<DWORD> shown = Pixels(screen, r.left, r.top, width, height);
  ReleaseDC(nullptr, screen);
  const struct {
    BoxIcon kind;
    const wchar_t* id;
  } candidates[] = {{BoxIcon::Error, IDI_HAND},
                    {BoxIcon::Warning, IDI_EXCLAMATION},
                    {BoxIcon::Information, IDI_ASTERISK},
                    {BoxIcon::Question, IDI_QUESTION}};
  BoxIcon best = BoxIcon::Unrecognised;
  size_t bestMatches = 0;
  for (const auto& candidate : candidates) {
    // The icon's corner is transparent, so the shown corner pixel is the background it was drawn on.
    const std::vector<DWORD> drawn = Rendered(LoadIconW(nullptr, candidate.id), width, height, shown.front());
    size_t matches = 0;
    for (size_t i = 0; i < shown.size(); ++i) matches += shown[i] == drawn[i];
    if (matches > bestMatches) {
      bestMatches = matches;
      best = candidate.kind;
    }
  }
  // Nearly every pixel must agree; a background alone would match only where the icon is transparent.
  return bestMatches * 10 >= shown.size() * 9 ? best : BoxIcon::Unrecognised;
}

const char* IconName(BoxIcon icon) {
  switch (icon) {
    case BoxIcon::None: return "no icon";
    case BoxIcon::Error: return "error icon";
    case BoxIcon::Warning: return "warning icon";
    case BoxIcon::Information: return "information icon";
    case BoxIcon::Question: return "question icon";
    default: return "an icon not recognised";
  }
}

HWND WaitForMessageBox(DWORD processId, const wchar_t* title) {
  HWND box = nullptr;
  WaitUntil([&] { return (box = FindMessageBox(processId, title)) != nullptr; });
  return box;
}

}  // namespace e2e
