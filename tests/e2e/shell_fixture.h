// Fixtures of the application-shell tests: Corvane from a prepared folder, alone or beside the logger.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/window_ids.h"
#include "logger_standin.h"
#include "shell_app.h"
#include "standin_ids.h"

namespace e2e {

namespace cv = corvane::ids;
namespace lg = standin_logger;

class ShellTest : public testing::Test {
 protected:
  void StartCorvane() { ASSERT_TRUE(corvane_.Start()) << corvane_.Problem(); }
  // Closes the main window as its close box does and waits until the process has ended.
  void CloseMainAndExpectExit();
  std::wstring Ini(const wchar_t* section, const wchar_t* key) const {
    return IniValue(corvane_.IniPath(), section, key);
  }
  void ExpectSections(const std::vector<std::wstring>& expected) const;
  void ExpectMainSaved(int left, int top, const wchar_t* hide) const;
  void ExpectNoMessageBox() const;

  ShellCorvane corvane_;
};

class ShellWithLogger : public ShellTest {
 protected:
  void SetUp() override;
  void TearDown() override {
    // Corvane first: it closes itself once the logger's contest window is gone.
    corvane_.End();
    logger_.End();
  }
  // Waits until the contest window is shown (or hidden); on timeout says what it is.
  void ExpectContestVisible(bool visible) const;

  LoggerStandIn logger_;
  HWND contest_ = nullptr;  // found at start, before Corvane can hide it
};

}  // namespace e2e
