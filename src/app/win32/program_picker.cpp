// The settings window's file picker for a decoder program.
#include "app/win32/program_picker.h"

#include <commdlg.h>

#include <vector>

#include "platform/win32/wide.h"

namespace corvane::win32 {

namespace {

constexpr wchar_t kStartFolder[] = L"C:\\";

}  // namespace

std::optional<std::u16string> PickProgram(HWND owner) {
    // Since Windows 7 the picker ignores lpstrInitialDir once the program has used it and opens the
    // folder chosen last; a folder in the file-name buffer is still honoured every time.
    std::vector<wchar_t> file(32768, L'\0');
    std::copy(std::begin(kStartFolder), std::end(kStartFolder), file.begin());
    OPENFILENAMEW dialog{};
    dialog.lStructSize = sizeof(dialog);
    dialog.hwndOwner = owner;
    dialog.lpstrFilter = L"exe\0*.exe\0";
    dialog.lpstrFile = file.data();
    dialog.nMaxFile = static_cast<DWORD>(file.size());
    dialog.lpstrInitialDir = kStartFolder;
    dialog.Flags = OFN_EXPLORER | OFN_HIDEREADONLY | OFN_ENABLESIZING;
    if (!GetOpenFileNameW(&dialog)) return std::nullopt;
    return FromWide(file.data());
}

}  // namespace corvane::win32
