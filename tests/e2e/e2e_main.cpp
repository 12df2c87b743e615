// Entry of the end-to-end driver: takes the programs' paths, then runs the tests or the demo.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "demo.h"
#include "test_bounds.h"
#include "test_paths.h"

// Reads the programs' paths into the shared Paths(), then hands over to the demo, the desk or the
// test run, whose result becomes the exit code. Bad or missing arguments give 2 before anything
// starts.
int main(int argc, char** argv) {
  testing::InitGoogleTest(&argc, argv);  // removes its own flags and leaves ours
  bool demo = false, desk = false;
  std::wstring pictures;
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    // rfind from position 0 tests for a prefix, and substr skips its length: "--corvane=" is 10
    // characters.
    if (arg.rfind("--corvane=", 0) == 0) {
      e2e::Paths().corvane = e2e::ToWindowsPath(arg.substr(10));
    } else if (arg.rfind("--logger=", 0) == 0) {
      e2e::Paths().logger = e2e::ToWindowsPath(arg.substr(9));
    } else if (arg == "--desk") {
      desk = true;
    } else if (arg.rfind("--demo=", 0) == 0) {
      demo = true;
      pictures = e2e::ToWindowsPath(arg.substr(7));
    } else {
      std::fprintf(stderr, "corvane_e2e: unknown argument %s\n", argv[i]);
      return 2;
    }
  }
  if (e2e::Paths().corvane.empty() || e2e::Paths().logger.empty()) {
    std::fprintf(stderr,
                 "usage: corvane_e2e --corvane=PATH --logger=PATH [gtest flags | --demo=PICTURES-FOLDER | --desk]\n");
    return 2;
  }
  // With both switches given, the demo wins.
  if (demo) return e2e::RunDemo(pictures);
  if (desk) return e2e::RunDesk();
  e2e::BoundEveryTest();
  const int result = RUN_ALL_TESTS();
  // A program left running turns even a passed run into 1.
  return e2e::NoProgramOutlivedItsTest() ? result : 1;
}
