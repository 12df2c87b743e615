// Which paths the shell seam counts as a file to start: a folder, or a link to one, never counts.
#include <gtest/gtest.h>
#include <windows.h>

#include <string>

#include "platform/win32/win32_shell.h"

namespace corvane {
namespace {

// The links are made beside this program by the build (a Windows link cannot be made under Wine).
std::u16string LinksFolder() {
    wchar_t path[MAX_PATH]{};
    const DWORD length = GetModuleFileNameW(nullptr, path, MAX_PATH);
    std::wstring folder(path, length);
    folder.resize(folder.find_last_of(L'\\') + 1);
    folder += L"shell_links\\";
    return std::u16string(folder.begin(), folder.end());
}

TEST(ShellSeam, OnlyFilesAndLinksToFilesExist) {
    const struct {
        const char16_t* name;
        bool exists;
    } cases[] = {
        {u"program.exe", true},
        {u"link-to-program.exe", true},
        {u"folder", false},
        {u"folder.exe", false},
        {u"link-to-folder.exe", false},
        {u"dangling-link.exe", false},
        {u"missing.exe", false},
    };
    win32::Win32Shell shell;
    for (const auto& c : cases) {
        const std::u16string path = LinksFolder() + c.name;
        EXPECT_EQ(shell.FileExists(path), c.exists) << std::string(path.begin(), path.end());
    }
}

}  // namespace
}  // namespace corvane
