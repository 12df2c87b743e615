// Launching the decoders: the missing-file box, the shell call, a refused launch, and path text rules.
#include <gtest/gtest.h>

#include "app/app_error.h"
#include "app/error_report.h"
#include "app/path_text.h"
#include "app/program_launcher.h"
#include "fakes/fake_profile.h"
#include "fakes/fake_shell.h"

namespace corvane {
namespace {

// Checks the text helpers and the launch path behind starting a decoder. RunProgramInItsFolder
// shows a box and returns false when the file is missing; otherwise it launches the file in the
// folder cut from its path and raises AppError if the launch is refused. One fake shell plays both
// roles the function asks for, so the tests read its boxes and launches afterwards. Narrow keeps
// one byte of each UTF-16 unit, enough for the ASCII texts printed when a row fails.
std::string Narrow(const std::u16string& s) { return std::string(s.begin(), s.end()); }

// The separator stays when it marks a root, because on Windows "C:" alone means the current folder
// of that drive: "C:\MRP40.exe" gives "C:\", while "C:\Radio\MRP40.exe" gives "C:\Radio". A drive
// colon also ends the folder part.
TEST(FolderPart, CutsAtTheLastSeparatorAndKeepsARoot) {
    const std::pair<std::u16string, std::u16string> cases[] = {
        {u"C:\\Radio\\MRP40.exe", u"C:\\Radio"},
        {u"C:\\MRP40.exe", u"C:\\"},
        {u"C:MRP40.exe", u"C:"},
        {u"MRP40.exe", u""},
        {u"", u""},
        {u"\\\\server\\share\\x.exe", u"\\\\server\\share"},
        {u"\\x.exe", u"\\"},
    };
    for (const auto& [path, folder] : cases) EXPECT_EQ(app::path::FolderPart(path), folder) << Narrow(path);
}

// The file name is cut at its first dot, so "Corvane.Test.exe" gives "Corvane", and the dot in the
// folder "a.b" does not count. An upper-case name keeps only its first capital, but a lower-case
// first letter is not raised.
TEST(ErrorReport, TitleFromTheExecutableName) {
    const std::pair<std::u16string, std::u16string> cases[] = {
        {u"C:\\Radio\\corvane.exe", u"corvane"},
        {u"C:\\Radio\\CORVANE.EXE", u"Corvane"},
        {u"Z:\\a.b\\Corvane.Test.exe", u"Corvane"},
        {u"noext", u"noext"},
    };
    for (const auto& [exe, title] : cases) EXPECT_EQ(app::ApplicationTitle(exe), title) << Narrow(exe);
}

// The last character is compared by its code with the full stop, 0x2E: the digit 7 (0x37) lies
// above and gets a stop, while a comma (0x2C) and a bang (0x21) lie below and do not.
TEST(ErrorReport, FullStopOnlyAfterCharactersAboveIt) {
    const std::pair<std::u16string, std::u16string> cases[] = {
        {u"Unable to write to C:\\x\\corvane.ini", u"Unable to write to C:\\x\\corvane.ini."},
        {u"Ends with a stop.", u"Ends with a stop."},
        {u"Ends with a comma,", u"Ends with a comma,"},
        {u"Ends with a bang!", u"Ends with a bang!"},
        {u"Ends with a digit 7", u"Ends with a digit 7."},
        {u"", u""},
    };
    for (const auto& [message, shown] : cases) EXPECT_EQ(app::ErrorReportText(message), shown) << Narrow(message);
}

// Line ends, blanks and stops are all taken off the end, however they are mixed, as in ". . \r\n";
// ErrorReportText can then add a single stop. Code 0 gives a fixed sentence and the system message
// is ignored.
TEST(ErrorReport, SystemErrorTextTrimsTheSystemMessage) {
    EXPECT_EQ(app::SystemErrorText(193, u"%1 is not a valid Win32 application.\r\n"),
              u"System Error.  Code: 193.\r\n%1 is not a valid Win32 application");
    EXPECT_EQ(app::SystemErrorText(1223, u"The operation was canceled by the user. . \r\n"),
              u"System Error.  Code: 1223.\r\nThe operation was canceled by the user");
    EXPECT_EQ(app::SystemErrorText(0, u"whatever"), u"A call to an OS function failed");
}

// The box's modal loop keeps the timers running: ticks that fail while the report is open add no
// box, and once it is closed the next failure is reported again.
TEST(ErrorReport, AFailureWhileTheReportIsOpenIsDropped) {
    fakes::FakeShell shell;
    fakes::FakeModulePath module{u"C:\\Radio\\corvane.exe"};
    int failedTicks = 0;
    // The fake runs this while the first box is open, so these three calls are nested inside the
    // first ShowErrorReport, as timer ticks are under a modal box.
    shell.whileOpen = [&] {
        for (; failedTicks < 3; ++failedTicks) app::ShowErrorReport(shell, module, u"The tick failed");
    };
    app::ShowErrorReport(shell, module, u"The first failure");
    EXPECT_EQ(failedTicks, 3);
    ASSERT_EQ(shell.boxes.size(), 1u);
    EXPECT_EQ(shell.boxes[0].text, u"The first failure.");

    // With no nested calls left, a second box proves that closing the first one let reports
    // through again.
    shell.whileOpen = {};
    app::ShowErrorReport(shell, module, u"A later failure");
    ASSERT_EQ(shell.boxes.size(), 2u);
    EXPECT_EQ(shell.boxes[1].text, u"A later failure.");
    EXPECT_EQ(shell.boxes[1].caption, u"corvane");
    EXPECT_EQ(shell.boxes[1].icon, platform::BoxIcon::Error);
}

class RunProgramTest : public ::testing::Test {
protected:
    fakes::FakeShell shell;
};

TEST_F(RunProgramTest, MissingFileShowsItsBoxAndLaunchesNothing) {
    // An empty path counts as a missing file too, and its box text ends right after the line
    // break.
    for (const std::u16string path : {u"C:\\Radio\\MRP40.exe", u""}) {
        shell.boxes.clear();
        EXPECT_FALSE(app::RunProgramInItsFolder(shell, shell, path));
        ASSERT_EQ(shell.boxes.size(), 1u);
        EXPECT_EQ(shell.boxes[0].text, u"Can not find file to run:\r\n" + path);
        EXPECT_EQ(shell.boxes[0].caption, u"Error!");
        EXPECT_EQ(shell.boxes[0].icon, platform::BoxIcon::None);
    }
    EXPECT_TRUE(shell.launches.empty());
}

TEST_F(RunProgramTest, ExistingFileIsOpenedInItsFolderWithNoParameters) {
    shell.files.insert(u"C:\\MRP40.exe");
    EXPECT_TRUE(app::RunProgramInItsFolder(shell, shell, u"C:\\MRP40.exe"));
    ASSERT_EQ(shell.launches.size(), 1u);
    EXPECT_EQ(shell.launches[0].file, u"C:\\MRP40.exe");
    EXPECT_EQ(shell.launches[0].parameters, u"");
    // A file in the root shows that the kept backslash reaches the launch.
    EXPECT_EQ(shell.launches[0].directory, u"C:\\");
    EXPECT_TRUE(shell.boxes.empty());
}

TEST_F(RunProgramTest, RefusedLaunchRaisesTheSystemErrorText) {
    shell.files.insert(u"C:\\x.exe");
    shell.refuseWith = 193;
    shell.systemMessage = u"Bad exe format.\r\n";
    try {
        app::RunProgramInItsFolder(shell, shell, u"C:\\x.exe");
        FAIL() << "a refused launch must raise";
    } catch (const app::AppError& error) {
        EXPECT_EQ(error.Message(), u"System Error.  Code: 193.\r\nBad exe format");
    }
    // A refusal with error code 0 must raise as well; the code only picks the wording, not whether
    // there was a failure.
    shell.refuseWith = 0;
    EXPECT_THROW(app::RunProgramInItsFolder(shell, shell, u"C:\\x.exe"), app::AppError);
}

}  // namespace
}  // namespace corvane
