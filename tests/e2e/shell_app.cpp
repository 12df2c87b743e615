// Corvane started from a folder the test prepares first (a settings file, or a folder in its place).
#include "shell_app.h"

#include <filesystem>
#include <fstream>
#include <iterator>

#include "message_box.h"
#include "user_input.h"
#include "wait.h"
#include "window_lookup.h"

namespace e2e {
// Prepares the files beside Corvane, and reads back what a test checks afterwards: window
// positions, the settings file and message boxes. The preparing methods matter only before the
// program starts, and each reports failure through its result. The settings file is read in two
// ways, single values through the profile functions and section names from the raw bytes. A
// message box's icon is recognised by drawing the system icons in this process and comparing them
// pixel by pixel with the screen, so the box has to be visible on top while that runs.
bool ShellCorvane::WriteIni(const std::string& text) const {
  std::ofstream out(std::filesystem::path(IniPath()), std::ios::binary);
  out << text;
  return static_cast<bool>(out);
}

// Fails if anything already has that name, so it can't follow a WriteIni in the same folder.
bool ShellCorvane::MakeIniAFolder() const { return CreateDirectoryW(IniPath().c_str(), nullptr) != FALSE; }

// Replaces a file that already has the name; an empty result means the copy failed.
std::wstring ShellCorvane::CopyInAs(const std::wstring& file, const std::wstring& name) const {
  const std::wstring target = Folder() + L"\\" + name;
  return CopyFileW(file.c_str(), target.c_str(), FALSE) ? target : std::wstring();
}

// Stays {0, 0} when the window no longer exists.
POINT TopLeftOf(HWND window) {
  RECT r{};
  GetWindowRect(window, &r);
  return {r.left, r.top};
}

// Gives kMissing when the section or the key is absent. The path has to be a full one, because the
// profile functions look for a bare file name in the Windows folder.
std::wstring IniValue(const std::wstring& iniPath, const wchar_t* section, const wchar_t* key) {
  wchar_t value[2048] = {};
  GetPrivateProfileStringW(section, key, kMissing.c_str(), value, 2048, iniPath.c_str());
  return value;
}

// Lists names in file order, duplicates included; a file that can't be opened gives an empty list.
std::vector<std::wstring> IniSections(const std::wstring& iniPath) {
  std::ifstream in(std::filesystem::path(iniPath), std::ios::binary);
  const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  std::wstring text;
  // The profile functions may keep a file in UTF-16 (with its byte-order mark) or in ANSI.
  if (bytes.size() >= 2 && static_cast<unsigned char>(bytes[0]) == 0xFF &&
      static_cast<unsigned char>(bytes[1]) == 0xFE) {
    // Starts behind the byte-order mark and joins each pair low byte first: 5B 00 becomes '['. An
    // odd last byte is ignored.
    for (size_t i = 2; i + 1 < bytes.size(); i += 2) {
      text += static_cast<wchar_t>(static_cast<unsigned char>(bytes[i]) |
                                   (static_cast<unsigned char>(bytes[i + 1]) << 8));
    }
  } else {
    // Through unsigned char, so that a byte such as 0xE9 becomes 0x00E9 and is not sign-extended.
    for (char c : bytes) text += static_cast<wchar_t>(static_cast<unsigned char>(c));
  }
  std::vector<std::wstring> sections;
  size_t start = 0;
  // A last line without a newline is still read: end becomes text.size(), and start then passes it
  // and ends the loop.
  while (start <= text.size()) {
    size_t end = text.find(L'\n', start);
    if (end == std::wstring::npos) end = text.size();
    std::wstring line = text.substr(start, end - start);
    const size_t first = line.find_first_not_of(L" \t");
    const size_t close = line.find(L']');
    // As '[' is the first non-blank character, a ']' can only come after it, so the length below
    // can't go negative. "[Main]\r" has first 0 and close 5, which gives "Main" and drops the
    // '\r'.
    if (first != std::wstring::npos && line[first] == L'[' && close != std::wstring::npos) {
      sections.push_back(line.substr(first + 1, close - first - 1));
    }
    start = end + 1;
  }
  return sections;
}

namespace {

struct IconSearch {
  HWND found = nullptr;
};

// Returning FALSE stops the enumeration, so the first visible static control that really holds an
// icon is the one reported through param.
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
  // The negative height makes the rows run top first, so the pixel at (x, y) is element y * width
  // + x.
  info.bmiHeader.biHeight = -height;
  info.bmiHeader.biPlanes = 1;
  info.bmiHeader.biBitCount = 32;
  info.bmiHeader.biCompression = BI_RGB;
  void* bits = nullptr;
  HDC memory = CreateCompatibleDC(source);
  HBITMAP bitmap = CreateDIBSection(memory, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
  HGDIOBJ old = SelectObject(memory, bitmap);
  BitBlt(memory, 0, 0, width, height, source, x, y, SRCCOPY);
  // GDI may batch its drawing; without the flush the bits could be read before BitBlt has filled
  // them.
  GdiFlush();
  const auto* first = static_cast<const DWORD*>(bits);
  // Copied out now, because the bits belong to the bitmap and go with it below.
  std::vector<DWORD> pixels(first, first + static_cast<size_t>(width) * height);
  SelectObject(memory, old);
  DeleteObject(bitmap);
  DeleteDC(memory);
  // The fourth byte carries no colour and may differ between two sources, which would spoil an
  // exact comparison.
  for (auto& p : pixels) p &= 0x00FFFFFF;
  return pixels;
}

// The icon as our own process draws it over the given background colour.
std::vector<DWORD> Rendered(HICON icon, int width, int height, DWORD background) {
  HDC screen = GetDC(nullptr);
  HDC memory = CreateCompatibleDC(screen);
  HBITMAP bitmap = CreateCompatibleBitmap(screen, width, height);
  HGDIOBJ old = SelectObject(memory, bitmap);
  // RGB() puts red in the lowest byte while background has it in the third, so the channels are
  // picked out one by one: 0x00F0E0D0 becomes the COLORREF 0x00D0E0F0.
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

// None means that no icon is shown at all; Unrecognised means that one is there but resembles no
// candidate closely enough.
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
  // For a 32 by 32 icon, 1024 pixels, the final test needs 922 matches: 9220 reaches 9216, while
  // 921 gives only 9210.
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

// Each poll overwrites box, so it is null if the wait runs out.
HWND WaitForMessageBox(DWORD processId, const wchar_t* title) {
  HWND box = nullptr;
  WaitUntil([&] { return (box = FindMessageBox(processId, title)) != nullptr; });
  return box;
}

// Meant for messages and plain ASCII text: line ends become visible escapes, and a character from
// 128 up, such as U+0428, turns into '?' and can't be recovered.
std::string Printable(const std::wstring& text) {
  std::string out;
  for (wchar_t c : text) {
    if (c == L'\r') out += "\\r";
    else if (c == L'\n') out += "\\n";
    else out += c < 128 ? static_cast<char>(c) : '?';
  }
  return out;
}

}  // namespace e2e
