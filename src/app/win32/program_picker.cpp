// The settings window's file pickers: for a decoder program, and for the check file.
#include "app/win32/program_picker.h"

#include <commdlg.h>

#include <vector>

#include "app/path_text.h"
#include "platform/win32/wide.h"

namespace corvane::win32 {

namespace {

constexpr wchar_t kProgramFolder[] = L"C:\\";
constexpr wchar_t kProgramFilter[] = L"exe\0*.exe\0";
constexpr wchar_t kCheckFileFilter[] = L"Check files (*.scp)\0*.scp\0All files (*.*)\0*.*\0";

bool IsFolder(const std::wstring& path) {
    const DWORD attributes = GetFileAttributesW(path.c_str());
    return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY);
}

// `folder` ends with its separator.
std::optional<std::u16string> PickFile(HWND owner, const wchar_t* filter, const std::wstring& folder) {
    // Since Windows 7 the picker ignores lpstrInitialDir once the program has used it and opens the
    // folder chosen last; a folder in the file-name buffer is still honoured every time.
    std::vector<wchar_t> file(32768, L'\0');
    std::copy(folder.begin(), folder.end(), file.begin());
    OPENFILENAMEW dialog{};
    dialog.lStructSize = sizeof(dialog);
    dialog.hwndOwner = owner;
    dialog.lpstrFilter = filter;
    dialog.lpstrFile = file.data();
    dialog.nMaxFile = static_cast<DWORD>(file.size());
    dialog.lpstrInitialDir = folder.c_str();
    dialog.Flags = OFN_EXPLORER | OFN_HIDEREADONLY | OFN_ENABLESIZING;
    if (!GetOpenFileNameW(&dialog)) return std::nullopt;
    return FromWide(file.data());
}

}  // namespace

std::optional<std::u16string> PickProgram(HWND owner) { return PickFile(owner, kProgramFilter, kProgramFolder); }

std::optional<std::u16string> PickCheckFile(HWND owner, std::u16string_view current, std::u16string_view otherwise) {
    std::wstring folder = ToWide(app::path::FolderPart(current));
    if (folder.empty() || !IsFolder(folder)) folder = ToWide(otherwise);
    if (!folder.empty() && folder.back() != L'\\') folder += L'\\';
    return PickFile(owner, kCheckFileFilter, folder);
}

}  // namespace corvane::win32
