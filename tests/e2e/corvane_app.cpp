// Corvane started from its own copy in a fresh folder, so that each test begins with no settings file.
#include "corvane_app.h"

#include "app/window_ids.h"
#include "test_paths.h"
#include "wait.h"
#include "window_lookup.h"

namespace e2e {
namespace {

const wchar_t* Wide(const char16_t* text) { return reinterpret_cast<const wchar_t*>(text); }

constexpr int kFields[] = {corvane::ids::kEdCallHRD, corvane::ids::kEdNR1,
                           corvane::ids::kEdCallWKD, corvane::ids::kEdNR2};

}  // namespace

bool CorvaneApp::Start() {
  const std::wstring exe = folder_.CopyIn(Paths().corvane);
  if (exe.empty()) {
    problem_ = "corvane.exe could not be copied into a fresh folder";
    return false;
  }
  if (!process_.Start(exe, L"", folder_.Path())) {
    problem_ = "corvane.exe could not be started";
    return false;
  }
  problem_ = "Corvane's main window with its four fields did not appear";
  return WaitUntil([&] {
    main_ = FindTopWindow(Wide(corvane::ids::kMainClass), process_.Id());
    if (!main_ || !IsWindowVisible(main_)) return false;
    for (int id : kFields) {
      if (!Control(id)) return false;
    }
    return true;
  });
}

HWND CorvaneApp::Control(int controlId) const { return FindDescendantById(main_, controlId); }

std::wstring CorvaneApp::Text(int controlId) const { return ReadText(Control(controlId)); }

HWND CorvaneApp::Focus() const { return FocusedWindowOf(main_); }

}  // namespace e2e
