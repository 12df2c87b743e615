// Corvane started from its own copy in a fresh folder, so that each test begins with no settings file.
#include "corvane_app.h"

#include <filesystem>
#include <fstream>

#include "app/window_ids.h"
#include "check/check_ids.h"
#include "rx/rx_ids.h"
#include "test_paths.h"
#include "text.h"
#include "wait.h"
#include "window_lookup.h"

namespace e2e {
namespace {

namespace cv = corvane::ids;


// Start succeeds only once the main window has a control for each of these IDs; one that never
// appears makes it wait out the whole deadline and fail.
constexpr int kFields[] = {cv::kEdCallHRD, cv::kEdNR1, cv::kEdCallWKD, cv::kEdNR2};

}  // namespace

// Relies on folder_ being declared before exe_. A failed copy leaves exe_ empty, which Start
// reports.
CorvaneApp::CorvaneApp() : exe_(folder_.CopyIn(Paths().corvane)) {}

bool CorvaneApp::Start(int showCommand) {
  if (exe_.empty()) {
    problem_ = "corvane.exe could not be copied into a fresh folder";
    return false;
  }
  if (!process_.Start(exe_, L"", folder_.Path(), showCommand)) {
    problem_ = "corvane.exe could not be started";
    return false;
  }
  // Set before the wait and not cleared on success, so Problem() has meaning only after Start
  // returned false.
  problem_ = "Corvane's main window with its four fields, or its settings, RX and Check windows, did not appear";
  return WaitUntil([&] {
    // Every poll looks all four windows up again, by process ID so that another running Corvane
    // cannot match. main_ comes first because Control searches beneath it.
    main_ = FindTopWindow(Wide(cv::kMainClass), process_.Id());
    settings_ = FindTopWindow(Wide(cv::kSettingsClass), process_.Id());
    rx_ = FindTopWindow(Wide(corvane::rx::ids::kRxWindowClass), process_.Id());
    check_ = FindTopWindow(Wide(corvane::check::ids::kCheckWindowClass), process_.Id());
    if (!main_ || !IsWindowVisible(main_) || !settings_ || !rx_ || !check_ || !Control(cv::kCbHide)) return false;
    for (int id : kFields) {
      if (!Control(id)) return false;
    }
    return true;
  }, kStartDeadline);
}

bool CorvaneApp::WaitForExit(DWORD milliseconds) const {
  // False before a start and on a timeout alike; 0 milliseconds checks without waiting.
  return process_.Handle() && WaitForSingleObject(process_.Handle(), milliseconds) == WAIT_OBJECT_0;
}

bool CorvaneApp::WriteIni(const std::string& text) const {
  // Binary mode keeps "\n" from becoming "\r\n"; an existing file is replaced.
  std::ofstream out(std::filesystem::path(IniPath()), std::ios::binary);
  out << text;
  return static_cast<bool>(out);
}

// Fails if the name is already taken, so it cannot follow a successful WriteIni.
bool CorvaneApp::MakeIniAFolder() const { return CreateDirectoryW(IniPath().c_str(), nullptr) != FALSE; }

std::wstring CorvaneApp::CopyInAs(const std::wstring& file, const std::wstring& name) const {
  const std::wstring target = Folder() + L"\\" + name;
  // FALSE lets the copy overwrite a file already there under that name.
  return CopyFileW(file.c_str(), target.c_str(), FALSE) ? target : std::wstring();
}

// Searches from the handle that Start stored, so call it after Start.
HWND CorvaneApp::Control(int controlId) const { return FindDescendantById(main_, controlId); }

HWND CorvaneApp::SettingsControl(int controlId) const { return FindDescendantById(settings_, controlId); }

std::wstring CorvaneApp::Text(int controlId) const { return ReadText(Control(controlId)); }

HWND CorvaneApp::Focus() const { return FocusedWindowOf(main_); }

}  // namespace e2e
