// The settings file through the real profile functions, in a folder of its own.
#include <gtest/gtest.h>
#include <windows.h>

#include <fstream>
#include <sstream>
#include <string>

#include "app/app_error.h"
#include "app/form_settings.h"
#include "fakes/fake_form_window.h"
#include "platform/win32/wide.h"
#include "platform/win32/win32_profile.h"

namespace corvane {
namespace {

// The executable "lives" in the test's folder, so the settings file lands there.
class FolderModulePath : public platform::ModulePath {
public:
    explicit FolderModulePath(std::u16string folder) : folder_(std::move(folder)) {}
    // The settings file takes its folder and base name from this path, so corvane.exe here leads
    // to the corvane.ini that SetUp names; the size argument plays no part.
    std::u16string ExecutablePath(std::size_t) override { return folder_ + u"\\corvane.exe"; }

private:
    std::u16string folder_;
};

class SettingsProfileSeamTest : public ::testing::Test {
protected:
    void SetUp() override {
        wchar_t temp[MAX_PATH]{};
        GetTempPathW(MAX_PATH, temp);
        // GetTempPathW ends its result with a backslash, so none is added. The process id keeps
        // two runs at the same time apart, the tick count one test from the next.
        folder = std::wstring(temp) + L"corvane-seam-" + std::to_wstring(GetCurrentProcessId()) + L"-" +
                 std::to_wstring(GetTickCount64());
        CreateDirectoryW(folder.c_str(), nullptr);
        iniPath = folder + L"\\corvane.ini";
    }
    void TearDown() override {
        DeleteFileW(iniPath.c_str());
        // RefusedWriteRaisesWithTheFullPath puts a folder at this path, the other tests at most a
        // file, so one of the two calls fails without harm. Both come before the outer folder
        // goes, since RemoveDirectoryW takes only an empty one.
        RemoveDirectoryW(iniPath.c_str());
        RemoveDirectoryW(folder.c_str());
    }
    enum class Access { Created, Closed };
    void Run(app::SettingsForm form, Access access) {
        FolderModulePath module(win32::FromWide(folder));
        // Built anew for each run, so only the file and the fake window carry values from one run
        // to the next.
        app::FormSettings settings(profile, module, form, &window);
        if (access == Access::Created) settings.FormCreate(window);
        else settings.FormClose(window);
    }
    template <typename T>
    T Control(app::SettingPlace place) const {
        // A place never stored or one holding another type throws, which fails the test instead of
        // passing as a default.
        return std::get<T>(window.values.at(place));
    }
    void WriteFile(const std::string& text) {
        // The temporary stream closes at the end of this statement, so the text is on disk before
        // a Run reads it; binary mode keeps each CR LF as given.
        std::ofstream(std::string(iniPath.begin(), iniPath.end()), std::ios::binary) << text;
    }
    std::string FileText() {
        std::ifstream in(std::string(iniPath.begin(), iniPath.end()), std::ios::binary);
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }

    std::wstring folder, iniPath;
    win32::Win32Profile profile;
    fakes::FakeFormWindow window;
};

TEST_F(SettingsProfileSeamTest, FirstStartReadsDefaultsAndCreatesNoFile) {
    Run(app::SettingsForm::Main, Access::Created);
    EXPECT_EQ(window.at.top, 100);
    EXPECT_EQ(Control<bool>(app::SettingPlace::CbHide), false);
    EXPECT_EQ(Control<std::u16string>(app::SettingPlace::MrpPath), u"");
    EXPECT_EQ(GetFileAttributesW(iniPath.c_str()), INVALID_FILE_ATTRIBUTES);
}

TEST_F(SettingsProfileSeamTest, MainCloseWritesOnlyItsSection) {
    // Left comes first, then top.
    window.at = {32, -1200};
    window.values = {{app::SettingPlace::CbHide, true}};
    Run(app::SettingsForm::Main, Access::Closed);
    const std::string text = FileText();
    EXPECT_NE(text.find("[Main]"), std::string::npos) << text;
    EXPECT_NE(text.find("Top=-1200"), std::string::npos) << text;
    EXPECT_NE(text.find("Left=32"), std::string::npos) << text;
    EXPECT_NE(text.find("Hide=1"), std::string::npos) << text;
    // Main reads MRP from this section at its start, yet its close leaves the section unwritten.
    EXPECT_EQ(text.find("[Settings]"), std::string::npos) << text;
    EXPECT_EQ(text.find("[RxWindow]"), std::string::npos) << text;
}

TEST_F(SettingsProfileSeamTest, HandWrittenValuesReadAsTheEncodingsSay) {
    struct Case {
        const char* top;
        std::int32_t expected;
    };
    // Both hex prefixes give 2 * 16 = 32. "20px" falls back to the default 100, not to its leading
    // 20, as the empty value does.
    const Case cases[] = {{"0x20", 32}, {"$20", 32}, {"20px", 100}, {"-1200", -1200}, {" 42", 42}, {"", 100}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.top);
        WriteFile(std::string("[Main]\r\nTop=") + c.top + "\r\nHide=2\r\n[Settings]\r\nMRP=C:\\Radio\\MRP40.exe\r\n");
        Run(app::SettingsForm::Main, Access::Created);
        EXPECT_EQ(window.at.top, c.expected);
        EXPECT_EQ(Control<bool>(app::SettingPlace::CbHide), true);
        EXPECT_EQ(Control<std::u16string>(app::SettingPlace::MrpPath), u"C:\\Radio\\MRP40.exe");
    }
    // The loop left Hide true in the window, so the false below must come from this read.
    WriteFile("[Main]\r\nHide=true\r\n");
    Run(app::SettingsForm::Main, Access::Created);
    EXPECT_EQ(Control<bool>(app::SettingPlace::CbHide), false);
}

TEST_F(SettingsProfileSeamTest, RefusedWriteRaisesWithTheFullPath) {
    // A folder where the file should be: the system refuses every write, even to an administrator.
    CreateDirectoryW(iniPath.c_str(), nullptr);
    window.at = {2, 1};
    try {
        Run(app::SettingsForm::Rx, Access::Closed);
        // Reached only when Run returns without throwing.
        FAIL() << "a refused write must raise";
    } catch (const app::AppError& error) {
        EXPECT_EQ(error.Message(), u"Unable to write to " + win32::FromWide(iniPath));
    }
}

}  // namespace
}  // namespace corvane
