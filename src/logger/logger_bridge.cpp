// Every operation Corvane performs on the contest logger's windows.
#include "logger/logger_bridge.h"

#include "logger/logger_paths.h"

namespace corvane::logger {

using platform::kNoWindow;
using platform::Patience;
using platform::Reply;
using platform::WindowHandle;

namespace {

constexpr std::uint32_t kLeftButtonFlag = 0x0001;  // MK_LBUTTON
// WM_GETTEXT's count: nine characters and the terminating null; the buffer holds one unit more.
constexpr std::size_t kHeardNumberCount = 10;

}  // namespace

WindowHandle LoggerBridge::FindContestWindow() { return windows_.FindTopWindowByClass(paths::kContestWindowClass); }

WindowHandle LoggerBridge::FindNewQsoWindow() { return windows_.FindTopWindowByClass(paths::kNewQsoWindowClass); }

Delivery DeliveryOf(std::initializer_list<std::optional<Reply>> controls) {
    bool noAnswer = false;
    for (const std::optional<Reply>& reply : controls) {
        if (!reply || *reply == Reply::Gone) return Delivery::NotDelivered;
        if (*reply == Reply::NoAnswer) noAnswer = true;
    }
    return noAnswer ? Delivery::NoAnswer : Delivery::Delivered;
}

std::optional<Reply> LoggerBridge::SetTextOf(WindowHandle target, std::u16string_view text) {
    if (target == kNoWindow) return std::nullopt;
    return windows_.SetText(target, text);
}

Delivery LoggerBridge::PushAlong(WindowHandle top, ChildPath path, std::u16string_view text) {
    return DeliveryOf({SetTextOf(FindChildByPath(windows_, top, path), text)});
}

Delivery LoggerBridge::PushHeardCall(std::u16string_view text) {
    return PushAlong(FindContestWindow(), paths::kHeardCall, text);
}

Delivery LoggerBridge::PushHeardNumber(std::u16string_view text) {
    return PushAlong(FindContestWindow(), paths::kHeardNumber, text);
}

Delivery LoggerBridge::PushWorkedNumber(std::u16string_view text) {
    return PushAlong(FindContestWindow(), paths::kWorkedNumber, text);
}

WindowHandle LoggerBridge::FindWorkedCallContainer(WindowHandle newQso) {
    const WindowHandle first = windows_.FindChild(newQso, kNoWindow, paths::kPanel);
    if (first == kNoWindow) return kNoWindow;
    if (windows_.FindChild(first, kNoWindow, paths::kPanel) != kNoWindow) return first;
    return windows_.FindChild(newQso, first, paths::kPanel);
}

Delivery LoggerBridge::PushWorkedCall(std::u16string_view text) {
    const WindowHandle newQso = FindNewQsoWindow();
    if (newQso == kNoWindow) return Delivery::NotDelivered;
    const WindowHandle panel = FindChildByPath(windows_, FindWorkedCallContainer(newQso), paths::kWorkedCallPanel);
    if (panel == kNoWindow) return Delivery::NotDelivered;
    const std::optional<Reply> memo = SetTextOf(FindNthChild(windows_, panel, paths::kWorkedCallMemo), text);
    const std::optional<Reply> edit = SetTextOf(FindNthChild(windows_, panel, paths::kWorkedCallEdit), text);
    return DeliveryOf({memo, edit});
}

std::optional<std::u16string> LoggerBridge::ReadHeardNumber() { return ReadHeardNumber(FindContestWindow()); }

std::optional<std::u16string> LoggerBridge::ReadHeardNumber(WindowHandle contest) {
    const WindowHandle target = FindChildByPath(windows_, contest, paths::kHeardNumber);
    if (target == kNoWindow) return std::nullopt;
    auto answer = windows_.GetText(target, kHeardNumberCount);
    if (!answer.Answered()) return std::nullopt;
    return std::move(answer.value);
}

SaveOutcome LoggerBridge::PressLoggerSave() {
    const WindowHandle newQso = FindNewQsoWindow();
    if (newQso == kNoWindow) return SaveOutcome::NoToolbar;
    // The toolbar that counts is the one after the first panel; one before it is another toolbar.
    const WindowHandle firstPanel = windows_.FindChild(newQso, kNoWindow, paths::kPanel);
    const WindowHandle toolBar = windows_.FindChild(newQso, firstPanel, paths::kToolBar);
    if (toolBar == kNoWindow) return SaveOutcome::NoToolbar;
    // The logger may ask its user a question inside its save; whatever follows must wait for it.
    const Reply down = windows_.LeftButtonDown(toolBar, kLeftButtonFlag, 0, 0, Patience::WhileWorking);
    // The release goes even after a press that got no answer: a press left without its release
    // would leave the logger's button held down once it wakes up.
    const Reply up = windows_.LeftButtonUp(toolBar, kLeftButtonFlag, 0, 0,
                                           down == Reply::NoAnswer ? Patience::Brief : Patience::WhileWorking);
    if (down == Reply::NoAnswer || up == Reply::NoAnswer) return SaveOutcome::NoAnswer;
    if (down == Reply::Gone || up == Reply::Gone) return SaveOutcome::NoToolbar;
    return SaveOutcome::Pressed;
}

void LoggerBridge::ShowContestWindow(bool visible) {
    const WindowHandle contest = FindContestWindow();
    if (contest != kNoWindow) windows_.Show(contest, visible);
}

}  // namespace corvane::logger
