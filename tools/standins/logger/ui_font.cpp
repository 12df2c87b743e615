// Gives every control the same readable font; the system default is small and bitmap-based.
#include "ui_font.h"

namespace standin_logger {
namespace {

HFONT UiFont() {
  static const HFONT font = CreateFontW(-15, 0, 0, 0, FW_NORMAL, FALSE, FALSE, FALSE, DEFAULT_CHARSET,
                                        OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, CLEARTYPE_QUALITY,
                                        DEFAULT_PITCH | FF_SWISS, L"Tahoma");
  return font;
}

BOOL CALLBACK SetFontOn(HWND child, LPARAM font) {
  SendMessageW(child, WM_SETFONT, static_cast<WPARAM>(font), FALSE);
  return TRUE;
}

}  // namespace

void ApplyUiFont(HWND topLevel) {
  if (topLevel == nullptr) return;
  EnumChildWindows(topLevel, SetFontOn, reinterpret_cast<LPARAM>(UiFont()));
  InvalidateRect(topLevel, nullptr, TRUE);
}

}  // namespace standin_logger
