// Pictures of the screen for the demo: a part of the screen written as a 24-bit BMP file.
#include "screenshot.h"

#include <cstdio>
#include <vector>

namespace e2e {

namespace {

// Rows of a 24-bit bitmap are padded to four bytes.
int RowBytes(int width) { return (width * 3 + 3) & ~3; }

// The caller passes rows already bottom-up and padded to four bytes, since they go to disk exactly
// as given, right behind the two headers.
bool WriteBmp(const std::wstring& path, int width, int height, const std::vector<unsigned char>& pixels) {
  BITMAPFILEHEADER file{};
  BITMAPINFOHEADER info{};
  info.biSize = sizeof info;
  info.biWidth = width;
  info.biHeight = height;
  info.biPlanes = 1;
  info.biBitCount = 24;
  info.biCompression = BI_RGB;
  file.bfType = 0x4D42;  // "BM"
  // For a 2 by 2 picture the headers take 14 + 40 = 54 bytes and the pixels 2 rows of 8, so the
  // file size comes to 70.
  file.bfOffBits = sizeof file + sizeof info;
  file.bfSize = file.bfOffBits + static_cast<DWORD>(pixels.size());
  FILE* out = _wfopen(path.c_str(), L"wb");
  if (!out) return false;
  const bool written = std::fwrite(&file, sizeof file, 1, out) == 1 && std::fwrite(&info, sizeof info, 1, out) == 1 &&
                       std::fwrite(pixels.data(), 1, pixels.size(), out) == pixels.size();
  // fclose runs first so that the file is closed even after a failed write, and its result counts
  // because buffered bytes may reach the disk only then.
  return std::fclose(out) == 0 && written;
}

}  // namespace

bool SaveScreenshot(const std::wstring& path, const RECT& area) {
  const int width = area.right - area.left, height = area.bottom - area.top;
  if (width <= 0 || height <= 0) return false;
  HDC screen = GetDC(nullptr);
  HDC memory = CreateCompatibleDC(screen);
  // Made from the screen's DC: a fresh memory DC holds a monochrome bitmap, and one compatible
  // with it would lose the colours.
  HBITMAP bitmap = CreateCompatibleBitmap(screen, width, height);
  const HGDIOBJ old = SelectObject(memory, bitmap);
  BitBlt(memory, 0, 0, width, height, screen, area.left, area.top, SRCCOPY);
  // GetDIBits requires that the bitmap is not selected into a DC, so it is taken out before the
  // read.
  SelectObject(memory, old);
  BITMAPINFO info{};
  info.bmiHeader.biSize = sizeof info.bmiHeader;
  info.bmiHeader.biWidth = width;
  info.bmiHeader.biHeight = height;  // bottom-up, as a BMP file stores it
  info.bmiHeader.biPlanes = 1;
  info.bmiHeader.biBitCount = 24;
  info.bmiHeader.biCompression = BI_RGB;
  std::vector<unsigned char> pixels(static_cast<std::size_t>(RowBytes(width)) * height);
  // GetDIBits returns the number of rows it copied; anything short of the full height counts as a
  // failure, and no file is written.
  const bool read = GetDIBits(memory, bitmap, 0, height, pixels.data(), &info, DIB_RGB_COLORS) == height;
  DeleteObject(bitmap);
  DeleteDC(memory);
  ReleaseDC(nullptr, screen);
  return read && WriteBmp(path, width, height, pixels);
}

bool SaveScreenshotOf(const std::wstring& path, HWND window) {
  RECT area{0, 0, GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN)};
  if (window && !GetWindowRect(window, &area)) return false;
  return SaveScreenshot(path, area);
}

}  // namespace e2e
