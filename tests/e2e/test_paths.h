// Where the programs under test are, as given on the driver's command line.
#pragma once

#include <string>

namespace e2e {

struct TestPaths {
  std::wstring corvane;  // corvane.exe, Windows-style path
  std::wstring logger;   // QuorlogStandIn.exe, Windows-style path
};

// Set once by main before any test runs.
TestPaths& Paths();

// "/work/x" becomes "Z:\work\x" (Wine maps Z: to /); a path with a drive letter stays as it is.
std::wstring ToWindowsPath(const std::string& path);

}  // namespace e2e
