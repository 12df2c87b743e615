// Fixtures of the entry-panel tests: Corvane alone, or Corvane beside a fresh stand-in logger.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/window_ids.h"
#include "corvane_app.h"
#include "logger_standin.h"
#include "standin_ids.h"

namespace e2e {

namespace cv = corvane::ids;
namespace lg = standin_logger;

inline const std::vector<int> kFields = {cv::kEdCallHRD, cv::kEdNR1, cv::kEdCallWKD, cv::kEdNR2};
inline const std::vector<int> kLoggerTargets = {lg::kHeardCallsignId, lg::kHeardNumberId,
                                                lg::kWorkedNumberId, lg::kWorkedCallsignMemoId,
                                                lg::kWorkedCallsignEditId};

// Which logger controls each field writes into.
std::vector<int> TargetsOf(int field);
std::wstring Upper(std::wstring text);
std::string Narrow(const std::wstring& text);

class CorvaneAlone : public testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(corvane_.Start()) << corvane_.Problem(); }

  // Types into the field and waits until the field shows the text in upper case.
  void Type(int field, const std::wstring& text);
  void ExpectFocusIn(int field);
  void ExpectFieldsEmpty();
  // No message box of Corvane's is open.
  void ExpectNoMessageBox();

  CorvaneApp corvane_;
};

class CorvaneWithLogger : public CorvaneAlone {
 protected:
  void SetUp() override {
    ASSERT_TRUE(logger_.Start()) << "the stand-in logger's windows did not appear";
    CorvaneAlone::SetUp();
  }
  void TearDown() override {
    // Corvane first: it closes itself once the logger's contest window is gone.
    corvane_.End();
    logger_.End();
  }

  // Waits until the logger control holds the text; on timeout reports what it holds.
  void ExpectLoggerText(int target, const std::wstring& text);
  void ExpectLoggerEmpty();

  LoggerStandIn logger_;
};

}  // namespace e2e
