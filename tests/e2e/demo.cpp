// The demo mode of the driver: fills a running Corvane's fields with sample text for a screenshot.
#include "demo.h"

#include <cstdio>

#include "app/window_ids.h"
#include "user_input.h"
#include "wait.h"
#include "window_lookup.h"

namespace e2e {

int RunDemo() {
  namespace ids = corvane::ids;
  HWND main = nullptr;
  if (!WaitUntil([&] {
        main = FindTopWindow(reinterpret_cast<const wchar_t*>(ids::kMainClass));
        return main && IsWindowVisible(main);
      }, std::chrono::seconds(30))) {
    std::fprintf(stderr, "demo: Corvane's main window did not appear\n");
    return 1;
  }
  const struct {
    int field;
    const wchar_t* text;
  } entries[] = {{ids::kEdCallHRD, L"dl1abc"}, {ids::kEdNR1, L"599"},
                 {ids::kEdCallWKD, L"ok1xyz"}, {ids::kEdNR2, L"012"}};
  int failures = 0;
  for (const auto& entry : entries) {
    HWND field = FindDescendantById(main, entry.field);
    if (!field || !TypeInto(field, entry.text) ||
        !WaitUntil([&] { return ReadText(field).size() == wcslen(entry.text); })) {
      std::fprintf(stderr, "demo: could not type into field %d\n", entry.field);
      ++failures;
    }
  }
  return failures == 0 ? 0 : 1;
}

}  // namespace e2e
