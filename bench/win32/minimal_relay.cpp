// The floor of a field change: the window searches any program must make to reach the logger's
// control, then the one WM_SETTEXT, straight on user32 with nothing around them.
#include "minimal_relay.h"

#include "logger/logger_paths.h"

namespace bench {

namespace paths = corvane::logger::paths;
using corvane::fields::Field;

namespace {

constexpr wchar_t kContestClass[] = L"TfmContestNew";
constexpr wchar_t kNewQsoClass[] = L"TfmEditNewQso";
constexpr wchar_t kPanel[] = L"TPanel";

// Bounded, as any program that must not hang with the logger would send it.
void SetText(HWND target, const wchar_t* text) {
    DWORD_PTR ignored = 0;
    // A null target means a search came up empty, so the change is dropped silently. The send's
    // result is ignored too, so a timeout of 500 ms looks the same to the caller.
    if (target) {
        SendMessageTimeoutW(target, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(text), SMTO_NORMAL | SMTO_ABORTIFHUNG, 500,
                            &ignored);
    }
}

}  // namespace

// The paths are converted to wide strings once here, so a push spends its time on searches and the
// message. The memo and the edit are single steps, each wrapped in a one-element span to fit Copy.
MinimalRelay::MinimalRelay()
    : heardCall_(Copy(paths::kHeardCall)),
      heardNumber_(Copy(paths::kHeardNumber)),
      workedNumber_(Copy(paths::kWorkedNumber)),
      workedCallPanel_(Copy(paths::kWorkedCallPanel)),
      workedCallMemo_(Copy(std::span(&paths::kWorkedCallMemo, 1))),
      workedCallEdit_(Copy(std::span(&paths::kWorkedCallEdit, 1))) {}

MinimalRelay::Path MinimalRelay::Copy(corvane::logger::ChildPath path) {
    Path copy;
    for (const auto& step : path) {
        // An empty later name means that every search of the step uses className.
        const std::u16string_view later = step.laterClassName.empty() ? step.className : step.laterClassName;
        copy.push_back({std::wstring(step.className.begin(), step.className.end()), step.ordinal,
                        std::wstring(later.begin(), later.end())});
    }
    return copy;
}

// Each search starts after the previous match of the same class, which Wine's FindWindowExW honours.
HWND MinimalRelay::Walk(HWND from, const Path& path) {
    HWND current = from;
    for (const Step& step : path) {
        // A null parent would make FindWindowExW search the top-level windows instead of a
        // control's children.
        if (!current) return nullptr;
        HWND found = nullptr;
        // With ordinal 3, the first search uses className from the first child, and the next two
        // use laterClassName, each after the last match; the third match becomes the parent for
        // the next step.
        for (int k = 0; k < step.ordinal; ++k) {
            found = FindWindowExW(current, found, (k == 0 ? step.className : step.laterClassName).c_str(), nullptr);
            if (!found) return nullptr;
        }
        current = found;
    }
    return current;
}

void MinimalRelay::Push(Field field, const wchar_t* text) const {
    switch (field) {
        case Field::CallHRD: SetText(Walk(FindWindowW(kContestClass, nullptr), heardCall_), text); break;
        case Field::NR1: SetText(Walk(FindWindowW(kContestClass, nullptr), heardNumber_), text); break;
        case Field::NR2: SetText(Walk(FindWindowW(kContestClass, nullptr), workedNumber_), text); break;
        case Field::CallWKD: PushWorkedCall(text); break;
    }
}

void MinimalRelay::ReadHeardNumber() const {
    HWND target = Walk(FindWindowW(kContestClass, nullptr), heardNumber_);
    if (!target) return;
    wchar_t text[11]{};
    DWORD_PTR ignored = 0;
    // The count of 10 includes the terminating null, so at most nine characters arrive and the
    // zeroed buffer stays terminated.
    SendMessageTimeoutW(target, WM_GETTEXT, 10, reinterpret_cast<LPARAM>(text), SMTO_NORMAL | SMTO_ABORTIFHUNG, 1000,
                        &ignored);
}

void MinimalRelay::PushWorkedCall(const wchar_t* text) const {
    HWND newQso = FindWindowW(kNewQsoClass, nullptr);
    if (!newQso) return;
    HWND first = FindWindowExW(newQso, nullptr, kPanel, nullptr);
    if (!first) return;
    // The first panel is the container only if it has a panel inside it; otherwise the next
    // sibling panel is taken. If there is none, Walk passes the null on.
    HWND container = FindWindowExW(first, nullptr, kPanel, nullptr) ? first : FindWindowExW(newQso, first, kPanel, nullptr);
    HWND panel = Walk(container, workedCallPanel_);
    if (!panel) return;
    // Memo and edit are looked up separately under the same panel, so one missing does not keep
    // the text from the other.
    SetText(Walk(panel, workedCallMemo_), text);
    SetText(Walk(panel, workedCallEdit_), text);
}

}  // namespace bench
