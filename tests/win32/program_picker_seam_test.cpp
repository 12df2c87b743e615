// The settings window's pickers: a decoder's opens in C:\ every time, also after a file elsewhere was
// chosen; the check file's in the folder of the file set, and offers check files first.
#include <gtest/gtest.h>
#include <windows.h>
#include <commdlg.h>
#include <dlgs.h>

#include <optional>
#include <string>

#include "app/win32/program_picker.h"
#include "e2e/window_lookup.h"

namespace corvane {
namespace {

struct PickerVisit {
    std::wstring folder;        // where the picker stood when it opened
    std::wstring fileNameBox;   // what its file-name box showed
    std::wstring choose;        // typed into the file-name box and confirmed; empty: cancel
    bool seen = false;
    std::wstring fileType;      // the file type it offered first
};

PickerVisit* g_visit = nullptr;

BOOL CALLBACK FindEdit(HWND hwnd, LPARAM found) {
    wchar_t name[16]{};
    GetClassNameW(hwnd, name, 16);
    if (lstrcmpiW(name, L"Edit") != 0) return TRUE;
    *reinterpret_cast<HWND*>(found) = hwnd;
    return FALSE;
}

// The file-name box is an edit, or the edit somewhere inside a combo box, depending on the picker's style.
HWND FileNameBox(HWND picker) {
    if (HWND edit = GetDlgItem(picker, edt1)) return edit;
    HWND edit = nullptr;
    if (HWND combo = GetDlgItem(picker, cmb13)) EnumChildWindows(combo, FindEdit, reinterpret_cast<LPARAM>(&edit));
    return edit;
}

void CALLBACK VisitPicker(HWND, UINT, UINT_PTR timer, DWORD) {
    const auto pickers = e2e::VisibleTopWindows(L"#32770", GetCurrentProcessId());
    HWND picker = pickers.empty() ? nullptr : pickers.front();
    if (!picker || !FileNameBox(picker)) return;
    KillTimer(nullptr, timer);
    wchar_t folder[MAX_PATH]{};
    SendMessageW(picker, CDM_GETFOLDERPATH, MAX_PATH, reinterpret_cast<LPARAM>(folder));
    wchar_t shown[MAX_PATH]{};
    GetWindowTextW(FileNameBox(picker), shown, MAX_PATH);
    g_visit->folder = folder;
    g_visit->fileNameBox = shown;
    g_visit->seen = true;
    wchar_t type[64]{};
    GetWindowTextW(GetDlgItem(picker, cmb1), type, 64);
    g_visit->fileType = type;
    if (g_visit->choose.empty()) {
        PostMessageW(picker, WM_COMMAND, IDCANCEL, 0);
    } else {
        SetWindowTextW(FileNameBox(picker), g_visit->choose.c_str());
        PostMessageW(picker, WM_COMMAND, IDOK, 0);
    }
}

template <typename Pick>
std::optional<std::u16string> Visit(PickerVisit& visit, Pick pick) {
    g_visit = &visit;
    SetTimer(nullptr, 0, 100, VisitPicker);
    return pick();
}

std::optional<std::u16string> Visit(PickerVisit& visit) {
    return Visit(visit, [] { return win32::PickProgram(nullptr); });
}

TEST(ProgramPickerSeam, OpensInTheRootOfCEveryTime) {
    const std::wstring elsewhere = L"C:\\windows\\notepad.exe";
    PickerVisit first{.folder = {}, .fileNameBox = {}, .choose = elsewhere};
    const auto chosen = Visit(first);
    ASSERT_TRUE(first.seen) << "no picker opened";
    EXPECT_EQ(first.folder, L"C:\\");
    EXPECT_EQ(first.fileNameBox, L"") << "the start folder must not show as a file name";
    ASSERT_TRUE(chosen.has_value());
    EXPECT_EQ(std::wstring(chosen->begin(), chosen->end()), elsewhere);

    PickerVisit second{};
    EXPECT_FALSE(Visit(second).has_value()) << "a cancel must leave the field alone";
    ASSERT_TRUE(second.seen);
    EXPECT_EQ(second.folder, L"C:\\") << "the picker went back to the folder chosen last";
}

TEST(ProgramPickerSeam, TheCheckFilePickerOpensWhereTheFileSetIsOrElseInCorvanesFolder) {
    const struct {
        const char16_t* current;
        const wchar_t* folder;
    } cases[] = {
        {u"C:\\windows\\MASTER.SCP", L"C:\\windows"},
        {u"", L"C:\\users"},
        {u"C:\\windows\\system32\\x.scp", L"C:\\windows\\system32"},
        {u"C:\\gone\\MASTER.SCP", L"C:\\users"},  // its folder no longer there
    };
    for (const auto& c : cases) {
        PickerVisit visit{};
        EXPECT_FALSE(Visit(visit, [&] { return win32::PickCheckFile(nullptr, c.current, u"C:\\users"); }).has_value());
        ASSERT_TRUE(visit.seen) << "no picker opened";
        EXPECT_EQ(visit.folder, c.folder);
        EXPECT_EQ(visit.fileNameBox, L"");
        EXPECT_EQ(visit.fileType, L"Check files (*.scp)");
    }
}

}  // namespace
}  // namespace corvane
